/*
 * Checks the time and heap use of the tween manager in two situations: many long-lived tweens
 * advancing together, and many short ones starting and ending within a frame. Each benchmark
 * resets the scene, builds its own manager, runs one update to warm it, and only then reads the
 * allocation counter. The scene is reset again at the end, so its objects don't leak into the next
 * benchmark.
 */
#include <benchmark/benchmark.h>

#include <array>
#include <vector>

#include "alloc_counter.hpp"
#include "engine/anim/tween_mgr.hpp"
#include "engine/scene/scene.hpp"

namespace pawtel {
namespace {

constexpr int RUNNING_TWEENS = 1000;
constexpr float FRAME = 1.0f / 60.0f;

// A busy scene: 1,000 endless tweens (a quarter each of local moves, scales, four-point paths and
// numbers through a setter), advanced by one frame per iteration. Must not allocate.
void BM_AdvanceThousandRunningTweens(benchmark::State& state) {
    Scene::ResetForTest();
    TweenMgr mgr;
    std::vector<GameObject*> objects;
    // Three of the four tween kinds need an object, so 1,000 tweens take 750 objects; the number
    // tweens drive a callback instead.
    for (int i = 0; i < RUNNING_TWEENS / 4 * 3; ++i) {
        objects.push_back(Scene::Current().Create("Dog"));
    }
    const std::array<glm::vec3, 4> route = {glm::vec3(1, 2, 0), glm::vec3(3, 0, 0), glm::vec3(5, 2, 0),
                                            glm::vec3(7, 0, 0)};
    float sink = 0.0f;
    for (int i = 0; i < RUNNING_TWEENS / 4; ++i) {
        // Lengths run from 1.0 to 2.5 seconds in steps of 0.25, which keeps the loops from all
        // turning over in the same frame.
        const float length = 1.0f + static_cast<float>(i % 7) * 0.25f;
        // Each group owns three neighbouring objects, so no object carries two tweens: group 2
        // uses 6, 7 and 8.
        mgr.MoveLocal(*objects[i * 3], {5, 0, 0}, length).SetLoops(INFINITE_LOOPS, LoopType::Yoyo);
        mgr.Scale(*objects[i * 3 + 1], {2, 2, 2}, length).SetEase(Ease::OutBack).SetLoops(INFINITE_LOOPS);
        mgr.MoveLocalPath(*objects[i * 3 + 2], route, length).SetLoops(INFINITE_LOOPS, LoopType::Yoyo);
        mgr.Number(0.0f, 1.0f, length, [&sink](float v) { sink += v; })
            .SetEase(Ease::InOutElastic)
            .SetLoops(INFINITE_LOOPS);
    }
    // One update before counting keeps the work of a first update out of the figures.
    mgr.Update(FRAME, FRAME);
    const int64_t allocationsBefore = HeapAllocationCount();
    for (auto _ : state) {
        mgr.Update(FRAME, FRAME);
    }
    const int64_t allocations = HeapAllocationCount() - allocationsBefore;
    benchmark::DoNotOptimize(sink);
    state.counters["running_tweens"] = static_cast<double>(mgr.ActiveCount());
    state.counters["heap_allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    Scene::ResetForTest();
}
BENCHMARK(BM_AdvanceThousandRunningTweens);

// Short tweens made, finished and recycled: 100 per frame from a warm pool, each with a small
// completion callback. Must not allocate either.
void BM_StartAndFinishHundredTweensPerFrame(benchmark::State& state) {
    Scene::ResetForTest();
    TweenMgr mgr;
    GameObject* box = Scene::Current().Create("Box");
    int completions = 0;
    auto frame = [&] {
        for (int i = 0; i < 100; ++i) {
            // With a length of zero, the single update below is enough to finish the whole batch.
            mgr.Scale(*box, {1, 1, 1}, 0.0f).OnComplete([&completions] { ++completions; });
        }
        mgr.Update(FRAME, FRAME);
    };
    // The first batch fills the pool, so the counted frames can reuse its tweens.
    frame();
    const int64_t allocationsBefore = HeapAllocationCount();
    for (auto _ : state) {
        frame();
    }
    const int64_t allocations = HeapAllocationCount() - allocationsBefore;
    benchmark::DoNotOptimize(completions);
    state.counters["heap_allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    Scene::ResetForTest();
}
BENCHMARK(BM_StartAndFinishHundredTweensPerFrame);

}  // namespace
}  // namespace pawtel
