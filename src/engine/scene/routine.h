#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/ref.h"

class Component;
class Tween;
struct RunningRoutine;

/// What a routine can `co_await`, besides a `Tween`, a `RoutineHandle` and another `Routine`.
/// Every wait lasts at least until the next frame, except a condition that already holds and the end of this frame.
class Wait {
public:
    static Wait NextFrame() { return {Kind::GameTime, 0}; }
    static Wait EndOfFrame() { return {Kind::EndOfFrame, 0}; }
    static Wait Seconds(float seconds) { return {Kind::GameTime, seconds}; }
    static Wait RealSeconds(float seconds) { return {Kind::RealTime, seconds}; }

    /// GCC 12 corrupts a lambda with an owning capture that is written inside a `co_await` expression, so such a
    /// lambda is accepted only by name.
    template <class Condition>
    static Wait Until(Condition&& condition) {
        static_assert(std::is_lvalue_reference_v<Condition> || std::is_trivially_destructible_v<Condition>,
                      "name a condition with an owning capture in a local before the co_await");
        Wait wait{Kind::Condition, 0};
        wait.condition = condition;
        return wait;
    }

    bool await_ready() const { return kind == Kind::Condition && condition(); }
    void await_suspend(std::coroutine_handle<> step) const;
    void await_resume() const {}

private:
    friend class RoutineScheduler;
    enum class Kind { GameTime, RealTime, Condition, EndOfFrame };

    Wait(Kind waitKind, float waitSeconds) : kind(waitKind), seconds(waitSeconds) {}

    Kind kind;
    float seconds;
    std::function<bool()> condition;
};

/// A coroutine that resumes on later frames. It does nothing until a component starts it or a routine awaits it.
/// Take its parameters by value (objects as `Ref`), and never write one as a capturing lambda. As with `Wait::Until`,
/// name a capturing callback in a local before passing it to an awaited routine.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        std::exception_ptr failure;

        Routine get_return_object() { return Routine{std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    ~Routine() {
        if (frame) frame.destroy();
    }

    /// An awaited routine runs as a part of the awaiting one, and stops with it.
    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<> step);
    void await_resume() const {}

private:
    friend class RoutineScheduler;
    explicit Routine(std::coroutine_handle<promise_type> handle) : frame(handle) {}

    std::coroutine_handle<promise_type> frame;
};

/// A started routine. Empty by default, and harmless once the routine is over.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(Ref<RunningRoutine> started) : routine(started) {}

    bool IsRunning() const { return routine.Get() != nullptr; }
    /// A routine that stops itself still finishes its current step.
    void Stop();

    Wait operator co_await() const {
        return Wait::Until([started = routine] { return started.Get() == nullptr; });
    }

private:
    Ref<RunningRoutine> routine;
};

namespace Routines {
/// How many are running.
int Count();
}  // namespace Routines
