#pragma once

#include "engine/services/backend.hpp"
#include "platform/window_size.hpp"

namespace pawtel {

// No window: every frame is exactly 1/60 s of game time and runs as fast as the CPU allows. The
// screen is laid out and hit-tested at the size the window would have, so a script's clicks land
// on the same controls headless as in the window.
class HeadlessBackend : public Backend {
  public:
    static constexpr double FRAME_SECONDS = 1.0 / 60.0;

    explicit HeadlessBackend(WindowSize size = {}) { GetInput().SetViewport({size.width, size.height}); }

    bool IsHeadless() const override { return true; }
    double NextFrameSeconds() override { return FRAME_SECONDS; }
    void PollEvents(FrameEvents&) override {}
    void Present(const FrameView&) override {}
    bool WriteScreenshot(const std::string& path) override;
};

}  // namespace pawtel
