#pragma once

#include <functional>
#include <vector>

#include "engine/services/backend.hpp"
#include "engine/services/clock.hpp"
#include "engine/services/renderer.hpp"

namespace pawtel {

class Launch;

// The frame loop shared by the window and the headless front end. One frame:
//   1. platform events (quit, leaving, coming back)
//   2. frame time, and the headless clock moves with it
//   3. input passes (the interface takes its taps and keys), components (Launch drives the managers in their
//   fixed order), tweens, then routines
//   4. the store commits what changed, at most once a second
//   5. objects destroyed during the frame are freed, then the draw passes draw through the
//      backend's renderer (in the order added: the world, then the interface) and the frame is shown
class GameLoop {
  public:
    // manualClock: the clock to advance with frame time, or nullptr (the real clock runs by
    // itself). fixedStep: every frame covers exactly 1/60 s, whatever the front end measured, so
    // that a script plays the same on a window as headless.
    GameLoop(Backend& backend, ManualClock* manualClock, bool fixedStep);

    // Creates the start-up object; the boot runs over the following frames.
    void Boot();
    // Runs one frame; false once the game has quit.
    bool RunFrame();
    // Runs one frame's play without drawing it (fast-forwards a drawn game); false once quit.
    bool Step();
    // The application is left (minimised) or comes back; play and sound are suspended while left.
    void Leave();
    void ComeBack();
    // Orderly quit: records the moment of leaving and saves.
    void Quit();
    // Drawn every frame in the order added, when the backend has a renderer. While no pass is
    // added, the window shows the name of the game state instead.
    void AddDrawPass(std::function<void(Renderer&)> pass) { drawPasses_.push_back(std::move(pass)); }
    // Run every frame that is played, drawn or not, in the order added, before the components:
    // they hand the frame's input (from the window or a script's queue) to the interface and the
    // scene, so a headless run is hit-tested exactly as a window.
    void AddInputPass(std::function<void(const Input&)> pass) { inputPasses_.push_back(std::move(pass)); }

    bool IsLeft() const { return left_; }
    bool HasQuit() const { return quit_; }
    Backend& GetBackend() { return backend_; }
    ManualClock* GetManualClock() { return manualClock_; }

  private:
    void HandleEvents();
    void Present();
    void NoteMainScreen();

    Backend& backend_;
    ManualClock* manualClock_;
    bool fixedStep_;
    Launch* launch_ = nullptr;
    bool left_ = false;
    bool quit_ = false;
    bool mainScreenShown_ = false;
    std::vector<std::function<void(Renderer&)>> drawPasses_;
    std::vector<std::function<void(const Input&)>> inputPasses_;
};

}  // namespace pawtel
