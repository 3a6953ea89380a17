/*
 * Measures the OpenGL renderer on one synthetic workload in two ways: repeated frames after a
 * warm-up, and the path from window creation to the first finished frame. Both take sprite names
 * from the resource tree and pass them to DrawBusyFrame, whose content depends only on that list
 * and the frame number, so runs are comparable. The steady benchmark calls Flush and Show itself,
 * while the start-up one goes through the backend's Present. Both need a display and stop before
 * drawing when no window can be made.
 */
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "alloc_counter.hpp"
#include "engine/render/ortho_camera.hpp"
#include "engine/services/log.hpp"
#include "platform/sdl_gl/sdl_backend.hpp"

namespace pawtel {
namespace {

// Sprite names ("set/name") of the game's own art, in a stable order.
std::vector<std::string> GameSprites(size_t limit) {
    std::vector<std::string> names;
    const std::filesystem::path atlas = std::filesystem::path(PAWTEL_SOURCE_RESOURCES) / "Atlas";
    std::error_code ignored;
    // With the error code, a missing Atlas directory gives an empty walk instead of an exception,
    // so the result is an empty list.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(atlas, ignored)) {
        if (entry.path().extension() == ".svg") {
            const std::filesystem::path relative = std::filesystem::relative(entry.path(), atlas);
            names.push_back((relative.parent_path() / relative.stem()).string());
        }
    }
    // Directory order is unspecified, so sorting must come before the cut for the same sprites to
    // be kept on every run.
    std::sort(names.begin(), names.end());
    names.resize(std::min(names.size(), limit));
    return names;
}

constexpr const char* TEXTS[] = {"Pawtel",
                                 "汪汪旅馆",
                                 "1.25M",
                                 "升级 Upgrade",
                                 "Collect 收集 12,345",
                                 "Floor 7",
                                 "每秒 +3.4K",
                                 "Sleeping dogs lie 狗狗在睡觉"};

// One busy frame: 400 interface sprites, 100 world sprites through the camera, 20 texts.
void DrawBusyFrame(Renderer& renderer, const std::vector<std::string>& sprites, int frame) {
    for (int i = 0; i < 400; ++i) {
        QuadDraw quad;
        // The list must not be empty, since its size is the divisor here.
        quad.sprite = sprites[static_cast<size_t>(i) % sprites.size()];
        // The frame number shifts x by one unit a frame, wrapping within 20 to 519, so successive
        // frames are not identical.
        quad.center = {20.0f + static_cast<float>((i * 37 + frame) % 500),
                       20.0f + static_cast<float>((i * 53) % 900)};
        quad.size = glm::vec2(24.0f + static_cast<float>(i % 5) * 12.0f);
        quad.rotationDegrees = (i % 7 == 0) ? static_cast<float>(frame) : 0.0f;
        quad.tint.a = (i % 3 == 0) ? 0.8f : 1.0f;
        if (i % 11 == 0) {
            quad.fill = FillMethod::Radial360;
            quad.fillAmount = 0.3f;
        }
        renderer.DrawQuad(quad, DrawSpace::Screen);
    }
    OrthoCamera camera;
    camera.orthographicSize = 8.0f;
    renderer.SetCamera(camera);
    for (int i = 0; i < 100; ++i) {
        QuadDraw quad;
        // The step of 7 shares no factor with 40 or 60, so 100 quads reach every sprite of a list
        // of either length.
        quad.sprite = sprites[static_cast<size_t>(i * 7) % sprites.size()];
        // A ten by ten grid one unit apart, centred on the origin: i = 37 lands at (2.5, -1.5).
        quad.center = {static_cast<float>(i % 10) - 4.5f, static_cast<float>(i / 10) - 4.5f};
        quad.size = {0.9f, 0.9f};
        quad.depth = static_cast<float>(i % 4);
        renderer.DrawQuad(quad, DrawSpace::World);
    }
    for (int i = 0; i < 20; ++i) {
        TextDraw text;
        // The size and outline cycles (4 and 2) divide the 8 strings, so a given string keeps one
        // size and outline: "1.25M" is drawn at 32 with an outline each time.
        text.text = TEXTS[i % std::size(TEXTS)];
        text.center = {270.0f, 40.0f + static_cast<float>(i) * 45.0f};
        text.size = {300.0f, 44.0f};
        text.pixelSize = 20.0f + static_cast<float>(i % 4) * 6.0f;
        text.outlineWidth = (i % 2 == 0) ? 2.0f : 0.0f;
        text.wrap = i % 5 == 0;
        renderer.DrawText(text, DrawSpace::Screen);
    }
}

class QuietLog : public LogSink {
  public:
    void Write(LogLevel, std::string_view) override {}
};

// On null the state is already marked as skipped, so the caller only has to return.
std::unique_ptr<SdlBackend> OpenWindow(benchmark::State& state) {
    if (std::getenv("DISPLAY") == nullptr) {
        state.SkipWithError("no DISPLAY; run under xvfb-run");
        return nullptr;
    }
    std::string error;
    std::unique_ptr<SdlBackend> backend = SdlBackend::Create(error, PAWTEL_SOURCE_RESOURCES);
    if (backend == nullptr) {
        state.SkipWithError(error.c_str());
    }
    return backend;
}

// CPU time of recording and submitting a frame (the swap, and the GPU finishing, not counted).
void BM_RenderFrame500Sprites20Texts(benchmark::State& state) {
    QuietLog quiet;
    ScopedLogSink scoped(&quiet);
    std::unique_ptr<SdlBackend> backend = OpenWindow(state);
    if (backend == nullptr) {
        return;
    }
    const std::vector<std::string> sprites = GameSprites(40);
    if (sprites.empty()) {
        state.SkipWithError("no sprites under data/Atlas");
        return;
    }
    // Flush, Show and LastFrame are used through the concrete type; the cast is unchecked and
    // holds only while the backend's renderer is a GlBatchRenderer.
    auto& renderer = static_cast<GlBatchRenderer&>(*backend->GetRenderer());
    // Warm: rasterise every sprite and glyph, grow every buffer.
    for (int frame = 0; frame < 3; ++frame) {
        DrawBusyFrame(renderer, sprites, frame);
        renderer.Flush();
        renderer.Show();
    }
    // Drains the warm-up's GPU work so that it cannot slow the first timed frame.
    glFinish();
    int frame = 0;
    const int64_t allocationsBefore = HeapAllocationCount();
    for (auto _ : state) {
        DrawBusyFrame(renderer, sprites, ++frame);
        renderer.Flush();
        renderer.Show();
        state.PauseTiming();
        // Finishing each frame while the timer is paused keeps queued GPU work from piling up and
        // stalling a later timed submission.
        glFinish();
        state.ResumeTiming();
    }
    state.counters["heap_allocs_per_frame"] = benchmark::Counter(
        static_cast<double>(HeapAllocationCount() - allocationsBefore), benchmark::Counter::kAvgIterations);
    // Taken from the last frame alone, unlike the allocation count, which is averaged over the
    // iterations.
    state.counters["draw_calls"] = renderer.LastFrame().drawCalls;
}
BENCHMARK(BM_RenderFrame500Sprites20Texts)->Unit(benchmark::kMicrosecond);

// From opening the window to the first frame on screen, with 60 of the game's sprites and the
// frame's text rasterised on the way.
void BM_RenderStartUpToFirstFrame(benchmark::State& state) {
    QuietLog quiet;
    ScopedLogSink scoped(&quiet);
    // Listed once outside the loop, so the directory walk is not part of the start-up time.
    const std::vector<std::string> sprites = GameSprites(60);
    for (auto _ : state) {
        std::unique_ptr<SdlBackend> backend = OpenWindow(state);
        if (backend == nullptr) {
            return;
        }
        DrawBusyFrame(*backend->GetRenderer(), sprites, 0);
        backend->Present(FrameView{});
        // Inside the timed part here, so the result includes the GPU completing the frame.
        glFinish();
        state.PauseTiming();
        // The window is destroyed untimed, and before the next iteration creates its own.
        backend.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RenderStartUpToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace pawtel
