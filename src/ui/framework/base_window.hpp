#pragma once

#include <optional>
#include <string_view>

#include "core/msg_scope.hpp"
#include "engine/scene/component.hpp"
#include "engine/ui/canvas_group.hpp"
#include "ui/framework/ui_tween.hpp"
#include "ui/framework/window_data.hpp"
#include "ui/framework/window_info.hpp"

namespace pawtel {

class MaskItemView;

// The base of every window: the open and close sequence, the open and close animations of its
// WindowInfo, the lent dimming mask and the tap-outside area.
//
//   state         hasOpen  shown  tweener
//   created       false    no     -
//   opening       true     yes    open animation (OnOpen when it ends)
//   open          true     yes    -
//   closing       false    yes    close animation (OnClose when it ends)
//   hidden        false    no     -
//
// Animations run on unscaled time, so a paused game still opens its windows.
class BaseWindow : public Component {
  public:
    // The window class's name, which is also its template's and its manager entry's.
    virtual std::string_view ClassName() const = 0;

    virtual void InitCtrl() {}
    virtual void OnPreOpen() {}
    virtual void OnOpen() {}
    virtual void OnPreClose() {}
    // Returns the mask, if any, and hides the window; an override ends with this one.
    virtual void OnClose();
    virtual void InitMsg() {}
    // Undoes InitMsg; the base drops every registration made through msgScope.
    virtual void ClearMsg() { msgScope.Clear(); }
    // Rewrites the texts the window writes from code in the language now chosen. Every window hears
    // each change of language for its whole life: an open one rewrites at once, a closed one right
    // after its next OnPreOpen, so no window is left showing rows built in the old language.
    virtual void OnLangChange() {}
    virtual void InitBtn() {}
    // Asked by the manager before a closed window opens: false keeps it closed (an offer worth
    // nothing). The base always opens.
    virtual bool CanOpen() { return true; }
    // What the window was opened without and cannot show itself without (its room, its tip), asked
    // once it has opened; empty when it has all it needs. A window opened without its data would
    // show blank texts and take taps for nothing, so the manager logs it.
    virtual std::string_view MissingData() const { return {}; }
    // Whether the window declares data it opens with (a Prepare), so it cannot open by name.
    virtual bool TakesData() const { return false; }
    // Asks the manager to close the window of this class.
    virtual void CloseWindow();
    // Escape on this window, the top one: what its close button does, so a window whose close
    // does more, or refuses for a while, answers Escape alike. False when it did nothing.
    virtual bool OnEscape() {
        CloseWindow();
        return true;
    }

    void Update() override;

    // Runs when the window object has been built: AddClose, InitCtrl, the group opacity control.
    void OnCreated();
    void DoOpen();
    void DoClose(bool needPlay);
    void ResetWindow();
    void PlayOpenAnim();
    void PlayCloseAnim();
    void AddMask();
    void AddClose();
    // Gives a root that fills the window a FitHeight, so its cards fit a short landscape window.
    void FitRoot();

    // The settings on the window object; a window without them gets the defaults.
    WindowInfo& GetWindowInfo();
    bool IsAnimating() const { return tweener.has_value(); }

    GameObject* emptyClose = nullptr;
    MaskItemView* mask = nullptr;
    bool hasOpen = false;
    // The animation whose end runs OnOpen or OnClose; with ScaleAndAlpha the opacity runs beside
    // it in secondTweener.
    std::optional<UiTween> tweener;
    std::optional<UiTween> secondTweener;
    CanvasGroup* canvasGroup = nullptr;

  protected:
    // Registrations made in InitMsg.
    MsgScope msgScope;

  private:
    void CheckFocusOrder();
    void HearLangChange();
    void StopAnim();
    UiTween MoveTween(glm::vec3 from, glm::vec3 to, std::function<void()> onComplete);
    UiTween ScaleTween(float from, float to, std::function<void()> onComplete);
    UiTween AlphaTween(float from, float to, std::function<void()> onComplete);

    WindowInfo* m_windowInfo = nullptr;
    // The language changed while the window was closed.
    bool textsStale_ = false;
    MsgScope langScope_;
};

// The base of a concrete window class T (which names itself with `static constexpr
// std::string_view TYPE_NAME`).
template <class T>
class BaseWindowWrapper : public BaseWindow {
  public:
    std::string_view ClassName() const override { return T::TYPE_NAME; }
    bool TakesData() const override { return WindowWithData<T>; }

    // The window of class T, fetched (created hidden) from the manager when absent; never opens it.
    // nullptr when it cannot be made.
    static T* Instance();

    ~BaseWindowWrapper() override {
        if (instance_ == this) {
            instance_ = nullptr;
        }
    }

  private:
    static inline T* instance_ = nullptr;
};

}  // namespace pawtel

#include "ui/framework/window_mgr.hpp"

template <class T>
T* pawtel::BaseWindowWrapper<T>::Instance() {
    if (instance_ == nullptr) {
        instance_ = dynamic_cast<T*>(WindowMgr::Instance().GetWindow(T::TYPE_NAME));
    }
    return instance_;
}
