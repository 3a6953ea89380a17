/*
 * Pairs each press with its release to detect taps. MouseDown records where the press began and
 * arms canClick, unless the pointer is over the interface; MouseUp checks that flag and the
 * distance before posting the world point.
 */
#include "scene/click_ctrl.hpp"

#include "core/send.hpp"
#include "engine/services/input.hpp"
#include "scene/camera_view_mgr.hpp"
#include "scene/transform_helper.hpp"

namespace pawtel {

void ClickCtrl::Update() {
    const Input& input = CameraViewMgr::GetInput();
    if (input.TouchDown()) {
        MouseDown(input.TouchScreen());
    }
    if (input.TouchUp()) {
        MouseUp(input.TouchScreen());
    }
}

void ClickCtrl::MouseDown(glm::vec2 screen) {
    if (TransformHelper::IsPointerOverInterface()) {
        canClick = false;
        return;
    }
    canClick = true;
    downPos = {screen.x, screen.y, 0.0f};
}

void ClickCtrl::MouseUp(glm::vec2 screen) {
    if (TransformHelper::IsPointerOverInterface()) {
        canClick = false;
        return;
    }
    upPos = {screen.x, screen.y, 0.0f};
    // A move of 12 by 16 pixels is exactly 20 and already counts as a drag.
    if (glm::distance(downPos, upPos) >= TAP_THRESHOLD || !canClick) {
        return;
    }
    Send::Post<SendType::ClickScreen>(TransformHelper::ScreenToWorld(screen, 0.0f));
    canClick = false;
}

}  // namespace pawtel
