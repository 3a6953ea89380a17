#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <string>
#include <unordered_map>

#include "engine/scene/component.hpp"
#include "engine/ui/fitted_font_size.hpp"

namespace pawtel {

class Animator;
class SpriteRenderer;

// A line or two of outlined text in the world, drawn over the sprites by the scene overlay pass at
// its object's projected position. Template fields: "text", "size" (letter height in world
// units), "color" ([r, g, b, a]), "maxWidth" (world units; a longer line shrinks to it, 0 lets
// it run).
class WorldText : public Component {
  public:
    static constexpr const char* TYPE_NAME = "WorldText";
    void Configure(const nlohmann::json& fields) override;

    std::string text;
    float size = 0.6f;
    glm::vec4 color{1.0f};
    float maxWidth = 0.0f;
    FittedFontSize fittedSize;
};

// The fill of a world progress bar: the sibling SpriteRenderer is shortened from the right.
class WorldFill : public Component {
  public:
    static constexpr const char* TYPE_NAME = "WorldFill";
    void Awake() override;
    void SetFillAmount(float amount);
    float FillAmount() const { return fillAmount_; }

  private:
    SpriteRenderer* sprite_ = nullptr;
    float fullWidth_ = 0.0f;
    float fillAmount_ = 1.0f;
};

// Keeps a sprite upright and facing the camera whatever its parents turn to. With "mirror", the
// object's sprite (or its Animator's current frame) switches to the left-facing twin "<name>_l"
// while the nearest turning ancestor heads toward -x.
class Billboard : public Component {
  public:
    static constexpr const char* TYPE_NAME = "Billboard";
    void Configure(const nlohmann::json& fields) override;
    void Start() override;
    void Update() override;

    bool mirror = false;

  private:
    // The left-facing twin of the current base name.
    const std::string& LeftName();

    SpriteRenderer* sprite_ = nullptr;
    Animator* animator_ = nullptr;
    bool facingLeft_ = false;
    std::string baseName_;
    // Built once per sprite name, so a frame that flips allocates nothing; leftName_ points at the
    // twin of baseName_ once it was asked for (map nodes stay where they are).
    std::unordered_map<std::string, std::string> twins_;
    const std::string* leftName_ = nullptr;
    // The parents' world rotation the upright rotation was last worked out for: most frames the
    // parents have not turned, and the normalise and inverse are skipped.
    glm::quat uprightFor_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::quat upright_{1.0f, 0.0f, 0.0f, 0.0f};
    bool uprightBuilt_ = false;
};

// Makes the scene's own components available to templates.
void RegisterSceneComponents();

}  // namespace pawtel
