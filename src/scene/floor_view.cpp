/*
 * Presents one floor of a factory: its locked or open side, the models of its upgrade steps, its
 * signs, floating earnings and tap area. The constructor looks up the parts of the room object
 * once. SetData then binds a floor and leaves the full Refresh to the next frame, Update does the
 * work of each frame, and ClearData unbinds the floor so that another SetData can follow. The
 * shown fields remember what is on display, so a repeated refresh animates only real changes.
 * Routines hold a plain pointer to the view, so they have to stop before it is destroyed.
 */
#include "scene/floor_view.hpp"

#include "core/co_delegator.hpp"
#include "core/send.hpp"
#include "engine/anim/animator.hpp"
#include "engine/anim/tween_mgr.hpp"
#include "engine/fx/particle_emitter.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "model/currency_mgr.hpp"
#include "model/floor_info.hpp"
#include "model/tool_mgr.hpp"
#include "refdata/object_pool.hpp"
#include "refdata/ref_floor.hpp"
#include "scene/area_base.hpp"
#include "scene/factory_view.hpp"
#include "scene/scene_components.hpp"
#include "scene/scene_windows.hpp"
#include "scene/world_bounds.hpp"

namespace pawtel {
namespace {

constexpr float STEP_GROW_SECONDS = 0.35f;
constexpr float LEVEL_PULSE_SECONDS = 0.25f;
constexpr float LEVEL_PULSE_SCALE = 1.2f;

Routine RefreshNextFrame(FloorView* view) {
    co_await WaitFrames{1};
    view->Refresh(false);
}

Routine RefreshSignEverySecond(FloorView* view) {
    for (;;) {
        co_await WaitSeconds{1.0f};
        view->RefreshUnlock();
    }
}

}  // namespace

// itemGO is dereferenced at once and must not be null. The lookups below Lock and Unlock are
// guarded, so a room lacking either one can still be built.
FloorView::FloorView(GameObject* itemGO, FactoryType animalType) : ItemGO(itemGO), AnimalType(animalType) {
    lockGO = ItemGO->Find("Lock");
    unlockGO = ItemGO->Find("Unlock");
    signGO = unlockGO != nullptr ? unlockGO->Find("upgradeSign") : nullptr;
    cameraPos = ItemGO->Find("CameraPos");
    signRoot_ = lockGO != nullptr ? lockGO->Find("unlockSign_3") : nullptr;
    if (GameObject* label = lockGO != nullptr ? lockGO->Find("unlockSign_3/UnlockRoot/label") : nullptr) {
        signText_ = label->GetComponent<WorldText>();
    }
    if (GameObject* fx = ItemGO->Find("Effect_Upgrade")) {
        upgradeFX = fx->GetComponentInChildren<ParticleEmitter>();
    }
    if (GameObject* level = unlockGO != nullptr ? unlockGO->Find("level") : nullptr) {
        // The order of the children carries meaning: the slot at index k belongs to upgrade step k
        // + 1.
        for (const auto& slot : level->Children()) {
            stepModelList.push_back(slot.get());
        }
    }
    label_.Create(unlockGO);
    InitRange();
}

FloorView::~FloorView() {
    StopRoutines();
}

void FloorView::InitRange() {
    rangeList.clear();
    GameObject* prop = unlockGO != nullptr ? unlockGO->Find("prop") : nullptr;
    if (prop == nullptr) {
        return;
    }
    for (const auto& child : prop->Children()) {
        const std::string& name = child->Name();
        // Only a name that contains "floor" and no underscore counts as a strip to tap: "floor1"
        // is taken, "floor_edge" is not.
        if (name.find("floor") != std::string::npos && name.find('_') == std::string::npos) {
            if (const auto* mesh = child->GetComponent<SpriteRenderer>()) {
                rangeList.push_back(mesh);
            }
        }
    }
}

// The order matters: the floor and owner are stored before InitArea passes them on, and
// CreateAnimal fills the slots before the area is given them.
void FloorView::SetData(FloorInfo* info, FactoryView* owner) {
    floorInfo = info;
    factoryView = owner;
    CreateAnimal();
    ItemGO->transform.SetLocalPosition(glm::vec3(0.0f));
    StopRoutines();
    // This routine sets the locked and open sides, the step models and the upgrade sign on the
    // next frame, without animation. The RefreshUI call at the end writes only the text of the
    // unlock sign.
    refreshRoutine_ = CoDelegator::Instance().StartRoutine(RefreshNextFrame(this));
    State = ItemState::InUse;
    ItemGO->SetActive(true);
    InitArea();
    if (area) {
        area->RefreshDogView();
    }
    // -1 stands for nothing shown yet. It makes the sign text be written even if the last floor
    // was in the same state, and keeps the first refresh from growing or pulsing models that were
    // merely loaded.
    shownSeconds_ = -1;
    shownStep_ = -1;
    shownLevelStep_ = -1;
    levelPulseDue_ = false;
    RefreshUI();
}

void FloorView::CreateAnimal() {
    for (GameObject* slot : stepModelList) {
        // A slot that still holds a model keeps it, so binding the view again fills only the empty
        // ones.
        if (slot->ChildCount() > 0) {
            continue;
        }
        // The slot's own name picks the model. If the pool has none, the slot stays empty and is
        // tried again at the next SetData.
        GameObject* model = ObjectPool::Instance().Get("Modles", slot->Name(), slot, true);
        if (model == nullptr) {
            continue;
        }
        model->transform.SetLocalPosition(glm::vec3(0.0f));
        animal = model;
        animAnimal = model->GetComponentInChildren<Animator>();
        if (animAnimal != nullptr && !animAnimal->CurrentState().empty()) {
            animAnimal->Play(animAnimal->CurrentState());
        }
    }
}

void FloorView::InitArea() {
    area = AreaBase::Create(floorInfo);
    // A floor may have no area; the methods that pass work on to it test for that and then do
    // nothing.
    if (!area) {
        return;
    }
    area->InitFacility(stepModelList);
    area->SetData(factoryView, this);
}

void FloorView::Update() {
    if (area) {
        area->m_Update();
    }
    if (levelPulseDue_) {
        levelPulseDue_ = false;
        PulseLevel();
    }
    earnText_.Update();
    label_.Refresh(floorInfo);
}

void FloorView::ShowEarn(double gain, glm::vec3 dogTextPosition) {
    if (cameraPos != nullptr) {
        // Only x is replaced, so the gains of dogs standing apart rise in one column while the
        // height and depth stay those of the dog.
        dogTextPosition.x = cameraPos->transform.WorldPosition().x;
    }
    earnText_.Add(gain, dogTextPosition);
}

void FloorView::Refresh(bool needScaleAnim) {
    if (floorInfo == nullptr) {
        return;
    }
    RefreshUI();
    ShowStepModel(needScaleAnim);
    const bool open = floorInfo->State == FloorState::Unlock;
    if (lockGO != nullptr) {
        lockGO->SetActive(!open);
    }
    if (unlockGO != nullptr) {
        unlockGO->SetActive(open);
    }
    if (signRoot_ != nullptr) {
        // The sign stands only between the two end states: a floor in Lock shows its locked side
        // without it, and an open one has no use for it.
        signRoot_->SetActive(!open && floorInfo->State != FloorState::Lock);
    }
    CheckSignShow();
}

void FloorView::ShowStepModel(bool needScaleAnim) {
    const int step = floorInfo->CurStepLevel;
    TweenMgr& tweens = TweenMgr::Instance();
    for (size_t k = 0; k < stepModelList.size(); ++k) {
        GameObject* slot = stepModelList[k];
        // Steps add up: at step 2 the slots 0 and 1 are active and slot 2 is hidden.
        slot->SetActive(step >= static_cast<int>(k) + 1);
        // Only the slot of the step just reached grows from nothing. A jump from step 1 to step 4
        // grows slot 3, while slots 1 and 2 appear at full size.
        if (needScaleAnim && shownStep_ >= 0 && shownStep_ != step && static_cast<int>(k) == step - 1) {
            slot->transform.SetLocalScale(glm::vec3(0.0f));
            tweens.Scale(*slot, glm::vec3(1.0f), STEP_GROW_SECONDS);
        }
    }
    shownStep_ = step;
    // Every floor is refreshed when any floor is upgraded, and a bulk purchase upgrades level by
    // level: the level's look pulses only when the step on show changes, and once a frame at most,
    // from the floor's next update, however many steps the purchase crossed.
    const int levelStep = floorInfo->CurLevelStepLevel;
    // The "or" keeps a pulse that is already due when a later refresh before the next Update finds
    // the step unchanged.
    levelPulseDue_ =
        levelPulseDue_ || (needScaleAnim && shownLevelStep_ >= 0 && shownLevelStep_ != levelStep);
    shownLevelStep_ = levelStep;
    for (GameObject* slot : stepModelList) {
        GameObject* levelRoot = LevelRootOf(*slot);
        for (size_t j = 0; levelRoot != nullptr && j < levelRoot->ChildCount(); ++j) {
            // Unlike the slots, these looks exclude each other: level step 3 shows child 2 alone,
            // and a step of 0 or beyond the last child shows none.
            levelRoot->ChildAt(j)->SetActive(static_cast<int>(j) + 1 == levelStep);
        }
    }
}

// Relies on the model being the first child of its slot; an empty slot, or a model without a
// LevelRoot, gives null and is passed over by the callers.
GameObject* FloorView::LevelRootOf(const GameObject& slot) {
    GameObject* model = slot.ChildAt(0);
    return model != nullptr ? model->Find("LevelRoot") : nullptr;
}

void FloorView::PulseLevel() {
    TweenMgr& tweens = TweenMgr::Instance();
    // A pulse still running ends at its rest scale, so a look that goes out of sight mid-pulse is
    // not left enlarged for when it shows again.
    tweens.Kill(levelPulse_, true);
    Tween& sequence = tweens.Sequence();
    // One pass swells the looks to 1.2 and the next brings them back to 1.0. Within a pass the
    // first tween is appended and the others join it, so all slots move together, 0.25 seconds up
    // and 0.25 seconds down.
    for (const float scale : {LEVEL_PULSE_SCALE, 1.0f}) {
        bool first = true;
        for (GameObject* slot : stepModelList) {
            GameObject* levelRoot = LevelRootOf(*slot);
            GameObject* shown =
                levelRoot != nullptr ? levelRoot->ChildAt(static_cast<size_t>(shownLevelStep_ - 1)) : nullptr;
            if (shown == nullptr) {
                continue;
            }
            const TweenHandle part = tweens.Scale(*shown, glm::vec3(scale), LEVEL_PULSE_SECONDS).Handle();
            if (first) {
                sequence.Append(part);
            } else {
                sequence.Join(part);
            }
            first = false;
        }
    }
    levelPulse_ = sequence.Handle();
}

void FloorView::RefreshUI() {
    RefreshSignText();
}

void FloorView::RefreshUnlock() {
    if (floorInfo != nullptr && floorInfo->State != FloorState::Unlock) {
        RefreshSignText();
    }
}

void FloorView::RefreshSignText() {
    if (signText_ == nullptr || floorInfo == nullptr) {
        return;
    }
    const FloorState state = floorInfo->State;
    const int64_t seconds = state == FloorState::WaitCutDown ? floorInfo->GetUnlockSecondsLeft() : 0;
    // The price is not part of this comparison, so a floor in CanUnlock is rewritten on every call
    // and a changed cost shows up.
    if (state == shownState_ && seconds == shownSeconds_ && state != FloorState::CanUnlock) {
        return;
    }
    shownState_ = state;
    shownSeconds_ = seconds;
    switch (state) {
        case FloorState::CanUnlock:
            // A room that costs nothing says so rather than showing a price of 0.
            signText_->text = floorInfo->GetUnlockCost() > 0.0
                                  ? ToolMgr::ACNum(floorInfo->GetUnlockCost(), false, 3)
                                  : "FREE!";
            break;
        case FloorState::WaitCutDown:
            signText_->text = ToolMgr::GetTimeDesc(static_cast<float>(seconds), false);
            break;
        case FloorState::CompleteCutDown:
            signText_->text = "OPEN!";
            break;
        default:
            signText_->text.clear();
            break;
    }
    if (state == FloorState::WaitCutDown && refreshRoutine_ == 0) {
        refreshRoutine_ = CoDelegator::Instance().StartRoutine(RefreshSignEverySecond(this));
    }
}

void FloorView::RefreshProductView() {
    if (area) {
        area->RefreshDogView();
    }
}

void FloorView::SuccessFloor() {
    // An effect still playing is not restarted, so upgrades in quick succession share one burst.
    if (upgradeFX != nullptr && !upgradeFX->IsPlaying()) {
        upgradeFX->Play();
    }
}

void FloorView::FloorUpgrade() {
    SuccessFloor();
}

void FloorView::CheckClick(const glm::vec3& position) {
    if (CheckClickThisArea(position)) {
        OpenWindow();
    }
}

bool FloorView::OpenWindow() {
    // A room without a level has nothing to upgrade: the camera stays where it is and the caller
    // gets false.
    if (floorInfo == nullptr || floorInfo->Level() == 0) {
        return false;
    }
    Send::Post<SendType::CameraToAreaPos>(cameraPos);
    SceneWindows::OpenRoomUpgrade(*floorInfo);
    return true;
}

// Measured from the room object's current position, so it follows a view that moves. The tap test
// and ClickArea both use it and so agree on the height.
float FloorView::RoomTop() const {
    return ItemGO->transform.WorldPosition().y + ROOM_HEIGHT;
}

// The room is seen from the front, so a tap is tested against the floor's width (x) and the
// room's height (y, from the floor strip up to the top of the wall).
bool FloorView::CheckClickThisArea(const glm::vec3& position) const {
    for (const SpriteRenderer* mesh : rangeList) {
        // Bounds are taken anew for each tap, since the room may have moved since the strips were
        // collected.
        const WorldBounds b = WorldBounds::Of(*mesh);
        if (position.x >= b.min.x && position.x <= b.max.x && position.y >= b.min.y &&
            position.y <= RoomTop()) {
            return true;
        }
    }
    return false;
}

std::optional<WorldBounds> FloorView::ClickArea() const {
    std::optional<WorldBounds> area;
    for (const SpriteRenderer* mesh : rangeList) {
        const WorldBounds b = WorldBounds::Of(*mesh);
        // The first strip starts the box and the others widen it. Gaps get covered too: strips
        // over x 0 to 2 and 3 to 5 give 0 to 5, though a tap at 2.5 hits neither. Without strips
        // the result is empty.
        area = area ? WorldBounds{glm::min(area->min, b.min), glm::max(area->max, b.max)} : b;
    }
    if (area) {
        area->max.y = RoomTop();
    }
    return area;
}

void FloorView::SendMoney(GameObject* target) {
    if (!area) {
        return;
    }
    sendRoutine = CoDelegator::Instance().StartRoutine(area->SendMoney(target));
}

void FloorView::TrySendMoney(const std::function<void()>* callback) {
    if (area) {
        area->TrySendMoney(callback);
    }
}

// Cuts short the routine started by SendMoney and adds no coins itself. Zero means that no routine
// is held, so a second call does nothing.
void FloorView::CollectCoin() {
    if (sendRoutine != 0) {
        CoDelegator::Instance().StopRoutine(sendRoutine);
        sendRoutine = 0;
    }
}

void FloorView::RefreshDogPos() {
    if (area) {
        area->RefreshDogPos();
    }
}

void FloorView::CheckSignShow() {
    if (signGO == nullptr || floorInfo == nullptr) {
        return;
    }
    // The gold held can change while the floor does not, so this check can be run apart from
    // Refresh. Equality is enough: 100 gold shows the sign for a cost of 100, but a floor at its
    // maximum hides it whatever the gold.
    signGO->SetActive(!floorInfo->IsMax() && CurrencyMgr::Instance().Gold() >= floorInfo->GetUpgradeCost());
}

void FloorView::StopRoutines() {
    CollectCoin();
    if (refreshRoutine_ != 0) {
        CoDelegator::Instance().StopRoutine(refreshRoutine_);
        refreshRoutine_ = 0;
    }
}

void FloorView::ClearData() {
    // The area's routines point into it: they stop before it goes.
    StopRoutines();
    if (animal != nullptr) {
        ObjectPool::Instance().Recycle(animal, true);
        animal = nullptr;
        animAnimal = nullptr;
    }
    if (area) {
        area->ClearData();
        area.reset();
    }
    earnText_.Clear();
    // With no floor bound, Refresh, OpenWindow and the sign checks return early until SetData is
    // called again.
    floorInfo = nullptr;
    State = ItemState::None;
    ItemGO->transform.SetLocalPosition(glm::vec3(0.0f));
    ItemGO->SetActive(false);
}

}  // namespace pawtel
