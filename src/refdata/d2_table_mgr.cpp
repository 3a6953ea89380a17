/*
 * Cuts a tab-separated text into lines and cells and pairs each cell with its column name, giving
 * a ParsedTable keyed by the first cell. LoadByTable in the header then turns those rows into
 * typed records. Faulty lines are logged and passed over, so one bad row does not cost the rest of
 * the table.
 */
#include "refdata/d2_table_mgr.hpp"

#include <optional>
#include <vector>

#include "refdata/cell_parser.hpp"

namespace pawtel {
namespace {

constexpr std::string_view UTF8_BOM = "\xEF\xBB\xBF";

// The parts are views into text and last only as long as it does. Without dropEmpty, adjacent
// separators keep their empty cell, so later cells stay under their own columns: "a", tab, tab,
// "b" gives three parts.
std::vector<std::string_view> Split(std::string_view text, char separator, bool dropEmpty) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        const size_t end = text.find(separator, start);
        const std::string_view part = text.substr(start, end == std::string_view::npos ? end : end - start);
        if (!dropEmpty || !part.empty()) {
            parts.push_back(part);
        }
        if (end == std::string_view::npos) {
            return parts;
        }
        start = end + 1;
    }
}

TableRow BuildRow(const std::vector<std::string>& fields, const std::vector<std::string_view>& cells) {
    TableRow row;
    for (size_t i = 0; i < fields.size(); ++i) {
        // A row shorter than the field line gets empty text for its missing columns; cells beyond
        // the last field are ignored. Trim also removes the carriage return that Windows line
        // endings leave on the last cell.
        row.Set(fields[i], i < cells.size() ? std::string(CellParser::Trim(cells[i])) : std::string());
    }
    return row;
}

}  // namespace

ParsedTable D2TableMgr::LoadTableByText(std::string_view name, std::string_view text, int fieldLine,
                                        int contentLine) {
    // Editors that save UTF-8 with a byte-order mark would otherwise glue it to the first
    // field name, and that column would never be found.
    if (text.starts_with(UTF8_BOM)) {
        text.remove_prefix(UTF8_BOM.size());
    }
    ParsedTable result;
    std::optional<std::vector<std::string>> fields;
    int number = 0;
    for (const std::string_view line : Split(text, '\n', true)) {
        // Counts after Split has dropped empty lines, but a line holding only whitespace still
        // takes a number before it is skipped.
        ++number;
        if (CellParser::Trim(line).empty()) {
            continue;
        }
        // Tested before contentLine, because the field line lies above it and would otherwise be
        // skipped as a heading.
        if (number == fieldLine) {
            fields.emplace();
            for (const std::string_view part : Split(line, '\t', false)) {
                fields->emplace_back(CellParser::Trim(part));
            }
            continue;
        }
        if (number < contentLine) {
            continue;
        }
        // Reached when the field line was blank or does not come before the first record; without
        // column names no row can be built.
        if (!fields) {
            Log::ErrorF("ParseTable fieldCnt null(fieldLine: {0}), name: {1}", fieldLine, name);
            return result;
        }
        const std::vector<std::string_view> cells = Split(line, '\t', false);
        // Split returns at least one part, so cells[0] exists. A single cell is accepted only
        // where the table has a single column.
        if (cells.size() < 2 && cells.size() < fields->size()) {
            Log::ErrorF("这是一个空行,表:{0} , 行:{1}", name, number);
            continue;
        }
        if (!result.Add(std::string(cells[0]), BuildRow(*fields, cells))) {
            Log::ErrorF("duplicate first cell, table:{0} , cell:{1} , line:{2}", name, cells[0], number);
        }
    }
    return result;
}

ParsedTable D2TableMgr::LoadTable(const TextAsset* resource, int fieldLine, int contentLine) {
    // The empty table still goes through LoadByTable, which returns true, so the pending count in
    // BaseRefDataMgr comes down again.
    if (resource == nullptr) {
        return {};
    }
    return LoadTableByText(resource->name, resource->text, fieldLine, contentLine);
}

std::string D2TableMgr::ShortName(std::string_view typeName) {
    // A name of three letters or fewer gives an empty short name instead of making substr throw.
    std::string shortName(typeName.size() > 3 ? typeName.substr(3) : std::string_view());
    for (char& c : shortName) {
        c = enum_detail::LowerAscii(c);
    }
    return shortName;
}

void D2TableMgr::LogRowError(std::string_view shortName, int line, const char* what) {
    Log::Error(what);
    Log::ErrorF("{0}表第{1}行解析错误 字段填写错误或是枚举不存在或是存在空行", shortName, line);
}

}  // namespace pawtel
