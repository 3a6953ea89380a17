/*
 * Takes copies of two small prefabs from the object pool, recycles and destroys them, and checks
 * which pointer comes back, where it hangs in the scene and what is logged. The same pointer means
 * an idle object was reused, a different one that a new copy was made. Pool and scene are
 * process-wide, so the fixture resets both around each test and starts the pool only after that.
 */
#include "refdata/object_pool.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/singleton.hpp"
#include "engine/scene/scene.hpp"
#include "engine/services/log.hpp"
#include "temp_resource_root.hpp"

namespace pawtel {
namespace {

class ObjectPoolTest : public ::testing::Test {
  protected:
    // Init creates the "Pool" object in the current scene, so it has to come after the scene
    // reset.
    void SetUp() override {
        SingletonRegistry::ResetForTest();
        Scene::ResetForTest();
        root_.Write("Prefab/Env.json",
                    R"({"name": "Env", "position": [1, 2, 3], "children": [{"name": "Camera"}]})");
        root_.Write("Prefab/Dogs/Pug.json", R"({"name": "Pug"})");
        Pool().Init();
    }
    void TearDown() override {
        SingletonRegistry::ResetForTest();
        Scene::ResetForTest();
    }

    TempResourceRoot root_;
    RecordingLogSink sink_;
    // Takes the address of sink_, so it must stay declared after it; members are destroyed in
    // reverse order, and the sink then outlives the scope that points to it.
    ScopedLogSink scope_{&sink_};
    ObjectPool& Pool() { return ObjectPool::Instance(); }
};

TEST_F(ObjectPoolTest, InitCreatesThePoolObject) {
    ASSERT_NE(Pool().PoolTrans(), nullptr);
    EXPECT_EQ(Scene::Current().Find("Pool"), Pool().PoolTrans());
}

TEST_F(ObjectPoolTest, CopiesAreNamedCloneAndHungUnderThePool) {
    // Nothing is idle yet, so both calls have to make a copy.
    GameObject* first = Pool().Get("Env", false);
    GameObject* second = Pool().Get("Env", false);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->Name(), "Env(Clone)");
    EXPECT_EQ(first->Parent(), Pool().PoolTrans());
    EXPECT_NE(first->Find("Camera"), nullptr);
    EXPECT_EQ(first->transform.LocalPosition(), glm::vec3(1, 2, 3))
        << "no reset keeps the template's position";
    EXPECT_TRUE(first->ActiveSelf());
}

TEST_F(ObjectPoolTest, RecycledObjectsAreReusedOldestFirst) {
    GameObject* first = Pool().Get("Env", false);
    GameObject* second = Pool().Get("Env", false);
    // Recycled in the opposite order to their creation: second has waited longest and must come
    // back first. A last-in, first-out list would return first here.
    Pool().Recycle(second, true);
    Pool().Recycle(first, true);
    EXPECT_FALSE(first->ActiveSelf());

    EXPECT_EQ(Pool().Get("Env", false), second);
    EXPECT_EQ(Pool().Get("Env", false), first);
    EXPECT_TRUE(first->ActiveSelf());
    EXPECT_NE(Pool().Get("Env", false), first) << "an empty list makes a new copy";
}

TEST_F(ObjectPoolTest, ResetPlacesTheObjectAtItsParentsOrigin) {
    GameObject* parent = Scene::Current().Create("Floor");
    // Folder and name together pick Prefab/Dogs/Pug.json; the last argument is the reset flag.
    GameObject* dog = Pool().Get("Dogs", "Pug", parent, false);
    ASSERT_NE(dog, nullptr);
    EXPECT_EQ(dog->Parent(), parent);
    // A position and a rotation away from the defaults, so that a reset has something to undo.
    dog->transform.SetLocalPosition(glm::vec3(5, 0, 0));
    dog->transform.SetLocalEulerDegrees(glm::vec3(0, 90, 0));

    // Recycling with false leaves parent and transform alone, which is why the next Get without
    // reset still sees (5, 0, 0).
    Pool().Recycle(dog, false);
    EXPECT_EQ(dog->Parent(), parent) << "without reset the idle object waits under its last parent";
    EXPECT_EQ(Pool().Get("Dogs", "Pug", parent, false)->transform.LocalPosition(), glm::vec3(5, 0, 0));

    Pool().Recycle(dog, true);
    EXPECT_EQ(dog->Parent(), Pool().PoolTrans());
    GameObject* reset = Pool().Get("Dogs", "Pug", true);
    EXPECT_EQ(reset, dog);
    EXPECT_EQ(reset->transform.LocalPosition(), glm::vec3(0.0f));
    // glm::quat takes w first, so this is the identity rotation.
    EXPECT_EQ(reset->transform.LocalRotation(), glm::quat(1, 0, 0, 0));
}

// A building destroyed for good takes the idle dogs waiting under it along: the pool must not hand
// them out afterwards, while idle copies elsewhere stay on offer.
TEST_F(ObjectPoolTest, DestroyedObjectsLeaveThePoolWithEverythingUnderThem) {
    GameObject* building = Pool().Get("Env", false);
    // Hung under a child of the building, not the building itself, so the pool must forget idle
    // objects at a deeper level too.
    GameObject* waiting = Pool().Get("Dogs", "Pug", building->Find("Camera"), false);
    GameObject* elsewhere = Pool().Get("Dogs", "Pug", false);
    // Recycled before the other dog, so by the oldest-first rule this one would be handed out next
    // if the pool still listed it.
    Pool().Recycle(waiting, false);
    Pool().Recycle(elsewhere, true);

    Pool().Destroy(building);
    // Carries out the pending destruction before the pool is asked again, so a leftover entry
    // would now refer to a destroyed object.
    Scene::Current().FlushDestroyed();
    EXPECT_EQ(Pool().Get("Dogs", "Pug", false), elsewhere);
    GameObject* fresh = Pool().Get("Dogs", "Pug", false);
    ASSERT_NE(fresh, nullptr);
    EXPECT_FALSE(fresh->IsDestroyed());
    EXPECT_EQ(fresh->Parent(), Pool().PoolTrans());
    // Destroying null must simply return; reaching the end of the test is the check.
    Pool().Destroy(nullptr);
}

// Handing one object to two users would let one of them move or recycle the other's object.
TEST_F(ObjectPoolTest, RecyclingAnIdleObjectAgainIsIgnored) {
    GameObject* env = Pool().Get("Env", false);
    Pool().Recycle(env, true);
    EXPECT_EQ(Pool().Recycle(env, true), env);
    EXPECT_TRUE(sink_.Contains("ObjectPool Recycle: Env(Clone) is already in the pool"));

    EXPECT_EQ(Pool().Get("Env", false), env);
    // Had the second Recycle added another entry, this call would return env again while its first
    // user still holds it.
    EXPECT_NE(Pool().Get("Env", false), env);
    Pool().Recycle(env, true);
    EXPECT_EQ(sink_.Count("already in the pool"), 1u) << "an object handed out again may be recycled again";
}

TEST_F(ObjectPoolTest, MissingTemplateIsLookedForOnce) {
    EXPECT_EQ(Pool().Get("Nothing", true), nullptr);
    EXPECT_EQ(Pool().Get("Nothing", true), nullptr);
    // Two requests but one load message: the pool remembers that the template is missing.
    EXPECT_EQ(sink_.Count("Failed Load_UIPrefab from Prefab/Nothing"), 1u);
}

TEST_F(ObjectPoolTest, RenamedObjectIsFiledUnderItsNewName) {
    GameObject* env = Pool().Get("Env", false);
    // Recycle files an object by the name it has at that moment, so "Renamed" no longer serves
    // requests for "Env" and the next Get makes a new copy.
    env->SetName("Renamed");
    Pool().Recycle(env, true);
    EXPECT_NE(Pool().Get("Env", false), env);
}

TEST_F(ObjectPoolTest, RecyclingNothingIsLogged) {
    EXPECT_EQ(Pool().Recycle(nullptr, true), nullptr);
    EXPECT_TRUE(sink_.Contains("ObjectPool Recycle: the object is null"));
}

}  // namespace
}  // namespace pawtel
