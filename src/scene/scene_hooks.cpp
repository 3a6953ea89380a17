/*
 * Registers the scene's components, then hands LaunchHooks the start-up and per-frame callbacks of
 * the scene's managers. Each callback looks up its instance when it runs, and the step it is
 * registered under identifies its place in the launch sequence.
 */
#include "scene/scene_hooks.hpp"

#include "core/launch_hooks.hpp"
#include "scene/camera_view_mgr.hpp"
#include "scene/click_ctrl.hpp"
#include "scene/factory_view_mgr.hpp"
#include "scene/scene_components.hpp"

namespace pawtel {

void InstallSceneHooks() {
    RegisterSceneComponents();
    LaunchHooks::SetInit(InitStep::FactoryViewMgr, [] { FactoryViewMgr::Instance().Init(); });
    LaunchHooks::SetInit(InitStep::CameraViewMgr, [] { CameraViewMgr::Instance().Init(); });
    LaunchHooks::SetUpdate(UpdateStep::ClickCtrl, [] { ClickCtrl::Instance().m_Update(); });
    LaunchHooks::SetUpdate(UpdateStep::FactoryViewMgr, [] { FactoryViewMgr::Instance().Update(); });
    LaunchHooks::SetUpdate(UpdateStep::CameraViewMgr, [] { CameraViewMgr::Instance().Update(); });
}

}  // namespace pawtel
