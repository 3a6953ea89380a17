#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string_view>

#include "core/msg_scope.hpp"
#include "core/save_keys.hpp"
#include "core/singleton.hpp"

namespace pawtel {

class FactoryInfo;
class FloorInfo;
class RefMap;
class RefWorld;

// Owns every factory and knows where the player is: the current world and the current factory
// in it. Ticks the current world's factories, runs the speed boost and the automatic collection,
// and sums the income per second of all factories.
class FactoryMgr : public Singleton<FactoryMgr> {
  public:
    static constexpr std::string_view CURRENT_FACTORY_ID_KEY = SaveKeys::CURRENT_FACTORY_ID_KEY;
    static constexpr std::string_view CUR_WORLD_ID_KEY = SaveKeys::CUR_WORLD_ID_KEY;
    static constexpr float MAX_BOOST_TIME = 300.0f;
    static constexpr float MAX_COLLEC_TIME = 600.0f;

    FactoryMgr();
    ~FactoryMgr();

    void Init();
    void Clear();
    void Update();

    int CurFactoryID() const { return curFactoryId_; }
    // Stores the ID and publishes FactoryChange.
    void SetCurFactoryID(int id);
    int CurWorldID() const { return curWorldId_; }
    void SetCurWorldID(int id);
    const RefWorld* CurrentWorld() const { return refWorld_; }
    double FactorysPerSecondIncome() const { return factorysPerSecondIncome_; }
    const std::map<int, std::unique_ptr<FactoryInfo>>& FactoryDic() const { return factoryDic_; }
    // What every factory together put into its uncollected coin on the last return.
    double LastOfflineCredit() const { return lastOfflineCredit_; }

    FactoryInfo* GetCurrentFactory() const;
    FactoryInfo* GetFacotryInfoFromID(int id) const;
    bool IsCurrntChooseFactory(int id) const { return id == curFactoryId_; }
    bool IsInCurrentWorld(int factoryId) const;
    int GetWorldID(int factoryID) const;
    const RefMap* GetMapFromID(int factoryID) const;
    int GetNextFactoryID(bool isNext) const;
    FactoryInfo* GetNextFactory(bool isNext) const;
    bool IsShowNextWorld() const;
    bool IsShowPreWorld() const;
    // Moves to the next or previous factory of the world when navigation allows it.
    bool SwitchFactory(bool isNext);
    // The player stands at the world's last factory, open, and a next world exists.
    bool CanEnterNextWorld() const;
    // False, changing nothing and logging an error, when there is no next world.
    bool EnterNextWorld();
    int GetPortalID() const;
    int GetPointCount() const;
    bool IsFactoryInfoComplete(int index) const;
    int GetUnlcokFloorCount() const;
    bool IsLastFloorCanUnlock() const;
    bool HasIncome() const { return factorysPerSecondIncome_ > 0.0; }
    int GetCollectTime() const;
    // How much faster than normal every dog of the current world works: BoostMul while the speed
    // boost runs, else 1.
    double SpeedFactor() const { return BoostOpen ? BoostMul : 1.0; }
    int GetBoostTime() const;
    // Seconds an automatic collection and a speed boost run, their research included.
    float CollectRunLength() const;
    float BoostRunLength() const;

    // The collect button: the scene clears its money, the coin moves into the wallet.
    void CollectCurrentFactory();
    void RefreshProfit();
    void RefreshTotalPerSecondIncome();
    void TotalCollect();

    // The player stands before the portal to the next world instead of a factory of this one.
    bool InPortal() const { return inPortal_; }
    // Each returns false, changing nothing, when the player already stands where it leads.
    bool EnterPortal();
    bool LeavePortal();

    double BoostMul = 3.0;
    bool BoostOpen = false;
    bool AutoCollect = false;

  private:
    void UpdateInfo();
    void UpdateBoost();
    void UpdateAutoCollect();
    void SaveChangedCoin();
    // Every floor's income, every factory's sum and the total, after a multiplier changed.
    void RefreshAllIncome();
    void BuildFactories();
    void InitMsg();

    void OnSaveGame();
    void OnOpenBoost();
    void OnCEOUpgrade();
    void OnResearchRefresh();
    void OnOfflineTimeGain(int64_t seconds);
    void OnOpenAutoCollect();
    void OnTrySetTotalSecondIncome();
    void OnAchievementProfitChange();

    bool inPortal_ = false;
    int curFactoryId_ = SaveKeys::CURRENT_FACTORY_ID_DEFAULT;
    int curWorldId_ = SaveKeys::CUR_WORLD_ID_DEFAULT;
    const RefWorld* refWorld_ = nullptr;
    double factorysPerSecondIncome_ = 0.0;
    double lastOfflineCredit_ = 0.0;
    float collectTime_ = 0.0f;
    float lastCollectTime_ = 0.0f;
    float offsetCollectTime_ = 1.0f;
    float boostTime_ = 0.0f;
    float autoCollectExtraTime_ = 0.0f;
    float boostExtraTime_ = 0.0f;
    int maxWorldId_ = 0;
    std::map<int, std::unique_ptr<FactoryInfo>> factoryDic_;
    MsgScope msgScope_;
};

}  // namespace pawtel
