/*
 * Checks the window backend from its pure parts up to a real window. Frame timing, window events,
 * frame pacing, font lookup and PNG writing are fed made-up input and need no display. The
 * SdlBackendTest fixture then opens a window, presents captions and reads the written screenshot
 * back to count pixels, and it skips where DISPLAY is not set. A recording log sink stands behind
 * most failure checks, so the wording of log lines is part of what is tested.
 */
#include "platform/sdl_gl/sdl_backend.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <vector>

#include "engine/services/log.hpp"
#include "platform/sdl_gl/font_finder.hpp"
#include "platform/sdl_gl/frame_pace.hpp"
#include "platform/sdl_gl/frame_timer.hpp"
#include "platform/sdl_gl/png_writer.hpp"
#include "platform/sdl_gl/window_presence.hpp"
#include "support/screenshot.hpp"
#include "support/temp_dir.hpp"

namespace pawtel {
namespace {

TEST(SdlFrameTimer, StepsAreRealTimeClampedToAQuarterSecond) {
    constexpr uint64_t PER_SECOND = 1000;
    struct Case {
        uint64_t now;
        double expected;
    };
    // Each row advances from the previous row's reading.
    const Case cases[] = {
        {1000, 0.0},    // no time since construction
        {1016, 0.016},  // an ordinary frame
        {1266, 0.25},   // exactly the limit
        {3266, 0.25},   // a two-second stall
        {3000, 0.0},    // a counter that ran backwards
        {3282, 0.016},  // and the next step counts from the furthest reading
    };
    // At 1000 counts per second, 1016 - 1000 gives 0.016 s, and 3266 - 1266 gives 2 s, cut to
    // 0.25. The reading of 3000 must not become the new reference: the last row would then be 282
    // counts, cut to 0.25, instead of 16.
    FrameTimer timer(PER_SECOND, 1000);
    for (const Case& row : cases) {
        EXPECT_NEAR(timer.Advance(row.now), row.expected, 1e-9) << "at count " << row.now;
    }
}

// Everything but the type and the window event id stays zero.
SDL_Event WindowEvent(SDL_WindowEventID id) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = id;
    return event;
}

TEST(SdlWindowPresence, ReportsEachTransitionOnceAndIgnoresFocus) {
    struct Case {
        const char* name;
        // These go into a separate FrameEvents, so they set the starting state without showing up
        // in the flags under test.
        std::vector<SDL_WindowEventID> before;  // applied in an earlier poll
        std::vector<SDL_WindowEventID> poll;
        bool left;
        bool cameBack;
    };
    // Leaving after a return in the same poll withdraws that return. From away, shown then hidden
    // reports nothing; from present, hidden, shown, hidden reports only left.
    const Case cases[] = {
        {"minimise", {}, {SDL_WINDOWEVENT_MINIMIZED}, true, false},
        {"hide", {}, {SDL_WINDOWEVENT_HIDDEN}, true, false},
        {"repeated minimise", {}, {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_HIDDEN}, true, false},
        {"already away", {SDL_WINDOWEVENT_MINIMIZED}, {SDL_WINDOWEVENT_MINIMIZED}, false, false},
        {"restore", {SDL_WINDOWEVENT_MINIMIZED}, {SDL_WINDOWEVENT_RESTORED}, false, true},
        {"show", {SDL_WINDOWEVENT_HIDDEN}, {SDL_WINDOWEVENT_SHOWN}, false, true},
        {"restore while present", {}, {SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_SHOWN}, false, false},
        {"away and back in one poll", {}, {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED}, true, true},
        {"away, back, away",
         {},
         {SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_SHOWN, SDL_WINDOWEVENT_HIDDEN},
         true,
         false},
        {"brief return",
         {SDL_WINDOWEVENT_HIDDEN},
         {SDL_WINDOWEVENT_SHOWN, SDL_WINDOWEVENT_HIDDEN},
         false,
         false},
        {"focus changes", {}, {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED}, false, false},
    };
    for (const Case& row : cases) {
        // Each row gets a fresh tracker that starts as present, which is why a restore with
        // nothing before it reports no return.
        WindowPresence presence;
        FrameEvents earlier;
        for (SDL_WindowEventID id : row.before) {
            presence.Apply(WindowEvent(id), earlier);
        }
        FrameEvents events;
        for (SDL_WindowEventID id : row.poll) {
            presence.Apply(WindowEvent(id), events);
        }
        EXPECT_EQ(events.left, row.left) << row.name;
        EXPECT_EQ(events.cameBack, row.cameBack) << row.name;
        EXPECT_FALSE(events.quitRequested) << row.name;
    }
}

TEST(SdlWindowPresence, FocusFollowsTheLastFocusEventAndStartsOn) {
    WindowPresence presence;
    EXPECT_TRUE(presence.IsFocused()) << "a window system that never says: in front";
    FrameEvents events;
    presence.Apply(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST), events);
    EXPECT_FALSE(presence.IsFocused());
    // Minimising and restoring change presence only, so the focus lost above must still be lost
    // after both.
    presence.Apply(WindowEvent(SDL_WINDOWEVENT_MINIMIZED), events);
    presence.Apply(WindowEvent(SDL_WINDOWEVENT_RESTORED), events);
    EXPECT_FALSE(presence.IsFocused()) << "coming back is not taking the focus";
    presence.Apply(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), events);
    EXPECT_TRUE(presence.IsFocused());
}

TEST(SdlFramePace, LoadingWaitsForNothingAndTheBackgroundRunsSlower) {
    struct Case {
        const char* name;
        FramePace pace;
        // Zero means the frame is not held back by sleeping: either the swap waits for the display
        // or nothing should wait at all.
        double slotSeconds;
        int swapInterval;
        // A frame that shows nothing new: no swap waits for the display, so the slot is slept.
        double idleSeconds;
    };
    // Uncapped wins over everything and gives zeros. Next comes focus: a background window sleeps
    // out its longer slot and swaps with interval 0 even with vsync. Only a focused, capped window
    // with vsync leaves the waiting to the swap.
    const Case cases[] = {
        {"in front, no vsync",
         {.uncapped = false, .focused = true, .vsync = false},
         FramePace::FRONT_SECONDS,
         0,
         FramePace::FRONT_SECONDS},
        {"in front, vsync",
         {.uncapped = false, .focused = true, .vsync = true},
         0.0,
         1,
         FramePace::FRONT_SECONDS},
        {"background, vsync",
         {.uncapped = false, .focused = false, .vsync = true},
         FramePace::BACKGROUND_SECONDS,
         0,
         FramePace::BACKGROUND_SECONDS},
        {"background",
         {.uncapped = false, .focused = false, .vsync = false},
         FramePace::BACKGROUND_SECONDS,
         0,
         FramePace::BACKGROUND_SECONDS},
        {"loading, vsync", {.uncapped = true, .focused = true, .vsync = true}, 0.0, 0, 0.0},
        {"loading in the background", {.uncapped = true, .focused = false, .vsync = false}, 0.0, 0, 0.0},
    };
    for (const Case& row : cases) {
        EXPECT_DOUBLE_EQ(row.pace.SlotSeconds(), row.slotSeconds) << row.name;
        EXPECT_EQ(row.pace.SwapInterval(), row.swapInterval) << row.name;
        EXPECT_DOUBLE_EQ(row.pace.IdleSeconds(), row.idleSeconds) << row.name;
    }
    EXPECT_GT(FramePace::BACKGROUND_SECONDS, FramePace::FRONT_SECONDS);
    // While loading, steps may come faster than the display, so a frame is drawn only once a full
    // front slot has passed. Half a slot is refused and exactly one slot is accepted.
    const FramePace loading{.uncapped = true};
    EXPECT_FALSE(loading.Draws(FramePace::FRONT_SECONDS / 2)) << "a step within a display frame";
    EXPECT_TRUE(loading.Draws(FramePace::FRONT_SECONDS));
    EXPECT_TRUE(FramePace{}.Draws(0.0)) << "a capped frame is always drawn";
}

TEST(SdlWindowPresence, QuitEventRequestsQuit) {
    WindowPresence presence;
    FrameEvents events;
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    presence.Apply(quit, events);
    EXPECT_TRUE(events.quitRequested);
    EXPECT_FALSE(events.left);
}

TEST(SdlFontFinder, TakesTheFirstReadableCandidate) {
    const std::filesystem::path dir =
        std::filesystem::path(::testing::TempDir()) / ("pawtel_font_finder_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string present = (dir / "present.ttf").string();
    // The content is no real font: the finder only has to find a readable file, not one that
    // parses.
    std::ofstream(present) << "font";
    const std::string missing = (dir / "missing.ttf").string();
    // Kept in a named string because the arrays below hold string_views, which would dangle on a
    // temporary.
    const std::string directory = dir.string();

    // The usable path comes last, so both earlier candidates have to be rejected. The directory is
    // the harder one, since it exists and Linux lets it be opened for reading.
    const std::string_view withFont[] = {missing, directory, present};
    EXPECT_EQ(FindFontPath(withFont), present);
    const std::string_view withoutFont[] = {missing, directory};
    EXPECT_EQ(FindFontPath(withoutFont), "");
    std::filesystem::remove_all(dir);
}

TEST(SdlPngWriter, FailsWithALogLineInsteadOfCrashing) {
    RecordingLogSink sink;
    ScopedLogSink scoped(&sink);
    // Two by two pixels at three bytes each, 12 bytes, so only the path can make this first write
    // fail.
    std::vector<uint8_t> pixels(2 * 2 * 3, 0);
    EXPECT_FALSE(WritePngRgb("/nonexistent-dir/shot.png", 2, 2, pixels, true));
    EXPECT_TRUE(sink.Contains("cannot write /nonexistent-dir/shot.png"));
    // Five bytes where 12 are needed: the writer has to refuse before it reads past the end of the
    // buffer.
    std::vector<uint8_t> tooShort(5, 0);
    EXPECT_FALSE(WritePngRgb(::testing::TempDir() + "short.png", 2, 2, tooShort, false));
    // One line for the bad path and one for the short buffer.
    EXPECT_EQ(sink.Count("screenshot:"), 2u);
}

// Restores one environment variable when the scope ends.
class ScopedUnsetEnv {
  public:
    // The value is copied before unsetenv, as the pointer from getenv may not survive it. The name
    // is kept as a bare pointer and has to outlive the object, which string literals do.
    explicit ScopedUnsetEnv(const char* name) : name_(name) {
        if (const char* value = std::getenv(name)) {
            saved_ = value;
        }
        unsetenv(name);
    }
    ~ScopedUnsetEnv() {
        // With nothing saved the variable was not set in the first place, so leaving it unset
        // already restores it.
        if (saved_) {
            setenv(name_, saved_->c_str(), 1);
        }
    }
    // A copy would restore the variable a second time, possibly over a later change.
    ScopedUnsetEnv(const ScopedUnsetEnv&) = delete;
    ScopedUnsetEnv& operator=(const ScopedUnsetEnv&) = delete;

  private:
    const char* name_;
    std::optional<std::string> saved_;
};

TEST(SdlBackend, WithoutADisplayCreateFailsWithAMessage) {
    // SDL would otherwise fall back to an invisible off-screen window.
    const ScopedUnsetEnv display("DISPLAY");
    const ScopedUnsetEnv wayland("WAYLAND_DISPLAY");
    // Wayland clients look for their default socket in this directory even when WAYLAND_DISPLAY is
    // unset.
    const ScopedUnsetEnv runtime("XDG_RUNTIME_DIR");
    // A driver named here would override SDL's own choice and could succeed without any display.
    const ScopedUnsetEnv driver("SDL_VIDEODRIVER");
    std::string error;
    const std::unique_ptr<SdlBackend> backend = SdlBackend::Create(error);
    if (backend != nullptr) {
        GTEST_SKIP() << "this machine has a display without X11 or Wayland";
    }
    EXPECT_NE(error.find("no display"), std::string::npos) << error;
}

using testing::CREAM;
using testing::NAVY;
using testing::Screenshot;
using testing::WHITE;

// The loading caption is held to closer colours than the drawn scenes of the render tests.
constexpr int CAPTION_TOLERANCE = 6;

// Every test here needs a real window, so they skip where there is no display.
class SdlBackendTest : public ::testing::Test {
  protected:
    // A skip or a failed assertion in SetUp keeps the test body from running, so the tests can use
    // backend without checking it for null.
    void SetUp() override {
        if (std::getenv("DISPLAY") == nullptr) {
            GTEST_SKIP() << "no DISPLAY; run under xvfb-run";
        }
        std::string error;
        backend = SdlBackend::Create(error);
        ASSERT_NE(backend, nullptr) << error;
    }

    // Presents one frame and returns the screenshot of it, decoded.
    std::unique_ptr<Screenshot> PresentAndCapture(std::string_view caption, const std::string& name) {
        // Pending window events are handled before drawing, and what they report is dropped
        // because only the picture matters here.
        FrameEvents events;
        backend->PollEvents(events);
        backend->Present(FrameView{caption});
        const std::string path = (shots / name).string();
        EXPECT_TRUE(backend->WriteScreenshot(path));
        // The picture is read back from the file, so the PNG writer is checked along with the
        // drawing.
        return std::make_unique<Screenshot>(path, CAPTION_TOLERANCE);
    }

    RecordingLogSink sink;
    ScopedLogSink scoped{&sink};
    testing::TempDir shots{"sdl_backend_shots"};
    // Declared last so that it is destroyed first, while the log sink and the screenshot folder
    // still exist.
    std::unique_ptr<SdlBackend> backend;
};

// One window only, asked for with the environment allowing the screen saver: the game still
// keeps the screen awake.
TEST(SdlBackendScreen, KeepsTheScreenAwakeWhateverTheEnvironmentAsks) {
    if (std::getenv("DISPLAY") == nullptr) {
        GTEST_SKIP() << "no DISPLAY; run under xvfb-run";
    }
    ::setenv("SDL_VIDEO_ALLOW_SCREENSAVER", "1", 1);
    std::string error;
    const std::unique_ptr<SdlBackend> backend = SdlBackend::Create(error);
    ::unsetenv("SDL_VIDEO_ALLOW_SCREENSAVER");
    // Checked only after the variable is gone, so a failure here cannot leave it set for later
    // tests.
    ASSERT_NE(backend, nullptr) << error;
    EXPECT_FALSE(SDL_IsScreenSaverEnabled());
}

TEST_F(SdlBackendTest, ScreenshotShowsTheCaptionCentredOnCream) {
    EXPECT_FALSE(backend->IsHeadless());
    // Before the first Present there is no picture to save, so the call has to fail and say why.
    EXPECT_FALSE(backend->WriteScreenshot(::testing::TempDir() + "pawtel_sdl_nothing.png"));
    EXPECT_TRUE(sink.Contains("no frame has been presented"));
    const double step = backend->NextFrameSeconds();
    EXPECT_GE(step, 0.0);
    EXPECT_LE(step, FrameTimer::MAX_STEP_SECONDS);

    const std::unique_ptr<Screenshot> image =
        PresentAndCapture("Loading 加载", "pawtel_sdl_backend_caption.png");
    ASSERT_TRUE(image->Loaded());
    // Compared in drawable pixels, which can differ from the window size on a high density
    // display.
    const SdlBackend::PixelSize drawable = backend->DrawableSize();
    EXPECT_EQ(image->Width(), drawable.width);
    EXPECT_EQ(image->Height(), drawable.height);
    EXPECT_EQ(image->Channels(), 3);

    // Corners are background; the middle band holds both the white fill and the navy outline.
    const int w = image->Width();
    const int h = image->Height();
    for (const auto& [x, y] : {std::pair{0, 0}, {w - 1, 0}, {0, h - 1}, {w - 1, h - 1}}) {
        EXPECT_TRUE(image->Near(x, y, CREAM)) << "corner " << x << "," << y;
    }
    // The band leaves out an eighth of the width on each side and reaches a twentieth of the
    // height above and below the middle: 360 to 440 for a height of 800.
    const int x0 = w / 8, x1 = w - w / 8, y0 = h / 2 - h / 20, y1 = h / 2 + h / 20;
    EXPECT_GT(image->Count(x0, y0, x1, y1, WHITE), 100);
    EXPECT_GT(image->Count(x0, y0, x1, y1, NAVY), 100);
    // Nothing of the caption strays far above or below the middle.
    EXPECT_EQ(image->Count(0, 0, w, h / 3, NAVY), 0);
    EXPECT_EQ(image->Count(0, h - h / 3, w, h, NAVY), 0);
    EXPECT_TRUE(backend->Text().HasFont()) << "no font: install fonts-wqy-microhei";
    // Lines with "text: font " also match the first count, so subtracting them leaves the other
    // text lines, and the unsigned result cannot wrap below zero.
    EXPECT_EQ(sink.Count("text:") - sink.Count("text: font "), 0u) << "text errors were logged";
}

TEST_F(SdlBackendTest, SteadyCaptionIsUploadedOnceAndALongOneFitsANarrowWindow) {
    for (int frame = 0; frame < 5; ++frame) {
        backend->Present(FrameView{"Loading 加载"});
    }
    // Five frames with the same caption and size must share one upload.
    EXPECT_EQ(backend->Text().Uploads(), 1);

    // Halving the window halves the text size, so the caption is drawn anew.
    constexpr int NARROW_WIDTH = SdlBackend::WINDOW_WIDTH / 2;
    constexpr int NARROW_HEIGHT = SdlBackend::WINDOW_HEIGHT / 2;
    // The window is reached through the current GL context, which the fixture's backend left
    // current on this thread.
    SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), NARROW_WIDTH, NARROW_HEIGHT);
    // The window system applies the new size in its own time, so events are pumped for up to 100 *
    // 10 ms, about a second.
    for (int tries = 0; tries < 100 && backend->DrawableSize().width != NARROW_WIDTH; ++tries) {
        FrameEvents events;
        backend->PollEvents(events);
        SDL_Delay(10);
    }
    ASSERT_EQ(backend->DrawableSize().width, NARROW_WIDTH) << "the window did not shrink";

    const std::string longCaption = "Welcome to the grand opening of the Pawtel 欢迎光临汪汪旅馆";
    const std::unique_ptr<Screenshot> image = PresentAndCapture(longCaption, "pawtel_sdl_backend_narrow.png");
    ASSERT_TRUE(image->Loaded());
    // One upload for the first caption and one for this one: the new text and the new size
    // together cost a single redraw.
    EXPECT_EQ(backend->Text().Uploads(), 2);
    EXPECT_EQ(image->Width(), NARROW_WIDTH);
    EXPECT_EQ(image->Height(), NARROW_HEIGHT);
    // The caption is scaled to fit: the outer columns stay background, the middle does not.
    const int w = image->Width();
    const int h = image->Height();
    // A count equal to the area means that every pixel in the strip is background. For a width of
    // 400 the strip is 400 / 40 = 10 columns.
    EXPECT_EQ(image->Count(0, 0, w / 40, h, CREAM), (w / 40) * h);
    EXPECT_EQ(image->Count(w - w / 40, 0, w, h, CREAM), (w / 40) * h);
    EXPECT_GT(image->Count(w / 4, h / 2 - h / 20, w - w / 4, h / 2 + h / 20, NAVY), 20);
}

TEST_F(SdlBackendTest, FullScreenCoversTheDisplayAndGivesTheWindowItsSizeBack) {
    SDL_DisplayMode desktop{};
    ASSERT_EQ(SDL_GetDesktopDisplayMode(0, &desktop), 0) << SDL_GetError();
    struct Step {
        bool on;
        int width;
        int height;
    };
    // Asking for full screen twice before the first return matters: the second request must not
    // replace the remembered window size with that of the desktop.
    const Step steps[] = {
        {true, desktop.w, desktop.h},
        {true, desktop.w, desktop.h},  // asked twice, it stays
        {false, SdlBackend::WINDOW_WIDTH, SdlBackend::WINDOW_HEIGHT},
        {true, desktop.w, desktop.h},
        {false, SdlBackend::WINDOW_WIDTH, SdlBackend::WINDOW_HEIGHT},
    };
    for (const Step& step : steps) {
        ASSERT_TRUE(backend->SetFullScreen(step.on));
        EXPECT_EQ(backend->IsFullScreen(), step.on);
        // Waits on the width alone, for up to about a second. If the change never arrives, the
        // loop just ends and the checks below report the size.
        for (int tries = 0; tries < 100 && backend->DrawableSize().width != step.width; ++tries) {
            FrameEvents events;
            backend->PollEvents(events);
            SDL_Delay(10);
        }
        EXPECT_EQ(backend->DrawableSize().width, step.width) << "full screen " << step.on;
        EXPECT_EQ(backend->DrawableSize().height, step.height) << "full screen " << step.on;
    }
    EXPECT_EQ(sink.Count("window: cannot"), 0u);
}

TEST_F(SdlBackendTest, MissingFontIsLoggedOnceAndDrawsNothing) {
    struct Case {
        std::string path;
        std::string logged;
    };
    const Case cases[] = {
        {"", "text: no font found"},
        {"/nonexistent/wqy-microhei.ttc", "text: cannot open font /nonexistent/wqy-microhei.ttc"},
    };
    // Uses a renderer of its own, but its GL calls rely on the context that the fixture's backend
    // has made current.
    for (const Case& row : cases) {
        // Drops the lines of the fixture's start and of the previous row, so the count below
        // belongs to this row alone.
        sink.Clear();
        GlTextRenderer renderer;
        std::string error;
        ASSERT_TRUE(renderer.Init(error)) << error;
        // The result shows only in HasFont and the log; drawing afterwards must do nothing rather
        // than fail.
        renderer.OpenFont(row.path);
        for (int frame = 0; frame < 3; ++frame) {
            renderer.DrawCentred("Loading 加载", SdlBackend::WINDOW_WIDTH, SdlBackend::WINDOW_HEIGHT);
        }
        EXPECT_FALSE(renderer.HasFont()) << row.path;
        EXPECT_EQ(renderer.Uploads(), 0) << row.path;
        // Opening and three draws together leave one line, so a missing font does not fill the log
        // frame by frame.
        EXPECT_EQ(sink.Count(row.logged), 1u) << row.path;
    }
}

}  // namespace
}  // namespace pawtel
