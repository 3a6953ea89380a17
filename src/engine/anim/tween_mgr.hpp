#pragma once

#include <glm/glm.hpp>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/anim/tween.hpp"

namespace pawtel {

class Fadeable;
class GameObject;

// Owns and advances every tween. Tweens live in a pool of slots: once it has held as many tweens
// as run at the same time, making, running and finishing tweens allocates nothing (a callback
// that captures more than two pointers is the caller's own allocation). New tweens take the
// lowest free slot, so the tweens running cluster at the bottom of the pool, and once a burst is
// over the free slots above them are given back, down to KEPT_SLOTS, more than ordinary play
// runs at once.
//
// A tween on a scene object stops silently, without its callbacks, as soon as the object is
// destroyed. Durations and delays below zero or not finite count as zero; a tween of zero
// duration jumps to its end on the next Update and fires its callbacks once.
//
// Instance() is the game's manager, advanced once per frame by the frame loop; tests and tools
// may make their own.
class TweenMgr {
  public:
    TweenMgr();
    ~TweenMgr();
    TweenMgr(const TweenMgr&) = delete;
    TweenMgr& operator=(const TweenMgr&) = delete;

    static TweenMgr& Instance();

    Tween& Move(GameObject& object, const glm::vec3& worldPosition, float duration);
    Tween& MoveLocal(GameObject& object, const glm::vec3& localPosition, float duration);
    Tween& Scale(GameObject& object, const glm::vec3& localScale, float duration);
    // To Euler angles in degrees, world or local.
    Tween& Rotate(GameObject& object, const glm::vec3& eulerDegrees, float duration);
    Tween& RotateLocal(GameObject& object, const glm::vec3& eulerDegrees, float duration);
    Tween& Fade(Fadeable& target, float alpha, float duration);
    Tween& Number(float from, float to, float duration, std::function<void(float)> setter);
    Tween& Number(double from, double to, float duration, std::function<void(double)> setter);
    Tween& OrthoSize(float from, float to, float duration, std::function<void(float)> setter);
    // Along a Catmull-Rom curve from the object's position through the waypoints (world or
    // local positions), at constant speed before easing.
    Tween& MovePath(GameObject& object, std::span<const glm::vec3> waypoints, float duration);
    Tween& MoveLocalPath(GameObject& object, std::span<const glm::vec3> waypoints, float duration);
    // Runs the callback after the delay.
    Tween& Call(float delay, TweenCallback callback);
    // As Call, for a callback about the object: it is dropped, uncalled, if the object is destroyed
    // first, so it never reaches through a pointer to an object that is gone.
    Tween& CallOn(GameObject& object, float delay, TweenCallback callback);
    Tween& Sequence();

    bool IsActive(TweenHandle handle) const;
    // The tween while it is active, else nullptr.
    Tween* Get(TweenHandle handle);
    // complete: jump to the end first, firing the completion callbacks.
    void Kill(TweenHandle handle, bool complete = false);
    // Every tween on the target (sequence members included); returns how many.
    int KillTarget(const void* target, bool complete = false);
    void KillAll();

    // Advances by this frame's scaled and unscaled time.
    void Update();
    void Update(float scaledSeconds, float unscaledSeconds);

    // Tweens made or running, sequence members excluded.
    size_t ActiveCount() const;
    static constexpr size_t KEPT_SLOTS = 256;
    // Slots the pool holds, in use or free: steady play must not keep raising it.
    size_t SlotCount() const { return pool_.size(); }
    // Called when a watched scene object goes away.
    static void ForgetObject(const GameObject* object);

  private:
    friend class Tween;

    Tween& Acquire(Tween::Kind kind, float duration);
    // The tween ends silently with the object, and KillTarget of the object finds it.
    static void Bind(Tween& tween, GameObject& object);
    Tween& ObjectTween(Tween::Kind kind, GameObject& object, const glm::vec3& value, float duration);
    Tween& PathTween(Tween::Kind kind, GameObject& object, std::span<const glm::vec3> waypoints,
                     float duration);
    Tween* At(uint32_t index, uint32_t generation);
    void Release(uint32_t index);
    // Frees the slots above the highest one in use, keeping at least KEPT_SLOTS.
    void GiveBackSlots();
    void Forget(const GameObject* object);

    std::vector<std::unique_ptr<Tween>> pool_;
    // A min-heap of free slot indices.
    std::vector<uint32_t> free_;
    // The highest generation a given-back slot reached: a slot made again at that index starts
    // there, so no handle to a tween of the old slot can match a tween of the new one.
    uint32_t retiredGeneration_ = 0;
    // Top-level tweens in the order they were made, which is the order they advance in.
    std::vector<uint32_t> active_;

    // Every live manager, so a destroyed object can reach them all without a registry that
    // could itself be destroyed first at exit.
    TweenMgr* nextLive_ = nullptr;
    static inline TweenMgr* firstLive_ = nullptr;
};

}  // namespace pawtel
