#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/anim/tween.hpp"
#include "ui/framework/base_window.hpp"
#include "ui/progression/spin_view.hpp"

namespace pawtel {

class Button;
class Text;

// The spin wheel. The spin button asks for a rewarded advertisement; when its reward arrives the
// wheel model draws and credits the segment at once, and this window only shows the turn, once
// the advertisement's card has gone so the player sees it: three full turns and the rest over the
// turn's full time, so that the drawn segment stops under the fixed pointer, then the reward's
// icons fly to the currency bar and the window says in words what was won (and, for a boost,
// where held boosts wait). Close and spin are ignored from the reward until the wheel stops. The
// free button takes the free spin of the last few hours, or says how long until the next.
class SpinWindow : public BaseWindowWrapper<SpinWindow> {
  public:
    static constexpr std::string_view TYPE_NAME = "SpinWindow";
    static constexpr std::string_view AD_PLACEMENT = "Spin";
    static constexpr int FLY_CASH_COUNT = 20;

    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;
    void ClearMsg() override;
    void Update() override;

    void RefreshList();
    void OnLangChange() override {
        RefreshList();
        freeMinutesShown_ = -2;
    }
    void OnCloseClick();
    bool OnEscape() override;
    void OnSpinClick();
    void OnFreeClick();
    bool IsTurning() const;
    float WheelAngle() const { return wheelAngle_; }

    std::optional<TweenHandle> tweener;
    Button* btnSpin = nullptr;
    Button* btnFree = nullptr;
    Text* txtFree = nullptr;
    Button* btnClose = nullptr;
    Text* txtPrize = nullptr;
    GameObject* spinParent = nullptr;
    std::vector<SpinView> viewList;

  private:
    // A paid spin this window has not turned yet.
    bool TurnOwed() const;
    void StartSpin();
    void OnTurnEnd();
    void SetWheelAngle(float degrees);
    // The last prize in words once its turn has ended; empty before that.
    void RefreshPrize();
    // "FREE SPIN", or the minutes until the next one; rewritten only when the minute changes.
    void RefreshFree();

    bool prizeShown_ = false;
    // The paid spins this window has turned, or that were over before it opened.
    uint32_t turnedSpins_ = 0;
    float wheelAngle_ = 0.0f;
    // The whole minutes the free button last showed; -1 for "FREE SPIN", -2 before the first.
    int64_t freeMinutesShown_ = -2;
};

}  // namespace pawtel
