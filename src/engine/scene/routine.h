// Work spread over frames, written top to bottom:
//
//     Routine Door::CloseLater() {
//         co_await Seconds(2);
//         co_await Swing();  // another routine
//     }
//     StartRoutine(CloseLater());
//
// A routine's parameters outlive the call, so take them by value (handles for objects). A lambda
// that is a routine must not capture.
#pragma once

#include <coroutine>
#include <exception>
#include <utility>

#include "engine/core/handle.h"

namespace engine {

// What a routine is waiting for. Every wait lasts at least until the next frame. It is a class,
// not an aggregate, because g++ 12 mishandles aggregate temporaries inside co_await.
class Wait {
public:
    enum class Kind { Frame, ScaledSeconds, UnscaledSeconds };

    Wait(Kind kind, double seconds) : kind(kind), seconds(seconds) {}

    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<> waiter) const;
    void await_resume() const {}

private:
    Kind kind;
    double seconds;
};

// These take only numbers, so nothing with a destructor can slip into a co_await expression. To
// wait for a condition, write `while (!condition) co_await NextFrame();`.
inline Wait NextFrame() { return {Wait::Kind::Frame, 0}; }
// Stands still in a pause and drags in slow motion.
inline Wait Seconds(float seconds) { return {Wait::Kind::ScaledSeconds, seconds}; }
inline Wait RealMilliseconds(int milliseconds) {
    return {Wait::Kind::UnscaledSeconds, milliseconds / 1000.0};
}

// Does nothing until it is started by a component or awaited by another routine.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct ReturnToCaller : std::suspend_always {
        std::coroutine_handle<> await_suspend(Frame frame) noexcept {
            return frame.promise().caller;
        }
    };
    struct promise_type {
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    ~Routine() {
        if (frame) frame.destroy();
    }

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) {
        frame.promise().caller = caller;
        return frame;
    }
    void await_resume() const {
        if (frame.promise().error) std::rethrow_exception(frame.promise().error);
    }

private:
    friend class RunningRoutine;
    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

class Component;
class RunningRoutine;

// Lets the starter of a routine stop it. Harmless once the routine has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(Handle<RunningRoutine> routine) : routine(routine) {}

    void Stop();

private:
    Handle<RunningRoutine> routine;
};

// The scheduler behind Component::StartRoutine and StartTask.
namespace routines {
RoutineHandle Start(Component& owner, Routine routine, bool survivesDeactivation);
// But for its tasks.
void StopAllOf(const Component& owner);
// Resumes the routines whose wait is over, in starting order.
void Resume();
void Clear();
}  // namespace routines

}  // namespace engine
