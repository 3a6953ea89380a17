/*
 * Fills one CEO skill record by column name, once the base call has set the row.
 */
#include "refdata/ref_ceo_skill.hpp"

namespace pawtel {

void RefCEOSkill::LoadByLine(const TableRow& row, int rowLine) {
    RefBase::LoadByLine(row, rowLine);
    Index = GetInt("Index");
    CEOSkillType = GetEnum<pawtel::CEOSkillType>("CEOSkillType");
    Desc = GetString("Desc");
    Add = GetDouble("Add");
}

}  // namespace pawtel
