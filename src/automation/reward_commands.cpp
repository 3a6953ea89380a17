/*
 * Gives scripts the player's reward actions (missions, shop, wheel, tips and the welcome-back
 * offer) and describes most of them in the state dump. Commands check their arguments first, which
 * gives an error, then the state of the game, which gives a refusal with its reason, and then call
 * the manager or window that does the work. Rewarded advertisements for the wheel and the gift tip
 * follow one path: RewardAdRefusal, a ticket from the manager, then ShowRewardAD with callbacks
 * that hand the ticket back as a success or a failure. The JSON builders read the managers and
 * change nothing.
 */
#include "automation/reward_commands.hpp"

#include <fmt/format.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "ads/ad_manager.hpp"
#include "automation/command_registry.hpp"
#include "automation/reward_ad_refusal.hpp"
#include "automation/script_number.hpp"
#include "automation/state_dump.hpp"
#include "engine/services/services.hpp"
#include "model/factory_mgr.hpp"
#include "progression/mission_info.hpp"
#include "progression/mission_mgr.hpp"
#include "progression/shop_item_info.hpp"
#include "progression/shop_mgr.hpp"
#include "progression/spin_mgr.hpp"
#include "progression/tip_mgr.hpp"
#include "refdata/ref_shop.hpp"
#include "refdata/ref_tip_gift.hpp"
#include "refdata/ref_tip_guide.hpp"
#include "refdata/ref_tip_news.hpp"
#include "ui/framework/window_mgr.hpp"
#include "ui/progression/offline_window.hpp"

namespace pawtel {
namespace {

using Json = nlohmann::ordered_json;

constexpr const char* TIP_USAGE = "usage: tip [ok|ad|close] | tip open gift|chest|guide|news";

CommandResult ClaimMission(ScriptContext&, const CommandArgs& args) {
    // A wrong argument count and an argument that is no integer both become an empty optional, so
    // one test covers them. Shop parses its id the same way.
    const auto slot = args.size() == 1 ? ParseScriptInteger(args[0]) : std::nullopt;
    if (!slot) {
        return CommandResult::Error("usage: claim-mission SLOT");
    }
    MissionInfo* info = MissionMgr::Instance().GetSlot(static_cast<int>(*slot));
    if (info == nullptr) {
        return CommandResult::Refused("no mission slot " + std::string(args[0]));
    }
    // A slot can exist without holding a mission, so this is tested apart from the null pointer
    // and gets its own reason.
    if (info->MissionType() == MissionType::Null) {
        return CommandResult::Refused("the slot is empty");
    }
    // No separate test with CanComplete is made: the result of CompleteMission decides between ok
    // and refused.
    return info->CompleteMission() ? CommandResult::Ok()
                                   : CommandResult::Refused("the mission is not complete");
}

CommandResult Shop(ScriptContext&, const CommandArgs& args) {
    const auto id = args.size() == 1 ? ParseScriptInteger(args[0]) : std::nullopt;
    if (!id) {
        return CommandResult::Error("usage: shop ITEM_ID");
    }
    ShopItemInfo* item = ShopMgr::Instance().GetItem(static_cast<int>(*id));
    if (item == nullptr) {
        return CommandResult::Refused("no shop item " + std::string(args[0]));
    }
    // Tested before OnClick, so an offer without a boost is not bought.
    if (!item->IsValid()) {
        return CommandResult::Refused("the offer names no boost");
    }
    const ShopPurchase purchase = item->OnClick();
    if (purchase.bought) {
        return CommandResult::Ok();
    }
    // The shop's own tip is the reason when it gives one; the general text covers an empty tip.
    return CommandResult::Refused(purchase.tip.empty() ? "the offer cannot be bought" : purchase.tip);
}

// What the wheel's spin button does: `spin` pays with an advertisement, `spin free` takes the
// free spin the wheel gives every few hours.
CommandResult Spin(ScriptContext&, const CommandArgs& args) {
    if (!args.empty() && !(args.size() == 1 && args[0] == "free")) {
        return CommandResult::Error("usage: spin [free]");
    }
    SpinMgr& spin = SpinMgr::Instance();
    // Tested before CanSpin, which is also false for a wheel without weight; in the other order
    // the script would be told that an advertisement is playing.
    if (spin.totalProbability() <= 0) {
        return CommandResult::Refused("the wheel has no segment with weight");
    }
    if (!spin.CanSpin()) {
        return CommandResult::Refused(spin.IsTurning() ? "the wheel is turning"
                                                       : "an advertisement is playing");
    }
    if (!args.empty()) {
        // The wait is read before the spin is tried, so that a refusal can name the seconds left.
        const int64_t wait = spin.FreeSpinIn(Services::GetClock().NowWholeSeconds());
        return spin.TakeFreeSpin(Services::GetClock().NowWholeSeconds())
                   ? CommandResult::Ok()
                   : CommandResult::Refused(fmt::format("the next free spin comes in {} s", wait));
    }
    AdManager& ads = AdManager::Instance();
    // Asked before RequestSpin, so no ticket is opened for an advertisement that cannot be shown.
    if (const std::optional<CommandResult> refusal = RewardAdRefusal("Spin")) {
        return *refusal;
    }
    uint32_t ticket = 0;
    spin.RequestSpin(ticket);
    // The callbacks can run after this function has returned, so they copy the ticket and look the
    // manager up again instead of holding references to locals.
    const bool asked = ads.ShowRewardAD(
        "Spin", [ticket] { SpinMgr::Instance().SuccessAD(ticket); },
        [ticket] { SpinMgr::Instance().FailedAD(ticket); });
    // An advertisement that did not start will not answer for the ticket, so it is handed back
    // here as failed; otherwise the request would stay open.
    if (!asked) {
        spin.FailedAD(ticket);
        return CommandResult::Refused("an advertisement is playing");
    }
    // Ok means that the advertisement was asked for; the spin itself depends on the callback.
    return CommandResult::Ok();
}

// The gift window's advertisement button.
CommandResult TipAd() {
    TipMgr& tips = TipMgr::Instance();
    // TopWindow is an optional, and an empty one differs from TipGift, so this covers both no
    // window at all and another tip window on top.
    if (tips.TopWindow() != TipWindowKind::TipGift) {
        return CommandResult::Refused("no gift window is open");
    }
    AdManager& ads = AdManager::Instance();
    if (const std::optional<CommandResult> refusal = RewardAdRefusal("TipGift")) {
        return *refusal;
    }
    uint32_t ticket = 0;
    // Unlike the wheel's request, this one can itself be turned down, and then there is no ticket
    // to give back.
    if (!tips.RequestTipAd(ticket)) {
        return CommandResult::Refused("an advertisement is already asked for");
    }
    const bool asked = ads.ShowRewardAD(
        "TipGift", [ticket] { TipMgr::Instance().GrantTipAd(ticket); },
        [ticket] { TipMgr::Instance().FailedTipAd(ticket); });
    if (!asked) {
        tips.FailedTipAd(ticket);
        return CommandResult::Refused("an advertisement is playing");
    }
    return CommandResult::Ok();
}

// The first tip of the group's table that opens the window of that kind, so that every tip window
// can be shown at once: it goes on show in the HUD column and is tapped there.
CommandResult OpenTip(std::string_view kind) {
    // An unknown word leaves the optional empty and gets the usage text.
    const std::optional<TipWindowKind> wanted = kind == "gift"    ? std::optional(TipWindowKind::TipGift)
                                                : kind == "chest" ? std::optional(TipWindowKind::GoldItem)
                                                : kind == "guide" ? std::optional(TipWindowKind::TipGuide)
                                                : kind == "news"  ? std::optional(TipWindowKind::TipNews)
                                                                  : std::nullopt;
    if (!wanted) {
        return CommandResult::Error(TIP_USAGE);
    }
    TipMgr& tips = TipMgr::Instance();
    // The casts give the braced list one element type, as the three members are groups of
    // different kinds. They are searched in the order gift, guide, news, and the first match ends
    // the search.
    for (const TipGroup* group :
         {static_cast<const TipGroup*>(&tips.tipGift), static_cast<const TipGroup*>(&tips.tipGuide),
          static_cast<const TipGroup*>(&tips.tipNews)}) {
        for (const std::unique_ptr<TipInfo>& tip : group->infoList()) {
            if (TipMgr::WindowFor(*tip) == wanted) {
                // Put on show before it is tapped, so the tap meets the same situation as the
                // plain `tip` command, which taps a tip already shown.
                TipGroup::Show(tip.get());
                tips.TapTip(tip.get(), FactoryMgr::Instance().CurFactoryID());
                return CommandResult::Ok();
            }
        }
    }
    return CommandResult::Refused("no tip opens that window");
}

CommandResult Tip(ScriptContext&, const CommandArgs& args) {
    // The two-word form has to come first, because the next test turns away more than one
    // argument. `tip open` without a kind passes both tests and gets the usage text further down.
    if (args.size() == 2 && args[0] == "open") {
        return OpenTip(args[1]);
    }
    if (args.size() > 1) {
        return CommandResult::Error(TIP_USAGE);
    }
    TipMgr& tips = TipMgr::Instance();
    // Without arguments the first tip on show is tapped; the empty list is refused beforehand
    // because front() needs an element.
    if (args.empty()) {
        if (tips.ShownTips().empty()) {
            return CommandResult::Refused("no tip on show");
        }
        tips.TapTip(tips.ShownTips().front(), FactoryMgr::Instance().CurFactoryID());
        return CommandResult::Ok();
    }
    // Handled before the general window test, as TipAd makes its own, stricter one for the gift
    // window.
    if (args[0] == "ad") {
        return TipAd();
    }
    if (args[0] != "ok" && args[0] != "close") {
        return CommandResult::Error(TIP_USAGE);
    }
    // A copy taken before the window is collected or closed, so the later test for GoldItem still
    // names the window the command acted on.
    const std::optional<TipWindowKind> top = tips.TopWindow();
    if (!top) {
        return CommandResult::Refused("no tip window is open");
    }
    if (args[0] == "close") {
        tips.CloseTip(*top);
        return CommandResult::Ok();
    }
    tips.CollectTip(*top, 1.0f);
    // Collecting from the gold item window is followed by an interstitial advertisement; the other
    // tip windows and `tip close` go without.
    if (*top == TipWindowKind::GoldItem) {
        AdManager::Instance().ShowInterstitialAD();
    }
    return CommandResult::Ok();
}

Json MissionsJson() {
    Json missions = Json::array();
    for (const auto& info : MissionMgr::Instance().CurMissionList()) {
        missions.push_back(Json{{"slot", info->MissionIndex()},
                                {"id", info->DataID()},
                                {"type", std::string(EnumName(info->MissionType()))},
                                {"value", info->CurValue()},
                                {"target", info->TargetValue()},
                                {"reward", info->Reward()},
                                {"done", info->CanComplete()}});
    }
    return missions;
}

// Flattens the lists kept per item type into one array; the type remains visible as "kind". The
// "id" is the number the shop command takes.
Json ShopJson() {
    Json items = Json::array();
    for (const auto& [type, list] : ShopMgr::Instance().itemInfoDic()) {
        for (const auto& item : list) {
            const RefShop& record = item->refShop();
            items.push_back(Json{{"id", record.ItemId},
                                 {"kind", std::string(EnumName(record.ItemType))},
                                 {"pay", std::string(EnumName(record.UnLockType))},
                                 {"price", item->Price()}});
        }
    }
    return items;
}

// ready: the wheel itself can spin (a table with weight, no spin waiting or turning); whether an
// advertisement is loaded is the ad service's state, shown under "ads".
Json SpinJson() {
    // Without a wheel, Instance() is left alone and the same three fields are filled with resting
    // values, so a reader of the dump finds them either way.
    if (!SpinMgr::Exists()) {
        return Json{{"ready", false}, {"secondsLeft", 0.0}, {"freeIn", 0}};
    }
    const SpinMgr& spin = SpinMgr::Instance();
    return Json{{"ready", spin.CanSpin()},
                {"secondsLeft", std::round(static_cast<double>(spin.TurnSecondsLeft()) * 100.0) / 100.0},
                {"freeIn", spin.FreeSpinIn(Services::GetClock().NowWholeSeconds())}};
}

// The tip's type selects the class to cast to. The casts are unchecked, so tipType must agree with
// the object's real class; a new type needs its own case here. News tips have an index but no
// "kind".
Json TipJson(const TipInfo& tip) {
    Json json{{"type", std::string(EnumName(tip.tipType))}};
    switch (tip.tipType) {
        case TipType::Gift: {
            const auto& gift = static_cast<const TipGiftInfo&>(tip);
            json["index"] = gift.refTipGift->Index;
            json["kind"] = std::string(EnumName(gift.GiftType()));
            break;
        }
        case TipType::Guide: {
            const auto& guide = static_cast<const TipGuideInfo&>(tip);
            json["index"] = guide.refTipGuide->Index;
            json["kind"] = std::string(EnumName(guide.GuideType()));
            break;
        }
        case TipType::News:
            json["index"] = static_cast<const TipNewsInfo&>(tip).refTipNews->Index;
            break;
    }
    return json;
}

constexpr const char* WindowName(TipWindowKind kind) {
    switch (kind) {
        case TipWindowKind::TipGift:
            return "TipGiftWindow";
        case TipWindowKind::GoldItem:
            return "GoldItemWindow";
        case TipWindowKind::TipGuide:
            return "TipGuideWindow";
        // The default stands for TipNews, the kind without a case of its own; a new window kind
        // would be given this name until it gets one.
        default:
            return "TipNewsWindow";
    }
}

Json OpenTipJson() {
    const TipMgr& tips = TipMgr::Instance();
    const std::optional<TipWindowKind> top = tips.TopWindow();
    if (!top) {
        // Becomes JSON null, so the "tip" field is there even when no tip window is open.
        return nullptr;
    }
    const TipOpening& opening = tips.Opening(*top);
    // Starts from the same fields as an entry of "tips" and adds what exists only for an opened
    // tip: its window and its reward.
    Json json = TipJson(*opening.tip);
    json["window"] = WindowName(*top);
    json["reward"] = opening.reward;
    return json;
}

// What the welcome-back window's buttons do: `offline ad` watches an advertisement for twice the
// bonus, `offline diamond` pays diamonds for three times it. Only while the window is open.
CommandResult Offline(ScriptContext&, const CommandArgs& args) {
    if (args.size() != 1 || (args[0] != "ad" && args[0] != "diamond")) {
        return CommandResult::Error("usage: offline ad|diamond");
    }
    // The window is looked up only while the window manager says it is open, so null stands for a
    // closed one. An offer already paid is refused as well, which keeps the bonus from being taken
    // twice.
    OfflineWindow* window =
        WindowMgr::Instance().IsOpen(OfflineWindow::TYPE_NAME) ? OfflineWindow::Instance() : nullptr;
    if (window == nullptr || window->offer.Paid()) {
        return CommandResult::Refused("no welcome-back offer is open");
    }
    if (args[0] == "diamond") {
        // The click's outcome is read from the offer: if it is not paid afterwards, the diamonds
        // did not suffice.
        window->OnDiamondClick();
        return window->offer.Paid() ? CommandResult::Ok() : CommandResult::Refused("Not much diamonds");
    }
    if (const std::optional<CommandResult> refusal = RewardAdRefusal(OfflineWindow::AD_PLACEMENT)) {
        return *refusal;
    }
    // The count is taken before the click because an advertisement may be over by the time
    // OnADClick returns. It started if one is playing now or if the count has grown, say from 4 to
    // 5.
    const int shown = AdManager::Instance().RewardAdCount();
    window->OnADClick();
    return AdManager::Instance().IsPlayingAD() || AdManager::Instance().RewardAdCount() > shown
               ? CommandResult::Ok()
               : CommandResult::Refused("the advertisement did not start");
}

Json ShownTipsJson() {
    Json shown = Json::array();
    for (const TipInfo* tip : TipMgr::Instance().ShownTips()) {
        shown.push_back(TipJson(*tip));
    }
    return shown;
}

}  // namespace

// The handlers keep no state of their own. The state fields are functions that ignore the loop
// they are given and read the managers whenever they are called.
void RegisterRewardCommands(CommandRegistry& commands, StateDump& state) {
    commands.Add("claim-mission", "claim-mission SLOT", ClaimMission);
    commands.Add("shop", "shop ITEM_ID", Shop);
    commands.Add("spin", "spin [free]", Spin);
    commands.Add("offline", "offline ad|diamond", Offline);
    commands.Add("tip", "tip [ok|ad|close] | tip open gift|chest|guide|news", Tip);
    state.Add("missions", [](GameLoop&) { return MissionsJson(); });
    state.Add("shop", [](GameLoop&) { return ShopJson(); });
    state.Add("spin", [](GameLoop&) { return SpinJson(); });
    state.Add("tip", [](GameLoop&) { return OpenTipJson(); });
    state.Add("tips", [](GameLoop&) { return ShownTipsJson(); });
}

}  // namespace pawtel
