/*
 * Shows one factory's building and passes calls on to its floor views, its seller and its office.
 * SetData fills the building and brings it in, Update drives the floors and the seller, and
 * ClearData empties and hides it while keeping the floor views for later. ownedFloors_ owns those
 * views: one in use is found in floorViewDic by floor id, and a cleared one waits in floorViewList
 * until CreateFloorView takes it again. moveTW holds the current slide so that a later slide or a
 * clear can stop it.
 */
#include "scene/factory_view.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "engine/anim/path_component.hpp"
#include "engine/anim/tween_mgr.hpp"
#include "engine/scene/game_object.hpp"
#include "model/factory_info.hpp"
#include "model/floor_info.hpp"
#include "refdata/object_pool.hpp"
#include "refdata/ref_floor.hpp"
#include "scene/floor_view.hpp"
#include "scene/office_ctrl.hpp"
#include "scene/seller_ctrl.hpp"

namespace pawtel {

FactoryView::FactoryView(GameObject* itemGO) : ItemGO(itemGO), Trans(&itemGO->transform) {
    FloorParent = ItemGO->Find("Floors");
    GameObject* pathGO = ItemGO->Find("Path");
    path = pathGO != nullptr ? pathGO->GetComponent<PathComponent>() : nullptr;
    DogRoot = ItemGO->Find("dogs");
    sellerCtrl = std::make_unique<SellerCtrl>();
    officeCtrl = std::make_unique<OfficeCtrl>(ItemGO->Find("Floor_0_office"));
    // Reads FloorParent, so it has to come after the lookup above.
    InitFloorPoint();
}

// Defined where the seller, office and floor view types are complete, as the owning pointers need
// them to delete.
FactoryView::~FactoryView() = default;

void FactoryView::InitFloorPoint() {
    // Emptied first, so a second call does not list the anchors twice.
    FloorPoint.clear();
    if (FloorParent == nullptr) {
        return;
    }
    for (const auto& anchor : FloorParent->Children()) {
        FloorPoint.push_back(anchor.get());
    }
}

// The order matters: floor views are made before Show so that they travel with the building, the
// seller is created before it gets its path and office, and the signs are checked last, when the
// floors exist.
void FactoryView::SetData(FactoryInfo* info, bool showAnim, bool isRight, std::function<void()> action) {
    factoryInfo = info;
    State = ItemState::InUse;
    CreateFloorView();
    Show(showAnim, isRight, std::move(action));
    officeCtrl->RefreshPoint();
    sellerCtrl->factoryInfo = factoryInfo;
    sellerCtrl->CreateSeller();
    sellerCtrl->SetSellerData(path, officeCtrl.get());
    ItemGO->SetActive(true);
    CheckFloorSignShow();
}

// Compares the whole name, so floor 1 does not take the anchor "Floor_11". Null means there is no
// such anchor.
GameObject* FactoryView::FindAnchor(int floorID) const {
    const std::string name = fmt::format("Floor_{}", floorID);
    for (GameObject* anchor : FloorPoint) {
        if (anchor->Name() == name) {
            return anchor;
        }
    }
    return nullptr;
}

// Can be called again whenever the model gains floors: ids already in the dictionary are skipped,
// and only the missing ones get a view.
void FactoryView::CreateFloorView() {
    if (factoryInfo == nullptr) {
        return;
    }
    for (const auto& floor : factoryInfo->Floors()) {
        const int id = floor->FloorID();
        if (floorViewDic.contains(id)) {
            continue;
        }
        FloorView* view = nullptr;
        auto parked =
            std::find_if(floorViewList.begin(), floorViewList.end(), [&](const FloorView* candidate) {
                // A parked view is free when it has no floor. Its type must match too, because a
                // floor view is built for one type and keeps it when reused.
                return candidate->floorInfo == nullptr && candidate->AnimalType == floor->FloorFactoryType;
            });
        if (parked != floorViewList.end()) {
            view = *parked;
            // Taken off the parked list at once, so the next floor in this loop cannot pick the
            // same view.
            floorViewList.erase(parked);
        } else {
            GameObject* instance =
                ObjectPool::Instance().Get("Floor", fmt::format("Floor_{}", id), FindAnchor(id), false);
            // The floor gets no entry, so a later call tries it again.
            if (instance == nullptr) {
                continue;
            }
            // The vector may move its owning pointers as it grows, but the views stay where they
            // are, so the raw pointers in the dictionary remain valid.
            ownedFloors_.push_back(std::make_unique<FloorView>(instance, floor->FloorFactoryType));
            view = ownedFloors_.back().get();
        }
        floorViewDic[id] = view;
        view->SetData(floor.get(), this);
    }
}

// The action runs only when an animated slide ends. A caller that waits for it has to ask for the
// animation.
void FactoryView::Show(bool anim, bool right, std::function<void()> action) {
    TweenMgr& tweens = TweenMgr::Instance();
    if (!anim) {
        Trans->SetLocalPosition(glm::vec3(0.0f));
        return;
    }
    tweens.Kill(moveTW);
    // With the default offset the building starts at x = 25 when coming from the right, or at x =
    // -25 from the left, and slides to 0.
    Trans->SetLocalPosition({right ? offsetPosX : -offsetPosX, 0.0f, 0.0f});
    moveTW = tweens.MoveLocal(*ItemGO, glm::vec3(0.0f), time)
                 .OnComplete([this, action = std::move(action)] {
                     if (action) {
                         action();
                     }
                     RefreshDogPos();
                     officeCtrl->RefreshPoint();
                 })
                 .Handle();
}

// For the same flag the building leaves on the side opposite to where Show brings one in: with
// right set, one goes to -25 while the other comes from 25, so both move left. Clearing waits for
// the slide to end, or happens at once without one.
void FactoryView::HideFactoryView(bool anim, bool right) {
    if (!anim) {
        ClearData();
        return;
    }
    TweenMgr& tweens = TweenMgr::Instance();
    tweens.Kill(moveTW);
    moveTW = tweens.MoveLocal(*ItemGO, {right ? -offsetPosX : offsetPosX, 0.0f, 0.0f}, time)
                 .OnComplete([this] { ClearData(); })
                 .Handle();
}

void FactoryView::ClearData() {
    // A slide left running would later call its completion handler on a cleared building.
    TweenMgr::Instance().Kill(moveTW);
    State = ItemState::None;
    for (const auto& [id, view] : floorViewDic) {
        // The check keeps a view from being parked twice, which would let two floors share it.
        if (std::find(floorViewList.begin(), floorViewList.end(), view) == floorViewList.end()) {
            floorViewList.push_back(view);
        }
    }
    floorViewDic.clear();
    for (FloorView* view : floorViewList) {
        view->ClearData();
    }
    sellerCtrl->ClearSeller();
    officeCtrl->ClearData();
    ItemGO->SetActive(false);
}

// Clearing still uses the scene object, so it comes before the destruction. ItemGO is not valid
// afterwards, and the view has to be dropped.
void FactoryView::Release() {
    ClearData();
    ObjectPool::Instance().Destroy(ItemGO);
}

void FactoryView::Update() {
    for (const auto& [id, view] : floorViewDic) {
        if (view->State == ItemState::InUse) {
            view->Update();
        }
    }
    sellerCtrl->m_Update();
}

FloorView* FactoryView::GetFloorViewWithID(int floorID) const {
    const auto found = floorViewDic.find(floorID);
    return found != floorViewDic.end() ? found->second : nullptr;
}

FloorView* FactoryView::GetFloorViewWithInfo(const FloorInfo* floorInfo) const {
    return floorInfo != nullptr ? GetFloorViewWithID(floorInfo->FloorID()) : nullptr;
}

// Goes by the model's floors rather than the dictionary, and skips a floor that has no view yet.
void FactoryView::RefreshFloor() {
    if (factoryInfo == nullptr) {
        return;
    }
    for (const auto& floor : factoryInfo->Floors()) {
        if (FloorView* view = GetFloorViewWithInfo(floor.get())) {
            view->Refresh(true);
        }
    }
}

void FactoryView::RefreshUI() {
    for (const auto& [id, view] : floorViewDic) {
        view->RefreshUI();
    }
}

void FactoryView::RefreshUnlock() {
    for (const auto& [id, view] : floorViewDic) {
        view->RefreshUnlock();
    }
}

void FactoryView::RefreshDogPos() {
    for (const auto& [id, view] : floorViewDic) {
        view->RefreshDogPos();
    }
}

void FactoryView::CheckFloorSignShow() {
    for (const auto& [id, view] : floorViewDic) {
        view->CheckSignShow();
    }
}

void FactoryView::CheckClick(const glm::vec3& position) {
    for (const auto& [id, view] : floorViewDic) {
        view->CheckClick(position);
    }
}

void FactoryView::SuccessUnlockFloor(int floorID) {
    if (FloorView* view = GetFloorViewWithID(floorID)) {
        view->SuccessFloor();
    }
}

void FactoryView::FloorUpgrade(int floorID) {
    if (FloorView* view = GetFloorViewWithID(floorID)) {
        view->FloorUpgrade();
    }
}

void FactoryView::RefreshSellerEndPos(int floorID) {
    // True for ids such as 1, 11 and 21, but not for 12. For these the seller is created and given
    // its path and office again before its end position is refreshed.
    if (floorID % 10 == 1) {
        sellerCtrl->CreateSeller();
        sellerCtrl->SetSellerData(path, officeCtrl.get());
    }
    sellerCtrl->RefershSellerEndPos();
}

void FactoryView::DogSendMoney(int floorID, GameObject* target) {
    if (FloorView* view = GetFloorViewWithID(floorID)) {
        view->SendMoney(target);
    }
}

// For a floor without a view nothing happens, and the callback is not called.
void FactoryView::TrySendMoney(int floorID, const std::function<void()>* callback) {
    if (FloorView* view = GetFloorViewWithID(floorID)) {
        view->TrySendMoney(callback);
    }
}

void FactoryView::CollectCoin() {
    sellerCtrl->CollectCoin();
    officeCtrl->CollectCoin();
    for (const auto& [id, view] : floorViewDic) {
        view->CollectCoin();
    }
}

}  // namespace pawtel
