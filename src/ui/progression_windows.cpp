/*
 * Puts the progression windows into the shared component registry, each under the string its
 * TYPE_NAME holds. RegisterProgressionWindows names the types and Add does the registering.
 */
#include "ui/progression_windows.hpp"

#include <string>

#include "engine/scene/component_registry.hpp"
#include "ui/achievement_window.hpp"
#include "ui/ad_card_window.hpp"
#include "ui/boost_window.hpp"
#include "ui/ceo_upgrade_window.hpp"
#include "ui/ceo_window.hpp"
#include "ui/gold_item_window.hpp"
#include "ui/mission_window.hpp"
#include "ui/rate_window.hpp"
#include "ui/service_window_ctrl.hpp"
#include "ui/shop_window.hpp"
#include "ui/spin_window.hpp"
#include "ui/tip_gift_window.hpp"
#include "ui/tip_guide_window.hpp"
#include "ui/tip_news_window.hpp"
#include "ui/upgrade_window.hpp"

namespace pawtel {
namespace {

// The comma fold registers the types from left to right in list order. Each type must have a
// static TYPE_NAME that std::string can be built from.
template <class... T>
void Add(ComponentRegistry& registry) {
    (registry.Register<T>(std::string(T::TYPE_NAME)), ...);
}

}  // namespace

void RegisterProgressionWindows() {
    Add<UpgradeWindow, CEOWindow, CEOUpgradeWindow, MissionWindow, AchievementWindow, ShopWindow, SpinWindow,
        TipGiftWindow, GoldItemWindow, TipGuideWindow, TipNewsWindow, RateWindow, AdCardWindow,
        ServiceWindowCtrl, BoostWindow>(ComponentRegistry::Instance());
}

}  // namespace pawtel
