/*
 * Runs queued functions and routines as one routine and reports the share that is done. `_loading`
 * guards the queue: during a run, adding, clearing and a second start have no effect.
 */
#include "game/core/timing/load_task.h"

#include "engine/object/scope_exit.h"

namespace game {

void LoadTask::AddTask(std::function<void()> task) {
    if (!_loading) {
        _directTask.push_back(std::move(task));
    }
}

void LoadTask::AddTask(engine::Routine task) {
    if (!_loading) {
        _asynchronousTask.push_back(std::move(task));
    }
}

void LoadTask::ClearTask() {
    if (!_loading) {
        _directTask.clear();
        _asynchronousTask.clear();
    }
}

engine::Routine LoadTask::StartTask() {
    if (std::exchange(_loading, true)) {
        co_return;
    }
    // The guard also resets the flag when a task throws, so the object can be used again.
    const engine::ScopeExit endRun([this] { _loading = false; });
    // Both lists are taken out before the first task runs, which leaves the queue empty even if a
    // task fails.
    const auto direct = std::exchange(_directTask, {});
    auto routines = std::exchange(_asynchronousTask, {});
    OnTaskStart.Emit();

    const auto total = static_cast<float>(direct.size() + routines.size());
    int done = 0;
    for (const auto& task : direct) {
        task();
        // With two functions and two routines, the reports are 0.25, 0.5, 0.75 and 1.
        OnTaskLoading.Emit(++done / total);
        co_await engine::EndOfFrame();
    }
    for (engine::Routine& task : routines) {
        co_await task;
        OnTaskLoading.Emit(++done / total);
    }
    OnTaskFinish.Emit();
}

}  // namespace game
