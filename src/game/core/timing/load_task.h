#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/object/routine.h"
#include "engine/object/signal.h"

namespace game {

/// Works through a queue of tasks and reports its progress: first the plain ones, one in a frame,
/// then the routines. Hold it in a `shared_ptr`, which a run shares.
class LoadTask : public std::enable_shared_from_this<LoadTask> {
public:
    /// These do nothing during a run.
    void AddTask(std::function<void()> task);
    void AddTask(engine::Routine task);
    void ClearTask();

    /// The run, for the caller to start. However it ends, it leaves the queue empty.
    engine::Routine StartTask();

    engine::Signal<> OnTaskStart;
    engine::Signal<float> OnTaskLoading;  ///< Up to 1.
    engine::Signal<> OnTaskFinish;        ///< Not after a task has thrown.

private:
    std::vector<std::function<void()>> _directTask;
    std::vector<engine::Routine> _asynchronousTask;
    bool _loading = false;
};

}  // namespace game
