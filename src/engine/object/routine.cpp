/*
 * Links coroutines into a chain that suspends and resumes as one. Awaiting a `Routine` passes
 * control straight into it, and its end passes control back to its caller. A `Wait` records the
 * innermost coroutine and its condition in the shared `RunningRoutine`, where the scheduler finds
 * them.
 */
#include "engine/object/routine.h"

#include "engine/object/clock.h"
#include "engine/object/routine_scheduler.h"

namespace engine {

Routine::~Routine() {
    if (_frame) {
        // Destroys the locals as well, so an awaited `Routine` held in this frame goes with it.
        _frame.destroy();
    }
}

Routine::Handle Routine::await_suspend(Handle caller) noexcept {
    _frame.promise()._caller = caller;
    // The inner routine shares its caller's run, so a `Wait` at any depth reports to the same
    // record.
    _frame.promise()._run = caller.promise()._run;
    return _frame;
}

void Routine::await_resume() const {
    if (_frame && _frame.promise()._exception) {
        std::rethrow_exception(_frame.promise()._exception);
    }
}

std::coroutine_handle<> Routine::promise_type::ReturnToCaller::await_suspend(
    Handle finished) const noexcept {
    if (const Handle caller = finished.promise()._caller) {
        return caller;
    }
    // The outermost routine has no caller, so control returns to whoever resumed the chain.
    return std::noop_coroutine();
}

void Wait::await_suspend(Routine::Handle waiting) {
    detail::RunningRoutine& run = *waiting.promise()._run;
    run.innermost = waiting;
    run.wait = *this;
    run.waitingSinceFrame = Time::Frame();
}

Wait NextFrame() {
    return {Wait::Kind::Frame};
}

Wait WaitSeconds(float seconds) {
    // Counts from the start of this frame: at 10.0, a wait of 0.5 is due at 10.5.
    return {Wait::Kind::Scaled, Time::Now() + seconds};
}

Wait WaitSecondsUnscaled(float seconds) {
    return {Wait::Kind::Unscaled, Time::UnscaledNow() + seconds};
}

Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}

Wait WaitUntil(std::function<bool()> condition) {
    return {.kind = Wait::Kind::Condition, .condition = std::move(condition)};
}

RoutineHandle::operator bool() const {
    const auto run = _run.lock();
    return run && !run->stopped;
}

void RoutineHandle::Stop() const {
    if (const auto run = _run.lock()) {
        run->Stop();
    }
}

Wait RoutineHandle::operator co_await() const {
    return WaitUntil([handle = *this] { return !handle; });
}

}  // namespace engine
