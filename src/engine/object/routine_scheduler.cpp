/*
 * Runs coroutines step by step on behalf of host components. A routine takes its first step inside
 * `Start`, and `ResumeDue` then resumes it whenever its wait is over, until it finishes or is
 * stopped. Stopping marks a run and frees its frames, but its list entry stays until the sweep
 * that ends `ResumeDue`, so the indices of a walk hold while routines start and stop one another.
 */
#include "engine/object/routine_scheduler.h"

#include "engine/object/clock.h"
#include "engine/object/log.h"

namespace engine {
namespace {

using detail::RunningRoutine;

bool ConditionHolds(RunningRoutine& run) {
    bool holds = false;
    // If the condition stops its own routine, `Stop` merely sets the mark, as freeing the wait
    // would destroy the function being called. The check below then finishes the job.
    run.executing = true;
    const bool answered = Guarded(run.host.Get(), [&] { holds = run.wait.condition(); });
    run.executing = false;
    if (!answered || run.stopped) {
        run.Stop();
        return false;
    }
    return holds;
}

bool IsDueAfterUpdate(RunningRoutine& run) {
    // A wait begun in frame 10 is first examined in frame 11, however short it is.
    if (run.waitingSinceFrame == Time::Frame()) {
        return false;
    }
    switch (run.wait.kind) {
        case Wait::Kind::Frame:
            return true;
        case Wait::Kind::Scaled:
            return Time::Now() + Clock::kTolerance >= run.wait.until;
        case Wait::Kind::Unscaled:
            return Time::UnscaledNow() + Clock::kTolerance >= run.wait.until;
        case Wait::Kind::Condition:
            return ConditionHolds(run);
        case Wait::Kind::EndOfFrame:
            break;
    }
    return false;
}

}  // namespace

void RunningRoutine::Stop() {
    stopped = true;
    if (!executing) {
        // The frames' destructors may stop this routine again, so they are taken out first.
        const Pin<Component> formerHost = std::move(host);
        const std::optional<Routine> frames = std::exchange(outermost, std::nullopt);
        const Wait formerWait = std::exchange(wait, {});
    }
}

RoutineHandle RoutineScheduler::Start(Component& host, Routine routine) {
    if (routine.await_ready()) {
        return {};
    }
    const auto run = std::make_shared<RunningRoutine>();
    run->host = host;
    run->innermost = routine._frame;
    run->innermost.promise()._run = run.get();
    run->outermost = std::move(routine);
    // Listed before its first step, so that a `StopAll` called within that step finds it.
    _runs.push_back(run);
    Resume(*run);

    RoutineHandle handle;
    handle._run = run;
    return handle;
}

void RoutineScheduler::StopAll(const Component& host) {
    for (std::size_t i = 0, count = _runs.size(); i < count; ++i) {
        if (_runs[i]->host.Get() == &host) {
            _runs[i]->Stop();
        }
    }
}

int RoutineScheduler::RunningCount() const {
    return static_cast<int>(std::ranges::count(_runs, false, &RunningRoutine::stopped));
}

void RoutineScheduler::ResumeDue(bool endOfFrame) {
    for (std::size_t i = 0, count = _runs.size(); i < count; ++i) {
        // This refers to the shared object, not the vector's slot, so it survives growth when a
        // routine starts another.
        RunningRoutine& run = *_runs[i];
        if (!run.stopped &&
            (endOfFrame ? run.wait.kind == Wait::Kind::EndOfFrame : IsDueAfterUpdate(run))) {
            Resume(run);
        }
    }
    std::erase_if(_runs, [](const auto& run) { return run->stopped; });
}

void RoutineScheduler::Resume(RunningRoutine& run) {
    run.executing = true;
    run.innermost.resume();
    const bool finished = run.outermost->await_ready();
    if (finished) {
        Guarded(run.host.Get(), [&] { run.outermost->await_resume(); });
    }
    // Cleared first, or `Stop` would again merely set the mark and leave the frames in place.
    run.executing = false;
    if (finished || run.stopped) {
        run.Stop();
    }
}

}  // namespace engine
