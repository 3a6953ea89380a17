/*
 * Shows how far the current world is completed and moves the player on to the next. RefreshPoint
 * rebuilds the whole view from FactoryMgr: the marks, the text and the button's inactive overlay.
 * It runs before opening, on a language change and on the RefreshNewWorld message. OnEnterClick
 * then trusts that overlay instead of asking CanEnter again, so the view must be refreshed
 * whenever completion changes.
 */
#include "ui/rooms/new_world_window.hpp"

#include "core/send.hpp"
#include "engine/scene/scene_template.hpp"
#include "engine/ui/rect_transform.hpp"
#include "model/factory_mgr.hpp"
#include "refdata/local_asset_mgr.hpp"
#include "refdata/ref_world.hpp"
#include "ui/framework/ui_find.hpp"
#include "ui/text/localization.hpp"
#include "ui/text/table_texts.hpp"

namespace pawtel {
namespace {

// The window's invitation is in capitals; letters outside ASCII (Chinese) are left as they are.
std::string ShoutedName(const RefWorld& world) {
    std::string name(TableTexts::WorldName(world));
    for (char& letter : name) {
        if (letter >= 'a' && letter <= 'z') {
            letter = static_cast<char>(letter - 'a' + 'A');
        }
    }
    return name;
}

}  // namespace

// The item is dereferenced at once, so it must not be null; a missing tick object is looked up
// only here.
NewWorldPoint::NewWorldPoint(GameObject* item) : ItemGO(item), imgYes(FindObject(*item, "yes")) {}

void NewWorldPoint::Show(bool achieve) {
    SetShown(imgYes, achieve);
    ItemGO->SetActive(true);
}

void NewWorldPoint::Clear() {
    ItemGO->SetActive(false);
}

void NewWorldWindow::InitCtrl() {
    GameObject& window = *gameObject();
    txtDesc = FindControl<Text>(window, "Root/TopBG/Text");
    btnEnter = FindControl<Button>(window, "Root/TopBG/btnEnter");
    imgUnActive = FindObject(window, "Root/TopBG/btnEnter/unactive");
    pointParent = FindObject(window, "Root/TopBG/point");
    btnClose = FindControl<Button>(window, "Root/TopBG/btnClose");
    // Held in lifeScope_, apart from the taps that ClearMsg removes.
    lifeScope_.Register<&NewWorldWindow::OnRefreshNewWorld>(SendType::RefreshNewWorld, this);
}

void NewWorldWindow::InitMsg() {
    OnTap(btnEnter, [this] { OnEnterClick(); });
    OnTap(btnClose, [this] { CloseWindow(); });
}

void NewWorldWindow::ClearMsg() {
    BaseWindow::ClearMsg();
    ClearTap(btnEnter);
    ClearTap(btnClose);
}

// Makes marks on demand and keeps them for reuse. A new mark is appended whatever the index, so
// callers must ask for indexes in rising order from 0. Returns null when the template or the
// parent is missing.
NewWorldPoint* NewWorldWindow::PointAt(size_t index) {
    if (index < pointList.size()) {
        return pointList[index].get();
    }
    const std::shared_ptr<const SceneTemplate> prefab =
        LocalAssetMgr::Instance().Load_UIPrefab(POINT_TEMPLATE);
    if (prefab == nullptr || pointParent == nullptr) {
        return nullptr;
    }
    GameObject* item = prefab->Instantiate(pointParent);
    item->SetName("pointBg_" + std::to_string(index + 1));
    pointList.push_back(std::make_unique<NewWorldPoint>(item));
    return pointList.back().get();
}

bool NewWorldWindow::CanEnter() const {
    const FactoryMgr& factories = FactoryMgr::Instance();
    const int count = factories.GetPointCount();
    int complete = 0;
    for (int i = 0; i < count; ++i) {
        complete += factories.IsFactoryInfoComplete(i) ? 1 : 0;
    }
    // Worlds are numbered in sequence: without a record for the next id there is nowhere to enter,
    // even with every factory complete.
    return complete >= count && RefWorld::cacheMap.Find(factories.CurWorldID() + 1) != nullptr;
}

void NewWorldWindow::RefreshPoint() {
    const FactoryMgr& factories = FactoryMgr::Instance();
    const int count = factories.GetPointCount();
    for (int i = 0; i < count; ++i) {
        if (NewWorldPoint* point = PointAt(static_cast<size_t>(i))) {
            point->Show(factories.IsFactoryInfoComplete(i));
            // The marks stand in a row, centred.
            if (RectTransform* rect = point->ItemGO->GetComponent<RectTransform>()) {
                // With 4 marks the positions are -195, -65, 65 and 195; a single mark sits at 0.
                rect->anchoredPosition.x =
                    (static_cast<float>(i) - 0.5f * static_cast<float>(count - 1)) * POINT_SPACING;
            }
        }
    }
    // Marks left from a larger world are hidden, not destroyed: with 5 made and 3 needed, indexes
    // 3 and 4 are cleared. The max keeps a negative count from becoming a huge unsigned index.
    for (size_t i = static_cast<size_t>(std::max(count, 0)); i < pointList.size(); ++i) {
        pointList[i]->Clear();
    }
    const RefWorld* next = RefWorld::cacheMap.Find(factories.CurWorldID() + 1);
    // The text needs the next world's name, so the last world gets its own line instead.
    SetText(txtDesc, next != nullptr ? Localization::Instance().Format(
                                           "world.desc", {std::to_string(count), ShoutedName(*next)})
                                     : std::string(Tr("world.last")));
    SetDisabled(btnEnter, imgUnActive, !CanEnter());
}

void NewWorldWindow::OnPreClose() {
    Send::SendMsg(SendType::HidePortal);
}

void NewWorldWindow::OnEnterClick() {
    // The overlay set by RefreshPoint is the guard here, so a tap on an inactive button ends
    // without effect.
    if (IsShown(imgUnActive)) {
        return;
    }
    // The portal is told to hide before the current world changes, and the window closes last.
    Send::SendMsg(SendType::HidePortal);
    FactoryMgr::Instance().EnterNextWorld();
    CloseWindow();
}

}  // namespace pawtel
