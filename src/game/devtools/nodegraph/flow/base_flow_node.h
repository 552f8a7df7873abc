#pragma once

#include <optional>
#include <unordered_map>

#include "game/devtools/nodegraph/point.h"

namespace game {

/// How a flow node's update runs when control reaches it.
enum class ExecuteTypeEnum {
    Immediate = 0,  ///< Once, and control passes on whatever it says.
    Delay = 1,      ///< Over frames, if the node's `_canDelay` allows it.
    ForceDelay = 2  ///< Over frames, until it succeeds or fails.
};

/// The execute type of a flow node class; a class without one is `Immediate`.
struct ExecuteTypeAttribute {
    ExecuteTypeEnum _type = ExecuteTypeEnum::Immediate;
};

/// Looks up a node class's execute type, once for each class.
class FlowNodeUtil {
public:
    static ExecuteTypeEnum GetExecuteType(const engine::TypeInfo& type);

private:
    std::unordered_map<const engine::TypeInfo*, ExecuteTypeEnum> _types;
};

/// A node that control enters, that updates until it is done, and that hands control to the
/// nodes that its output leads to; its inputs are pulled through value links before it runs.
class BaseFlowNode : public Node {
public:
    enum class State { Failure = 0, Running = 1, Success = 2 };

    static void Describe(engine::Type<BaseFlowNode>& type);

    virtual void OnEnter() {}
    virtual void OnExit() {}
    virtual void OnDestroy() {}
    virtual State OnUpdate() { return State::Success; }

    InputPoint* GetInputPoint() const override { return _inputPoint.get(); }
    std::span<const std::shared_ptr<OutputPoint>> GetOutputPoints() const override;
    void OnNodeCreated() override;
    BaseFlowNode* AsFlowNode() final { return this; }

    ExecuteTypeEnum GetExecuteType() const;
    bool CanDelay() const { return _canDelay; }

    bool IsPlaying() const { return _isPlaying; }
    /// Setting it also lights the node in an editor.
    void SetPlaying(bool playing);

    bool InstantShow = false;  ///< Lit in an editor.

protected:
    std::shared_ptr<InputPoint> _inputPoint;
    std::shared_ptr<OutputPoint> _outputPoint;

private:
    bool _isPlaying = false;
    bool _canDelay = true;
    mutable std::optional<ExecuteTypeEnum> _executeType;
};

}  // namespace game
