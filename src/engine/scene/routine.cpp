/*
 * Keeps the started routines in one list and resumes them once their waits are over. `current`
 * names the one being run, which is how a wait deep inside nested routines finds the entry to note
 * itself in. Only the innermost waiting frame is resumed; when it finishes, control passes to the
 * routine awaiting it.
 */
#include "engine/scene/routine.h"

#include <memory>
#include <vector>

#include "engine/core/clock.h"
#include "engine/scene/scene_object.h"

namespace engine {

// A started routine, with the routines that it is awaiting in turn. Stopping only marks it, as it
// may be the one that is running; the scheduler frees it later.
class RunningRoutine : public Tracked {
public:
    RunningRoutine(Component& owner, Routine started, bool isTask)
        : owner(&owner), isTask(isTask), routine(std::move(started)), waiter(routine.frame) {}

    bool IsOver() const { return stopped || !owner || routine.frame.done(); }
    void Stop() { stopped = true; }

    void BeginWait(std::coroutine_handle<> frame, Wait::Kind waitKind, double seconds) {
        waiter = frame;
        kind = waitKind;
        secondsLeft = seconds;
        waitingSince = Time::Frame();
    }

    void ResumeIfDue() {
        constexpr double kRounding = 1e-6;
        // A wait begun in this frame is left alone, even if the scheduler reaches it later in the
        // same frame.
        if (IsOver() || waitingSince == Time::Frame()) return;
        secondsLeft -= kind == Wait::Kind::ScaledSeconds ? Time::Delta() : Time::UnscaledDelta();
        // Sixty steps of 1/60 may leave a tiny remainder of one second; the margin keeps that from
        // costing another frame.
        if (secondsLeft <= kRounding) Resume();
    }

    void Resume() {
        // A routine may start another while it runs, so the outer one is put back afterwards.
        RunningRoutine* const interrupted = std::exchange(current, this);
        waiter.resume();
        current = interrupted;
        // Once the outermost frame is done, this rethrows an exception it stored, so that it gets
        // logged.
        if (routine.frame.done()) RunGuarded(owner->Object(), [this] { routine.await_resume(); });
    }

    static inline RunningRoutine* current = nullptr;
    const Handle<Component> owner;
    const bool isTask;

private:
    Routine routine;
    std::coroutine_handle<> waiter;
    Wait::Kind kind = Wait::Kind::Frame;
    double secondsLeft = 0;
    int64_t waitingSince = 0;
    bool stopped = false;
};

namespace {
std::vector<std::unique_ptr<RunningRoutine>> running;
}

void Wait::await_suspend(std::coroutine_handle<> waiter) const {
    RunningRoutine::current->BeginWait(waiter, kind, seconds);
}

void RoutineHandle::Stop() {
    if (routine) routine->Stop();
}

RoutineHandle routines::Start(Component& owner, Routine routine, bool survivesDeactivation) {
    running.push_back(
        std::make_unique<RunningRoutine>(owner, std::move(routine), survivesDeactivation));
    RunningRoutine* started = running.back().get();
    // This may start further routines and make `running` reallocate. `started` stays valid,
    // because the vector moves only the owning pointers.
    started->Resume();
    return RoutineHandle(started);
}

void routines::StopAllOf(const Component& owner) {
    for (const auto& routine : running) {
        if (routine->owner == &owner && !routine->isTask) routine->Stop();
    }
}

void routines::Resume() {
    // Counts by index and rereads the size, since a resumed routine may add to the list. Ended
    // ones are erased only after the loop, when none of them is running.
    for (size_t i = 0; i < running.size(); ++i) running[i]->ResumeIfDue();
    std::erase_if(running, [](const auto& routine) { return routine->IsOver(); });
}

void routines::Clear() { running.clear(); }

}  // namespace engine
