/*
 * Lets a script press buttons and read texts by object path. Both commands find their object
 * through the same lookup, then answer with a refusal at the first condition that fails. A tap
 * goes through the UI system's raycast and pointer events instead of calling the button, so a
 * covered button can't be pressed.
 */
#include "automation/ui_commands.hpp"

#include <string>

#include "automation/command_registry.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_system.hpp"
#include "ui/ui_root_two_d.hpp"

namespace pawtel {
namespace {

// Window paths start at the window's name ("TopDataWindow/Root/..."), looked up on every layer;
// any other path is a path from a scene root.
GameObject* FindUiObject(std::string_view path) {
    if (UIRootTwoD::Exists()) {
        const UIRootTwoD& root = UIRootTwoD::Instance();
        // "TopDataWindow/Root" is searched as "Win_TopDataWindow/Root".
        const std::string windowPath = "Win_" + std::string(path);
        // The first layer with a match wins, so the order matters when the same path exists on two
        // layers.
        for (GameObject* layer : {root.systemCanvas, root.tipCanvas, root.modalCanvas, root.normalCanvas}) {
            if (GameObject* found = layer->Find(windowPath)) {
                return found;
            }
        }
    }
    // Reached when there is no UI root or no layer knows the path; here the path is used without
    // the prefix.
    return Scene::Current().Find(path);
}

// Walks up to the topmost parent and puts each name in front, giving for example
// "Win_Shop/Root/Buy".
std::string PathOf(const GameObject& object) {
    std::string path = object.Name();
    for (const GameObject* node = object.Parent(); node != nullptr; node = node->Parent()) {
        path = node->Name() + "/" + path;
    }
    return path;
}

CommandResult Tap(ScriptContext&, const CommandArgs& args) {
    if (args.size() != 1) {
        return CommandResult::Error("usage: tap PATH");
    }
    GameObject* object = FindUiObject(args[0]);
    if (object == nullptr) {
        return CommandResult::Refused("no such object " + std::string(args[0]));
    }
    Button* button = object->GetComponent<Button>();
    if (button == nullptr) {
        return CommandResult::Refused(std::string(args[0]) + " is not a button");
    }
    // State is tested before position, so a hidden or disabled button is reported as such and not
    // as covered.
    if (!object->ActiveInHierarchy()) {
        return CommandResult::Refused(std::string(args[0]) + " is not active");
    }
    if (!button->IsInteractableInHierarchy()) {
        return CommandResult::Refused(std::string(args[0]) + " is not interactable");
    }
    const std::optional<glm::vec2> point = UiSystem::ScreenCenterOf(*object);
    if (!point) {
        return CommandResult::Refused(std::string(args[0]) + " is on no canvas");
    }
    GameObject* hit = UiSystem::Instance().Raycast(*point);
    bool reachable = false;
    // The ray may hit a child of the button, such as its label, so the hit counts when the button
    // is found among its parents. With no hit the loop doesn't run and the tap is refused.
    for (const GameObject* node = hit; node != nullptr && !reachable; node = node->Parent()) {
        reachable = node == object;
    }
    if (!reachable) {
        return CommandResult::Refused(
            std::string(args[0]) + " is covered by " +
            (hit != nullptr ? PathOf(*hit) : std::string("nothing that takes a tap")));
    }
    // Down and up share one point and no frame runs between them, so the interface can't move in
    // the middle of a tap.
    UiSystem::Instance().PointerDown(*point);
    UiSystem::Instance().PointerUp(*point);
    return CommandResult::Ok();
}

CommandResult ShowText(ScriptContext& context, const CommandArgs& args) {
    if (args.size() != 1) {
        return CommandResult::Error("usage: text PATH");
    }
    GameObject* object = FindUiObject(args[0]);
    if (object == nullptr) {
        return CommandResult::Refused("no such object " + std::string(args[0]));
    }
    const Text* text = object->GetComponent<Text>();
    if (text == nullptr) {
        return CommandResult::Refused(std::string(args[0]) + " has no text");
    }
    context.out << text->text << std::endl;
    // Done instead of Ok, as the runner would print an "ok" line after the text.
    return CommandResult::Done();
}

}  // namespace

void RegisterUiCommands(CommandRegistry& commands) {
    commands.Add("tap", "tap PATH", Tap);
    commands.Add("text", "text PATH", ShowText);
}

}  // namespace pawtel
