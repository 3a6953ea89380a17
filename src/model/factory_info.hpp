#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/model_enums.hpp"

namespace pawtel {

class FloorInfo;
class ProductInfo;
class RefFloor;

// One factory: its floors, the coin they produced and the player has not collected yet, and the
// sum of its open floors' income per second.
class FactoryInfo {
  public:
    static constexpr std::string_view FACTORY_COIN_KEY = "FACTORY_COIN_KEY";
    static constexpr int MAX_FLOOR_LEVEL = 25;
    static constexpr int MAX_FLOOR_COUNT = 10;
    static constexpr std::array<float, 10> PATH_TARGETS{18, 21, 27, 36, 45, 51, 61, 63, 73, 83};

    FactoryInfo(int factoryID, const std::vector<const RefFloor*>& records);
    ~FactoryInfo();
    FactoryInfo(const FactoryInfo&) = delete;
    FactoryInfo& operator=(const FactoryInfo&) = delete;

    void Update(float speedMul);
    static std::string GetSaveKey(std::string_view value);
    // Stores Coin now.
    void SaveData();
    // Stores Coin when it changed since it was last stored. The factory manager calls it every
    // frame, so that uncollected coin goes out with the store's regular commit.
    void SaveIfChanged();

    FloorInfo* GetFloorInfoFromID(int floorID) const;
    void RefreshProfit();
    void RefreshFloorState();
    void RefreshFloorData();
    bool IsCurrntChooseFactory() const;

    void CollectCoin();
    // Credits produced money times the boosts' total multiplier.
    void AddCoin(double gain);
    void RefreshSecondIncome();
    ProductInfo* GetProductInfo();
    FloorInfo* GetLastFloor(bool isUnlock) const;
    // Credits the money earned while away into the uncollected coin; returns the whole amount added.
    double OffTimeGain(int64_t offTime);

    bool IsUnlock() const;
    bool IsCompleted() const;
    int GetCanUpgradeCount() const;
    int GetUnlockFloorCount() const;

    int FactoryID() const { return factoryId_; }
    double Coin() const { return coin_; }
    // Rounded half to even and clamped; publishes FactoryCoinChange when this factory is current.
    void SetCoin(double value);
    double FloorsPerSecondIncome() const { return floorsPerSecondIncome_; }
    int SID() const { return sid_; }
    // The floors in floor-table order.
    const std::vector<std::unique_ptr<FloorInfo>>& Floors() const { return floors_; }

    std::array<float, 10> PathTarget = PATH_TARGETS;
    ItemState State = ItemState::None;

  private:
    void SetSID(int value);
    // Rounded and clamped as SetCoin, without telling anyone.
    void StoreCoin(double value);

    int factoryId_;
    std::string coinKey_;
    double coin_ = 0.0;
    bool coinChanged_ = false;
    static constexpr long NO_FRAME = -1;
    // The frame whose first payout was told to the listeners.
    long paidFrame_ = NO_FRAME;
    int sid_ = 0;
    double floorsPerSecondIncome_ = 0.0;
    std::vector<std::unique_ptr<FloorInfo>> floors_;
    std::map<int, FloorInfo*> floorDic_;
    std::vector<std::unique_ptr<ProductInfo>> totalProductList_;
};

}  // namespace pawtel
