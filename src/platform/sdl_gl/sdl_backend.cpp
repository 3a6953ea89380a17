#include "platform/sdl_gl/sdl_backend.hpp"

#include <SDL_ttf.h>
#include <epoxy/gl.h>
#include <malloc.h>

#include <algorithm>
#include <string_view>

#include "engine/services/log.hpp"
#include "platform/sdl_gl/font_finder.hpp"
#include "platform/sdl_gl/png_writer.hpp"
#include "platform/sdl_gl/sdl_input.hpp"

namespace pawtel {
namespace {

// Warm cream, #FFF4E0.
constexpr glm::vec4 BACKGROUND{0xFF / 255.0f, 0xF4 / 255.0f, 0xE0 / 255.0f, 1.0f};
constexpr int REQUIRED_GL_VERSION = 33;
constexpr int LARGE_BLOCK_BYTES = 1 << 20;
constexpr int FRAME_HEAP_BYTES = 8 << 20;
// GL keeps one flag per error kind, so a few reads clear them all; a lost context keeps
// reporting, hence the bound.
constexpr int MAX_PENDING_GL_ERRORS = 8;

void DiscardPendingGlErrors() {
    for (int i = 0; i < MAX_PENDING_GL_ERRORS && glGetError() != GL_NO_ERROR; ++i) {
    }
}

// SDL falls back to these when it finds no display; a window there is never seen, so it is
// refused unless someone asked for it by name.
bool IsInvisibleFallback(std::string_view driver) {
    return (driver == "offscreen" || driver == "dummy") && SDL_getenv("SDL_VIDEODRIVER") == nullptr;
}

void RequestGlContext() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    // Nothing is depth-tested, so no depth buffer is kept (SDL asks for one by default).
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

}  // namespace

std::unique_ptr<SdlBackend> SdlBackend::Create(std::string& error, const std::filesystem::path& resourceRoot,
                                               WindowSize windowSize) {
    std::unique_ptr<SdlBackend> backend(new SdlBackend());
    // A half-made backend is dropped here; its destructor releases whatever was made.
    if (!backend->Init(error, windowSize)) {
        return nullptr;
    }
    backend->SetResourceRoot(resourceRoot);
    return backend;
}

SdlBackend::SdlBackend() : timer_(SDL_GetPerformanceFrequency(), SDL_GetPerformanceCounter()) {}

SdlBackend::~SdlBackend() {
    GetInput().SetPadStepPlayer(nullptr);
    controllers_.reset();
    // GL objects (and the fonts the renderer holds) go while the context and SDL_ttf still run.
    text_.reset();
    renderer_.reset();
    if (context_ != nullptr) {
        SDL_GL_DeleteContext(context_);
    }
    if (window_ != nullptr) {
        SDL_DestroyWindow(window_);
    }
    if (ttfStarted_) {
        TTF_Quit();
    }
    if (videoStarted_) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        // Audio may still be running for someone else; only the last user shuts SDL down.
        if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) {
            SDL_Quit();
        }
    }
}

bool SdlBackend::Init(std::string& error, WindowSize windowSize) {
    // Blocks of a megabyte and more (texture storage, the zeros a new atlas page starts from) are
    // mapped apart and go back to the system when freed. glibc otherwise raises this bound after
    // the first such block is freed and serves the next ones from the heap, where each freed one
    // leaves a hole that the process keeps.
    mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK_BYTES);
    // Pinning that bound also pins the free top of the heap given back at 128 KB, while the GL
    // driver takes about 2 MB in 192 KB blocks for every frame's draws (more for a larger window)
    // and frees them after: the heap then shrank and regrew a dozen times a frame, faulting its
    // pages in afresh each time. Only what the frames really use stays held.
    mallopt(M_TRIM_THRESHOLD, FRAME_HEAP_BYTES);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no display to open a window on: ") + SDL_GetError();
        return false;
    }
    videoStarted_ = true;
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (IsInvisibleFallback(driver)) {
        error = "no display to open a window on (set DISPLAY, or run under xvfb-run, or use --headless)";
        return false;
    }
    if (!OpenWindow(error, windowSize)) {
        return false;
    }
    vsync_ = SDL_GL_SetSwapInterval(1) == 0;
    swapInterval_ = vsync_ ? 1 : 0;
    if (!vsync_) {
        Log::WarningF("window: no vsync ({}); frames are capped at 60 per second", SDL_GetError());
    }
    StartText();
    text_ = std::make_unique<GlTextRenderer>();
    if (!text_->Init(error)) {
        return false;
    }
    renderer_ = std::make_unique<GlBatchRenderer>();
    if (!renderer_->Init(error)) {
        return false;
    }
    renderer_->SetBackground(BACKGROUND);
    if (ttfStarted_) {
        const std::string font = FindFontPath();
        text_->OpenFont(font);
        renderer_->OpenFont(font);
    }
    const PixelSize size = DrawableSize();
    renderer_->SetViewport({size.width, size.height});
    GetInput().SetViewport({size.width, size.height});
    StartControllers();
    const uint64_t now = SDL_GetPerformanceCounter();
    timer_ = FrameTimer(SDL_GetPerformanceFrequency(), now);
    frameEndCount_ = now;
    return true;
}

bool SdlBackend::OpenWindow(std::string& error, WindowSize windowSize) {
    RequestGlContext();
    window_ = SDL_CreateWindow("Pawtel", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, windowSize.width,
                               windowSize.height,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window_ == nullptr) {
        error = std::string("cannot create the window: ") + SDL_GetError();
        return false;
    }
    // An idle game is watched, not played with the mouse: the screen must not dim or lock while
    // the hotels run. SDL's own default says so too, but a hint in the environment could undo it.
    SDL_DisableScreenSaver();
    context_ = SDL_GL_CreateContext(window_);
    if (context_ == nullptr) {
        error = std::string("OpenGL 3.3 core is not available: ") + SDL_GetError();
        return false;
    }
    if (SDL_GL_MakeCurrent(window_, context_) != 0) {
        error = std::string("cannot use the OpenGL context: ") + SDL_GetError();
        return false;
    }
    const int version = epoxy_gl_version();
    if (version < REQUIRED_GL_VERSION) {
        error = "OpenGL 3.3 core is not available: the driver offers " + std::to_string(version / 10) + "." +
                std::to_string(version % 10);
        return false;
    }
    const auto* glVersion = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    Log::InfoF("window: {} video, OpenGL {}", SDL_GetCurrentVideoDriver(),
               glVersion != nullptr ? glVersion : "?");
    return true;
}

void SdlBackend::StartText() {
    ttfStarted_ = TTF_Init() == 0;
    if (!ttfStarted_) {
        Log::ErrorF("text: SDL_ttf cannot start: {}; captions are not drawn", TTF_GetError());
    }
}

double SdlBackend::NextFrameSeconds() {
    return timer_.Advance(SDL_GetPerformanceCounter());
}

void SdlBackend::PollEvents(FrameEvents& events) {
    const PixelSize size = DrawableSize();
    int windowWidth = 0;
    int windowHeight = 0;
    SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
    const glm::vec2 pixelsPerPoint{windowWidth > 0 ? static_cast<float>(size.width) / windowWidth : 1.0f,
                                   windowHeight > 0 ? static_cast<float>(size.height) / windowHeight : 1.0f};
    renderer_->SetViewport({size.width, size.height});
    GetInput().SetViewport({size.width, size.height});
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        presence_.Apply(event, events);
        // What the window showed may be gone (uncovered, or shown again): the kept picture is
        // presented again, changed or not.
        if (event.type == SDL_WINDOWEVENT &&
            (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SHOWN ||
             event.window.event == SDL_WINDOWEVENT_RESTORED)) {
            mustShow_ = true;
        }
        ApplyInputEvent(event, pixelsPerPoint, GetInput());
        if (controllers_ != nullptr) {
            controllers_->Apply(event, GetInput());
        }
    }
    if (controllers_ != nullptr) {
        controllers_->EndEvents();
    }
}

void SdlBackend::StartControllers() {
    controllers_ = std::make_unique<SdlControllers>();
    if (!controllers_->Init()) {
        controllers_.reset();
        return;
    }
    GetInput().SetPadStepPlayer([this](const InputStep& step) { controllers_->PlayScripted(step); });
}

bool SdlBackend::SetFullScreen(bool on) {
    if (on == IsFullScreen()) {
        return true;
    }
    if (on) {
        SDL_GetWindowSize(window_, &windowed_.width, &windowed_.height);
    }
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::ErrorF("window: cannot {} full screen: {}", on ? "enter" : "leave", SDL_GetError());
        return false;
    }
    // Without a window manager nobody gives the window its old size back, so it is asked for.
    if (!on) {
        SDL_SetWindowSize(window_, windowed_.width, windowed_.height);
    }
    return true;
}

bool SdlBackend::IsFullScreen() const {
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
}

SdlBackend::PixelSize SdlBackend::DrawableSize() const {
    PixelSize size;
    SDL_GL_GetDrawableSize(window_, &size.width, &size.height);
    return size;
}

void SdlBackend::Present(const FrameView& view) {
    // A minimised or hidden window draws nothing; the loop sleeps until an event may bring it back.
    if (presence_.IsAway()) {
        SDL_WaitEventTimeout(nullptr, static_cast<int>(FramePace::AWAY_WAKE_SECONDS * 1000.0));
        frameEndCount_ = SDL_GetPerformanceCounter();
        return;
    }
    // Compared first so that a steady caption costs no allocation.
    if (caption_ != view.caption) {
        caption_.assign(view.caption);
        mustShow_ = true;
    }
    const FramePace pace{.uncapped = view.uncapped, .focused = presence_.IsFocused(), .vsync = vsync_};
    const double sinceShown = presented_ ? SecondsSince(frameEndCount_) : FramePace::FRONT_SECONDS;
    if (!pace.Draws(sinceShown)) {
        renderer_->Discard();
        return;
    }
    renderer_->Flush();
    if (renderer_->PictureUnchanged() && !mustShow_) {
        frameTimes_.Add(SecondsSince(frameEndCount_));
        ++framesKept_;
        WaitForFrameSlot(pace.IdleSeconds(), true);
        frameEndCount_ = SDL_GetPerformanceCounter();
        return;
    }
    if (pace.SwapInterval() != swapInterval_) {
        swapInterval_ = pace.SwapInterval();
        SDL_GL_SetSwapInterval(swapInterval_);
    }
    ShowFrame(false);
    // Everything up to the swap is this frame's CPU work; the swap itself may wait for vsync.
    frameTimes_.Add(SecondsSince(frameEndCount_));
    SDL_GL_SwapWindow(window_);
    presented_ = true;
    mustShow_ = false;
    ++framesShown_;
    WaitForFrameSlot(pace.SlotSeconds(), false);
    frameEndCount_ = SDL_GetPerformanceCounter();
}

void SdlBackend::ShowFrame(bool drawAgain) {
    const PixelSize size = DrawableSize();
    if (drawAgain) {
        renderer_->Replay();
    } else {
        renderer_->Show();
    }
    glViewport(0, 0, size.width, size.height);
    text_->DrawCentred(caption_, size.width, size.height);
}

double SdlBackend::SecondsSince(uint64_t count) const {
    return static_cast<double>(SDL_GetPerformanceCounter() - count) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

// A frame that showed nothing new ends early for an event (a press, a key), so that the next frame
// takes it at once; it still lasts EARLIEST_WAKE_SECONDS, so that a stream of pointer motion over a
// still picture runs a few frames per display frame rather than one per event.
void SdlBackend::WaitForFrameSlot(double slotSeconds, bool wakeForEvents) const {
    const double unwoken =
        wakeForEvents ? std::min(slotSeconds, FramePace::EARLIEST_WAKE_SECONDS) : slotSeconds;
    if (const double left = unwoken - SecondsSince(frameEndCount_); left > 0.0) {
        SDL_Delay(static_cast<Uint32>(left * 1000.0));
    }
    if (const double left = slotSeconds - SecondsSince(frameEndCount_); wakeForEvents && left > 0.0) {
        SDL_WaitEventTimeout(nullptr, static_cast<int>(left * 1000.0));
        // The wait leaves SDL's end-of-poll mark queued, and the next frame's poll would stop at it
        // without pumping: a controller button pressed at that frame's start and let go at its end
        // would never be reported.
        SDL_FlushEvent(SDL_POLLSENTINEL);
    }
}

bool SdlBackend::WriteScreenshot(const std::string& path) {
    if (!presented_) {
        Log::ErrorF("screenshot: no frame has been presented yet, {} not written", path);
        return false;
    }
    // After a swap the back buffer is undefined, so the last frame is drawn again (same draws,
    // same caption) and read back without swapping; this keeps readback off the per-frame path.
    DiscardPendingGlErrors();
    ShowFrame(true);
    const PixelSize size = DrawableSize();
    screenshotPixels_.resize(static_cast<size_t>(size.width) * static_cast<size_t>(size.height) * 3);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.width, size.height, GL_RGB, GL_UNSIGNED_BYTE, screenshotPixels_.data());
    if (const GLenum glError = glGetError(); glError != GL_NO_ERROR) {
        Log::ErrorF("screenshot: reading the frame failed (GL error 0x{:x}), {} not written", glError, path);
        return false;
    }
    return WritePngRgb(path, size.width, size.height, screenshotPixels_, true);
}

}  // namespace pawtel
