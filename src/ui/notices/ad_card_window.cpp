/*
 * Draws the ad service's current card and passes the player's close back to that service. Update
 * asks for Card() again on each frame while the window is open, and Refresh sets the texts and
 * visibility from that snapshot, so the window runs no countdown of its own. The one remembered
 * value is shownPlacement_, which spares the purpose line a new lookup each frame.
 */
#include "ui/notices/ad_card_window.hpp"

#include <cmath>

#include "ads/ad_manager.hpp"
#include "engine/services/ad_service.hpp"
#include "engine/services/services.hpp"
#include "ui/framework/window_controls.hpp"

namespace pawtel {

void AdCardWindow::InitCtrl() {
    GameObject& window = *gameObject();
    txtTitle = FindControl<Text>(window, "Root/card/txtTitle");
    txtReward = FindControl<Text>(window, "Root/card/txtReward");
    txtPurpose = FindControl<Text>(window, "Root/card/txtPurpose");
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

void AdCardWindow::OnPreOpen() {
    shownPlacement_.clear();
    Refresh();
}

void AdCardWindow::OnLangChange() {
    // The placement is unchanged but its translation is not; without the reset RefreshPurpose
    // would keep the old language.
    shownPlacement_.clear();
    Refresh();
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
    RefreshPurpose(rewarded);
    // Rounded up, so 0.3 s left still reads 1 and 4.2 s reads 5; the clamp turns a negative rest
    // into 0.
    const int seconds = static_cast<int>(std::ceil(std::max(0.0f, card.secondsLeft)));
    SetText(txtCountdown, card.closeAvailable ? std::string() : std::to_string(seconds));
    SetShown(txtCountdown, !card.closeAvailable);
    SetShown(btnClose, card.closeAvailable);
}

void AdCardWindow::RefreshPurpose(bool rewarded) {
    const std::string& placement = AdManager::Instance().AdName();
    // Visibility is set before the early return, because it can change while the text stays.
    SetShown(txtPurpose, rewarded && !placement.empty());
    if (!rewarded || placement.empty() || placement == shownPlacement_) {
        return;
    }
    shownPlacement_ = placement;
    SetText(txtPurpose, Tr("ad.for_" + placement));
}

bool AdCardWindow::OnEscape() {
    // Read before the click, since Close() may change the card.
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
