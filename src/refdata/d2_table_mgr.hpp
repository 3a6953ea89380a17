#pragma once

#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/services/log.hpp"
#include "refdata/parsed_table.hpp"
#include "refdata/ref_base.hpp"
#include "refdata/ref_cache_map.hpp"
#include "refdata/text_asset.hpp"

namespace pawtel {

// Turns table texts into rows of named cells, and rows into typed records.
class D2TableMgr {
  public:
    // Line fieldLine names the columns; records start at contentLine (callers pass 2 and 3).
    static ParsedTable LoadTableByText(std::string_view name, std::string_view text, int fieldLine,
                                       int contentLine);
    // Empty when the resource is missing.
    static ParsedTable LoadTable(const TextAsset* resource, int fieldLine, int contentLine);

    // Builds one record per row, in order; a row whose record cannot be built is logged and
    // skipped. Always true.
    template <class K, class V>
    static bool LoadByTable(RefCacheMap<K, V>& table, const ParsedTable& parsed) {
        const std::string shortName = ShortName(V::TYPE_NAME);
        // Counts accepted rows, not physical lines: after a skipped line it runs behind.
        int line = 3;
        for (const ParsedTable::Entry& entry : parsed) {
            try {
                LoadGenericLineBySelf(table, entry.second, line);
            } catch (const std::exception& error) {
                RefBase::ClearData();
                LogRowError(shortName, line, error.what());
            }
            ++line;
        }
        Log::InfoF("LoadTable:<{0}> end !!! cnt:{1}", shortName, table.size());
        return true;
    }

    template <class K, class V>
    static void LoadGenericLineBySelf(RefCacheMap<K, V>& table, const TableRow& row, int line) {
        auto record = std::make_unique<V>();
        const K key = ParseKey<K>(row.Find(record->GetFirstKeyName()));
        record->LoadByLine(row, line);
        RefBase::ClearData();
        table.Set(key, std::move(record));
    }

    // The record class name without its first three letters, in lower case: "RefCEOSkill" gives
    // "ceoskill". Also the table's resource name.
    static std::string ShortName(std::string_view typeName);

  private:
    template <class K>
    static K ParseKey(const std::string* text) {
        const std::string_view cell = text != nullptr ? std::string_view(*text) : std::string_view();
        if constexpr (std::is_enum_v<K>) {
            if (const std::optional<K> value = EnumFromName<K>(cell)) {
                return *value;
            }
            throw std::invalid_argument(std::string(EnumTraits<K>::NAME) + " has no value \"" +
                                        std::string(cell) + "\"");
        } else if constexpr (std::is_integral_v<K>) {
            return CellParser::ToInt(cell).value_or(0);
        } else {
            return K(cell);
        }
    }

    static void LogRowError(std::string_view shortName, int line, const char* what);
};

}  // namespace pawtel
