#pragma once

#include <string>
#include <string_view>

#include "refdata/ref_enums.hpp"
#include "refdata/ref_record.hpp"

namespace pawtel {

// Table "refdata/ceoskill", CEO skills and their effect per level.
class RefCEOSkill : public RefRecord<RefCEOSkill> {
  public:
    static constexpr std::string_view TYPE_NAME = "RefCEOSkill";
    static constexpr std::string_view FIRST_KEY = "Index";

    void LoadByLine(const TableRow& row, int rowLine) override;

    int Index = 0;
    pawtel::CEOSkillType CEOSkillType = pawtel::CEOSkillType{};
    std::string Desc;
    double Add = 0.0;
};

}  // namespace pawtel
