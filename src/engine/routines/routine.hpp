#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

#include "engine/routines/routine_frame_pool.hpp"

namespace pawtel {

// What a suspended routine waits for. A routine that awaits nothing special waits one frame.
struct WaitSeconds {
    float seconds;
    bool unscaled = false;
};
struct WaitFrames {
    int frames;
};
struct WaitUntil {
    std::function<bool()> condition;
};

class Routine;

// A resumable routine: a C++20 coroutine that suspends on WaitSeconds, WaitFrames, WaitUntil or
// on another Routine (which then runs inside it until it ends). RoutineRunner resumes it between
// frames.
class Routine {
  public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    enum class WaitKind { Frames, Seconds, Until, Child };

    struct promise_type {
        WaitKind waitKind = WaitKind::Frames;
        int framesLeft = 0;
        float secondsLeft = 0.0f;
        bool unscaled = false;
        std::function<bool()> condition;
        Handle child;

        static void* operator new(std::size_t bytes) { return RoutineFramePool::Take(bytes); }
        static void operator delete(void* frame, std::size_t bytes) noexcept {
            RoutineFramePool::Give(frame, bytes);
        }

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        std::suspend_always await_transform(WaitSeconds wait);
        std::suspend_always await_transform(WaitFrames wait);
        std::suspend_always await_transform(WaitUntil wait);
        // Runs the child at once up to its first suspension; the parent goes on when it ends.
        struct ChildAwaiter {
            Handle child;
            bool await_ready() const noexcept { return child.done(); }
            void await_suspend(std::coroutine_handle<>) const noexcept {}
            void await_resume() const noexcept {}
        };
        ChildAwaiter await_transform(Routine&& child);
        ChildAwaiter await_transform(Routine& child);
    };

    Routine() = default;
    explicit Routine(Handle handle) : handle_(handle) {}
    Routine(Routine&& other) noexcept
        : handle_(std::exchange(other.handle_, {})), begun_(std::exchange(other.begun_, false)) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool Valid() const { return static_cast<bool>(handle_); }
    bool Done() const { return !handle_ || handle_.done(); }
    // Resumes the routine if what it waits for has come; returns true once it has ended.
    // A routine that has not started yet runs to its first suspension.
    bool Step(float scaledSeconds, float unscaledSeconds);
    // Starts the routine: runs it up to its first suspension.
    void Begin();

  private:
    static bool StepHandle(Handle handle, float scaledSeconds, float unscaledSeconds);
    Handle handle_;
    bool begun_ = false;
};

using RoutineId = uint64_t;

}  // namespace pawtel
