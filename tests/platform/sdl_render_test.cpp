#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "engine/render/ortho_camera.hpp"
#include "engine/services/log.hpp"
#include "platform/sdl_gl/sdl_backend.hpp"
#include "platform/sdl_gl/sdl_input.hpp"
#include "platform/sdl_gl/sprite_cache.hpp"
#include "support/screenshot.hpp"

// Last: X11's headers define macros (None, Status, Bool) that the headers above use as names.
#include <SDL_syswm.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xcomposite.h>

namespace pawtel {
namespace {

TEST(SdlInputEvents, MouseWheelAndKeysReachTheFrameInput) {
    struct Case {
        const char* name;
        SDL_Event event;
        bool down, up;
        int zoom;
        int escape, space, left;
        std::optional<Key> other = std::nullopt;
    };
    auto mouse = [](Uint32 type, Uint8 button, int x, int y) {
        SDL_Event event{};
        event.type = type;
        event.button.button = button;
        event.button.x = x;
        event.button.y = y;
        return event;
    };
    auto key = [](SDL_Keycode code, Uint8 repeat, Uint16 mod = KMOD_NONE) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = code;
        event.key.keysym.mod = mod;
        event.key.repeat = repeat;
        return event;
    };
    auto wheel = [](int y, Uint32 direction) {
        SDL_Event event{};
        event.type = SDL_MOUSEWHEEL;
        event.wheel.y = y;
        event.wheel.direction = direction;
        return event;
    };
    const Case cases[] = {
        {"left press", mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20), true, false, 0, 0, 0, 0},
        {"right press is not a touch", mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 10, 20), false, false, 0,
         0, 0, 0},
        {"wheel up zooms in", wheel(2, SDL_MOUSEWHEEL_NORMAL), false, false, 2, 0, 0, 0},
        {"flipped wheel", wheel(1, SDL_MOUSEWHEEL_FLIPPED), false, false, -1, 0, 0, 0},
        {"plus", key(SDLK_PLUS, 0), false, false, 1, 0, 0, 0},
        {"equals shares the plus key", key(SDLK_EQUALS, 0), false, false, 1, 0, 0, 0},
        {"minus", key(SDLK_KP_MINUS, 0), false, false, -1, 0, 0, 0},
        {"escape", key(SDLK_ESCAPE, 0), false, false, 0, 1, 0, 0},
        {"held escape repeats nothing", key(SDLK_ESCAPE, 1), false, false, 0, 0, 0, 0},
        {"space", key(SDLK_SPACE, 0), false, false, 0, 0, 1, 0},
        {"arrow", key(SDLK_LEFT, 0), false, false, 0, 0, 0, 1},
        {"tab", key(SDLK_TAB, 0), false, false, 0, 0, 0, 0, Key::Tab},
        {"shift+tab", key(SDLK_TAB, 0, KMOD_LSHIFT), false, false, 0, 0, 0, 0, Key::BackTab},
        {"enter", key(SDLK_RETURN, 0), false, false, 0, 0, 0, 0, Key::Enter},
        {"keypad enter", key(SDLK_KP_ENTER, 0), false, false, 0, 0, 0, 0, Key::Enter},
        {"c", key(SDLK_c, 0), false, false, 0, 0, 0, 0, Key::C},
    };
    for (const Case& row : cases) {
        Input input;
        input.BeginFrame();
        ApplyInputEvent(row.event, {2.0f, 2.0f}, input);
        EXPECT_EQ(input.TouchDown(), row.down) << row.name;
        EXPECT_EQ(input.ZoomSteps(), row.zoom) << row.name;
        EXPECT_EQ(input.WasPressed(Key::Escape), row.escape == 1) << row.name;
        EXPECT_EQ(input.WasPressed(Key::Space), row.space == 1) << row.name;
        EXPECT_EQ(input.WasPressed(Key::Left), row.left == 1) << row.name;
        if (row.other) {
            EXPECT_TRUE(input.WasPressed(*row.other)) << row.name;
        }
        if (row.down) {
            // Window points become framebuffer pixels.
            EXPECT_EQ(input.TouchScreen(), glm::vec2(20, 40)) << row.name;
        }
    }
}

// A script's click in the window is not moved off its control by the window system's own pointer
// (an enter sent when another window on the display maps under the resting pointer), while a
// game without a script follows the mouse and keeps its keys.
TEST(SdlInputEvents, AScriptThatMovesThePointerOwnsIt) {
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 5;
    motion.motion.y = 5;
    SDL_Event release{};
    release.type = SDL_MOUSEBUTTONUP;
    release.button.button = SDL_BUTTON_LEFT;
    SDL_Event escape{};
    escape.type = SDL_KEYDOWN;
    escape.key.keysym.sym = SDLK_ESCAPE;

    Input mouseOnly;
    ApplyInputEvent(motion, {1.0f, 1.0f}, mouseOnly);
    EXPECT_EQ(mouseOnly.TouchScreen(), glm::vec2(5, 5));

    Input scripted;
    scripted.Queue({InputStep::Kind::Press, {300, 400}});
    scripted.BeginFrame();
    ApplyInputEvent(motion, {1.0f, 1.0f}, scripted);
    ApplyInputEvent(release, {1.0f, 1.0f}, scripted);
    ApplyInputEvent(escape, {1.0f, 1.0f}, scripted);
    EXPECT_EQ(scripted.TouchScreen(), glm::vec2(300, 400));
    EXPECT_TRUE(scripted.TouchHeld()) << "only the script lets its press go";
    EXPECT_TRUE(scripted.WasPressed(Key::Escape)) << "keys still come from the window";
}

TEST(SdlSpriteRaster, KeepsTheImageAspectAndFitsAPage) {
    struct Case {
        const char* name;
        glm::vec2 intrinsic;
        glm::vec2 needed;
        glm::ivec2 expected;
    };
    // One scale serves both axes, the larger of the two ratios, so the raster covers the box. For
    // 64 by 64 and a box of 100 by 50 the ratios are 1.5625 and 0.78, which gives 100 by 100. At
    // 8000 by 4000 the scale of 80 drops to 2046 / 100 = 20.46, hence 2046 by 1023. Zero or NaN
    // sizes fall back to the intrinsic size.
    const Case cases[] = {
        {"same size", {64, 64}, {64, 64}, {64, 64}},
        {"twice", {64, 32}, {128, 64}, {128, 64}},
        {"covers a wider box", {64, 64}, {100, 50}, {100, 100}},
        {"fractions round up", {10, 10}, {10.2f, 10.2f}, {11, 11}},
        {"too large shrinks to the page", {100, 50}, {8000, 4000}, {2046, 1023}},
        {"nothing asked is the intrinsic size", {30, 20}, {0, 0}, {30, 20}},
        {"junk is the intrinsic size", {30, 20}, {NAN, 5}, {30, 20}},
        {"never below a pixel", {100, 100}, {0.1f, 0.1f}, {1, 1}},
    };
    for (const Case& row : cases) {
        EXPECT_EQ(SpriteCache::RasterSizeFor(row.intrinsic, row.needed, {2046, 2046}), row.expected)
            << row.name;
    }
}

using testing::CREAM;
using testing::NAVY;
using testing::Rgb;
using testing::Screenshot;
using testing::WHITE;

// RED and BLUE must match the fill strings of the SVG files written in SetUp, since probes compare
// screenshots with these values.
constexpr Rgb RED = {0xE0, 0x30, 0x30};
constexpr Rgb BLUE = {0x30, 0x60, 0xE0};
constexpr Rgb GREEN = {0x20, 0xA0, 0x40};
// The colour expected where a sprite could not be loaded; nothing else in the scene uses it, so a
// probe cannot mistake one for the other.
constexpr Rgb MAGENTA = {0xFF, 0x00, 0xFF};

std::string SquareSvg(const char* fill) {
    return std::string(
               R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64">)") +
           R"(<rect x="0" y="0" width="64" height="64" fill=")" + fill + R"("/></svg>)";
}

// Every test here needs a real window, so they skip where there is no display.
class SdlRenderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (std::getenv("DISPLAY") == nullptr) {
            GTEST_SKIP() << "no DISPLAY; run under xvfb-run";
        }
        // One folder per test process: ctest runs the cases of this fixture side by side.
        root = std::filesystem::path(::testing::TempDir()) /
               ("pawtel_render_root_" + std::to_string(::getpid()));
        std::filesystem::create_directories(root / "Atlas" / "test");
        std::ofstream(root / "Atlas" / "test" / "red.svg") << SquareSvg("#E03030");
        std::ofstream(root / "Atlas" / "test" / "blue.svg") << SquareSvg("#3060E0");
        // Not valid SVG, so this sprite is found but cannot be parsed, unlike test/none, which has
        // no file.
        std::ofstream(root / "Atlas" / "test" / "broken.svg") << "<svg this is not";
        std::string error;
        backend = SdlBackend::Create(error, root);
        ASSERT_NE(backend, nullptr) << error;
        // A raw pointer obtained from the backend, not to be used after TearDown resets it.
        renderer = backend->GetRenderer();
    }
    void TearDown() override {
        // The backend goes before the folder it was given as its asset root.
        backend.reset();
        std::filesystem::remove_all(root);
    }

    void DrawScene() {
        QuadDraw red;
        red.sprite = "test/red";
        red.center = {100, 100};
        red.size = {80, 80};
        renderer->DrawQuad(red, DrawSpace::Screen);

        QuadDraw plain;
        // No sprite name is set, so the quad is drawn in its tint alone.
        plain.center = {300, 100};
        plain.size = {60, 60};
        plain.tint = {GREEN.r / 255.0f, GREEN.g / 255.0f, GREEN.b / 255.0f, 1.0f};
        renderer->DrawQuad(plain, DrawSpace::Screen);

        QuadDraw half = plain;
        half.center = {100, 300};
        half.size = {80, 80};
        half.fill = FillMethod::Horizontal;
        // The quad spans x from 60 to 140, so half a horizontal fill ends at x = 100; the probes
        // at 80 and 120 sit on either side.
        half.fillAmount = 0.5f;
        renderer->DrawQuad(half, DrawSpace::Screen);

        QuadDraw diamond = plain;
        diamond.center = {450, 450};
        // Half the diagonal is 30 * 1.414, about 42, so the top corner reaches y = 408 and the
        // probe at 412 is inside. The point (422, 422) lies inside the unrotated square but
        // outside the diamond, so it shows that the rotation happened.
        diamond.rotationDegrees = 45.0f;
        renderer->DrawQuad(diamond, DrawSpace::Screen);

        QuadDraw quarter = plain;
        quarter.center = {450, 600};
        quarter.size = {80, 80};
        quarter.fill = FillMethod::Radial360;
        // A quarter turn covers the part with larger x and smaller y than the centre, where the
        // probe (470, 580) looks; (430, 580) must stay background.
        quarter.fillAmount = 0.25f;
        renderer->DrawQuad(quarter, DrawSpace::Screen);

        // Clipped to its left half.
        renderer->PushScissor({{410, 60}, {40, 80}});
        QuadDraw clipped = red;
        clipped.center = {450, 100};
        renderer->DrawQuad(clipped, DrawSpace::Screen);
        // Each push needs its pop, or the clip would also cut everything drawn after it.
        renderer->PopScissor();

        QuadDraw missing = red;
        missing.sprite = "test/none";
        missing.center = {300, 300};
        missing.size = {40, 40};
        renderer->DrawQuad(missing, DrawSpace::Screen);
        missing.sprite = "test/broken";
        missing.center = {400, 300};
        renderer->DrawQuad(missing, DrawSpace::Screen);

        // Orthographic size 5: one world unit is a tenth of the window height, 96 pixels.
        OrthoCamera camera;
        camera.orthographicSize = 5.0f;
        renderer->SetCamera(camera);
        QuadDraw blue;
        blue.sprite = "test/blue";
        blue.center = {0.0f, 0.0f};
        blue.size = {1.0f, 1.0f};
        // Smaller depth is nearer. Blue is submitted before the red quad at depth 2, so the result
        // is right only if the renderer sorts by depth and not by call order.
        blue.depth = 1.0f;
        renderer->DrawQuad(blue, DrawSpace::World);
        // Farther, drawn first though it comes later: the blue one covers its middle.
        QuadDraw behind = red;
        behind.center = {0.0f, 0.0f};
        // 1.5 units is 144 pixels, from x = 198 to 342, and blue covers 222 to 318. The probe at
        // 270 - 60 = 210 falls in the red rim between them.
        behind.size = {1.5f, 1.5f};
        behind.depth = 2.0f;
        renderer->DrawQuad(behind, DrawSpace::World);

        TextDraw text;
        text.text = "Pawtel 汪汪旅馆";
        text.center = {270, 800};
        text.size = {500, 100};
        text.pixelSize = 48;
        text.outlineWidth = 3;
        renderer->DrawText(text, DrawSpace::Screen);
    }

    std::unique_ptr<Screenshot> Capture(const std::string& name) {
        // Inside the test's own folder, so the shot goes with it in TearDown.
        const std::string path = (root / name).string();
        EXPECT_TRUE(backend->WriteScreenshot(path));
        return std::make_unique<Screenshot>(path);
    }

    // Declared ahead of the backend, so log lines written while the backend is torn down still
    // have a sink.
    RecordingLogSink sink;
    ScopedLogSink scoped{&sink};
    std::filesystem::path root;
    std::unique_ptr<SdlBackend> backend;
    Renderer* renderer = nullptr;
};

TEST_F(SdlRenderTest, SpritesTextFillClipAndDepthLandWhereDrawn) {
    ASSERT_EQ(renderer->ViewportPixels(), glm::ivec2(SdlBackend::WINDOW_WIDTH, SdlBackend::WINDOW_HEIGHT));
    for (int frame = 0; frame < 3; ++frame) {
        FrameEvents events;
        backend->PollEvents(events);
        DrawScene();
        backend->Present(FrameView{});
    }
    const std::unique_ptr<Screenshot> image = Capture("pawtel_render_scene.png");
    ASSERT_TRUE(image->Loaded());
    struct Probe {
        const char* name;
        int x, y;
        Rgb colour;
    };
    const Probe probes[] = {
        {"sprite centre", 100, 100, RED},
        {"sprite edge inside", 62, 62, RED},
        {"just outside the sprite", 55, 55, CREAM},
        {"plain quad", 300, 100, GREEN},
        {"filled half", 80, 300, GREEN},
        {"unfilled half", 120, 300, CREAM},
        {"rotated corner", 450, 412, GREEN},
        {"beside the rotated corner", 422, 422, CREAM},
        {"radial quarter", 470, 580, GREEN},
        {"radial rest", 430, 580, CREAM},
        {"clipped inside", 430, 100, RED},
        {"clipped away", 470, 100, CREAM},
        {"world sprite over the farther one", 270, 480, BLUE},
        {"farther world sprite around it", 270 - 60, 480, RED},
        {"background", 500, 600, CREAM},
        {"corner", 0, 0, CREAM},
#ifndef NDEBUG
        {"missing sprite placeholder", 300, 300, MAGENTA},
        {"broken sprite placeholder", 400, 300, MAGENTA},
#endif
    };
    for (const Probe& probe : probes) {
        EXPECT_TRUE(image->Near(probe.x, probe.y, probe.colour)) << probe.name;
    }
    EXPECT_GT(image->Count(20, 760, 520, 840, WHITE), 200) << "text fill";
    EXPECT_GT(image->Count(20, 760, 520, 840, NAVY), 200) << "text outline";
    EXPECT_EQ(image->Count(0, 700, 540, 750, NAVY), 0) << "text strays above its line";

    // Each missing sprite is reported once however often it is drawn.
    EXPECT_EQ(sink.Count("Load_UISprite: sprite = Atlas/test/none, failed!"), 1u);
    EXPECT_EQ(sink.Count("Load_UISprite: sprite = Atlas/test/broken, failed!"), 1u);
    // One atlas page: only the clip rectangle and blending turned off and on split the frame.
    EXPECT_LE(backend->BatchRenderer().LastFrame().drawCalls, 16);
    // Red is drawn at 80 pixels and at 144 (the farther world sprite), which needs a new raster.
    EXPECT_EQ(backend->BatchRenderer().Sprites().Rasterisations(), 3);
    EXPECT_EQ(backend->GetFrameTimes()->frames, 3);
    EXPECT_GT(backend->GetFrameTimes()->totalSeconds, 0.0);
}

// Opaque images are written unblended inside and blended at their rim; at any position, scale and
// angle that must give the picture blending gives, which an image a shade translucent still gets.
TEST_F(SdlRenderTest, AnOpaqueImageLooksAsIfItWereBlended) {
    auto drawFrame = [this](float alpha) {
        QuadDraw ground;
        ground.center = {270, 480};
        ground.size = {500, 900};
        ground.tint = {BLUE.r / 255.0f, BLUE.g / 255.0f, BLUE.b / 255.0f, 1.0f};
        renderer->DrawQuad(ground, DrawSpace::Screen);
        struct Placed {
            glm::vec2 centre;
            float side;
            float degrees;
        };
        for (const Placed& placed :
             {Placed{{120.3f, 140.7f}, 81.4f, 0.0f}, Placed{{380.5f, 300.2f}, 150.0f, 30.0f},
              Placed{{200.0f, 600.0f}, 37.3f, 0.0f}, Placed{{400.0f, 700.0f}, 220.7f, -12.0f}}) {
            QuadDraw red;
            red.sprite = "test/red";
            red.center = placed.centre;
            red.size = glm::vec2(placed.side);
            red.rotationDegrees = placed.degrees;
            red.tint.a = alpha;
            renderer->DrawQuad(red, DrawSpace::Screen);
        }
        backend->Present(FrameView{});
    };
    drawFrame(1.0f);
    const std::unique_ptr<Screenshot> opaque = Capture("pawtel_render_opaque.png");
    drawFrame(254.0f / 255.0f);
    const std::unique_ptr<Screenshot> blended = Capture("pawtel_render_blended.png");
    ASSERT_TRUE(opaque->Loaded() && blended->Loaded());
    int worst = 0;
    for (int y = 0; y < opaque->Height(); ++y) {
        for (int x = 0; x < opaque->Width(); ++x) {
            const uint32_t a = opaque->At(x, y);
            const uint32_t b = blended->At(x, y);
            for (int shift : {0, 8, 16}) {
                worst = std::max(worst, std::abs(static_cast<int>((a >> shift) & 0xFF) -
                                                 static_cast<int>((b >> shift) & 0xFF)));
            }
        }
    }
    EXPECT_LE(worst, 2) << "an opaque image's edge is not blended as a translucent one's is";
    EXPECT_TRUE(opaque->Near(120, 140, RED));
    EXPECT_TRUE(opaque->Near(30, 40, BLUE));
}

// What an opaque plain colour over the whole window hides is not drawn at all.
TEST_F(SdlRenderTest, APlainColourOverTheWholeWindowHidesWhatCameBefore) {
    struct Case {
        const char* name;
        float alpha;
        float degrees;
        bool hides;
    };
    const Case cases[] = {
        {"opaque", 1.0f, 0.0f, true},
        {"translucent", 0.5f, 0.0f, false},
        {"turned", 1.0f, 10.0f, false},
    };
    for (const Case& row : cases) {
        QuadDraw red;
        red.sprite = "test/red";
        red.center = {100, 100};
        red.size = {80, 80};
        renderer->DrawQuad(red, DrawSpace::Screen);
        QuadDraw cover;
        cover.center = {270, 480};
        cover.size = {2000, 2000};
        cover.rotationDegrees = row.degrees;
        cover.tint = {GREEN.r / 255.0f, GREEN.g / 255.0f, GREEN.b / 255.0f, row.alpha};
        renderer->DrawQuad(cover, DrawSpace::Screen);
        QuadDraw blue = red;
        blue.sprite = "test/blue";
        blue.center = {300, 300};
        renderer->DrawQuad(blue, DrawSpace::Screen);
        backend->Present(FrameView{});
        const std::unique_ptr<Screenshot> image = Capture("pawtel_render_cover.png");
        ASSERT_TRUE(image->Loaded()) << row.name;
        EXPECT_EQ(image->Near(100, 100, GREEN), row.alpha == 1.0f) << row.name;
        EXPECT_TRUE(image->Near(300, 300, BLUE)) << row.name << ": drawn after the cover";
        EXPECT_TRUE(image->Near(500, 900, row.alpha == 1.0f ? GREEN : Rgb{0x8F, 0xCA, 0x90})) << row.name;
        // The blue image alone (inside and rim) is left when the cover hides the rest.
        EXPECT_EQ(backend->BatchRenderer().LastFrame().drawCalls <= 2, row.hides) << row.name;
    }
}

// A frame draws again only around what changed since the frame before; the rest of the picture
// is kept, and what moved leaves nothing where it was.
TEST_F(SdlRenderTest, OnlyWhatChangedIsDrawnAgainAndNothingIsLeftWhereItWas) {
    auto drawFrame = [this](glm::vec2 moverCentre, const char* counter) {
        FrameEvents events;
        backend->PollEvents(events);
        DrawScene();
        QuadDraw mover;
        mover.sprite = "test/blue";
        mover.center = moverCentre;
        mover.size = {40, 40};
        renderer->DrawQuad(mover, DrawSpace::Screen);
        TextDraw text;
        text.text = counter;
        text.center = {100, 900};
        text.size = {160, 40};
        text.pixelSize = 32;
        renderer->DrawText(text, DrawSpace::Screen);
        backend->Present(FrameView{});
        return backend->BatchRenderer().LastFrame().changedPixels;
    };
    const int64_t window = int64_t{SdlBackend::WINDOW_WIDTH} * SdlBackend::WINDOW_HEIGHT;
    EXPECT_EQ(drawFrame({200, 650}, "41"), window) << "the first frame is drawn whole";
    // The red image drawn larger later in the first frame was rasterised again: the second frame
    // draws the smaller one from the new raster.
    drawFrame({200, 650}, "41");
    EXPECT_EQ(drawFrame({200, 650}, "41"), 0) << "nothing changed";
    const int64_t moved = drawFrame({260, 650}, "41");
    EXPECT_GT(moved, 0);
    EXPECT_LT(moved, 120 * 60) << "only around where the image was and is";
    EXPECT_GT(drawFrame({260, 650}, "42"), 0) << "a digit changed";
    const std::unique_ptr<Screenshot> image = Capture("pawtel_render_kept.png");
    ASSERT_TRUE(image->Loaded());
    EXPECT_TRUE(image->Near(200, 650, CREAM)) << "where the image was";
    EXPECT_TRUE(image->Near(260, 650, BLUE)) << "where it is";
    EXPECT_TRUE(image->Near(100, 100, RED)) << "kept from the frames before";
    EXPECT_TRUE(image->Near(270, 480, BLUE)) << "kept world sprite";
    EXPECT_GT(image->Count(20, 760, 520, 840, NAVY), 200) << "kept text outline";
    EXPECT_GT(image->Count(20, 880, 180, 920, WHITE), 20) << "the new digits";
}

std::optional<SDL_SysWMinfo> X11Window() {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(SDL_GL_GetCurrentWindow(), &info) || info.subsystem != SDL_SYSWM_X11) {
        ADD_FAILURE() << "not an X11 window";
        return std::nullopt;
    }
    return info;
}

// The X server keeps the window's own pixels apart from the screen's, so that windows of tests
// running beside this one may cover it.
bool KeepWindowPixels() {
    const std::optional<SDL_SysWMinfo> info = X11Window();
    int eventBase = 0;
    int errorBase = 0;
    if (!info || !XCompositeQueryExtension(info->info.x11.display, &eventBase, &errorBase)) {
        return false;
    }
    XCompositeRedirectWindow(info->info.x11.display, info->info.x11.window, CompositeRedirectAutomatic);
    XSync(info->info.x11.display, 0);
    return true;
}

// What the window shows, not what it would show next: a pixel as the X server holds it, put
// there by the last swap.
bool ShownNear(int x, int y, Rgb colour) {
    const std::optional<SDL_SysWMinfo> info = X11Window();
    if (!info) {
        return false;
    }
    XImage* image = XGetImage(info->info.x11.display, info->info.x11.window, x, y, 1, 1, AllPlanes, ZPixmap);
    if (image == nullptr) {
        ADD_FAILURE() << "the X server gave no image";
        return false;
    }
    const unsigned long pixel = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    constexpr int TOLERANCE = 8;
    const int red = static_cast<int>((pixel >> 16) & 0xFF);
    const int green = static_cast<int>((pixel >> 8) & 0xFF);
    const int blue = static_cast<int>(pixel & 0xFF);
    return std::abs(red - colour.r) <= TOLERANCE && std::abs(green - colour.g) <= TOLERANCE &&
           std::abs(blue - colour.b) <= TOLERANCE;
}

// A frame that changes no pixel is not swapped, and the window goes on showing the picture it
// has; a change in one small box is swapped onto the screen whole, and so is an unchanged picture
// once the window system says the window's pixels were uncovered.
TEST_F(SdlRenderTest, AFrameThatChangesNothingIsNotSwappedAndAChangeReachesTheScreen) {
    auto present = [this](glm::vec2 moverCentre) {
        FrameEvents events;
        backend->PollEvents(events);
        QuadDraw red;
        red.sprite = "test/red";
        red.center = {100, 100};
        red.size = {80, 80};
        renderer->DrawQuad(red, DrawSpace::Screen);
        QuadDraw mover = red;
        mover.sprite = "test/blue";
        mover.center = moverCentre;
        mover.size = {40, 40};
        renderer->DrawQuad(mover, DrawSpace::Screen);
        backend->Present(FrameView{});
    };
    ASSERT_TRUE(KeepWindowPixels()) << "the X server has no Composite extension";
    // The window's own first events (shown, exposed) may still be on their way: the picture is
    // presented until one frame is kept.
    for (int frame = 0; frame < 60 && backend->FramesKept() == 0; ++frame) {
        present({300, 500});
    }
    ASSERT_GT(backend->FramesKept(), 0u) << "an unchanged picture was swapped every frame";
    const uint64_t shown = backend->FramesShown();
    const uint64_t kept = backend->FramesKept();
    for (int frame = 0; frame < 3; ++frame) {
        present({300, 500});
    }
    EXPECT_EQ(backend->FramesShown(), shown) << "nothing changed";
    EXPECT_EQ(backend->FramesKept(), kept + 3);
    EXPECT_TRUE(ShownNear(300, 500, BLUE)) << "the kept picture is still on screen";

    present({300, 700});
    EXPECT_EQ(backend->FramesShown(), shown + 1) << "the image moved";
    EXPECT_EQ(backend->BatchRenderer().LastFrame().changedBoxes, 2) << "where it was and where it is";
    EXPECT_TRUE(ShownNear(300, 700, BLUE)) << "where it is";
    EXPECT_TRUE(ShownNear(300, 500, CREAM)) << "where it was";
    EXPECT_TRUE(ShownNear(100, 100, RED)) << "the rest, kept from the frames before";

    SDL_Event exposed{};
    exposed.type = SDL_WINDOWEVENT;
    exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
    exposed.window.windowID = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
    SDL_PushEvent(&exposed);
    present({300, 700});
    EXPECT_EQ(backend->FramesShown(), shown + 2) << "the uncovered window is shown again";
    EXPECT_TRUE(ShownNear(300, 700, BLUE));
    present({300, 700});
    EXPECT_EQ(backend->FramesShown(), shown + 2) << "and then kept again";
}

TEST_F(SdlRenderTest, SpritesDrawnMuchLargerAreRasterisedAgainOnce) {
    // A small step up, 45 after 40 or 240 after 200, reuses the raster at hand, and so does going
    // down to 100. The jumps to 200 and to 320 each need a new one.
    const int sizes[] = {40, 45, 200, 200, 100, 240, 320};
    const int expected[] = {1, 1, 2, 2, 2, 2, 3};
    for (size_t i = 0; i < std::size(sizes); ++i) {
        QuadDraw quad;
        quad.sprite = "test/red";
        quad.center = {270, 480};
        quad.size = glm::vec2(static_cast<float>(sizes[i]));
        renderer->DrawQuad(quad, DrawSpace::Screen);
        // The counter is read after Present, when the queued quad has been through a whole frame.
        backend->Present(FrameView{});
        EXPECT_EQ(backend->BatchRenderer().Sprites().Rasterisations(), expected[i]) << sizes[i];
    }
    const std::unique_ptr<Screenshot> image = Capture("pawtel_render_large.png");
    ASSERT_TRUE(image->Loaded());
    // The last quad is 320 wide, so its left edge is at 270 - 160 = 110; x = 115 must be red and x
    // = 105 background.
    EXPECT_TRUE(image->Near(270 - 155, 480, RED));
    EXPECT_TRUE(image->Near(270 - 165, 480, CREAM));
}

// Art that lands below a page's rows waits for the frame's draws, then the page grows under it:
// images written frames before keep their texels, and the new ones show in the frame that drew them.
TEST_F(SdlRenderTest, APageThatGrowsKeepsItsImagesAndShowsTheNewOnes) {
    std::ofstream(root / "Atlas" / "test" / "green.svg") << SquareSvg("#20A040");
    struct Step {
        const char* sprite;
        glm::vec2 centre;
        glm::vec2 size;
    };
    const Step steps[] = {
        {"test/red", {100, 100}, {80, 80}},
        {"test/blue", {270, 600}, {500, 500}},
        {"test/green", {100, 900}, {80, 80}},
    };
    const Rgb colours[] = {RED, BLUE, GREEN};
    for (size_t frame = 0; frame < std::size(steps); ++frame) {
        // Moved a little each frame, so that every image is drawn again from the page, not kept.
        const glm::vec2 shift(4.0f * static_cast<float>(frame), 0.0f);
        for (size_t drawn = 0; drawn <= frame; ++drawn) {
            QuadDraw quad;
            quad.sprite = steps[drawn].sprite;
            quad.center = steps[drawn].centre + shift;
            quad.size = steps[drawn].size;
            renderer->DrawQuad(quad, DrawSpace::Screen);
        }
        backend->Present(FrameView{});
        const std::unique_ptr<Screenshot> image = Capture("pawtel_render_grown.png");
        ASSERT_TRUE(image->Loaded());
        for (size_t drawn = 0; drawn <= frame; ++drawn) {
            const glm::ivec2 at(steps[drawn].centre + shift);
            EXPECT_TRUE(image->Near(at.x, at.y, colours[drawn])) << "frame " << frame << ", image " << drawn;
        }
    }
}

TEST_F(SdlRenderTest, MeasuredTextGrowsWithLengthAndWrapsInsideItsWidth) {
    float previous = 0.0f;
    std::string text;
    for (int words = 1; words <= 12; ++words) {
        text += "汪汪 dog ";
        // A width of 0 means no wrapping, so this measures a single line that must widen with each
        // added word.
        const glm::vec2 line = renderer->MeasureText(text, 32, 0);
        EXPECT_GT(line.x, previous) << words;
        previous = line.x;
        const glm::vec2 wrapped = renderer->MeasureText(text, 32, 200);
        EXPECT_LE(wrapped.x, 200.0f) << words;
        // Wrapping may add lines but never lose height; while the text still fits in 200 pixels
        // the two heights can be equal.
        EXPECT_GE(wrapped.y, line.y) << words;
    }
    // Guards against a wrap that clips the text: twelve repeats must take more than three lines'
    // height.
    EXPECT_GT(renderer->MeasureText(text, 32, 200).y, renderer->MeasureText(text, 32, 0).y * 3);
    // Larger type measures larger; nonsense sizes measure nothing.
    EXPECT_GT(renderer->MeasureText("Pawtel", 64, 0).x, renderer->MeasureText("Pawtel", 32, 0).x * 1.6f);
    EXPECT_EQ(renderer->MeasureText("Pawtel", -4, 0), glm::vec2(0.0f));
    // NaN compares false with everything, so a check such as size < 0 would let it through; it has
    // to measure zero as well.
    EXPECT_EQ(renderer->MeasureText("Pawtel", NAN, 0), glm::vec2(0.0f));
    EXPECT_TRUE(backend->BatchRenderer().Glyphs().HasFont()) << "no font: install fonts-wqy-microhei";
}

}  // namespace
}  // namespace pawtel
