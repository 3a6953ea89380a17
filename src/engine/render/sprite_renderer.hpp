#pragma once

#include <glm/glm.hpp>

#include <string>

#include "engine/scene/component.hpp"

namespace pawtel {

// A sprite in the world, drawn by the world draw pass at its object's position, facing the
// camera. Template fields: "sprite" ("set/name" under data/Atlas), "size" ([w, h] in world units,
// before the object's scale), "color" ([r, g, b, a], 0..1).
class SpriteRenderer : public Component {
  public:
    static constexpr const char* TYPE_NAME = "SpriteRenderer";

    void Configure(const nlohmann::json& fields) override;

    std::string sprite;
    glm::vec2 size{1.0f};
    glm::vec4 color{1.0f};
};

// Makes the render components available to scene templates.
void RegisterRenderComponents();

}  // namespace pawtel
