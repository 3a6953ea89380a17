/*
 * Shows the state of the running ad card and lets the player close it once the ad service allows.
 * The window keeps no copy of that state: while open it reads the card again at each Update, and
 * both ways of closing ask the service again.
 */
#include "ui/ad_card_window.hpp"

#include <cmath>

#include "engine/services/ad_service.hpp"
#include "engine/services/services.hpp"
#include "ui/window_controls.hpp"

namespace pawtel {

void AdCardWindow::InitCtrl() {
    GameObject& window = *gameObject();
    txtTitle = FindControl<Text>(window, "Root/card/txtTitle");
    txtReward = FindControl<Text>(window, "Root/card/txtReward");
    txtCountdown = FindControl<Text>(window, "Root/card/txtCountdown");
    btnClose = FindControl<Button>(window, "Root/card/btnClose");
}

void AdCardWindow::InitMsg() {
    OnTap(btnClose, [this] { OnCloseClick(); });
}

void AdCardWindow::ClearMsg() {
    BaseWindow::ClearMsg();
    ClearTap(btnClose);
}

void AdCardWindow::Update() {
    BaseWindow::Update();
    if (hasOpen) {
        Refresh();
    }
}

void AdCardWindow::Refresh() {
    const AdCard card = Services::GetAdService().Card();
    const bool rewarded = card.kind == AdKind::Rewarded;
    SetText(txtTitle, Tr(rewarded ? "ad.rewarded_title" : "ad.title"));
    SetShown(txtReward, rewarded);
    // Rounded up, so 4.2 seconds left reads 5 and 0 appears only when the time is up; a negative
    // rest counts as 0.
    const int seconds = static_cast<int>(std::ceil(std::max(0.0f, card.secondsLeft)));
    SetText(txtCountdown, card.closeAvailable ? std::string() : std::to_string(seconds));
    SetShown(txtCountdown, !card.closeAvailable);
    SetShown(btnClose, card.closeAvailable);
}

bool AdCardWindow::OnEscape() {
    // Read before OnCloseClick, because closing may change the card and the answer with it.
    const bool closing = Services::GetAdService().Card().closeAvailable;
    OnCloseClick();
    return closing;
}

void AdCardWindow::OnCloseClick() {
    if (Services::GetAdService().Card().closeAvailable) {
        Services::GetAdService().Close();
    }
}

}  // namespace pawtel
