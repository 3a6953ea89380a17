#pragma once

#include <memory>
#include <vector>

#include "core/msg_scope.hpp"
#include "core/singleton.hpp"
#include "refdata/ref_enums.hpp"

namespace pawtel {

class AchievementData;
class AchievementInfo;

// Per-world achievements and the income multiplier they grant. Only the current world's
// achievements progress; entering a later world abandons the open ones of the earlier worlds.
class AchievementMgr : public Singleton<AchievementMgr> {
  public:
    // The last world whose achievements are listed ahead of time.
    static constexpr int LAST_LISTED_WORLD = 102;

    AchievementMgr();
    ~AchievementMgr();

    void Init();
    void InitDic();
    void InitMsg();
    void ClearMsg() { msgScope_.Clear(); }
    void Clear() {}

    // The world's claimed total, 0 when it has no achievements (a floor never takes a
    // multiplier below its own 1.0).
    double GetProfit(int worldId) const;
    std::vector<AchievementData*> GetDataList() const;
    int GetCanCompleteCount() const;
    AchievementData* GetData(int index) const;
    AchievementInfo* GetInfo(int worldId) const;
    void SaveData();

    void OnAddAchievement(AchievementType type, int32_t productId, int32_t value);
    void OnWorldChange();
    void OnSaveGame() { SaveData(); }

  private:
    // In order of first appearance in the table.
    std::vector<std::unique_ptr<AchievementInfo>> infoDic_;
    MsgScope msgScope_;
};

}  // namespace pawtel
