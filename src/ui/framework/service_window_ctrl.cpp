/*
 * Drives service and tip windows from state held elsewhere: each update asks the ad service, the
 * rating prompt and the tip manager what is showing, and one shared template opens or closes the
 * matching window on a mismatch. No copy of that state is kept here.
 */
#include "ui/framework/service_window_ctrl.hpp"

#include "engine/services/ad_service.hpp"
#include "engine/services/rating_prompt.hpp"
#include "engine/services/services.hpp"
#include "progression/tip_mgr.hpp"
#include "ui/framework/window_mgr.hpp"
#include "ui/hud/rate_window.hpp"
#include "ui/notices/ad_card_window.hpp"
#include "ui/notices/tip_gift_window.hpp"
#include "ui/notices/tip_guide_window.hpp"
#include "ui/notices/tip_news_window.hpp"
#include "ui/progression/gold_item_window.hpp"

namespace pawtel {

template <class T>
void ServiceWindowCtrl::Follow(bool shown) {
    WindowMgr& windows = WindowMgr::Instance();
    // IsOpen is asked anew each time, so a window closed elsewhere while its source still shows is
    // opened again at the next update.
    if (shown != windows.IsOpen(T::TYPE_NAME)) {
        if (shown) {
            windows.OpenWindow<T>();
        } else {
            windows.CloseWindow<T>();
        }
    }
}

void ServiceWindowCtrl::Update() {
    Follow<AdCardWindow>(Services::GetAdService().Card().showing);
    Follow<RateWindow>(Services::GetRatingPrompt().IsShowing());
    const TipMgr& tips = TipMgr::Instance();
    Follow<TipGiftWindow>(tips.Opening(TipGiftWindow::Kind).tip != nullptr);
    Follow<GoldItemWindow>(tips.Opening(GoldItemWindow::Kind).tip != nullptr);
    Follow<TipGuideWindow>(tips.Opening(TipGuideWindow::Kind).tip != nullptr);
    Follow<TipNewsWindow>(tips.Opening(TipNewsWindow::Kind).tip != nullptr);
}

}  // namespace pawtel
