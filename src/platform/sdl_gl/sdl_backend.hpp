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
// two presents; Present shows what they drew (and the caption, when there is one, over it). A
// frame that changed no pixel is not swapped: the window keeps showing the picture it has.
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
    // Frames swapped onto the screen, and frames drawn that changed nothing there, so not swapped.
    uint64_t FramesShown() const { return framesShown_; }
    uint64_t FramesKept() const { return framesKept_; }

  private:
    void StartControllers();
    SdlBackend();
    bool Init(std::string& error, WindowSize windowSize);
    bool OpenWindow(std::string& error, WindowSize windowSize);
    void StartText();
    // The flushed picture and the caption over it, into the window's back buffer; `drawAgain`
    // after a swap, which leaves the back buffer undefined.
    void ShowFrame(bool drawAgain);
    double SecondsSince(uint64_t count) const;
    void WaitForFrameSlot(double slotSeconds, bool wakeForEvents) const;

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
    // When the previous frame ended, its wait for the frame slot included.
    uint64_t frameEndCount_ = 0;
    WindowPresence presence_;
    // Closed before SDL shuts down.
    std::unique_ptr<SdlControllers> controllers_;
    // The size the window goes back to when it leaves full screen.
    WindowSize windowed_;
    std::string caption_;
    bool presented_ = false;
    // The window's picture must be presented even if no pixel changed.
    bool mustShow_ = true;
    uint64_t framesShown_ = 0;
    uint64_t framesKept_ = 0;
    std::vector<uint8_t> screenshotPixels_;
};

}  // namespace pawtel
