#pragma once

#include <string>
#include <string_view>

#include "refdata/cell_parser.hpp"
#include "refdata/enum_traits.hpp"
#include "refdata/parsed_table.hpp"

namespace pawtel {

// Base of every reference record. The loader hands a record its row through LoadByLine; the
// record reads its columns with the getters, which never fail: a missing column or a bad cell
// logs its line and yields the default.
class RefBase {
  public:
    virtual ~RefBase() = default;

    virtual std::string GetFirstKeyName() const { return "refbase"; }
    virtual void LoadByLine(const TableRow& row, int rowLine);
    // The class name used in messages ("RefFloor").
    virtual std::string_view TypeName() const { return "RefBase"; }

    // Forgets the row being read; the loader calls it after every record.
    static void ClearData() { lineValue = nullptr; }

    // The row being read. One slot shared by all records: a record can only read its columns
    // during its own LoadByLine.
    static inline const TableRow* lineValue = nullptr;
    int line = 0;

  protected:
    int GetInt(std::string_view field) const;
    double GetDouble(std::string_view field) const;
    bool GetBool(std::string_view field) const;
    std::string GetString(std::string_view field) const;

    template <class E>
    E GetEnum(std::string_view field) const {
        const std::string* cell = FindCell(field);
        const std::string_view text = cell != nullptr ? std::string_view(*cell) : std::string_view();
        if (cell != nullptr && cell->empty()) {
            return E{};
        }
        if (const std::optional<E> value = ParseEnumCell<E>(text)) {
            return *value;
        }
        LogEnumError(field, EnumTraits<E>::NAME, text);
        return E{};
    }

    // The value a cell names in any letter case, or whose declared number it gives.
    template <class E>
    static std::optional<E> ParseEnumCell(std::string_view text) {
        if (const std::optional<E> named = EnumFromName<E>(text)) {
            return named;
        }
        if (const std::optional<int> number = CellParser::ToInt(text)) {
            return EnumFromNumber<E>(*number);
        }
        return std::nullopt;
    }

  private:
    // The cell of the current row; nullptr (after logging the missing-field line) when the row
    // has no such field.
    const std::string* FindCell(std::string_view field) const;
    void LogCellError(std::string_view field, std::string_view text) const;
    static void LogEnumError(std::string_view field, std::string_view enumName, std::string_view text);
};

}  // namespace pawtel
