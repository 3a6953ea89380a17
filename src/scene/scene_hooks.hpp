#pragma once

namespace pawtel {

// Puts the world scene into the start-up and frame order and its components into templates.
void InstallSceneHooks();

}  // namespace pawtel
