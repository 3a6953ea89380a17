#pragma once

namespace pawtel {

// Registers the decoration behaviours (drop-in, bobbing, spinning, flickering) for templates.
void RegisterSceneEffects();

}  // namespace pawtel
