#pragma once

#include <string>
#include <string_view>

#include "ui/framework/base_window.hpp"

namespace pawtel {

class Button;
class Text;

// The desktop's stand-in advertisement: a card over the whole screen, on the top layer, while
// the ad service shows one. It counts down; when the countdown ends the close button appears
// and hands the close to the service, which then reports the advertisement closed (and, for a
// rewarded one, earned). A rewarded card names what its reward is for, by the placement that asked
// for it; interstitials look the same, without the reward lines.
class AdCardWindow : public BaseWindowWrapper<AdCardWindow> {
  public:
    static constexpr std::string_view TYPE_NAME = "AdCardWindow";

    void InitCtrl() override;
    void OnPreOpen() override;
    void OnLangChange() override;
    void InitMsg() override;
    void ClearMsg() override;
    void Update() override;

    void Refresh();
    void OnCloseClick();
    // The card cannot be skipped: Escape closes it only once its close button shows.
    bool OnEscape() override;

    Text* txtTitle = nullptr;
    Text* txtReward = nullptr;
    Text* txtPurpose = nullptr;
    Text* txtCountdown = nullptr;
    Button* btnClose = nullptr;

  private:
    // Writes what the reward is for when the asking placement differs from the one shown.
    void RefreshPurpose(bool rewarded);

    std::string shownPlacement_;
};

}  // namespace pawtel
