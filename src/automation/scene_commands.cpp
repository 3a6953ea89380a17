/*
 * Lets a script move the view of the world and read back what the scene holds. The commands write
 * to the shared CameraViewMgr or send a portal message; the state fields read the camera, the
 * portal flag and the view of the current factory. Focus and scene need such a view and are null
 * without one. Arguments are checked in full before anything is changed, so a bad line leaves the
 * scene as it was.
 */
#include "automation/scene_commands.hpp"

#include <string>
#include <string_view>

#include "automation/command_registry.hpp"
#include "automation/script_number.hpp"
#include "automation/state_dump.hpp"
#include "core/send.hpp"
#include "engine/scene/game_object.hpp"
#include "model/factory_mgr.hpp"
#include "scene/area_base.hpp"
#include "scene/camera_view_mgr.hpp"
#include "scene/dog_item_view.hpp"
#include "scene/factory_view.hpp"
#include "scene/factory_view_mgr.hpp"
#include "scene/floor_view.hpp"
#include "scene/office_ctrl.hpp"
#include "scene/scene_components.hpp"
#include "scene/seller_ctrl.hpp"
#include "scene/seller_item_view.hpp"

namespace pawtel {
namespace {

CommandResult SetCamera(ScriptContext&, const CommandArgs& args) {
    if (args.size() != 3) {
        return CommandResult::Error("usage: camera X Y SIZE");
    }
    const auto x = ParseScriptNumber(args[0]);
    const auto y = ParseScriptNumber(args[1]);
    const auto size = ParseScriptNumber(args[2]);
    CameraViewMgr& camera = CameraViewMgr::Instance();
    // A word that is no number and a camera object that does not exist end in the same answer,
    // before the first write.
    if (!x || !y || !size || camera.cameraGO == nullptr) {
        return CommandResult::Error("usage: camera X Y SIZE");
    }
    // Target, position and velocity are set together, so a camera that eases towards its target
    // has no way left to go and no speed left over. The depth stays that of the default position,
    // since the command gives only X and Y.
    camera.targetPos = {static_cast<float>(*x), static_cast<float>(*y), camera.defaultPos.z};
    camera.cameraGO->transform.SetLocalPosition(camera.targetPos);
    camera.velocity = glm::vec3(0.0f);
    // The size is written directly, not in steps through ChangeOrthSize as Zoom does.
    camera.MainCamera().orthographicSize = static_cast<float>(*size);
    return CommandResult::Ok();
}

CommandResult Zoom(ScriptContext&, const CommandArgs& args) {
    const auto steps = args.size() == 1 ? ParseScriptInteger(args[0]) : std::nullopt;
    if (!steps) {
        return CommandResult::Error("usage: zoom N");
    }
    // The sign picks the direction and the magnitude the number of steps: -3 calls
    // ChangeOrthSize(true) three times, 2 calls it with false twice, and 0 changes nothing and
    // still answers Ok.
    for (long long i = 0; i < (*steps < 0 ? -*steps : *steps); ++i) {
        CameraViewMgr::Instance().ChangeOrthSize(*steps < 0);
    }
    return CommandResult::Ok();
}

CommandResult Portal(ScriptContext&, const CommandArgs& args) {
    if (args.size() != 1 || (args[0] != "show" && args[0] != "hide")) {
        return CommandResult::Error("usage: portal show|hide");
    }
    // Ok means that the message was sent; whether the portal is on display is told by the state
    // field portal.
    Send::SendMsg(args[0] == "show" ? SendType::ShowPortal : SendType::HidePortal);
    return CommandResult::Ok();
}

nlohmann::ordered_json CameraField(GameLoop&) {
    CameraViewMgr& camera = CameraViewMgr::Instance();
    // This is the same local position that SetCamera writes, so a dump right after that command
    // gives its X and Y back. Without a camera object both read 0.
    const glm::vec3 rig =
        camera.cameraGO != nullptr ? camera.cameraGO->transform.LocalPosition() : glm::vec3(0.0f);
    return {{"x", rig.x}, {"y", rig.y}, {"size", camera.MainCamera().orthographicSize}};
}

nlohmann::ordered_json FocusField(GameLoop&) {
    const CameraViewMgr& camera = CameraViewMgr::Instance();
    const FactoryView* factory = FactoryViewMgr::Instance().CurrentView();
    if (!camera.isInUpgradeWindow || factory == nullptr) {
        return nullptr;
    }
    // The manager keeps the focused object, not a floor number, so the floor is found by comparing
    // each floor's camera position object with it. A focus that belongs to no floor of this
    // factory gives null.
    for (const auto& [id, view] : factory->floorViewDic) {
        if (view->GetCameraPos() == camera.focusObject) {
            return id;
        }
    }
    return nullptr;
}

// Empty text becomes null, so a reader has one value to test for "nothing shown".
nlohmann::ordered_json TextOrNull(std::string_view text) {
    return text.empty() ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(std::string(text));
}

nlohmann::ordered_json TextOrNull(const WorldText* text) {
    // A text that is missing, or hidden by itself or by a parent, counts as not shown, whatever
    // string it still holds.
    return text != nullptr && text->gameObject()->ActiveInHierarchy() ? TextOrNull(text->text) : nullptr;
}

// What the world scene shows of the current factory, counted from its scene objects.
nlohmann::ordered_json SceneField(GameLoop&) {
    const FactoryView* factory = FactoryViewMgr::Instance().CurrentView();
    if (factory == nullptr) {
        return nullptr;
    }
    int dogs = 0;
    int seated = 0;
    nlohmann::ordered_json floors = nlohmann::ordered_json::array();
    for (const auto& [id, view] : factory->floorViewDic) {
        int floorDogs = 0;
        int floorSeated = 0;
        int facilities = 0;
        // A floor without an area is still listed, with 0 dogs and 0 seated.
        if (view->area) {
            for (const auto& dog : view->area->dogList) {
                ++floorDogs;
                // Seated dogs are counted among the dogs, not beside them: five dogs of which
                // three are in place give dogs 5 and seated 3.
                floorSeated += dog->isInPoint ? 1 : 0;
            }
        }
        for (GameObject* slot : view->stepModelList) {
            // Only the slot's own switch counts here, unlike the labels, which also need every
            // parent to be active.
            facilities += slot->ActiveSelf() ? 1 : 0;
        }
        dogs += floorDogs;
        seated += floorSeated;
        // Each inner pair starts with a string, which makes the JSON library build an object and
        // not an array. A floor that has no lock object reads as unlocked.
        floors.push_back({{"id", id},
                          {"locked", view->lockGO != nullptr && view->lockGO->ActiveSelf()},
                          {"facilities", facilities},
                          {"dogs", floorDogs},
                          {"seated", floorSeated},
                          {"label", TextOrNull(view->Label().Text())},
                          {"earn", TextOrNull(view->EarnText().ShownText())}});
    }
    // The seller may be absent; carried is then 0, and the field seller tells this apart from a
    // seller with empty hands.
    const SellerItemView* seller = factory->sellerCtrl->itemView.get();
    return {{"dogs", dogs},
            {"seated", seated},
            {"heap", factory->officeCtrl->BoxCount()},
            {"seller", seller != nullptr},
            {"carried", seller != nullptr ? seller->CarryCount() : 0},
            {"floors", floors}};
}

}  // namespace

void RegisterSceneCommands(CommandRegistry& commands, StateDump& state) {
    commands.Add("camera", "camera X Y SIZE", SetCamera);
    commands.Add("zoom", "zoom N", Zoom);
    commands.Add("portal", "portal show|hide", Portal);
    state.Add("camera", CameraField);
    state.Add("focus", FocusField);
    // The portal display is drawn instead of the hotel, whose camera then rests.
    state.Add("portal", [](GameLoop&) { return nlohmann::ordered_json(FactoryMgr::Instance().InPortal()); });
    state.Add("scene", SceneField);
}

}  // namespace pawtel
