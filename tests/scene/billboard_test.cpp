#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

#include <cmath>

#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "scene/scene_components.hpp"

namespace pawtel {
namespace {

// A dog's skin under the dog under the floor: the skin stays upright whichever of them turns, and
// shows its left-facing twin while the turns add up to a heading toward -x. Each turn is held for
// a few frames first, so a billboard that keeps what it worked out while nothing turns must still
// follow the next turn, also one made higher up the chain.
TEST(BillboardTest, StaysUprightAndMirrorsWhicheverParentTurns) {
    struct Turn {
        const char* who;
        bool floor;
        float degrees;
        const char* sprite;
    };
    const Turn turns[] = {
        {"the dog heads to -x", false, -90.0f, "dogs/pug_l"},
        {"the dog heads to +x", false, 90.0f, "dogs/pug"},
        {"the floor turns half round under it", true, 180.0f, "dogs/pug_l"},
        {"the dog turns back within the floor", false, -90.0f, "dogs/pug"},
        {"the floor turns back", true, 0.0f, "dogs/pug_l"},
    };
    Scene& scene = Scene::Current();
    GameObject* floor = scene.Create("Floor");
    GameObject* dog = floor->CreateChild("Dog");
    GameObject* skin = dog->CreateChild("Skin");
    auto* sprite = skin->AddComponent<SpriteRenderer>();
    sprite->sprite = "dogs/pug";
    skin->AddComponent<Billboard>()->mirror = true;
    for (const Turn& turn : turns) {
        GameObject* turning = turn.floor ? floor : dog;
        turning->transform.SetLocalEulerDegrees({0.0f, turn.degrees, 0.0f});
        for (int frame = 0; frame < 3; ++frame) {
            scene.UpdateComponents();
        }
        const glm::quat world = skin->transform.WorldRotation();
        EXPECT_NEAR(std::fabs(glm::dot(glm::normalize(world), glm::quat(1, 0, 0, 0))), 1.0f, 1e-5f)
            << turn.who;
        EXPECT_EQ(sprite->sprite, turn.sprite) << turn.who;
    }
    Scene::ResetForTest();
}

}  // namespace
}  // namespace pawtel
