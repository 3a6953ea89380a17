#pragma once

namespace pawtel {

class GameObject;
class OrthoCamera;
class Renderer;
class Scene;

// Draws what the sprite pass does not: world texts (earnings, unlock signs) and particle effects,
// after the world's sprites and before the interface.
class SceneOverlayPass {
  public:
    void Draw(Renderer& renderer, Scene& scene, const OrthoCamera& camera);

  private:
    void Visit(Renderer& renderer, GameObject& object, const OrthoCamera& camera);
};

}  // namespace pawtel
