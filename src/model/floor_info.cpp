#include "model/floor_info.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/local_save.hpp"
#include "core/save_keys.hpp"
#include "core/send.hpp"
#include "core/stamp_math.hpp"
#include "engine/services/log.hpp"
#include "engine/services/services.hpp"
#include "model/analytics_events.hpp"
#include "model/currency_mgr.hpp"
#include "model/dog_item_info.hpp"
#include "model/factory_info.hpp"
#include "model/factory_mgr.hpp"
#include "model/money_math.hpp"
#include "model/time_mgr.hpp"
#include "progression/achievement_mgr.hpp"
#include "progression/ceo_mgr.hpp"
#include "progression/upgrade_mgr.hpp"
#include "refdata/ref_floor.hpp"
#include "refdata/ref_product.hpp"
#include "refdata/ref_world.hpp"

namespace pawtel {
namespace {

double CeoFactor(CEOSkillType type) {
    return 1.0 + CEOMgr::Instance().GetTypeAddition(type);
}

double UpgradeFactor(ProfitType type, int worldId) {
    return 1.0 + UpgradeMgr::Instance().GetProfit(type, worldId);
}

}  // namespace

// [SETUP] ----------------------------------------------------------------------------------------

FloorInfo::FloorInfo(FactoryInfo* factory, const RefFloor* record)
    : factoryInfo_(factory), refFloor_(record), stepMul_(record->FloorID % 10 == 0 ? 6 : 3) {
    level_ = LocalSave::GetInt(GetSaveKey(SaveKeys::FLOOR_LEVEL), 0);
    prestigeLv_ = LocalSave::GetInt(GetSaveKey(SaveKeys::FLOOR_PRESTIGE_LEVEL), 0);
    unlockTime_ = LocalSave::GetStamp(GetSaveKey(SaveKeys::FLOOR_UNLOCK_TIME), 0);
    SetPreStepLevel(LocalSave::GetInt(GetSaveKey(SaveKeys::PRE_STEP_LEVEL), 0));
    ProductInfoList.reserve(MAX_DOG_COUNT);
}

FloorInfo::~FloorInfo() = default;

void FloorInfo::Init() {
    FloorFactoryType = refFloor_->FactoryType;
    SetStepLevel();
    // Levels the two values after a load, so that a restored level does not read as a step just
    // climbed.
    PreLevelStepLevel = CurLevelStepLevel;
    // Comes after SetStepLevel because the cycle length is computed from the number of dogs.
    RefreshProfit();
}

void FloorInfo::RefreshProfit() {
    // The research of the floor's own world: a floor of another world must not keep the bonuses
    // of the world the player stood in when it last refreshed.
    const int world = FactoryMgr::Instance().GetWorldID(refFloor_->Factory);
    conveyorSpeedMul_ = UpgradeFactor(ProfitType::ConveyorSpeed, world);
    productPriceMul_ = UpgradeFactor(ProfitType::ProductPrice, world);
    const int position = FloorID() % 10;
    // Only the first three floors of each ten take the efficiency and revenue research; the others
    // keep the multipliers they already have.
    if (position >= 1 && position <= 3) {
        efficiencyMul_ = UpgradeFactor(ProfitType::Efficiency, world);
        revenueMul_ = UpgradeFactor(ProfitType::Revenue, world);
    }
    // Taking the larger value means the achievement bonus of a running floor can rise but not
    // fall.
    achieveProfit_ = std::max(achieveProfit_, AchievementMgr::Instance().GetProfit(world));
    RefreshData();
}

// Recomputes the cached figures from level, dogs and multipliers. The prestige multiplier must
// come first because GetGain uses it, and GetSpeed is called for the productTime_ it sets, not for
// its result. Call this after adding a dog or changing a multiplier, or the income shown stays at
// the old figures.
void FloorInfo::RefreshData() {
    curPrestigeProfit_ = GetPrestigeProfit(0);
    GetSpeed();
    gain_ = GetGain();
    totalUnlockTime_ = GetUnlockTime();
}

// [FRAME] ----------------------------------------------------------------------------------------

void FloorInfo::Update(float speedMul) {
    if (State == FloorState::WaitCutDown) {
        CutDown(1.0f, REFRESH_TIME, &FloorInfo::CheckUnlockTimeProgress);
    } else if (State == FloorState::Unlock) {
        CutDown(speedMul, productTime_, nullptr);
        DogItemInfo::UpdateEach(ProductInfoList,
                                static_cast<float>(conveyorSpeedMul_ * static_cast<double>(speedMul)));
    }
}

void FloorInfo::CutDown(float mul, double targetTime, void (FloorInfo::*action)()) {
    curTime_ += Time::DeltaTime() * mul;
    if (static_cast<double>(curTime_) >= targetTime) {
        curTime_ = 0.0f;
        if (action != nullptr) {
            (this->*action)();
        }
    }
}

// [MONEY] ----------------------------------------------------------------------------------------

double FloorInfo::GetGain() const {
    if (level_ < 1) {
        return 0.0;
    }
    const RefProduct* product = RefProduct::GetRef(level_);
    const double levelGain = product == nullptr ? 0.0 : product->Gain;
    const double base =
        std::pow(10.0, refFloor_->Tier) * levelGain * CeoFactor(CEOSkillType::Profits) * DISTANCE;
    return MoneyMath::Finite(base * productPriceMul_ * revenueMul_ * curPrestigeProfit_ * achieveProfit_);
}

double FloorInfo::GetSpeed() {
    if (level_ < 1) {
        return BASE_SPEED;
    }
    const RefProduct* product = RefProduct::GetRef(level_);
    double speed = product == nullptr ? BASE_SPEED : product->Speed;
    // A zero or negative speed would make a cycle endless or pay on every frame.
    if (!(speed > 0.0) || std::isinf(speed)) {
        Log::ErrorF("RefProduct Lv:{} Speed {} is not a positive number; {} used", level_, speed, BASE_SPEED);
        speed = BASE_SPEED;
    }
    // The efficiency research shortens the cycle itself, so the room's rate, and every reward
    // priced on it, grows with it.
    const double perDog = speed / std::max(DogCount(), 1) * efficiencyMul_;
    productTime_ = DISTANCE / perDog;
    return perDog;
}

double FloorInfo::GetPerSecondIncome() const {
    if (productTime_ <= 0.0) {
        return 0.0;
    }
    // Away earnings, time warps, the wheel's cash, gifts and the earn and spend missions are all
    // priced on this rate, so the speed research does not make every one of them grow too.
    return gain_ * DogCount() / productTime_ * FactoryMgr::Instance().SpeedFactor();
}

double FloorInfo::EarnedPerSecond() const {
    return GetPerSecondIncome() * conveyorSpeedMul_;
}

// Returns the floor's plain gain; the factory applies the boosts' multiplier to what it credits,
// so the two amounts can differ.
double FloorInfo::AddCoin() {
    if (factoryInfo_ == nullptr) {
        Log::Error("Factory Info is null!");
        return 0.0;
    }
    factoryInfo_->AddCoin(gain_);
    return gain_;
}

// [LEVELS] ---------------------------------------------------------------------------------------

double FloorInfo::GetUpgradeCost() const {
    return CostAtLevel(level_);
}

// The price grows with the level alone (the CEO and prestige factors do not move while levels are
// bought), so the next levels' prices are known before any of them is bought.
double FloorInfo::CostAtLevel(int level) const {
    const int position = FloorID() % 10;
    const CEOSkillType kind =
        position >= 1 && position <= 5 ? CEOSkillType::UpgradePrice1 : CEOSkillType::UpgradePrice2;
    if (level < 1) {
        return 0.0;
    }
    // A level the table does not price can never be bought.
    const RefProduct* product = RefProduct::GetRef(level);
    if (product == nullptr) {
        return std::numeric_limits<double>::max();
    }
    const double cost = std::pow(10.0, refFloor_->Tier + 1.0) * 4.0 * refFloor_->GrindRate * 3.0 *
                        product->Cost * CeoFactor(kind) * curPrestigeProfit_;
    // The wallet holds whole cash, so a price is whole too: what the button shows is what it takes.
    return MoneyMath::Whole(cost);
}

double FloorInfo::GetUpgradeCost(int levels) const {
    double total = 0.0;
    for (int level = level_; level < std::min(level_ + levels, MAX_LEVEL); ++level) {
        total += CostAtLevel(level);
    }
    return MoneyMath::Finite(total);
}

bool FloorInfo::CanUpgrade() const {
    return level_ < MAX_LEVEL && CurrencyMgr::Instance().Gold() >= GetUpgradeCost();
}

bool FloorInfo::CanUpgrade(int levels) const {
    return levels >= 1 && levels <= LevelsLeft() && CurrencyMgr::Instance().Gold() >= GetUpgradeCost(levels);
}

int FloorInfo::GetAffordableLevels() const {
    // Summed in the order GetUpgradeCost sums, so that CanUpgrade agrees on the last level.
    const double gold = CurrencyMgr::Instance().Gold();
    double total = 0.0;
    int levels = 0;
    while (levels < LevelsLeft() && gold >= total + CostAtLevel(level_ + levels)) {
        total += CostAtLevel(level_ + levels);
        ++levels;
    }
    return levels;
}

bool FloorInfo::TryUpgrade() {
    return TryUpgrade(1);
}

bool FloorInfo::TryUpgrade(int levels) {
    if (!CanUpgrade(levels) || State != FloorState::Unlock) {
        return false;
    }
    CurrencyMgr::Instance().MinusCoin(GetUpgradeCost(levels));
    for (int bought = 0; bought < levels; ++bought) {
        UpgradeSuccess();
    }
    return true;
}

void FloorInfo::UpgradeSuccess() {
    State = FloorState::Unlock;
    SetLevel(level_ + 1);
    RefreshData();
    RefreshIncomeSums();
    if (IsCurrentFactory()) {
        factoryInfo_->RefreshFloorState();
        Send::Post<SendType::FloorUpgrade>(refFloor_->Factory, FloorID());
    }
    if (level_ == 1) {
        PublishOpening();
    } else {
        AnalyticsEvents::DesignEvent(fmt::format("FloorUpgrade:{:04d}", FloorID()));
    }
    PublishRatePrompt();
}

void FloorInfo::PublishOpening() {
    // The floor above may now be bought, whether or not this factory is on show.
    factoryInfo_->RefreshFloorState();
    Send::Post<SendType::UnlockFloorSuccess>(FloorID(), State);
    const int factoryId = GetFactoryID();
    if (GetFloorID() == 1) {
        Send::Post<SendType::MissionValueAdd>(MissionType::UnlockFactory, static_cast<double>(factoryId),
                                              factoryId);
        AnalyticsEvents::DesignEvent(fmt::format("FactoryUnlock:{:04d}", refFloor_->Factory));
    }
    Send::Post<SendType::ShowNewFloor>(this);
    Send::Post<SendType::MissionValueAdd>(MissionType::ReachFloorAny, static_cast<double>(FloorID()), 0);
    Send::Post<SendType::MissionValueAdd>(MissionType::ReachFloor, static_cast<double>(GetFloorID()),
                                          factoryId);
    AnalyticsEvents::DesignEvent(fmt::format("FloorUnlock:{:04d}", FloorID()));
}

void FloorInfo::PublishRatePrompt() const {
    const FloorInfo* second = factoryInfo_->GetFloorInfoFromID(2);
    if (second != nullptr && prestigeLv_ <= 0 && GetFactoryID() == 1 && second->Level() <= 0) {
        Send::Post<SendType::ShowRate>(FloorID(), level_);
    }
}

int FloorInfo::GetShowStep() const {
    // Up to LAST_STEP_Level a step spans LEVEL_STEP_MUL levels; beyond it a step spans 10, counted
    // from 4. One to nine levels past that point still give 4, and ten give 5.
    return level_ <= LAST_STEP_Level ? level_ / LEVEL_STEP_MUL + 1 : (level_ - LAST_STEP_Level) / 10 + 4;
}

float FloorInfo::GetStepProgress() const {
    return level_ >= MAX_LEVEL ? 1.0f : static_cast<float>(level_ % LEVEL_STEP_MUL) / LEVEL_STEP_MUL;
}

// [PRESTIGE] -------------------------------------------------------------------------------------

bool FloorInfo::CanPrestige() const {
    return State == FloorState::Unlock && IsMax() && !IsPrestigeMax();
}

double FloorInfo::GetPrestigeProfit(int lv) const {
    // Doubles with each prestige level, so level 3 gives 8. An lv of 0 stands for the floor's own
    // level, which gives 1 before the first prestige.
    return std::pow(2.0, lv == 0 ? prestigeLv_ : lv);
}

bool FloorInfo::PrestigeUpgrade() {
    if (!CanPrestige()) {
        return false;
    }
    SetPrestigeLv(prestigeLv_ + 1);
    SetLevel(1);
    RefreshData();
    Send::SendMsg(SendType::TrySetTotalSecondIncome);
    Send::SendMsg(SendType::FloorPrestigeUpgrade);
    for (DogItemInfo& dog : ProductInfoList) {
        dog.ClearData();
    }
    ProductInfoList.clear();
    Send::Post<SendType::ProductInfoChange>(FloorID());
    AddDog();
    // The cycle length and the incomes were computed for the old dogs; the floor now has one.
    RefreshData();
    RefreshIncomeSums();
    AnalyticsEvents::DesignEvent(fmt::format("PrestigeUp:{:04d}_{:03d}", FloorID(), prestigeLv_));
    return true;
}

// [DOGS] -----------------------------------------------------------------------------------------

void FloorInfo::AddDog() {
    if (DogCount() >= MAX_DOG_COUNT) {
        Log::ErrorF("Floor {} already has {} dogs; no more are added", FloorID(), MAX_DOG_COUNT);
        return;
    }
    ProductInfoList.emplace_back(DogCount()).SetData(this);
    Send::Post<SendType::ProductInfoChange>(FloorID());
}

DogItemInfo* FloorInfo::GetDogInfo(int index) {
    return index >= 0 && index < DogCount() ? &ProductInfoList[static_cast<size_t>(index)] : nullptr;
}

// Derives the step counters from the level and adds the dogs due. On a floor with stepMul_ 3,
// going from level 2 to 3 moves CurStepLevel from 1 to 2 while preStepLevel_ holds 1, and that
// difference is what CountNewStep looks for afterwards.
void FloorInfo::SetStepLevel() {
    PreLevelStepLevel = CurLevelStepLevel;
    if (preStepLevel_ <= CurStepLevel) {
        SetPreStepLevel(CurStepLevel);
    }
    CurLevelStepLevel = level_ / LEVEL_STEP_MUL + 1;
    CurDogStepLevel = level_ / DOG_STEP_MUL + 1;
    CurStepLevel = level_ / stepMul_ + 1;
    // An unopened floor has no dog and no facility step, although the divisions above yield 1.
    if (level_ == 0) {
        CurDogStepLevel = 0;
        CurStepLevel = 0;
    } else if (level_ >= MAX_LEVEL) {
        CurLevelStepLevel = 5;
    }
    // Only ever adds; a lower level leaves surplus dogs in place, which is why PrestigeUpgrade
    // empties the list itself.
    while (DogCount() < std::min(CurDogStepLevel, MAX_DOG_COUNT)) {
        AddDog();
    }
}

float FloorInfo::GetPathTarget() const {
    // The index runs from 0 to 9 and matches the ten targets, provided floor IDs start at 1. Floor
    // 13 has index 2, which is 27 in the default table.
    return factoryInfo_->PathTarget[static_cast<size_t>(GetFloorIndex())];
}

// [UNLOCKING] ------------------------------------------------------------------------------------

void FloorInfo::RefreshState() {
    if (level_ >= 1) {
        State = FloorState::Unlock;
    } else if (unlockTime_ != NO_COUNTDOWN) {
        // A countdown that ended while the game was closed moves on at the first check.
        if (State != FloorState::CompleteCutDown) {
            State = FloorState::WaitCutDown;
        }
    } else {
        State = factoryInfo_->GetLastFloor(false) == this ? FloorState::CanUnlock : FloorState::Lock;
    }
}

bool FloorInfo::IsFreeCost() const {
    if (FloorID() == 1) {
        return true;
    }
    const RefWorld* world = FactoryMgr::Instance().CurrentWorld();
    // Depends on the world the player is in, so the answer for a world's first floor changes when
    // that world is entered.
    return FloorID() % 10 == 1 && world != nullptr && refFloor_->Factory == world->StartFactory;
}

double FloorInfo::GetUnlockCost() const {
    if (IsFreeCost()) {
        return 0.0;
    }
    return OpeningPrice(*refFloor_);
}

double FloorInfo::OpeningPrice(const RefFloor& record) {
    const RefFloor* previous = RefFloor::cacheMap.Find(record.FloorID - 1);
    if (previous == nullptr) {
        return 0.0;
    }
    const double grind = 3.0 * previous->GrindRate + 1.0;
    return MoneyMath::Whole(std::pow(10.0, record.Tier + 2.0) * BASE_COST_MUL * grind);
}

// Checks level and gold only; whether it is this floor's turn is tested by State in TryUnlock.
bool FloorInfo::CanUnlock() const {
    return level_ < MAX_LEVEL && CurrencyMgr::Instance().Gold() >= GetUnlockCost();
}

double FloorInfo::GetUnlockTime() const {
    const CEOSkillType kind = IsFreeFloor() ? CEOSkillType::FactorTime : CEOSkillType::FloorTime;
    const double minutes = refFloor_->UnlockTime * CeoFactor(kind);
    // Zero, negative or NaN lengths from data or skills mean no countdown at all.
    return minutes > 0.0 && std::isfinite(minutes) ? minutes : 0.0;
}

double FloorInfo::GetUnlockTimeProgress() const {
    if (unlockTime_ == NO_COUNTDOWN) {
        return 0.0;
    }
    if (totalUnlockTime_ <= 0.0) {
        return 1.0;
    }
    const auto passed = static_cast<double>(StampMath::Sub(Now(), unlockTime_));
    return std::clamp(passed / (totalUnlockTime_ * MINUTE_TO_SECOND), 0.0, 1.0);
}

int64_t FloorInfo::GetUnlockSecondsLeft() const {
    if (level_ >= 1 || unlockTime_ == NO_COUNTDOWN) {
        return 0;
    }
    const double left =
        totalUnlockTime_ * MINUTE_TO_SECOND - static_cast<double>(StampMath::Sub(Now(), unlockTime_));
    return left > 0.0 ? static_cast<int64_t>(std::ceil(left)) : 0;
}

double FloorInfo::GetSkipUnlockTimeCost() const {
    const double minutesLeft = totalUnlockTime_ * (1.0 - GetUnlockTimeProgress());
    return 5.0 * static_cast<int>(minutesLeft) + 5.0;
}

bool FloorInfo::CanSkipUnlockTime() const {
    return CurrencyMgr::Instance().Diamond() >= GetSkipUnlockTimeCost();
}

bool FloorInfo::TryUnlock(bool skipTime, bool isAdUnlock) {
    const bool countdownOver = (State == FloorState::WaitCutDown && GetUnlockTimeProgress() >= 1.0) ||
                               State == FloorState::CompleteCutDown;
    // Only the next floor to open can be bought; a running countdown must end first.
    if ((!countdownOver && State != FloorState::CanUnlock) || !CanUnlock()) {
        return false;
    }
    IsAdUnlock = isAdUnlock;
    // Opening a floor whose countdown is over is a second purchase at the same price.
    CurrencyMgr::Instance().MinusCoin(GetUnlockCost());
    if (!countdownOver && totalUnlockTime_ > 0.0 && !skipTime) {
        Log::Info(EnumName(State));
        State = FloorState::WaitCutDown;
        SetUnlockTime(Now());
        Send::SendMsg(SendType::RefreshFloorView);
        return false;
    }
    SetUnlockTime(0);
    UpgradeSuccess();
    if (IsCurrentFactory()) {
        Send::SendMsg(SendType::FloorUnlock);
    }
    return true;
}

void FloorInfo::CheckUnlockTimeProgress() {
    const int64_t now = Now();
    if (now < unlockTime_) {
        // The clock went back past the start: count the whole length again from now rather
        // than wait for the old start to come round.
        SetUnlockTime(now);
    }
    if (GetUnlockTimeProgress() < 1.0) {
        Send::SendMsg(SendType::CheckUnlockTimeChange);
        return;
    }
    if (IsFreeFloor()) {
        TryUnlock(false, false);
    } else {
        State = FloorState::CompleteCutDown;
    }
    Send::SendMsg(SendType::RefreshFloorView);
}

bool FloorInfo::TrySkipUnlockTime(UnLockType how) {
    if (level_ >= 1 || unlockTime_ == NO_COUNTDOWN || State != FloorState::WaitCutDown) {
        return false;
    }
    if (how == UnLockType::Diamond && !CanSkipUnlockTime()) {
        return false;
    }
    if (how == UnLockType::Diamond) {
        CurrencyMgr::Instance().MinusDiamond(GetSkipUnlockTimeCost());
    }
    if (IsFreeFloor()) {
        // Opens without taking gold again: the price was paid when the countdown started.
        SetUnlockTime(0);
        UpgradeSuccess();
        if (how == UnLockType::AD || how == UnLockType::Diamond) {
            Send::SendMsg(SendType::FloorUnlock);
        }
        return true;
    }
    // Rounded up, so that the progress is 1 however the length falls on whole seconds.
    const auto length = static_cast<int64_t>(std::ceil(totalUnlockTime_ * MINUTE_TO_SECOND));
    SetUnlockTime(StampMath::Sub(Now(), length));
    CheckUnlockTimeProgress();
    Send::Post<SendType::FloorUpgrade>(refFloor_->Factory, FloorID());
    return true;
}

// [IDENTITY] -------------------------------------------------------------------------------------

int FloorInfo::FloorID() const {
    return refFloor_->FloorID;
}

int FloorInfo::GetFactoryID() const {
    return factoryInfo_->FactoryID();
}

int FloorInfo::GetProductID() const {
    return refFloor_->ProductID;
}

int FloorInfo::GetFloorID() const {
    // Position within the factory from 1 to 10: floor 20 gives 10 and floor 21 gives 1.
    // GetFloorIndex gives 9 and 0 for the same floors.
    const int position = FloorID() % 10;
    return position == 0 ? 10 : position;
}

int FloorInfo::GetFloorIndex() const {
    return (FloorID() - 1) % 10;
}

// Marks the first floor of each ten, not a price of zero; IsFreeCost decides that.
bool FloorInfo::IsFreeFloor() const {
    return FloorID() % 10 == 1;
}

std::string FloorInfo::GetSaveKey(std::string_view name) const {
    return SaveKeys::FloorKey(name, FloorID(), refFloor_->Factory);
}

bool FloorInfo::IsCurrentFactory() const {
    return factoryInfo_->IsCurrntChooseFactory();
}

void FloorInfo::RefreshIncomeSums() {
    // The factory's sum must be renewed before the message, because its handler only adds up the
    // stored factory sums.
    factoryInfo_->RefreshSecondIncome();
    Send::SendMsg(SendType::TrySetTotalSecondIncome);
}

// Countdown starts and checks in this class read this one clock, so their differences stay
// consistent.
int64_t FloorInfo::Now() const {
    return TimeMgr::Instance().GetTimeStamp(true);
}

// [STORED FIELDS] --------------------------------------------------------------------------------

void FloorInfo::SetLevel(int level) {
    level_ = level;
    LocalSave::SetInt(GetSaveKey(SaveKeys::FLOOR_LEVEL), level_);
    SetStepLevel();
    CountNewStep();
}

// A floor's first climb to each facility step counts for the product achievements, whether or not
// its factory is on show; prestiged floors climb again without counting.
void FloorInfo::CountNewStep() {
    if (CurStepLevel < 1 || preStepLevel_ == CurStepLevel) {
        return;
    }
    if (prestigeLv_ == 0) {
        Send::Post<SendType::AddAchievement>(AchievementType::Product, 0, 1);
    }
    SetPreStepLevel(CurStepLevel);
}

void FloorInfo::SetPrestigeLv(int level) {
    prestigeLv_ = level;
    LocalSave::SetInt(GetSaveKey(SaveKeys::FLOOR_PRESTIGE_LEVEL), prestigeLv_);
}

// A stamp of 0 means that no countdown is running, and RefreshState relies on this after a
// restart.
void FloorInfo::SetUnlockTime(int64_t stamp) {
    unlockTime_ = stamp;
    LocalSave::SetStamp(GetSaveKey(SaveKeys::FLOOR_UNLOCK_TIME), unlockTime_);
}

void FloorInfo::SetPreStepLevel(int level) {
    preStepLevel_ = level;
    LocalSave::SetInt(GetSaveKey(SaveKeys::PRE_STEP_LEVEL), preStepLevel_);
}

}  // namespace pawtel
