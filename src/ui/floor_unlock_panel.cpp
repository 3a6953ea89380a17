/*
 * Keeps one FactoryUI pointed at the current factory's next floor to open. Messages lead to
 * Refresh, which picks the floor again and shows, hides or refills the panel; the countdown takes
 * a lighter path. Listening lasts from OnOpen to OnClose.
 */
#include "ui/floor_unlock_panel.hpp"

#include "engine/scene/scene_template.hpp"
#include "model/factory_info.hpp"
#include "model/factory_mgr.hpp"
#include "model/floor_info.hpp"
#include "refdata/local_asset_mgr.hpp"
#include "ui/localization.hpp"
#include "ui/ui_find.hpp"

namespace pawtel {

FloorUnlockPanel::FloorUnlockPanel(GameObject* panel) : go(panel) {
    if (go != nullptr) {
        txtTitle = FindControl<Text>(*go, "txtTitle");
        // The same panel the floor views carry, made from its template.
        const std::shared_ptr<const SceneTemplate> prefab =
            LocalAssetMgr::Instance().Load_UIPrefab(FactoryUI::TEMPLATE);
        GameObject* root = prefab != nullptr ? prefab->Instantiate(go) : nullptr;
        if (root != nullptr) {
            root->SetName(std::string(FactoryUI::TEMPLATE));
        }
        // Built even when the template gave no root. With no panel object, factoryUI stays null
        // and Refresh and OnCountdown do nothing.
        factoryUI = std::make_unique<FactoryUI>(root);
    }
}

FloorInfo* FloorUnlockPanel::NextFloor() {
    const FactoryInfo* factory = FactoryMgr::Instance().GetCurrentFactory();
    if (factory == nullptr) {
        return nullptr;
    }
    // The first match wins, so the result depends on the order in which the factory lists its
    // floors.
    for (const auto& floor : factory->Floors()) {
        const FloorState state = floor->State;
        if (state == FloorState::CanUnlock || state == FloorState::WaitCutDown ||
            state == FloorState::CompleteCutDown) {
            return floor.get();
        }
    }
    return nullptr;
}

void FloorUnlockPanel::OnOpen() {
    // Nothing is heard while closed, so the panel catches up here before it starts to listen.
    Refresh();
    for (SendType kind : {SendType::GoldChange, SendType::DiamondChange, SendType::RefreshFloorView,
                          SendType::FloorUnlock, SendType::FactoryChange}) {
        msgScope_.Register<&FloorUnlockPanel::Refresh>(kind, this);
    }
    msgScope_.Register<&FloorUnlockPanel::OnCountdown>(SendType::CheckUnlockTimeChange, this);
    msgScope_.Register<&FloorUnlockPanel::OnLangChange>(SendType::LangChange, this);
}

void FloorUnlockPanel::OnClose() {
    msgScope_.Clear();
}

void FloorUnlockPanel::Refresh() {
    if (factoryUI == nullptr) {
        return;
    }
    FloorInfo* floor = NextFloor();
    SetShown(go, floor != nullptr);
    if (floor == nullptr) {
        // Forgetting the floor sends the next one found through SetData, even if it is the same
        // floor as before.
        factoryUI->floorInfo = nullptr;
        return;
    }
    // SetData is for a change of floor; the same floor only has its view refreshed, as happens
    // when gold changes.
    if (factoryUI->floorInfo != floor) {
        factoryUI->SetData(floor);
    } else {
        factoryUI->RefreshUI();
    }
    // Numbered as the missions number them: the floor within its hotel, and the hotel.
    SetText(txtTitle,
            Localization::Instance().Format(
                "floor.title", {std::to_string(floor->GetFloorID()), std::to_string(floor->GetFactoryID())}));
}

void FloorUnlockPanel::OnCountdown() {
    if (factoryUI != nullptr) {
        // Updates the unlock part alone, without searching the floors again on each countdown
        // message.
        factoryUI->RefreshUnlock();
    }
}

}  // namespace pawtel
