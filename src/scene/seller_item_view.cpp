/*
 * Walks a porter up and down a path and moves money boxes from the floors to the office. m_Update
 * runs one of two states: Patrol advances pathDis and posts messages at each stop, and PutMoney
 * throws the boxes one by one once he is back near START_POS. Payouts come in through
 * getMoneyCallBack, whose address goes out with TryGetMoney. The children of carryRoot are the
 * load itself, so CarryCount drives the stacking, the animation and the change of state. Call
 * SetData before the first update, and Clear last.
 */
#include "scene/seller_item_view.hpp"

#include "core/send.hpp"
#include "engine/anim/animator.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/services/services.hpp"
#include "model/factory_info.hpp"
#include "refdata/object_pool.hpp"
#include "scene/fx_throw_object_proxy.hpp"
#include "scene/office_ctrl.hpp"
#include "scene/play_fx_proxy.hpp"

namespace pawtel {
namespace {

constexpr float STOP_TOLERANCE = 0.5f;
constexpr float THROW_INTERVAL = 0.1f;
constexpr float THROW_SPEED = 8.0f;
constexpr float COLLECT_FX_SECONDS = 0.8f;

}  // namespace

SellerItemView::SellerItemView(GameObject* itemGO, FactoryInfo* factory)
    : ItemGO(itemGO), factoryInfo(factory) {
    // An exact end is set by RefreshPatrolEndPos once a floor is open; until then he walks to this
    // distance.
    endPos = 82.0f;
    moveSpeed = 2.0f;
    end = EndOfPath::Reverse;
    carryRoot = ItemGO->Find("Armature/mixamorig:Hips/CarryRoot");
    carryPoint = ItemGO->Find("CarryIndex");
    if (carryPoint != nullptr) {
        // Kept before SwitchState below, because entering Patrol places carryPoint relative to
        // this base.
        carryPointStartPos = carryPoint->transform.LocalPosition();
    }
    anim = ItemGO->GetComponentInChildren<Animator>();
    // The callback captures this and its address is posted to listeners, so the view must stay at
    // one address while it is in use.
    getMoneyCallBack = [this] { AddLittleMoney(); };
    SwitchState(SellerState::Patrol);
}

void SellerItemView::SetData(PathComponent* pathComponent, OfficeCtrl* officeCtrl) {
    path = pathComponent;
    office = officeCtrl;
    if (path != nullptr) {
        ItemGO->transform.SetWorldPosition(path->PointAt(0.0f, end));
    }
    changeY = 0.0f;
    pathDis = START_POS;
    indexAddCount = 1;
    if (anim != nullptr) {
        anim->SetFloat("speed", 1.0f);
    }
    RefreshPatrolEndPos();
}

void SellerItemView::RefreshPatrolEndPos() {
    visitCount = factoryInfo != nullptr ? factoryInfo->GetUnlockFloorCount() : 0;
    if (visitCount > 0) {
        // Turning one unit past the last stop lets him cross that stop's whole tolerance first.
        // With 3 open floors the end is 30 + 1 = 31. The min keeps the index inside the ten path
        // points.
        endPos = pathPoint[static_cast<size_t>(std::min(visitCount, 10) - 1)] + 1.0f;
    }
}

void SellerItemView::SwitchState(SellerState next) {
    // Asking for the current state does nothing, so the throw timer and payout count are reset
    // only on a real change. The constructor's first call passes because state starts as None.
    if (next == state) {
        return;
    }
    state = next;
    if (state == SellerState::PutMoney) {
        // Far above THROW_INTERVAL, so the first PutMoney step throws at once instead of waiting.
        throwTimer = 999.0f;
        if (anim != nullptr) {
            anim->SetFloat("speed", 0.0f);
        }
    } else if (state == SellerState::Patrol) {
        if (anim != nullptr) {
            anim->SetFloat("speed", 1.0f);
        }
        RefreshCarryIndex();
        // A new trip counts from zero, so its first payout opens a new box.
        littleMoneyCount = 0;
    }
}

void SellerItemView::m_Update() {
    if (state == SellerState::Patrol) {
        Patrol();
    } else if (state == SellerState::PutMoney) {
        PutMoney();
    }
}

void SellerItemView::Patrol() {
    pathDis += Time::DeltaTime() * moveSpeed;
    if (pathDis > endPos) {
        changeY = 180.0f;
        moveSpeed = -2.0f;
    }
    if (pathDis < START_POS) {
        changeY = 0.0f;
        moveSpeed = 2.0f;
    }
    // The tolerance spans 1.0 of path, so at speed 2 a stop can be stepped over only by a frame of
    // half a second or more. Moving nextAreaIndex on below keeps one pass from posting twice for
    // the same stop.
    if (visitCount > 0 && nextAreaIndex >= 0 && nextAreaIndex < static_cast<int>(pathPoint.size()) &&
        std::abs(pathDis - pathPoint[static_cast<size_t>(nextAreaIndex)]) < STOP_TOLERANCE) {
        // Floor ids run on across factories, ten to each: factory 1 at index 0 gives 1, and
        // factory 2 at index 3 gives 3 + 20 - 9 = 14.
        const int floorID = nextAreaIndex + (factoryInfo != nullptr ? factoryInfo->FactoryID() : 0) * 10 - 9;
        Send::Post<SendType::TryGetMoney>(floorID, &getMoneyCallBack);
        // Asked for after TryGetMoney, so a box added by a callback during that post can already
        // be the target.
        if (GameObject* box = GetTargetBoxTF()) {
            Send::Post<SendType::SellerGetMoney>(floorID, box);
        }
        nextAreaIndex += indexAddCount;
        if (nextAreaIndex >= visitCount) {
            // With 3 floors the index runs 0, 1, 2, then 3 is turned into 1 and counts down. With
            // one floor this gives -1, which the next check turns into 1, a stop beyond his
            // turning point, so floor 0 is not visited again on the way back.
            nextAreaIndex = visitCount - 2;
            indexAddCount = -1;
        }
        if (nextAreaIndex < 0) {
            nextAreaIndex = 1;
            indexAddCount = 1;
        }
    }
    // Back at the office, the next trip starts from the lowest floor, whether or not there are
    // boxes to throw.
    if (std::abs(pathDis - START_POS) < STOP_TOLERANCE) {
        if (CarryCount() > 0) {
            SwitchState(SellerState::PutMoney);
        }
        nextAreaIndex = 0;
    }
    if (path != nullptr) {
        Transform& transform = ItemGO->transform;
        transform.SetWorldPosition(path->PointAt(pathDis, end));
        transform.SetLocalRotation(path->RotationAt(pathDis, end));
        const glm::vec3 euler = transform.LocalEulerDegrees();
        // Added after the path's own rotation is set, so the half turn for the way back does not
        // build up from frame to frame.
        transform.SetLocalEulerDegrees({euler.x, euler.y + changeY, 0.0f});
    }
}

void SellerItemView::PutMoney() {
    throwTimer += Time::DeltaTime();
    if (throwTimer >= THROW_INTERVAL) {
        throwTimer = 0.0f;
        if (office != nullptr) {
            ThrowBox(office->GetPutPos());
        }
    }
    // The state ends when carryRoot has no children left, not after a set number of throws.
    if (CarryCount() == 0) {
        SwitchState(SellerState::Patrol);
    }
}

void SellerItemView::AddLittleMoney() {
    littleMoneyCount += 1;
    // The first payout of each eight opens a box: payouts 1, 9 and 17 do, so 9 payouts make 2
    // boxes.
    if (littleMoneyCount % 8 == 1) {
        AddCarryMoney();
    }
}

void SellerItemView::AddCarryMoney() {
    if (carryRoot == nullptr || carryPoint == nullptr) {
        return;
    }
    GameObject* box = ObjectPool::Instance().Get({}, "money", carryRoot, false);
    if (box == nullptr) {
        return;
    }
    box->transform.SetWorldPosition(carryPoint->transform.WorldPosition());
    box->transform.SetLocalEulerDegrees({0.0f, 0.0f, 0.0f});
    // A new box starts hidden, and GetTargetBoxTF uses that to tell it from boxes already shown.
    box->SetActive(false);
    // Run after the box has taken the current slot, to move carryPoint on to the next one.
    RefreshCarryIndex();
    RefreshCarryAnim();
}

int SellerItemView::CarryCount() const {
    return carryRoot != nullptr ? static_cast<int>(carryRoot->ChildCount()) : 0;
}

// The columns stand behind the porter (his local -z), so a full stack reads as a load on his
// back whichever way he walks.
void SellerItemView::RefreshCarryIndex() {
    if (carryPoint == nullptr) {
        return;
    }
    const int n = CarryCount();
    // Ten boxes to a column, then a new column behind. With 13 boxes the next slot is 3 * 0.18 =
    // 0.54 up and 1 * 0.3 = 0.3 back.
    carryPoint->transform.SetLocalPosition(
        carryPointStartPos + glm::vec3(0.0f, static_cast<float>(n % COUNT_PER_LINE) * MONEY_HIGHT,
                                       -static_cast<float>(n / COUNT_PER_LINE) * MONEY_WIDTH));
}

void SellerItemView::RefreshCarryAnim() {
    if (anim != nullptr) {
        anim->SetBool("Carrying", CarryCount() > 0);
    }
}

// Prefers the first hidden box; when all are shown, it falls back to the last one, and it gives
// null when he carries nothing.
GameObject* SellerItemView::GetTargetBoxTF() const {
    if (carryRoot == nullptr || carryRoot->ChildCount() == 0) {
        return nullptr;
    }
    for (const auto& child : carryRoot->Children()) {
        if (!child->ActiveSelf()) {
            return child.get();
        }
    }
    return carryRoot->ChildAt(carryRoot->ChildCount() - 1);
}

void SellerItemView::ThrowBox(const glm::vec3& target) {
    if (CarryCount() == 0) {
        return;
    }
    GameObject* box = carryRoot->ChildAt(carryRoot->ChildCount() - 1);
    // Read before the box changes hands and set again below, so the flight starts from his back
    // wherever the new parent puts it.
    const glm::vec3 from = box->transform.WorldPosition();
    std::function<void()> arrival;
    // With no office or a full heap, the box leaves the stack and is recycled on landing.
    // Otherwise the office takes it and arrival stays empty.
    if (office == nullptr || office->CheckMax()) {
        box->SetParent(nullptr);
        arrival = [box] { ObjectPool::Instance().Recycle(box, true); };
    } else {
        office->AddMoney(box);
    }
    box->transform.SetWorldPosition(from);
    box->SetActive(true);
    auto* thrower = box->GetComponent<FxThrowObjectProxy>();
    if (thrower == nullptr) {
        thrower = box->AddComponent<FxThrowObjectProxy>();
    }
    thrower->Init();
    thrower->Spawn(from, target, glm::vec3(0.0f), THROW_SPEED, std::move(arrival));
    RefreshCarryAnim();
    RefreshCarryIndex();
}

void SellerItemView::ClearAllCarryBox() {
    // Counted before the loop empties the stack, so the effect plays only if there was something
    // to collect.
    const int n = CarryCount();
    // The loop relies on Recycle taking the box out from under carryRoot; otherwise it would not
    // end.
    while (CarryCount() > 0) {
        ObjectPool::Instance().Recycle(carryRoot->ChildAt(carryRoot->ChildCount() - 1), true);
    }
    RefreshCarryIndex();
    RefreshCarryAnim();
    if (n > 0 && carryPoint != nullptr) {
        PlayFxProxy::PlayFx("FX_getCoin2 1", carryPoint->transform.WorldPosition(), glm::vec3(0.0f),
                            COLLECT_FX_SECONDS);
    }
}

void SellerItemView::Clear() {
    // The boxes go back to the pool first, so they are not still hanging under ItemGO when it is
    // recycled itself.
    ClearAllCarryBox();
    getMoneyCallBack = nullptr;
    ObjectPool::Instance().Recycle(ItemGO, true);
}

}  // namespace pawtel
