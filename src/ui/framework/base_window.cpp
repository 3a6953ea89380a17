/*
 * Runs a window's life from creation through opening and closing. OnCreated prepares the controls
 * once; DoOpen and DoClose then flip hasOpen and start an animation, and Update steps it until its
 * completion calls OnOpen or OnClose. The two tween slots are shared by both directions, so
 * starting one animation drops the other. The mask and the active flag are released in OnClose, at
 * the end of closing.
 */
#include "ui/framework/base_window.hpp"

#include "engine/scene/game_object.hpp"
#include "engine/services/log.hpp"
#include "engine/services/services.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_hierarchy.hpp"
#include "refdata/local_asset_mgr.hpp"
#include "ui/framework/control_lookup.hpp"
#include "ui/framework/fit_height.hpp"
#include "ui/framework/mask_item_view.hpp"
#include "ui/framework/ui_root_two_d.hpp"
#include "ui/framework/window_mgr.hpp"

namespace pawtel {

// Looked up at first use and added when missing, so callers can use the result without a null
// check.
WindowInfo& BaseWindow::GetWindowInfo() {
    if (m_windowInfo == nullptr) {
        m_windowInfo = gameObject()->GetComponent<WindowInfo>();
        if (m_windowInfo == nullptr) {
            m_windowInfo = gameObject()->AddComponent<WindowInfo>();
        }
    }
    return *m_windowInfo;
}

void BaseWindow::OnCreated() {
    AddClose();
    FitRoot();
    // Registered at creation and not with the messages of an open window, so a closed window also
    // learns that its texts are out of date.
    langScope_.Register<&BaseWindow::HearLangChange>(SendType::LangChange, this);
    // Declared before InitCtrl so that it lives while the controls are being looked up.
    const ControlLookup lookup(ClassName());
    InitCtrl();
    canvasGroup = gameObject()->GetComponent<CanvasGroup>();
    // The alpha tweens use canvasGroup without a check, so one has to exist before the first
    // opening.
    if (canvasGroup == nullptr) {
        canvasGroup = gameObject()->AddComponent<CanvasGroup>();
    }
    // Run after InitCtrl, so controls made there are found too. A missing name is logged and the
    // window still works.
    CheckFocusOrder();
}

// A declared focus stop that names nothing would leave the keyboard unable to reach a control.
void BaseWindow::CheckFocusOrder() {
    const WindowInfo& info = GetWindowInfo();
    for (const FocusOrder* order : {&info.focusOrder, &info.focusRooms}) {
        for (const std::string& path : order->Missing(*gameObject())) {
            Log::ErrorF("{}: the focus order names {}, which the window does not have", ClassName(), path);
        }
    }
    if (!info.focusDefault.empty() && gameObject()->Find(info.focusDefault) == nullptr) {
        Log::ErrorF("{}: the focus order names {}, which the window does not have", ClassName(),
                    info.focusDefault);
    }
}

// Only a root stretched over the whole window can grow back to the screen's size when it shrinks.
// A modal window opens over the HUD, whose currency and bottom bars stay in view around it.
void BaseWindow::FitRoot() {
    GameObject* root = gameObject()->Find("Root");
    const RectTransform* rect = root != nullptr ? root->GetComponent<RectTransform>() : nullptr;
    // The anchors must be exactly 0 and 1. A root that already has a FitHeight keeps its own
    // settings.
    if (rect == nullptr || rect->anchorMin != glm::vec2(0.0f) || rect->anchorMax != glm::vec2(1.0f) ||
        root->GetComponent<FitHeight>() != nullptr) {
        return;
    }
    FitHeight* fit = root->AddComponent<FitHeight>();
    if (GetWindowInfo().windowType == WindowType::Modal) {
        fit->KeepBetweenBars();
    }
}

void BaseWindow::AddClose() {
    if (!GetWindowInfo().closeOnEmpty) {
        return;
    }
    if (emptyClose == nullptr) {
        const std::shared_ptr<const SceneTemplate> prefab =
            LocalAssetMgr::Instance().Load_UIPrefab("WindowClose");
        if (prefab == nullptr) {
            return;
        }
        emptyClose = prefab->Instantiate(gameObject());
        emptyClose->layer = gameObject()->layer;
        emptyClose->SetName("EmptyClose");
        SetAsFirstSibling(*emptyClose);
    }
    if (Button* button = emptyClose->GetComponent<Button>()) {
        // The button is reused when AddClose runs again; clearing it first keeps one tap from
        // closing the window twice.
        button->RemoveAllListeners();
        button->AddListener([this] { CloseWindow(); });
    }
}

void BaseWindow::DoOpen() {
    if (hasOpen) {
        return;
    }
    hasOpen = true;
    // Undoes what a close animation left behind, such as scale 0 or alpha 0, before the window is
    // shown again.
    ResetWindow();
    OnPreOpen();
    // Texts that went stale while closed are renewed before the window becomes active, so the old
    // language is not seen.
    if (textsStale_) {
        textsStale_ = false;
        OnLangChange();
    }
    InitMsg();
    gameObject()->SetActive(true);
    // With OpenAnimType::None, OnOpen runs inside this call, before the mask is added.
    PlayOpenAnim();
    AddMask();
}

void BaseWindow::HearLangChange() {
    if (hasOpen) {
        OnLangChange();
    } else {
        textsStale_ = true;
    }
}

void BaseWindow::DoClose(bool needPlay) {
    if (!hasOpen) {
        return;
    }
    // Cleared before the animation, so a second close is ignored, while an opening during the
    // closing animation is accepted.
    hasOpen = false;
    // Messages stop before the animation starts, so the window no longer reacts while it is going
    // away.
    ClearMsg();
    OnPreClose();
    if (needPlay) {
        PlayCloseAnim();
    } else {
        OnClose();
    }
}

void BaseWindow::ResetWindow() {
    gameObject()->transform.SetLocalPosition(GetWindowInfo().openPos);
    gameObject()->transform.SetLocalScale(glm::vec3(1.0f));
    if (canvasGroup != nullptr) {
        canvasGroup->alpha = 1.0f;
    }
}

void BaseWindow::StopAnim() {
    // Dropped tweens do not run their completion: reopening during a close animation cancels its
    // OnClose, and the window stays active.
    tweener.reset();
    secondTweener.reset();
}

UiTween BaseWindow::MoveTween(glm::vec3 from, glm::vec3 to, std::function<void()> onComplete) {
    // The start value is applied at once, so the window is not drawn at its final place before the
    // first step; the other two tweens do the same.
    gameObject()->transform.SetLocalPosition(from);
    return UiTween(
        GetWindowInfo().animTime,
        [this, from, to](float t) { gameObject()->transform.SetLocalPosition(glm::mix(from, to, t)); },
        std::move(onComplete));
}

UiTween BaseWindow::ScaleTween(float from, float to, std::function<void()> onComplete) {
    gameObject()->transform.SetLocalScale(glm::vec3(from));
    return UiTween(
        GetWindowInfo().animTime,
        [this, from, to](float t) {
            gameObject()->transform.SetLocalScale(glm::vec3(glm::mix(from, to, t)));
        },
        std::move(onComplete));
}

UiTween BaseWindow::AlphaTween(float from, float to, std::function<void()> onComplete) {
    canvasGroup->alpha = from;
    return UiTween(
        GetWindowInfo().animTime, [this, from, to](float t) { canvasGroup->alpha = glm::mix(from, to, t); },
        std::move(onComplete));
}

void BaseWindow::PlayOpenAnim() {
    StopAnim();
    const WindowInfo& info = GetWindowInfo();
    const auto opened = [this] { OnOpen(); };
    switch (info.openAnimType) {
        case OpenAnimType::None:
            OnOpen();
            break;
        case OpenAnimType::Position:
            tweener = MoveTween(info.defaultPos, info.openPos, opened);
            break;
        case OpenAnimType::Scale:
            tweener = ScaleTween(0.0f, 1.0f, opened);
            break;
        case OpenAnimType::Alpha:
            tweener = AlphaTween(0.0f, 1.0f, opened);
            break;
        case OpenAnimType::ScaleAndAlpha:
            // Only the scale tween carries the completion, so OnOpen runs once for the pair.
            secondTweener = AlphaTween(0.0f, 1.0f, {});
            tweener = ScaleTween(0.0f, 1.0f, opened);
            break;
        case OpenAnimType::Custom:
            OnOpen();
            Log::Error("未实现");
            break;
    }
}

void BaseWindow::PlayCloseAnim() {
    StopAnim();
    const WindowInfo& info = GetWindowInfo();
    const auto closed = [this] { OnClose(); };
    // Closing starts from the current scale: a window closed while opening at 0.4 shrinks from 0.4
    // instead of jumping to 1.
    const float scale = gameObject()->transform.LocalScale().x;
    switch (info.closeAnimType) {
        case OpenAnimType::None:
            OnClose();
            break;
        case OpenAnimType::Position:
            tweener = MoveTween(info.openPos, info.defaultPos, closed);
            break;
        case OpenAnimType::Scale:
            tweener = ScaleTween(scale, 0.0f, closed);
            break;
        case OpenAnimType::Alpha:
            tweener = AlphaTween(canvasGroup->alpha, 0.0f, closed);
            break;
        case OpenAnimType::ScaleAndAlpha:
            secondTweener = AlphaTween(canvasGroup->alpha, 0.0f, {});
            tweener = ScaleTween(scale, 0.0f, closed);
            break;
        case OpenAnimType::Custom:
            OnClose();
            Log::Error("未实现");
            break;
    }
}

void BaseWindow::Update() {
    // Unscaled time keeps windows animating at their normal speed when the game's time is slowed
    // or stopped.
    const float seconds = Time::UnscaledDeltaTime();
    // Stepped before the main tween, so the fade has had this frame's step when the completion
    // runs.
    if (secondTweener && secondTweener->Step(seconds)) {
        secondTweener.reset();
    }
    if (tweener && tweener->Step(seconds)) {
        // Dropped before the completion runs, so the completion may start another animation.
        const std::function<void()> completed = std::move(tweener->onComplete);
        tweener.reset();
        if (completed) {
            completed();
        }
    }
}

void BaseWindow::AddMask() {
    if (!GetWindowInfo().mask) {
        return;
    }
    // A window reopened during its close animation still holds its old mask, because OnClose did
    // not run; it is given up before a new one is fetched.
    if (mask != nullptr) {
        mask->ClearData();
        mask = nullptr;
    }
    mask = WindowMgr::Instance().GetMaskView(*gameObject());
}

void BaseWindow::OnClose() {
    if (mask != nullptr) {
        mask->ClearData();
        mask = nullptr;
    }
    gameObject()->SetActive(false);
}

void BaseWindow::CloseWindow() {
    // Goes through the manager by class name instead of calling DoClose directly, so the manager
    // takes part in the closing.
    WindowMgr::Instance().CloseWindow(ClassName());
}

}  // namespace pawtel
