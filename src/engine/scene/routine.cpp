/*
 * Runs coroutines over many frames. Starting one resumes it up to its first wait, and two engine
 * phases later resume those whose wait is due. An awaited object reports back through `current`,
 * which either records a wait or pushes an inner routine onto the stack.
 */
#include "engine/scene/routine.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"

struct RunningRoutine : Referable {
    RunningRoutine(const Component& host, Routine started) : owner(host.GetLifetime()), outermost(std::move(started)) {}

    // Over once finished or stopped, which expires the record, or once the owner is gone.
    bool IsOver() const { return !GetLifetime().IsAlive() || !owner.IsAlive(); }
    using Referable::Expire;

    Lifetime owner;
    Routine outermost;
    /// The outermost routine and those it awaits, which its frame owns.
    std::vector<std::coroutine_handle<Routine::promise_type>> stack;
    std::optional<Wait> wait;
    double waitingSince = 0;  ///< On the clock that `wait` reads.
    long waitingSinceFrame = 0;
};

class RoutineScheduler : public Referable {
public:
    RoutineScheduler() {
        Engine::Current().On(Phase::Routines).Subscribe(this, [this] { ResumeDue(false); });
        Engine::Current().On(Phase::EndOfFrame).Subscribe(this, [this] { ResumeDue(true); });
    }

    RoutineHandle Start(Component& host, Routine routine) {
        RunningRoutine& running = *routines.emplace_back(std::make_unique<RunningRoutine>(host, std::move(routine)));
        running.stack.push_back(running.outermost.frame);
        const RoutineHandle handle{&running};
        std::erase_if(host.routines, [](const RoutineHandle& old) { return !old.IsRunning(); });
        // Listed before the first step, so that `StopAllRoutines` called within that step finds
        // it.
        host.routines.push_back(handle);
        Resume(running);
        return handle;
    }

    void BeginWait(const Wait& wait) {
        current->wait = wait;
        current->waitingSince = wait.kind == Wait::Kind::RealTime ? Time::Real() : Time::Now();
        current->waitingSinceFrame = Time::FrameCount();
    }

    void Enter(const Routine& inner) { current->stack.push_back(inner.frame); }

    int Count() const {
        return std::ranges::count_if(routines, [](const auto& routine) { return !routine->IsOver(); });
    }

private:
    static bool IsDue(const RunningRoutine& routine, bool endOfFrame) {
        const Wait& wait = *routine.wait;
        if (endOfFrame || wait.kind == Wait::Kind::EndOfFrame) return endOfFrame && wait.kind == Wait::Kind::EndOfFrame;
        if (wait.kind == Wait::Kind::Condition) return wait.condition();
        const double now = wait.kind == Wait::Kind::RealTime ? Time::Real() : Time::Now();
        // The frame check makes even a wait of 0 seconds last until a later frame. The small
        // tolerance absorbs rounding: 0.0999995 seconds passed is enough for 0.1.
        return Time::FrameCount() > routine.waitingSinceFrame && now - routine.waitingSince >= wait.seconds - 1e-6;
    }

    void ResumeDue(bool endOfFrame) {
        // A resumed routine may start others, which grows the list. The index stays valid, and the
        // count taken beforehand leaves the newcomers, whose first step has already run, to the
        // next pass.
        for (size_t i = 0, count = routines.size(); i < count; ++i) {
            RunningRoutine& routine = *routines[i];
            if (!routine.IsOver() && IsDue(routine, endOfFrame)) Resume(routine);
        }
        std::erase_if(routines, [](const auto& routine) { return routine->IsOver(); });
    }

    void Resume(RunningRoutine& routine) {
        // A step may start another routine, which nests this call; the caller is put back so that
        // its own awaits reach it again.
        RunningRoutine* const caller = std::exchange(current, &routine);
        std::exception_ptr failure;
        routine.wait.reset();
        while (!routine.wait && !routine.stack.empty() && !failure) {
            // Copied, because the step may push an inner routine and move the stack's storage.
            // That inner one is resumed next, and when it ends the outer one goes on in the same
            // pass.
            const auto step = routine.stack.back();
            step.resume();
            if (!step.done()) continue;
            failure = step.promise().failure;
            routine.stack.pop_back();
        }
        current = caller;
        if (!routine.wait) routine.Expire();
        // Thrown only after `current` is restored and the routine expired. A failure in an inner
        // routine ends the whole stack and is not passed to the awaiting one.
        if (failure) std::rethrow_exception(failure);
    }

    std::vector<std::unique_ptr<RunningRoutine>> routines;
    RunningRoutine* current = nullptr;
};

void Wait::await_suspend(std::coroutine_handle<>) const { Subsystem<RoutineScheduler>().BeginWait(*this); }

void Routine::await_suspend(std::coroutine_handle<>) { Subsystem<RoutineScheduler>().Enter(*this); }

void RoutineHandle::Stop() {
    // Only marks the record; the frame is destroyed in a later sweep, so a routine can stop
    // itself.
    if (routine) routine->Expire();
}

int Routines::Count() { return Subsystem<RoutineScheduler>().Count(); }

RoutineHandle Component::StartRoutine(Routine routine) {
    if (object->ActiveInHierarchy()) return Subsystem<RoutineScheduler>().Start(*this, std::move(routine));
    Log::Warning("A routine cannot start on the inactive {}", object->Path());
    return {};
}
