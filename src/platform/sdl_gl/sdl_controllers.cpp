/*
 * Carries game controller activity in two directions: SDL controller events become calls on the
 * input, and scripted steps are written to a virtual SDL joystick. That joystick is announced like
 * real hardware, so its presses return through Apply and need no separate path. Init comes first;
 * in a frame, scripted steps must be played before SDL's events are read, and EndEvents follows
 * once they have been applied. Opened controllers are keyed by instance ID, which stays fixed
 * while device indices shift.
 */
#include "platform/sdl_gl/sdl_controllers.hpp"

#include <limits>

#include "engine/services/log.hpp"

namespace pawtel {
namespace {

// Position is the PadButton value, so the order must match that enum. PlayScripted indexes it
// directly and PadButtonOf searches it backwards. A missing entry at the end would be zero, which
// SDL reads as button A.
constexpr std::array<SDL_GameControllerButton, static_cast<size_t>(PadButton::Count)> SDL_BUTTONS{
    SDL_CONTROLLER_BUTTON_A,
    SDL_CONTROLLER_BUTTON_B,
    SDL_CONTROLLER_BUTTON_X,
    SDL_CONTROLLER_BUTTON_Y,
    SDL_CONTROLLER_BUTTON_BACK,
    SDL_CONTROLLER_BUTTON_START,
    SDL_CONTROLLER_BUTTON_LEFTSHOULDER,
    SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
    SDL_CONTROLLER_BUTTON_DPAD_UP,
    SDL_CONTROLLER_BUTTON_DPAD_DOWN,
    SDL_CONTROLLER_BUTTON_DPAD_LEFT,
    SDL_CONTROLLER_BUTTON_DPAD_RIGHT,
};
// Ordered by PadAxis value, under the same rule as the buttons; a missing entry would read as the
// left stick's X axis.
constexpr std::array<SDL_GameControllerAxis, static_cast<size_t>(PadAxis::Count)> SDL_AXES{
    SDL_CONTROLLER_AXIS_LEFTX,  SDL_CONTROLLER_AXIS_LEFTY,       SDL_CONTROLLER_AXIS_RIGHTX,
    SDL_CONTROLLER_AXIS_RIGHTY, SDL_CONTROLLER_AXIS_TRIGGERLEFT, SDL_CONTROLLER_AXIS_TRIGGERRIGHT,
};

// 32767, the divisor for incoming axis values and the multiplier for scripted ones. SDL's lowest
// value, -32768, therefore comes out slightly below -1.
constexpr float AXIS_FULL = static_cast<float>(std::numeric_limits<Sint16>::max());

}  // namespace

// Handles are closed while the subsystem still runs. The virtual joystick may be held twice, as a
// controller in open_ and as virtual_, and both are let go before it is detached.
SdlControllers::~SdlControllers() {
    for (const auto& [instance, controller] : open_) {
        SDL_GameControllerClose(controller);
    }
    DetachVirtual();
    if (started_) {
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
}

bool SdlControllers::Init() {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        Log::WarningF("controllers: none can be used ({})", SDL_GetError());
        return false;
    }
    // SDL counts subsystem starts, so the destructor quits only what was started here.
    started_ = true;
    return true;
}

// Must run after the frame's events were read: a button pressed and released between two joystick
// updates would produce no event at all.
void SdlControllers::EndEvents() {
    if (virtual_ == nullptr || heldButtons_.empty()) {
        heldButtons_.clear();
        return;
    }
    for (SDL_GameControllerButton button : heldButtons_) {
        SDL_JoystickSetVirtualButton(virtual_, button, SDL_RELEASED);
    }
    heldButtons_.clear();
    // Sent now, so that a press of the same button on the next frame is a change SDL reports.
    SDL_JoystickUpdate();
}

namespace {

// Buttons outside the table, such as the guide button or stick clicks, give nullopt, and Apply
// drops them.
std::optional<PadButton> PadButtonOf(Uint8 sdlButton) {
    for (size_t i = 0; i < SDL_BUTTONS.size(); ++i) {
        if (SDL_BUTTONS[i] == sdlButton) {
            return static_cast<PadButton>(i);
        }
    }
    return std::nullopt;
}

std::optional<PadAxis> PadAxisOf(Uint8 sdlAxis) {
    for (size_t i = 0; i < SDL_AXES.size(); ++i) {
        if (SDL_AXES[i] == sdlAxis) {
            return static_cast<PadAxis>(i);
        }
    }
    return std::nullopt;
}

// Where SDL lists the virtual controller now: indices move as devices come and go.
int DeviceIndexOf(SDL_Joystick* joystick) {
    // Needs the joystick still open, since the instance ID is read from its handle.
    const SDL_JoystickID instance = SDL_JoystickInstanceID(joystick);
    for (int index = 0; index < SDL_NumJoysticks(); ++index) {
        if (SDL_JoystickGetDeviceInstanceID(index) == instance) {
            return index;
        }
    }
    return -1;
}

}  // namespace

void SdlControllers::Apply(const SDL_Event& event, Input& input) {
    switch (event.type) {
        case SDL_CONTROLLERBUTTONDOWN:
            if (const std::optional<PadButton> button = PadButtonOf(event.cbutton.button)) {
                input.PadButtonPressed(*button);
            }
            break;
        case SDL_CONTROLLERAXISMOTION:
            if (const std::optional<PadAxis> axis = PadAxisOf(event.caxis.axis)) {
                input.PadAxisMoved(*axis, static_cast<float>(event.caxis.value) / AXIS_FULL);
            }
            break;
        // For an added device SDL puts a device index in `which`; for a removed one it puts an
        // instance ID. That is why Open and Close take different kinds of number.
        case SDL_CONTROLLERDEVICEADDED:
            Open(event.cdevice.which, input);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            Close(event.cdevice.which, input);
            break;
        default:
            break;
    }
}

void SdlControllers::Open(int deviceIndex, Input& input) {
    // The same device may be announced twice (at start and by the first events).
    const SDL_JoystickID instance = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    if (open_.contains(instance)) {
        return;
    }
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (controller == nullptr) {
        Log::WarningF("controllers: cannot open device {} ({})", deviceIndex, SDL_GetError());
        return;
    }
    // Recorded only after a successful open, so PadAdded and PadRemoved stay paired: Close finds
    // nothing for a device that failed to open.
    open_[instance] = controller;
    input.PadAdded();
    Log::InfoF("controllers: {} plugged in",
               SDL_GameControllerName(controller) ? SDL_GameControllerName(controller) : "a controller");
}

void SdlControllers::Close(SDL_JoystickID instance, Input& input) {
    const auto found = open_.find(instance);
    if (found == open_.end()) {
        return;
    }
    SDL_GameControllerClose(found->second);
    open_.erase(found);
    input.PadRemoved();
    Log::Info("controllers: one pulled out");
}

void SdlControllers::DetachVirtual() {
    if (virtual_ == nullptr) {
        return;
    }
    // The index has to be found before the close, because the lookup reads the instance ID through
    // virtual_.
    const int index = DeviceIndexOf(virtual_);
    SDL_JoystickClose(virtual_);
    virtual_ = nullptr;
    heldButtons_.clear();
    if (index >= 0) {
        SDL_JoystickDetachVirtual(index);
    }
}

void SdlControllers::PlayScripted(const InputStep& step) {
    switch (step.kind) {
        case InputStep::Kind::PadAdded: {
            if (virtual_ != nullptr) {
                return;
            }
            // A scripted run's controller plays whichever window has the keyboard focus, as its
            // keys and clicks do: runs side by side share one display.
            SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
            SDL_VirtualJoystickDesc desc{};
            desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
            desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
            // One raw axis and button per SDL controller value, so entries of SDL_AXES and
            // SDL_BUTTONS are valid indices on this joystick.
            desc.naxes = SDL_CONTROLLER_AXIS_MAX;
            desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
            desc.name = "scripted controller";
            const int index = SDL_JoystickAttachVirtualEx(&desc);
            virtual_ = index >= 0 ? SDL_JoystickOpen(index) : nullptr;
            if (virtual_ == nullptr) {
                Log::ErrorF("controllers: no scripted controller ({})", SDL_GetError());
            }
            break;
        }
        case InputStep::Kind::PadRemoved:
            DetachVirtual();
            break;
        case InputStep::Kind::PadButton:
            if (virtual_ != nullptr) {
                const SDL_GameControllerButton button = SDL_BUTTONS[static_cast<size_t>(step.padButton)];
                // This only sets the state; SDL turns it into an event at its next joystick
                // update. Remembering the button lets EndEvents release it.
                SDL_JoystickSetVirtualButton(virtual_, button, SDL_PRESSED);
                heldButtons_.push_back(button);
            }
            break;
        case InputStep::Kind::PadAxis:
            if (virtual_ != nullptr) {
                // padValue has to lie within -1 to 1 to fit Sint16: 1 gives 32767, and 0.5 gives
                // 16383 after truncation. EndEvents does not reset axes.
                SDL_JoystickSetVirtualAxis(virtual_, SDL_AXES[static_cast<size_t>(step.padAxis)],
                                           static_cast<Sint16>(step.padValue * AXIS_FULL));
            }
            break;
        default:
            break;
    }
}

}  // namespace pawtel
