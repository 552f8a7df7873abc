/*
 * Ticks a private copy of a behaviour tree and keeps the start and end of its tasks paired. `Play`
 * makes the copy when there is none, and each `Update` ticks the root, from which composites tick
 * their children. The runner's `_running` says that the tree is to be ticked, while each task has
 * a flag of its own for having started.
 */
#include "engine/behaviour/behaviour_tree_runner.h"

#include <functional>

#include "engine/object/describe.h"

namespace engine {

namespace {

// A parent wakes before its children. Empty children are skipped.
void Wake(TreeTask& task, const std::function<void(TreeTask&)>& wake) {
    wake(task);
    for (const auto& child : task.Children()) {
        if (child) {
            Wake(*child, wake);
        }
    }
}

}  // namespace

TaskStatus TreeTask::Tick() {
    if (!std::exchange(_running, true)) {
        OnStart();
    }
    const TaskStatus status = OnUpdate();
    // The flag is tested again because `OnUpdate` may have led to an `Abort` of this same task,
    // which has then called `OnEnd` already.
    if (status != TaskStatus::Running && std::exchange(_running, false)) {
        OnEnd();
    }
    return status;
}

void TreeTask::Abort() {
    if (std::exchange(_running, false)) {
        OnEnd();
    }
}

BehaviourTreeRunner& TreeTask::Runner() const {
    return *_runner;
}

SceneObject& TreeTask::Owner() const {
    return _runner->Owner();
}

void BehaviourTreeRunner::Describe(Type<BehaviourTreeRunner>& type) {
    type.Field("tree", &BehaviourTreeRunner::_tree)
        .Field("restartWhenComplete", &BehaviourTreeRunner::_restartWhenComplete)
        .Field("pauseWhenDisabled", &BehaviourTreeRunner::_pauseWhenDisabled)
        .Field("startWhenEnabled", &BehaviourTreeRunner::_startWhenEnabled)
        .Method("Play", &BehaviourTreeRunner::Play)
        .Method("Stop", &BehaviourTreeRunner::Stop);
}

void BehaviourTreeRunner::SetTree(Asset<BehaviourTree> tree) {
    // The old copy is stopped before it is dropped, so that its running tasks still get `OnEnd`.
    // Without a root, the next `Play` copies the new tree.
    Stop();
    _root = nullptr;
    _tree = std::move(tree);
    if (_startWhenEnabled && IsActiveAndEnabled()) {
        Play();
    }
}

void BehaviourTreeRunner::Play() {
    if (!Instantiate()) {
        return;
    }
    // Aborting clears the root's flag, so the next tick begins with `OnStart`.
    if (_root->IsRunning()) {
        _root->Abort();
    }
    _running = true;
    _paused = false;
}

void BehaviourTreeRunner::Stop() {
    _running = false;
    _paused = false;
    if (_root) {
        _root->Abort();
    }
}

void BehaviourTreeRunner::OnEnable() {
    if (_running && _paused) {
        _paused = false;
    } else if (!_running && _startWhenEnabled) {
        Play();
    }
}

void BehaviourTreeRunner::OnDisable() {
    if (!_running) {
        return;
    }
    if (_pauseWhenDisabled) {
        _paused = true;
    } else {
        Stop();
    }
}

void BehaviourTreeRunner::Update() {
    if (!_running || _paused) {
        return;
    }
    if (_root->Tick() != TaskStatus::Running) {
        // The root has ended by now, so if this stays true the next update starts it afresh. The
        // variables keep the values they had.
        _running = _restartWhenComplete;
    }
}

bool BehaviourTreeRunner::Instantiate() {
    if (_root) {
        return true;
    }
    const std::shared_ptr<const BehaviourTree> tree = _tree.Get();
    if (!tree || !tree->root) {
        return false;
    }
    Copier().Copy(tree->root, _root);
    // Happens once for each copy: it replaces what `Variable` set earlier, and comes before
    // `OnAwake` so that tasks find the declared values.
    _floats = tree->floats;
    _bools = tree->bools;
    Wake(*_root, [this](TreeTask& task) {
        task._runner = this;
        task.OnAwake();
    });
    return true;
}

}  // namespace engine
