/*
 * Turns the state of a dog's model into what is seen of its scene object. SetData ties the view to
 * a model, a seat, a path and a facility; m_Update then reads the model's state and puts the
 * object on the path, between path and seat, or on the seat. InToPoint does the seating, and
 * isInPoint keeps m_Update from repeating it. Seating and the pool code share pointTargetPos: a
 * new value there sends a swimming dog to another spot. ClearData ends the view's work by giving
 * back the seat and recycling the object.
 */
#include "scene/dog_item_view.hpp"

#include <algorithm>

#include "engine/anim/animator.hpp"
#include "engine/anim/path_component.hpp"
#include "engine/anim/tween_mgr.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/services/services.hpp"
#include "model/dog_item_info.hpp"
#include "model/factory_mgr.hpp"
#include "refdata/object_pool.hpp"
#include "scene/anim_ctrl_proxy.hpp"
#include "scene/area_base.hpp"
#include "scene/cut_down_proxy.hpp"
#include "scene/facility_view.hpp"
#include "scene/floor_view.hpp"
#include "scene/fly_money_proxy.hpp"
#include "scene/swimming_pool_area.hpp"
#include "scene/transform_helper.hpp"

namespace pawtel {
namespace {

constexpr std::string_view SPEED_PARAM = "Speed_f";
constexpr std::string_view SEATED_SUFFIX = "_true";
// A pool dog between two spots of the water swims with this pose, where a walking dog runs.
constexpr std::string_view SWIM_ANIM = "Swim";

}  // namespace

// The object must not be null, as its "dog" child is looked up at once. If that child is missing,
// InitSkin leaves anim null.
DogItemView::DogItemView(GameObject* itemGO) : ItemGO(itemGO), skinRoot(itemGO->Find("dog")) {
    InitSkin();
}

// Defined here, where CutDownProxy is a complete type; the header only declares it, and the
// unique_ptr member needs the full type to delete the bar.
DogItemView::~DogItemView() = default;

void DogItemView::InitSkin() {
    if (skinRoot == nullptr || skinRoot->ChildCount() == 0) {
        return;
    }
    const int skin = Services::GetPresentationRandom().RangeInt(0, SKIN_COUNT);
    for (const auto& child : skinRoot->Children()) {
        child->SetActive(false);
    }
    // The remainder keeps the index within the children the object has: with 4 of them, a draw of
    // 7 shows child 3. The animator is then taken from the skin on show, not from a hidden one.
    GameObject* chosen = skinRoot->ChildAt(static_cast<size_t>(skin) % skinRoot->ChildCount());
    chosen->SetActive(true);
    anim = chosen->GetComponent<Animator>();
}

// Without a seat the answer is the origin, which toPointStartPos and pointTargetPos also use for
// "not set yet".
glm::vec3 DogItemView::SeatPosition() const {
    return dogPoint != nullptr ? dogPoint->ItemGO->transform.WorldPosition() : glm::vec3(0.0f);
}

// Each pointer may be null and is checked before use. Even without a model the seat is taken and
// the object put at the start of the path.
void DogItemView::SetData(DogItemInfo* info, DogPoint* point, PathComponent* pathComponent,
                          FacilityView* facility, AreaBase* owner) {
    itemInfo = info;
    dogPoint = point;
    facilityView = facility;
    area = owner;
    path = pathComponent;
    if (dogPoint != nullptr) {
        dogPoint->SetUse(true);
    }
    if (path != nullptr) {
        ItemGO->transform.SetWorldPosition(path->PointAt(0.0f, EndOfPath::Stop));
    }
    if (itemInfo == nullptr) {
        return;
    }
    // m_Update shows whatever TakeGain returns as a payout, so the model's gain is cleared before
    // the first update.
    itemInfo->ClearGain();
    isInPoint = false;
    if (anim != nullptr) {
        // SetAnimActive, which can switch the animator off, runs only for seated dogs in m_Update,
        // so a dog that starts by walking needs it switched on here.
        anim->SetEnabled(true);
    }
    // These dogs skip the walk, so seating overrides the path start set above. For None this is
    // the one place that does it, as m_Update leaves that state alone.
    if (itemInfo->State == DogState::InPoint || itemInfo->State == DogState::None) {
        InToPoint();
    }
}

void DogItemView::m_Update() {
    if (itemInfo == nullptr) {
        return;
    }
    Transform& transform = ItemGO->transform;
    switch (itemInfo->State) {
        case DogState::ToPointInPath: {
            if (path == nullptr) {
                return;
            }
            transform.SetWorldPosition(path->PointAt(itemInfo->PathDis, EndOfPath::Stop));
            transform.SetLocalRotation(path->RotationAt(itemInfo->PathDis, EndOfPath::Stop));
            // Setting z to zero takes out the path's roll, so the dog stays upright while it keeps
            // its heading and pitch.
            glm::vec3 euler = transform.LocalEulerDegrees();
            euler.z = 0.0f;
            transform.SetLocalEulerDegrees(euler);
            break;
        }
        case DogState::ToPoint: {
            // The origin means the start is not stored yet. It is stored once and then kept,
            // because progress counts from that fixed place: from x = 2 to a seat at x = 6, a
            // progress of 0.25 gives x = 3. Measuring from the current position would add up the
            // steps already made.
            if (toPointStartPos == glm::vec3(0.0f)) {
                toPointStartPos = transform.WorldPosition();
                SetRunAnimSpeed(SeatPosition());
            }
            pointTargetPos = SeatPosition();
            const float t = std::clamp(itemInfo->ToPointProgress, 0.0f, 1.0f);
            transform.SetWorldPosition(toPointStartPos + (pointTargetPos - toPointStartPos) * t);
            TransformHelper::LookAtTarget(pointTargetPos, *ItemGO, Time::DeltaTime() * 4.0f);
            break;
        }
        case DogState::InPoint: {
            // The model changes state by itself; the first update that finds the dog in its point
            // does the seating.
            if (!isInPoint) {
                InToPoint();
            }
            if (TransformHelper::IsInView(transform.WorldPosition(), true)) {
                isInView = true;
                RefreshCutDown(itemInfo->Progress, itemInfo->MaxProgress);
                SetCutDownPos(area != nullptr ? area->DogUIPos : AreaBase::DEFAULT_DOG_UI_POS);
                SetAnimActive(true);
                // The gain is taken only while the dog is on screen, and zero is passed over so
                // that no empty payout is shown.
                if (const double gain = itemInfo->TakeGain(); gain != 0.0) {
                    ShowEarn(gain);
                    CanSendMoney = true;
                }
            } else {
                isInView = false;
                SetAnimActive(false);
            }
            if (anim != nullptr) {
                // The speed changes only between exactly 1 and BOOST_ANIM_SPEED; another value is
                // left alone. This also runs off screen, so a dog coming back into view already
                // has the right speed.
                const bool boost = FactoryMgr::Instance().BoostOpen;
                if (boost && anim->speed == 1.0f) {
                    anim->speed = BOOST_ANIM_SPEED;
                } else if (!boost && anim->speed == BOOST_ANIM_SPEED) {
                    anim->speed = 1.0f;
                }
            }
            break;
        }
        case DogState::None:
            break;
    }
}

void DogItemView::InToPoint() {
    if (dogPoint != nullptr) {
        dogPoint->PlayParticle();
    }
    if (facilityView != nullptr) {
        facilityView->PlayAnim(true);
    }
    if (itemInfo != nullptr && area != nullptr && facilityView != nullptr) {
        // Assigned into a buffer that keeps its capacity: re-seating allocates nothing.
        static thread_local std::string name;
        name.assign(area->GetSetAnimName(facilityView->ItemGO->Name()));
        // The suffix picks another animation for a dog that starts out in its point: a base name
        // of "Sit" would become "Sit_true".
        if (itemInfo->IsStartInPoint()) {
            name.append(SEATED_SUFFIX);
        }
        SetAnim(name);
        itemInfo->MarkSeated();
    }
    if (anim != nullptr) {
        // SetRunAnimSpeed can have brought this parameter down to 0.5 on the way to the seat.
        anim->SetFloat(SPEED_PARAM, 1.0f);
    }
    // A dog that walked here has its target from the ToPoint state; one seated directly still has
    // the origin and reads the seat now. A swimmer's target may be a spot in the water, which is
    // kept.
    if (pointTargetPos == glm::vec3(0.0f)) {
        pointTargetPos = SeatPosition();
    }
    ItemGO->transform.SetWorldPosition(pointTargetPos);
    // Only a dog placed on the seat itself turns to the seat's heading; one seated again at a
    // swimming spot keeps its own.
    if (dogPoint != nullptr && pointTargetPos == SeatPosition()) {
        TweenMgr::Instance()
            .Rotate(*ItemGO, dogPoint->ItemGO->transform.LocalEulerDegrees(), 0.5f)
            .SetEase(Ease::Linear);
    }
    isInPoint = true;
}

// A longer way gives a faster run within limits: 3 units give 0.5, 7 give 0.7 and 20 give 1.
void DogItemView::SetRunAnimSpeed(const glm::vec3& target) {
    const float distance = glm::distance(ItemGO->transform.WorldPosition(), target);
    SetRunAnimSpeed(std::clamp(distance / 10.0f, 0.5f, 1.0f));
}

void DogItemView::SetRunAnimSpeed(float speed) {
    if (anim == nullptr) {
        return;
    }
    Animator* controller = anim;
    // The value eases over half a second from where it stands. Naming ItemGO as the target lets
    // KillTarget in ClearData stop the tween, whose callback holds the raw animator pointer.
    TweenMgr::Instance()
        .Number(controller->GetFloat(SPEED_PARAM), speed, 0.5f,
                [controller](float value) { controller->SetFloat(SPEED_PARAM, value); })
        .SetTarget(ItemGO);
}

void DogItemView::SetAnim(std::string_view name) {
    AnimCtrlProxy::Instance().PlayAnim_Bool(anim, name, true);
}

void DogItemView::SetAnimActive(bool active) {
    if (anim != nullptr && anim->IsEnabled() != active) {
        anim->SetEnabled(active);
    }
}

// The bar is fetched on first need, so a dog not yet seen in its point has none. If the pool
// returns null, cutDown stays empty and the next call tries again, which is why callers test it
// afterwards.
void DogItemView::EnsureCutDown() {
    if (cutDown) {
        return;
    }
    GameObject* bar = ObjectPool::Instance().Get({}, "PercentRoot", ItemGO, false);
    if (bar == nullptr) {
        return;
    }
    cutDown = std::make_unique<CutDownProxy>(bar);
    cutDown->Show(true, 0.25f);
}

void DogItemView::RefreshCutDown(float current, float max) {
    EnsureCutDown();
    if (cutDown) {
        cutDown->Refresh(current, max);
    }
}

void DogItemView::SetCutDownPos(float y) {
    EnsureCutDown();
    if (cutDown) {
        cutDown->RefreshPos({0.0f, y / 1.2f * UI_HEIGHT_SCALE, 0.0f});
    }
}

// The floor shows its dogs' payouts together, over the middle of the room at the height a dog's
// text would have.
void DogItemView::ShowEarn(double gain) {
    if (area == nullptr || area->floorView == nullptr) {
        return;
    }
    // The extra 0.5 is added before scaling and shrinks with the rest: a DogUIPos of 1.5 puts the
    // text 2 × 0.6 = 1.2 above the dog.
    const float height = area->DogUIPos + 0.5f;
    glm::vec3 where = ItemGO->transform.WorldPosition() + glm::vec3(0.0f, height * UI_HEIGHT_SCALE, -1.0f);
    area->floorView->ShowEarn(gain, where);
}

void DogItemView::SendMoney(GameObject* target) {
    GameObject* token = ObjectPool::Instance().Get({}, "money", false);
    if (token == nullptr) {
        return;
    }
    token->transform.SetWorldPosition(ItemGO->transform.WorldPosition() + glm::vec3(0.0f, 1.0f, -0.5f));
    // A token from the pool may still carry this component from an earlier flight, so it is added
    // only when missing and switched on either way.
    FlyMoneyProxy* fly = token->GetComponent<FlyMoneyProxy>();
    if (fly == nullptr) {
        fly = token->AddComponent<FlyMoneyProxy>();
    }
    fly->SetEnabled(true);
    fly->SetData(target);
}

// Walking dogs are left out, since m_Update places them anew from the model's progress.
void DogItemView::RefreshDogPos() {
    if (itemInfo != nullptr && itemInfo->State == DogState::InPoint) {
        InToPoint();
    }
}

void DogItemView::ClearData() {
    // A second call would recycle the object twice and free a seat that another dog may have taken
    // since.
    if (released_) {
        return;
    }
    released_ = true;
    // The bar was fetched as a child of the dog's object, so it is dealt with before that object
    // is recycled.
    if (cutDown) {
        cutDown->ClearData();
        cutDown.reset();
    }
    isInPoint = false;
    if (dogPoint != nullptr) {
        dogPoint->SetUse(false);
    }
    // Tweens still running would go on turning the object after the pool has it back.
    TweenMgr::Instance().KillTarget(ItemGO);
    if (anim != nullptr) {
        AnimCtrlProxy::Instance().Forget(anim);
        // The recycled object keeps its animator, and a boosted speed of 3 would pass to the next
        // dog.
        anim->speed = 1.0f;
    }
    ObjectPool::Instance().Recycle(ItemGO, false);
}

void DogItemView::SwitchSwimmingState(SwimmingPoolState state) {
    // Repeated calls with the same state must not draw a new waiting time.
    if (state == SwimmingState) {
        return;
    }
    SwimmingState = state;
    if (state == SwimmingPoolState::InPool) {
        nextMoveTime = Services::GetPresentationRandom().RangeFloat(5.0f, 8.0f);
        isInPoolIdle = true;
    }
}

// Relies on isInView from m_Update. The dog rests at its spot for 5 to 8 seconds, picks a new one,
// swims there and rests again.
void DogItemView::SwimmingPoolUpdate() {
    if (!isInView || SwimmingState != SwimmingPoolState::InPool || itemInfo == nullptr ||
        itemInfo->State != DogState::InPoint) {
        return;
    }
    Transform& transform = ItemGO->transform;
    const glm::vec3 position = transform.WorldPosition();
    const float dt = Time::DeltaTime();
    if (glm::distance(position, pointTargetPos) < 0.2f) {
        isInPoolIdle = true;
        nextMoveTimer += dt;
        if (nextMoveTimer >= nextMoveTime) {
            nextMoveTimer = 0.0f;
            nextMoveTime = Services::GetPresentationRandom().RangeFloat(5.0f, 8.0f);
            // Only a swimming pool area can offer a new spot. With another area, or none, the cast
            // gives null and the dog stays for a further wait.
            if (const auto* pool = dynamic_cast<const SwimmingPoolArea*>(area)) {
                pointTargetPos = pool->GetPoolPos();
            }
        }
        return;
    }
    // True only on the first moving update after a rest, so the swimming pose is started once per
    // trip.
    if (isInPoolIdle) {
        SetAnim(SWIM_ANIM);
        SetRunAnimSpeed(0.5f);
        isInPoolIdle = false;
    }
    const glm::vec3 d = pointTargetPos - position;
    const float length = glm::length(d);
    // The step is capped at what is left: with 0.3 to go and 0.5 allowed, the dog moves 0.3 and
    // lands on the spot. The division below cannot meet zero, as distances under 0.2 have returned
    // above.
    const float step = std::min(length, poolMoveSpeed * dt);
    transform.SetWorldPosition(position + d / length * step);
    TransformHelper::LookAtTarget(pointTargetPos, *ItemGO, dt * 3.0f);
}

}  // namespace pawtel
