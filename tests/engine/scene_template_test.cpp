/*
 * Parses JSON templates and instantiates them into the current scene, checking the resulting
 * objects and the log. A template of the wrong shape gives null from Parse, while an unknown
 * component type or a field its component refuses is logged and the rest of the tree is still
 * built. The scene and the component registry are shared by the process, so the fixture resets
 * both around each test and registers one probe component under the name "Label".
 */
#include "engine/scene/scene_template.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/component_registry.hpp"
#include "engine/scene/scene.hpp"
#include "engine/services/log.hpp"

namespace pawtel {
namespace {

// Remembers the fields it was given and whether it was awake by then.
class LabelProbe : public Component {
  public:
    void Awake() override { awake = true; }
    // Notes the awake state first, then reads the text. Both at() and get() throw, on a missing
    // key and on a value that is not a string, and the test with a rejected field relies on that.
    // The text stays empty in that case.
    void Configure(const nlohmann::json& fields) override {
        awakeWhenConfigured = awake;
        text = fields.at("text").get<std::string>();
    }
    bool awake = false;
    bool awakeWhenConfigured = false;
    std::string text;
};

class SceneTemplateTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Scene::ResetForTest();
        ComponentRegistry::Instance().ResetForTest();
        ComponentRegistry::Instance().Register<LabelProbe>("Label");
    }
    void TearDown() override {
        ComponentRegistry::Instance().ResetForTest();
        Scene::ResetForTest();
    }
    RecordingLogSink sink_;
    // Declared after sink_ because it takes its address: members are destroyed in reverse order,
    // so the scope ends while the sink still exists.
    ScopedLogSink scope_{&sink_};
};

TEST_F(SceneTemplateTest, BuildsTheTreeWithTransformsAndComponents) {
    const auto tree = SceneTemplate::Parse(R"({
        "name": "Window", "position": [1, 2, 3], "rotation": [0, 0, 30], "scale": [2, 2, 2],
        "components": [{"type": "Label", "text": "hello"}],
        "children": [
            {"name": "Title", "active": false},
            {"name": "Body", "children": [{"name": "Button", "components": [{"type": "Label", "text": "ok"}]}]}
        ]})",
                                           "ui/Win_Test");
    ASSERT_NE(tree, nullptr);
    GameObject* parent = Scene::Current().Create("Canvas");
    GameObject* window = tree->Instantiate(parent);

    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Parent(), parent);
    EXPECT_EQ(window->Name(), "Window");
    EXPECT_EQ(window->transform.LocalPosition(), glm::vec3(1, 2, 3));
    EXPECT_NEAR(window->transform.LocalEulerDegrees().z, 30.0f, 1e-3f);
    EXPECT_EQ(window->transform.LocalScale(), glm::vec3(2, 2, 2));
    ASSERT_NE(window->GetComponent<LabelProbe>(), nullptr);
    EXPECT_EQ(window->GetComponent<LabelProbe>()->text, "hello");
    // Awake has to run when the component is added, before its fields arrive.
    EXPECT_TRUE(window->GetComponent<LabelProbe>()->awakeWhenConfigured);
    EXPECT_FALSE(window->Find("Title")->ActiveSelf());
    EXPECT_EQ(window->Find("Body/Button")->GetComponent<LabelProbe>()->text, "ok");
    EXPECT_TRUE(sink_.entries.empty());

    // The parsed template can be used again, and a null parent makes the new object a root.
    GameObject* second = tree->Instantiate(nullptr);
    EXPECT_NE(second, window) << "every instantiation is a new tree";
    EXPECT_EQ(second->Parent(), nullptr);
}

TEST_F(SceneTemplateTest, MalformedTemplatesYieldNone) {
    const char* cases[] = {
        "",
        "{",
        "[]",
        R"({"active": true})",
        R"({"name": 5})",
        R"({"name": "A", "position": [1, 2]})",
        R"({"name": "A", "scale": "big"})",
        R"({"name": "A", "active": "yes"})",
        R"({"name": "A", "children": {"name": "B"}})",
        R"({"name": "A", "children": [{"name": "B", "components": [{"text": "no type"}]}]})",
    };
    for (const char* text : cases) {
        // Cleared for each case, so the single entry expected below comes from this text alone.
        // One fault anywhere rejects the whole template, even a component without a type inside a
        // child, as in the last case.
        sink_.Clear();
        EXPECT_EQ(SceneTemplate::Parse(text, "Prefab/Bad"), nullptr) << text;
        ASSERT_EQ(sink_.entries.size(), 1u) << text;
        EXPECT_THAT(sink_.entries[0].line, ::testing::StartsWith("SceneTemplate Prefab/Bad is malformed: "))
            << text;
    }
}

TEST_F(SceneTemplateTest, UnknownComponentTypeIsSkipped) {
    const auto tree = SceneTemplate::Parse(
        R"({"name": "A", "components": [{"type": "Sparkle"}, {"type": "Label", "text": "kept"}]})",
        "Prefab/A");
    GameObject* object = tree->Instantiate(nullptr);
    // The unknown type leaves nothing in its place, and the component listed after it is still
    // added and configured.
    EXPECT_EQ(object->Components().size(), 1u);
    EXPECT_EQ(object->GetComponent<LabelProbe>()->text, "kept");
    EXPECT_TRUE(sink_.Contains("SceneTemplate Prefab/A: unknown component type Sparkle on A"));
}

TEST_F(SceneTemplateTest, ComponentRejectingItsFieldsIsKeptAndLogged) {
    // Parse accepts the number, since only the component knows what its fields should be. The
    // fault shows when Configure asks for a string and throws.
    const auto tree =
        SceneTemplate::Parse(R"({"name": "A", "components": [{"type": "Label", "text": 3}]})", "Prefab/A");
    GameObject* object = tree->Instantiate(nullptr);
    // The component was added before it was configured, so it remains on the object with its
    // defaults.
    EXPECT_NE(object->GetComponent<LabelProbe>(), nullptr);
    EXPECT_TRUE(sink_.Contains("SceneTemplate Prefab/A: component Label on A rejected its fields: "));
}

}  // namespace
}  // namespace pawtel
