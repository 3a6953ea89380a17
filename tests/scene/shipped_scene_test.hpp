#pragma once

#include "engine/anim/anim_components.hpp"
#include "engine/fx/particle_emitter.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "scene/scene_components.hpp"
#include "ui/shipped_interface_test.hpp"

namespace pawtel {

// The shipped interface with the scene's component types known too, so the scene's templates
// (rooms, dogs, floating texts) build whole.
class ShippedSceneTest : public ShippedInterfaceTest {
  protected:
    void InstallBeforeStart() override {
        RegisterRenderComponents();
        RegisterAnimComponents();
        RegisterFxComponents();
        RegisterSceneComponents();
    }
};

}  // namespace pawtel
