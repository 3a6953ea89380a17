/*
 * Checks how a SceneSingleton finds, creates, guards and replaces its one component in the current
 * scene, and that CoDelegator can run coroutines for code that is no component. The scene is
 * shared state, so the fixture resets it after each test.
 */
#include "core/scene_singleton.hpp"

#include <gtest/gtest.h>

#include "core/co_delegator.hpp"
#include "engine/services/log.hpp"

namespace pawtel {
namespace {

// Passing itself as the template argument gives Probe its own Instance; TYPE_NAME supplies the
// object name and the end of the warning text.
class Probe : public SceneSingleton<Probe> {
  public:
    static constexpr std::string_view TYPE_NAME = "Probe";
};

class SceneSingletonTest : public ::testing::Test {
  protected:
    void TearDown() override { Scene::ResetForTest(); }
};

TEST_F(SceneSingletonTest, CreatedOnFirstUseOnAnObjectNamedAfterTheType) {
    Probe& probe = Probe::Instance();
    EXPECT_EQ(probe.gameObject()->Name(), "Probe");
    EXPECT_EQ(&Probe::Instance(), &probe);
    EXPECT_EQ(Scene::Current().Roots().size(), 1u);
}

TEST_F(SceneSingletonTest, FoundInTheSceneWhenItAlreadyExists) {
    GameObject* holder = Scene::Current().Create("Holder");
    Probe* placed = holder->AddComponent<Probe>();
    EXPECT_EQ(&Probe::Instance(), placed);
}

// The newcomer loses: its whole object is marked destroyed, and the first instance stays in place
// even after the flush.
TEST_F(SceneSingletonTest, ASecondComponentDestroysItselfWithAWarning) {
    RecordingLogSink logSink;
    ScopedLogSink scoped(&logSink);
    Probe& first = Probe::Instance();
    GameObject* other = Scene::Current().Create("Other");
    other->AddComponent<Probe>();
    EXPECT_TRUE(other->IsDestroyed());
    EXPECT_TRUE(logSink.Contains("has instance destory Probe"));
    Scene::Current().FlushDestroyed();
    EXPECT_EQ(&Probe::Instance(), &first);
}

// The destroyed object counts as gone after FlushDestroyed, and the next Instance call builds a
// new one.
TEST_F(SceneSingletonTest, ADestroyedInstanceIsReplacedOnNextUse) {
    Probe& first = Probe::Instance();
    Scene::Current().Destroy(first.gameObject());
    Scene::Current().FlushDestroyed();
    EXPECT_FALSE(Probe::Exists());
    EXPECT_EQ(Probe::Instance().gameObject()->Name(), "Probe");
}

TEST_F(SceneSingletonTest, CoDelegatorRunsRoutinesForPlainCode) {
    int calls = 0;
    // The coroutine reaches its captures through this lambda object, so the lambda must be a named
    // local that outlives the routine, not a temporary.
    auto counting = [&]() -> Routine {
        ++calls;
        co_await WaitFrames{1};
        ++calls;
    };
    const RoutineId id = CoDelegator::Instance().StartRoutine(counting());
    EXPECT_TRUE(CoDelegator::Instance().IsRunning(id));
    CoDelegator::Instance().TickRoutines(0.016f, 0.016f);
    CoDelegator::Instance().TickRoutines(0.016f, 0.016f);
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(CoDelegator::Instance().IsRunning(id));
}

}  // namespace
}  // namespace pawtel
