#include "app/game_assembly.hpp"

#include <algorithm>
#include <optional>
#include <string_view>

#include "ads/ad_manager.hpp"
#include "app/game_wiring.hpp"
#include "automation/ui_paths.hpp"
#include "core/game_loop.hpp"
#include "core/game_state_mgr.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/ui_system.hpp"
#include "model/floor_info.hpp"
#include "scene/camera_view_mgr.hpp"
#include "scene/factory_view_mgr.hpp"
#include "scene/floor_view.hpp"
#include "scene/hotel_room_stops.hpp"
#include "ui/framework/sound_mgr.hpp"
#include "ui/framework/ui_passes.hpp"
#include "ui/hud/focus_nav.hpp"
#include "ui/hud/main_window.hpp"
#include "ui/hud/setting_window.hpp"
#include "ui/hud/top_data_window.hpp"
#include "ui/rooms/floor_unlock_panel.hpp"

namespace pawtel {
namespace {

// A haptic pulse moves the drawn camera off its place for a moment; the offset is in reference
// pixels, and the camera shows twice its half height over the 1920 of the height.
void ShakeCamera(OrthoCamera& camera, glm::vec2 offset) {
    const float unitsPerPixel = 2.0f * camera.HalfHeight() / 1920.0f;
    camera.position += glm::vec3(offset.x * unitsPerPixel, offset.y * unitsPerPixel, 0.0f);
}

// The screen rectangle of a shown control of an open window.
std::optional<ScreenRect> ShownRect(const BaseWindow* window, std::string_view path) {
    const GameObject* control = window != nullptr ? window->gameObject()->Find(path) : nullptr;
    return control != nullptr && control->ActiveInHierarchy() ? ScreenRectOf(*control) : std::nullopt;
}

// World texts keep between the HUD's top row (the currency bar and the boost buttons under it)
// and its bottom bar, where those are shown.
WorldTextArea HudTextArea(float screenHeight) {
    WorldTextArea area{0.0f, screenHeight};
    WindowMgr& windows = WindowMgr::Instance();
    const BaseWindow* currencyBar =
        windows.IsOpen(TopDataWindow::TYPE_NAME) ? TopDataWindow::Instance() : nullptr;
    const BaseWindow* hud = windows.IsOpen(MainWindow::TYPE_NAME) ? MainWindow::Instance() : nullptr;
    for (const std::optional<ScreenRect>& above :
         {ShownRect(currencyBar, "Root/up/BG"), ShownRect(hud, "Root/Top/btnMultiple"),
          ShownRect(hud, "Root/Top/btnBackpack")}) {
        if (above) {
            area.top = std::max(area.top, above->low.y + above->size.y);
        }
    }
    if (const std::optional<ScreenRect> below = ShownRect(hud, "Root/Bottom/Bar")) {
        area.bottom = below->low.y;
    }
    return area;
}

}  // namespace

GameAssembly::GameAssembly(GameLoop& loop, Options options) : loop_(loop), options_(std::move(options)) {
    WireGame();
    FactoryViewMgr::Instance().SetViewsShown(options_.views);
    UiSystem::Instance().SetScreenShown(options_.views || loop_.GetBackend().GetRenderer() != nullptr);
    CameraViewMgr::SetInput(&loop_.GetBackend().GetInput());
    // The scene turns taps into world points through the camera, drawn or not.
    loop_.AddInputPass(
        [](const Input& input) { CameraViewMgr::Instance().MainCamera().SetViewport(input.Viewport()); });
    // Coins that fly from a room to the currency bar start where the room is drawn.
    UiSystem::Instance().SetWorldToScreen(
        [](glm::vec3 world) { return CameraViewMgr::Instance().DrawCamera().WorldToScreen(world); });
    // The next floor's panel sits on that floor's middle, and is gone while the portal is shown.
    FloorUnlockPanel::SetFloorAnchor([](const FloorInfo& floor) -> std::optional<glm::vec3> {
        const FloorView* view = FactoryViewMgr::Instance().GetFloorView(floor.FloorID());
        if (!CameraViewMgr::Instance().CameraEnabled() || view == nullptr ||
            view->GetCameraPos() == nullptr) {
            return std::nullopt;
        }
        glm::vec3 middle = view->GetCameraPos()->transform.WorldPosition();
        middle.z = 0.0f;
        return middle;
    });
    FocusNav::SetHotelRooms(
        {HotelRoomStops::Count, HotelRoomStops::ScreenRect, HotelRoomStops::Open, HotelRoomStops::Show});
    loop_.AddDrawPass([this](Renderer& renderer) { DrawWorld(renderer); });
    InstallUiPasses(loop_);
    // Without a window there is nothing to switch: the settings only store the choice. The game's
    // window puts its own switch in place of this one.
    SettingWindow::SetFullScreenHandler([](bool) { return true; });
}

void GameAssembly::DrawWorld(Renderer& renderer) {
    CameraViewMgr& cameras = CameraViewMgr::Instance();
    cameras.MainCamera().SetViewport(renderer.ViewportPixels());
    worldPass_.Camera() = cameras.DrawCamera();
    if (options_.shakeOffset) {
        ShakeCamera(worldPass_.Camera(), options_.shakeOffset());
    }
    worldPass_.Draw(renderer, Scene::Current());
    overlayPass_.Draw(renderer, Scene::Current(), worldPass_.Camera(),
                      HudTextArea(static_cast<float>(renderer.ViewportPixels().y)));
}

void GameAssembly::Boot() {
    loop_.Boot();
    // Made now, both advance from the first frame on: the sounds listen from here, the advertisement
    // manager starts with its first frame.
    SoundMgr::Instance();
    AdManager::Instance();
}

bool GameAssembly::BootToMain() {
    Boot();
    while (GameStateMgr::Instance().curState != GameState::Main) {
        if (!loop_.RunFrame()) {
            return false;
        }
    }
    return true;
}

}  // namespace pawtel
