#pragma once

#include "engine/services/backend.hpp"

namespace pawtel {

// No window: every frame is exactly 1/60 s of game time and runs as fast as the CPU allows.
class HeadlessBackend : public Backend {
  public:
    static constexpr double FRAME_SECONDS = 1.0 / 60.0;

    bool IsHeadless() const override { return true; }
    double NextFrameSeconds() override { return FRAME_SECONDS; }
    void PollEvents(FrameEvents&) override {}
    void Present(const FrameView&) override {}
    bool WriteScreenshot(const std::string& path) override;
};

}  // namespace pawtel
