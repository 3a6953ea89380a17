/*
 * Drives all factories and tracks which world and factory the player is in. Init reads the stored
 * position, builds the factories from the floor table, computes their incomes and only then
 * subscribes to messages. Each Update steps the dogs of the current world, then advances the speed
 * boost and the automatic collection. Messages about research, skills, achievements or the boost
 * lead to a recomputation that runs upwards: floors first, then each factory's sum, then the
 * total. Changed coin is written just before each store commit.
 */
#include "model/factory_mgr.hpp"

#include <vector>

#include "core/local_save.hpp"
#include "core/send.hpp"
#include "engine/services/log.hpp"
#include "engine/services/services.hpp"
#include "model/factory_info.hpp"
#include "model/floor_info.hpp"
#include "progression/upgrade_mgr.hpp"
#include "refdata/ref_floor.hpp"
#include "refdata/ref_map.hpp"
#include "refdata/ref_world.hpp"

namespace pawtel {
// Defined here rather than in the header, where FactoryInfo is only declared and the map's
// unique_ptr could not destroy it.
FactoryMgr::FactoryMgr() = default;
FactoryMgr::~FactoryMgr() = default;

void FactoryMgr::Init() {
    curFactoryId_ = LocalSave::GetInt(CURRENT_FACTORY_ID_KEY, SaveKeys::CURRENT_FACTORY_ID_DEFAULT);
    curWorldId_ = LocalSave::GetInt(CUR_WORLD_ID_KEY, SaveKeys::CUR_WORLD_ID_DEFAULT);
    refWorld_ = RefWorld::GetRef(curWorldId_);
    maxWorldId_ = RefWorld::cacheMap.empty() ? 0 : (RefWorld::cacheMap.end() - 1)->first;
    // Needs the reference tables loaded: floors look up their world and product rows while they
    // are being built.
    BuildFactories();
    RefreshTotalPerSecondIncome();
    RefreshProfit();
    InitMsg();
    // The coin changes nearly every frame; its exact text (up to 309 digits) is written once per
    // commit instead, in that commit, so a kill loses no more than before.
    LocalSave::PrepareEachCommit([] {
        // The callback holds no pointer to the manager and looks it up on each commit, so it does
        // nothing while none exists.
        if (Exists()) {
            Instance().SaveChangedCoin();
        }
    });
}

// Groups the floor rows by factory, keeping table order within each group. Rows of factories 1, 1,
// 2, 1 give factory 1 three floors and factory 2 one. The floors keep pointers to these rows, so
// the table must outlive them.
void FactoryMgr::BuildFactories() {
    factoryDic_.clear();
    std::vector<int> order;
    std::map<int, std::vector<const RefFloor*>> groups;
    for (const auto& [floorId, record] : RefFloor::cacheMap) {
        auto [group, inserted] = groups.try_emplace(record->Factory);
        if (inserted) {
            order.push_back(record->Factory);
        }
        group->second.push_back(record.get());
    }
    for (int factoryId : order) {
        factoryDic_.emplace(factoryId, std::make_unique<FactoryInfo>(factoryId, groups[factoryId]));
    }
}

void FactoryMgr::InitMsg() {
    msgScope_.Register<&FactoryMgr::OnSaveGame>(SendType::SaveGame, this);
    msgScope_.Register<&FactoryMgr::OnOpenBoost>(SendType::OpenBoost, this);
    msgScope_.Register<&FactoryMgr::OnCEOUpgrade>(SendType::CEOUpgrade, this);
    msgScope_.Register<&FactoryMgr::OnResearchRefresh>(SendType::ResearchRefresh, this);
    msgScope_.Listen<SendType::OfflineTimeGain, &FactoryMgr::OnOfflineTimeGain>(this);
    msgScope_.Register<&FactoryMgr::OnOpenAutoCollect>(SendType::OpenAutoCollect, this);
    msgScope_.Register<&FactoryMgr::OnTrySetTotalSecondIncome>(SendType::TrySetTotalSecondIncome, this);
    msgScope_.Register<&FactoryMgr::OnAchievementProfitChange>(SendType::AchievementProfitChange, this);
}

// Ends the subscriptions only; the factories and the commit callback stay.
void FactoryMgr::Clear() {
    msgScope_.Clear();
}

// The dogs step first, so coin credited in this frame can be collected in it, and the frame that
// ends a boost still runs at boosted speed.
void FactoryMgr::Update() {
    UpdateInfo();
    UpdateBoost();
    UpdateAutoCollect();
}

void FactoryMgr::UpdateInfo() {
    // The dogs step through time in float; the factor itself is a rate and stays double.
    const auto speed = static_cast<float>(SpeedFactor());
    for (const auto& [id, factory] : factoryDic_) {
        if (IsInCurrentWorld(id)) {
            factory->Update(speed);
        }
    }
}

void FactoryMgr::UpdateBoost() {
    if (!BoostOpen) {
        return;
    }
    boostTime_ += Time::DeltaTime();
    if (boostTime_ >= BoostRunLength()) {
        // Cleared before the refresh, because every floor's rate reads SpeedFactor: a total of 300
        // under a boost of 3 falls back to 100.
        BoostOpen = false;
        boostTime_ = 0.0f;
        RefreshAllIncome();
        Send::Post<SendType::SpeedBoostOpen>(false);
    }
}

void FactoryMgr::UpdateAutoCollect() {
    if (!AutoCollect) {
        return;
    }
    collectTime_ += Time::DeltaTime();
    // The interval restarts at the frame that collected, not at the exact second: with frames of
    // 0.3 s the collections come at 1.2 s, 2.4 s and so on.
    if (collectTime_ - lastCollectTime_ >= offsetCollectTime_) {
        lastCollectTime_ = collectTime_;
        TotalCollect();
    }
    // Checked after the collection, so one that falls due on the last frame still happens.
    if (collectTime_ >= CollectRunLength()) {
        collectTime_ = 0.0f;
        lastCollectTime_ = 0.0f;
        AutoCollect = false;
        Send::Post<SendType::AutoCollectOpen>(false);
    }
}

// Just before each commit, so that changed coin is in it: saved on a timer of its own, it could
// wait up to a second more for the next commit, and a kill would lose up to two.
void FactoryMgr::SaveChangedCoin() {
    for (const auto& [id, factory] : factoryDic_) {
        factory->SaveIfChanged();
    }
}

void FactoryMgr::SetCurFactoryID(int id) {
    curFactoryId_ = id;
    LocalSave::SetInt(CURRENT_FACTORY_ID_KEY, id);
    Send::SendMsg(SendType::FactoryChange);
}

// Changes the ID and its stored copy only; refWorld_, which the range checks read, is set
// separately, as EnterNextWorld does.
void FactoryMgr::SetCurWorldID(int id) {
    curWorldId_ = id;
    LocalSave::SetInt(CUR_WORLD_ID_KEY, id);
}

FactoryInfo* FactoryMgr::GetCurrentFactory() const {
    return GetFacotryInfoFromID(curFactoryId_);
}

FactoryInfo* FactoryMgr::GetFacotryInfoFromID(int id) const {
    const auto found = factoryDic_.find(id);
    if (found == factoryDic_.end()) {
        Log::ErrorF("FactoryInfo is null: {}", id);
        return nullptr;
    }
    return found->second.get();
}

// Both ends of the range belong to the world. Without a world record every factory counts as
// inside.
bool FactoryMgr::IsInCurrentWorld(int factoryId) const {
    return refWorld_ == nullptr ||
           (refWorld_->StartFactory <= factoryId && factoryId <= refWorld_->EndFactory);
}

// Takes the first world that ends at or after the factory, which relies on the table running in
// ascending order. With worlds ending at 10 and 20, factory 11 gives the second, and so does 25,
// since IDs past the end fall to the last world.
int FactoryMgr::GetWorldID(int factoryID) const {
    if (RefWorld::cacheMap.empty()) {
        return 0;
    }
    for (const auto& [index, world] : RefWorld::cacheMap) {
        if (world->EndFactory >= factoryID) {
            return index;
        }
    }
    return (RefWorld::cacheMap.end() - 1)->first;
}

const RefMap* FactoryMgr::GetMapFromID(int factoryID) const {
    return RefMap::GetRef(factoryID);
}

// Returns 0 when there is nowhere to go. In a world of factories 11 to 20, going back from 12
// gives 11 and from 11 gives 0. Going forward also needs the next factory to exist and the current
// one to have its first floor open.
int FactoryMgr::GetNextFactoryID(bool isNext) const {
    if (!isNext) {
        const int lower = refWorld_ == nullptr ? 0 : refWorld_->StartFactory - 1;
        const int id = curFactoryId_ - 1;
        return id > lower ? id : 0;
    }
    const int upper = refWorld_ == nullptr ? static_cast<int>(factoryDic_.size()) : refWorld_->EndFactory;
    const int id = curFactoryId_ + 1;
    if (id > upper || !factoryDic_.contains(id)) {
        return 0;
    }
    const FactoryInfo* current = GetCurrentFactory();
    return current != nullptr && current->IsUnlock() ? id : 0;
}

FactoryInfo* FactoryMgr::GetNextFactory(bool isNext) const {
    return GetFacotryInfoFromID(GetNextFactoryID(isNext));
}

bool FactoryMgr::IsShowNextWorld() const {
    return GetNextFactoryID(true) != 0;
}

bool FactoryMgr::IsShowPreWorld() const {
    // The portal has a way back even where GetNextFactoryID(false) is 0, as in a world with a
    // single factory.
    return GetNextFactoryID(false) > 0 || inPortal_;
}

bool FactoryMgr::EnterPortal() {
    if (inPortal_) {
        return false;
    }
    inPortal_ = true;
    return true;
}

bool FactoryMgr::LeavePortal() {
    if (!inPortal_) {
        return false;
    }
    inPortal_ = false;
    return true;
}

bool FactoryMgr::SwitchFactory(bool isNext) {
    const int id = GetNextFactoryID(isNext);
    if (id == 0) {
        return false;
    }
    SetCurFactoryID(id);
    return true;
}

bool FactoryMgr::CanEnterNextWorld() const {
    // World IDs must be consecutive: the next world is looked up as the current ID plus one.
    if (refWorld_ == nullptr || RefWorld::cacheMap.Find(curWorldId_ + 1) == nullptr) {
        return false;
    }
    const FactoryInfo* current = GetCurrentFactory();
    return curFactoryId_ == refWorld_->EndFactory && current != nullptr && current->IsUnlock();
}

bool FactoryMgr::EnterNextWorld() {
    const RefWorld* next = RefWorld::cacheMap.Find(curWorldId_ + 1);
    if (next == nullptr) {
        Log::ErrorF("EnterNextWorld: there is no world {} after world {}", curWorldId_ + 1, curWorldId_);
        return false;
    }
    SetCurWorldID(curWorldId_ + 1);
    // Set before the messages and the floor refresh below, since IsFreeCost compares a floor's
    // factory with this world's StartFactory.
    refWorld_ = next;
    Send::Post<SendType::WorldChange>(refWorld_->StartFactory);
    SetCurFactoryID(refWorld_->StartFactory);
    // The new world's first floor is free now; its price and state follow.
    if (FactoryInfo* start = GetCurrentFactory()) {
        start->RefreshFloorState();
    }
    return true;
}

int FactoryMgr::GetPortalID() const {
    if (refWorld_ == nullptr) {
        Log::Error("refWorld is Null");
        return SaveKeys::CUR_WORLD_ID_DEFAULT;
    }
    return refWorld_->Index;
}

int FactoryMgr::GetPointCount() const {
    return refWorld_ == nullptr ? 0 : refWorld_->EndFactory + 1 - refWorld_->StartFactory;
}

bool FactoryMgr::IsFactoryInfoComplete(int index) const {
    // The index counts from 0 at the world's first factory: with a start of 11, index 2 means
    // factory 13.
    const int id = (refWorld_ == nullptr ? 1 : refWorld_->StartFactory) + index;
    const auto found = factoryDic_.find(id);
    if (found == factoryDic_.end()) {
        Log::ErrorF("factoryInfo is null : {}", id);
        return false;
    }
    return found->second->IsCompleted();
}

int FactoryMgr::GetUnlcokFloorCount() const {
    // Searches the map directly, so a missing factory gives 0 without the error that
    // GetCurrentFactory logs.
    const auto found = factoryDic_.find(curFactoryId_);
    return found == factoryDic_.end() ? 0 : found->second->GetUnlockFloorCount();
}

// GetLastFloor(false) yields the first floor not yet open. One that has a countdown, running or
// over, does not count here even if the gold suffices.
bool FactoryMgr::IsLastFloorCanUnlock() const {
    const FactoryInfo* current = GetCurrentFactory();
    const FloorInfo* next = current == nullptr ? nullptr : current->GetLastFloor(false);
    return next != nullptr && next->CanUnlock() && next->UnlockTime() == FloorInfo::NO_COUNTDOWN;
}

// Drops the fraction: 12.5 s into a run of 600 s gives 587. When no run is going, it gives the
// full length.
int FactoryMgr::GetCollectTime() const {
    return static_cast<int>(CollectRunLength() - collectTime_);
}

int FactoryMgr::GetBoostTime() const {
    return static_cast<int>(BoostRunLength() - boostTime_);
}

// The research of the automatic collection and of the speed boost lengthens every run, the one
// already going included.
float FactoryMgr::CollectRunLength() const {
    return MAX_COLLEC_TIME + autoCollectExtraTime_;
}

float FactoryMgr::BoostRunLength() const {
    return MAX_BOOST_TIME + boostExtraTime_;
}

void FactoryMgr::CollectCurrentFactory() {
    FactoryInfo* current = GetCurrentFactory();
    if (current == nullptr) {
        return;
    }
    Send::SendMsg(SendType::FactoryCoinCollect);
    current->CollectCoin();
    Send::Post<SendType::FactoryCoinChange>(curFactoryId_);
}

void FactoryMgr::RefreshProfit() {
    // The research profit is in minutes: a profit of 2 adds 120 s, making a collection run 720 s
    // long.
    autoCollectExtraTime_ =
        static_cast<float>(60.0 * UpgradeMgr::Instance().GetProfit(ProfitType::AutoCollectTime));
    boostExtraTime_ = static_cast<float>(60.0 * UpgradeMgr::Instance().GetProfit(ProfitType::BoostTime));
    for (const auto& [id, factory] : factoryDic_) {
        factory->RefreshProfit();
    }
    // Must come after the floors, whose new gain and cycle length these sums are made from.
    RefreshAllIncome();
}

void FactoryMgr::RefreshAllIncome() {
    for (const auto& [id, factory] : factoryDic_) {
        factory->RefreshSecondIncome();
    }
    RefreshTotalPerSecondIncome();
}

// Adds up the factories' cached sums, other worlds included, so those must be current first.
void FactoryMgr::RefreshTotalPerSecondIncome() {
    double sum = 0.0;
    for (const auto& [id, factory] : factoryDic_) {
        sum += factory->FloorsPerSecondIncome();
    }
    factorysPerSecondIncome_ = sum;
}

// Empties only the current world's factories; coin in other worlds stays where it is.
void FactoryMgr::TotalCollect() {
    for (const auto& [id, factory] : factoryDic_) {
        if (IsInCurrentWorld(id)) {
            factory->CollectCoin();
        }
    }
    Send::Post<SendType::FactoryCoinChange>(curFactoryId_);
}

void FactoryMgr::OnSaveGame() {
    for (const auto& [id, factory] : factoryDic_) {
        factory->SaveData();
    }
}

void FactoryMgr::OnOpenBoost() {
    // A boost opened during another starts the time again instead of adding to it: with 100 s left
    // of 300, the player has 300, not 400.
    boostTime_ = 0.0f;
    BoostOpen = true;
    RefreshAllIncome();
    Send::Post<SendType::SpeedBoostOpen>(true);
}

void FactoryMgr::OnCEOUpgrade() {
    for (const auto& [id, factory] : factoryDic_) {
        // The floors' data is enough here: the CEO factors enter the gain and the unlock time,
        // while the research multipliers stay as they are.
        factory->RefreshFloorData();
    }
    RefreshAllIncome();
}

void FactoryMgr::OnResearchRefresh() {
    RefreshProfit();
}

// Pays the factories of all worlds, unlike the frame update, each at its cached income per second.
void FactoryMgr::OnOfflineTimeGain(int64_t seconds) {
    lastOfflineCredit_ = 0.0;
    for (const auto& [id, factory] : factoryDic_) {
        lastOfflineCredit_ += factory->OffTimeGain(seconds);
    }
}

void FactoryMgr::OnOpenAutoCollect() {
    AutoCollect = true;
    collectTime_ = 0.0f;
    lastCollectTime_ = 0.0f;
    // Collects at once; the next collection follows when a full interval has passed.
    TotalCollect();
    Send::Post<SendType::AutoCollectOpen>(true);
}

void FactoryMgr::OnTrySetTotalSecondIncome() {
    // Only the total is redone, because FloorInfo::RefreshIncomeSums renews its own factory's sum
    // before sending this.
    RefreshTotalPerSecondIncome();
}

void FactoryMgr::OnAchievementProfitChange() {
    RefreshProfit();
}

}  // namespace pawtel
