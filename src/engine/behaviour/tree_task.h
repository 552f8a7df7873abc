#pragma once

#include <memory>
#include <span>

#include "engine/object/component.h"

namespace engine {

class BehaviourTreeRunner;

enum class TaskStatus { Running, Success, Failure };

/// A node of a behaviour tree: a task that does something over one tick or more, or a composite
/// that ticks those below it. Each runner has copies of its own.
class TreeTask {
public:
    static void Describe(Type<TreeTask>& /*type*/) {}

    virtual ~TreeTask() = default;

    /// Starts it unless it is running, and ends it once it has succeeded or failed.
    TaskStatus Tick();
    /// Ends it at once, if it is running.
    void Abort();
    bool IsRunning() const { return _running; }

    /// Those directly below it.
    virtual std::span<const std::shared_ptr<TreeTask>> Children() const { return {}; }

protected:
    /// Once, when its runner has made its copy of the tree.
    virtual void OnAwake() {}
    virtual void OnStart() {}
    /// Each tick while it runs, the first in the tick in which it starts.
    virtual TaskStatus OnUpdate() { return TaskStatus::Success; }
    /// When it has succeeded or failed, or is cut short.
    virtual void OnEnd() {}

    BehaviourTreeRunner& Runner() const;
    SceneObject& Owner() const;

private:
    friend class BehaviourTreeRunner;

    Ref<BehaviourTreeRunner> _runner;
    bool _running = false;
};

}  // namespace engine
