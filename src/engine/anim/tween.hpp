#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/anim/catmull_rom_curve.hpp"
#include "engine/anim/ease.hpp"

namespace pawtel {

class Fadeable;
class GameObject;
class TweenMgr;

using TweenCallback = std::function<void()>;

enum class LoopType : uint8_t { Restart, Yoyo };
// Shortest turns the short way between two orientations; Beyond360 interpolates the Euler angles
// as written, so a turn of 1080 degrees spins three times.
enum class RotateMode : uint8_t { Shortest, Beyond360 };
inline constexpr int INFINITE_LOOPS = -1;
// Samples per segment of the curve a path tween follows.
inline constexpr int DEFAULT_PATH_RESOLUTION = 10;

// Names a tween across frames. A handle outlives its tween safely: once the tween has finished
// or been killed, TweenMgr answers "not active" for it, even after the slot has been reused.
struct TweenHandle {
    static constexpr uint32_t NONE = UINT32_MAX;
    uint32_t index = NONE;
    uint32_t generation = 0;
    bool IsSet() const { return index != NONE; }
};

// One animation of a value from a start to an end over a duration, or a sequence of them. Made by
// TweenMgr, which owns and recycles it: keep the handle, not the reference, beyond the frame.
// The start value is read when the delay has passed, so a tween queued behind another starts
// from where the first one ended. Settings return the tween so they chain:
//   mgr.Move(box, target, 0.4f).SetEase(Ease::InSine).OnComplete([this] { Land(); });
class Tween {
  public:
    // Every pooled tween has room for a path of this many points (the start point included).
    static constexpr size_t RESERVED_PATH_POINTS = 8;

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    // loops: how many times it plays (INFINITE_LOOPS for ever); Yoyo plays every second loop
    // backwards.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // The end value is added to the start instead of replacing it.
    Tween& SetRelative(bool relative = true);
    // Runs on unscaled frame time (not slowed by the time scale).
    Tween& SetUnscaled(bool unscaled = true);
    // What TweenMgr::KillTarget matches; object tweens target their object, fades their Fadeable.
    Tween& SetTarget(const void* target);
    Tween& SetRotateMode(RotateMode mode);
    Tween& SetPathResolution(int samplesPerSegment);
    // Starts from this value instead of the current one.
    Tween& From(const glm::vec3& start);
    Tween& From(double start);
    // After every step that changed the value, also the last one.
    Tween& OnUpdate(TweenCallback callback);
    // Once, when the last loop ends (not when killed, unless killed with complete).
    Tween& OnComplete(TweenCallback callback);

    // Sequences only (TweenMgr::Sequence): the sequence takes over the child, which then runs
    // only as part of it. Append starts the child where the sequence currently ends, Join with
    // the previous Append, Insert at a given time.
    Tween& Append(TweenHandle child);
    Tween& Join(TweenHandle child);
    Tween& Insert(float atSeconds, TweenHandle child);
    Tween& AppendInterval(float seconds);
    Tween& AppendCallback(TweenCallback callback);

    TweenHandle Handle() const { return {index_, generation_}; }
    // One loop, without the delay.
    float Duration() const { return duration_; }
    // Delay plus every loop; a very large number for infinite loops.
    float TotalTime() const;

  private:
    friend class TweenMgr;

    enum class Kind : uint8_t {
        Move,
        MoveLocal,
        Scale,
        Rotate,
        RotateLocal,
        Fade,
        Float,
        Double,
        Path,
        PathLocal,
        Callback,
        Sequence
    };
    struct Entry {
        uint32_t index;
        uint32_t generation;
        float start;
    };

    void Reset();
    bool TargetAlive() const;
    void Goto(float time);
    void Complete();
    void Begin();
    void ApplyLoop(int loop, float fraction);
    void Apply(float eased);
    // The child's length in the sequence; 0 when it was refused.
    float AddChild(TweenHandle child, float start);
    void RestartChildren();
    glm::vec3 CurrentVector() const;
    glm::quat CurrentRotation() const;

    TweenMgr* mgr_ = nullptr;
    uint32_t index_ = 0;
    uint32_t generation_ = 0;
    Kind kind_ = Kind::Callback;
    Ease ease_ = DEFAULT_EASE;
    LoopType loopType_ = LoopType::Restart;
    RotateMode rotateMode_ = RotateMode::Shortest;
    bool inUse_ = false;
    bool relative_ = false;
    bool unscaled_ = false;
    bool hasFrom_ = false;
    bool started_ = false;
    bool completed_ = false;
    bool killed_ = false;
    bool inSequence_ = false;
    // The object whose destruction ends the tween silently; cleared when it is destroyed.
    bool watchesObject_ = false;
    GameObject* object_ = nullptr;
    Fadeable* fadeable_ = nullptr;
    const void* target_ = nullptr;

    float duration_ = 0.0f;
    float delay_ = 0.0f;
    // Seconds since the tween was made, delay included.
    float position_ = 0.0f;
    int loops_ = 1;
    int lastLoop_ = 0;

    glm::vec3 givenVector_{0.0f};
    glm::vec3 fromVector_{0.0f};
    glm::vec3 startVector_{0.0f};
    glm::vec3 endVector_{0.0f};
    glm::quat startRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::quat endRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    double givenNumber_ = 0.0;
    double startNumber_ = 0.0;
    double endNumber_ = 0.0;

    std::function<void(float)> floatSetter_;
    std::function<void(double)> doubleSetter_;
    TweenCallback onUpdate_;
    TweenCallback onComplete_;

    std::vector<glm::vec3> waypoints_;
    CatmullRomCurve curve_;
    int pathResolution_ = DEFAULT_PATH_RESOLUTION;

    std::vector<Entry> entries_;
    float cursor_ = 0.0f;
    float lastAppendStart_ = 0.0f;
};

}  // namespace pawtel
