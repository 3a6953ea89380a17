/*
 * Turns input and game messages into a target position and zoom for the camera rig, then eases the
 * rig there. Update first reads input and moves the rig, then reports whether the view is far
 * below the top, and last copies the rig's camera position into the camera that is drawn. Message
 * handlers mostly just change targetPos, which Smooth follows on later frames. Init must run
 * first, because the pan limits are offsets from the default position it records.
 */
#include "scene/camera_view_mgr.hpp"

#include <algorithm>
#include <cmath>

#include "core/level_mgr.hpp"
#include "core/msg_args.hpp"
#include "engine/anim/tween_mgr.hpp"
#include "engine/scene/scene.hpp"
#include "engine/services/input.hpp"
#include "engine/services/log.hpp"
#include "engine/services/missing_hook.hpp"
#include "engine/services/services.hpp"
#include "model/factory_info.hpp"
#include "model/factory_mgr.hpp"
#include "model/floor_info.hpp"
#include "progression/settings_mgr.hpp"
#include "scene/factory_view_mgr.hpp"
#include "scene/floor_view.hpp"
#include "scene/scene_windows.hpp"
#include "scene/transform_helper.hpp"

namespace pawtel {
namespace {

Input* sceneInput_ = nullptr;

// The critically damped spring of game programming: eases toward the target without overshoot,
// carrying a velocity from frame to frame.
glm::vec3 SmoothDamp(const glm::vec3& current, const glm::vec3& target, glm::vec3& velocity, float smoothTime,
                     float deltaTime) {
    // Keeps the division below away from zero.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const glm::vec3 change = current - target;
    const glm::vec3 temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * exp;
    glm::vec3 output = target + (change + temp) * exp;
    // No overshoot past the target.
    if (glm::dot(target - current, output - target) > 0.0f) {
        output = target;
        // The output was just set to the target, so this leaves the velocity at zero and the next
        // frame starts from rest.
        velocity = (output - target) / std::max(deltaTime, 1e-6f);
    }
    return output;
}

}  // namespace

void CameraViewMgr::SetInput(Input* input) {
    sceneInput_ = input;
}

Input& CameraViewMgr::GetInput() {
    if (sceneInput_ == nullptr) {
        ReportMissingHook("CameraViewMgr: the scene's input");
        // Static, so the returned reference stays valid after the call.
        static Input idle;
        return idle;
    }
    return *sceneInput_;
}

void CameraViewMgr::Init() {
    GameObject* env = LevelMgr::Instance().EnvTF;
    m_camera = env != nullptr ? env->Find("Camera/Main Camera") : nullptr;
    cameraGO = m_camera != nullptr ? m_camera->Parent() : nullptr;
    if (cameraGO != nullptr) {
        defaultPos = targetPos = lastPos = cameraGO->transform.WorldPosition();
    }
    camera_.orthographicSize = DEFAULT_ORTHSIZE;
    portalCamera_.position = PORTAL_VIEW;
    portalCamera_.orthographicSize = DEFAULT_ORTHSIZE;
    // Set before GetHighest, which multiplies by it.
    perFloorHeight = 11.0f;
    GetHighest();
    SyncCamera();
    msgScope_.Register<&CameraViewMgr::OnFloorUnlock>(SendType::FloorUnlock, this);
    msgScope_.Register<&CameraViewMgr::OnFactoryChange>(SendType::FactoryChange, this);
    msgScope_.Register<&CameraViewMgr::OnUnlockAllView>(SendType::UnlockAllView, this);
    msgScope_.Listen<SendType::CameraToAreaPos, &CameraViewMgr::OnCameraToAreaPos>(this);
    msgScope_.Listen<SendType::ReturnCameraPos, &CameraViewMgr::OnReturnCameraPos>(this);
    msgScope_.Register<&CameraViewMgr::OnCameraToLastLockFloor>(SendType::CameraToLastLockFloor, this);
}

void CameraViewMgr::Clear() {
    msgScope_.Clear();
}

void CameraViewMgr::Update() {
    // The rig moves before SyncCamera copies its position, so the drawn camera shows this frame's
    // place and not the last one's.
    UpdateCamera();
    UpdateCloset();
    SyncCamera();
}

void CameraViewMgr::GetHighest() {
    // The halving is an integer division, so 6 and 7 unlocked floors both give 11 * 4 - 5 = 39.
    highest =
        perFloorHeight * static_cast<float>(FactoryMgr::Instance().GetUnlcokFloorCount() / 2 + 1) - 5.0f;
}

float CameraViewMgr::TopLimit() const {
    const float shortfall = camera_.orthographicSize - camera_.HalfHeight();
    // The floor at Z_MIN_LIMIT keeps this limit from dropping below the lower pan limit, which
    // std::clamp requires of its bounds.
    return defaultPos.y + std::max(highest + shortfall, Z_MIN_LIMIT);
}

bool CameraViewMgr::CanCtrl() const {
    // One or two open windows still leave the player in control; the third takes it away.
    return CameraEnabled() && SceneWindows::OpenCount() < 3;
}

void CameraViewMgr::ShowCamera(bool show) {
    if (m_camera == nullptr) {
        Log::Error("m_camera is not find");
        return;
    }
    cameraEnabled_ = show;
}

void CameraViewMgr::ChangeOrthSize(bool add) {
    if (m_camera == nullptr) {
        return;
    }
    // Steps taken while a zoom still runs go on from where it is heading, not from where it is,
    // so every notch of a fast burst counts.
    const float from = TweenMgr::Instance().IsActive(sizeTween_) ? sizeTarget_ : camera_.orthographicSize;
    // Two quick steps outward from 11 head for 12.65 and then about 14.55. Since a step multiplies
    // or divides by the same factor, one step in undoes one step out unless a limit cut it short.
    ZoomTo(std::clamp(add ? from * CAMERA_ORTHSIZE_STEP : from / CAMERA_ORTHSIZE_STEP, CAMERA_MIN_ORTHSIZE,
                      CAMERA_MAX_ORTHSIZE),
           CAMERA_CHANGE_TIME);
}

void CameraViewMgr::ZoomTo(float size, float seconds) {
    TweenMgr& tweens = TweenMgr::Instance();
    // The old zoom is stopped first, otherwise two tweens would write the size at once. It also
    // covers the reduced-motion path, where a running tween would overwrite the size set there.
    tweens.Kill(sizeTween_);
    sizeTarget_ = size;
    if (SettingsMgr::Instance().ReducedMotion()) {
        camera_.orthographicSize = size;
        return;
    }
    sizeTween_ = tweens
                     .OrthoSize(camera_.orthographicSize, size, seconds,
                                [this](float shown) { camera_.orthographicSize = shown; })
                     .Handle();
}

const OrthoCamera& CameraViewMgr::DrawCamera() {
    // The portal camera takes the main camera's viewport on each call, so it follows a resized
    // view.
    portalCamera_.SetViewport(camera_.Viewport());
    // Without a main camera object CameraEnabled is false as well, so the second test is what
    // keeps camera_ in use then.
    return CameraEnabled() || m_camera == nullptr ? camera_ : portalCamera_;
}

void CameraViewMgr::Smooth() {
    if (cameraGO == nullptr) {
        return;
    }
    if (SettingsMgr::Instance().ReducedMotion()) {
        // Drops leftover speed, so easing starts from rest if reduced motion is turned off again.
        velocity = glm::vec3(0.0f);
        cameraGO->transform.SetLocalPosition(targetPos);
        return;
    }
    cameraGO->transform.SetLocalPosition(
        SmoothDamp(cameraGO->transform.LocalPosition(), targetPos, velocity, smoothTime, Time::DeltaTime()));
}

void CameraViewMgr::UpdateCamera() {
    // Comes ahead of the CanCtrl check so that the flight to a room goes on while open windows
    // block the player's control.
    if (isInUpgradeWindow) {
        Smooth();
    }
    if (!CanCtrl()) {
        return;
    }
    const Input& input = GetInput();
    if (input.ZoomSteps() != 0 && !isInUpgradeWindow && !TransformHelper::IsPointerOverInterface()) {
        const int steps = input.ZoomSteps();
        for (int i = 0; i < std::abs(steps); ++i) {
            // A positive step zooms in: a smaller orthographic size.
            ChangeOrthSize(steps < 0);
        }
    }
    if (!isInUpgradeWindow) {
        ApplyPad(input);
    }
    if (input.TouchDown()) {
        // Decided once at the press, so a drag begun on the world goes on even when the pointer
        // later crosses a window.
        dragging_ = !TransformHelper::IsPointerOverInterface();
        downPos = input.TouchScreen();
        // The drag is measured from this fixed start and not added up frame by frame, so holding
        // still leaves the target still.
        lastPos = targetPos;
    }
    if (input.TouchHeld() && dragging_) {
        const glm::vec2 screen(camera_.Viewport());
        const glm::vec2 d = input.TouchScreen() - downPos;
        inputPos = downPos + d;
        // Content follows the finger: dragging down shows the floors above. A landscape view
        // shows less height, so the same drag moves it by less.
        const float shownPart = camera_.HalfHeight() / std::max(camera_.orthographicSize, 1e-3f);
        // With the full height shown, a drag over a tenth of the screen moves the target 1.5
        // units; if half the height is shown, 0.75.
        targetPos.y = std::clamp(lastPos.y + d.y / screen.y * 15.0f * shownPart, defaultPos.y + Z_MIN_LIMIT,
                                 TopLimit());
        targetPos.x = std::clamp(lastPos.x - d.x / screen.x * 15.0f, defaultPos.x - X_MAX_LIMIT,
                                 defaultPos.x + X_MAX_LIMIT);
    }
    if (!input.TouchHeld()) {
        dragging_ = false;
    }
    Smooth();
}

void CameraViewMgr::ApplyPad(const Input& input) {
    const int steps = input.PadZoomSteps();
    for (int i = 0; i < std::abs(steps); ++i) {
        ChangeOrthSize(steps < 0);
    }
    const glm::vec2 pan = input.PadPan();
    if (pan == glm::vec2(0.0f)) {
        return;
    }
    // The stick moves the view as a drag the same way would: pushed up, it shows the floors above.
    const float speed = PAD_PAN_VIEWS_PER_SECOND * camera_.HalfHeight() * Time::UnscaledDeltaTime();
    targetPos.y = std::clamp(targetPos.y - pan.y * speed, defaultPos.y + Z_MIN_LIMIT, TopLimit());
    targetPos.x =
        std::clamp(targetPos.x + pan.x * speed, defaultPos.x - X_MAX_LIMIT, defaultPos.x + X_MAX_LIMIT);
    lastPos = targetPos;
}

void CameraViewMgr::UpdateCloset() {
    // True when the target is more than two floor heights, 22 units, below the top: with highest
    // at 39, when it is less than 17 above the default.
    const bool flag = highest - (targetPos.y - defaultPos.y) > 2.0f * perFloorHeight;
    if (flag != IsClosest) {
        // Stored before the message goes out, so a listener that reads IsClosest sees the new
        // value; the message is sent on a change, not on each frame.
        IsClosest = flag;
        Send::SendMsg(SendType::CameraClosetChange);
    }
}

void CameraViewMgr::SyncCamera() {
    if (m_camera != nullptr) {
        camera_.position = m_camera->transform.WorldPosition();
    }
}

void CameraViewMgr::OnFloorUnlock(const MsgArgs&) {
    // The new height has to be known first, because RaiseToLockedFloor caps its target with
    // TopLimit.
    GetHighest();
    RaiseToLockedFloor();
}

void CameraViewMgr::ShowRoom(glm::vec3 roomPoint) {
    targetPos.y = std::clamp(roomPoint.y, defaultPos.y + Z_MIN_LIMIT, TopLimit());
}

void CameraViewMgr::RaiseToLockedFloor() {
    const FactoryInfo* factory = FactoryMgr::Instance().GetCurrentFactory();
    const FloorInfo* locked = factory != nullptr ? factory->GetLastFloor(false) : nullptr;
    const FloorView* view =
        locked != nullptr ? FactoryViewMgr::Instance().GetFloorView(locked->FloorID()) : nullptr;
    if (view == nullptr || view->GetCameraPos() == nullptr) {
        return;
    }
    // At a half height of 11 the view's middle is aimed 4.95 units below the room, which puts the
    // room that far above the middle.
    const float wanted =
        view->GetCameraPos()->transform.WorldPosition().y - LOCKED_FLOOR_FROM_MIDDLE * camera_.HalfHeight();
    // The outer max means the view is only ever raised here; a target already higher stays as it
    // is.
    targetPos.y = std::max(targetPos.y, std::min(wanted, TopLimit()));
}

void CameraViewMgr::OnFactoryChange(const MsgArgs&) {
    lastPos = targetPos = defaultPos;
    // A change of factory jumps instead of easing, and speed left from the old one would otherwise
    // push the rig off its default place.
    velocity = glm::vec3(0.0f);
    if (cameraGO != nullptr) {
        cameraGO->transform.SetLocalPosition(defaultPos);
    }
    GetHighest();
    SyncCamera();
}

void CameraViewMgr::OnUnlockAllView(const MsgArgs&) {
    GetHighest();
}

void CameraViewMgr::OnCameraToAreaPos(GameObject* target) {
    if (target == nullptr) {
        return;
    }
    // The rig keeps its distance in front of the building; only x and y follow the room.
    const glm::vec3 room = target->transform.WorldPosition();
    // Going straight from one room to another keeps the view saved before the first, so backing
    // out returns to the hotel and not to the previous room.
    if (!isInUpgradeWindow) {
        posBeforeRoom_ = targetPos;
        // Saves the size the zoom is heading for, so a zoom interrupted halfway is restored to its
        // end and not to an in-between size.
        sizeBeforeRoom_ = sizeTarget_;
    }
    targetPos = {room.x, room.y, defaultPos.z};
    focusObject = target;
    isInUpgradeWindow = true;
    ZoomTo(FOCUS_ORTHSIZE, FOCUS_ZOOM_SECONDS);
}

void CameraViewMgr::OnReturnCameraPos(bool backedOut) {
    // The focus check prevents a return without a room from restoring an outdated view.
    if (isInUpgradeWindow && backedOut) {
        targetPos = posBeforeRoom_;
        ZoomTo(sizeBeforeRoom_, FOCUS_ZOOM_SECONDS);
    }
    isInUpgradeWindow = false;
    focusObject = nullptr;
}

void CameraViewMgr::OnCameraToLastLockFloor(const MsgArgs&) {
    const FactoryInfo* factory = FactoryMgr::Instance().GetCurrentFactory();
    const FloorInfo* locked = factory != nullptr ? factory->GetLastFloor(false) : nullptr;
    FloorView* view =
        locked != nullptr ? FactoryViewMgr::Instance().GetFloorView(locked->FloorID()) : nullptr;
    if (view != nullptr && view->GetCameraPos() != nullptr) {
        const glm::vec3 room = view->GetCameraPos()->transform.WorldPosition();
        // Centres the room in both x and y, so unlike RaiseToLockedFloor it can also lower the
        // view.
        targetPos = {room.x, room.y, defaultPos.z};
    }
}

}  // namespace pawtel
