/*
 * Passes the player's choice in the rating dialog on as a RateAnswer and closes the window. The
 * buttons and an unanswered close both go through OnAnswer, which tries the rating manager first
 * and the platform prompt second.
 */
#include "ui/hud/rate_window.hpp"

#include "engine/services/services.hpp"
#include "progression/rate_mgr.hpp"
#include "ui/framework/window_controls.hpp"

namespace pawtel {

void RateWindow::InitCtrl() {
    GameObject& window = *gameObject();
    btnYes = FindControl<Button>(window, "Root/BG/btnYes");
    btnLater = FindControl<Button>(window, "Root/BG/btnLater");
    btnNo = FindControl<Button>(window, "Root/BG/btnNo");
}

void RateWindow::InitMsg() {
    OnTap(btnYes, [this] { OnAnswer(RateAnswer::RateNow); });
    OnTap(btnLater, [this] { OnAnswer(RateAnswer::Later); });
    OnTap(btnNo, [this] { OnAnswer(RateAnswer::Never); });
}

void RateWindow::ClearMsg() {
    BaseWindow::ClearMsg();
    for (Button* button : {btnYes, btnLater, btnNo}) {
        ClearTap(button);
    }
}

// Later is sent only while the prompt still shows, so closing the window once the prompt has ended
// does not add a second answer.
void RateWindow::OnPreClose() {
    if (Services::GetRatingPrompt().IsShowing()) {
        OnAnswer(RateAnswer::Later);
    }
}

void RateWindow::OnAnswer(RateAnswer answer) {
    // A prompt opened by the platform itself, not through the rating manager, is answered
    // directly.
    if (!RateMgr::Instance().Answer(answer)) {
        Services::GetRatingPrompt().Answer(answer);
    }
    CloseWindow();
}

}  // namespace pawtel
