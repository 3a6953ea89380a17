#pragma once

namespace pawtel::testing {

// Puts the process back where a new game starts from: no scene objects, no managers, no launch
// hooks, no tweens, no open windows, nothing loaded from the store and the audio not suspended.
// The services the caller installed (store, clock, random) stay installed; the caller uninstalls
// them once it is done with them.
void ResetGameForTest();

}  // namespace pawtel::testing
