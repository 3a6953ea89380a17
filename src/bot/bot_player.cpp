/*
 * Plays the game by itself for a number of game hours and records in report_ how the run went.
 * Play waits for the main state, then repeats a step of about one second: Decide picks and carries
 * out actions, RunSeconds lets the rest of the second pass, and Observe notes new milestones.
 * Actions pass through Act, which hands the command to actions_ and books the change in diamonds
 * and advertisements under a purpose. Decisions read the game's managers directly, and the clock
 * behind Elapsed times the samples, trips and spins. Long absences go through TripAway, which
 * replaces the normal step until the player is back.
 */
#include "bot/bot_player.hpp"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>
#include <limits>

#include "ads/ad_manager.hpp"
#include "automation/script_runner.hpp"
#include "core/game_loop.hpp"
#include "core/game_state_mgr.hpp"
#include "engine/services/services.hpp"
#include "model/currency_mgr.hpp"
#include "model/factory_info.hpp"
#include "model/factory_mgr.hpp"
#include "model/floor_info.hpp"
#include "progression/achievement_data.hpp"
#include "progression/achievement_mgr.hpp"
#include "progression/boost_info.hpp"
#include "progression/boost_mgr.hpp"
#include "progression/boost_timer.hpp"
#include "progression/ceo_info.hpp"
#include "progression/ceo_mgr.hpp"
#include "progression/mission_info.hpp"
#include "progression/mission_mgr.hpp"
#include "progression/shop_item_info.hpp"
#include "progression/shop_mgr.hpp"
#include "progression/spin_mgr.hpp"
#include "progression/tip_mgr.hpp"
#include "progression/upgrade_info.hpp"
#include "progression/upgrade_mgr.hpp"
#include "refdata/ref_boost.hpp"
#include "refdata/ref_floor.hpp"
#include "refdata/ref_product.hpp"
#include "refdata/ref_shop.hpp"
#include "refdata/ref_upgrade.hpp"
#include "refdata/ref_world.hpp"
#include "ui/framework/window_mgr.hpp"
#include "ui/notices/tip_gift_window.hpp"
#include "ui/progression/offline_window.hpp"
#include "ui/progression/spin_window.hpp"
#include "ui/progression/upgrade_item_view.hpp"
#include "ui/rooms/factory_ui.hpp"
#include "ui/rooms/reset_floor_window.hpp"

namespace pawtel {
namespace {

// Stands for a purchase that does not pay back. BestPurchase drops such candidates, and as the
// starting score it loses to any finite one.
constexpr double NEVER = std::numeric_limits<double>::infinity();
constexpr int TOP_LEVEL = FactoryInfo::MAX_FLOOR_LEVEL;
// Purchases made in one second at most: enough to spend a collected pile, never an endless loop.
constexpr int MOST_PURCHASES_PER_STEP = 64;
// Diamonds kept back from countdowns and the shop while a CEO can still be hired.
constexpr double SHOP_SURPLUS = 50.0;
// The choices between two purchases are logged over the first hours of play.
constexpr double CHOICE_LOG_SECONDS = 2.0 * 3600.0;
// The rewarded placements the bot asks for, as the windows name them.
constexpr std::string_view FINISH_PLACEMENT = FactoryUI::AD_PLACEMENT;
constexpr std::string_view GIFT_PLACEMENT = TipGiftWindow::AD_PLACEMENT;
constexpr std::string_view SPIN_PLACEMENT = SpinWindow::AD_PLACEMENT;
constexpr std::string_view PRESTIGE_PLACEMENT = ResetFloorWindow::AD_PLACEMENT;
constexpr std::string_view FREE_RESEARCH_PLACEMENT = UpgradeItemView::FREE_UPGRADE_PLACEMENT;

// Seconds of the current income a shop offer gives: a time warp its own seconds, a boost what it
// adds over its time while none of its kind runs or waits in the backpack; 0 for anything else.
double ShopSecondsOfIncome(const ShopItemInfo& item) {
    // The result is compared per diamond in SpendDiamonds, where 0 rules an item out. A boost with
    // Multiple 3 and Time 600 counts (3 - 1) x 600 = 1200 seconds of income.
    const RefShop& record = item.refShop();
    if (record.UnLockType != UnLockType::Diamond) {
        return 0.0;
    }
    if (record.ItemType == ItemType::TimeWarp) {
        return record.Value;
    }
    BoostMgr& boosts = BoostMgr::Instance();
    const BoostInfo* boost = record.ItemType == ItemType::Boost ? boosts.GetInfo(record.Value) : nullptr;
    if (boost == nullptr || boost->BoostBackpack() > 0) {
        return 0.0;
    }
    const BoostTimer* timer = boosts.GetTimer(boost->Record().BoostType);
    if (timer != nullptr && timer->InUse()) {
        return 0.0;
    }
    return (boost->Record().Multiple - 1.0) * boost->Record().Time;
}

// Money one level of a floor earns per second, relative to a unit: the level's gain per cycle
// times its Speed (the floor's total rate).
double LevelShape(int level) {
    const RefProduct* product = RefProduct::cacheMap.Find(level);
    return product != nullptr ? product->Gain * product->Speed : 0.0;
}

// The price factor of the step from `level` to the next one.
double LevelPrice(int level) {
    // Falls back to 1 for a missing row or a price that is not positive, because callers divide by
    // the factor as well as multiply by it.
    const RefProduct* product = RefProduct::cacheMap.Find(level);
    return product != nullptr && product->Cost > 0.0 ? product->Cost : 1.0;
}

// The tier serves as a power of ten when BestPurchase compares a closed floor with an open one.
double TierOf(int floorId) {
    const RefFloor* record = RefFloor::cacheMap.Find(floorId);
    return record != nullptr ? record->Tier : 0.0;
}

// The pointer stays owned by FactoryMgr; null means there is no such factory, which the loops over
// a world's range skip.
const FactoryInfo* FindFactory(int id) {
    const auto& factories = FactoryMgr::Instance().FactoryDic();
    const auto found = factories.find(id);
    return found == factories.end() ? nullptr : found->second.get();
}

// The current world's first and last factory.
std::pair<int, int> WorldRange() {
    // Both ends are part of the range. Without a world record the factories are taken to be
    // numbered from 1 without gaps.
    const RefWorld* world = FactoryMgr::Instance().CurrentWorld();
    if (world == nullptr) {
        return {1, static_cast<int>(FactoryMgr::Instance().FactoryDic().size())};
    }
    return {world->StartFactory, world->EndFactory};
}

// The first floor decides: a factory counts as open once that floor has a level.
bool IsOpen(const FactoryInfo& factory) {
    return !factory.Floors().empty() && factory.Floors().front()->Level() > 0;
}

// The open floor with the highest ID in the current world: the scale new floors are judged by.
const FloorInfo* TopOpenFloor() {
    // Later hits replace earlier ones. A floor without income is passed over, since its income is
    // the base of the estimate for new floors. Null means nothing in this world earns yet.
    const auto [first, last] = WorldRange();
    const FloorInfo* top = nullptr;
    for (int id = first; id <= last; ++id) {
        if (const FactoryInfo* factory = FindFactory(id)) {
            for (const auto& floor : factory->Floors()) {
                if (floor->Level() > 0 && floor->GetPerSecondIncome() > 0.0) {
                    top = floor.get();
                }
            }
        }
    }
    return top;
}

// "world 2 (Seaside Kennels) entered": the number a player sees, not the table's key.
std::string WorldEnteredText(int worldIndex) {
    const RefWorld* world = RefWorld::cacheMap.Find(worldIndex);
    return world != nullptr ? fmt::format("world {} ({}) entered", world->WorldID, world->WorldName)
                            : fmt::format("world {} entered", worldIndex);
}

// A missing or non-positive rate becomes 1, which leaves prices unchanged and is usable as a
// divisor.
double GrindOf(int floorId) {
    const RefFloor* record = RefFloor::cacheMap.Find(floorId);
    return record != nullptr && record->GrindRate > 0 ? record->GrindRate : 1.0;
}

// The cheapest payback, in seconds, of raising a floor from `level` to some higher level: the
// first step costs `firstCost`, every later step from level L costs levelCost x LevelPrice(L), and income per
// second is unit x LevelShape(L). A bundle counts because dogs and stars arrive in steps.
double BestPayback(int level, double firstCost, double levelCost, double unit) {
    // Tries each target level and keeps the best ratio of money spent to income gained. From level
    // 0 with a first cost of 100, a level cost of 10, a unit of 1, shapes 1 and 4 and a price
    // factor of 2 at level 1, the first level pays back in 100 seconds, but two levels cost 120
    // and pay back in 30, so the answer is 30.
    const double base = level > 0 ? unit * LevelShape(level) : 0.0;
    double spent = firstCost;
    double best = NEVER;
    for (int target = level + 1; target <= TOP_LEVEL; ++target) {
        // The first step is already paid for by firstCost.
        if (target > level + 1) {
            spent += levelCost * LevelPrice(target - 1);
        }
        const double gain = unit * LevelShape(target) - base;
        if (gain > 0.0) {
            best = std::min(best, spent / gain);
        }
    }
    // Still NEVER when the floor is at the top level or no higher level earns more.
    return best;
}

}  // namespace

// One candidate for the cash. An empty command means there is nothing to buy, factory 0 means no
// walk is needed first, and the lowest score wins.
struct BotPlayer::Purchase {
    std::string command;
    int factory = 0;
    double cost = 0.0;
    double payback = NEVER;
    double score = NEVER;
};

// Setting the last spin one interval into the past makes the first spin due at once, while the
// first trip waits for a full stretch of play.
BotPlayer::BotPlayer(GameLoop& loop, BotActions& actions, const PlayStyle& style)
    : loop_(loop), actions_(actions), style_(style), lastSpin_(-style.spinEvery), nextTrip_(style.playFor) {}

double BotPlayer::Elapsed() const {
    return Services::GetClock().NowUtcSeconds() - start_;
}

// Compares the counters before and after the command, so that whatever it spent, earned or showed
// is booked under purpose. A command that is empty or that this way of playing lacks is refused
// before reaching actions_ and leaves no trace in the report.
CommandResult BotPlayer::Act(const std::string& line, std::string_view purpose) {
    const CommandArgs words = SplitScriptLine(line);
    if (words.empty() || !Has(words.front())) {
        return CommandResult::Refused("not available");
    }
    AdManager& ads = AdManager::Instance();
    const int rewarded = ads.RewardAdCount();
    const int interstitials = ads.InterstitialAdCount();
    const CommandResult result = actions_.Do(words);
    const std::string owner(purpose);
    // The difference covers everything since diamonds_ was last set, here or in Observe. Moving
    // diamonds_ forward right away keeps the same change from being booked twice.
    const double diamonds = CurrencyMgr::Instance().Diamond();
    report_.AddDiamonds(owner, diamonds - diamonds_);
    diamonds_ = diamonds;
    for (int i = rewarded; i < ads.RewardAdCount(); ++i) {
        report_.CountAdvertisement(owner);
    }
    for (int i = interstitials; i < ads.InterstitialAdCount(); ++i) {
        report_.CountAdvertisement("interstitial (between screens)");
    }
    // An advertisement has been rewarded, so later waiting time belongs to ordinary play again.
    if (ads.RewardAdCount() > rewarded) {
        pendingAd_.clear();
    }
    if (result.kind == CommandResult::Kind::Ok) {
        // The free spin is no spin of the advertisement's: it has its own row.
        report_.CountAction(words.back() == "free" ? std::string(words.front()) + " free"
                                                   : std::string(words.front()));
        // The command was accepted but no reward has been counted yet, so the advertisement is
        // still to play. Its purpose is remembered for RunSeconds; a bare "spin" is the
        // advertisement's spin and has no "ad" at its end.
        const bool asksForAd = words.back() == "ad" || (words.front() == "spin" && words.size() == 1);
        if (ads.RewardAdCount() == rewarded && asksForAd) {
            pendingAd_ = purpose;
        }
    }
    return result;
}

// An offer is counted when its command is accepted. Callers use the result to fall back on another
// way, such as paying diamonds after an advertisement was refused.
bool BotPlayer::TakeOffer(const std::string& line, std::string_view offer) {
    if (Act(line, offer).kind != CommandResult::Kind::Ok) {
        return false;
    }
    report_.CountOffer(std::string(offer));
    return true;
}

bool BotPlayer::AdAllowed(std::string_view placement) const {
    return style_.watchesAds && AdManager::Instance().IsRewardADReady(placement);
}

void BotPlayer::RunSeconds(double seconds) {
    // An advertisement asked for plays over the next frames; it and its reward belong to the
    // action that asked for it. What other actions spend or earn meanwhile stays theirs.
    const std::string owner = pendingAd_.empty() ? std::string("play") : pendingAd_;
    // The owner is a copy because Act takes a view of it and may clear pendingAd_ before it
    // returns.
    Act(fmt::format("wait {}", seconds), owner);
}

void BotPlayer::Play(double hours) {
    start_ = Services::GetClock().NowUtcSeconds();
    diamonds_ = CurrencyMgr::Instance().Diamond();
    // Frames run without decisions until the game reaches its main state. The start is then taken
    // again, so loading does not count as playing time.
    while (!loop_.HasQuit() && GameStateMgr::Instance().curState != GameState::Main) {
        loop_.RunFrame();
    }
    start_ = Services::GetClock().NowUtcSeconds();
    // What the save held when the run began is noted as before the run.
    Observe();
    NoteWhatIsForSale();
    // From here on NoteMilestone records real times; the Observe above ran with this still false,
    // so its milestones got -1.
    playing_ = true;
    const double total = hours * 3600.0;
    while (!loop_.HasQuit() && Elapsed() < total) {
        if (Elapsed() >= nextSample_) {
            Sample(false);
            nextSample_ += 60.0;
        }
        // The last trip may be cut short by the end of the run, but it is still taken: a player
        // who looks in every few hours does not sit at the screen for the rest of the day.
        if (Elapsed() >= nextTrip_ && Elapsed() + 60.0 < total) {
            TripAway(std::min(style_.awayFor, total - Elapsed()));
            // Counted from the planned start of the trip, not from its end. With 3600 seconds of
            // play and 7200 away, trips are due at 3600 and 14400.
            nextTrip_ += style_.playFor + style_.awayFor;
            // The trip has moved the clock a long way, so the end of the run and the next sample
            // are checked again before any decision.
            continue;
        }
        const double decided = Elapsed();
        Decide();
        // Acting on screen takes game time of its own; the next look still comes a second on.
        const double left = 1.0 - (Elapsed() - decided);
        if (left > 0.0) {
            RunSeconds(left);
        }
        Observe();
    }
    // The loop may end exactly as a sample falls due; this one closes the timeline.
    if (Elapsed() >= nextSample_) {
        Sample(false);
    }
    NoteWhatWasBought();
}

// Takes the starting point of the run: the content's last floor, the diamonds all permanent
// purchases still cost, and the present levels. NoteWhatWasBought subtracts those levels at the
// end, so this must run before the first decision.
void BotPlayer::NoteWhatIsForSale() {
    int lastFloor = 0;
    for (const auto& [id, record] : RefFloor::cacheMap) {
        lastFloor = std::max(lastFloor, id);
    }
    report_.SetLastFloor(lastFloor);
    double price = 0.0;
    for (const UpgradeInfo* research : UpgradeMgr::Instance().GetTypeList(UpgradeType::Epic)) {
        price += research->GetCost(research->LevelsLeft());
    }
    const CEOMgr& ceos = CEOMgr::Instance();
    const int everyCeo = static_cast<int>(ceos.infoList().size());
    // With 5 CEOs and 2 hired this adds the costs for 2, 3 and 4. With none hired it starts at 1,
    // so the cost for 0 is not part of the sum.
    for (int hire = std::max(ceos.HireCount(), 1); hire < everyCeo; ++hire) {
        price += ceos.GetHireCost(hire);
    }
    for (const auto& ceo : ceos.infoList()) {
        // A CEO not yet hired is priced from level 1 upwards, as the hiring itself was added
        // above.
        for (int level = std::max(ceo->Lv(), 1); level < CEOInfo::MAX_LV; ++level) {
            price += ceo->GetCostAt(level);
        }
        ceoLevels_[ceo->Index()] = ceo->Lv();
    }
    report_.SetPermanentDiamondPrice(price);
    for (const auto& [index, record] : RefUpgrade::cacheMap) {
        const UpgradeInfo* research = UpgradeMgr::Instance().GetInfo(index);
        researchLevels_[index] = research != nullptr ? research->Lv() : 0;
    }
}

// Reports levels gained as the end level minus the level noted at the start, so a CEO going from 0
// to 3 counts 3. Things not bought are passed on with 0, which still lists them.
void BotPlayer::NoteWhatWasBought() {
    const int lastWorld = FactoryMgr::Instance().CurWorldID();
    for (const auto& [index, record] : RefUpgrade::cacheMap) {
        const UpgradeInfo* research = UpgradeMgr::Instance().GetInfo(index);
        // Rows of worlds the run never reached were never on sale.
        if (research != nullptr &&
            (record->UpgradeType == UpgradeType::Epic || record->WorldID <= lastWorld)) {
            report_.CountBought("research", fmt::format("{} ({})", record->Name, index),
                                research->Lv() - researchLevels_[index]);
        }
    }
    for (const auto& ceo : CEOMgr::Instance().infoList()) {
        report_.CountBought("CEO", ceo->GetName(), ceo->Lv() - ceoLevels_[ceo->Index()]);
    }
    // Reading shopBought_ with an index creates a 0 for items that were not bought.
    for (const auto& [type, list] : ShopMgr::Instance().itemInfoDic()) {
        for (const auto& item : list) {
            const RefShop& record = item->refShop();
            const char* kind = record.ItemType == ItemType::TimeWarp ? "time warp" : "boost";
            report_.CountBought("shop", fmt::format("{} {} ({})", kind, record.Desc, record.ItemId),
                                shopBought_[record.ItemId]);
        }
    }
}

// The order sets the priorities. Rewards come first because they may pay for what follows, and
// CEOs come before the other uses of diamonds. Collecting comes before buying, and leaving the
// world is considered last, after the cash has been spent here.
void BotPlayer::Decide() {
    ClaimRewards();
    ManageCeos();
    FinishCountdowns();
    UseBoosts();
    SpinAndGifts();
    SpendDiamonds();
    Prestige();
    // Used just to judge whether collecting is worthwhile. BuyBest searches again, because
    // collecting changes the cash the scores depend on.
    const Purchase best = BestPurchase();
    if (ShouldCollect(best)) {
        CollectAll();
    }
    BuyBest();
    MoveOn();
}

// Finds what can be claimed first and claims afterwards, so the loops do not walk the managers'
// lists while a claim may be changing them.
void BotPlayer::ClaimRewards() {
    std::vector<int> done;
    for (const auto& mission : MissionMgr::Instance().CurMissionList()) {
        if (mission->CanComplete()) {
            done.push_back(mission->MissionIndex());
        }
    }
    for (const int slot : done) {
        Act(fmt::format("claim-mission {}", slot), "missions");
    }
    if (!Has("claim-achievement")) {
        return;
    }
    std::vector<int> claimable;
    for (const AchievementData* data : AchievementMgr::Instance().GetDataList()) {
        if (data->CanComplete()) {
            claimable.push_back(data->Index());
        }
    }
    for (const int index : claimable) {
        Act(fmt::format("claim-achievement {}", index), "achievements");
    }
}

// Hires at most one CEO per step, then offers a level to each hired CEO that is below the maximum
// and can be upgraded.
void BotPlayer::ManageCeos() {
    CEOMgr& ceos = CEOMgr::Instance();
    if (Has("hire") && ceos.HasCEOLock() && ceos.CanHire(0)) {
        Act("hire", "hiring CEOs");
    }
    if (!Has("ceo-level")) {
        return;
    }
    for (const auto& ceo : ceos.infoList()) {
        if (ceo->Lv() >= 1 && !ceo->IsMax() && ceo->CanUpgrade()) {
            Act(fmt::format("ceo-level {}", ceo->Index()), "CEO levels");
        }
    }
}

void BotPlayer::FinishCountdowns() {
    const auto [first, last] = WorldRange();
    const CEOMgr& ceos = CEOMgr::Instance();
    // The price of the next hire is held back while one is possible; otherwise nothing is.
    const double reserve = Has("hire") && ceos.HasCEOLock() ? ceos.GetHireCost(0) : 0.0;
    for (int id = first; id <= last; ++id) {
        const FactoryInfo* factory = FindFactory(id);
        if (factory == nullptr) {
            continue;
        }
        for (const auto& floor : factory->Floors()) {
            // A countdown with little time left is allowed to run out by itself.
            if (floor->State != FloorState::WaitCutDown ||
                static_cast<double>(floor->GetUnlockSecondsLeft()) < FINISH_WHEN_LEFT) {
                continue;
            }
            // The advertisement is tried first; once accepted, the continue prevents paying
            // diamonds for the same floor.
            if (AdAllowed(FINISH_PLACEMENT) &&
                TakeOffer(fmt::format("finish {} ad", floor->FloorID()), "finishing a countdown")) {
                continue;
            }
            // The diamonds are read anew for each floor, as the previous one may have used some. A
            // skip costing 20 with a reserve of 30 needs 50.
            if (CurrencyMgr::Instance().Diamond() >= floor->GetSkipUnlockTimeCost() + reserve) {
                TakeOffer(fmt::format("finish {} diamond", floor->FloorID()), "finishing countdowns");
            }
        }
    }
}

// Picks boosts that lie in the backpack while no timer of their type runs. They are gathered
// before the first is used, since using one changes the backpack and timers being read.
void BotPlayer::UseBoosts() {
    std::vector<int> usable;
    BoostMgr& boosts = BoostMgr::Instance();
    for (const auto& info : boosts.InfoList()) {
        const BoostTimer* timer = boosts.GetTimer(info->Record().BoostType);
        if (info->BoostBackpack() > 0 && (timer == nullptr || !timer->InUse())) {
            usable.push_back(info->Index());
        }
    }
    for (const int index : usable) {
        Act(fmt::format("boost {}", index), "boosts");
    }
}

void BotPlayer::SpinAndGifts() {
    TipMgr& tips = TipMgr::Instance();
    if (!tips.ShownTips().empty()) {
        Act("tip", "tips");
    }
    if (const auto window = tips.TopWindow()) {
        // The gift's advertisement waits for half a spin interval after the last spin: with a spin
        // every 600 seconds, that is 300. Taking the gift does not move lastSpin_.
        const bool adGift = AdAllowed(GIFT_PLACEMENT) && *window == TipWindowKind::TipGift &&
                            Elapsed() - lastSpin_ >= style_.spinEvery / 2.0;
        if (!adGift || !TakeOffer("tip ad", "gift")) {
            Act("tip ok", "tips");
        }
        // The answer may leave a window on top, the same one or another, which is then closed.
        if (tips.TopWindow()) {
            Act("tip close", "tips");
        }
    }
    // A spin is asked for as often as the style spins: an advertisement's while its caps allow one,
    // else the free one when it waits (whose next comes only once it is taken).
    SpinMgr& wheel = SpinMgr::Instance();
    if (Elapsed() - lastSpin_ < style_.spinEvery || !wheel.CanSpin()) {
        return;
    }
    // The free spin is tried when the advertisement is not allowed or its command is refused, so
    // one step takes at most one spin.
    if ((AdAllowed(SPIN_PLACEMENT) && TakeOffer("spin", "spin wheel")) ||
        (wheel.FreeSpinIn(Services::GetClock().NowWholeSeconds()) == 0 &&
         TakeOffer("spin free", "free spin"))) {
        // Set only after a spin was accepted; a refused one is tried again on the next step.
        lastSpin_ = Elapsed();
    }
}

// Makes at most one purchase per step. Epic research goes before the shop, and both leave
// SHOP_SURPLUS untouched.
void BotPlayer::SpendDiamonds() {
    // Diamonds are kept for the CEOs while one can still be hired.
    if (Has("hire") && CEOMgr::Instance().HasCEOLock()) {
        return;
    }
    // Permanent research comes first: the cheapest epic level the diamonds pay for.
    const UpgradeInfo* epic = nullptr;
    for (const UpgradeInfo* research : UpgradeMgr::Instance().GetTypeList(UpgradeType::Epic)) {
        // A level costing 30 is considered from 80 diamonds on. Of equally cheap ones the first in
        // the list stays.
        if (research->IsUnLock() && !research->IsMax() &&
            research->GetCost() + SHOP_SURPLUS <= CurrencyMgr::Instance().Diamond() &&
            (epic == nullptr || research->GetCost() < epic->GetCost())) {
            epic = research;
        }
    }
    if (epic != nullptr) {
        TakeOffer(fmt::format("buy-upgrade {}", epic->Index()), "epic research");
        // Returns even when the purchase was refused, so the shop gets its turn only when no epic
        // level is affordable.
        return;
    }
    // Then the shop offer giving the most seconds of income for a diamond: a time warp its seconds,
    // a boost its extra income over its time, while none of its kind runs or waits in the backpack.
    const ShopItemInfo* pick = nullptr;
    double bestPerDiamond = 0.0;
    for (const auto& [type, list] : ShopMgr::Instance().itemInfoDic()) {
        for (const auto& item : list) {
            const double seconds = ShopSecondsOfIncome(*item);
            const double price = item->Price();
            // A warp of 3600 seconds for 20 diamonds gives 180 per diamond and beats a boost worth
            // 1200 seconds for 10, which gives 120.
            if (seconds > 0.0 && price > 0.0 && price + SHOP_SURPLUS <= CurrencyMgr::Instance().Diamond() &&
                seconds / price > bestPerDiamond) {
                bestPerDiamond = seconds / price;
                pick = item.get();
            }
        }
    }
    if (pick != nullptr &&
        TakeOffer(fmt::format("shop {}", pick->refShop().ItemId),
                  pick->refShop().ItemType == ItemType::TimeWarp ? "time warps" : "shop boosts")) {
        // Kept per item for the shop table that NoteWhatWasBought writes at the end.
        ++shopBought_[pick->refShop().ItemId];
    }
}

// Restarts topped-out floors by advertisement, so a style without advertisements does not prestige
// at all. Income and cash are read once, before the loop.
void BotPlayer::Prestige() {
    if (!AdAllowed(PRESTIGE_PLACEMENT)) {
        return;
    }
    const double income = WorldIncome();
    const double cash = CurrencyMgr::Instance().Gold() + WorldCoin();
    // With every floor at the top, prestige is what is left to buy.
    const bool nothingElse = BestPurchase().command.empty();
    const auto [first, last] = WorldRange();
    for (int id = first; id <= last; ++id) {
        const FactoryInfo* factory = FindFactory(id);
        // A factory takes part once it is completed, so a restart does not interrupt one still
        // being built up.
        if (factory == nullptr || !factory->IsCompleted()) {
            continue;
        }
        for (const auto& floor : factory->Floors()) {
            if (!floor->IsMax() || floor->IsPrestigeMax()) {
                continue;
            }
            // A floor that no longer matters restarts at double earnings for almost nothing; at
            // the end, a floor restarts when the cash buys its 24 levels back at double price.
            const bool negligible = floor->GetPerSecondIncome() < income * 0.001;
            // Looks at the whole of the money, including coin not yet collected. The other case
            // compares shares: in a world earning 1,000,000 a second, a floor below 1000 is
            // negligible.
            const bool affordable = nothingElse && cash >= 24.0 * floor->GetUpgradeCost();
            if ((negligible || affordable) && GoToFactory(id) &&
                TakeOffer(fmt::format("prestige {} ad", floor->FloorID()), "prestige")) {
                report_.MarkNews(Elapsed());
                // The cash was counted on for this one floor and would not cover another, so the
                // search ends. Restarts of merely negligible floors go on.
                if (affordable) {
                    return;
                }
            }
        }
    }
}

// Scores floor upgrades, floors that can be opened and research of the current world on one scale
// and returns the best, with an empty command when there is none. It changes nothing in the game;
// BuyBest carries out the result.
BotPlayer::Purchase BotPlayer::BestPurchase(Purchase* runnerUp) const {
    Purchase best;
    Purchase second;
    // The minimum of 1 keeps the waiting time finite before anything earns.
    const double income = std::max(WorldIncome(), 1.0);
    const double cash = CurrencyMgr::Instance().Gold() + WorldCoin();
    auto consider = [&](std::string command, int factory, double cost, double payback) {
        if (!std::isfinite(payback)) {
            return;
        }
        // The score is the time to save up plus the time to pay back. With 100 in cash, a cost of
        // 300, an income of 10 and a payback of 50, it is 20 + 50 = 70 seconds. Of equal scores
        // the earlier candidate stays.
        const double score = style_.cheapestFirst ? cost : std::max(0.0, cost - cash) / income + payback;
        if (score < best.score) {
            // The beaten best becomes the runner-up, which keeps the second place right when
            // better candidates arrive late.
            second = std::move(best);
            best = Purchase{std::move(command), factory, cost, payback, score};
        } else if (runnerUp != nullptr && score < second.score) {
            second = Purchase{std::move(command), factory, cost, payback, score};
        }
    };
    const FloorInfo* top = TopOpenFloor();
    // Dividing the level's shape out of the top floor's income leaves a unit from which the income
    // of a closed floor can be estimated.
    const double topUnit = top != nullptr ? top->GetPerSecondIncome() / LevelShape(top->Level()) : 0.0;
    // The price of one level with the level factor and the floor's own grind rate taken out, so
    // the new floor's rate can be put in instead.
    const double topLevelCost =
        top != nullptr ? top->GetUpgradeCost() / (LevelPrice(top->Level()) * GrindOf(top->FloorID())) : 0.0;
    const auto [first, last] = WorldRange();
    for (int id = first; id <= last; ++id) {
        const FactoryInfo* factory = FindFactory(id);
        if (factory == nullptr) {
            continue;
        }
        for (const auto& floor : factory->Floors()) {
            const int level = floor->Level();
            if (floor->State == FloorState::Unlock && !floor->IsMax()) {
                const double cost = floor->GetUpgradeCost();
                const double unit = floor->GetPerSecondIncome() / LevelShape(level);
                // Dividing the cost by the level's factor recovers the base price: a cost of 600
                // at factor 3 means 200, which BestPayback multiplies by the factors of later
                // levels.
                consider(fmt::format("upgrade {}", floor->FloorID()), id, cost,
                         BestPayback(level, cost, cost / LevelPrice(level), unit));
            } else if (floor->State == FloorState::CanUnlock || floor->State == FloorState::CompleteCutDown) {
                const double cost = floor->GetUnlockCost();
                // A tier counts as a factor of ten: two tiers above the top open floor gives 100
                // for both income and level price.
                const double scale =
                    top != nullptr ? std::pow(10.0, TierOf(floor->FloorID()) - TierOf(top->FloorID())) : 1.0;
                // A countdown still to start means paying the price twice.
                const double paid = floor->State == FloorState::CanUnlock && floor->TotalUnlockTime() > 0.0
                                        ? 2.0 * cost
                                        : cost;
                // With nothing earning yet, or a floor that costs nothing, only the saving time
                // counts and the floor opens as early as possible.
                const double payback =
                    top == nullptr || cost <= 0.0
                        ? 0.0
                        : BestPayback(0, paid, topLevelCost * scale * GrindOf(floor->FloorID()),
                                      topUnit * scale);
                consider(fmt::format("unlock {}", floor->FloorID()), id, cost, payback);
            }
        }
        // Checked after the floors, so the first closed factory still offers its own before the
        // search stops.
        if (!IsOpen(*factory)) {
            // The player can step no further than the first factory still closed.
            break;
        }
    }
    if (!Has("buy-upgrade")) {
        return Ranked(std::move(best), std::move(second), runnerUp);
    }
    // Taken without the minimum of 1, so research in a world without income has no gain and is not
    // offered.
    const double upgradeIncome = WorldIncome();
    for (const UpgradeInfo* research : UpgradeMgr::Instance().GetTypeList(UpgradeType::Common)) {
        if (!research->IsUnLock() || research->IsMax()) {
            continue;
        }
        const RefUpgrade& record = research->refUpgrade();
        const double step = research->GetProfit(research->Lv() + 1) - research->GetProfit(research->Lv());
        // The added profit is weighed against what is already held. With an income of 1000, a
        // share of 1, a step of 0.1 and 1.25 held, the gain is 80 a second; a price of 4000 then
        // pays back in 50 seconds.
        const double held = 1.0 + UpgradeMgr::Instance().GetProfit(record.ProfitType);
        // An estimate of how strongly a step of each profit type moves the income, which makes
        // research comparable with floors.
        double share = 0.0;
        switch (record.ProfitType) {
            case ProfitType::ProductPrice:
                share = 1.0;
                break;
            case ProfitType::ConveyorSpeed:
                share = 0.5;
                break;
            case ProfitType::Revenue:
            case ProfitType::Efficiency:
                share = 0.01;
                break;
            default:
                share = 0.002;
        }
        const double gain = upgradeIncome * share * step / held;
        if (gain > 0.0) {
            consider(fmt::format("buy-upgrade {}", research->Index()), 0, research->GetCost(),
                     research->GetCost() / gain);
        }
    }
    return Ranked(std::move(best), std::move(second), runnerUp);
}

// Hands out the second place only when asked for. With a single candidate the runner-up has an
// empty command, which NoteChoice skips.
BotPlayer::Purchase BotPlayer::Ranked(Purchase best, Purchase second, Purchase* runnerUp) {
    if (runnerUp != nullptr) {
        *runnerUp = std::move(second);
    }
    return best;
}

void BotPlayer::NoteChoice(const Purchase& took, const Purchase& over) {
    if (Elapsed() > CHOICE_LOG_SECONDS || over.command.empty()) {
        return;
    }
    // The third reason follows from the score: if the choice pays back later and still won, its
    // saving time must be shorter.
    const char* why = style_.cheapestFirst           ? "cheaper"
                      : took.payback <= over.payback ? "pays back sooner"
                                                     : "paid for sooner";
    report_.AddChoice(
        {Elapsed(), took.command, took.cost, took.payback, over.command, over.cost, over.payback, why});
}

bool BotPlayer::ShouldCollect(const Purchase& best) const {
    const double coin = WorldCoin();
    if (coin <= 0.0) {
        return false;
    }
    const double gold = CurrencyMgr::Instance().Gold();
    // Collects when the coin closes the gap to the best purchase, when it at least doubles the
    // cash, or when the last round was too long ago. With 400 in cash and 200 in coin, a price of
    // 500 is a reason and one of 700 is not.
    return (best.cost > gold && best.cost <= gold + coin) || coin >= gold ||
           Elapsed() - lastCollect_ >= style_.collectAtLeastEvery;
}

// Sweeps from the last factory to the first, because walking goes by neighbours and one direction
// avoids going back and forth. Factories that hold nothing or cannot be reached are passed over,
// and the bot then heads back to where it stood.
void BotPlayer::CollectAll() {
    const int home = FactoryMgr::Instance().CurFactoryID();
    const auto [first, last] = WorldRange();
    for (int id = last; id >= first; --id) {
        const FactoryInfo* factory = FindFactory(id);
        if (factory != nullptr && factory->Coin() > 0.0 && GoToFactory(id)) {
            Act("collect", "collecting");
        }
    }
    GoToFactory(home);
    lastCollect_ = Elapsed();
}

// Buys the best purchase again and again, searching anew each round since a purchase changes
// prices, income and cash.
void BotPlayer::BuyBest() {
    for (int i = 0; i < MOST_PURCHASES_PER_STEP; ++i) {
        Purchase runnerUp;
        // The runner-up is looked for only where the choice goes into the log: once a second.
        const Purchase best = BestPurchase(i == 0 ? &runnerUp : nullptr);
        if (best.command.empty()) {
            break;
        }
        // A research level the cash cannot pay yet is offered for an advertisement instead.
        if (best.cost > CurrencyMgr::Instance().Gold()) {
            // The search also counted uncollected coin, but only cash in hand can pay.
            if (best.command.starts_with("buy-upgrade") && AdAllowed(FREE_RESEARCH_PLACEMENT) &&
                TakeOffer(best.command + " ad", "free research level")) {
                report_.MarkNews(Elapsed());
            }
            // Stops here instead of buying something lesser, so the cash is saved for the best
            // purchase.
            break;
        }
        if (i == 0) {
            NoteChoice(best, runnerUp);
        }
        // A refused walk or purchase ends the round; the next search would otherwise pick the same
        // thing again.
        if ((best.factory != 0 && !GoToFactory(best.factory)) ||
            Act(best.command, "buying").kind != CommandResult::Kind::Ok) {
            break;
        }
        report_.MarkNews(Elapsed());
    }
}

// Does nothing unless the offline window is open. The advertisement is preferred; diamonds are
// used when no CEO waits to be hired and SHOP_SURPLUS remains after paying.
void BotPlayer::TakeOfflineBonus() {
    if (!WindowMgr::Instance().IsOpen(OfflineWindow::TYPE_NAME)) {
        return;
    }
    if (AdAllowed(OfflineWindow::AD_PLACEMENT) && TakeOffer("offline ad", "offline bonus x2")) {
        // Watched before the coin is collected: its reward comes as it closes.
        RunSeconds(1.0);
        return;
    }
    const OfflineWindow* window = OfflineWindow::Instance();
    const bool spare = !(Has("hire") && CEOMgr::Instance().HasCEOLock()) && window != nullptr &&
                       CurrencyMgr::Instance().Diamond() >= window->diamondCost + SHOP_SURPLUS;
    if (spare) {
        TakeOffer("offline diamond", "offline bonus x3");
    }
}

// Moves one factory at a time towards the target and returns true at once when already there.
// After a refused step the bot stays wherever it got to, so callers must not act as if it had
// arrived.
bool BotPlayer::GoToFactory(int factoryId) {
    FactoryMgr& factories = FactoryMgr::Instance();
    while (factories.CurFactoryID() != factoryId) {
        const bool forward = factories.CurFactoryID() < factoryId;
        if (Act(forward ? "factory next" : "factory prev", "moving").kind != CommandResult::Kind::Ok) {
            return false;
        }
    }
    return true;
}

void BotPlayer::MoveOn() {
    FactoryMgr& factories = FactoryMgr::Instance();
    const RefWorld* world = factories.CurrentWorld();
    const RefWorld* next = world != nullptr ? RefWorld::cacheMap.Find(world->Index + 1) : nullptr;
    const FactoryInfo* last = world != nullptr ? FindFactory(world->EndFactory) : nullptr;
    // Stays when there is no next world or when the last factory of this one is still closed.
    if (next == nullptr || last == nullptr || !IsOpen(*last)) {
        return;
    }
    // The old world stops earning: go once the cash opens the new world's second floor.
    const int secondFloor = (next->StartFactory - 1) * FactoryInfo::MAX_FLOOR_COUNT + 2;
    const RefFloor* second = RefFloor::cacheMap.Find(secondFloor);
    // A missing floor record makes the price 0, so the move does not wait for money.
    const double needed = second != nullptr ? FloorInfo::OpeningPrice(*second) : 0.0;
    if (CurrencyMgr::Instance().Gold() + WorldCoin() < needed) {
        return;
    }
    // The test above counted coin still lying in this world's factories, so it has to be collected
    // before leaving.
    CollectAll();
    // The step to the next world is taken from the last factory. Once there, the first floor is
    // opened, the one before the second floor whose price was checked.
    if (GoToFactory(world->EndFactory) && Act("world next", "moving").kind == CommandResult::Kind::Ok) {
        Act(fmt::format("unlock {}", secondFloor - 1), "buying");
    }
}

// Empties the factories, leaves the game and moves the clock on without playing. Back in the game,
// a second of frames runs before the offline window is looked for, and its bonus is settled before
// the coin is collected.
void BotPlayer::TripAway(double seconds) {
    CollectAll();
    Act("focus out", "away");
    // Steps of a minute let samples marked as away fall due along the way. The length is rounded
    // up: 90 seconds take two steps.
    for (double away = 0.0; away < seconds; away += 60.0) {
        Act("clock +60", "away");
        if (Elapsed() >= nextSample_) {
            Sample(true);
            nextSample_ += 60.0;
        }
    }
    Act("focus in", "away");
    RunSeconds(1.0);
    TakeOfflineBonus();
    CollectAll();
}

template <class MakeText>
void BotPlayer::NoteMilestone(Milestone kind, int id, MakeText&& makeText, MilestoneRank rank) {
    // Each pair of kind and id is recorded once per run. The text is made only for a new one,
    // which keeps the checks in Observe cheap.
    if (!reached_.emplace(kind, id).second) {
        return;
    }
    report_.AddMilestone(playing_ ? Elapsed() : -1.0, makeText(), rank,
                         kind == Milestone::FloorOpen ? id : 0);
    // Milestones from before the run count as news at its start, not at -1.
    report_.MarkNews(playing_ ? Elapsed() : 0.0);
}

// Walks all factories and passes on whatever is reached now; NoteMilestone sorts out what is
// already known. A milestone therefore gets the time of the look that found it.
void BotPlayer::Observe() {
    const FactoryMgr& factories = FactoryMgr::Instance();
    const int world = factories.CurWorldID();
    NoteMilestone(
        Milestone::World, world, [world] { return WorldEnteredText(world); }, MilestoneRank::Headline);
    for (const auto& [id, factory] : factories.FactoryDic()) {
        if (!IsOpen(*factory)) {
            continue;
        }
        const int hotel = id;
        NoteMilestone(
            Milestone::HotelOpen, hotel, [hotel] { return fmt::format("hotel {} opens", hotel); },
            MilestoneRank::Hotel);
        for (const auto& floor : factory->Floors()) {
            const int floorId = floor->FloorID();
            if (floor->Level() > 0) {
                NoteMilestone(
                    Milestone::FloorOpen, floorId,
                    [floorId] { return fmt::format("floor {} opens", floorId); }, MilestoneRank::Floor);
            }
            if (floor->PrestigeLv() > 0) {
                // The fixed id 0 makes all floors share one entry, so just the first prestige
                // found is recorded.
                NoteMilestone(
                    Milestone::FirstPrestige, 0,
                    [floorId] { return fmt::format("first prestige (floor {})", floorId); },
                    MilestoneRank::Headline);
            }
        }
        if (factory->IsCompleted()) {
            NoteMilestone(
                Milestone::HotelComplete, hotel, [hotel] { return fmt::format("hotel {} complete", hotel); },
                MilestoneRank::Hotel);
        }
    }
    if (CEOMgr::Instance().HireCount() > 0) {
        NoteMilestone(
            Milestone::FirstCeo, 0, [] { return std::string("first CEO hired"); }, MilestoneRank::Floor);
    }
    const double diamonds = CurrencyMgr::Instance().Diamond();
    // Act has already booked its own changes, so this is what came in since the last command.
    report_.AddDiamonds("gifts and rewards while playing", diamonds - diamonds_);
    diamonds_ = diamonds;
}

double BotPlayer::WorldIncome() const {
    const auto [first, last] = WorldRange();
    double income = 0.0;
    for (int id = first; id <= last; ++id) {
        if (const FactoryInfo* factory = FindFactory(id)) {
            income += factory->FloorsPerSecondIncome();
        }
    }
    return income;
}

// Money earned but still lying in the current world's factories; it cannot pay for anything until
// CollectAll has fetched it.
double BotPlayer::WorldCoin() const {
    const auto [first, last] = WorldRange();
    double coin = 0.0;
    for (int id = first; id <= last; ++id) {
        if (const FactoryInfo* factory = FindFactory(id)) {
            coin += factory->Coin();
        }
    }
    return coin;
}

void BotPlayer::Sample(bool away) {
    BalanceSample sample;
    // Rounded to the full minute, so a sample taken at 61.2 seconds stands at 60 and the timeline
    // stays even.
    sample.seconds = std::round(Elapsed() / 60.0) * 60.0;
    sample.cash = CurrencyMgr::Instance().Gold();
    sample.diamonds = CurrencyMgr::Instance().Diamond();
    sample.income = WorldIncome();
    sample.boost = BoostMgr::Instance().GetTotalMul();
    sample.world = FactoryMgr::Instance().CurWorldID();
    sample.factory = FactoryMgr::Instance().CurFactoryID();
    for (const auto& [id, factory] : FactoryMgr::Instance().FactoryDic()) {
        // Counts the floors of all factories, while the income above covers the current world
        // alone.
        sample.floorsOpen += factory->GetUnlockFloorCount();
    }
    sample.away = away;
    report_.AddSample(sample);
}

}  // namespace pawtel
