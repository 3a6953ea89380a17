#include "automation/ui_commands.hpp"

#include <string>

#include <fmt/format.h>
#include "automation/command_registry.hpp"
#include "automation/ui_paths.hpp"
#include "engine/scene/game_object.hpp"

#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_system.hpp"

namespace pawtel {
namespace {

// Headless with --views off nothing looks at the interface, so what only feeds the screen (the
// running coin total, the timers) is not kept up to date: a read would tell an old value.
CommandResult NotKeptUpToDate() {
    return CommandResult::Refused("the interface is not kept up to date with --views off");
}

CommandResult ShowText(ScriptContext& context, const CommandArgs& args) {
    if (args.size() != 1) {
        return CommandResult::Error("usage: text PATH");
    }
    if (!UiSystem::Instance().ScreenShown()) {
        return NotKeptUpToDate();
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
    return CommandResult::Done();
}

// What an image shows: its sprite, whether it is on screen (it and every parent active), and how
// much of it is filled.
CommandResult ShowImage(ScriptContext& context, const CommandArgs& args) {
    if (args.size() != 1) {
        return CommandResult::Error("usage: image PATH");
    }
    if (!UiSystem::Instance().ScreenShown()) {
        return NotKeptUpToDate();
    }
    const GameObject* object = FindUiObject(args[0]);
    if (object == nullptr) {
        return CommandResult::Refused("no such object " + std::string(args[0]));
    }
    const Image* image = object->GetComponent<Image>();
    if (image == nullptr) {
        return CommandResult::Refused(std::string(args[0]) + " has no image");
    }
    const std::string_view sprite = image->ShownSprite();
    context.out << fmt::format("{} {} {:g}", sprite.empty() ? "-" : sprite,
                               object->ActiveInHierarchy() ? "shown" : "hidden", image->FillAmount())
                << std::endl;
    return CommandResult::Done();
}

}  // namespace

void RegisterUiCommands(CommandRegistry& commands) {
    commands.Add("text", "text PATH", ShowText);
    commands.Add("image", "image PATH", ShowImage);
}

}  // namespace pawtel
