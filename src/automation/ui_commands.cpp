#include "automation/ui_commands.hpp"

#include <optional>
#include <string>

#include <fmt/format.h>
#include "automation/command_registry.hpp"
#include "automation/ui_paths.hpp"
#include "engine/scene/game_object.hpp"

#include "engine/ui/canvas.hpp"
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

// How a control is drawn this frame: its rectangle upright in window pixels (a held button's
// pressed down), how far it is turned counter-clockwise, and its opacity (its groups' and its own
// picture's or text's; 0 while it or a parent is hidden).
CommandResult ShowDrawn(ScriptContext& context, const CommandArgs& args) {
    if (args.size() != 1) {
        return CommandResult::Error("usage: drawn PATH");
    }
    if (!UiSystem::Instance().ScreenShown()) {
        return NotKeptUpToDate();
    }
    const GameObject* object = FindUiObject(args[0]);
    const Canvas* canvas = object != nullptr ? UiLayout::CanvasOf(*object) : nullptr;
    const std::optional<UiDrawn> drawn = object != nullptr ? UiSystem::DrawnOf(*object) : std::nullopt;
    if (canvas == nullptr || !drawn) {
        return CommandResult::Refused("no such object " + std::string(args[0]));
    }
    const UiGraphic* graphic = object->GetComponent<UiGraphic>();
    const UiRect rect = drawn->space.CanvasRect();
    const glm::vec2 a = canvas->CanvasToScreen(rect.min);
    const glm::vec2 b = canvas->CanvasToScreen(rect.Max());
    const glm::vec2 low = glm::min(a, b);
    const glm::vec2 size = glm::abs(b - a);
    context.out << fmt::format("{:.1f} {:.1f} {:.1f} {:.1f} {:.1f} {:.2f}", low.x, low.y, size.x, size.y,
                               drawn->space.rotationDegrees,
                               object->ActiveInHierarchy()
                                   ? drawn->alpha * (graphic != nullptr ? graphic->color.a : 1.0f)
                                   : 0.0f)
                << std::endl;
    return CommandResult::Done();
}

}  // namespace

void RegisterUiCommands(CommandRegistry& commands) {
    commands.Add("text", "text PATH", ShowText);
    commands.Add("image", "image PATH", ShowImage);
    commands.Add("drawn", "drawn PATH", ShowDrawn);
}

}  // namespace pawtel
