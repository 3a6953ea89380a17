#pragma once

#include <string>
#include <string_view>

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
};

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
};

}  // namespace pawtel
