#pragma once

#include <SDL.h>

#include <map>
#include <optional>
#include <vector>

#include "engine/services/input.hpp"

namespace pawtel {

// The game controllers of the window, through the controller API and SDL's own mapping database:
// each one plugged in (at start or later) is opened and told to the input, each one pulled out is
// closed and told too; a removal of one never opened is ignored.
//
// A script's controller steps are played on a virtual controller of SDL's, so they come back as
// the same device and button events a real one sends: "connect" attaches it, "disconnect"
// detaches it, a button is held down for the frame it is pressed in, an axis stays where it was put.
class SdlControllers {
  public:
    SdlControllers() = default;
    ~SdlControllers();
    SdlControllers(const SdlControllers&) = delete;
    SdlControllers& operator=(const SdlControllers&) = delete;

    // Starts the controller subsystem; false (and a log line) when it cannot, and the game then
    // plays without controllers.
    bool Init();
    // After the frame's events: lets go of the virtual buttons they pressed.
    void EndEvents();
    // A controller's event (device, button, axis) told to the input; others are left alone.
    void Apply(const SDL_Event& event, Input& input);
    void PlayScripted(const InputStep& step);

  private:
    void Open(int deviceIndex, Input& input);
    void Close(SDL_JoystickID instance, Input& input);
    void DetachVirtual();

    bool started_ = false;
    std::map<SDL_JoystickID, SDL_GameController*> open_;
    SDL_Joystick* virtual_ = nullptr;
    std::vector<SDL_GameControllerButton> heldButtons_;
};

}  // namespace pawtel
