#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/assets/asset.h"
#include "engine/behaviour/behaviour_tree.h"

namespace engine {

/// Ticks its own copy of a `BehaviourTree` once a frame, while it is enabled.
class BehaviourTreeRunner final : public Component {
public:
    static void Describe(Type<BehaviourTreeRunner>& type);

    /// Stops the tree that runs, and starts this one if the runner starts when enabled.
    void SetTree(Asset<BehaviourTree> tree);
    const Asset<BehaviourTree>& Tree() const { return _tree; }

    /// After a tree has succeeded or failed, it starts again at the next tick.
    void SetRestartWhenComplete(bool restart) { _restartWhenComplete = restart; }
    /// Disabling then holds the tree where it is, and enabling goes on from there. Otherwise
    /// disabling ends the tasks that run.
    void SetPauseWhenDisabled(bool pause) { _pauseWhenDisabled = pause; }
    /// Enabling starts the tree when it is not running.
    void SetStartWhenEnabled(bool start) { _startWhenEnabled = start; }

    /// Starts the tree from its root, at the next tick. Nothing without a tree.
    void Play();
    /// Ends the tasks that run.
    void Stop();
    bool IsRunning() const { return _running; }
    bool IsPaused() const { return _running && _paused; }

    /// A variable of the tree, which the tree's values start it at; one it does not declare starts
    /// as zero. A float or a bool.
    template <class T>
    T& Variable(const std::string& name) {
        if constexpr (std::is_same_v<T, bool>) {
            return _bools[name];
        } else {
            return _floats[name];
        }
    }

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    /// Makes the copy of the tree that it ticks, unless it has one.
    bool Instantiate();

    Asset<BehaviourTree> _tree;
    bool _restartWhenComplete = false;
    bool _pauseWhenDisabled = false;
    bool _startWhenEnabled = true;

    std::shared_ptr<TreeTask> _root;
    BehaviourTree::ByName<float> _floats;
    BehaviourTree::ByName<bool> _bools;
    bool _running = false;
    bool _paused = false;
};

}  // namespace engine
