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

// Owns and advances every tween. Tweens live in a pool that only grows: once it has held as many
// tweens as run at the same time, making, running and finishing tweens allocates nothing (a
// callback that captures more than two pointers is the caller's own allocation).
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
    // Slots ever made: the pool's high-water mark, which steady play must not keep raising.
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
    void Forget(const GameObject* object);

    std::vector<std::unique_ptr<Tween>> pool_;
    std::vector<uint32_t> free_;
    // Top-level tweens in the order they were made, which is the order they advance in.
    std::vector<uint32_t> active_;

    // Every live manager, so a destroyed object can reach them all without a registry that
    // could itself be destroyed first at exit.
    TweenMgr* nextLive_ = nullptr;
    static inline TweenMgr* firstLive_ = nullptr;
};

}  // namespace pawtel
