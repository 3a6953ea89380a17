/*
 * Hands out tweens from a pool of slots, advances them once per Update and takes finished ones
 * back. A factory method acquires a slot, fills in the target and end value, and returns the tween
 * for further settings; nothing moves until the next Update. Update first walks active_ and passes
 * each top-level tween its clock, then walks it again to release what has ended, so killing only
 * sets a flag and no slot is recycled while callbacks run. Slot index and generation together
 * identify a tween, which is how stale handles are told apart. Managers are also linked in a list,
 * so a destroyed object can be forgotten by all of them.
 */
#include "engine/anim/tween_mgr.hpp"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/anim/fadeable.hpp"
#include "engine/anim/tween_target_guard.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/services/log.hpp"
#include "engine/services/services.hpp"

namespace pawtel {
namespace {

float SafeDuration(float duration) {
    if (std::isfinite(duration) && duration >= 0.0f) {
        return duration;
    }
    Log::WarningF("Tween: duration {} is not a time, 0 used", duration);
    return 0.0f;
}

float SafeStep(float seconds) {
    // A bad or negative step becomes 0, so clocks never run backwards; the tweens are still
    // visited, and one without duration or delay completes even on a zero step.
    return std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0f;
}

void Watch(GameObject& object) {
    // One guard serves all tweens on the object, so a second is not added.
    if (object.GetComponent<TweenTargetGuard>() == nullptr) {
        object.AddComponent<TweenTargetGuard>();
    }
}

}  // namespace

// Puts this manager at the head of the live list; the destructor unlinks it wherever it then
// stands.
TweenMgr::TweenMgr() : nextLive_(firstLive_) {
    firstLive_ = this;
}

TweenMgr::~TweenMgr() {
    // Walks the links rather than the managers, so removing the head needs no special case.
    for (TweenMgr** link = &firstLive_; *link != nullptr; link = &(*link)->nextLive_) {
        if (*link == this) {
            *link = nextLive_;
            break;
        }
    }
}

TweenMgr& TweenMgr::Instance() {
    static TweenMgr instance;
    return instance;
}

// Returns a slot in its default state apart from kind and duration. Slots are held by pointer, so
// the reference stays valid when the pool grows, for instance when a callback makes new tweens.
Tween& TweenMgr::Acquire(Tween::Kind kind, float duration) {
    uint32_t index = 0;
    if (!free_.empty()) {
        // std::greater turns the heap into a min-heap: with 2, 5 and 9 free, slot 2 is taken.
        std::pop_heap(free_.begin(), free_.end(), std::greater<>());
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<uint32_t>(pool_.size());
        pool_.push_back(std::make_unique<Tween>());
        pool_.back()->index_ = index;
        pool_.back()->mgr_ = this;
        // Starts at the highest generation of the slots given back, so an old handle to this index
        // cannot match.
        pool_.back()->generation_ = retiredGeneration_;
        // A slot keeps its vectors when recycled, but the free list hands slots out in any order:
        // room for a short path from the start means a path on any slot allocates nothing.
        pool_.back()->waypoints_.reserve(Tween::RESERVED_PATH_POINTS);
        pool_.back()->curve_.Reserve(Tween::RESERVED_PATH_POINTS, DEFAULT_PATH_RESOLUTION);
    }
    Tween& tween = *pool_[index];
    tween.inUse_ = true;
    tween.kind_ = kind;
    tween.duration_ = SafeDuration(duration);
    active_.push_back(index);
    return tween;
}

void TweenMgr::Bind(Tween& tween, GameObject& object) {
    Watch(object);
    tween.watchesObject_ = true;
    tween.object_ = &object;
    tween.target_ = &object;
}

Tween& TweenMgr::ObjectTween(Tween::Kind kind, GameObject& object, const glm::vec3& value, float duration) {
    Tween& tween = Acquire(kind, duration);
    Bind(tween, object);
    tween.givenVector_ = value;
    return tween;
}

Tween& TweenMgr::Move(GameObject& object, const glm::vec3& worldPosition, float duration) {
    return ObjectTween(Tween::Kind::Move, object, worldPosition, duration);
}

Tween& TweenMgr::MoveLocal(GameObject& object, const glm::vec3& localPosition, float duration) {
    return ObjectTween(Tween::Kind::MoveLocal, object, localPosition, duration);
}

Tween& TweenMgr::Scale(GameObject& object, const glm::vec3& localScale, float duration) {
    return ObjectTween(Tween::Kind::Scale, object, localScale, duration);
}

Tween& TweenMgr::Rotate(GameObject& object, const glm::vec3& eulerDegrees, float duration) {
    return ObjectTween(Tween::Kind::Rotate, object, eulerDegrees, duration);
}

Tween& TweenMgr::RotateLocal(GameObject& object, const glm::vec3& eulerDegrees, float duration) {
    return ObjectTween(Tween::Kind::RotateLocal, object, eulerDegrees, duration);
}

Tween& TweenMgr::Fade(Fadeable& target, float alpha, float duration) {
    Tween& tween = Acquire(Tween::Kind::Fade, duration);
    tween.fadeable_ = &target;
    // This is the address of the Fadeable part, which may differ from that of the whole object
    // under multiple inheritance, so KillTarget needs a Fadeable pointer to match it.
    tween.target_ = &target;
    tween.givenNumber_ = alpha;
    // Controls are components: the fade ends with the object that carries them.
    if (const auto* component = dynamic_cast<const Component*>(&target)) {
        if (GameObject* owner = component->gameObject()) {
            Watch(*owner);
            tween.watchesObject_ = true;
            tween.object_ = owner;
        }
    }
    return tween;
}

// The start is known already, so Begin reads nothing from a target. target_ stays null, and
// KillTarget finds the tween only after SetTarget.
Tween& TweenMgr::Number(float from, float to, float duration, std::function<void(float)> setter) {
    Tween& tween = Acquire(Tween::Kind::Float, duration);
    tween.startNumber_ = from;
    tween.givenNumber_ = to;
    tween.floatSetter_ = std::move(setter);
    return tween;
}

Tween& TweenMgr::Number(double from, double to, float duration, std::function<void(double)> setter) {
    Tween& tween = Acquire(Tween::Kind::Double, duration);
    tween.startNumber_ = from;
    tween.givenNumber_ = to;
    tween.doubleSetter_ = std::move(setter);
    return tween;
}

Tween& TweenMgr::OrthoSize(float from, float to, float duration, std::function<void(float)> setter) {
    return Number(from, to, duration, std::move(setter));
}

Tween& TweenMgr::PathTween(Tween::Kind kind, GameObject& object, std::span<const glm::vec3> waypoints,
                           float duration) {
    // The zero vector is only a filler, as a path takes its end from the waypoints. These are
    // copied below, so the caller's span need not outlive the call.
    Tween& tween = ObjectTween(kind, object, glm::vec3(0.0f), duration);
    // One spare slot for the start point that Begin puts in front.
    tween.waypoints_.reserve(waypoints.size() + 1);
    tween.waypoints_.assign(waypoints.begin(), waypoints.end());
    return tween;
}

Tween& TweenMgr::MovePath(GameObject& object, std::span<const glm::vec3> waypoints, float duration) {
    return PathTween(Tween::Kind::Path, object, waypoints, duration);
}

Tween& TweenMgr::MoveLocalPath(GameObject& object, std::span<const glm::vec3> waypoints, float duration) {
    return PathTween(Tween::Kind::PathLocal, object, waypoints, duration);
}

Tween& TweenMgr::Call(float delay, TweenCallback callback) {
    Tween& tween = Acquire(Tween::Kind::Callback, 0.0f);
    tween.SetDelay(delay);
    // The callback sits in the completion slot, so calling OnComplete on the returned tween would
    // replace it, and killing with complete fires it early.
    tween.onComplete_ = std::move(callback);
    return tween;
}

Tween& TweenMgr::CallOn(GameObject& object, float delay, TweenCallback callback) {
    Tween& tween = Call(delay, std::move(callback));
    Bind(tween, object);
    return tween;
}

Tween& TweenMgr::Sequence() {
    // Length zero until members are added; an empty sequence completes on its first Update.
    Tween& tween = Acquire(Tween::Kind::Sequence, 0.0f);
    tween.ease_ = Ease::Linear;
    return tween;
}

// Looks only at slot and generation, so killed and completed tweens are still found until they are
// released. The bounds test matters because the pool can shrink below an old index.
Tween* TweenMgr::At(uint32_t index, uint32_t generation) {
    if (index >= pool_.size()) {
        return nullptr;
    }
    Tween& tween = *pool_[index];
    return tween.inUse_ && tween.generation_ == generation ? &tween : nullptr;
}

bool TweenMgr::IsActive(TweenHandle handle) const {
    if (handle.index >= pool_.size()) {
        return false;
    }
    const Tween& tween = *pool_[handle.index];
    // The flags are tested as well because an ended tween keeps its slot until the end of an
    // Update.
    return tween.inUse_ && tween.generation_ == handle.generation && !tween.killed_ && !tween.completed_ &&
           tween.TargetAlive();
}

Tween* TweenMgr::Get(TweenHandle handle) {
    return IsActive(handle) ? pool_[handle.index].get() : nullptr;
}

void TweenMgr::Kill(TweenHandle handle, bool complete) {
    Tween* tween = Get(handle);
    if (tween == nullptr) {
        return;
    }
    if (complete) {
        tween->Complete();
    }
    // Only marked: the slot stays valid for code still holding the reference, and Update releases
    // it.
    tween->killed_ = true;
}

int TweenMgr::KillTarget(const void* target, bool complete) {
    // Number tweens and plain calls have a null target by default, so a null argument would match
    // all of them.
    if (target == nullptr) {
        return 0;
    }
    int killed = 0;
    // By index: completion callbacks may make new tweens and grow the pool.
    for (size_t i = 0; i < pool_.size(); ++i) {
        Tween& tween = *pool_[i];
        if (tween.target_ == target && IsActive(tween.Handle())) {
            if (complete) {
                tween.Complete();
            }
            tween.killed_ = true;
            ++killed;
        }
    }
    return killed;
}

// Fires no callbacks, and marks sequence members as well as top-level tweens.
void TweenMgr::KillAll() {
    for (const auto& tween : pool_) {
        if (tween->inUse_) {
            tween->killed_ = true;
        }
    }
}

void TweenMgr::Update() {
    Update(Time::DeltaTime(), Time::UnscaledDeltaTime());
}

void TweenMgr::Update(float scaledSeconds, float unscaledSeconds) {
    const float scaled = SafeStep(scaledSeconds);
    const float unscaled = SafeStep(unscaledSeconds);
    // Tweens made by callbacks during this walk wait for the next frame.
    const size_t count = active_.size();
    for (size_t i = 0; i < count; ++i) {
        // The index is read afresh each time, since a callback may grow active_ and move its
        // storage.
        Tween& tween = *pool_[active_[i]];
        // Members get their time from their sequence; advancing them here too would move them
        // twice.
        if (tween.killed_ || tween.inSequence_ || tween.completed_) {
            continue;
        }
        tween.position_ += tween.unscaled_ ? unscaled : scaled;
        tween.Goto(tween.position_);
        // Endless loops wind their clock back by whole pairs of loops, so float time keeps its
        // precision and a yoyo keeps its direction.
        if (tween.loops_ == INFINITE_LOOPS && tween.lastLoop_ >= 2) {
            // Rounded down to an even number: at loop 5 four loops are taken off, leaving loop 1,
            // still a backward one for a yoyo. lastLoop_ drops by the same amount, or the next
            // Goto would miss the coming loop changes.
            const int pairs = tween.lastLoop_ / 2 * 2;
            tween.position_ -= static_cast<float>(pairs) * tween.duration_;
            tween.lastLoop_ -= pairs;
        }
    }
    // Stable, so the survivors keep advancing in the order they were made.
    size_t kept = 0;
    // Covers the whole list, unlike the walk above, so tweens made by callbacks are kept, and
    // those already killed are released.
    for (size_t i = 0; i < active_.size(); ++i) {
        const uint32_t index = active_[i];
        Tween& tween = *pool_[index];
        // Members belong to their sequence; a slot already released with its sequence is free.
        if (!tween.inUse_ || tween.inSequence_) {
            // A member leaves active_ for good here and is from then on reached through its
            // sequence's entries_.
            continue;
        }
        if (tween.killed_ || tween.completed_ || !tween.TargetAlive()) {
            Release(index);
            continue;
        }
        active_[kept++] = index;
    }
    active_.resize(kept);
    // Comes last, when active_ no longer holds indices of free slots that the shrinking pool would
    // leave dangling.
    GiveBackSlots();
}

// Only a free run at the top can go, since indices must stay valid: with 300 slots and slot 270
// the highest in use, 271 remain. A used top slot ends the check at once.
void TweenMgr::GiveBackSlots() {
    if (pool_.size() <= KEPT_SLOTS || pool_.back()->inUse_) {
        return;
    }
    size_t kept = pool_.size();
    while (kept > KEPT_SLOTS && !pool_[kept - 1]->inUse_) {
        --kept;
        // Reset has already raised the generation of a freed slot past its last handle, so the
        // maximum is a fresh value for each index given back.
        retiredGeneration_ = std::max(retiredGeneration_, pool_[kept]->generation_);
    }
    pool_.resize(kept);
    // Filtering breaks the heap order, which is why the heap is rebuilt afterwards.
    std::erase_if(free_, [kept](uint32_t index) { return index >= kept; });
    std::make_heap(free_.begin(), free_.end(), std::greater<>());
}

void TweenMgr::Release(uint32_t index) {
    Tween& tween = *pool_[index];
    if (!tween.inUse_) {
        return;
    }
    // Members go first, as Reset empties entries_ and nothing else would release them. Nested
    // sequences are handled by the recursion.
    for (const Tween::Entry& entry : tween.entries_) {
        if (At(entry.index, entry.generation) != nullptr) {
            Release(entry.index);
        }
    }
    tween.Reset();
    free_.push_back(index);
    std::push_heap(free_.begin(), free_.end(), std::greater<>());
}

size_t TweenMgr::ActiveCount() const {
    // Ended tweens stay listed until the next Update clears them, so they are filtered out here.
    return static_cast<size_t>(std::count_if(active_.begin(), active_.end(), [this](uint32_t index) {
        const Tween& tween = *pool_[index];
        return !tween.inSequence_ && !tween.killed_ && !tween.completed_;
    }));
}

void TweenMgr::ForgetObject(const GameObject* object) {
    for (TweenMgr* mgr = firstLive_; mgr != nullptr; mgr = mgr->nextLive_) {
        mgr->Forget(object);
    }
}

// Runs over the whole pool rather than active_, because sequence members are not listed there. The
// pointers are cleared along with the kill, so nothing can follow them before the slot is
// released.
void TweenMgr::Forget(const GameObject* object) {
    for (const auto& tween : pool_) {
        if (tween->inUse_ && tween->object_ == object) {
            tween->object_ = nullptr;
            tween->fadeable_ = nullptr;
            tween->killed_ = true;
            // The address may be reused by a new object that must not match KillTarget.
            tween->target_ = nullptr;
        }
    }
}

}  // namespace pawtel
