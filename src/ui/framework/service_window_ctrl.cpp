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

void ServiceWindowCtrl::Update() {
    Follow(AdCardWindow::TYPE_NAME, Services::GetAdService().Card().showing);
    Follow(RateWindow::TYPE_NAME, Services::GetRatingPrompt().IsShowing());
    const TipMgr& tips = TipMgr::Instance();
    Follow(TipGiftWindow::TYPE_NAME, tips.Opening(TipGiftWindow::Kind).tip != nullptr);
    Follow(GoldItemWindow::TYPE_NAME, tips.Opening(GoldItemWindow::Kind).tip != nullptr);
    Follow(TipGuideWindow::TYPE_NAME, tips.Opening(TipGuideWindow::Kind).tip != nullptr);
    Follow(TipNewsWindow::TYPE_NAME, tips.Opening(TipNewsWindow::Kind).tip != nullptr);
}

void ServiceWindowCtrl::Follow(std::string_view window, bool shown) {
    WindowMgr& windows = WindowMgr::Instance();
    if (shown != windows.IsOpen(window)) {
        if (shown) {
            windows.OpenWindow(window);
        } else {
            windows.CloseWindow(window);
        }
    }
}

}  // namespace pawtel
