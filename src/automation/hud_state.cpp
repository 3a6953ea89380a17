/*
 * Gives scripts two readings of the interface, the HUD's values and the keyboard focus, and two
 * commands that open windows. The readings are taken from the window and focus singletons at each
 * call, with nothing cached here, and a part that is not open becomes empty text, zero, false,
 * null or "none", so the set of fields stays the same. The commands turn a floor number into a
 * FloorInfo through FloorById, hand it to WindowMgr, and then ask WindowMgr whether the window is
 * open to decide the result.
 */
#include "automation/hud_state.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <iterator>
#include <memory>

#include "automation/command_registry.hpp"
#include "automation/script_number.hpp"
#include "automation/state_dump.hpp"
#include "automation/ui_paths.hpp"
#include "engine/services/input.hpp"
#include "engine/services/rating_prompt.hpp"
#include "engine/services/services.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/text.hpp"
#include "model/factory_info.hpp"
#include "model/factory_mgr.hpp"
#include "model/floor_info.hpp"
#include "progression/ceo_info.hpp"
#include "progression/ceo_mgr.hpp"
#include "ui/framework/ui_find.hpp"
#include "ui/framework/window_mgr.hpp"
#include "ui/hud/fly_reward_proxy.hpp"
#include "ui/hud/fly_reward_window.hpp"
#include "ui/hud/focus_nav.hpp"
#include "ui/hud/main_window.hpp"
#include "ui/hud/rate_window.hpp"
#include "ui/hud/top_data_window.hpp"
#include "ui/progression/ceo_upgrade_window.hpp"
#include "ui/rooms/new_floor_window.hpp"
#include "ui/rooms/reset_floor_window.hpp"
#include "ui/rooms/room_upgrade_window.hpp"
#include "ui/text/localization.hpp"

namespace pawtel {
namespace {

using Json = nlohmann::ordered_json;

// A null widget reads as empty text, so HudState can pass on whatever pointer it has without
// testing it again.
std::string TextOf(const Text* text) {
    return text != nullptr ? text->text : std::string();
}

// A hidden badge counts as 0 even when its text still holds an old number. The digits at the start
// of the text are what counts: "12" gives 12, "9+" gives 9, and text that starts with no number
// gives 0.
int BadgeCount(const GameObject* badge, const Text* text) {
    if (!IsShown(badge) || text == nullptr) {
        return 0;
    }
    return std::atoi(text->text.c_str());
}

// None leaves the switch for the shared return, which also covers a value outside the listed
// cases.
std::string_view PointerName(StarterGuide::Pointer pointer) {
    switch (pointer) {
        case StarterGuide::Pointer::Collect:
            return "collect";
        case StarterGuide::Pointer::Room:
            return "room";
        case StarterGuide::Pointer::None:
            break;
    }
    return "none";
}

// IsOpen is asked before Instance() for both windows, so a closed one becomes a null pointer here
// and each later field tests that pointer instead of the window manager.
Json HudState() {
    Json hud = Json::object();
    const TopDataWindow* bar =
        WindowMgr::Instance().IsOpen(TopDataWindow::TYPE_NAME) ? TopDataWindow::Instance() : nullptr;
    hud["cash"] = TextOf(bar != nullptr ? bar->txtCurrency : nullptr);
    const MainWindow* main =
        WindowMgr::Instance().IsOpen(MainWindow::TYPE_NAME) ? MainWindow::Instance() : nullptr;
    // Borrowed from the main window, which keeps ownership; a closed main window makes this null
    // too, so the collect and badge fields need to test only this pointer.
    const BottomPanelProxy* bottom = main != nullptr ? main->bottomPanelProxy.get() : nullptr;
    hud["collect"] = TextOf(bottom != nullptr ? bottom->txtGold : nullptr);
    hud["missionBadge"] = bottom != nullptr ? BadgeCount(bottom->missionTip, bottom->txtMissionTip) : 0;
    hud["achievementBadge"] =
        bottom != nullptr ? BadgeCount(bottom->achievementTip, bottom->txtAchievementTip) : 0;
    hud["shown"] = main != nullptr && main->isShowBtn;
    hud["flying"] = main != nullptr && main->flyRewardProxy->IsShown();
    // The panel's UI object can be absent while the main window is open, so both are checked
    // before its pointer is taken.
    const FactoryUI* panel = main != nullptr && main->floorUnlockPanel->factoryUI != nullptr
                                 ? main->floorUnlockPanel->factoryUI.get()
                                 : nullptr;
    // A floor is reported only while the panel is on screen: a panel that still holds floor 5 but
    // is hidden gives 0. The tests run left to right, so main is not null by the time IsShown
    // reads through it.
    hud["floorPanel"] = panel != nullptr && panel->floorInfo != nullptr && IsShown(main->floorUnlockPanel->go)
                            ? panel->floorInfo->FloorID()
                            : 0;
    hud["language"] = Localization::Instance().Language();
    hud["pointer"] = main != nullptr ? PointerName(main->starterGuidePanel->ShownPointer()) : "none";
    return hud;
}

// Looks through the factories in turn and returns the first floor with this ID. Text that is no
// integer and an ID that no factory has both give nullptr, so callers answer "no floor" for
// either. The floor stays owned by the model.
FloorInfo* FloorById(std::string_view text) {
    const std::optional<long long> id = ParseScriptInteger(text);
    if (!id) {
        return nullptr;
    }
    for (const auto& [factoryId, factory] : FactoryMgr::Instance().FactoryDic()) {
        if (FloorInfo* floor = factory->GetFloorInfoFromID(static_cast<int>(*id))) {
            return floor;
        }
    }
    return nullptr;
}

// Checks run from the form of the line to the state of the game: a wrong argument count is an
// Error, while an unknown or locked floor is Refused.
CommandResult OpenRoom(ScriptContext&, const CommandArgs& args) {
    if (args.size() != 1) {
        return CommandResult::Error("usage: room FLOOR");
    }
    FloorInfo* floor = FloorById(args[0]);
    if (floor == nullptr) {
        return CommandResult::Refused("no floor " + std::string(args[0]));
    }
    if (floor->State != FloorState::Unlock) {
        return CommandResult::Refused("floor " + std::string(args[0]) + " is not open");
    }
    WindowMgr::Instance().OpenWindow<RoomUpgradeWindow>(*floor);
    // The result is read back from the window manager, since asking for a window does not prove
    // that it opened.
    return WindowMgr::Instance().IsOpen(RoomUpgradeWindow::TYPE_NAME)
               ? CommandResult::Ok()
               : CommandResult::Refused("no room window");
}

// The windows that open with data, and the data a script gives them: a floor for the room
// windows, the coin bonus the flying reward would offer now, the first hired CEO. Every other
// window needs none and opens by its name.
struct ScriptOpener {
    std::string_view window;
    // OpenNamedWindow tests this before it calls open, which is why the floor openers below can
    // dereference their argument without a check. An entry that uses the floor must set it to
    // true.
    bool needsFloor;
    // A plain function pointer, so the lambdas in the table cannot capture anything; what they
    // need comes from the argument or from singletons.
    void (*open)(FloorInfo* floor);
};

// A level above 0 is what counts as hired. The first match in list order wins, not the highest
// level, and the list keeps ownership of the result; nullptr means that nobody is hired.
CEOInfo* FirstHiredCEO() {
    for (const std::unique_ptr<CEOInfo>& info : CEOMgr::Instance().infoList()) {
        if (info->Lv() > 0) {
            return info.get();
        }
    }
    return nullptr;
}

// Searched by window name in OpenNamedWindow. A window whose opening takes data needs an entry
// here, as a name not found is opened with no data at all.
const ScriptOpener SCRIPT_OPENERS[] = {
    {RoomUpgradeWindow::TYPE_NAME, true,
     [](FloorInfo* floor) { WindowMgr::Instance().OpenWindow<RoomUpgradeWindow>(*floor); }},
    {ResetFloorWindow::TYPE_NAME, true,
     [](FloorInfo* floor) { WindowMgr::Instance().OpenWindow<ResetFloorWindow>(*floor); }},
    {NewFloorWindow::TYPE_NAME, true,
     [](FloorInfo* floor) { WindowMgr::Instance().OpenWindow<NewFloorWindow>(*floor); }},
    {FlyRewardWindow::TYPE_NAME, false,
     [](FloorInfo*) {
         // The amount is worked out when the command runs, so it follows the income of that
         // moment: income per second times the proxy's number of seconds.
         WindowMgr::Instance().OpenWindow<FlyRewardWindow>(
             FlyRewardType::Coin,
             FactoryMgr::Instance().FactorysPerSecondIncome() * FlyRewardProxy::COIN_SECONDS);
     }},
    {CEOUpgradeWindow::TYPE_NAME, false,
     [](FloorInfo*) {
         // With no CEO hired nothing is opened, and OpenNamedWindow finds that out through its
         // closing IsOpen test.
         if (CEOInfo* ceo = FirstHiredCEO()) {
             WindowMgr::Instance().OpenWindow<CEOUpgradeWindow>(*ceo);
         }
     }},
    // The window follows the rating prompt; opened without it, it would close at once.
    {RateWindow::TYPE_NAME, false,
     [](FloorInfo*) {
         Services::GetRatingPrompt().ShowRate();
         WindowMgr::Instance().OpenWindow<RateWindow>();
     }},
};

// The floor argument is resolved first, then the opener is chosen, then the outcome is checked in
// one place for all the windows.
CommandResult OpenNamedWindow(ScriptContext&, const CommandArgs& args) {
    if (args.empty() || args.size() > 2) {
        return CommandResult::Error("usage: window NAME [FLOOR]");
    }
    const std::string_view name = args[0];
    FloorInfo* floor = args.size() == 2 ? FloorById(args[1]) : nullptr;
    // Tells a floor that was not given from one that was not found. It comes before the table
    // search, so "window NAME 999" is refused for an unknown floor even if that window takes none.
    if (args.size() == 2 && floor == nullptr) {
        return CommandResult::Refused("no floor " + std::string(args[1]));
    }
    WindowMgr& windows = WindowMgr::Instance();
    const auto opener = std::find_if(std::begin(SCRIPT_OPENERS), std::end(SCRIPT_OPENERS),
                                     [name](const ScriptOpener& entry) { return entry.window == name; });
    if (opener == std::end(SCRIPT_OPENERS)) {
        windows.OpenWindow(name);
    } else if (opener->needsFloor && floor == nullptr) {
        return CommandResult::Error("usage: window " + std::string(name) + " FLOOR");
    } else {
        opener->open(floor);
    }
    return windows.IsOpen(name) ? CommandResult::Ok()
                                : CommandResult::Refused(std::string(name) + " did not open");
}

// Where the keyboard's focus rests: the control's path, "floor N" for the Nth open room (lowest
// first, from 0), or null; with whether its ring shows, the button glyph it carries (or null), and
// where it is in window pixels with the side of the ring's corners there.
nlohmann::ordered_json KeyFocusState() {
    FocusNav& focus = FocusNav::Instance();
    const std::optional<FocusStop> stop = focus.Focused();
    nlohmann::ordered_json at = nullptr;
    // A floor stop carries a number and no control, so it is told apart by its kind before the
    // control pointer is looked at. If neither branch applies, at stays null.
    if (stop && stop->kind == FocusStop::Kind::Floor) {
        at = "floor " + std::to_string(stop->floor);
    } else if (stop && stop->control != nullptr) {
        at = UiPathOf(*stop->control);
    }
    const std::string_view glyph = focus.PressGlyph();
    nlohmann::ordered_json rect = nullptr;
    nlohmann::ordered_json corner = nullptr;
    // rect and corner are set together or both stay null, so a reader needs to test only one of
    // them.
    if (const std::optional<UiRect> shown = focus.FocusedRect()) {
        rect = {shown->min.x, shown->min.y, shown->size.x, shown->size.y};
        // Pixels per interface unit, taken from the height alone: a window half as tall as the
        // reference gives 0.5.
        const float perUnit = static_cast<float>(UiScreen::Size().y) / Input::REFERENCE_SIZE.y;
        corner = FocusNav::RingCornerPixels(*shown, perUnit);
    }
    // Each inner pair begins with a string, so the JSON library builds an object here and not an
    // array. Both branches of the glyph choice are made JSON values to give them one type, and an
    // empty glyph becomes null instead of "".
    return {{"at", at},
            {"ring", focus.RingShown()},
            {"glyph", glyph.empty() ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(glyph)},
            {"rect", rect},
            {"corner", corner}};
}

}  // namespace

// The readings are wrapped in lambdas, so registering touches no window; the GameLoop argument is
// not used because the values come from singletons.
void RegisterHudStateFields(StateDump& state) {
    state.Add("hud", [](GameLoop&) { return HudState(); });
    state.Add("keyFocus", [](GameLoop&) { return KeyFocusState(); });
}

void RegisterHudCommands(CommandRegistry& commands) {
    commands.Add("room", "room FLOOR", OpenRoom);
    commands.Add("window", "window NAME [FLOOR]", OpenNamedWindow);
}

}  // namespace pawtel
