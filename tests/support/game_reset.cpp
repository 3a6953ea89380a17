#include "support/game_reset.hpp"

#include "core/launch_hooks.hpp"
#include "core/local_save.hpp"
#include "core/singleton.hpp"
#include "core/window_requests.hpp"
#include "engine/anim/tween_mgr.hpp"
#include "engine/scene/scene.hpp"
#include "engine/services/services.hpp"

namespace pawtel::testing {

void ResetGameForTest() {
    Scene::ResetForTest();
    SingletonRegistry::ResetForTest();
    // Tearing the managers down can create scene singletons again (a destructor that stops its
    // routine); they must not be there when the next game boots.
    Scene::ResetForTest();
    // The frame loop's tweens outlive the game: a pending callback of the old one (an effect going
    // back to its pool) would fire in the next game on an object that is gone.
    TweenMgr::Instance().KillAll();
    LaunchHooks::ResetForTest();
    WindowRequests::ResetForTest();
    LocalSave::ResetForTest();
    // A game that ended while left would keep the audio silent for the next one.
    Services::GetAudio().Resume();
}

}  // namespace pawtel::testing
