/*
 * Answers two script queries about what the open windows offer a player. `buttons` walks one
 * window's object tree and, for each active, interactable button, asks the UI raycast which point
 * of it a click would reach. `screen` walks the windows in the open list and gathers their texts,
 * images and group opacities into one JSON line. Both walks go parent before child and drop an
 * inactive object together with everything under it.
 */
#include "automation/control_commands.hpp"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "automation/command_registry.hpp"
#include "automation/ui_paths.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/scroll_list.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_system.hpp"
#include "ui/framework/base_window.hpp"
#include "ui/framework/window_mgr.hpp"

namespace pawtel {
namespace {

// Points tried across a button whose centre is covered, per side.
constexpr int REACH_GRID = 9;

// The topmost object at a point is often a label or icon inside the button, so a hit on a
// descendant counts as a hit on the button.
bool Reaches(const GameObject& button, glm::vec2 point) {
    return IsAtOrBelow(UiSystem::Instance().Raycast(point), &button);
}

// Where a click lands on the button: its centre first, then the first point of a grid over its
// part on screen.
std::optional<glm::vec2> ReachPoint(const GameObject& button, const ScreenRect& rect, bool& atCentre) {
    const glm::vec2 centre = rect.low + rect.size * 0.5f;
    // The flag tells ButtonLine whether the coordinates must be printed or the path alone is
    // enough.
    atCentre = Reaches(button, centre);
    if (atCentre) {
        return centre;
    }
    // The grid covers just the part of the button on screen: one that starts at x = -40 and is 100
    // wide is sampled from 0 to 60.
    const glm::vec2 low = glm::max(rect.low, glm::vec2(0.0f));
    const glm::vec2 size = glm::min(rect.low + rect.size, glm::vec2(UiScreen::Size())) - low;
    for (int row = 0; row < REACH_GRID; ++row) {
        for (int column = 0; column < REACH_GRID; ++column) {
            const glm::vec2 at(static_cast<float>(column) + 0.5f, static_cast<float>(row) + 0.5f);
            // The half added to row and column aims at cell middles, and floor gives whole
            // coordinates. For a part 90 wide starting at 0, the nine columns try x = 5, 15 and so
            // on up to 85.
            const glm::vec2 point = glm::floor(low + size * at / static_cast<float>(REACH_GRID));
            if (Reaches(button, point)) {
                return point;
            }
        }
    }
    return std::nullopt;
}

// True when the button's centre lies outside the visible part of a list it is a row of, so that
// the list must scroll before a player can press it.
bool OutsideItsList(const GameObject& button, const ScreenRect& rect) {
    const glm::vec2 centre = rect.low + rect.size * 0.5f;
    for (const GameObject* node = button.Parent(); node != nullptr; node = node->Parent()) {
        if (node->GetComponent<ScrollList>() == nullptr) {
            continue;
        }
        // The nearest list above the button decides, and lists further out are not asked. A list
        // without a screen rectangle gives false, so the button is then reported as covered.
        const std::optional<ScreenRect> list = ScreenRectOf(*node);
        // A centre exactly on the list's edge still counts as inside. With a list from y = 100 to
        // 500, a row centred at 520 is outside it.
        return list && (glm::any(glm::lessThan(centre, list->low)) ||
                        glm::any(glm::greaterThan(centre, list->low + list->size)));
    }
    return false;
}

// "PATH", "PATH X Y", "PATH outside its list" or "PATH covered", as `buttons` lists them.
std::string ButtonLine(const GameObject& button) {
    std::string line = UiPathOf(button);
    const std::optional<ScreenRect> rect = ScreenRectOf(button);
    if (!rect) {
        return line + " covered";
    }
    bool atCentre = false;
    if (const std::optional<glm::vec2> point = ReachPoint(button, *rect, atCentre)) {
        return atCentre ? line : line + fmt::format(" {:g} {:g}", point->x, point->y);
    }
    return line + (OutsideItsList(button, *rect) ? " outside its list" : " covered");
}

void ListButtons(const GameObject& node, std::ostream& out) {
    if (!node.ActiveInHierarchy()) {
        return;
    }
    // A button that cannot be pressed is left out, but the walk still goes on to its children.
    if (const Button* button = node.GetComponent<Button>();
        button != nullptr && button->IsInteractableInHierarchy()) {
        out << ButtonLine(node) << std::endl;
    }
    for (const auto& child : node.Children()) {
        ListButtons(*child, out);
    }
}

CommandResult Buttons(ScriptContext& context, const CommandArgs& args) {
    if (args.size() != 1) {
        return CommandResult::Error("usage: buttons WINDOW");
    }
    WindowMgr& windows = WindowMgr::Instance();
    // This check comes before GetWindow, whose result is dereferenced below without a null test.
    if (!windows.IsOpen(args[0])) {
        return CommandResult::Refused(std::string(args[0]) + " is not open");
    }
    ListButtons(*windows.GetWindow(args[0])->gameObject(), context.out);
    return CommandResult::Done();
}

// Keys are object paths, so two objects with the same path share one entry and the later one wins.
// The suffixes keep an object's text, image and opacity apart when it carries more than one of
// them.
void AddShown(const GameObject& node, nlohmann::ordered_json& shown) {
    if (!node.ActiveInHierarchy()) {
        return;
    }
    if (const Text* text = node.GetComponent<Text>()) {
        shown[UiPathOf(node)] = text->text;
    }
    if (const Image* image = node.GetComponent<Image>()) {
        shown[UiPathOf(node) + "#image"] = fmt::format("{} {:g}", image->ShownSprite(), image->FillAmount());
    }
    if (const CanvasGroup* group = node.GetComponent<CanvasGroup>()) {
        shown[UiPathOf(node) + "#alpha"] = group->alpha;
    }
    for (const auto& child : node.Children()) {
        AddShown(*child, shown);
    }
}

CommandResult Screen(ScriptContext& context, const CommandArgs& args) {
    if (!args.empty()) {
        return CommandResult::Error("usage: screen");
    }
    WindowMgr& windows = WindowMgr::Instance();
    // The ordered JSON type keeps insertion order, so the line follows the open list and then each
    // window's tree.
    nlohmann::ordered_json shown = nlohmann::ordered_json::object();
    for (const std::string& name : windows.openList) {
        if (const BaseWindow* window = windows.GetWindow(name)) {
            AddShown(*window->gameObject(), shown);
        }
    }
    context.out << shown.dump() << std::endl;
    return CommandResult::Done();
}

}  // namespace

void RegisterControlCommands(CommandRegistry& commands) {
    commands.Add("buttons", "buttons WINDOW", Buttons);
    commands.Add("screen", "screen", Screen);
}

}  // namespace pawtel
