/*
 * Keeps one FactoryUI pointed at the current factory's next floor to open and moves it with the
 * camera. Messages drive the content: Refresh picks the floor, and a countdown message updates
 * only the time. Update drives the position each frame: it asks the installed anchor for the
 * floor's middle, then Place fits the panel between the bars or falls back to DockBesideTheBar.
 * Refresh sets hasFloor_ and the FactoryUI's floor pointer, and Update does nothing without them.
 */
#include "ui/rooms/floor_unlock_panel.hpp"

#include <algorithm>

#include "core/local_save.hpp"
#include "engine/scene/scene_template.hpp"
#include "engine/services/missing_hook.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_system.hpp"
#include "model/factory_info.hpp"
#include "model/factory_mgr.hpp"
#include "model/floor_info.hpp"
#include "refdata/local_asset_mgr.hpp"
#include "ui/framework/ui_find.hpp"
#include "ui/text/localization.hpp"

namespace pawtel {

namespace {

// A function-local static is built on first use, so the anchor can be installed whatever the order
// in which other statics are initialised.
FloorUnlockPanel::FloorAnchor& InstalledAnchor() {
    static FloorUnlockPanel::FloorAnchor anchor;
    return anchor;
}

}  // namespace

void FloorUnlockPanel::SetFloorAnchor(FloorAnchor anchor) {
    InstalledAnchor() = std::move(anchor);
}

std::optional<glm::vec3> FloorUnlockPanel::FloorMiddle(const FloorInfo& floor) {
    const FloorAnchor& anchor = InstalledAnchor();
    if (!anchor) {
        ReportMissingHook("FloorUnlockPanel: where the floors are drawn");
        return std::nullopt;
    }
    return anchor(floor);
}

// With a null panel factoryUI stays null, which the other methods check. If only the template is
// missing, FactoryUI is built on a null root and has no controls.
FloorUnlockPanel::FloorUnlockPanel(GameObject* panel, const GameObject* heldBoosts)
    : go(panel), heldBoosts_(heldBoosts) {
    if (go != nullptr) {
        txtTitle = FindControl<Text>(*go, "txtTitle");
        // The same panel the floor views carry, made from its template.
        const std::shared_ptr<const SceneTemplate> prefab =
            LocalAssetMgr::Instance().Load_UIPrefab(FactoryUI::TEMPLATE);
        GameObject* root = prefab != nullptr ? prefab->Instantiate(go) : nullptr;
        if (root != nullptr) {
            root->SetName(std::string(FactoryUI::TEMPLATE));
        }
        factoryUI = std::make_unique<FactoryUI>(root);
    }
}

FloorInfo* FloorUnlockPanel::NextFloor() {
    const FactoryInfo* factory = FactoryMgr::Instance().GetCurrentFactory();
    if (factory == nullptr) {
        return nullptr;
    }
    // The first match in list order wins, so the result is the lowest floor only while Floors() is
    // ordered from the bottom up.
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
    // Draws the current state first, since the messages registered below report only later
    // changes.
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
    hasFloor_ = floor != nullptr;
    if (floor == nullptr) {
        SetShown(go, false);
        // Dropping the pointer keeps later countdown messages and taps from reaching a floor that
        // is no longer offered.
        factoryUI->floorInfo = nullptr;
        return;
    }
    // SetData is needed only when the floor changes; otherwise the same floor is just redrawn.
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

void FloorUnlockPanel::Update() {
    if (go == nullptr || !hasFloor_ || factoryUI == nullptr || factoryUI->floorInfo == nullptr) {
        return;
    }
    const std::optional<glm::vec3> middle = FloorMiddle(*factoryUI->floorInfo);
    // Without a floor to sit on (no hotel built, or the portal on show) there is nothing to place.
    const Canvas* canvas = middle.has_value() ? UiLayout::CanvasOf(*go) : nullptr;
    auto* rect = canvas != nullptr ? go->GetComponent<RectTransform>() : nullptr;
    // The checks run left to right, so Place is called only with a canvas, a middle and a rect.
    // Its result also decides whether the panel shows this frame.
    SetShown(go, canvas != nullptr && rect != nullptr && Place(*canvas, *middle, *rect));
    if (IsShown(go)) {
        factoryUI->RefreshAffordable();
    }
}

bool FloorUnlockPanel::Place(const Canvas& canvas, const glm::vec3& middle, RectTransform& rect) {
    const UiSystem& ui = UiSystem::Instance();
    const glm::vec2 centre = canvas.ScreenToCanvas(ui.WorldToScreen(middle));
    // A point one world unit higher is projected too; its distance from the centre on the canvas
    // measures the zoom.
    const glm::vec2 unitUp = canvas.ScreenToCanvas(ui.WorldToScreen(middle + glm::vec3(0.0f, 1.0f, 0.0f)));
    const glm::vec2 bottom =
        canvas.ScreenToCanvas(ui.WorldToScreen(middle - glm::vec3(0.0f, FLOOR_HALF_HEIGHT, 0.0f)));
    // The deepest band is tested first, so the save warning wins when the held-boost button shows
    // as well.
    const float topBand = LocalSave::SavingFails() ? SAVE_WARNING_BAND
                          : IsShown(heldBoosts_)   ? HELD_BOOSTS_BAND
                                                   : TOP_BAND;
    const float barEdge = canvas.Size().y - topBand;
    // The top mirrors the bottom about the centre: a centre at 900 and a bottom at 700 give a top
    // at 1100.
    const float floorTop = 2.0f * centre.y - bottom.y;
    if (bottom.y >= canvas.Size().y || floorTop <= 0.0f) {
        return false;
    }
    // The part of the floor between the bars: the panel keeps on it, scaled with the zoom, and
    // shrinks no further than it reads; a floor that shows less sends it beside the bar.
    const float lowest = std::max(bottom.y, BOTTOM_BAR_BAND);
    const float shownHeight = barEdge - lowest;
    const float panelHeight = std::max(rect.sizeDelta.y, 1.0f);
    // A panel 400 high needs at least 0.8 x 400 = 320 of visible floor to stay on it.
    if (shownHeight < MIN_SCALE * panelHeight) {
        return DockBesideTheBar(canvas, bottom.y, rect);
    }
    // One world unit spanning about 96 canvas units gives scale 1. The visible height can lower
    // the scale, and the test above ensures that MIN_SCALE still fits.
    const float scale =
        std::clamp(std::min(glm::length(unitUp - centre) / UNITS_PER_PANEL_SCALE, shownHeight / panelHeight),
                   MIN_SCALE, MAX_SCALE);
    const float halfPanel = 0.5f * panelHeight * scale;
    // Because the scaled panel is no taller than the visible part, the lower limit never exceeds
    // the upper one, as std::clamp requires.
    rect.anchoredPosition = {centre.x, std::clamp(centre.y, lowest + halfPanel, barEdge - halfPanel)};
    go->transform.SetLocalScale(glm::vec3(scale, scale, 1.0f));
    return true;
}

bool FloorUnlockPanel::DockBesideTheBar(const Canvas& canvas, float floorBottom, RectTransform& rect) {
    const glm::vec2 size = rect.sizeDelta * MIN_SCALE;
    // The bar is centred, so on a canvas 2400 wide its left end is at 1200 - 540 = 660, leaving
    // 440 beside the left column.
    const float cornerRight = 0.5f * canvas.Size().x - CURRENCY_BAR_HALF_WIDTH;
    const float top = canvas.Size().y - CORNER_MARGIN;
    if (cornerRight - LEFT_COLUMN < size.x || top - size.y < floorBottom) {
        return false;
    }
    rect.anchoredPosition = {0.5f * (LEFT_COLUMN + cornerRight), top - 0.5f * size.y};
    go->transform.SetLocalScale(glm::vec3(MIN_SCALE, MIN_SCALE, 1.0f));
    return true;
}

void FloorUnlockPanel::OnCountdown() {
    if (factoryUI != nullptr) {
        factoryUI->RefreshUnlock();
    }
}

}  // namespace pawtel
