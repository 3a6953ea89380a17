#pragma once

#include <glm/glm.hpp>

#include "core/msg_scope.hpp"
#include "core/singleton.hpp"
#include "engine/anim/tween.hpp"
#include "engine/render/ortho_camera.hpp"

namespace pawtel {

class GameObject;
class Input;
class MsgArgs;

// Pans the camera rig when the player drags, zooms in steps (wheel, +/-, two fingers), flies the
// rig to a tapped room and back, and keeps the pan inside a band that grows with the open floors.
//
// The building is seen straight from the front, so a drag moves the rig along x and y as the
// finger goes (no 45-degree turn of the drag), and the band is upright: the Z_ limits bound the
// height here, from 5 below the default height up to `highest` (the floors grow upwards, so the
// band follows them up, not into the picture), and x stays within X_MAX_LIMIT of the default.
// While the player asks for less motion, the rig and the zoom jump to where they are heading
// instead of easing there.
class CameraViewMgr : public Singleton<CameraViewMgr> {
  public:
    static constexpr float Z_MIN_LIMIT = -5.0f;
    static constexpr float Z_MAX_LIMIT = 50.0f;
    static constexpr float X_MIN_LIMIT = -30.0f;
    static constexpr float X_MAX_LIMIT = 5.0f;
    static constexpr float X_RANGE = 20.0f;
    // Far enough out to see a whole ten-floor hotel, roof to ground, between the HUD's bars in a
    // landscape window too.
    static constexpr float CAMERA_MAX_ORTHSIZE = 44.0f;
    static constexpr float CAMERA_MIN_ORTHSIZE = 6.0f;
    // Each zoom step scales the view by this much, so a step looks the same at every zoom and a
    // dozen or so notches cross the whole range (ten from the default reach the farthest).
    static constexpr float CAMERA_ORTHSIZE_STEP = 1.15f;
    static constexpr float CAMERA_CHANGE_TIME = 0.25f;
    static constexpr float FOCUS_ORTHSIZE = 10.0f;
    static constexpr float FOCUS_ZOOM_SECONDS = 0.2f;
    // The right stick held all the way pans this many half views a second.
    static constexpr float PAD_PAN_VIEWS_PER_SECOND = 1.5f;
    static constexpr float DEFAULT_ORTHSIZE = 11.0f;
    // Where the portal display is looked at while the main camera is off.
    static constexpr glm::vec3 PORTAL_VIEW{200.0f, 9.0f, -40.0f};
    // How far above the middle of the view a newly reachable room is brought, against the half
    // height of the view: high enough to leave the newest open room below it in view, low enough
    // to keep it clear of the currency bar.
    static constexpr float LOCKED_FLOOR_FROM_MIDDLE = 0.45f;

    // The input of the front end the game runs on; set by the session before Init.
    static void SetInput(Input* input);
    static Input& GetInput();

    void Init();
    void Clear();
    void Update();
    void GetHighest();
    bool CanCtrl() const;
    void ShowCamera(bool show);
    void ChangeOrthSize(bool add);
    // Pans the rig up or down, within the band, to a room the keyboard's focus reached.
    void ShowRoom(glm::vec3 roomPoint);
    // The same for the next room to open, shown with its panel.
    void ShowLockedFloor() { RaiseToLockedFloor(); }

    // The camera the views test against (its rig drives it); the drawn camera is this one, or the
    // portal view while the main camera is off.
    OrthoCamera& MainCamera() { return camera_; }
    const OrthoCamera& DrawCamera();
    bool CameraEnabled() const { return cameraEnabled_ && cameraGO != nullptr; }

    bool IsClosest = false;
    bool isInUpgradeWindow = false;
    // The camera point of the room in focus, while one is.
    GameObject* focusObject = nullptr;
    GameObject* cameraGO = nullptr;
    GameObject* m_camera = nullptr;
    glm::vec2 downPos{0.0f};
    glm::vec2 inputPos{0.0f};
    glm::vec3 defaultPos{0.0f};
    glm::vec3 lastPos{0.0f};
    glm::vec3 targetPos{0.0f};
    float perFloorHeight = 11.0f;
    float highest = 0.0f;
    glm::vec3 velocity{0.0f};
    float smoothTime = 0.2f;

  private:
    // The highest the rig may go. A view that shows less than the portrait height (landscape)
    // may rise by the height it lacks, so its top edge reaches as high as the portrait view's.
    float TopLimit() const;
    void UpdateCamera();
    void UpdateCloset();
    // The controller's triggers zoom and its right stick pans, wherever the pointer is.
    void ApplyPad(const Input& input);
    void Smooth();
    // Eases the zoom to `size` over `seconds`, or sets it at once under reduced motion.
    void ZoomTo(float size, float seconds);
    void SyncCamera();
    void OnFloorUnlock(const MsgArgs& args);
    // Raises the view, within the band, until the next room to open shows with its panel.
    void RaiseToLockedFloor();
    void OnFactoryChange(const MsgArgs& args);
    void OnUnlockAllView(const MsgArgs& args);
    void OnCameraToAreaPos(GameObject* target);
    // Backed out of the room: the view goes back to where it was; else it stays on the room.
    void OnReturnCameraPos(bool backedOut);
    void OnCameraToLastLockFloor(const MsgArgs& args);

    OrthoCamera camera_;
    OrthoCamera portalCamera_;
    bool cameraEnabled_ = true;
    // A drag pans only when its press began on the world, not on a window.
    bool dragging_ = false;
    TweenHandle sizeTween_;
    // The size the running zoom is heading for.
    float sizeTarget_ = DEFAULT_ORTHSIZE;
    // Where the rig was heading and the zoom it had when a room took the view, for a player who
    // backs out of the room (Escape, the controller's B) to find the hotel as they left it.
    glm::vec3 posBeforeRoom_{0.0f};
    float sizeBeforeRoom_ = DEFAULT_ORTHSIZE;
    MsgScope msgScope_;
};

}  // namespace pawtel
