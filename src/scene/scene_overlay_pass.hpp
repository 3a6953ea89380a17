#pragma once

#include "scene/world_text_area.hpp"

namespace pawtel {

class GameObject;
class OrthoCamera;
class Renderer;
class Scene;
class WorldText;

// Draws what the sprite pass does not: world texts (earnings, unlock signs) and particle effects,
// after the world's sprites and before the interface. World texts keep to the strip between the
// HUD's bars (WorldTextArea).
class SceneOverlayPass {
  public:
    // The area is where the HUD's bars leave the world in view this frame.
    void Draw(Renderer& renderer, Scene& scene, const OrthoCamera& camera, const WorldTextArea& area);

  private:
    void Visit(Renderer& renderer, GameObject& object, const OrthoCamera& camera);
    void DrawText(Renderer& renderer, const GameObject& object, WorldText& text, const OrthoCamera& camera);

    WorldTextArea area_;
};

}  // namespace pawtel
