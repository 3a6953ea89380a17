#include "engine/anim/animator.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/anim/anim_components.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/scene_template.hpp"
#include "engine/services/log.hpp"

namespace pawtel {
namespace {

// A dog: idles, runs while Speed_f is above 0.1, sits while Sit holds, jumps on the Jump trigger
// from any state and lands back in Idle when the jump has played once.
constexpr const char* DOG = R"({
  "type": "Animator",
  "parameters": [{"name": "Speed_f", "type": "Float", "default": 0},
                 {"name": "Sit", "type": "Bool", "default": false},
                 {"name": "Jump", "type": "Trigger"}],
  "states": [{"name": "Idle", "frames": ["dog/idle_0", "dog/idle_1"], "frameRate": 4},
             {"name": "Run", "frames": ["dog/run_0", "dog/run_1", "dog/run_2"], "frameRate": 10},
             {"name": "Sit", "frames": ["dog/sit_0"], "loop": false},
             {"name": "Jump", "loop": false, "curve": [{"time": 0, "position": [0, 0, 0]},
                                                       {"time": 0.5, "position": [0, 2, 0], "scale": [1, 1.2, 1]},
                                                       {"time": 1, "position": [0, 0, 0]}]}],
  "default": "Idle",
  "transitions": [
    {"from": "Idle", "to": "Run", "conditions": [{"param": "Speed_f", "op": "Greater", "value": 0.1}]},
    {"from": "Run", "to": "Idle", "conditions": [{"param": "Speed_f", "op": "Less", "value": 0.1}]},
    {"from": "Idle", "to": "Sit", "conditions": [{"param": "Sit", "op": "If"}]},
    {"from": "Sit", "to": "Idle", "conditions": [{"param": "Sit", "op": "IfNot"}]},
    {"from": "*", "to": "Jump", "conditions": [{"param": "Jump", "op": "If"}]},
    {"from": "Jump", "to": "Idle", "exitTime": 1}
  ]
})";

class AnimatorTest : public ::testing::Test {
  protected:
    void SetUp() override { animator->Configure(nlohmann::json::parse(DOG)); }
    void TearDown() override { Scene::ResetForTest(); }

    GameObject* dog = Scene::Current().Create("Dog");
    Animator* animator = dog->AddComponent<Animator>();
};

TEST_F(AnimatorTest, ParametersDriveTransitionsAndFramesFollowTheClock) {
    EXPECT_EQ(animator->CurrentState(), "Idle");
    animator->Advance(0.3f);
    EXPECT_EQ(animator->CurrentFrame(), 1);
    EXPECT_EQ(animator->CurrentSprite(), "dog/idle_1");
    animator->Advance(0.25f);
    EXPECT_EQ(animator->CurrentFrame(), 0);

    animator->SetFloat("Speed_f", 0.5f);
    animator->Advance(0.0f);
    EXPECT_EQ(animator->CurrentState(), "Run");
    EXPECT_EQ(animator->CurrentFrame(), 0);
    animator->speed = 3.0f;
    animator->Advance(0.1f);
    EXPECT_EQ(animator->CurrentFrame(), 0);
    EXPECT_NEAR(animator->StateTime(), 0.3f, 1e-5f);
    animator->Advance(0.01f);
    EXPECT_EQ(animator->CurrentSprite(), "dog/run_0");

    animator->speed = 1.0f;
    animator->SetFloat("Speed_f", 0.0f);
    animator->SetBool("Sit", true);
    animator->Advance(0.1f);
    EXPECT_EQ(animator->CurrentState(), "Idle");
    // One transition per step: Sit follows on the next one.
    animator->Advance(0.1f);
    EXPECT_EQ(animator->CurrentState(), "Sit");
    animator->Advance(5.0f);
    EXPECT_EQ(animator->CurrentFrame(), 0);
    EXPECT_TRUE(animator->GetBool("Sit"));
    animator->SetBool("Sit", false);
    animator->Advance(0.1f);
    EXPECT_EQ(animator->CurrentState(), "Idle");
}

TEST_F(AnimatorTest, TriggersAreUsedUpByTheirTransitionOrReset) {
    animator->SetTrigger("Jump");
    animator->Advance(0.0f);
    EXPECT_EQ(animator->CurrentState(), "Jump");
    animator->Advance(0.25f);
    EXPECT_NEAR(dog->transform.LocalPosition().y, 1.0f, 1e-5f);
    EXPECT_NEAR(dog->transform.LocalScale().y, 1.1f, 1e-5f);
    // The trigger was consumed: the jump plays once and lands in Idle at its exit time.
    animator->Advance(0.5f);
    EXPECT_EQ(animator->CurrentState(), "Jump");
    animator->Advance(0.25f);
    EXPECT_EQ(animator->CurrentState(), "Idle");
    EXPECT_NEAR(dog->transform.LocalPosition().y, 0.0f, 1e-5f);

    animator->SetTrigger("Jump");
    animator->ResetTrigger("Jump");
    animator->Advance(0.1f);
    EXPECT_EQ(animator->CurrentState(), "Idle");
}

// Transitions are looked up through an index built on the first Advance; one added afterwards,
// testing a parameter added after it, must still fire, and in the order transitions were added.
TEST_F(AnimatorTest, TransitionsAddedAfterTheFirstAdvanceStillFire) {
    animator->Advance(0.1f);
    animator->AddTransition("Idle", "Run", {{"Wag", ConditionOp::If, 0.0f}});
    animator->AddTransition("Idle", "Sit", {{"Wag", ConditionOp::If, 0.0f}});
    animator->AddParameter("Wag", AnimatorParamType::Trigger);
    animator->SetTrigger("Wag");
    animator->Advance(0.1f);
    EXPECT_EQ(animator->CurrentState(), "Run");
    animator->Play("Idle");
    animator->Advance(0.1f);
    EXPECT_EQ(animator->CurrentState(), "Idle") << "the trigger was used up";
}

// An animator that found no transition to take stops looking until something its transitions
// test changes; every such change must wake it, and a state left at an exit time never rests.
TEST_F(AnimatorTest, AnAnimatorAtRestWakesForEveryChangeItsTransitionsTest) {
    struct Case {
        const char* change;
        void (*apply)(Animator& animator);
        const char* expected;
    };
    const Case cases[] = {
        {"nothing", [](Animator&) {}, "Idle"},
        {"a float past its threshold", [](Animator& a) { a.SetFloat("Speed_f", 0.5f); }, "Run"},
        {"a bool", [](Animator& a) { a.SetBool("Sit", true); }, "Sit"},
        {"a trigger", [](Animator& a) { a.SetTrigger("Jump"); }, "Jump"},
        {"a float set and put back before the step",
         [](Animator& a) {
             a.SetFloat("Speed_f", 0.5f);
             a.SetFloat("Speed_f", 0.0f);
         },
         "Idle"},
        {"a way out added to the state it rests in", [](Animator& a) { a.AddTransition("Idle", "Sit", {}); },
         "Sit"},
        {"a state entered by name and played to its exit time",
         [](Animator& a) {
             a.Play("Jump");
             for (int step = 0; step < 3; ++step) {
                 a.Advance(0.3f);
                 EXPECT_EQ(a.CurrentState(), "Jump");
             }
         },
         "Idle"},
    };
    for (const Case& c : cases) {
        Animator* resting = Scene::Current().Create("Resting")->AddComponent<Animator>();
        resting->Configure(nlohmann::json::parse(DOG));
        for (int step = 0; step < 4; ++step) {
            resting->Advance(0.3f);
        }
        ASSERT_EQ(resting->CurrentState(), "Idle") << c.change;
        c.apply(*resting);
        resting->Advance(0.3f);
        EXPECT_EQ(resting->CurrentState(), c.expected) << c.change;
    }
}

TEST_F(AnimatorTest, UnknownNamesLogOnceAndChangeNothing) {
    RecordingLogSink log;
    ScopedLogSink scoped(&log);
    for (int frame = 0; frame < 3; ++frame) {
        animator->SetBool("Bark", true);
        animator->SetTrigger("Speed_f");
        EXPECT_FALSE(animator->GetBool("Bark"));
        animator->Play("Fly");
    }
    EXPECT_EQ(log.Count("Animator on Dog: no parameter Bark"), 1u);
    EXPECT_EQ(log.Count("Animator on Dog: not a trigger parameter: Speed_f"), 1u);
    EXPECT_EQ(log.Count("Animator on Dog: no state Fly"), 1u);
    EXPECT_EQ(log.entries.size(), 3u);
    EXPECT_EQ(animator->CurrentState(), "Idle");
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed_f"), 0.0f);

    animator->AddTransition("Idle", "Nowhere", {});
    EXPECT_TRUE(log.Contains("no transition from Idle to Nowhere"));

    // An animator with no states answers neutral values.
    Animator bare;
    bare.Advance(1.0f);
    EXPECT_EQ(bare.CurrentState(), "");
    EXPECT_EQ(bare.CurrentFrame(), 0);
    EXPECT_EQ(bare.CurrentSprite(), "");
}

// Copies of one template share its graph and nothing else: each keeps its own values, state and
// clock, and one given a graph of its own by an addition leaves the others' alone.
TEST(AnimatorSharing, CopiesOfATemplateShareTheGraphButNotTheirState) {
    RegisterAnimComponents();
    const std::string text = std::string(R"({"name": "Dog", "components": [)") + DOG + "]}";
    const auto dogTemplate = SceneTemplate::Parse(text, "Dog");
    ASSERT_NE(dogTemplate, nullptr);
    Animator* first = dogTemplate->Instantiate(nullptr)->GetComponent<Animator>();
    Animator* second = dogTemplate->Instantiate(nullptr)->GetComponent<Animator>();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->Graph(), second->Graph());

    first->SetBool("Sit", true);
    first->Advance(0.3f);
    EXPECT_EQ(first->CurrentState(), "Sit");
    EXPECT_EQ(second->CurrentState(), "Idle");
    EXPECT_FALSE(second->GetBool("Sit"));
    EXPECT_FLOAT_EQ(second->StateTime(), 0.0f);

    const auto shared = second->Graph();
    first->AddParameter("Wag", AnimatorParamType::Trigger);
    first->AddTransition("Sit", "Run", {{"Wag", ConditionOp::If, 0.0f}});
    EXPECT_NE(first->Graph(), shared);
    EXPECT_EQ(second->Graph(), shared);
    EXPECT_EQ(shared->FindParam("Wag"), -1);
    EXPECT_TRUE(first->GetBool("Sit")) << "its values survive the copy of the graph";
    first->SetTrigger("Wag");
    first->Advance(0.0f);
    EXPECT_EQ(first->CurrentState(), "Run");

    // A third copy, built after the first changed its own, still gets the template's graph.
    Animator* third = dogTemplate->Instantiate(nullptr)->GetComponent<Animator>();
    EXPECT_EQ(third->Graph(), shared);
    Scene::ResetForTest();
}

}  // namespace
}  // namespace pawtel
