/*
 * Exercises the scene tree: lookup by path, transforms and their cached world values, and which
 * components a frame calls and in what order. Most frame tests share a pattern: components append
 * to a trace, the trace is cleared after the setup, UpdateComponents runs one frame and the trace
 * is compared with the expected calls. Destroying an object hides it at once, but it is freed only
 * by FlushDestroyed. Later tests compare the scene's update list with a fresh walk of the tree and
 * change the scene from inside an update.
 */
#include "engine/scene/scene.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace pawtel {
namespace {

// Appends its name and the callback to a vector owned by the test. Only a reference is kept, so
// the vector has to outlive every callback. Awake already runs while the component is being added,
// which is why tests clear the trace before the first frame.
class Recorder : public Component {
  public:
    Recorder(std::vector<std::string>& trace, std::string name) : trace_(trace), name_(std::move(name)) {}
    void Awake() override { trace_.push_back(name_ + ".Awake"); }
    void Start() override { trace_.push_back(name_ + ".Start"); }
    void Update() override { trace_.push_back(name_ + ".Update"); }

  private:
    std::vector<std::string>& trace_;
    std::string name_;
};

// Holds data only: no Start, no Update.
class Holder : public Component {};

// Overrides Start but not Update, so it has work for a single frame only.
class Starter : public Component {
  public:
    Starter(std::vector<std::string>& trace, std::string name) : trace_(trace), name_(std::move(name)) {}
    void Start() override { trace_.push_back(name_ + ".Start"); }

  private:
    std::vector<std::string>& trace_;
    std::string name_;
};

// Updates through the Update it inherits.
class InheritedRecorder : public Recorder {
  public:
    using Recorder::Recorder;
};

class SceneTest : public ::testing::Test {
  protected:
    void TearDown() override { Scene::ResetForTest(); }
    // Bound once per test and used again after the Scene::ResetForTest() calls inside the loops
    // below, which relies on the reset leaving the same Scene object in place.
    Scene& scene = Scene::Current();
};

TEST_F(SceneTest, FindWalksSlashPaths) {
    GameObject* root = scene.Create("Root");
    GameObject* panel = root->CreateChild("Panel");
    GameObject* button = panel->CreateChild("Button");
    // A path given to the scene begins with the name of a root, one given to an object begins with
    // the name of a child. An empty path means the object itself.
    EXPECT_EQ(scene.Find("Root/Panel/Button"), button);
    EXPECT_EQ(root->Find("Panel/Button"), button);
    EXPECT_EQ(root->Find(""), root);
    EXPECT_EQ(root->Find("Panel/Missing"), nullptr);
    EXPECT_EQ(scene.Find("Nowhere"), nullptr);
}

TEST_F(SceneTest, WorldPositionFollowsParents) {
    GameObject* root = scene.Create("Root");
    GameObject* child = root->CreateChild("Child");
    root->transform.SetLocalPosition({10.0f, 0.0f, 0.0f});
    root->transform.SetLocalScale({2.0f, 2.0f, 2.0f});
    child->transform.SetLocalPosition({1.0f, 1.0f, 0.0f});
    const glm::vec3 world = child->transform.WorldPosition();
    // The parent's scale applies to the child's offset: x = 10 + 2 * 1 = 12, y = 0 + 2 * 1 = 2.
    EXPECT_FLOAT_EQ(world.x, 12.0f);
    EXPECT_FLOAT_EQ(world.y, 2.0f);
    child->transform.SetWorldPosition({0.0f, 0.0f, 0.0f});
    // Placing the child in the world solves for its local position: (0 - 10) / 2 = -5.
    EXPECT_FLOAT_EQ(child->transform.LocalPosition().x, -5.0f);
}

TEST_F(SceneTest, WorldRotationComposesTheChainLikeTheMatrices) {
    GameObject* root = scene.Create("Root");
    GameObject* child = root->CreateChild("Child");
    root->transform.SetLocalEulerDegrees({0.0f, 0.0f, 90.0f});
    root->transform.SetLocalScale(glm::vec3(2.0f));
    child->transform.SetLocalEulerDegrees({0.0f, 30.0f, 45.0f});
    // The root's uniform scale of 2 is divided out first, because quat_cast expects a pure
    // rotation matrix.
    const glm::quat fromMatrices =
        glm::normalize(glm::quat_cast(glm::mat3(child->transform.WorldMatrix()) / 2.0f));
    const glm::quat composed = child->transform.WorldRotation();
    // A quaternion and its negative are the same rotation, so the dot product may be 1 or -1 and
    // only its size counts.
    EXPECT_NEAR(std::abs(glm::dot(fromMatrices, composed)), 1.0f, 1e-5f);
}

// The world values are cached; each way a chain can change after a read must show in the next.
struct CacheCase {
    const char* change;
    // A plain function pointer, so the lambdas capture nothing and reach the objects through their
    // parameters alone.
    void (*apply)(GameObject& grandparent, GameObject& parent, GameObject& other);
    // The child's world position after the change. The child sits at (1, 1) under a parent at the
    // origin of a grandparent at x = 10, so it starts at (11, 1). Scaling the grandparent by 2
    // gives 10 + 2 * 1 = 12 and 2 * 1 = 2.
    glm::vec3 expected;
};

TEST_F(SceneTest, CachedWorldPositionFollowsEveryChangeUpTheChain) {
    const CacheCase cases[] = {
        {"nothing", [](GameObject&, GameObject&, GameObject&) {}, {11, 1, 0}},
        {"a grandparent's position",
         [](GameObject& top, GameObject&, GameObject&) {
             top.transform.SetLocalPosition({20.0f, 0.0f, 0.0f});
         },
         {21, 1, 0}},
        {"a grandparent's position, the parent read in between",
         [](GameObject& top, GameObject& parent, GameObject&) {
             top.transform.SetLocalPosition({20.0f, 0.0f, 0.0f});
             // This read refreshes the parent's cached value but not the child's, which must still
             // count as stale afterwards. A failure here leaves only the lambda, and the case goes
             // on.
             ASSERT_EQ(parent.transform.WorldPosition(), glm::vec3(20, 0, 0));
         },
         {21, 1, 0}},
        {"the parent, then the grandparent once the parent is already stale",
         [](GameObject& top, GameObject& parent, GameObject&) {
             parent.transform.SetLocalPosition({0.0f, 3.0f, 0.0f});
             // Everything below is already stale when the grandparent moves, and the next read
             // must still pick up its new position: 20 + 1 = 21 and 3 + 1 = 4.
             top.transform.SetLocalPosition({20.0f, 0.0f, 0.0f});
         },
         {21, 4, 0}},
        {"a parent's rotation",
         [](GameObject&, GameObject& parent, GameObject&) {
             // A quarter turn takes the child's offset (1, 1) to (-1, 1), so x = 10 - 1 = 9.
             parent.transform.SetLocalEulerDegrees({0, 0, 90});
         },
         {9, 1, 0}},
        {"a grandparent's scale",
         [](GameObject& top, GameObject&, GameObject&) { top.transform.SetLocalScale(glm::vec3(2.0f)); },
         {12, 2, 0}},
        {"a move under another parent",
         [](GameObject&, GameObject& parent, GameObject& other) { parent.SetParent(&other); },
         {-4, 1, 0}},
        {"a move to the scene root",
         [](GameObject&, GameObject& parent, GameObject&) { parent.SetParent(nullptr); },
         {1, 1, 0}},
    };
    for (const CacheCase& c : cases) {
        GameObject* top = scene.Create("Top");
        GameObject* parent = top->CreateChild("Parent");
        GameObject* child = parent->CreateChild("Child");
        GameObject* other = scene.Create("Other");
        top->transform.SetLocalPosition({10.0f, 0.0f, 0.0f});
        other->transform.SetLocalPosition({-5.0f, 0.0f, 0.0f});
        child->transform.SetLocalPosition({1.0f, 1.0f, 0.0f});
        // This read fills the caches along the chain. Without it the change would meet nothing
        // cached and the case would prove nothing.
        ASSERT_EQ(child->transform.WorldPosition(), glm::vec3(11, 1, 0));
        c.apply(*top, *parent, *other);
        const glm::vec3 world = child->transform.WorldPosition();
        EXPECT_NEAR(glm::distance(world, c.expected), 0.0f, 1e-5f) << c.change;
        // Setting a world position has to undo the changed chain, rotation and scale included, so
        // reading it back must give the origin again.
        child->transform.SetWorldPosition({0.0f, 0.0f, 0.0f});
        EXPECT_NEAR(glm::length(child->transform.WorldPosition()), 0.0f, 1e-5f)
            << c.change << ", placed back";
        // Each case builds the same names afresh, so the scene is emptied between them.
        Scene::ResetForTest();
    }
}

TEST_F(SceneTest, UpdateOrderStartOnceAndInactiveObjectsSkipped) {
    std::vector<std::string> trace;
    GameObject* root = scene.Create("Root");
    root->AddComponent<Recorder>(trace, "root");
    GameObject* child = root->CreateChild("Child");
    child->AddComponent<Recorder>(trace, "child");
    GameObject* hidden = root->CreateChild("Hidden");
    hidden->AddComponent<Recorder>(trace, "hidden");
    hidden->SetActive(false);
    // Drops the Awake entries, including that of the hidden component, which was added while its
    // object was still active.
    trace.clear();
    scene.UpdateComponents();
    scene.UpdateComponents();
    // Each Start comes right before that component's own first Update, not in a pass ahead of all
    // updates, and a parent's components go before its child's.
    EXPECT_EQ(trace, (std::vector<std::string>{"root.Start", "root.Update", "child.Start", "child.Update",
                                               "root.Update", "child.Update"}));
}

// A frame calls only what has work in it: a component with neither Start nor Update never takes
// a frame, one with a Start alone starts once on its first live frame and takes none after, even
// when its object is hidden and shown again; an Update inherited from a base still runs.
TEST_F(SceneTest, OnlyComponentsWithWorkTakeFrames) {
    std::vector<std::string> trace;
    GameObject* root = scene.Create("Root");
    root->AddComponent<Holder>();
    root->AddComponent<Starter>(trace, "root");
    GameObject* hidden = root->CreateChild("Hidden");
    hidden->SetActive(false);
    // Added to an object that is already inactive, so its Start stays pending until the object is
    // shown.
    hidden->AddComponent<Starter>(trace, "hidden");
    hidden->AddComponent<Holder>();
    GameObject* child = root->CreateChild("Child");
    child->AddComponent<InheritedRecorder>(trace, "child");
    trace.clear();
    scene.UpdateComponents();
    scene.UpdateComponents();
    EXPECT_EQ(trace, (std::vector<std::string>{"root.Start", "child.Start", "child.Update", "child.Update"}));

    trace.clear();
    child->SetActive(false);
    hidden->SetActive(true);
    scene.UpdateComponents();
    // Switching the root off and on brings its whole subtree back to life, yet the components that
    // have started must not start again. "Child" stays out because its own flag is still off.
    root->SetActive(false);
    root->SetActive(true);
    scene.UpdateComponents();
    EXPECT_EQ(trace, (std::vector<std::string>{"hidden.Start"}));
    // The starters have spent their only call, the holders never had one and the recorder's object
    // is inactive, so nothing is left to call.
    EXPECT_TRUE(scene.Updatables().empty());
}

class EnableCounter : public Component {
  public:
    void OnEnable() override { trace.push_back("enable"); }
    void Update() override { trace.push_back("update"); }
    std::vector<std::string> trace;
};

// Each time a component comes to life (created active, its object or one above activated, or
// itself enabled again) its next update is preceded by OnEnable; while it stays alive, it is not.
TEST_F(SceneTest, OnEnableRunsBeforeTheFirstUpdateAfterEachActivation) {
    GameObject* root = scene.Create("Root");
    GameObject* child = root->CreateChild("Child");
    auto* counter = child->AddComponent<EnableCounter>();
    const std::vector<std::string> woken{"enable", "update"};
    const std::vector<std::string> running{"update"};
    struct Step {
        const char* what;
        std::function<void()> change;
        // Refers to one of the two vectors above, which outlive the steps.
        const std::vector<std::string>& frame;
    };
    // The steps run in order on the same objects, and each leaves the component alive for the next
    // one.
    const Step steps[] = {
        {"created active", [] {}, woken},
        {"still active", [] {}, running},
        {"the parent deactivated and activated again",
         [&] {
             root->SetActive(false);
             root->SetActive(true);
         },
         woken},
        {"disabled and enabled again",
         [&] {
             counter->SetEnabled(false);
             counter->SetEnabled(true);
         },
         woken},
        {"enabled while its object was inactive, then the object activated",
         [&] {
             child->SetActive(false);
             counter->SetEnabled(false);
             counter->SetEnabled(true);
             // A frame while the object is inactive must neither call the component nor use up its
             // pending OnEnable.
             scene.UpdateComponents();
             child->SetActive(true);
         },
         woken},
    };
    for (const Step& step : steps) {
        step.change();
        // Cleared after the change, so an OnEnable called directly by SetEnabled or SetActive
        // would be lost here and the step would fail. It has to come from the frame itself.
        counter->trace.clear();
        scene.UpdateComponents();
        EXPECT_EQ(counter->trace, step.frame) << step.what;
    }
}

TEST_F(SceneTest, DestroyTakesEffectAtTheEndOfTheFrame) {
    std::vector<std::string> trace;
    GameObject* root = scene.Create("Root");
    GameObject* child = root->CreateChild("Child");
    child->AddComponent<Recorder>(trace, "child");
    scene.Destroy(root);
    // Destroying the root marks its descendants too. The objects are still allocated until the
    // flush, so reading through the child pointer is valid here.
    EXPECT_TRUE(child->IsDestroyed());
    EXPECT_EQ(scene.Find("Root"), nullptr);
    trace.clear();
    scene.UpdateComponents();
    EXPECT_TRUE(trace.empty());
    scene.FlushDestroyed();
    EXPECT_TRUE(scene.Roots().empty());
}

TEST_F(SceneTest, ReparentingMovesOwnership) {
    GameObject* a = scene.Create("A");
    GameObject* b = scene.Create("B");
    // The object itself moves: the pointer stays the same while the scene gives up its root and A
    // gains a child.
    b->SetParent(a);
    EXPECT_EQ(scene.Roots().size(), 1u);
    EXPECT_EQ(scene.Find("A/B"), b);
    b->SetParent(nullptr);
    EXPECT_EQ(scene.Roots().size(), 2u);
    EXPECT_EQ(b->Parent(), nullptr);
}

// Runs an action on its first update: a change made to the scene in the middle of the frame.
class Actor : public Component {
  public:
    explicit Actor(std::function<void()> action) : action_(std::move(action)) {}
    void Update() override {
        if (action_) {
            // The action is taken out before it is called, so it runs once, and the callable lives
            // in the temporary until the call returns.
            std::exchange(action_, nullptr)();
        }
    }

  private:
    std::function<void()> action_;
};

// What the update list must hold: every enabled component of every active object, walked from
// the roots, parents before children, in sibling order.
void WalkUpdatable(const GameObject& object, std::vector<Component*>& walked) {
    // Returning here cuts off the whole subtree, so an active child below an inactive parent is
    // not listed.
    if (object.IsDestroyed() || !object.ActiveSelf()) {
        return;
    }
    // An object's own components come first, in the order they were added, then its children.
    for (const auto& component : object.Components()) {
        if (component->IsEnabled()) {
            walked.push_back(component.get());
        }
    }
    for (const auto& child : object.Children()) {
        WalkUpdatable(*child, walked);
    }
}

// The walk does not ask whether a component has a Start or Update, so it can equal Updatables()
// only in a scene whose components all have work, such as one made of recorders.
std::vector<Component*> WalkScene(const Scene& scene) {
    std::vector<Component*> walked;
    for (const auto& root : scene.Roots()) {
        WalkUpdatable(*root, walked);
    }
    return walked;
}

// One step in a running sequence: every change acts on the tree left by the ones before it, so the
// paths it looks up depend on their order.
struct TreeChange {
    const char* change;
    std::function<void(Scene&, std::vector<std::string>&)> apply;
};

// The list is kept up to date change by change; after each one it must equal a full walk.
TEST_F(SceneTest, UpdateListFollowsTheTreeThroughEveryKindOfChange) {
    std::vector<std::string> trace;
    const TreeChange changes[] = {
        {"roots and children built in mixed order",
         [](Scene& s, std::vector<std::string>& t) {
             // The components are added as b, a1, a, b1, a2, a1.second, but the list must read a,
             // a1, a1.second, a2, b, b1. Insertion therefore has to follow the position in the
             // tree, not the time of the call.
             GameObject* a = s.Create("A");
             GameObject* b = s.Create("B");
             b->AddComponent<Recorder>(t, "b");
             a->CreateChild("A1")->AddComponent<Recorder>(t, "a1");
             a->AddComponent<Recorder>(t, "a");
             b->CreateChild("B1")->AddComponent<Recorder>(t, "b1");
             a->CreateChild("A2")->AddComponent<Recorder>(t, "a2");
             a->Find("A1")->AddComponent<Recorder>(t, "a1.second");
         }},
        {"a parent deactivated", [](Scene& s, std::vector<std::string>&) { s.Find("A")->SetActive(false); }},
        {"a child added under the inactive parent",
         [](Scene& s, std::vector<std::string>& t) {
             // The new object is active itself but A is not, so its component may join the list
             // only once A is activated.
             s.Find("A/A2")->CreateChild("A21")->AddComponent<Recorder>(t, "a21");
         }},
        {"the parent activated again",
         [](Scene& s, std::vector<std::string>&) { s.Find("A")->SetActive(true); }},
        {"a component disabled",
         [](Scene& s, std::vector<std::string>&) {
             // Only the first of A1's two components is disabled, and the second has to keep its
             // place.
             s.Find("A/A1")->Components().front()->SetEnabled(false);
         }},
        {"a child deactivated inside an inactive parent",
         [](Scene& s, std::vector<std::string>&) {
             s.Find("B")->SetActive(false);
             // B1 changes while B is already off, so the list does not change at that moment. When
             // B returns, its own component comes back and B1's stays out.
             s.Find("B/B1")->SetActive(false);
             s.Find("B")->SetActive(true);
         }},
        {"the component enabled again",
         [](Scene& s, std::vector<std::string>&) { s.Find("A/A1")->Components().front()->SetEnabled(true); }},
        {"a subtree moved to an earlier root",
         [](Scene& s, std::vector<std::string>&) { s.Find("A/A2")->SetParent(s.Find("B")); }},
        {"a subtree moved under an inactive object",
         [](Scene& s, std::vector<std::string>&) { s.Find("B/A2")->SetParent(s.Find("B/B1")); }},
        {"a subtree moved to the scene root",
         [](Scene& s, std::vector<std::string>&) { s.Find("B/B1/A2")->SetParent(nullptr); }},
        {"a subtree destroyed", [](Scene& s, std::vector<std::string>&) { s.Destroy(s.Find("A")); }},
        {"the frame's destroyed objects freed",
         [](Scene& s, std::vector<std::string>&) { s.FlushDestroyed(); }},
    };
    // A2 travels through several steps with A21 below it: from A to B, then under the inactive B1,
    // where both leave the list, then to the scene root, where both return as part of the last
    // root.
    for (const TreeChange& c : changes) {
        c.apply(scene, trace);
        EXPECT_EQ(scene.Updatables(), WalkScene(scene)) << c.change;
    }
}

struct FrameChange {
    const char* change;
    std::function<void(Scene&)> apply;
    // The Update entries expected from the frame in which the change happens. Start entries are
    // filtered out before comparing.
    std::vector<std::string> firstFrame;
};

// One component changes the scene while the frame's updates run; the others are "early" (before
// it) and "late" (after it). What it adds waits for the next frame; what it takes away is not
// updated again, even later in the same frame.
TEST_F(SceneTest, ChangesDuringTheUpdatesTakeEffectSafely) {
    const FrameChange cases[] = {
        {"nothing", [](Scene&) {}, {"early.Update", "late.Update"}},
        {"disables a later component",
         [](Scene& s) { s.Find("Late")->Components().front()->SetEnabled(false); },
         {"early.Update"}},
        {"deactivates a later object", [](Scene& s) { s.Find("Late")->SetActive(false); }, {"early.Update"}},
        {"destroys a later object", [](Scene& s) { s.Destroy(s.Find("Late")); }, {"early.Update"}},
        {"deactivates and reactivates a later object",
         [](Scene& s) {
             // The component was already due in this frame, so switching its object off and on
             // again does not cost it its update, unlike one that was off when the frame began.
             s.Find("Late")->SetActive(false);
             s.Find("Late")->SetActive(true);
         },
         {"early.Update", "late.Update"}},
        {"enables a later component",
         [](Scene& s) { s.Find("Late")->Components().back()->SetEnabled(true); },
         {"early.Update", "late.Update"}},
        {"destroys an earlier object",
         [](Scene& s) { s.Destroy(s.Find("Early")); },
         {"early.Update", "late.Update"}},
    };
    for (const FrameChange& c : cases) {
        std::vector<std::string> trace;
        // The creation order of the roots sets the update order: Early, then Changer, then Late.
        GameObject* early = scene.Create("Early");
        early->AddComponent<Recorder>(trace, "early");
        // The lambda holds the case by reference, which is sound because the action runs within
        // this iteration.
        scene.Create("Changer")->AddComponent<Actor>([this, &c] { c.apply(scene); });
        GameObject* late = scene.Create("Late");
        late->AddComponent<Recorder>(trace, "late");
        // A second component on Late that starts disabled. One case enables it in the middle of
        // the frame, and it must not update until the next.
        late->AddComponent<Recorder>(trace, "off")->SetEnabled(false);
        trace.clear();
        scene.UpdateComponents();
        std::erase_if(trace, [](const std::string& entry) { return !entry.ends_with(".Update"); });
        EXPECT_EQ(trace, c.firstFrame) << c.change;
        scene.FlushDestroyed();
        // Run while the trace still exists, since the recorders refer to it.
        Scene::ResetForTest();
    }
}

TEST_F(SceneTest, WhatAnUpdateAddsWaitsForTheNextFrame) {
    std::vector<std::string> trace;
    GameObject* root = scene.Create("Root");
    // New comes after Root in the walk, so joining the list at once would give it an update in the
    // same frame. The same test covers Hidden, which comes before the object that wakes it.
    root->AddComponent<Actor>(
        [root, &trace] { root->CreateChild("New")->AddComponent<Recorder>(trace, "new"); });
    GameObject* hidden = scene.Create("Hidden");
    hidden->AddComponent<Recorder>(trace, "hidden");
    hidden->SetActive(false);
    scene.Create("Waker")->AddComponent<Actor>([hidden] { hidden->SetActive(true); });
    trace.clear();
    scene.UpdateComponents();
    // Adding a component runs its Awake immediately, even during the updates. Only Start and
    // Update wait.
    EXPECT_EQ(trace, (std::vector<std::string>{"new.Awake"}));
    trace.clear();
    scene.UpdateComponents();
    // Both actions have been used up, so this frame adds nothing new. The newcomers start and
    // update in tree order, New below the first root and then Hidden.
    EXPECT_EQ(trace, (std::vector<std::string>{"new.Start", "new.Update", "hidden.Start", "hidden.Update"}));
}

}  // namespace
}  // namespace pawtel
