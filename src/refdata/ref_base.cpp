/*
 * Implements the cell getters that record classes call from their LoadByLine. The base LoadByLine
 * sets the shared row first, FindCell then looks a column up in it, and each getter turns the text
 * into a value or a default.
 */
#include "refdata/ref_base.hpp"

#include "engine/services/log.hpp"

namespace pawtel {

void RefBase::LoadByLine(const TableRow& row, int rowLine) {
    // Keeps a pointer and no copy, so the row must outlive the reads.
    lineValue = &row;
    line = rowLine;
}

const std::string* RefBase::FindCell(std::string_view field) const {
    const std::string* cell = lineValue != nullptr ? lineValue->Find(field) : nullptr;
    // With no current row, a read is logged like a missing column.
    if (cell == nullptr) {
        LogCellError(field, "");
    }
    return cell;
}

void RefBase::LogCellError(std::string_view field, std::string_view text) const {
    Log::ErrorF("表\"{0}\"：第{1}行第{2}列数据填写错误: {3}", TypeName(), line, field, text);
}

void RefBase::LogEnumError(std::string_view field, std::string_view enumName, std::string_view text) {
    Log::ErrorF("字段名{0}:填写错误 {1}枚举不存在{2}这个值, 将返回一个默认值", field, enumName, text);
}

int RefBase::GetInt(std::string_view field) const {
    const std::string* cell = FindCell(field);
    return cell != nullptr ? CellParser::ToInt(*cell).value_or(0) : 0;
}

double RefBase::GetDouble(std::string_view field) const {
    const std::string* cell = FindCell(field);
    return cell != nullptr ? CellParser::ToDouble(*cell).value_or(0.0) : 0.0;
}

bool RefBase::GetBool(std::string_view field) const {
    const std::string* cell = FindCell(field);
    // An empty cell means false and logs nothing more; only text that ToBool rejects reaches the
    // log below.
    if (cell == nullptr || cell->empty()) {
        return false;
    }
    const std::optional<bool> value = CellParser::ToBool(*cell);
    if (!value) {
        LogCellError(field, *cell);
    }
    return value.value_or(false);
}

std::string RefBase::GetString(std::string_view field) const {
    const std::string* cell = FindCell(field);
    return cell != nullptr ? *cell : std::string();
}

}  // namespace pawtel
