#pragma once

#include <string>
#include <string_view>

#include "refdata/ref_enums.hpp"
#include "refdata/ref_record.hpp"

namespace pawtel {

// Table "refdata/map", factories: the scene template each one shows.
class RefMap : public RefRecord<RefMap> {
  public:
    static constexpr std::string_view TYPE_NAME = "RefMap";
    static constexpr std::string_view FIRST_KEY = "Index";

    void LoadByLine(const TableRow& row, int rowLine) override;

    int Index = 0;
    std::string MapName;
    bool ShowZoo = false;
    pawtel::FactoryType FactoryType = pawtel::FactoryType{};
};

}  // namespace pawtel
