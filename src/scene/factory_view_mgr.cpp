/*
 * Chooses which factory building is on screen and passes game messages on to it. Init shows the
 * current factory and then registers the handlers, many of which just forward to
 * currentFactoryView when there is one. Buildings are kept in factoryViewDic by factory id, so a
 * factory shown before gets its old view back, until a change of world releases those left behind.
 * During a switch inChange turns further switches away, and the callback at the end of the slide
 * clears it. Portals are separate objects, kept in portalDic and switched by SetPortal.
 */
#include "scene/factory_view_mgr.hpp"

#include <fmt/format.h>

#include "core/msg_args.hpp"
#include "engine/services/log.hpp"
#include "model/factory_info.hpp"
#include "model/factory_mgr.hpp"
#include "model/floor_info.hpp"
#include "model/product_info.hpp"
#include "refdata/object_pool.hpp"
#include "refdata/ref_map.hpp"
#include "scene/camera_view_mgr.hpp"
#include "scene/factory_view.hpp"
#include "scene/floor_view.hpp"
#include "scene/scene_windows.hpp"

namespace pawtel {

FactoryViewMgr::FactoryViewMgr() = default;
// Defined where FactoryView is complete, which the owning pointers in factoryViewDic need to
// delete their views.
FactoryViewMgr::~FactoryViewMgr() = default;

// The first building is set up before the handlers are registered, so they start with a current
// view if one could be made.
void FactoryViewMgr::Init() {
    InitFactory();
    InitMsg();
}

// Ends the message handling only; the buildings stay in factoryViewDic.
void FactoryViewMgr::Clear() {
    ClearMsg();
}

void FactoryViewMgr::Update() {
    if (currentFactoryView != nullptr) {
        currentFactoryView->Update();
    }
}

void FactoryViewMgr::InitFactory() {
    FactoryMgr& factories = FactoryMgr::Instance();
    FactoryInfo* info = factories.GetFacotryInfoFromID(factories.CurFactoryID());
    if (info == nullptr) {
        return;
    }
    // Null also comes back when this factory was the last one shown. The current view is then
    // right already and must not be overwritten, which lets InitFactory be called again at will.
    if (FactoryView* view = CreateView(info, factories.CurFactoryID(), false, false, nullptr)) {
        currentFactoryView = view;
    }
}

// The info must not be null; both callers check it first. The result is null when views are
// switched off, when the factory is the same as last time, or when the pool has no building. A
// caller has to handle null, because the action is then not called.
FactoryView* FactoryViewMgr::CreateView(FactoryInfo* factoryInfo, int factoryID, bool isShowAnim,
                                        bool isRight, std::function<void()> action) {
    if (!viewsShown_ || factoryInfo == lastFactoryInfo) {
        return nullptr;
    }
    lastFactoryInfo = factoryInfo;
    const RefMap* map = FactoryMgr::Instance().GetMapFromID(factoryID);
    FactoryView* view = nullptr;
    const auto found = factoryViewDic.find(factoryInfo->FactoryID());
    if (found != factoryViewDic.end()) {
        // A kept building is filled again by SetData below, which reuses its parked floor views.
        view = found->second.get();
    } else {
        GameObject* building =
            ObjectPool::Instance().Get("Factory", map != nullptr ? map->MapName : "Factory_1_1", false);
        if (building == nullptr) {
            return nullptr;
        }
        auto made = std::make_unique<FactoryView>(building);
        // The plain pointer is taken first, because the move into the dictionary leaves made
        // empty.
        view = made.get();
        factoryViewDic.emplace(factoryInfo->FactoryID(), std::move(made));
    }
    view->SetData(factoryInfo, isShowAnim, isRight, std::move(action));
    return view;
}

// Switches to the neighbouring factory, and does nothing while an earlier switch is still sliding.
void FactoryViewMgr::NextFactor(bool isNext) {
    if (inChange) {
        return;
    }
    FactoryMgr& factories = FactoryMgr::Instance();
    // From a portal either direction just leads back out, to the factory that was left.
    if (factories.InPortal()) {
        LeavePortal();
        return;
    }
    const int nextID = factories.GetNextFactoryID(isNext);
    FactoryInfo* info = factories.GetFacotryInfoFromID(nextID);
    // There is no factory that way, so the current one stays.
    if (info == nullptr || info->FactoryID() == 0) {
        return;
    }
    // With views switched off there is nothing to slide, and only the current id moves on.
    if (!viewsShown_) {
        factories.SetCurFactoryID(info->FactoryID());
        return;
    }
    inChange = true;
    if (currentFactoryView != nullptr) {
        // The old building is cleared at once, without a slide of its own, so only the new one is
        // seen moving. Its view stays in factoryViewDic for a later return.
        currentFactoryView->HideFactoryView(false, isNext);
    }
    // The animation has to be on here: Show calls the action only when a slide ends, and that call
    // is what clears inChange.
    FactoryView* view = CreateView(info, info->FactoryID(), true, isNext, [this] { inChange = false; });
    if (view != nullptr) {
        currentFactoryView = view;
        // A FactoryChange message after this point leads to InitFactory, where CreateView finds
        // the same factory as last time and returns null, so the slide does not start over.
        factories.SetCurFactoryID(info->FactoryID());
    } else {
        // Nothing slides in, so nothing would ever end the switch.
        inChange = false;
    }
}

// The model enters the portal first; then the camera and the portal object follow, and
// FactoryChange goes out when the scene is already switched.
void FactoryViewMgr::ShowPortal() {
    FactoryMgr& factories = FactoryMgr::Instance();
    factories.EnterPortal();
    CameraViewMgr::Instance().ShowCamera(false);
    // The id becomes part of the key: id 2 gives "Portal_2".
    SetPortal(fmt::format("Portal_{}", factories.GetPortalID()));
    Send::SendMsg(SendType::FactoryChange);
    SceneWindows::OpenNewWorld();
}

void FactoryViewMgr::LeavePortal() {
    // When the model answers false, the scene is left as it is and no message goes out.
    if (!FactoryMgr::Instance().LeavePortal()) {
        return;
    }
    // No portal is stored under an empty key, so this hides them all.
    SetPortal({});
    CameraViewMgr::Instance().ShowCamera(true);
    Send::SendMsg(SendType::FactoryChange);
    SceneWindows::CloseNewWorld();
}

// Makes a portal on first use and keeps it, then shows the one whose key matches and hides the
// rest. If the pool has no such portal, nothing is stored and the others are hidden all the same.
void FactoryViewMgr::SetPortal(std::string_view nameKey) {
    if (!nameKey.empty() && portalDic.find(nameKey) == portalDic.end()) {
        if (GameObject* portal = ObjectPool::Instance().Get("Portal", nameKey, false)) {
            portalDic.emplace(std::string(nameKey), portal);
        }
    }
    for (const auto& [key, portal] : portalDic) {
        portal->SetActive(key == nameKey);
    }
}

// Null can mean that no building is on show or that the building has no view for this floor.
FloorView* FactoryViewMgr::GetFloorView(int floorID) const {
    return currentFactoryView != nullptr ? currentFactoryView->GetFloorViewWithID(floorID) : nullptr;
}

void FactoryViewMgr::CheckFloorSignShow() {
    if (currentFactoryView != nullptr) {
        currentFactoryView->CheckFloorSignShow();
    }
}

void FactoryViewMgr::RefreshUI() {
    if (currentFactoryView != nullptr) {
        currentFactoryView->RefreshUI();
    }
}

// The floor view takes no visible action on a product's arrival.
void FactoryViewMgr::MoveComplete(int floorID, std::string_view, ProductInfo*) {
    // This test comes first because having no current view is normal while views are off and
    // should not be logged as an error.
    if (!viewsShown_) {
        return;
    }
    if (currentFactoryView == nullptr) {
        Log::Error("current Factory View is null!");
        return;
    }
    currentFactoryView->GetFloorViewWithID(floorID);
}

// Handlers tied with Register take the raw MsgArgs, while those tied with Listen take the
// message's values as typed parameters. A new handler needs the form that its call expects.
void FactoryViewMgr::InitMsg() {
    msgScope_.Register<&FactoryViewMgr::OnHidePortal>(SendType::HidePortal, this);
    msgScope_.Register<&FactoryViewMgr::OnPreFactory>(SendType::PreFactory, this);
    msgScope_.Register<&FactoryViewMgr::OnShowPortal>(SendType::ShowPortal, this);
    msgScope_.Listen<SendType::GoldChange, &FactoryViewMgr::OnGoldChange>(this);
    msgScope_.Listen<SendType::WorldChange, &FactoryViewMgr::OnWorldChange>(this);
    msgScope_.Register<&FactoryViewMgr::OnFloorUnlock>(SendType::FloorUnlock, this);
    msgScope_.Register<&FactoryViewMgr::OnNextFactory>(SendType::NextFactory, this);
    msgScope_.Listen<SendType::ClickScreen, &FactoryViewMgr::OnClickScreen>(this);
    msgScope_.Listen<SendType::TryGetMoney, &FactoryViewMgr::OnTryGetMoney>(this);
    msgScope_.Listen<SendType::ShowNewFloor, &FactoryViewMgr::OnShowNewFloor>(this);
    msgScope_.Listen<SendType::FloorUpgrade, &FactoryViewMgr::OnFloorUpgrade>(this);
    msgScope_.Register<&FactoryViewMgr::OnUnlockAllView>(SendType::UnlockAllView, this);
    msgScope_.Register<&FactoryViewMgr::OnDiamondChange>(SendType::DiamondChange, this);
    msgScope_.Register<&FactoryViewMgr::OnFloorEarnCoin>(SendType::FloorEarnCoin, this);
    msgScope_.Register<&FactoryViewMgr::OnFactoryChange>(SendType::FactoryChange, this);
    msgScope_.Listen<SendType::SpeedBoostOpen, &FactoryViewMgr::OnSpeedBoostOpen>(this);
    msgScope_.Listen<SendType::SellerGetMoney, &FactoryViewMgr::OnSellerGetMoney>(this);
    msgScope_.Register<&FactoryViewMgr::OnRefreshFloorView>(SendType::RefreshFloorView, this);
    msgScope_.Listen<SendType::ProductInfoChange, &FactoryViewMgr::OnProductInfoChange>(this);
    msgScope_.Register<&FactoryViewMgr::OnCheckFloorSignShow>(SendType::CheckFloorSignShow, this);
    msgScope_.Listen<SendType::UnlockFloorSuccess, &FactoryViewMgr::OnUnlockFloorSuccess>(this);
    msgScope_.Register<&FactoryViewMgr::OnFactoryCoinCollect>(SendType::FactoryCoinCollect, this);
    msgScope_.Listen<SendType::ProductMoveComplete, &FactoryViewMgr::OnProductMoveComplete>(this);
    msgScope_.Register<&FactoryViewMgr::OnFloorPrestigeUpgrade>(SendType::FloorPrestigeUpgrade, this);
    msgScope_.Register<&FactoryViewMgr::OnCheckUnlockTimeChange>(SendType::CheckUnlockTimeChange, this);
}

void FactoryViewMgr::OnHidePortal(const MsgArgs&) {
    LeavePortal();
}

void FactoryViewMgr::OnPreFactory(const MsgArgs&) {
    NextFactor(false);
}

void FactoryViewMgr::OnNextFactory(const MsgArgs&) {
    NextFactor(true);
}

void FactoryViewMgr::OnShowPortal(const MsgArgs&) {
    ShowPortal();
}

void FactoryViewMgr::OnGoldChange() {
    RefreshUI();
}

void FactoryViewMgr::OnDiamondChange(const MsgArgs&) {
    RefreshUI();
}

void FactoryViewMgr::OnRefreshFloorView(const MsgArgs&) {
    RefreshUI();
}

// Views of worlds left behind are released first, so the loop clears only those that are kept.
// InitFactory then shows the new world's current factory in place, without a slide.
void FactoryViewMgr::OnWorldChange() {
    SetPortal({});
    ReleaseViewsOfLeftWorlds();
    for (const auto& [id, view] : factoryViewDic) {
        view->ClearData();
    }
    // Clearing the views killed any slide between hotels, and with it the callback that ends it.
    inChange = false;
    InitFactory();
}

// No way leads back to a world once left, so its views would only be kept, never reused.
void FactoryViewMgr::ReleaseViewsOfLeftWorlds() {
    const FactoryMgr& factories = FactoryMgr::Instance();
    std::erase_if(factoryViewDic, [&](const auto& entry) {
        if (factories.IsInCurrentWorld(entry.first)) {
            return false;
        }
        // Must happen before the entry goes: Update and the handlers test this pointer for null,
        // and a pointer to a deleted view would pass that test.
        if (entry.second.get() == currentFactoryView) {
            currentFactoryView = nullptr;
        }
        // Release destroys the scene objects, and returning true then makes erase_if delete the
        // view itself. The two belong together, as a released view cannot be shown again.
        entry.second->Release();
        return true;
    });
}

void FactoryViewMgr::OnFloorUnlock(const MsgArgs&) {
    if (currentFactoryView != nullptr) {
        // The new floor's view is made first, so that the sign check covers it too.
        currentFactoryView->CreateFloorView();
        currentFactoryView->CheckFloorSignShow();
    }
}

void FactoryViewMgr::OnClickScreen(const glm::vec3& position) {
    if (currentFactoryView != nullptr) {
        currentFactoryView->CheckClick(position);
    }
}

void FactoryViewMgr::OnTryGetMoney(int32_t floorID, const std::function<void()>* callback) {
    if (currentFactoryView != nullptr) {
        currentFactoryView->TrySendMoney(floorID, callback);
    }
}

void FactoryViewMgr::OnSellerGetMoney(int32_t floorID, GameObject* target) {
    if (currentFactoryView != nullptr) {
        currentFactoryView->DogSendMoney(floorID, target);
    }
}

void FactoryViewMgr::OnShowNewFloor(FloorInfo* floor) {
    if (floor != nullptr) {
        SceneWindows::OpenNewFloor(*floor);
    }
}

void FactoryViewMgr::OnFloorUpgrade(int32_t, int32_t floorID) {
    if (currentFactoryView == nullptr) {
        return;
    }
    // All floors are refreshed, not just the upgraded one, before that floor is told of its
    // upgrade. The first value of the message is not needed here.
    currentFactoryView->RefreshFloor();
    currentFactoryView->FloorUpgrade(floorID);
    currentFactoryView->CheckFloorSignShow();
}

void FactoryViewMgr::OnUnlockAllView(const MsgArgs&) {
    if (currentFactoryView != nullptr) {
        // Missing views are made before the refresh, which skips floors that have none.
        currentFactoryView->CreateFloorView();
        currentFactoryView->RefreshFloor();
    }
}

// Entering or leaving a portal sends this message too. The factory is then the same as last time,
// so CreateView returns null and the building is left as it is.
void FactoryViewMgr::OnFactoryChange(const MsgArgs&) {
    InitFactory();
}

// Seated dogs do not depend on this call for their speed: DogItemView::m_Update compares BoostOpen
// with the animator's speed each time it runs.
void FactoryViewMgr::OnSpeedBoostOpen() {
    if (currentFactoryView != nullptr) {
        currentFactoryView->RefreshSpeed();
    }
}

// A floor of a hotel not on show changes too (an action queued before a switch reaches it), and its
// kept view must not hold on to dogs whose models are gone when it is shown again.
void FactoryViewMgr::OnProductInfoChange(int32_t floorID) {
    for (const auto& [id, view] : factoryViewDic) {
        if (FloorView* floor = view->GetFloorViewWithID(floorID)) {
            floor->RefreshProductView();
        }
    }
}

void FactoryViewMgr::OnCheckFloorSignShow(const MsgArgs&) {
    CheckFloorSignShow();
}

void FactoryViewMgr::OnUnlockFloorSuccess(int32_t floorID, FloorState) {
    if (currentFactoryView != nullptr) {
        currentFactoryView->SuccessUnlockFloor(floorID);
        // The seller's end position is refreshed after each unlock, and an id such as 11 also has
        // the seller created and set up again.
        currentFactoryView->RefreshSellerEndPos(floorID);
    }
}

void FactoryViewMgr::OnFactoryCoinCollect(const MsgArgs&) {
    if (currentFactoryView != nullptr) {
        currentFactoryView->CollectCoin();
    }
}

void FactoryViewMgr::OnProductMoveComplete(int32_t floorID, std::string_view, ProductInfo* product) {
    // MoveComplete does not use the name, so the message's own is not passed on.
    MoveComplete(floorID, {}, product);
}

void FactoryViewMgr::OnFloorPrestigeUpgrade(const MsgArgs&) {
    if (currentFactoryView != nullptr) {
        currentFactoryView->RefreshFloor();
    }
}

void FactoryViewMgr::OnCheckUnlockTimeChange(const MsgArgs&) {
    if (currentFactoryView != nullptr) {
        currentFactoryView->RefreshUnlock();
    }
}

}  // namespace pawtel
