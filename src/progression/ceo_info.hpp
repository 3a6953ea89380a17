#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/save_keys.hpp"

namespace pawtel {

class RefCEO;
class RefCEOSkill;

// One CEO of the table: its level (0 = not hired, 1 to MAX_LV hired, stored at every change)
// and its skills.
class CEOInfo {
  public:
    static constexpr std::string_view CEO_LV_KEY = SaveKeys::CEO_LV;
    static constexpr int MAX_LV = 5;
    static constexpr int UPGRADE_COST_STEP = 2;

    explicit CEOInfo(const RefCEO* record);

    const RefCEO& refCEO() const { return *refCEO_; }
    int Index() const;
    int Lv() const { return lv_; }
    const std::vector<const RefCEOSkill*>& skillList() const { return skillList_; }

    // Cost + 2 x Lv - 2 diamonds, never below 0.
    double GetCost() const { return GetCostAt(lv_); }
    // What the level-up from `level` costs.
    double GetCostAt(int level) const;
    bool CanUpgrade() const;
    bool IsMax() const { return lv_ >= MAX_LV; }
    // One level up, paid unless free; false, changing nothing, when the CEO is at MAX_LV or the
    // paid level cannot be afforded.
    bool Upgrade(bool free);
    // The level-up buttons: a paid level for a hired CEO below MAX_LV.
    bool TryUpgrade();
    double GetSkillAddition(const RefCEOSkill& skill) const;
    // One line per skill: its Desc with {0} = the value at this level ("+25", "-6.25").
    std::string GetSkillDesc() const;
    // The same with each skill's format text chosen by formatOf (the player's language).
    std::string GetSkillDesc(const std::function<std::string_view(const RefCEOSkill&)>& formatOf) const;
    // The lines at another level: what a CEO not yet hired would bring at its first.
    std::string GetSkillDescAt(int level,
                               const std::function<std::string_view(const RefCEOSkill&)>& formatOf) const;
    const std::string& GetName() const;
    const std::string& GetCEOIcon() const;

  private:
    void SetLv(int level);
    void ParseSkills();

    const RefCEO* refCEO_;
    std::string lvKey_;
    int lv_ = 0;
    std::vector<const RefCEOSkill*> skillList_;
};

}  // namespace pawtel
