#pragma once

namespace pawtel {

// Makes the animation components (PathComponent, Animator) available to scene templates.
void RegisterAnimComponents();

}  // namespace pawtel
