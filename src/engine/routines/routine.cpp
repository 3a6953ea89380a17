/*
 * Runs coroutines by polling. A co_await passes through an await_transform overload, which records
 * in the promise what is awaited; StepHandle later tests that record and resumes the coroutine
 * once it is met. An awaited routine's handle moves into the parent's promise, so stepping the
 * outer routine also steps the nested one.
 */
#include "engine/routines/routine.hpp"

#include <exception>

#include "engine/services/log.hpp"

namespace pawtel {

// Logging here keeps the exception from reaching whoever resumed the routine. The coroutine then
// counts as done, so a waiting parent goes on as after a normal end.
void Routine::promise_type::unhandled_exception() {
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& error) {
        Log::ErrorF("routine ended by an error: {}", error.what());
    } catch (...) {
        Log::Error("routine ended by an unknown error");
    }
}

std::suspend_always Routine::promise_type::await_transform(WaitSeconds wait) {
    waitKind = WaitKind::Seconds;
    secondsLeft = wait.seconds;
    unscaled = wait.unscaled;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitFrames wait) {
    waitKind = WaitKind::Frames;
    framesLeft = wait.frames;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitUntil wait) {
    waitKind = WaitKind::Until;
    condition = std::move(wait.condition);
    return {};
}

Routine::promise_type::ChildAwaiter Routine::promise_type::await_transform(Routine&& child) {
    return await_transform(child);
}

Routine::promise_type::ChildAwaiter Routine::promise_type::await_transform(Routine& child) {
    // The parent's frame takes over the child's frame and destroys it when the parent goes.
    this->child = std::exchange(child.handle_, {});
    if (this->child) {
        this->child.resume();
    }
    waitKind = WaitKind::Child;
    return ChildAwaiter{this->child};
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) {
            handle_.destroy();
        }
        handle_ = std::exchange(other.handle_, {});
        begun_ = std::exchange(other.begun_, false);
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) {
        handle_.destroy();
    }
}

void Routine::Begin() {
    // The flag is set before resuming, so a Begin call made from inside the running routine does
    // nothing.
    if (handle_ && !begun_) {
        begun_ = true;
        handle_.resume();
    }
}

bool Routine::Step(float scaledSeconds, float unscaledSeconds) {
    if (!handle_) {
        return true;
    }
    // The first step ignores the elapsed time, so a wait that starts here is not shortened by the
    // current frame.
    if (!begun_) {
        Begin();
        return handle_.done();
    }
    return StepHandle(handle_, scaledSeconds, unscaledSeconds);
}

bool Routine::StepHandle(Handle handle, float scaledSeconds, float unscaledSeconds) {
    if (handle.done()) {
        return true;
    }
    promise_type& promise = handle.promise();
    bool ready = false;
    switch (promise.waitKind) {
        case WaitKind::Frames:
            // WaitFrames{3} counts 2, 1, 0 and resumes on the third step; zero or a negative count
            // still waits for one.
            ready = --promise.framesLeft <= 0;
            break;
        case WaitKind::Seconds:
            // Overshoot is dropped: with 0.1 left, a step of 0.25 resumes the routine, and its
            // next wait starts at full length.
            promise.secondsLeft -= promise.unscaled ? unscaledSeconds : scaledSeconds;
            ready = promise.secondsLeft <= 0.0f;
            break;
        case WaitKind::Until:
            // An empty condition counts as met, since calling an empty std::function throws.
            ready = !promise.condition || promise.condition();
            break;
        case WaitKind::Child:
            // A child that ends during this step lets its parent resume in the same step.
            ready = !promise.child || StepHandle(promise.child, scaledSeconds, unscaledSeconds);
            break;
    }
    if (!ready) {
        return false;
    }
    // The old wait is cleared before resuming because the resumed body writes its next wait into
    // these same fields; clearing afterwards would erase it.
    if (promise.child) {
        promise.child.destroy();
        promise.child = {};
    }
    promise.condition = nullptr;
    promise.waitKind = WaitKind::Frames;
    promise.framesLeft = 1;
    handle.resume();
    return handle.done();
}

}  // namespace pawtel
