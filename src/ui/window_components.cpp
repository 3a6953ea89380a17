/*
 * Gives the component registry the interface's component types, each under the name its own class
 * declares. The engine's UI components go in first, then the game's windows and helper components
 * pass through one small template that takes the name from the type, so no name is spelled a
 * second time here. A new window needs both a TYPE_NAME and a line in this list before the
 * registry knows it.
 */
#include "ui/window_components.hpp"

#include "engine/scene/component_registry.hpp"
#include "engine/ui/ui_components.hpp"
#include "ui/adapt.hpp"
#include "ui/coin_fly.hpp"
#include "ui/complete_text_anim.hpp"
#include "ui/fly_reward_window.hpp"
#include "ui/loading_window.hpp"
#include "ui/localized_text.hpp"
#include "ui/main_window.hpp"
#include "ui/msg_tip_window.hpp"
#include "ui/new_floor_window.hpp"
#include "ui/new_world_window.hpp"
#include "ui/offline_window.hpp"
#include "ui/reset_floor_window.hpp"
#include "ui/room_upgrade_window.hpp"
#include "ui/save_warning_banner.hpp"
#include "ui/setting_window.hpp"
#include "ui/stats_window.hpp"
#include "ui/top_data_window.hpp"
#include "ui/window_info.hpp"

namespace pawtel {
namespace {

template <class T>
void Add(ComponentRegistry& registry) {
    // A TYPE_NAME held as a std::string_view, as in TopDataWindow, does not turn into a
    // std::string by itself, so the string is built explicitly.
    registry.Register<T>(std::string(T::TYPE_NAME));
}

}  // namespace

void RegisterWindowComponents() {
    RegisterUiComponents();
    ComponentRegistry& registry = ComponentRegistry::Instance();
    Add<WindowInfo>(registry);
    Add<CompleteTextAnim>(registry);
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
