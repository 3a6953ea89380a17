/*
 * Stores table text as rows of named cells; ParsedTable keeps the rows in file order and an index
 * from first cell to row position.
 */
#include "refdata/parsed_table.hpp"

namespace pawtel {

void TableRow::Set(std::string_view field, std::string value) {
    for (auto& [name, cell] : cells_) {
        if (name == field) {
            cell = std::move(value);
            return;
        }
    }
    cells_.emplace_back(std::string(field), std::move(value));
}

const std::string* TableRow::Find(std::string_view field) const {
    for (const auto& [name, cell] : cells_) {
        if (name == field) {
            return &cell;
        }
    }
    return nullptr;
}

bool ParsedTable::Add(std::string firstCell, TableRow row) {
    // The index copies the key, leaving firstCell intact for the move below. It holds positions,
    // because a growing rows_ moves its rows and invalidates pointers from Find.
    if (!index_.try_emplace(firstCell, rows_.size()).second) {
        return false;
    }
    rows_.emplace_back(std::move(firstCell), std::move(row));
    return true;
}

const TableRow* ParsedTable::Find(const std::string& firstCell) const {
    const auto found = index_.find(firstCell);
    return found == index_.end() ? nullptr : &rows_[found->second].second;
}

}  // namespace pawtel
