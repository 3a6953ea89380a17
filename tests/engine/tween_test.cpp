/*
 * Drives a TweenMgr with made-up frame times and reads back transforms, captured values and the
 * order of callbacks. A tween is made through the manager and set up by chained calls, and its
 * target changes once Update passes it a scaled and an unscaled time step. Handles let a test ask
 * later whether a tween still runs, even after its slot has gone to another one. The fixture
 * shares one manager, one box in the current scene and a list of strings that callbacks append to.
 */
#include "engine/anim/tween_mgr.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/anim/fadeable.hpp"
#include "engine/scene/scene.hpp"
#include "engine/services/log.hpp"

namespace pawtel {
namespace {

// A minimal fade target whose alpha is a public field, so a test can read what the tween wrote
// without a real image.
class FadeDouble : public Fadeable {
  public:
    float GetAlpha() const override { return alpha; }
    void SetAlpha(float value) override { alpha = value; }
    float alpha = 1.0f;
};

class TweenTest : public ::testing::Test {
  protected:
    // Runs before the fixture's members are destroyed, so the scene is reset while mgr may still
    // hold tweens on its objects.
    void TearDown() override { Scene::ResetForTest(); }

    // Advances in equal steps, the way frames do.
    void Run(float seconds, float step = 0.1f) {
        // Rounds instead of truncating, because a quotient that lands just under a whole number
        // would otherwise lose a step.
        const long steps = std::lround(seconds / step);
        for (long i = 0; i < steps; ++i) {
            mgr.Update(step, step);
        }
    }

    TweenMgr mgr;
    // Made by the scene, so tests remove it through Scene::Destroy and do not delete it
    // themselves.
    GameObject* box = Scene::Current().Create("Box");
    std::vector<std::string> trace;
};

TEST_F(TweenTest, MovesWithEasingFiresUpdatesAndCompletesOnce) {
    int updates = 0;
    int completions = 0;
    mgr.MoveLocal(*box, {10, 0, 0}, 1.0f).SetEase(Ease::InQuad).OnUpdate([&] { ++updates; }).OnComplete([&] {
        ++completions;
    });
    Run(0.5f);
    // InQuad squares the elapsed fraction: 0.5 * 0.5 * 10 = 2.5.
    EXPECT_NEAR(box->transform.LocalPosition().x, 2.5f, 1e-4f);
    Run(1.0f);
    EXPECT_FLOAT_EQ(box->transform.LocalPosition().x, 10.0f);
    // Ten steps of 0.1 finish the tween. The second Run takes five steps more than needed, and
    // those must add neither an update nor a completion.
    EXPECT_EQ(updates, 10);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(mgr.ActiveCount(), 0u);
}

TEST_F(TweenTest, SequenceRunsItsStepsAndCallbacksInOrder) {
    // The reference is used again after further tweens are made, so making a tween must not move
    // the ones that exist.
    Tween& sequence = mgr.Sequence();
    sequence
        .Append(mgr.MoveLocal(*box, {10, 0, 0}, 1.0f)
                    .SetEase(Ease::Linear)
                    .OnComplete([&] { trace.push_back("move"); })
                    .Handle())
        .AppendCallback([&] { trace.push_back("callback 1"); })
        // Relative: starts from where the first move ended, not from where the box was at first.
        .Append(mgr.MoveLocal(*box, {5, 0, 0}, 0.5f)
                    .SetRelative()
                    .OnComplete([&] { trace.push_back("by 5"); })
                    .Handle())
        .Join(mgr.Number(0.0f, 1.0f, 0.25f, [](float) {})
                  .OnComplete([&] { trace.push_back("joined"); })
                  .Handle())
        .AppendInterval(0.5f)
        .AppendCallback([&] { trace.push_back("callback 2"); })
        .OnComplete([&] { trace.push_back("sequence"); });
    // The first move fills 0 to 1, the second 1 to 1.5 and the interval 1.5 to 2. The joined
    // number starts with the second move and ends at 1.25, so it adds no length.
    EXPECT_FLOAT_EQ(sequence.Duration(), 2.0f);
    // Tweens handed to a sequence are no longer counted on their own.
    EXPECT_EQ(mgr.ActiveCount(), 1u);

    Run(1.0f, 0.25f);
    EXPECT_EQ(trace, (std::vector<std::string>{"move", "callback 1"}));
    Run(0.25f, 0.25f);
    EXPECT_EQ(trace, (std::vector<std::string>{"move", "callback 1", "joined"}));
    Run(0.25f, 0.25f);
    EXPECT_EQ(trace, (std::vector<std::string>{"move", "callback 1", "joined", "by 5"}));
    // The relative move adds its 5 to the 10 where the first move ended.
    EXPECT_FLOAT_EQ(box->transform.LocalPosition().x, 15.0f);
    Run(0.5f, 0.25f);
    EXPECT_EQ(trace,
              (std::vector<std::string>{"move", "callback 1", "joined", "by 5", "callback 2", "sequence"}));
    EXPECT_EQ(mgr.ActiveCount(), 0u);
}

TEST_F(TweenTest, LoopsRestartOrGoBackAndForth) {
    struct Case {
        int loops;
        LoopType type;
        float time;
        float expected;
        bool running;
    };
    // A linear number from 0 to 10 over one second.
    const Case cases[] = {
        {3, LoopType::Restart, 0.5f, 5.0f, true},
        {3, LoopType::Restart, 1.2f, 2.0f, true},
        {3, LoopType::Restart, 2.8f, 8.0f, true},
        {3, LoopType::Restart, 3.5f, 10.0f, false},
        {2, LoopType::Yoyo, 1.3f, 7.0f, true},
        {2, LoopType::Yoyo, 2.5f, 0.0f, false},
        {INFINITE_LOOPS, LoopType::Yoyo, 1.3f, 7.0f, true},
        {INFINITE_LOOPS, LoopType::Yoyo, 100.2f, 2.0f, true},
        {INFINITE_LOOPS, LoopType::Restart, 100.3f, 3.0f, true},
    };
    // Yoyo at 1.3 is 0.3 into the way back, so 10 - 3 = 7. At 100.2 a hundred legs are done, an
    // even number, so it runs forward again and reads 2. Two yoyo loops finish back at 0, while
    // three restarts finish at 10.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.loops << " loops, time " << c.time);
        // Starts outside the 0 to 10 range, so a setter that was not called cannot pass for a
        // result.
        float value = -1.0f;
        int completions = 0;
        const TweenHandle handle = mgr.Number(0.0f, 10.0f, 1.0f, [&](float v) { value = v; })
                                       .SetEase(Ease::Linear)
                                       .SetLoops(c.loops, c.type)
                                       .OnComplete([&] { ++completions; })
                                       .Handle();
        Run(c.time);
        // The tolerance is wide because the longest cases add up about a thousand steps of 0.1,
        // and the rounding error grows with them.
        EXPECT_NEAR(value, c.expected, 1e-2f);
        EXPECT_EQ(mgr.IsActive(handle), c.running);
        EXPECT_EQ(completions, c.running ? 0 : 1);
        // The endless cases would otherwise go on into the next round and write through references
        // to this round's value and completions.
        mgr.KillAll();
        mgr.Update(0.0f, 0.0f);
    }
}

TEST_F(TweenTest, KillByTargetStopsOnlyThatTargetAndCanCompleteFirst) {
    GameObject* other = Scene::Current().Create("Other");
    mgr.MoveLocal(*box, {10, 0, 0}, 1.0f).OnComplete([&] { trace.push_back("box move"); });
    mgr.Scale(*box, {2, 2, 2}, 1.0f).OnComplete([&] { trace.push_back("box scale"); });
    const TweenHandle otherMove = mgr.MoveLocal(*other, {10, 0, 0}, 1.0f).Handle();
    float speed = 0.0f;
    int animator = 0;
    // The target is just an address to kill by, so a plain int can stand for the owner of a number
    // tween.
    mgr.Number(0.0f, 1.0f, 1.0f, [&](float v) { speed = v; }).SetTarget(&animator);
    Run(0.5f);

    // Counts the move and the scale. Without the second argument they stop where they are and
    // their OnComplete stays silent, which the empty trace confirms after another second.
    EXPECT_EQ(mgr.KillTarget(box), 2);
    const glm::vec3 stoppedAt = box->transform.LocalPosition();
    // Passing true takes the tween to its end value first, so speed jumps from part way to 1.
    EXPECT_EQ(mgr.KillTarget(&animator, true), 1);
    EXPECT_FLOAT_EQ(speed, 1.0f);
    Run(1.0f);
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(box->transform.LocalPosition(), stoppedAt);
    EXPECT_FLOAT_EQ(other->transform.LocalPosition().x, 10.0f);
    EXPECT_FALSE(mgr.IsActive(otherMove));

    const TweenHandle move =
        mgr.MoveLocal(*box, {0, 0, 0}, 1.0f).OnComplete([&] { trace.push_back("done"); }).Handle();
    // Killed before any update ran, the move still reaches its end and fires OnComplete because
    // completion was asked for.
    mgr.Kill(move, true);
    EXPECT_EQ(box->transform.LocalPosition(), glm::vec3(0.0f));
    EXPECT_EQ(trace, std::vector<std::string>{"done"});
    // The kill by handle left nothing on the box, so there is nothing to count.
    EXPECT_EQ(mgr.KillTarget(box), 0);
}

TEST_F(TweenTest, ADestroyedTargetStopsItsTweensSilently) {
    GameObject* child = box->CreateChild("Child");
    mgr.Move(*child, {5, 0, 0}, 1.0f).OnComplete([&] { trace.push_back("child"); });
    // Only the scale step depends on the box. The sequence has no object of its own, so it
    // outlives that step.
    mgr.Sequence()
        .Append(mgr.Scale(*box, {3, 3, 3}, 1.0f).OnComplete([&] { trace.push_back("box"); }).Handle())
        .AppendCallback([&] { trace.push_back("after box"); });
    Run(0.3f);

    // Marked destroyed during the frame: tweens stop before the object is even freed.
    Scene::Current().Destroy(box);
    Run(0.1f);
    Scene::Current().FlushDestroyed();
    Run(2.0f);
    // Destroying the box silences its own step and the tween on its child, yet the sequence goes
    // on to its callback.
    EXPECT_EQ(trace, std::vector<std::string>{"after box"});
    EXPECT_EQ(mgr.ActiveCount(), 0u);

    // Freed between two updates, and a new object may take the same address.
    GameObject* next = Scene::Current().Create("Next");
    const TweenHandle handle = mgr.MoveLocal(*next, {1, 0, 0}, 1.0f).Handle();
    Scene::Current().Destroy(next);
    Scene::Current().FlushDestroyed();
    // The handle is dead before the manager has had an update in which to notice that the object
    // is gone.
    EXPECT_FALSE(mgr.IsActive(handle));
    Run(1.0f);
    // The object is freed by now, so next serves here merely as an address to look up.
    EXPECT_EQ(mgr.KillTarget(next), 0);
}

// A delayed call about an object fires while the object lives and is dropped with it otherwise,
// whether the object goes during the wait or is freed before the next update.
TEST_F(TweenTest, ADelayedCallOnAnObjectIsCancelledWhenTheObjectIsDestroyed) {
    struct Case {
        const char* name;
        bool destroy;
        bool flush;
        bool fires;
    };
    const Case cases[] = {
        {"alive", false, false, true},
        {"destroyed during the wait", true, false, false},
        {"destroyed and freed", true, true, false},
    };
    for (const Case& c : cases) {
        GameObject* effect = Scene::Current().Create("Effect");
        bool fired = false;
        // The callback reads the name through the object, so firing after the object was freed
        // would touch dead memory.
        mgr.CallOn(*effect, 1.0f, [&fired, effect] { fired = effect->Name() == "Effect"; });
        // Half of the one second wait, so that the destruction falls inside it. The later Run goes
        // well past its end.
        Run(0.5f);
        if (c.destroy) {
            Scene::Current().Destroy(effect);
        }
        if (c.flush) {
            Scene::Current().FlushDestroyed();
        }
        Run(1.0f);
        EXPECT_EQ(fired, c.fires) << c.name;
        EXPECT_EQ(mgr.ActiveCount(), 0u) << c.name;
    }
}

TEST_F(TweenTest, ZeroAndBrokenDurationsJumpToTheEndOnTheNextUpdate) {
    RecordingLogSink log;
    ScopedLogSink scoped(&log);
    FadeDouble image;
    int updates = 0;
    int completions = 0;
    // A zero duration does not act at creation. Alpha stays 1 until the next update, which may
    // itself advance by no time at all.
    mgr.Fade(image, 0.0f, 0.0f).OnUpdate([&] { ++updates; }).OnComplete([&] { ++completions; });
    mgr.MoveLocal(*box, {4, 0, 0}, -1.0f);
    mgr.Scale(*box, {2, 2, 2}, std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(image.alpha, 1.0f);
    mgr.Update(0.0f, 0.0f);
    EXPECT_FLOAT_EQ(image.alpha, 0.0f);
    EXPECT_EQ(box->transform.LocalPosition(), glm::vec3(4, 0, 0));
    EXPECT_EQ(box->transform.LocalScale(), glm::vec3(2, 2, 2));
    Run(1.0f);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(completions, 1);
    // The negative and the NaN duration are logged. Zero is a valid duration and is not.
    EXPECT_EQ(log.Count("is not a time, 0 used"), 2u);

    // A value that is not a number never reaches the target.
    mgr.MoveLocal(*box, {std::numeric_limits<float>::infinity(), 0, 0}, 1.0f);
    Run(1.0f);
    EXPECT_EQ(box->transform.LocalPosition(), glm::vec3(4, 0, 0));
    EXPECT_TRUE(log.Contains("the end value is not a number"));
}

TEST_F(TweenTest, DelayUnscaledTimeRotationModesAndPaths) {
    mgr.MoveLocal(*box, {10, 0, 0}, 1.0f).SetEase(Ease::Linear).SetUnscaled().SetDelay(0.5f);
    // The scaled step is 0 and the unscaled one is 1, so movement proves which of them is used.
    // The delay takes 0.5 of it, and the half second left is half the way, 5.
    mgr.Update(0.0f, 1.0f);
    EXPECT_NEAR(box->transform.LocalPosition().x, 5.0f, 1e-4f);

    GameObject* wheel = Scene::Current().Create("Wheel");
    mgr.RotateLocal(*wheel, {0, 0, 1080}, 3.0f)
        .SetRelative()
        .SetRotateMode(RotateMode::Beyond360)
        .SetEase(Ease::Linear);
    GameObject* dial = Scene::Current().Create("Dial");
    mgr.RotateLocal(*dial, {0, 0, 270}, 1.0f).SetEase(Ease::Linear);
    mgr.Update(0.25f, 0.25f);
    // The wheel spins the long way (90 degrees a quarter second), the dial turns the short way.
    EXPECT_NEAR(glm::dot(wheel->transform.LocalRotation(), glm::quat(glm::radians(glm::vec3(0, 0, 90)))),
                1.0f, 1e-4f);
    // 270 degrees is reached by turning -90, and a quarter of that is -22.5. The absolute value is
    // taken because a quaternion and its negation describe the same rotation.
    EXPECT_NEAR(std::fabs(glm::dot(dial->transform.LocalRotation(),
                                   glm::quat(glm::radians(glm::vec3(0, 0, -22.5f))))),
                1.0f, 1e-4f);

    GameObject* coin = Scene::Current().Create("Coin");
    const std::vector<glm::vec3> route = {{5, 3, 0}, {10, 0, 0}};
    float highest = 0.0f;
    mgr.MovePath(*coin, route, 1.0f).SetEase(Ease::Linear).OnUpdate([&] {
        highest = std::max(highest, coin->transform.LocalPosition().y);
    });
    Run(1.0f);
    EXPECT_EQ(coin->transform.LocalPosition(), glm::vec3(10, 0, 0));
    // The path has to run through its middle point at height 3 and not just near it. The margin
    // allows for heights being sampled once per update.
    EXPECT_NEAR(highest, 3.0f, 0.05f);
}

TEST_F(TweenTest, AHandleOfAFinishedTweenStaysDeadWhenItsSlotIsReused) {
    const TweenHandle first = mgr.Call(0.0f, [] {}).Handle();
    mgr.Update(0.1f, 0.1f);
    const TweenHandle second = mgr.Call(1.0f, [] {}).Handle();
    // The second tween took over the slot, so the index alone cannot tell the two handles apart.
    EXPECT_EQ(first.index, second.index);
    EXPECT_FALSE(mgr.IsActive(first));
    EXPECT_TRUE(mgr.IsActive(second));
    // Killing through the dead handle has to do nothing, or it would stop the tween that now owns
    // the slot.
    mgr.Kill(first);
    EXPECT_TRUE(mgr.IsActive(second));
    EXPECT_FALSE(mgr.IsActive(TweenHandle{}));

    // A sequence killed before it ever ran frees its members once; the slots then serve new
    // tweens that advance once per frame.
    mgr.Kill(second);
    Tween& sequence = mgr.Sequence();
    const TweenHandle member = mgr.Number(0.0f, 1.0f, 1.0f, [](float) {}).Handle();
    // Append returns the sequence, so this kills the sequence and not the member just added.
    mgr.Kill(sequence.Append(member).Handle());
    mgr.Update(0.1f, 0.1f);
    EXPECT_FALSE(mgr.IsActive(member));
    EXPECT_EQ(mgr.ActiveCount(), 0u);
    float value = 0.0f;
    mgr.Number(0.0f, 10.0f, 1.0f, [&](float v) { value = v; }).SetEase(Ease::Linear);
    mgr.Number(0.0f, 10.0f, 1.0f, [](float) {});
    mgr.Update(0.1f, 0.1f);
    // One step of 0.1 gives 1. A tween advanced twice in the frame, as if its slot were listed
    // twice, would give 2.
    EXPECT_NEAR(value, 1.0f, 1e-5f);
}

// A burst grows the pool; once it is over, the slots above the tweens still running are given
// back, and a handle of a tween that ran in a given-back slot never matches the tween made in
// that slot later.
TEST_F(TweenTest, ABurstIsGivenBackAndItsHandlesStayDead) {
    const auto ignore = [](float) {};
    const TweenHandle lasting = mgr.Number(0.0f, 1.0f, 10.0f, ignore).Handle();
    std::vector<TweenHandle> burst;
    for (int i = 0; i < 2000; ++i) {
        burst.push_back(mgr.Number(0.0f, 1.0f, 0.2f, ignore).Handle());
    }
    mgr.Update(0.1f, 0.1f);
    // The 2000 short tweens plus the lasting one.
    EXPECT_EQ(mgr.SlotCount(), 2001u) << "the burst runs";
    Run(0.2f);
    EXPECT_EQ(mgr.SlotCount(), TweenMgr::KEPT_SLOTS) << "given back down to the kept slots";
    EXPECT_TRUE(mgr.IsActive(lasting));

    // Made far enough into the burst that its slot lies above the kept ones and was given back.
    const TweenHandle stale = burst[TweenMgr::KEPT_SLOTS + 40];
    std::vector<TweenHandle> next;
    // Enough tweens to use up the kept slots and grow past the stale index, so that the slot is
    // certain to be made again.
    for (size_t i = 0; i < TweenMgr::KEPT_SLOTS + 100; ++i) {
        next.push_back(mgr.Number(0.0f, 1.0f, 0.2f, ignore).Handle());
    }
    EXPECT_EQ(next.front().index, lasting.index + 1) << "the lowest free slot comes first";
    const auto reused =
        std::find_if(next.begin(), next.end(), [&](TweenHandle h) { return h.index == stale.index; });
    ASSERT_NE(reused, next.end());
    EXPECT_TRUE(mgr.IsActive(*reused));
    EXPECT_FALSE(mgr.IsActive(stale));
    EXPECT_EQ(mgr.Get(stale), nullptr);
    mgr.Kill(stale);
    EXPECT_TRUE(mgr.IsActive(*reused)) << "killing through the old handle leaves the new tween alone";
}

}  // namespace
}  // namespace pawtel
