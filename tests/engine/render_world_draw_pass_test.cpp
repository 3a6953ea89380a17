/*
 * Runs a WorldDrawPass over small scenes with a renderer that records the quads it is given, then
 * checks their order, which objects are left out and the geometry each quad carries. The scene is
 * shared by the whole process, so the fixture empties it after each test. The last test leaves the
 * pass aside: it creates a SpriteRenderer through the component registry and feeds Configure good
 * and bad JSON.
 */
#include "engine/render/world_draw_pass.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/component_registry.hpp"
#include "engine/scene/scene.hpp"
#include "engine/services/log.hpp"

namespace pawtel {
namespace {

// Keeps what was drawn, in order.
class RecordingRenderer : public Renderer {
  public:
    glm::ivec2 ViewportPixels() const override { return {1080, 1920}; }
    void DrawQuad(const QuadDraw& quad, DrawSpace space) override {
        EXPECT_EQ(space, DrawSpace::World);
        // The name is copied into a string of its own, so the later comparison does not depend on
        // what the quad refers to.
        sprites.emplace_back(quad.sprite);
        quads.push_back(quad);
    }
    void DrawText(const TextDraw&, DrawSpace) override {}
    glm::vec2 MeasureText(std::string_view, float, float) override { return {}; }
    void PushScissor(const ScissorRect&) override {}
    void PopScissor() override {}
    void SetCamera(const OrthoCamera&) override { ++cameraSets; }

    std::vector<std::string> sprites;
    std::vector<QuadDraw> quads;
    int cameraSets = 0;
};

class WorldDrawPassTest : public testing::Test {
  protected:
    void TearDown() override { Scene::ResetForTest(); }

    // Only z is overwritten, x and y stay as set. The z is local and adds to the parent's, and
    // leaving it out resets the object's own z to 0.
    SpriteRenderer* Sprite(GameObject* object, std::string name, float z = 0.0f) {
        glm::vec3 position = object->transform.LocalPosition();
        position.z = z;
        object->transform.SetLocalPosition(position);
        auto* sprite = object->AddComponent<SpriteRenderer>();
        sprite->sprite = std::move(name);
        return sprite;
    }
};

TEST_F(WorldDrawPassTest, FarthestFirstThenTreeOrderSkippingWhatIsHidden) {
    Scene& scene = Scene::Current();
    GameObject* building = scene.Create("Building");
    // World z along the tree: wall 2, floor 2 - 1 = 1, dog and bowl 1 + 0 = 1, sky 50, sign -5.
    // Floor, dog and bowl tie, so only tree order can separate them.
    Sprite(building, "hotel/wall", 2.0f);
    GameObject* floor = building->CreateChild("Floor");
    // The child inherits the wall's z; its own offset brings it nearer.
    Sprite(floor, "hotel/floor", -1.0f);
    Sprite(floor->CreateChild("Dog"), "dogs/corgi");
    Sprite(floor->CreateChild("Bowl"), "props/bowl");
    GameObject* hidden = floor->CreateChild("Hidden");
    Sprite(hidden, "props/hidden");
    // Two separate ways to be hidden: here the object is inactive, while "Off" stays active and
    // has its sprite component disabled.
    hidden->SetActive(false);
    Sprite(floor->CreateChild("Off"), "props/off")->SetEnabled(false);
    Sprite(scene.Create("Sky"), "sky/back", 50.0f);
    Sprite(scene.Create("Sign"), "hotel/sign", -5.0f);

    WorldDrawPass pass;
    RecordingRenderer renderer;
    pass.Draw(renderer, scene);
    const std::vector<std::string> expected = {"sky/back",   "hotel/wall", "hotel/floor",
                                               "dogs/corgi", "props/bowl", "hotel/sign"};
    EXPECT_EQ(renderer.sprites, expected);
    EXPECT_EQ(renderer.cameraSets, 1);
    for (size_t i = 1; i < renderer.quads.size(); ++i) {
        // Equal depths are allowed, because the tied sprites share one.
        EXPECT_GE(renderer.quads[i - 1].depth, renderer.quads[i].depth) << i;
    }

    // A second frame draws the same, from the same buffer.
    renderer.sprites.clear();
    pass.Draw(renderer, scene);
    EXPECT_EQ(renderer.sprites, expected);
}

TEST_F(WorldDrawPassTest, PositionScaleAndRotationComeFromTheWorldTransform) {
    GameObject* parent = Scene::Current().Create("Parent");
    parent->transform.SetLocalPosition({2.0f, 3.0f, 0.0f});
    parent->transform.SetLocalScale({2.0f, 2.0f, 1.0f});
    GameObject* child = parent->CreateChild("Child");
    child->transform.SetLocalPosition({1.0f, 0.0f, 0.5f});
    child->transform.SetLocalEulerDegrees({0.0f, 0.0f, 30.0f});
    // The helper writes z again, so it gets the 0.5 already set above.
    SpriteRenderer* sprite = Sprite(child, "dogs/corgi", 0.5f);
    sprite->size = {1.5f, 1.0f};
    sprite->color = {1.0f, 0.5f, 0.0f, 0.8f};

    WorldDrawPass pass;
    RecordingRenderer renderer;
    pass.Draw(renderer, Scene::Current());
    ASSERT_EQ(renderer.quads.size(), 1u);
    const QuadDraw& quad = renderer.quads.front();
    // The parent's scale acts on the child's offset before its position is added: x = 2 + 2 * 1 =
    // 4, y = 3 + 2 * 0 = 3.
    EXPECT_NEAR(quad.center.x, 4.0f, 1e-4f);
    EXPECT_NEAR(quad.center.y, 3.0f, 1e-4f);
    EXPECT_NEAR(quad.worldZ, 0.5f, 1e-4f);
    // The sprite's own size times the inherited scale: 1.5 * 2 = 3 and 1 * 2 = 2.
    EXPECT_NEAR(quad.size.x, 3.0f, 1e-4f);
    EXPECT_NEAR(quad.size.y, 2.0f, 1e-4f);
    EXPECT_NEAR(quad.rotationDegrees, 30.0f, 1e-3f);
    EXPECT_EQ(quad.tint, sprite->color);
}

TEST_F(WorldDrawPassTest, TemplatesConfigureSpritesAndBadFieldsKeepDefaults) {
    RegisterRenderComponents();
    GameObject* object = Scene::Current().Create("Dog");
    auto* good = dynamic_cast<SpriteRenderer*>(ComponentRegistry::Instance().Add("SpriteRenderer", *object));
    ASSERT_NE(good, nullptr);
    good->Configure(
        nlohmann::json::parse(R"({"sprite": "dogs/corgi", "size": [2, 3], "color": [1, 0, 0, 1]})"));
    EXPECT_EQ(good->sprite, "dogs/corgi");
    EXPECT_EQ(good->size, glm::vec2(2, 3));
    EXPECT_EQ(good->color, glm::vec4(1, 0, 0, 1));

    RecordingLogSink sink;
    ScopedLogSink scoped(&sink);
    SpriteRenderer bad;
    // Each field fails by itself and logs once, hence three entries. A colour with one bad element
    // is refused whole, so its valid numbers are not taken over either.
    bad.Configure(nlohmann::json::parse(R"({"sprite": 5, "size": [1], "color": [1, "red", 0, 1]})"));
    EXPECT_EQ(bad.sprite, "");
    EXPECT_EQ(bad.size, glm::vec2(1.0f));
    EXPECT_EQ(bad.color, glm::vec4(1.0f));
    EXPECT_EQ(sink.Count("SpriteRenderer:"), 3u);
}

}  // namespace
}  // namespace pawtel
