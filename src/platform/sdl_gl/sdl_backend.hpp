#pragma once

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/services/backend.hpp"
#include "platform/sdl_gl/frame_pace.hpp"
#include "platform/sdl_gl/frame_timer.hpp"
#include "platform/sdl_gl/gl_batch_renderer.hpp"
#include "platform/sdl_gl/gl_text_renderer.hpp"
#include "platform/sdl_gl/sdl_controllers.hpp"
#include "platform/sdl_gl/window_presence.hpp"
#include "platform/window_size.hpp"

namespace pawtel {

// The window a person plays in: SDL2 for the window and events, an OpenGL 3.3 core context
// through libepoxy for drawing, SDL2_ttf for text. Draw passes draw through GetRenderer() between
// two presents; Present shows what they drew (and the caption, when there is one, over it).
class SdlBackend : public Backend {
  public:
    static constexpr int WINDOW_WIDTH = WindowSize{}.width;
    static constexpr int WINDOW_HEIGHT = WindowSize{}.height;

    struct PixelSize {
        int width = 0;
        int height = 0;
    };

    // nullptr with the reason in `error` when there is no display or no GL 3.3 core context.
    // Sprites are looked up under `resourceRoot` (the folder holding Atlas/).
    static std::unique_ptr<SdlBackend> Create(std::string& error,
                                              const std::filesystem::path& resourceRoot = "data",
                                              WindowSize windowSize = {});
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    bool IsHeadless() const override { return false; }
    double NextFrameSeconds() override;
    void PollEvents(FrameEvents& events) override;
    void Present(const FrameView& view) override;
    bool WriteScreenshot(const std::string& path) override;
    Renderer* GetRenderer() override { return renderer_.get(); }
    const FrameTimes* GetFrameTimes() const override { return &frameTimes_; }

    // The framebuffer in pixels: larger than the window size on high-DPI screens.
    PixelSize DrawableSize() const;
    bool HasVsync() const { return vsync_; }
    // Desktop full screen (the window covers its display at the display's own resolution) or the
    // window as it was; false, with a log line, when the window cannot switch. The drawable size
    // follows once the window system has answered, and every frame reads it anew.
    bool SetFullScreen(bool on);
    bool IsFullScreen() const;
    const GlTextRenderer& Text() const { return *text_; }
    void SetResourceRoot(const std::filesystem::path& root) { renderer_->SetResourceRoot(root); }
    const GlBatchRenderer& BatchRenderer() const { return *renderer_; }

  private:
    void StartControllers();
    SdlBackend();
    bool Init(std::string& error, WindowSize windowSize);
    bool OpenWindow(std::string& error, WindowSize windowSize);
    void StartText();
    // Flushes this frame's draws, or (replay) draws the last flushed frame again.
    void DrawFrame(bool replay);
    void WaitForFrameSlot(double slotSeconds) const;

    bool videoStarted_ = false;
    bool ttfStarted_ = false;
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    std::unique_ptr<GlTextRenderer> text_;
    std::unique_ptr<GlBatchRenderer> renderer_;
    FrameTimes frameTimes_;
    bool vsync_ = false;
    int swapInterval_ = 0;
    FrameTimer timer_;
    uint64_t lastSwapCount_ = 0;
    WindowPresence presence_;
    // Closed before SDL shuts down.
    std::unique_ptr<SdlControllers> controllers_;
    // The size the window goes back to when it leaves full screen.
    WindowSize windowed_;
    std::string caption_;
    bool presented_ = false;
    std::vector<uint8_t> screenshotPixels_;
};

}  // namespace pawtel
