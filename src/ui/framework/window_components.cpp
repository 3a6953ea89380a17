/*
 * Fills the component registry with the types that window templates can name. The general controls
 * go in first through RegisterUiComponents, then the window classes and their helper behaviours,
 * each through the same small template. A template can only use a type once this has run, so it
 * belongs before the first window is instantiated.
 */
#include "ui/framework/window_components.hpp"

#include "engine/scene/component_registry.hpp"
#include "engine/ui/ui_components.hpp"
#include "ui/framework/adapt.hpp"
#include "ui/framework/complete_text_anim.hpp"
#include "ui/framework/side_by_side.hpp"
#include "ui/framework/window_info.hpp"
#include "ui/hud/coin_fly.hpp"
#include "ui/hud/fly_reward_window.hpp"
#include "ui/hud/loading_window.hpp"
#include "ui/hud/main_window.hpp"
#include "ui/hud/save_warning_banner.hpp"
#include "ui/hud/setting_window.hpp"
#include "ui/hud/stats_window.hpp"
#include "ui/hud/top_data_window.hpp"
#include "ui/notices/msg_tip_window.hpp"
#include "ui/progression/offline_window.hpp"
#include "ui/rooms/new_floor_window.hpp"
#include "ui/rooms/new_world_window.hpp"
#include "ui/rooms/reset_floor_window.hpp"
#include "ui/rooms/room_upgrade_window.hpp"
#include "ui/text/localized_text.hpp"

namespace pawtel {
namespace {

// T needs a TYPE_NAME that converts to a string. That constant is the key in the registry, so
// changing it also changes the name that templates have to use.
template <class T>
void Add(ComponentRegistry& registry) {
    registry.Register<T>(std::string(T::TYPE_NAME));
}

}  // namespace

void RegisterWindowComponents() {
    RegisterUiComponents();
    ComponentRegistry& registry = ComponentRegistry::Instance();
    Add<WindowInfo>(registry);
    Add<CompleteTextAnim>(registry);
    Add<SideBySide>(registry);
    Add<LoadingWindow>(registry);
    Add<MainWindow>(registry);
    Add<TopDataWindow>(registry);
    Add<MsgTipWindow>(registry);
    Add<RoomUpgradeWindow>(registry);
    Add<ResetFloorWindow>(registry);
    Add<NewFloorWindow>(registry);
    Add<OfflineWindow>(registry);
    Add<FlyRewardWindow>(registry);
    Add<NewWorldWindow>(registry);
    Add<SettingWindow>(registry);
    Add<StatsWindow>(registry);
    Add<LocalizedText>(registry);
    Add<CoinFly>(registry);
    Add<Adapt>(registry);
    Add<SafeAdapt>(registry);
    Add<SaveWarningBanner>(registry);
}

}  // namespace pawtel
