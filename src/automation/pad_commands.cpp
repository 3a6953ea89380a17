/*
 * Lets a script act as a game controller. The commands turn their arguments into one InputStep,
 * and Play queues it on the backend's input and runs frames until the queue is empty, so the
 * effect has passed through the game loop before the script goes on. The state field reads the
 * same input object back.
 */
#include "automation/pad_commands.hpp"

#include <nlohmann/json.hpp>

#include <string>

#include "automation/command_registry.hpp"
#include "automation/script_number.hpp"
#include "automation/state_dump.hpp"
#include "core/game_loop.hpp"
#include "engine/services/input.hpp"

namespace pawtel {
namespace {

constexpr const char* PAD_USAGE =
    "pad connect|disconnect|a|b|x|y|back|start|leftshoulder|rightshoulder|dpup|dpdown|dpleft|dpright";
constexpr const char* AXIS_USAGE = "padaxis leftx|lefty|rightx|righty|lefttrigger|righttrigger VALUE";

Input& InputOf(ScriptContext& context) {
    return context.loop.GetBackend().GetInput();
}

// Blocks the script while frames run. The loop also ends when RunFrame returns false, and the
// answer is still ok then, even if the step is left in the queue.
CommandResult Play(ScriptContext& context, const InputStep& step) {
    Input& input = InputOf(context);
    input.Queue(step);
    while (input.HasQueued() && context.loop.RunFrame()) {
    }
    return CommandResult::Ok();
}

CommandResult Pad(ScriptContext& context, const CommandArgs& args) {
    if (args.size() != 1) {
        return CommandResult::Error(std::string("usage: ") + PAD_USAGE);
    }
    InputStep step;
    // Plugging in and pulling out are handled before the button lookup, because they are separate
    // kinds of step and not buttons.
    if (args[0] == "connect" || args[0] == "disconnect") {
        step.kind = args[0] == "connect" ? InputStep::Kind::PadAdded : InputStep::Kind::PadRemoved;
        return Play(context, step);
    }
    const std::optional<PadButton> button = PadButtonNamed(args[0]);
    if (!button) {
        return CommandResult::Error("unknown button " + std::string(args[0]) + "; " + PAD_USAGE);
    }
    step.kind = InputStep::Kind::PadButton;
    step.padButton = *button;
    return Play(context, step);
}

CommandResult PadAxisCommand(ScriptContext& context, const CommandArgs& args) {
    // Both lookups depend on the argument count, so args is not indexed when it is too short; a
    // wrong count, an unknown axis and a bad number all end in the same usage text.
    const std::optional<PadAxis> axis = args.size() == 2 ? PadAxisNamed(args[0]) : std::nullopt;
    const std::optional<double> value = args.size() == 2 ? ParseScriptNumber(args[1]) : std::nullopt;
    if (!axis || !value || *value < -1.0 || *value > 1.0) {
        return CommandResult::Error(std::string("usage: ") + AXIS_USAGE + " (VALUE from -1 to 1)");
    }
    InputStep step;
    step.kind = InputStep::Kind::PadAxis;
    step.padAxis = *axis;
    step.padValue = static_cast<float>(*value);
    return Play(context, step);
}

std::string_view DeviceName(InputDevice device) {
    switch (device) {
        case InputDevice::Keys:
            return "keys";
        case InputDevice::Pad:
            return "pad";
        // Devices other than keys and pad are reported as the pointer.
        default:
            return "pointer";
    }
}

}  // namespace

void RegisterPadCommands(CommandRegistry& commands, StateDump& state) {
    commands.Add("pad", PAD_USAGE, Pad);
    commands.Add("padaxis", AXIS_USAGE, PadAxisCommand);
    state.Add("pad", [](GameLoop& loop) {
        const Input& input = loop.GetBackend().GetInput();
        return nlohmann::ordered_json{{"connected", input.Pad().ConnectedCount()},
                                      {"lastDevice", DeviceName(input.LastDevice())}};
    });
}

}  // namespace pawtel
