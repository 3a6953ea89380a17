/*
 * Plays one animation, or a sequence of them, by turning an absolute time into a value instead of
 * adding up small changes. Goto drives it: it takes the time since creation, subtracts the delay,
 * has Begin fix start and end once, and works out the loop and the fraction inside it. ApplyLoop
 * mirrors and eases that fraction, and Apply writes the result to the target. A sequence takes the
 * same path, but its Apply calls Goto on its members with their own local times. Ending a tween
 * only sets flags here; TweenMgr later recycles the slot through Reset.
 */
#include "engine/anim/tween.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/anim/fadeable.hpp"
#include "engine/anim/transform_rotation.hpp"
#include "engine/anim/tween_mgr.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/services/log.hpp"

namespace pawtel {
namespace {

// A path whose first waypoint lies within this distance of the start gets no extra start point.
constexpr float SAME_POINT = 1e-4f;

float SafeSeconds(float seconds, const char* what) {
    if (std::isfinite(seconds) && seconds >= 0.0f) {
        return seconds;
    }
    Log::WarningF("Tween: {} {} is not a time, 0 used", what, seconds);
    return 0.0f;
}

bool IsFinite(const glm::vec3& value) {
    return std::isfinite(value.x) && std::isfinite(value.y) && std::isfinite(value.z);
}

}  // namespace

Tween& Tween::SetEase(Ease ease) {
    ease_ = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    delay_ = SafeSeconds(seconds, "delay");
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    // Zero becomes 1 and -5 becomes INFINITE_LOOPS, so loops_ is either endless or at least 1,
    // which the loops_ - 1 in Goto and Complete relies on.
    loops_ = loops < 0 ? INFINITE_LOOPS : std::max(1, loops);
    loopType_ = type;
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    relative_ = relative;
    return *this;
}

Tween& Tween::SetUnscaled(bool unscaled) {
    unscaled_ = unscaled;
    return *this;
}

Tween& Tween::SetTarget(const void* target) {
    target_ = target;
    return *this;
}

Tween& Tween::SetRotateMode(RotateMode mode) {
    rotateMode_ = mode;
    return *this;
}

Tween& Tween::SetPathResolution(int samplesPerSegment) {
    // Read when Begin builds the curve, so a change after the tween has started has no effect.
    pathResolution_ = std::max(1, samplesPerSegment);
    return *this;
}

Tween& Tween::From(const glm::vec3& start) {
    fromVector_ = start;
    hasFrom_ = true;
    return *this;
}

Tween& Tween::From(double start) {
    // Number tweens hold their start here from creation, so this replaces it. A fade also needs
    // hasFrom_, or Begin would read the current alpha over it.
    startNumber_ = start;
    hasFrom_ = true;
    return *this;
}

Tween& Tween::OnUpdate(TweenCallback callback) {
    onUpdate_ = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(TweenCallback callback) {
    onComplete_ = std::move(callback);
    return *this;
}

// A delay of 0.5 and a duration of 2 played 3 times give 6.5 seconds.
float Tween::TotalTime() const {
    if (loops_ == INFINITE_LOOPS) {
        return std::numeric_limits<float>::max();
    }
    return delay_ + duration_ * static_cast<float>(loops_);
}

// The child's length is measured here, so its delay and loops must be set before it is added:
// later changes do not stretch duration_. A refused child returns 0 and leaves the timeline as it
// was.
float Tween::AddChild(TweenHandle handle, float start) {
    Tween* child = kind_ == Kind::Sequence ? mgr_->Get(handle) : nullptr;
    // A tween inside itself would make Goto recurse without end, and one with two parents would be
    // moved along two timelines at once.
    if (child == nullptr || child == this || child->inSequence_) {
        Log::Error("Tween: only a sequence takes a running tween that is not already in a sequence");
        return 0.0f;
    }
    float length = child->TotalTime();
    if (child->loops_ == INFINITE_LOOPS) {
        Log::Warning("Tween: a sequence plays an endless tween once");
        // An endless child would report the largest float as its length and push everything behind
        // it out of reach.
        child->loops_ = 1;
        length = child->TotalTime();
    }
    child->inSequence_ = true;
    entries_.push_back({handle.index, handle.generation, start});
    // A child lying inside the timeline does not lengthen it: with 1.0 second so far, a child of
    // 0.3 at 0.2 leaves 1.0, while one at 0.9 makes it 1.2.
    duration_ = std::max(duration_, start + length);
    return length;
}

Tween& Tween::Append(TweenHandle child) {
    // Remembered before the cursor moves, so Join can start beside this child. With the cursor at
    // 0.4, appending 0.6 seconds leaves the start at 0.4 and the cursor at 1.0.
    lastAppendStart_ = cursor_;
    cursor_ += AddChild(child, cursor_);
    return *this;
}

Tween& Tween::Join(TweenHandle child) {
    AddChild(child, lastAppendStart_);
    return *this;
}

Tween& Tween::Insert(float atSeconds, TweenHandle child) {
    AddChild(child, SafeSeconds(atSeconds, "insert time"));
    return *this;
}

Tween& Tween::AppendInterval(float seconds) {
    cursor_ += SafeSeconds(seconds, "interval");
    // Raised here too, so an interval at the very end still delays the completion of the sequence.
    duration_ = std::max(duration_, cursor_);
    return *this;
}

Tween& Tween::AppendCallback(TweenCallback callback) {
    // Checked before Call, which would otherwise leave behind a stand-alone tween that fires the
    // callback by itself.
    if (kind_ != Kind::Sequence) {
        Log::Error("Tween: only a sequence takes a callback step");
        return *this;
    }
    Tween& step = mgr_->Call(0.0f, std::move(callback));
    lastAppendStart_ = cursor_;
    // The step has no length, so the cursor stays and the next Append starts at the same moment.
    AddChild(step.Handle(), cursor_);
    return *this;
}

void Tween::Reset() {
    const uint32_t index = index_;
    // The new generation makes every handle to the finished tween stale before the slot is used
    // again.
    const uint32_t generation = generation_ + 1;
    TweenMgr* mgr = mgr_;
    // Keeps the vectors' capacity (waypoints, curve, entries) for the next tween in this slot.
    std::vector<glm::vec3> waypoints = std::move(waypoints_);
    std::vector<Entry> entries = std::move(entries_);
    CatmullRomCurve curve = std::move(curve_);
    *this = Tween();
    waypoints.clear();
    entries.clear();
    waypoints_ = std::move(waypoints);
    entries_ = std::move(entries);
    curve_ = std::move(curve);
    index_ = index;
    generation_ = generation;
    mgr_ = mgr;
}

bool Tween::TargetAlive() const {
    // Tweens that watch no object, such as number tweens and plain calls, count as alive here.
    return !watchesObject_ || (object_ != nullptr && !object_->IsDestroyed());
}

glm::vec3 Tween::CurrentVector() const {
    switch (kind_) {
        case Kind::Move:
        case Kind::Path:
            return object_->transform.WorldPosition();
        case Kind::MoveLocal:
        case Kind::PathLocal:
            return object_->transform.LocalPosition();
        case Kind::Scale:
            return object_->transform.LocalScale();
        default:
            // Rotation kinds end up here; glm returns the Euler angles in radians, the tween works
            // in degrees.
            return glm::degrees(glm::eulerAngles(CurrentRotation()));
    }
}

glm::quat Tween::CurrentRotation() const {
    return kind_ == Kind::Rotate ? WorldRotation(object_->transform) : object_->transform.LocalRotation();
}

// Runs once per tween, guarded by started_, because a relative path shifts its waypoints in place
// and a second run would shift them again. The target must be alive, as the current value is read
// from it. Replays in later loops reuse the start captured here.
void Tween::Begin() {
    started_ = true;
    switch (kind_) {
        case Kind::Move:
        case Kind::MoveLocal:
        case Kind::Scale:
            startVector_ = hasFrom_ ? fromVector_ : CurrentVector();
            endVector_ = relative_ ? startVector_ + givenVector_ : givenVector_;
            break;
        case Kind::Rotate:
        case Kind::RotateLocal:
            startVector_ = hasFrom_ ? fromVector_ : CurrentVector();
            endVector_ = relative_ ? startVector_ + givenVector_ : givenVector_;
            startRotation_ = hasFrom_ ? glm::quat(glm::radians(fromVector_)) : CurrentRotation();
            // Multiplying on the right turns about the object's own axes as they stand at the
            // start. The Euler vectors above are kept as well, since Beyond360 interpolates those.
            endRotation_ = relative_ ? startRotation_ * glm::quat(glm::radians(givenVector_))
                                     : glm::quat(glm::radians(givenVector_));
            break;
        case Kind::Fade:
            startNumber_ = hasFrom_ ? startNumber_ : static_cast<double>(fadeable_->GetAlpha());
            endNumber_ = relative_ ? startNumber_ + givenNumber_ : givenNumber_;
            break;
        case Kind::Float:
        case Kind::Double:
            endNumber_ = relative_ ? startNumber_ + givenNumber_ : givenNumber_;
            break;
        case Kind::Path:
        case Kind::PathLocal: {
            const glm::vec3 start = hasFrom_ ? fromVector_ : CurrentVector();
            if (relative_) {
                for (glm::vec3& point : waypoints_) {
                    point += start;
                }
            }
            if (waypoints_.empty() || glm::distance(waypoints_.front(), start) > SAME_POINT) {
                waypoints_.insert(waypoints_.begin(), start);
            }
            curve_.Build(waypoints_, false, pathResolution_);
            break;
        }
        case Kind::Callback:
        case Kind::Sequence:
            break;
    }
    // Kinds that use only one of the two ends leave the other at its finite default, so one test
    // serves both vectors and numbers.
    if (!IsFinite(endVector_) || !std::isfinite(endNumber_)) {
        Log::Error("Tween: the end value is not a number, the tween holds its start");
        endVector_ = startVector_;
        endRotation_ = startRotation_;
        endNumber_ = startNumber_;
    }
}

void Tween::Apply(float eased) {
    switch (kind_) {
        case Kind::Move:
            object_->transform.SetWorldPosition(glm::mix(startVector_, endVector_, eased));
            break;
        case Kind::MoveLocal:
            object_->transform.SetLocalPosition(glm::mix(startVector_, endVector_, eased));
            break;
        case Kind::Scale:
            object_->transform.SetLocalScale(glm::mix(startVector_, endVector_, eased));
            break;
        case Kind::Rotate:
        case Kind::RotateLocal: {
            const glm::quat rotation =
                rotateMode_ == RotateMode::Beyond360
                    ? glm::quat(glm::radians(glm::mix(startVector_, endVector_, eased)))
                    : glm::slerp(startRotation_, endRotation_, eased);
            if (kind_ == Kind::Rotate) {
                SetWorldRotation(object_->transform, rotation);
            } else {
                object_->transform.SetLocalRotation(rotation);
            }
            break;
        }
        case Kind::Fade:
            fadeable_->SetAlpha(static_cast<float>(startNumber_ + (endNumber_ - startNumber_) * static_cast<double>(eased)));
            break;
        case Kind::Float:
            if (floatSetter_) {
                floatSetter_(static_cast<float>(startNumber_ + (endNumber_ - startNumber_) * static_cast<double>(eased)));
            }
            break;
        case Kind::Double:
            if (doubleSetter_) {
                doubleSetter_(startNumber_ + (endNumber_ - startNumber_) * static_cast<double>(eased));
            }
            break;
        case Kind::Path: {
            // The eased value is scaled to a distance along the curve, so unevenly spaced
            // waypoints do not change the speed.
            object_->transform.SetWorldPosition(curve_.PointAt(eased * curve_.Length()));
            break;
        }
        case Kind::PathLocal:
            object_->transform.SetLocalPosition(curve_.PointAt(eased * curve_.Length()));
            break;
        case Kind::Callback:
            break;
        case Kind::Sequence: {
            const float time = eased * duration_;
            for (const Entry& entry : entries_) {
                // At, unlike Get, also finds completed members, which must still be moved when the
                // sequence plays again or runs backwards.
                if (Tween* child = mgr_->At(entry.index, entry.generation)) {
                    child->Goto(time - entry.start);
                }
            }
            break;
        }
    }
}

void Tween::ApplyLoop(int loop, float fraction) {
    // Loops count from 0, so a yoyo mirrors loops 1, 3 and so on. At fraction 0.25 loop 1 shows
    // progress 0.75, and a yoyo of two loops ends back at its start.
    const bool backwards = loopType_ == LoopType::Yoyo && loop % 2 == 1;
    const float progress = backwards ? 1.0f - fraction : fraction;
    // A sequence's time passes through uneased; its members apply their own easing.
    Apply(kind_ == Kind::Sequence ? progress : EaseValue(ease_, progress));
}

// Clears completion so that member callbacks can fire again in the next loop, down through nested
// sequences. started_ stays set, so members keep their first start values.
void Tween::RestartChildren() {
    for (const Entry& entry : entries_) {
        if (Tween* child = mgr_->At(entry.index, entry.generation)) {
            child->completed_ = false;
            child->lastLoop_ = 0;
            child->RestartChildren();
        }
    }
}

// Takes an absolute time, so large steps and jumps backwards are allowed. A dead target marks the
// tween killed without any callback.
void Tween::Goto(float time) {
    if (killed_) {
        return;
    }
    if (!TargetAlive()) {
        killed_ = true;
        return;
    }
    const float local = time - delay_;
    if (local < 0.0f) {
        // Only a sequence running backwards (yoyo) moves a member before its start.
        if (started_) {
            // A member that has not started is left alone, so its start value is not captured too
            // early.
            ApplyLoop(0, 0.0f);
        }
        return;
    }
    if (!started_) {
        Begin();
    }
    if (duration_ <= 0.0f) {
        // Handled apart because the loop arithmetic below divides by duration_.
        Apply(kind_ == Kind::Sequence ? 1.0f : EaseValue(ease_, 1.0f));
    } else {
        int loop = 0;
        float fraction = 1.0f;
        // With a duration of 2 and 3 loops, a local time of 5 gives loop 2 at fraction 0.5, and
        // from 6 on it is finished. The fraction is then exactly 1, so a sequence reaches
        // callbacks placed at its very end.
        const bool finished = loops_ != INFINITE_LOOPS && local >= duration_ * static_cast<float>(loops_);
        if (finished) {
            loop = loops_ - 1;
        } else {
            loop = static_cast<int>(local / duration_);
            fraction = std::clamp(local / duration_ - static_cast<float>(loop), 0.0f, 1.0f);
        }
        if (loop > lastLoop_) {
            // Close the loop that was running so its last steps (sequence callbacks) are not lost.
            ApplyLoop(lastLoop_, 1.0f);
            RestartChildren();
        }
        lastLoop_ = loop;
        ApplyLoop(loop, fraction);
        if (!finished) {
            completed_ = false;
            if (onUpdate_) {
                onUpdate_();
            }
            return;
        }
    }
    if (onUpdate_) {
        onUpdate_();
    }
    if (!completed_) {
        // Set before the callback, so killing this tween from inside it finds it inactive and
        // cannot complete it twice.
        completed_ = true;
        if (onComplete_) {
            onComplete_();
        }
    }
}

void Tween::Complete() {
    if (killed_ || completed_ || !TargetAlive()) {
        return;
    }
    if (!started_) {
        Begin();
    }
    // The last loop decides where a yoyo comes to rest; an endless tween has none, so it takes the
    // end of its first loop.
    const int last = loops_ == INFINITE_LOOPS ? 0 : loops_ - 1;
    lastLoop_ = last;
    ApplyLoop(last, 1.0f);
    if (onUpdate_) {
        onUpdate_();
    }
    completed_ = true;
    if (onComplete_) {
        onComplete_();
    }
}

}  // namespace pawtel
