/*
 * Joins the game's systems before it boots. One function registers component and window types,
 * gives the scene, the top panel and the floor labels callbacks into the window manager, camera
 * and localization, and hands over the launch lists. The callbacks look up their data when they
 * are called, so wiring opens no window and translates no text. The other function fills a command
 * registry and a state dump supplied by the caller.
 */
#include "app/game_wiring.hpp"

#include "app/launch_order.hpp"
#include "automation/ads_commands.hpp"
#include "automation/command_registry.hpp"
#include "automation/control_commands.hpp"
#include "automation/core_commands.hpp"
#include "automation/economy_commands.hpp"
#include "automation/growth_commands.hpp"
#include "automation/hud_state.hpp"
#include "automation/input_commands.hpp"
#include "automation/invariants.hpp"
#include "automation/pad_commands.hpp"
#include "automation/reward_commands.hpp"
#include "automation/save_transfer.hpp"
#include "automation/saves_commands.hpp"
#include "automation/scene_commands.hpp"
#include "automation/settings_commands.hpp"
#include "automation/state_dump.hpp"
#include "automation/ui_commands.hpp"
#include "core/window_requests.hpp"
#include "engine/anim/anim_components.hpp"
#include "engine/fx/particle_emitter.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "scene/camera_view_mgr.hpp"
#include "scene/floor_label.hpp"
#include "scene/scene_components.hpp"
#include "scene/scene_windows.hpp"
#include "ui/framework/window_components.hpp"
#include "ui/framework/window_mgr.hpp"
#include "ui/hud/top_panel_proxy.hpp"
#include "ui/progression/progression_windows.hpp"
#include "ui/rooms/new_floor_window.hpp"
#include "ui/rooms/new_world_window.hpp"
#include "ui/rooms/room_upgrade_window.hpp"
#include "ui/text/localization.hpp"

namespace pawtel {

void WireGame() {
    RegisterRenderComponents();
    RegisterAnimComponents();
    RegisterFxComponents();
    RegisterWindowComponents();
    RegisterProgressionWindows();
    RegisterSceneComponents();
    // The floor callbacks pass the FloorInfo on by reference, so the window opens for the very
    // floor the scene names. Closing goes by the window type's name, so the scene needs no pointer
    // to the open window.
    SceneWindows::Install({
        .openRoomUpgrade =
            [](FloorInfo& floor) { WindowMgr::Instance().OpenWindow<RoomUpgradeWindow>(floor); },
        .openNewFloor = [](FloorInfo& floor) { WindowMgr::Instance().OpenWindow<NewFloorWindow>(floor); },
        .openNewWorld = [] { WindowMgr::Instance().OpenWindow<NewWorldWindow>(); },
        .closeNewWorld = [] { WindowMgr::Instance().CloseWindow(NewWorldWindow::TYPE_NAME); },
        .openCount = [] { return WindowMgr::Instance().openList.size(); },
    });
    // Unlike the callbacks above, this takes the manager's address during wiring, so WindowMgr
    // must stay in place for as long as requests can arrive.
    WindowRequests::SetHandler(&WindowMgr::Instance());
    TopPanelProxy::SetClosestQuery([] { return CameraViewMgr::Instance().IsClosest; });
    // Looked up on each query because the Localization start-up row has not run yet at this point;
    // a text fetched here would be fixed before the language is set up.
    FloorLabel::SetFormQuery([] { return std::string_view(Tr("floor.label")); });
    InstallSettingsExport();
    // Hands over the rows, the table loader and the pause handler without running them, so no
    // manager's Init happens here.
    LaunchOrder::Install();
}

// Fills both objects in place. A call that takes both can add to each: RegisterAdsCommands adds an
// "ads" command and an "ads" state entry.
void RegisterAllCommands(CommandRegistry& commands, StateDump& state) {
    RegisterCoreStateFields(state);
    RegisterCoreCommands(commands, state);
    RegisterEconomyStateFields(state);
    RegisterEconomyCommands(commands);
    RegisterGrowthStateFields(state);
    RegisterSettingsStateFields(state);
    RegisterGrowthCommands(commands);
    RegisterSettingsCommands(commands);
    RegisterUiCommands(commands);
    RegisterInputCommands(commands);
    RegisterPadCommands(commands, state);
    RegisterControlCommands(commands);
    RegisterAdsCommands(commands, state);
    RegisterRewardCommands(commands, state);
    RegisterSceneCommands(commands, state);
    RegisterHudStateFields(state);
    RegisterHudCommands(commands);
    RegisterSavesCommands(commands, state);
    RegisterInvariantCommands(commands);
}

}  // namespace pawtel
