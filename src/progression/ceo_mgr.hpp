#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "core/msg_scope.hpp"
#include "core/save_keys.hpp"
#include "core/singleton.hpp"
#include "refdata/ref_enums.hpp"

namespace pawtel {

class CEOInfo;

// The CEOs, their hiring and the skill sums the economy reads. Its CEOUpgrade listener is
// registered before the factory manager's, so the sums are fresh when the floors refresh.
class CEOMgr : public Singleton<CEOMgr> {
  public:
    static constexpr std::string_view HIRE_CEO_COUNT_KEY = SaveKeys::HIRE_CEO_COUNT;
    static constexpr int HIRE_COST_STEP = 20;
    // Skill sums read as a factor 1 + A never take it below this, so that no price or time
    // becomes 0 or negative.
    static constexpr double MIN_FACTOR = 0.1;

    CEOMgr();
    ~CEOMgr();

    void Init();
    void Clear() {}
    void ClearMsg() { msgScope_.Clear(); }

    int HireCount() const { return hireCount_; }
    const std::vector<std::unique_ptr<CEOInfo>>& infoList() const { return infoList_; }

    // The sum of the skill values of this kind over the hired CEOs; 0 for a kind no CEO has.
    double GetTypeAddition(CEOSkillType type) const;
    void RefreshAddition();
    // 20 x n diamonds; n = 0 means the current HireCount.
    double GetHireCost(int n) const;
    bool CanHire(int n) const;
    bool HasCEOLock() const;
    // Hires a CEO not hired yet, weighted by Probability; the first hire is free and is the
    // first CEO of the table. The CEO hired, or nullptr when nobody was (nothing is charged).
    CEOInfo* RandomHire(bool fix);
    CEOInfo* GetInfo(int index) const;

  private:
    static constexpr size_t KIND_COUNT = 7;

    void SetHireCount(int count);
    void OnCEOUpgrade() { RefreshAddition(); }

    int hireCount_ = 0;
    std::vector<std::unique_ptr<CEOInfo>> infoList_;
    std::array<double, KIND_COUNT> addition_{};
    std::array<bool, KIND_COUNT> hasAddition_{};
    MsgScope msgScope_;
};

}  // namespace pawtel
