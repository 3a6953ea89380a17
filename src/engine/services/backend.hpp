#pragma once

#include <string>
#include <string_view>

#include "engine/services/input.hpp"

namespace pawtel {

// What the platform reports between two frames.
struct FrameEvents {
    bool quitRequested = false;
    // The window was minimised or hidden (left) or shown again (came back); keyboard focus alone
    // does not count as leaving.
    bool left = false;
    bool cameBack = false;
};

// What a frame asks the platform to show. It grows with the renderer; for now the window shows
// the name of the game state.
struct FrameView {
    std::string_view caption;
    // Start-up frames: each one only moves the loading a step, so none waits for the frame cap
    // or vsync.
    bool uncapped = false;
};

class Renderer;

// CPU time the window spent on each frame, from the end of one swap to the start of the next
// (waiting for vsync or the frame cap is not counted).
struct FrameTimes {
    static constexpr int RECENT_CAPACITY = 1024;
    long frames = 0;
    double totalSeconds = 0.0;
    double maxSeconds = 0.0;
    double lastSeconds = 0.0;
    // The latest frames, oldest overwritten first: frame i is at recent[i % RECENT_CAPACITY].
    float recent[RECENT_CAPACITY] = {};

    void Add(double seconds);
    double MeanSeconds() const { return frames > 0 ? totalSeconds / static_cast<double>(frames) : 0.0; }
};

inline void FrameTimes::Add(double seconds) {
    recent[frames % RECENT_CAPACITY] = static_cast<float>(seconds);
    ++frames;
    totalSeconds += seconds;
    lastSeconds = seconds;
    maxSeconds = seconds > maxSeconds ? seconds : maxSeconds;
}

// The front end the frame loop runs on: a real window or the headless null backend.
class Backend {
  public:
    virtual ~Backend() = default;
    virtual bool IsHeadless() const = 0;
    // Seconds of game time the coming frame covers.
    virtual double NextFrameSeconds() = 0;
    virtual void PollEvents(FrameEvents& events) = 0;
    virtual void Present(const FrameView& view) = 0;
    // Writes the last presented frame as PNG; false (with a log line) when there is none.
    virtual bool WriteScreenshot(const std::string& path) = 0;
    // What draw passes draw through between two presents; headless runs have none.
    virtual Renderer* GetRenderer() { return nullptr; }
    // Only a real window measures its frames.
    virtual const FrameTimes* GetFrameTimes() const { return nullptr; }
    // The window feeds it from its events; headless scripts push taps into it.
    Input& GetInput() { return input_; }

  private:
    Input input_;
};

}  // namespace pawtel
