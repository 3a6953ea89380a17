/*
 * Puts the progression windows and some notice and HUD windows into the one shared
 * ComponentRegistry, each under its own TYPE_NAME. The list is expanded at compile time, so adding
 * a window means including its header and naming its type in RegisterProgressionWindows.
 */
#include "ui/progression/progression_windows.hpp"

#include <string>

#include "engine/scene/component_registry.hpp"
#include "ui/hud/boost_window.hpp"
#include "ui/hud/rate_window.hpp"
#include "ui/notices/ad_card_window.hpp"
#include "ui/notices/tip_gift_window.hpp"
#include "ui/notices/tip_guide_window.hpp"
#include "ui/notices/tip_news_window.hpp"
#include "ui/progression/achievement_window.hpp"
#include "ui/progression/ceo_upgrade_window.hpp"
#include "ui/progression/ceo_window.hpp"
#include "ui/progression/gold_item_window.hpp"
#include "ui/progression/mission_window.hpp"
#include "ui/progression/shop_window.hpp"
#include "ui/progression/spin_window.hpp"
#include "ui/progression/upgrade_window.hpp"

namespace pawtel {
namespace {

// The comma fold calls Register once per type, in list order. A type without a static TYPE_NAME
// that std::string can be built from does not compile.
template <class... T>
void Add(ComponentRegistry& registry) {
    (registry.Register<T>(std::string(T::TYPE_NAME)), ...);
}

}  // namespace

void RegisterProgressionWindows() {
    Add<UpgradeWindow, CEOWindow, CEOUpgradeWindow, MissionWindow, AchievementWindow, ShopWindow, SpinWindow,
        TipGiftWindow, GoldItemWindow, TipGuideWindow, TipNewsWindow, RateWindow, AdCardWindow, BoostWindow>(
        ComponentRegistry::Instance());
}

}  // namespace pawtel
