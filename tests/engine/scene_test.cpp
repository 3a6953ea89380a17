#include "engine/scene/scene.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pawtel {
namespace {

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

class SceneTest : public ::testing::Test {
  protected:
    void TearDown() override { Scene::ResetForTest(); }
    Scene& scene = Scene::Current();
};

TEST_F(SceneTest, FindWalksSlashPaths) {
    GameObject* root = scene.Create("Root");
    GameObject* panel = root->CreateChild("Panel");
    GameObject* button = panel->CreateChild("Button");
    EXPECT_EQ(scene.Find("Root/Panel/Button"), button);
    EXPECT_EQ(root->Find("Panel/Button"), button);
    EXPECT_EQ(root->Find(""), root);
    EXPECT_EQ(root->Find("Panel/Missing"), nullptr);
    EXPECT_EQ(scene.Find("Nowhere"), nullptr);
}

TEST_F(SceneTest, WorldPositionFollowsParents) {
    GameObject* root = scene.Create("Root");
    GameObject* child = root->CreateChild("Child");
    root->transform.localPosition = {10.0f, 0.0f, 0.0f};
    root->transform.localScale = {2.0f, 2.0f, 2.0f};
    child->transform.localPosition = {1.0f, 1.0f, 0.0f};
    const glm::vec3 world = child->transform.WorldPosition();
    EXPECT_FLOAT_EQ(world.x, 12.0f);
    EXPECT_FLOAT_EQ(world.y, 2.0f);
    child->transform.SetWorldPosition({0.0f, 0.0f, 0.0f});
    EXPECT_FLOAT_EQ(child->transform.localPosition.x, -5.0f);
}

TEST_F(SceneTest, WorldRotationComposesTheChainLikeTheMatrices) {
    GameObject* root = scene.Create("Root");
    GameObject* child = root->CreateChild("Child");
    root->transform.SetLocalEulerDegrees({0.0f, 0.0f, 90.0f});
    root->transform.localScale = glm::vec3(2.0f);
    child->transform.SetLocalEulerDegrees({0.0f, 30.0f, 45.0f});
    const glm::quat fromMatrices =
        glm::normalize(glm::quat_cast(glm::mat3(child->transform.WorldMatrix()) / 2.0f));
    const glm::quat composed = child->transform.WorldRotation();
    EXPECT_NEAR(std::abs(glm::dot(fromMatrices, composed)), 1.0f, 1e-5f);
}

// The world values are cached; each way a chain can change after a read must show in the next.
struct CacheCase {
    const char* change;
    void (*apply)(GameObject& grandparent, GameObject& parent, GameObject& other);
    glm::vec3 expected;
};

TEST_F(SceneTest, CachedWorldPositionFollowsEveryChangeUpTheChain) {
    const CacheCase cases[] = {
        {"nothing", [](GameObject&, GameObject&, GameObject&) {}, {11, 1, 0}},
        {"a grandparent's field written in place",
         [](GameObject& top, GameObject&, GameObject&) { top.transform.localPosition.x = 20.0f; },
         {21, 1, 0}},
        {"a parent's rotation",
         [](GameObject&, GameObject& parent, GameObject&) {
             parent.transform.SetLocalEulerDegrees({0, 0, 90});
         },
         {9, 1, 0}},
        {"a grandparent's scale",
         [](GameObject& top, GameObject&, GameObject&) { top.transform.localScale = glm::vec3(2.0f); },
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
        top->transform.localPosition = {10.0f, 0.0f, 0.0f};
        other->transform.localPosition = {-5.0f, 0.0f, 0.0f};
        child->transform.localPosition = {1.0f, 1.0f, 0.0f};
        ASSERT_EQ(child->transform.WorldPosition(), glm::vec3(11, 1, 0));
        c.apply(*top, *parent, *other);
        const glm::vec3 world = child->transform.WorldPosition();
        EXPECT_NEAR(glm::distance(world, c.expected), 0.0f, 1e-5f) << c.change;
        child->transform.SetWorldPosition({0.0f, 0.0f, 0.0f});
        EXPECT_NEAR(glm::length(child->transform.WorldPosition()), 0.0f, 1e-5f)
            << c.change << ", placed back";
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
    trace.clear();
    scene.UpdateComponents();
    scene.UpdateComponents();
    EXPECT_EQ(trace, (std::vector<std::string>{"root.Start", "root.Update", "child.Start", "child.Update",
                                               "root.Update", "child.Update"}));
}

TEST_F(SceneTest, DestroyTakesEffectAtTheEndOfTheFrame) {
    std::vector<std::string> trace;
    GameObject* root = scene.Create("Root");
    GameObject* child = root->CreateChild("Child");
    child->AddComponent<Recorder>(trace, "child");
    scene.Destroy(root);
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
    b->SetParent(a);
    EXPECT_EQ(scene.Roots().size(), 1u);
    EXPECT_EQ(scene.Find("A/B"), b);
    b->SetParent(nullptr);
    EXPECT_EQ(scene.Roots().size(), 2u);
    EXPECT_EQ(b->Parent(), nullptr);
}

}  // namespace
}  // namespace pawtel
