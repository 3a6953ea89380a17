/*
 * Turns script lines into pointer, wheel and key steps, plays them through the game loop, and
 * answers what lies at a point or where a control is. An acting command checks its arguments
 * first, then its target, and queues steps only when both pass; it then runs frames until the
 * queue is empty, so a refused command leaves no input behind. The queue belongs to the backend's
 * Input, which these commands share with the game. Tap and PressKey also compare a counter from
 * before and after the frames to learn whether the input had an effect, while Where and Pick only
 * look and run no frame.
 */
#include "automation/input_commands.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "automation/command_registry.hpp"
#include "automation/script_number.hpp"
#include "automation/ui_paths.hpp"
#include "core/game_loop.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/ui_system.hpp"
#include "scene/camera_view_mgr.hpp"
#include "scene/factory_view.hpp"
#include "scene/factory_view_mgr.hpp"
#include "scene/floor_view.hpp"
#include "ui/hud/hud_keys.hpp"

namespace pawtel {
namespace {

// At 60 moves a second, as Drag counts them, this makes 15 moves.
constexpr double DEFAULT_DRAG_SECONDS = 0.25;
constexpr const char* KEY_USAGE =
    "key escape|space|left|right|up|down|tab|shift+tab|enter|c|s|f11|plus|minus";

Input& InputOf(ScriptContext& context) {
    return context.loop.GetBackend().GetInput();
}

// Runs the frames that play what was queued, so the next line sees the result.
void PlayQueued(ScriptContext& context) {
    // The queue is tested before each frame, so an empty queue runs none. RunFrame returning false
    // also ends the wait, which keeps a script from hanging on steps that will no longer be
    // played.
    const Input& input = InputOf(context);
    while (input.HasQueued() && context.loop.RunFrame()) {
    }
}

bool OnScreen(const Input& input, glm::vec2 point) {
    const glm::vec2 size(input.Viewport());
    return point.x >= 0.0f && point.y >= 0.0f && point.x < size.x && point.y < size.y;
}

// Reads args[first] and args[first + 1] without a bounds check, so callers test the argument count
// beforehand. One bad number makes the whole point empty.
std::optional<glm::vec2> PointAt(const CommandArgs& args, size_t first) {
    const auto x = ParseScriptNumber(args[first]);
    const auto y = ParseScriptNumber(args[first + 1]);
    if (!x || !y) {
        return std::nullopt;
    }
    return glm::vec2(static_cast<float>(*x), static_cast<float>(*y));
}

// For the point 900 50 in a window of 800 by 600 this reads "900 50 is outside the window
// (800x600)". Tap and TapFloor put it after "is off screen at", so it has to keep starting with
// the coordinates.
std::string OffScreen(const Input& input, glm::vec2 point) {
    return fmt::format("{:g} {:g} is outside the window ({}x{})", point.x, point.y, input.Viewport().x,
                       input.Viewport().y);
}

// Only queues; the caller must run PlayQueued afterwards. Both steps hold the same point, so the
// pointer does not travel between press and release.
void QueueClick(Input& input, glm::vec2 point) {
    input.Queue({InputStep::Kind::Press, point});
    input.Queue({InputStep::Kind::Release, point});
}

CommandResult Click(ScriptContext& context, const CommandArgs& args) {
    // The count is tested first, so PointAt never indexes past the arguments; a wrong count and a
    // bad number end in the same usage message.
    const auto point = args.size() == 2 ? PointAt(args, 0) : std::nullopt;
    if (!point) {
        return CommandResult::Error("usage: click X Y");
    }
    Input& input = InputOf(context);
    if (!OnScreen(input, *point)) {
        return CommandResult::Refused(OffScreen(input, *point));
    }
    QueueClick(input, *point);
    PlayQueued(context);
    return CommandResult::Ok();
}

// Queues just the one step, so after a press no release follows until a later command gives it.
// The kind picks both the step and the usage text.
CommandResult PressOrRelease(ScriptContext& context, const CommandArgs& args, InputStep::Kind kind) {
    const auto point = args.size() == 2 ? PointAt(args, 0) : std::nullopt;
    if (!point) {
        return CommandResult::Error(kind == InputStep::Kind::Press ? "usage: press X Y"
                                                                   : "usage: release X Y");
    }
    Input& input = InputOf(context);
    if (!OnScreen(input, *point)) {
        return CommandResult::Refused(OffScreen(input, *point));
    }
    input.Queue({kind, *point});
    PlayQueued(context);
    return CommandResult::Ok();
}

// Plays as one press, a row of evenly spaced moves and one release, all queued before the first
// frame runs.
CommandResult Drag(ScriptContext& context, const CommandArgs& args) {
    // Each value is parsed only if the one it depends on is there, so the indexes 0 to 3 are read
    // only with four or five arguments. The default time stands in only when the fifth is absent;
    // a fifth that does not parse is an error.
    const auto from = args.size() == 4 || args.size() == 5 ? PointAt(args, 0) : std::nullopt;
    const auto to = from ? PointAt(args, 2) : std::nullopt;
    const auto seconds = args.size() == 5 ? ParseScriptNumber(args[4]) : std::optional(DEFAULT_DRAG_SECONDS);
    if (!from || !to || !seconds || *seconds < 0.0 || *seconds > 60.0) {
        return CommandResult::Error("usage: drag X1 Y1 X2 Y2 [SECONDS] (0 to 60 seconds)");
    }
    Input& input = InputOf(context);
    // Checking the two ends is enough, as a straight line between two points of a rectangle stays
    // inside it. Both are checked before anything is queued, so a refusal cannot leave a press
    // without its release.
    for (const glm::vec2 end : {*from, *to}) {
        if (!OnScreen(input, end)) {
            return CommandResult::Refused(OffScreen(input, end));
        }
    }
    // 0.25 seconds gives 15 moves and 60 seconds gives 3600. The minimum of 1 keeps the division
    // below valid and lets a drag of 0 seconds still move to its end before the release.
    const long long moves = std::max(1LL, std::llround(*seconds * 60.0));
    input.Queue({InputStep::Kind::Press, *from});
    for (long long step = 1; step <= moves; ++step) {
        // Runs from 1/moves up to 1, so the start is not repeated and the last move lands on the
        // end point. From x 0 to 150 in 15 moves, the pointer advances 10 pixels at a time.
        const float t = static_cast<float>(step) / static_cast<float>(moves);
        input.Queue({InputStep::Kind::Move, *from + (*to - *from) * t});
    }
    input.Queue({InputStep::Kind::Release, *to});
    PlayQueued(context);
    return CommandResult::Ok();
}

// Takes one argument or three; two would be half a point and gives the usage message. The limit on
// N also means that the later cast to int loses nothing.
CommandResult Wheel(ScriptContext& context, const CommandArgs& args) {
    const auto notches = args.size() == 1 || args.size() == 3 ? ParseScriptInteger(args[0]) : std::nullopt;
    const auto point = args.size() == 3 ? PointAt(args, 1) : std::nullopt;
    if (!notches || *notches < -100 || *notches > 100 || (args.size() == 3 && !point)) {
        return CommandResult::Error("usage: wheel N [X Y] (N from -100 to 100)");
    }
    Input& input = InputOf(context);
    if (point) {
        if (!OnScreen(input, *point)) {
            return CommandResult::Refused(OffScreen(input, *point));
        }
        // Queued ahead of the wheel step so that the pointer is already at the point when the
        // wheel turns. Without a point no move is queued.
        input.Queue({InputStep::Kind::Move, *point});
    }
    input.Queue({InputStep::Kind::Wheel, {}, static_cast<int>(*notches)});
    PlayQueued(context);
    return CommandResult::Ok();
}

// An entry either has a key, with zoom 0, or has no key and a zoom of 1 or -1; PressKey chooses
// its path by whether key is set.
struct NamedKey {
    std::string_view name;
    std::optional<Key> key;
    int zoom;
};

// The size is written out, so a new key means raising 14 as well as adding its name to KEY_USAGE,
// which is a separate list. Too large a size would leave an entry with an empty name and no key.
constexpr std::array<NamedKey, 14> KEYS{{{"escape", Key::Escape, 0},
                                         {"space", Key::Space, 0},
                                         {"left", Key::Left, 0},
                                         {"right", Key::Right, 0},
                                         {"up", Key::Up, 0},
                                         {"down", Key::Down, 0},
                                         {"tab", Key::Tab, 0},
                                         {"shift+tab", Key::BackTab, 0},
                                         {"enter", Key::Enter, 0},
                                         {"c", Key::C, 0},
                                         {"s", Key::S, 0},
                                         {"f11", Key::FullScreen, 0},
                                         {"plus", std::nullopt, 1},
                                         {"minus", std::nullopt, -1}}};

// An unknown name is an Error, a known key that nothing reacts to is Refused. This lets a script
// tell a typing mistake from a key that has no use at the moment.
CommandResult PressKey(ScriptContext& context, const CommandArgs& args) {
    if (args.size() != 1) {
        return CommandResult::Error(std::string("usage: ") + KEY_USAGE);
    }
    const auto named =
        std::find_if(KEYS.begin(), KEYS.end(), [&](const NamedKey& k) { return k.name == args[0]; });
    if (named == KEYS.end()) {
        return CommandResult::Error("unknown key " + std::string(args[0]) + "; " + KEY_USAGE);
    }
    Input& input = InputOf(context);
    // These two names become a single wheel notch and return early, so they succeed without a look
    // at the count of handled keys.
    if (!named->key) {
        // +/- zoom the view as the wheel does.
        input.Queue({InputStep::Kind::Wheel, {}, named->zoom});
        PlayQueued(context);
        return CommandResult::Ok();
    }
    // Must be read before the key is queued: success is a rise of this count, compared after the
    // frames below have run.
    const long handledBefore = HudKeys::Handled();
    input.Queue({InputStep::Kind::Key, {}, 0, *named->key});
    PlayQueued(context);
    // A key that presses a control lets it go on the next frame, as the release of a click.
    context.loop.RunFrame();
    return HudKeys::Handled() > handledBefore ? CommandResult::Ok()
                                              : CommandResult::Refused("the key does nothing now");
}

// What a click at this point would hit on the interface: the button it would press, else the
// topmost graphic; nullptr when the click would reach the scene.
GameObject* InterfaceAt(glm::vec2 point) {
    const UiSystem& ui = UiSystem::Instance();
    if (Button* button = ui.ButtonAt(point)) {
        return button->gameObject();
    }
    return ui.Raycast(point);
}

// A null hit is put into words here, so callers can join the result into a message without a test
// of their own.
std::string CoveredBy(const GameObject* hit) {
    return hit != nullptr ? UiPathOf(*hit) : std::string("nothing that takes a tap");
}

// The checks go from the object to the screen, each with its own message: it exists, is a button,
// is active, is interactable, lies on a canvas, is inside the window and is not covered. Only then
// is the click queued, and afterwards the result is confirmed against what the interface really
// clicked.
CommandResult Tap(ScriptContext& context, const CommandArgs& args) {
    if (args.size() != 1) {
        return CommandResult::Error("usage: tap PATH");
    }
    const std::string path(args[0]);
    GameObject* object = FindUiObject(path);
    if (object == nullptr) {
        return CommandResult::Refused("no such object " + path);
    }
    const Button* button = object->GetComponent<Button>();
    if (button == nullptr) {
        return CommandResult::Refused(path + " is not a button");
    }
    if (!object->ActiveInHierarchy()) {
        return CommandResult::Refused(path + " is not active");
    }
    if (!button->IsInteractableInHierarchy()) {
        return CommandResult::Refused(path + " is not interactable");
    }
    const std::optional<glm::vec2> point = UiSystem::ScreenCenterOf(*object);
    if (!point) {
        return CommandResult::Refused(path + " is on no canvas");
    }
    Input& input = InputOf(context);
    if (!OnScreen(input, *point)) {
        return CommandResult::Refused(path + " is off screen at " + OffScreen(input, *point));
    }
    // The topmost graphic may be a child of the button, such as its label, so a hit at or below
    // the object counts as reaching it. Anything else is named as the cover.
    const GameObject* hit = UiSystem::Instance().Raycast(*point);
    if (!IsAtOrBelow(hit, object)) {
        return CommandResult::Refused(path + " is covered by " + CoveredBy(hit));
    }
    const UiSystem& ui = UiSystem::Instance();
    // Both this count and LastClicked are needed: the count alone would accept a click on another
    // button, and LastClicked alone could still name this button from an earlier click.
    const long clicksBefore = ui.ClickCount();
    QueueClick(input, *point);
    PlayQueued(context);
    // A control that moved away under the pointer between press and release (a window still
    // popping in) or that was covered meanwhile is not pressed, as for a mouse; say so.
    if (ui.ClickCount() == clicksBefore || ui.LastClicked() != button) {
        return CommandResult::Refused("the click did not press " + path +
                                      " (it moved or was covered; the point now holds " +
                                      CoveredBy(InterfaceAt(*point)) + ")");
    }
    return CommandResult::Ok();
}

// A floor has no control path, so the point is found through the camera: from the room's position
// in the world to window pixels, then the same checks and click as for a button. Ok means that the
// click was played, not that a room opened.
CommandResult TapFloor(ScriptContext& context, const CommandArgs& args) {
    const auto id = args.size() == 1 ? ParseScriptInteger(args[0]) : std::nullopt;
    if (!id) {
        return CommandResult::Error("usage: tapfloor ID");
    }
    const FloorView* view = FactoryViewMgr::Instance().GetFloorView(static_cast<int>(*id));
    if (view == nullptr || view->GetCameraPos() == nullptr) {
        return CommandResult::Refused("no floor view " + std::to_string(*id));
    }
    // The middle of the room on the building's front, where the scene's taps land.
    glm::vec3 middle = view->GetCameraPos()->transform.WorldPosition();
    // The same depth that FloorAt projects onto, so that tapfloor and pick mean the same place.
    // The point's own depth would shift the result wherever the camera's view has perspective.
    middle.z = 0.0f;
    const glm::vec2 point = CameraViewMgr::Instance().MainCamera().WorldToScreen(middle);
    Input& input = InputOf(context);
    if (!OnScreen(input, point)) {
        return CommandResult::Refused("floor " + std::to_string(*id) + " is off screen at " +
                                      OffScreen(input, point));
    }
    // A room is not part of the interface, so here any hit at all is a cover, unlike in Tap, where
    // the button's own graphics are allowed.
    if (const GameObject* hit = UiSystem::Instance().Raycast(point)) {
        return CommandResult::Refused("floor " + std::to_string(*id) + " is covered by " + CoveredBy(hit));
    }
    QueueClick(input, point);
    PlayQueued(context);
    return CommandResult::Ok();
}

CommandResult Where(ScriptContext& context, const CommandArgs& args) {
    if (args.size() != 1) {
        return CommandResult::Error("usage: where PATH");
    }
    const GameObject* object = FindUiObject(args[0]);
    if (object == nullptr) {
        return CommandResult::Refused("no such object " + std::string(args[0]));
    }
    const std::optional<ScreenRect> rect = ScreenRectOf(*object);
    if (!rect) {
        return CommandResult::Refused(std::string(args[0]) + " is on no canvas");
    }
    // Prints the low corner and then the size, with one decimal each: a control at 10, 20 that is
    // 100 by 50 reads "10.0 20.0 100.0 50.0".
    context.out << fmt::format("{:.1f} {:.1f} {:.1f} {:.1f}", rect->low.x, rect->low.y, rect->size.x,
                               rect->size.y)
                << std::endl;
    return CommandResult::Done();
}

// The open room under a point of the screen, found as the scene finds the room a tap opens.
std::optional<int> FloorAt(glm::vec2 point) {
    const FactoryView* factory = FactoryViewMgr::Instance().CurrentView();
    if (factory == nullptr) {
        return std::nullopt;
    }
    // A pixel stands for a whole line of sight, so a depth has to be chosen; 0 is the building's
    // front, as in TapFloor.
    const glm::vec3 world = CameraViewMgr::Instance().MainCamera().ScreenToWorld(point, 0.0f);
    for (const auto& [id, view] : factory->floorViewDic) {
        // The null test must come first, as the next one reads through ItemGO. Views whose object
        // is inactive are passed over, and the first one that contains the point wins.
        if (view->ItemGO != nullptr && view->ItemGO->ActiveInHierarchy() && view->CheckClickThisArea(world)) {
            return id;
        }
    }
    return std::nullopt;
}

// Asks the interface first and the scene second, as an interface element in front would take the
// click. Nothing is queued and no frame runs, so a script can look without changing the game.
CommandResult Pick(ScriptContext& context, const CommandArgs& args) {
    const auto point = args.size() == 2 ? PointAt(args, 0) : std::nullopt;
    if (!point) {
        return CommandResult::Error("usage: pick X Y");
    }
    if (const GameObject* hit = InterfaceAt(*point)) {
        context.out << UiPathOf(*hit) << std::endl;
    } else if (const std::optional<int> floor = FloorAt(*point)) {
        context.out << "floor " << *floor << std::endl;
    } else {
        context.out << "nothing" << std::endl;
    }
    return CommandResult::Done();
}

}  // namespace

// Press and release share one function, and a small lambda fixes the kind for each, since a
// handler receives only the context and the arguments.
void RegisterInputCommands(CommandRegistry& commands) {
    commands.Add("click", "click X Y", Click);
    commands.Add("press", "press X Y", [](ScriptContext& c, const CommandArgs& a) {
        return PressOrRelease(c, a, InputStep::Kind::Press);
    });
    commands.Add("release", "release X Y", [](ScriptContext& c, const CommandArgs& a) {
        return PressOrRelease(c, a, InputStep::Kind::Release);
    });
    commands.Add("drag", "drag X1 Y1 X2 Y2 [SECONDS]", Drag);
    commands.Add("wheel", "wheel N [X Y]", Wheel);
    commands.Add("key", KEY_USAGE, PressKey);
    commands.Add("tap", "tap PATH", Tap);
    commands.Add("tapfloor", "tapfloor ID", TapFloor);
    commands.Add("where", "where PATH", Where);
    commands.Add("pick", "pick X Y", Pick);
}

}  // namespace pawtel
