#pragma once

#include <string>
#include <string_view>

#include "refdata/ref_record.hpp"

namespace pawtel {

// Table "refdata/world", worlds and the range of factories each holds.
class RefWorld : public RefRecord<RefWorld> {
  public:
    static constexpr std::string_view TYPE_NAME = "RefWorld";
    static constexpr std::string_view FIRST_KEY = "Index";

    void LoadByLine(const TableRow& row, int rowLine) override;

    int Index = 0;
    int WorldID = 0;
    // Column "MapName".
    std::string WorldName;
    int StartFactory = 0;
    int EndFactory = 0;
};

}  // namespace pawtel
