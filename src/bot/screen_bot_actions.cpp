/*
 * Carries out the bot's verbs through taps, drags and key presses on the drawn interface, then
 * reads the models to see whether the press did what the verb names. Do finds the verb's method in
 * a table; a typical one notes a model value, opens a window from the HUD or a room, taps a
 * control by its path and ends in Checked. Input sends each gesture through the script command
 * registry, and RunUntil lets frames pass while windows slide, the view glides or a reward
 * arrives. The model value must be noted before the tap, or there is nothing to compare with.
 */
#include "bot/screen_bot_actions.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "automation/script_number.hpp"
#include "automation/script_runner.hpp"
#include "automation/ui_paths.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/ui_system.hpp"
#include "model/currency_mgr.hpp"
#include "model/factory_info.hpp"
#include "model/factory_mgr.hpp"
#include "model/floor_info.hpp"
#include "progression/achievement_data.hpp"
#include "progression/achievement_mgr.hpp"
#include "progression/boost_info.hpp"
#include "progression/boost_mgr.hpp"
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
#include "refdata/ref_upgrade.hpp"
#include "scene/camera_view_mgr.hpp"
#include "scene/factory_view_mgr.hpp"
#include "scene/floor_view.hpp"
#include "ui/framework/base_window.hpp"
#include "ui/framework/group_item_view.hpp"
#include "ui/framework/window_mgr.hpp"
#include "ui/hud/hud_keys.hpp"
#include "ui/hud/main_window.hpp"
#include "ui/hud/top_panel_proxy.hpp"
#include "ui/notices/tip_gift_window.hpp"
#include "ui/progression/achievement_window.hpp"
#include "ui/progression/ceo_window.hpp"
#include "ui/progression/mission_window.hpp"
#include "ui/progression/offline_window.hpp"
#include "ui/progression/shop_window.hpp"
#include "ui/progression/upgrade_window.hpp"
#include "ui/rooms/floor_unlock_panel.hpp"
#include "ui/rooms/room_upgrade_window.hpp"

namespace pawtel {
namespace {

// What RunUntil counts for each frame it runs. Its limits are thus numbers of frames and not
// measured time: 1.5 seconds is about 90 frames, however fast the machine gets through them.
constexpr double FRAME_SECONDS = 1.0 / 60.0;
// Windows slide in and the camera glides in well under this.
constexpr double SETTLE_SECONDS = 1.5;
// The longest a window refuses to close: an advertisement's card, then the wheel's turn.
constexpr double BUSY_WINDOW_SECONDS = 10.0;
// Drags give up after this many strokes: the view cannot go there.
constexpr int MOST_DRAGS = 6;
// The band of the window where a room's middle is clear of the HUD above and below it.
constexpr float ROOM_BAND_TOP = 260.0f;
constexpr float ROOM_BAND_BOTTOM = 600.0f;
// Drags aim here, at 430, which leaves 170 pixels of slack on either side before the room is out
// of the band again.
constexpr float ROOM_BAND_MIDDLE = (ROOM_BAND_TOP + ROOM_BAND_BOTTOM) / 2.0f;
// Where a drag of the view starts: clear of the HUD and of the next room's panel (which may be docked
// in the middle under the top bars), at the top or the bottom of the strip between the HUD's top
// and bottom bars; it may end anywhere.
constexpr float DRAG_X = 460.0f;
constexpr float DRAG_TOP = 150.0f;
constexpr float DRAG_BOTTOM = 570.0f;
constexpr float WINDOW_BOTTOM = 955.0f;
// How far a room moves on screen for a pixel of drag at the view's zoom (the bot never zooms).
constexpr float VIEW_FOLLOW = 0.75f;
// A list is dragged from the window's middle, at most this far a stroke.
constexpr float LIST_MIDDLE = 480.0f;
constexpr float LIST_STROKE = 300.0f;
// How far a room is moved when something covers its middle.
constexpr float NUDGE = 90.0f;

// These prefixes end in a slash, so a control's own path can be appended as it is.
constexpr std::string_view HUD = "MainWindow/Root/";
constexpr std::string_view ROOM = "RoomUpgradeWindow/Root/bgfade/BG/btn/";
constexpr std::string_view FLOOR_PANEL = "MainWindow/Root/FloorPanel/UnlockRoot/";
// Time passing and the machine's own doings are no input: they run as they are.
constexpr std::array<std::string_view, 3> PASSED_ON{"wait", "clock", "focus"};

std::string Hud(std::string_view control) {
    return std::string(HUD) + std::string(control);
}

// The number an action names first ("upgrade 12"), if it names one.
std::optional<int> IdIn(const CommandArgs& args) {
    // An empty list and a word that is no integer both give nothing, which the callers turn into a
    // refusal. Whether the number names anything is left for them to look up.
    const auto id = !args.empty() ? ParseScriptInteger(args[0]) : std::nullopt;
    return id ? std::optional<int>(static_cast<int>(*id)) : std::nullopt;
}

// Searches the floors of every hotel and not just the current one, so that an action can name a
// floor elsewhere and GoToHotelOf can then travel to it.
FloorInfo* FindFloor(int floorId) {
    for (const auto& [id, factory] : FactoryMgr::Instance().FactoryDic()) {
        if (FloorInfo* floor = factory->GetFloorInfoFromID(floorId)) {
            return floor;
        }
    }
    return nullptr;
}

// With no window open there is no name to compare, and the answer is false for any window.
bool IsTop(std::string_view window) {
    const std::string* top = HudKeys::TopWindow();
    return top != nullptr && *top == window;
}

// On top and done sliding in: its buttons answer taps only once it has opened.
bool IsSettled(std::string_view window) {
    // A window covered by another counts as not settled even when it has long stopped moving,
    // since the one above would take the tap.
    const BaseWindow* open = IsTop(window) ? WindowMgr::Instance().GetWindow(window) : nullptr;
    return open != nullptr && !open->IsAnimating();
}

// The window part of a control's path ("CEOWindow/Root/..." is in CEOWindow).
std::string_view WindowOf(std::string_view path) {
    // A path without a slash is returned whole. The result points into the caller's text, so that
    // text has to outlive it.
    return path.substr(0, path.find('/'));
}

// Ok when the model shows that the press did what the action names.
CommandResult Checked(bool done, std::string_view refusal) {
    // A tap that was accepted can still change nothing, for instance when the price is too high;
    // `refusal` is the reason given for that case.
    return done ? CommandResult::Ok() : CommandResult::Refused(std::string(refusal));
}

// The shown row of a window's list that `matches`, or none (also when the window is not there).
template <class View, class Match>
const GameObject* RowWhere(ItemList<View>* list, const Match& matches) {
    for (size_t i = 0; list != nullptr && i < list->Size(); ++i) {
        // A matching row that is hidden is passed over, as it could not be tapped. This is why a
        // window's tab has to be chosen before its rows are searched.
        if ((*list)[i].go->ActiveInHierarchy() && matches((*list)[i])) {
            return (*list)[i].go;
        }
    }
    return nullptr;
}

// Where a tap on the room lands, as the tapfloor command finds it.
std::optional<glm::vec2> RoomPoint(int floorId) {
    const FloorView* view = FactoryViewMgr::Instance().GetFloorView(floorId);
    if (view == nullptr || view->GetCameraPos() == nullptr) {
        return std::nullopt;
    }
    // The view's camera anchor stands for the middle of the room. Its depth is dropped, so the
    // point projected to the screen lies in the plane z = 0.
    glm::vec3 middle = view->GetCameraPos()->transform.WorldPosition();
    middle.z = 0.0f;
    return CameraViewMgr::Instance().MainCamera().WorldToScreen(middle);
}

// Where a control is drawn while it is on show.
std::optional<glm::vec2> ControlPoint(const std::string& path) {
    // Gives nothing both for a path that leads nowhere and for a control that is hidden, so
    // callers can use it as a test of whether the control is drawn.
    const GameObject* control = FindUiObject(path);
    return control != nullptr && control->ActiveInHierarchy() ? UiSystem::ScreenCenterOf(*control)
                                                              : std::nullopt;
}

}  // namespace

ScreenBotActions::ScreenBotActions(GameLoop& loop, const CommandRegistry& commands)
    : commands_(commands), context_{loop, silent_} {}

// The table is static, so the pointer returned stays valid for the whole run. A new verb needs a
// row here, and the array's size has to grow with it.
const ScreenBotActions::Verb* ScreenBotActions::Find(std::string_view verb) {
    static constexpr std::array<Verb, 17> VERBS{{
        {"collect", &ScreenBotActions::Collect},
        {"factory", &ScreenBotActions::SwitchFactory},
        {"unlock", &ScreenBotActions::Unlock},
        {"finish", &ScreenBotActions::Finish},
        {"upgrade", &ScreenBotActions::Upgrade},
        {"prestige", &ScreenBotActions::Prestige},
        {"world", &ScreenBotActions::EnterWorld},
        {"buy-upgrade", &ScreenBotActions::BuyResearch},
        {"hire", &ScreenBotActions::Hire},
        {"ceo-level", &ScreenBotActions::LevelCeo},
        {"claim-mission", &ScreenBotActions::ClaimMission},
        {"claim-achievement", &ScreenBotActions::ClaimAchievement},
        {"spin", &ScreenBotActions::Spin},
        {"tip", &ScreenBotActions::Tip},
        {"offline", &ScreenBotActions::Offline},
        {"boost", &ScreenBotActions::UseBoost},
        {"shop", &ScreenBotActions::Shop},
    }};
    const auto found =
        std::find_if(VERBS.begin(), VERBS.end(), [&](const Verb& v) { return v.name == verb; });
    return found == VERBS.end() ? nullptr : &*found;
}

// For the passed-on verbs this does not ask the registry; Do looks the command up when it runs one
// and refuses if it is not registered.
bool ScreenBotActions::Has(std::string_view verb) const {
    return Find(verb) != nullptr || std::find(PASSED_ON.begin(), PASSED_ON.end(), verb) != PASSED_ON.end();
}

// The table comes first, so a verb listed there is played on screen even if a command of the same
// name is registered. "upgrade 12" calls Upgrade with "12" alone, while "wait 5" goes to the
// registered wait command.
CommandResult ScreenBotActions::Do(const CommandArgs& words) {
    if (words.empty() || !Has(words.front())) {
        return CommandResult::Refused("not available");
    }
    const CommandArgs args(words.begin() + 1, words.end());
    if (const Verb* verb = Find(words.front())) {
        return (this->*verb->action)(args);
    }
    const CommandRegistry::Command* command = commands_.Find(words.front());
    return command != nullptr ? command->handler(context_, args) : CommandResult::Refused("not available");
}

// Goes straight to the registry, past the check in Do, so the methods here can use gestures such
// as "tap" and "drag" that Do refuses as verbs. The line must hold at least one word, because the
// first is read unchecked.
CommandResult ScreenBotActions::Input(const std::string& line) {
    const CommandArgs words = SplitScriptLine(line);
    const CommandRegistry::Command* command = commands_.Find(words.front());
    if (command == nullptr) {
        return CommandResult::Refused(std::string(words.front()) + " is not registered");
    }
    return command->handler(context_, CommandArgs(words.begin() + 1, words.end()));
}

// Tests before each frame and once more after the last. A condition that already holds costs no
// frame, and a limit of 0 makes a single test without letting the game run. `done` may itself act,
// as when it presses a key, and then it acts once a frame until it succeeds.
bool ScreenBotActions::RunUntil(const std::function<bool()>& done, double seconds) {
    for (double waited = 0.0; waited < seconds; waited += FRAME_SECONDS) {
        if (done()) {
            return true;
        }
        Input("frames 1");
    }
    return done();
}

// Waits in three steps: for the window to settle, for the control to show, and for a tap to be
// accepted. A wait that runs out is not reported by itself; the refusal comes from the tap, which
// knows better what was in the way.
CommandResult ScreenBotActions::TapWhenShown(const std::string& path, double showsWithin) {
    const std::string_view window = WindowOf(path);
    // Controls of the main window skip this wait, since the HUD is not a window that slides in
    // after a tap.
    if (window != MainWindow::TYPE_NAME) {
        RunUntil([&] { return IsSettled(window); }, SETTLE_SECONDS);
    }
    const auto shown = [&path] {
        const GameObject* control = FindUiObject(path);
        return control != nullptr && control->ActiveInHierarchy();
    };
    RunUntil(shown, showsWithin);
    // Sent even when the control did not show in time, so that the caller gets the tap's own
    // reason for refusing.
    CommandResult result = Input("tap " + path);
    // A tap that worked may have closed its window and hidden the control with it; its Ok is
    // returned here too.
    if (!shown()) {
        // Hidden is no slide-in to wait for.
        return result;
    }
    // An Ok from the first tap ends this at the first test, so a button that worked is not pressed
    // twice. A refused tap is repeated once a frame until it is accepted or the time is up.
    RunUntil(
        [&] {
            if (result.kind != CommandResult::Kind::Ok) {
                result = Input("tap " + path);
            }
            return result.kind == CommandResult::Kind::Ok;
        },
        SETTLE_SECONDS);
    return result;
}

// Works from the top window down until none is left. It gives up without a word when a window will
// not go; the caller's next tap then fails and says why.
void ScreenBotActions::CloseWindows() {
    for (const std::string* top = HudKeys::TopWindow(); top != nullptr; top = HudKeys::TopWindow()) {
        // The name is copied because it is compared again below, after the top window has changed.
        const std::string closing = *top;
        // Escape does what the window's close button does, so the wheel keeps its window while it
        // turns and an advertisement's card waits for its countdown: the key is pressed until it acts.
        const bool closed = RunUntil([&] { return Input("key escape").kind == CommandResult::Kind::Ok; },
                                     BUSY_WINDOW_SECONDS);
        // An accepted key press only starts the closing. The next window is not dealt with until
        // this one has left the top, or the following press could go to a window already on its
        // way out.
        if (!closed || !RunUntil([&] { return !IsTop(closing); }, SETTLE_SECONDS)) {
            return;
        }
    }
}

// A window already on top is kept as it is, which saves closing and reopening it between two
// purchases. It may still be sliding then, but the taps that follow wait for it to settle.
CommandResult ScreenBotActions::OpenFromHud(const std::string& button, std::string_view window) {
    if (IsTop(window)) {
        return CommandResult::Ok();
    }
    // The button lies in the HUD, and an open window could cover it.
    CloseWindows();
    const CommandResult tapped = TapWhenShown(button);
    if (tapped.kind != CommandResult::Kind::Ok) {
        return tapped;
    }
    // The accepted tap shows only that the button was pressed, so the window itself has to appear
    // and settle before this counts as opened.
    return Checked(RunUntil([&] { return IsSettled(window); }, SETTLE_SECONDS),
                   fmt::format("{} did not open {}", button, window));
}

// Returns nothing on success and the reason on failure. `where` is asked again before each stroke
// and on every frame after it, because the point moves with the view; if it yields no point, there
// is nothing to steer by and the drags stop.
std::optional<std::string> ScreenBotActions::DragIntoBand(
    const std::function<std::optional<glm::vec2>()>& where, const std::string& what) {
    const auto inBand = [&where] {
        const std::optional<glm::vec2> point = where();
        return point && point->y >= ROOM_BAND_TOP && point->y <= ROOM_BAND_BOTTOM;
    };
    for (int stroke = 0; stroke < MOST_DRAGS; ++stroke) {
        const std::optional<glm::vec2> point = where();
        if (!point) {
            return fmt::format("no {} on screen", what);
        }
        if (inBand()) {
            return std::nullopt;
        }
        // The content follows the finger: a room above the band is pulled down to it from the top
        // of the building's strip, one below pushed up from its bottom.
        const float wanted = ROOM_BAND_MIDDLE - point->y;
        // The starting end is chosen to leave the longest way in the direction needed: from 150
        // the finger has 805 pixels down to the window's bottom, from 570 it has 570 pixels up to
        // the top.
        const float from = wanted > 0.0f ? DRAG_TOP : DRAG_BOTTOM;
        // Dividing by the follow rate turns room movement into finger movement. A room at 100
        // needs 330 more, so the finger goes from 150 by 440 to 590. A room at 1000 would need a
        // finger at -190; clamped to 0, the stroke moves it about 427 pixels to 573, which is
        // inside the band.
        const float to = std::clamp(from + wanted / VIEW_FOLLOW, 0.0f, WINDOW_BOTTOM);
        Input(fmt::format("drag {} {} {} {} 0.1", DRAG_X, from, DRAG_X, to));
        // The view glides after the finger; a room that reaches the band can be tapped on the way.
        RunUntil(inBand, SETTLE_SECONDS / 2.0);
    }
    return fmt::format("{} stays out of reach", what);
}

// The steps depend on their order: the hotel first, since a switch changes which rooms are in
// view, then the windows out of the way, then the drag, and the tap last, when the room's middle
// is clear of the HUD.
CommandResult ScreenBotActions::OpenRoom(const FloorInfo& floor) {
    const RoomUpgradeWindow* room = RoomUpgradeWindow::Instance();
    // The window serves whichever room was tapped last, so being on top is not enough. The floor
    // is compared by address: another room's window is closed and the right one opened.
    if (IsTop(RoomUpgradeWindow::TYPE_NAME) && room != nullptr && room->floorInfo == &floor) {
        return CommandResult::Ok();
    }
    const int floorId = floor.FloorID();
    const CommandResult there = GoToHotelOf(floor);
    if (there.kind != CommandResult::Kind::Ok) {
        return there;
    }
    CloseWindows();
    if (const std::optional<std::string> unreachable =
            DragIntoBand([floorId] { return RoomPoint(floorId); }, fmt::format("room {}", floorId))) {
        return CommandResult::Refused(*unreachable);
    }
    // Tried once before any nudge, so a room with nothing over it is not moved again.
    CommandResult tapped = Input(fmt::format("tapfloor {}", floorId));
    for (int stroke = 0; stroke < MOST_DRAGS && tapped.kind != CommandResult::Kind::Ok; ++stroke) {
        // Something drifts over the room's middle (the flying gift): move the room from under it.
        Input(
            fmt::format("drag {} {} {} {} 0.1", DRAG_X, ROOM_BAND_MIDDLE, DRAG_X, ROOM_BAND_MIDDLE + NUDGE));
        Input("wait 0.2");
        tapped = Input(fmt::format("tapfloor {}", floorId));
    }
    if (tapped.kind != CommandResult::Kind::Ok) {
        return tapped;
    }
    // The tap can be accepted and still hit something that opens no room window, so the window is
    // waited for separately.
    return Checked(RunUntil([] { return IsSettled(RoomUpgradeWindow::TYPE_NAME); }, SETTLE_SECONDS),
                   fmt::format("a tap on room {} opened no room window", floorId));
}

// Taps first and scrolls only after a refusal, so a row already in view costs no drag. Each round
// looks up the control afresh, because its place changes as the list moves.
CommandResult ScreenBotActions::TapInList(const std::string& path) {
    const std::string_view window = WindowOf(path);
    RunUntil([&] { return IsSettled(window); }, SETTLE_SECONDS);
    for (int stroke = 0; stroke < MOST_DRAGS; ++stroke) {
        const CommandResult tapped = Input("tap " + path);
        const GameObject* control = FindUiObject(path);
        const std::optional<glm::vec2> point = control != nullptr && control->ActiveInHierarchy()
                                                   ? UiSystem::ScreenCenterOf(*control)
                                                   : std::nullopt;
        // A control that is gone or hidden has no place to scroll toward, so the tap's refusal is
        // passed on instead of dragging blindly.
        if (tapped.kind == CommandResult::Kind::Ok || !point) {
            return tapped;
        }
        // The list scrolls with the finger: a row outside its mask is pushed toward the middle.
        const float shift = std::clamp(LIST_MIDDLE - point->y, -LIST_STROKE, LIST_STROKE);
        // For a row at 900 the shift of -420 is cut to -300, and the finger goes from 480 to 180.
        // What is still missing is made up by the next stroke, measured from where the row then
        // stands.
        Input(fmt::format("drag {} {} {} {} 0.3", DRAG_X, LIST_MIDDLE, DRAG_X, LIST_MIDDLE + shift));
        Input("wait 0.3");
    }
    return CommandResult::Refused(path + " stays out of reach in its list");
}

// Moves one hotel at a time and takes a higher id to lie behind the "next" arrow: from hotel 1 to
// hotel 3 it presses next twice. SwitchFactory returns Ok only when the current hotel changed, so
// an arrow that leads nowhere ends the loop with its refusal.
CommandResult ScreenBotActions::GoToHotelOf(const FloorInfo& floor) {
    const int wanted = floor.GetFactoryID();
    while (FactoryMgr::Instance().CurFactoryID() != wanted) {
        const bool next = FactoryMgr::Instance().CurFactoryID() < wanted;
        const CommandResult moved = SwitchFactory({next ? "next" : "prev"});
        if (moved.kind != CommandResult::Kind::Ok) {
            return moved;
        }
    }
    return CommandResult::Ok();
}

// Takes the result of opening the window, so callers can look for their row without testing that
// result first. A failed opening is reported ahead of a missing row, which would merely follow
// from it.
CommandResult ScreenBotActions::TapRow(const CommandResult& opened, const GameObject* row,
                                       std::string_view control) {
    if (opened.kind != CommandResult::Kind::Ok) {
        return opened;
    }
    if (row == nullptr) {
        return CommandResult::Refused("the window shows no row for it");
    }
    return TapInList(UiPathOf(*row) + "/" + std::string(control));
}

// Shared by Unlock and Finish, whose buttons sit on the same panel under different branches of its
// path.
CommandResult ScreenBotActions::TapFloorPanel(const FloorInfo& floor, std::string_view button) {
    const CommandResult there = GoToHotelOf(floor);
    if (there.kind != CommandResult::Kind::Ok) {
        return there;
    }
    CloseWindows();
    // The panel serves one floor at a time. Without this test the tap would land on the button of
    // whichever floor the panel is for, and the wrong one would be opened or paid for.
    if (FloorUnlockPanel::NextFloor() != &floor) {
        return CommandResult::Refused(fmt::format("the floor panel is not for floor {}", floor.FloorID()));
    }
    // The panel rides on its floor and hides while the floor is behind a bar (the top floor of a
    // tall hotel is drawn above the view): the view is dragged to the floor, and the tap still says
    // why when the view cannot go far enough.
    const std::string path = std::string(FLOOR_PANEL) + std::string(button);
    // A panel that is already drawn is tapped where it is. Otherwise the drag steers by the room's
    // middle, since a hidden panel has no point of its own to follow.
    if (!ControlPoint(path)) {
        const int floorId = floor.FloorID();
        DragIntoBand([floorId] { return RoomPoint(floorId); }, fmt::format("floor {}'s panel", floorId));
    }
    return TapWhenShown(path);
}

// Judges by the hotel's coin, noted before anything is pressed: 500 before and 0 after is a
// success, while 0 before is refused even if the button took the tap.
CommandResult ScreenBotActions::Collect(const CommandArgs&) {
    const FactoryInfo* factory = FactoryMgr::Instance().GetCurrentFactory();
    const double before = factory != nullptr ? factory->Coin() : 0.0;
    CloseWindows();
    const CommandResult tapped = TapWhenShown(Hud("Bottom/btnCollect"));
    if (tapped.kind != CommandResult::Kind::Ok) {
        return tapped;
    }
    // The amount is tested first for a second reason: it is above zero only when there is a
    // current hotel, so a null `factory` is not followed.
    return Checked(before > 0.0 && factory->Coin() < before, "no coin to collect");
}

// Any word but "next", and no word at all, means the previous hotel. The id is compared afterward
// because the arrow can be pressed at the end of the row without leading anywhere.
CommandResult ScreenBotActions::SwitchFactory(const CommandArgs& args) {
    const bool next = !args.empty() && args[0] == "next";
    const int before = FactoryMgr::Instance().CurFactoryID();
    CloseWindows();
    const CommandResult tapped = TapWhenShown(Hud(next ? "Bottom/btnNext" : "Bottom/btnPre"));
    if (tapped.kind != CommandResult::Kind::Ok) {
        return tapped;
    }
    // The next tap on an arrow waits for the hotels to slide past.
    RunUntil([] { return !FactoryViewMgr::Instance().InChange(); }, SETTLE_SECONDS);
    return Checked(FactoryMgr::Instance().CurFactoryID() != before, "the arrow went nowhere");
}

// Any change of the floor's state counts, whether the purchase opens the floor or starts its
// countdown. The state is read right after the tap, with no wait.
CommandResult ScreenBotActions::Unlock(const CommandArgs& args) {
    FloorInfo* floor = IdIn(args) ? FindFloor(*IdIn(args)) : nullptr;
    if (floor == nullptr) {
        return CommandResult::Refused("no such floor");
    }
    const FloorState before = floor->State;
    const CommandResult tapped = TapFloorPanel(*floor, "Lock/btnUpgrade");
    if (tapped.kind != CommandResult::Kind::Ok) {
        return tapped;
    }
    return Checked(floor->State != before, "the floor panel's button opened nothing");
}

// Needs the floor and the way of paying, two words exactly. The outcome is read from the floor
// leaving its countdown state and not from what was spent.
CommandResult ScreenBotActions::Finish(const CommandArgs& args) {
    FloorInfo* floor = IdIn(args) ? FindFloor(*IdIn(args)) : nullptr;
    if (floor == nullptr || args.size() != 2) {
        return CommandResult::Refused("usage: finish FLOOR_ID diamond|ad");
    }
    // Any second word other than "ad" takes the diamond button.
    const bool withAd = args[1] == "ad";
    const CommandResult tapped = TapFloorPanel(*floor, withAd ? "TimeLock/BuildingPermitPending/btnSkip"
                                                              : "TimeLock/BuildingPermitPending/btnDiamond");
    if (tapped.kind != CommandResult::Kind::Ok) {
        return tapped;
    }
    // An advertisement's reward ends the countdown a few frames on.
    return Checked(RunUntil([floor] { return floor->State != FloorState::WaitCutDown; }, SETTLE_SECONDS),
                   "the countdown runs on");
}

// Leaves the room window open. A second upgrade of the same room then finds it on top, and
// OpenRoom returns at once without dragging or tapping the room again.
CommandResult ScreenBotActions::Upgrade(const CommandArgs& args) {
    const std::optional<int> id = IdIn(args);
    FloorInfo* floor = id ? FindFloor(*id) : nullptr;
    if (floor == nullptr) {
        return CommandResult::Refused("no such floor");
    }
    // Read before the room is opened, so it is the level ahead of every tap this action makes.
    const int before = floor->Level();
    const CommandResult opened = OpenRoom(*floor);
    if (opened.kind != CommandResult::Kind::Ok) {
        return opened;
    }
    const CommandResult tapped = TapWhenShown(std::string(ROOM) + "btnUpgrade");
    if (tapped.kind != CommandResult::Kind::Ok) {
        return tapped;
    }
    return Checked(floor->Level() > before, "the room window's upgrade bought nothing");
}

// Takes two windows: the room's restart button opens a second one, whose advertisement button does
// the restart. Success is a higher prestige level, and it is waited for because the tap itself
// does not have to raise it at once.
CommandResult ScreenBotActions::Prestige(const CommandArgs& args) {
    const std::optional<int> id = IdIn(args);
    FloorInfo* floor = id ? FindFloor(*id) : nullptr;
    if (floor == nullptr) {
        return CommandResult::Refused("no such floor");
    }
    const int before = floor->PrestigeLv();
    const CommandResult opened = OpenRoom(*floor);
    if (opened.kind != CommandResult::Kind::Ok) {
        return opened;
    }
    CommandResult tapped = TapWhenShown(std::string(ROOM) + "btnReset");
    // The second button is tried only after the first was accepted, so a refusal on the first is
    // what the caller gets to see.
    if (tapped.kind == CommandResult::Kind::Ok) {
        tapped = TapWhenShown("ResetFloorWindow/Root/BG/Buttons/btnAD");
    }
    if (tapped.kind != CommandResult::Kind::Ok) {
        return tapped;
    }
    return Checked(RunUntil([&] { return floor->PrestigeLv() > before; }, SETTLE_SECONDS),
                   "the restart window restarted nothing");
}

// The arguments are ignored, as the portal window has a single enter button and the game decides
// where it leads. Any other world id than the one noted at the start counts as success.
CommandResult ScreenBotActions::EnterWorld(const CommandArgs&) {
    FactoryMgr& factories = FactoryMgr::Instance();
    const int before = factories.CurWorldID();
    const CommandResult opened = OpenFromHud(Hud("Bottom/btnPortal"), "NewWorldWindow");
    // When the portal did not open, its refusal is carried on in `tapped`, and one test below
    // covers both steps.
    CommandResult tapped =
        opened.kind == CommandResult::Kind::Ok ? TapWhenShown("NewWorldWindow/Root/TopBG/btnEnter") : opened;
    if (tapped.kind != CommandResult::Kind::Ok) {
        return tapped;
    }
    return Checked(RunUntil([&] { return factories.CurWorldID() != before; }, SETTLE_SECONDS),
                   "the portal's enter button led nowhere");
}

// `buy-upgrade ID` taps the row's buy button on the tab of its kind, `buy-upgrade ID ad` its free
// level for an advertisement.
CommandResult ScreenBotActions::BuyResearch(const CommandArgs& args) {
    UpgradeInfo* research = IdIn(args) ? UpgradeMgr::Instance().GetInfo(*IdIn(args)) : nullptr;
    if (research == nullptr) {
        return CommandResult::Refused("no such upgrade");
    }
    // Counts only as the second of exactly two words; in other cases the ordinary buy button is
    // used.
    const bool withAd = args.size() == 2 && args[1] == "ad";
    const int before = research->Lv();
    const UpgradeType kind = research->refUpgrade().UpgradeType;
    CommandResult opened = OpenFromHud(Hud("Bottom/btnUpgrade"), UpgradeWindow::TYPE_NAME);
    // The tab has to be switched before the row is looked up, because RowWhere accepts only rows
    // on show. A refused tab tap replaces the result in `opened`, and TapRow then passes it on.
    if (opened.kind == CommandResult::Kind::Ok) {
        opened = TapWhenShown(kind == UpgradeType::Epic ? "UpgradeWindow/Root/BG/tabs/btnEpic"
                                                        : "UpgradeWindow/Root/BG/tabs/btnCommon");
    }
    // Fetched after the opening, since there may be no window before it; null means the search
    // below finds no row.
    UpgradeWindow* window = UpgradeWindow::Instance();
    const GameObject* row =
        RowWhere(window != nullptr ? &window->List(kind) : nullptr,
                 [research](const UpgradeItemView& view) { return view.upgradeInfo == research; });
    const CommandResult tapped = TapRow(opened, row, withAd ? "BG/btnFree" : "BG/btnUpgrade");
    if (tapped.kind != CommandResult::Kind::Ok) {
        return tapped;
    }
    // The free level comes with the advertisement's reward, a few frames on.
    return Checked(RunUntil([&] { return research->Lv() > before; }, withAd ? SETTLE_SECONDS : 0.0),
                   "the row's buy button bought nothing");
}

// Takes no arguments. The hire count is noted before the window opens and has to be higher
// directly after the tap.
CommandResult ScreenBotActions::Hire(const CommandArgs&) {
    const int before = CEOMgr::Instance().HireCount();
    CommandResult step = OpenFromHud(Hud("Top/LeftPanel/CEO/btnCEO"), CEOWindow::TYPE_NAME);
    if (step.kind == CommandResult::Kind::Ok) {
        step = TapWhenShown("CEOWindow/Root/BG/hire/btnHire");
    }
    if (step.kind != CommandResult::Kind::Ok) {
        return step;
    }
    return Checked(CEOMgr::Instance().HireCount() > before, "the hire button hired nobody");
}

CommandResult ScreenBotActions::LevelCeo(const CommandArgs& args) {
    CEOInfo* ceo = IdIn(args) ? CEOMgr::Instance().GetInfo(*IdIn(args)) : nullptr;
    if (ceo == nullptr) {
        return CommandResult::Refused("no such CEO");
    }
    const int before = ceo->Lv();
    const CommandResult opened = OpenFromHud(Hud("Top/LeftPanel/CEO/btnCEO"), CEOWindow::TYPE_NAME);
    CEOWindow* window = CEOWindow::Instance();
    // The row is recognized by the CEO it points to and not by its position, so the order of the
    // list does not matter.
    const GameObject* row = RowWhere(window != nullptr ? &window->viewList : nullptr,
                                     [ceo](const CEOView& view) { return view.ceoInfo == ceo; });
    const CommandResult tapped = TapRow(opened, row, "BG/btnUpgrade");
    if (tapped.kind != CommandResult::Kind::Ok) {
        return tapped;
    }
    return Checked(ceo->Lv() > before, "the CEO's level button did nothing");
}

// The number names a mission slot, not a mission. The claim is judged by the diamond balance,
// which has to be higher after the tap than it was before the window opened.
CommandResult ScreenBotActions::ClaimMission(const CommandArgs& args) {
    MissionInfo* mission = IdIn(args) ? MissionMgr::Instance().GetSlot(*IdIn(args)) : nullptr;
    if (mission == nullptr) {
        return CommandResult::Refused("no such mission slot");
    }
    const double diamonds = CurrencyMgr::Instance().Diamond();
    const CommandResult opened = OpenFromHud(Hud("Bottom/btnMisson"), MissionWindow::TYPE_NAME);
    MissionWindow* window = MissionWindow::Instance();
    const GameObject* row =
        RowWhere(window != nullptr ? &window->viewList : nullptr,
                 [mission](const MissionView& view) { return view.missionInfo == mission; });
    const CommandResult tapped = TapRow(opened, row, "BG/btnClaim");
    if (tapped.kind != CommandResult::Kind::Ok) {
        return tapped;
    }
    return Checked(CurrencyMgr::Instance().Diamond() > diamonds, "the claim button paid nothing");
}

// A claim takes two taps, the row's button and then the OK of the reward panel that comes up. Both
// must be accepted before the achievement's state is looked at, so a panel that cannot be
// confirmed makes the whole action a refusal.
CommandResult ScreenBotActions::ClaimAchievement(const CommandArgs& args) {
    AchievementData* data = IdIn(args) ? AchievementMgr::Instance().GetData(*IdIn(args)) : nullptr;
    if (data == nullptr) {
        return CommandResult::Refused("no such achievement");
    }
    const CommandResult opened = OpenFromHud(Hud("Bottom/btnAchievement"), AchievementWindow::TYPE_NAME);
    AchievementWindow* window = AchievementWindow::Instance();
    const GameObject* row =
        RowWhere(window != nullptr ? &window->viewList : nullptr,
                 [data](const AchievementView& view) { return view.achievementData == data; });
    CommandResult tapped = TapRow(opened, row, "BG/btnClaim");
    if (tapped.kind == CommandResult::Kind::Ok) {
        tapped = TapWhenShown("AchievementWindow/Root/rewardPanel/BG/btnOK");
    }
    if (tapped.kind != CommandResult::Kind::Ok) {
        return tapped;
    }
    return Checked(data->State() == AchievementState::Complete, "the claim button claimed nothing");
}

// `spin` taps the advertisement's button, `spin free` the free one.
CommandResult ScreenBotActions::Spin(const CommandArgs& args) {
    SpinMgr& spin = SpinMgr::Instance();
    // Noted before the window opens and compared for any difference afterward.
    const uint32_t paid = spin.PaidSpins();
    CommandResult step = OpenFromHud(Hud("Top/btnSpin"), "SpinWindow");
    if (step.kind == CommandResult::Kind::Ok) {
        // Words other than "free" fall to the advertisement's button, as no word does.
        step = TapWhenShown(!args.empty() && args[0] == "free" ? "SpinWindow/Root/BG/btnFree"
                                                               : "SpinWindow/Root/BG/btnHire");
    }
    if (step.kind != CommandResult::Kind::Ok) {
        return step;
    }
    // A tap while the last spin still turns does nothing: only an advertisement asked for or a new
    // paid spin counts.
    return Checked(spin.PaidSpins() != paid || spin.IsWaitingAd(), "the spin button did not turn the wheel");
}

// Answers a window that is already open and has no way of opening one. It must not call
// CloseWindows, which would dismiss the very offer it is meant to take. One word is required: "ad"
// takes the advertisement, any other the diamonds.
CommandResult ScreenBotActions::Offline(const CommandArgs& args) {
    const OfflineWindow* window = OfflineWindow::Instance();
    if (!IsTop(OfflineWindow::TYPE_NAME) || window == nullptr || args.size() != 1) {
        return CommandResult::Refused("no welcome-back offer is open");
    }
    const CommandResult tapped =
        TapWhenShown(std::string("OfflineWindow/Root/BG/") + (args[0] == "ad" ? "btnAD" : "btnDiamond"));
    if (tapped.kind != CommandResult::Kind::Ok) {
        return tapped;
    }
    return Checked(RunUntil([window] { return window->offer.Paid(); }, SETTLE_SECONDS),
                   "the welcome-back window paid nothing");
}

// Works in two calls. Without a word it taps the button of the first tip on show and waits for the
// tip's window; with a word it answers that window. So "tip" comes first and "tip ok", "tip ad" or
// "tip close" after it, with nothing in between that closes windows.
CommandResult ScreenBotActions::Tip(const CommandArgs& args) {
    TipMgr& tips = TipMgr::Instance();
    if (args.empty()) {
        if (tips.ShownTips().empty()) {
            return CommandResult::Refused("no tip on show");
        }
        CloseWindows();
        const TipInfo* shown = tips.ShownTips().front();
        const MainWindow* hud = MainWindow::Instance();
        if (hud == nullptr || hud->topPanelProxy == nullptr) {
            return CommandResult::Refused("no HUD");
        }
        // The list can hold buttons that are not on show, so both the flag and the tip it points
        // to have to fit.
        for (const auto& button : hud->topPanelProxy->tipPanelProxy.btnList) {
            if (button->isShow && button->tipInfo == shown) {
                const CommandResult tapped = TapWhenShown(UiPathOf(*button->go) + "/BtnInformation");
                if (tapped.kind != CommandResult::Kind::Ok) {
                    return tapped;
                }
                return Checked(RunUntil([&] { return tips.TopWindow().has_value(); }, SETTLE_SECONDS),
                               "the tip's button opened no window");
            }
        }
        return CommandResult::Refused("the tip on show has no button");
    }
    // Kept beyond the choice of path: the last test compares the window then on top with this one.
    const std::optional<TipWindowKind> top = tips.TopWindow();
    if (!top) {
        return CommandResult::Refused("no tip window is open");
    }
    // The gold item's buttons sit directly under Root, those of the other windows under BG. The
    // news window takes every kind not named before it, so a new kind needs a branch of its own
    // here.
    const std::string window = *top == TipWindowKind::TipGift    ? "TipGiftWindow/Root/BG/"
                               : *top == TipWindowKind::GoldItem ? "GoldItemWindow/Root/"
                               : *top == TipWindowKind::TipGuide ? "TipGuideWindow/Root/BG/"
                                                                 : "TipNewsWindow/Root/BG/";
    // Words other than "ad" and "close" press OK.
    const std::string button = args[0] == "ad" ? "btnAD" : args[0] == "close" ? "btnClose" : "btnOK";
    // The first gift shows its OK only after a short wait, to point at the advertisement first.
    const double okShowsWithin =
        *top == TipWindowKind::TipGift ? static_cast<double>(TipGiftWindow::OK_DELAY_SECONDS) + SETTLE_SECONDS : 0.0;
    // The longer wait is for the OK button alone; the others get 0, a single look once the window
    // has settled. The delay's own length is added to the settling time, so the wait outlasts it.
    const CommandResult tapped = TapWhenShown(window + button, button == "btnOK" ? okShowsWithin : 0.0);
    if (tapped.kind != CommandResult::Kind::Ok) {
        return tapped;
    }
    // For an advertisement the accepted tap is enough, and the window is not watched. For the
    // other buttons it has to go, and either no tip window or one of another kind on top proves
    // that.
    return Checked(args[0] == "ad" || RunUntil([&] { return tips.TopWindow() != top; }, SETTLE_SECONDS),
                   "the tip window stays open");
}

// The HUD has one button for held boosts, and it uses the boost it currently shows. A boost in the
// backpack is therefore refused until its turn comes, because pressing the button earlier would
// spend a different one.
CommandResult ScreenBotActions::UseBoost(const CommandArgs& args) {
    const BoostInfo* wanted = IdIn(args) ? BoostMgr::Instance().GetInfo(*IdIn(args)) : nullptr;
    if (wanted == nullptr || wanted->BoostBackpack() < 1) {
        return CommandResult::Refused("no such boost in the backpack");
    }
    if (TopPanelProxy::HeldBoost() != wanted) {
        return CommandResult::Refused("the held-boost button offers another boost first");
    }
    const int before = wanted->BoostBackpack();
    CloseWindows();
    const CommandResult tapped = TapWhenShown(Hud("Top/btnBackpack"));
    if (tapped.kind != CommandResult::Kind::Ok) {
        return tapped;
    }
    // The count drops by the use itself, say from 3 to 2, so it is compared at once without
    // waiting.
    return Checked(wanted->BoostBackpack() < before, "the held-boost button used nothing");
}

CommandResult ScreenBotActions::Shop(const CommandArgs& args) {
    ShopItemInfo* item = IdIn(args) ? ShopMgr::Instance().GetItem(*IdIn(args)) : nullptr;
    if (item == nullptr) {
        return CommandResult::Refused("no such shop item");
    }
    const CurrencyMgr& wallet = CurrencyMgr::Instance();
    // Offers differ in what they change, so three figures are noted: gold, diamonds and the total
    // boost multiplier. A change in one of them is enough to count as a purchase.
    const double gold = wallet.Gold();
    const double diamonds = wallet.Diamond();
    const double boost = BoostMgr::Instance().GetTotalMul();
    const CommandResult opened = OpenFromHud(Hud("Bottom/btnShop"), ShopWindow::TYPE_NAME);
    ShopWindow* window = ShopWindow::Instance();
    // Matches the offer by the address of its item, in whichever group it is listed.
    const auto offers = [item](const GroupItemView& view) { return view.info == item; };
    const GameObject* row = window == nullptr ? nullptr : RowWhere(&window->timeWarpGroup.rows, offers);
    // The boost offers are searched only when the time warps hold no such row. If neither group
    // shows it, `row` stays null and TapRow refuses.
    if (row == nullptr && window != nullptr) {
        row = RowWhere(&window->boostGroup.rows, offers);
    }
    const CommandResult tapped = TapRow(opened, row, "BG/btnBuy");
    if (tapped.kind != CommandResult::Kind::Ok) {
        return tapped;
    }
    return Checked(
        wallet.Gold() != gold || wallet.Diamond() != diamonds || BoostMgr::Instance().GetTotalMul() != boost,
        "the offer's buy button bought nothing");
}

}  // namespace pawtel
