#pragma once

#include <string>

#include "game/devtools/nodegraph/flow/base_flow_node.h"

namespace game {

/// A node that only works out values: it has no flow points.
class CalculateNode : public BaseFlowNode {
public:
    static void Describe(engine::Type<CalculateNode>& type);

    void OnNodeCreated() override {}

private:
    std::string CheckNoFlowPoints() const;
};

/// `_output` = `_inputA` + `_inputB`.
class AdditionNode : public CalculateNode {
public:
    static void Describe(engine::Type<AdditionNode>& type);

    void OnProcess(std::string_view outputValuePointName) override;

private:
    float _inputA = 0.0f;
    float _inputB = 0.0f;
    float _output = 0.0f;
};

/// A constant.
class FloatValueNode : public CalculateNode {
public:
    static void Describe(engine::Type<FloatValueNode>& type);

private:
    float _outputValue = 0.0f;
};

/// Writes its text to the log.
class DebugNode : public BaseFlowNode {
public:
    static void Describe(engine::Type<DebugNode>& type);

    State OnUpdate() override;

private:
    std::string _debugText;
};

/// Where a test run starts: a root without a flow input.
class TestInitNode : public BaseFlowNode {
public:
    static void Describe(engine::Type<TestInitNode>& type);

    bool IsRootNode() const override { return true; }
    void OnNodeCreated() override;
};

/// Holds control for `_waitTime` seconds of the engine's frame time.
class WaitNode : public BaseFlowNode {
public:
    static void Describe(engine::Type<WaitNode>& type);

    void OnEnter() override;
    State OnUpdate() override;

private:
    float _waitTime = 1.0f;
    float _curDuration = 0.0f;
};

}  // namespace game
