#pragma once

#include "app/launch_order.hpp"
#include "core/co_delegator.hpp"
#include "core/singleton.hpp"
#include "core/window_requests.hpp"
#include "engine/scene/component_registry.hpp"
#include "engine/scene/scene.hpp"
#include "engine/services/services.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/ui_system.hpp"
#include "ui/framework/window_components.hpp"

namespace pawtel {

// A clean interface for one test, and frames run the way the game loop runs them.
inline void ResetUiWorld() {
    Scene::ResetForTest();
    SingletonRegistry::ResetForTest();
    WindowRequests::ResetForTest();
    UiSystem::Instance().ResetForTest();
    UiScreen::ResetForTest();
    Time::ResetForTest();
    RegisterWindowComponents();
}

inline void RunUiFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
        Time::BeginFrame(1.0f / 60.0f);
        // The game's frame rows that advance whatever the state, ahead of the scene as in the game.
        LaunchOrder::RunFrameSteps({"SoundMgr", "AdManager", "ServiceWindowCtrl", "TimeDelayCtrl"});
        Scene::Current().UpdateComponents();
        CoDelegator::Instance().TickRoutines(Time::DeltaTime(), Time::UnscaledDeltaTime());
        Scene::Current().FlushDestroyed();
    }
}

// A tap the way a mouse makes it: down and up at the centre of the object.
inline void TapUi(const GameObject& object) {
    const glm::vec2 point = UiSystem::ScreenCenterOf(object).value();
    UiSystem::Instance().PointerDown(point);
    UiSystem::Instance().PointerUp(point);
}

}  // namespace pawtel
