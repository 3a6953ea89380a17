/*
 * Implements the scene's text settings, progress fill and upright sprites, and registers them for
 * templates. WorldText only holds data that is drawn elsewhere, while WorldFill and Billboard
 * write to the SpriteRenderer on their own object. Billboard works each frame from its parent's
 * rotation, and WorldFill changes only when SetFillAmount is called.
 */
#include "scene/scene_components.hpp"

#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include "engine/anim/animator.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/component_registry.hpp"
#include "engine/scene/game_object.hpp"
#include "scene/effects/scene_effects.hpp"

namespace pawtel {

void WorldText::Configure(const nlohmann::json& fields) {
    // A field the template leaves out keeps its present value; a color that is not an array of
    // four is ignored.
    text = fields.value("text", text);
    size = fields.value("size", size);
    maxWidth = fields.value("maxWidth", maxWidth);
    if (fields.contains("color") && fields["color"].is_array() && fields["color"].size() == 4) {
        for (int i = 0; i < 4; ++i) {
            color[i] = fields["color"][static_cast<size_t>(i)].get<float>();
        }
    }
}

void WorldFill::Awake() {
    sprite_ = gameObject()->GetComponent<SpriteRenderer>();
}

void WorldFill::SetFillAmount(float amount) {
    // Looked up again here so that the fill can be set before Awake has run.
    if (sprite_ == nullptr) {
        sprite_ = gameObject()->GetComponent<SpriteRenderer>();
        if (sprite_ == nullptr) {
            return;
        }
    }
    // The full width is taken once, while the sprite is still uncut; reading it later would shrink
    // the bar a little more with each call.
    if (fullWidth_ <= 0.0f) {
        fullWidth_ = sprite_->size.x;
    }
    fillAmount_ = glm::clamp(amount, 0.0f, 1.0f);
    sprite_->size.x = fullWidth_ * fillAmount_;
    Transform& transform = gameObject()->transform;
    glm::vec3 position = transform.LocalPosition();
    // Moves the centre left by half of what was cut, so the left edge stays put. At full width 2
    // and amount 0.25 the sprite is 0.5 wide with its centre at -0.75, and its left edge is still
    // at -1. A full bar sits at local x 0.
    position.x = -(1.0f - fillAmount_) * fullWidth_ * 0.5f;
    transform.SetLocalPosition(position);
}

void Billboard::Configure(const nlohmann::json& fields) {
    mirror = fields.value("mirror", mirror);
}

void Billboard::Start() {
    sprite_ = gameObject()->GetComponent<SpriteRenderer>();
    animator_ = gameObject()->GetComponent<Animator>();
    if (sprite_ != nullptr) {
        baseName_ = sprite_->sprite;
        leftName_ = nullptr;
    }
}

const std::string& Billboard::LeftName() {
    if (leftName_ == nullptr) {
        auto found = twins_.find(baseName_);
        if (found == twins_.end()) {
            found = twins_.emplace(baseName_, baseName_ + "_l").first;
        }
        leftName_ = &found->second;
    }
    return *leftName_;
}

void Billboard::Update() {
    GameObject* parent = gameObject()->Parent();
    if (parent == nullptr) {
        return;
    }
    const glm::quat parentWorld = parent->transform.WorldRotation();
    if (!uprightBuilt_ || parentWorld != uprightFor_) {
        // The inverse cancels the parent's rotation, which leaves the sprite unturned in the
        // world.
        upright_ = glm::inverse(glm::normalize(parentWorld));
        uprightFor_ = parentWorld;
        uprightBuilt_ = true;
    }
    gameObject()->transform.SetLocalRotation(upright_);
    if (!mirror || sprite_ == nullptr) {
        return;
    }
    const glm::vec3 forward = parentWorld * glm::vec3(0.0f, 0.0f, 1.0f);
    // Between -0.05 and 0.05 the last side is kept, so a parent heading almost straight along z
    // does not make the sprite flicker.
    if (forward.x < -0.05f) {
        facingLeft_ = true;
    } else if (forward.x > 0.05f) {
        facingLeft_ = false;
    }
    if (animator_ != nullptr && !animator_->CurrentSprite().empty()) {
        if (baseName_ != animator_->CurrentSprite()) {
            baseName_.assign(animator_->CurrentSprite());
            // The pointer still refers to the old name's twin and must be dropped whenever the
            // base name changes.
            leftName_ = nullptr;
        }
    }
    const std::string& wanted = facingLeft_ ? LeftName() : baseName_;
    if (sprite_->sprite != wanted) {
        sprite_->sprite.assign(wanted);
    }
}

void RegisterSceneComponents() {
    auto& registry = ComponentRegistry::Instance();
    registry.Register<WorldText>(WorldText::TYPE_NAME);
    registry.Register<WorldFill>(WorldFill::TYPE_NAME);
    registry.Register<Billboard>(Billboard::TYPE_NAME);
    RegisterSceneEffects();
}

}  // namespace pawtel
