#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace pawtel {

// One record line: field name to cell text. Tables have a dozen columns at most, so a flat list
// searched in order beats a hash map here.
class TableRow {
  public:
    // A later field of the same name replaces the earlier cell.
    void Set(std::string_view field, std::string value);
    // nullptr when the row has no such field.
    const std::string* Find(std::string_view field) const;
    size_t size() const { return cells_.size(); }

  private:
    std::vector<std::pair<std::string, std::string>> cells_;
};

// The rows of a table text in file order, each filed under its first cell as written.
class ParsedTable {
  public:
    using Entry = std::pair<std::string, TableRow>;

    // False (and the row dropped) when a row with this first cell is already there.
    bool Add(std::string firstCell, TableRow row);
    const TableRow* Find(const std::string& firstCell) const;

    size_t size() const { return rows_.size(); }
    bool empty() const { return rows_.empty(); }
    std::vector<Entry>::const_iterator begin() const { return rows_.begin(); }
    std::vector<Entry>::const_iterator end() const { return rows_.end(); }

  private:
    std::vector<Entry> rows_;
    std::unordered_map<std::string, size_t> index_;
};

}  // namespace pawtel
