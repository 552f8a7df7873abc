/*
 * Describes the basic flow nodes to the type system and gives them their behaviour. Value nodes
 * work out numbers in `OnProcess`, while flow nodes act in `OnUpdate` and return a state that says
 * whether they are done. `WaitNode` alone keeps progress between updates, which `OnEnter` must
 * reset first.
 */
#include "game/devtools/nodegraph/nodes/flow_nodes.h"

#include "engine/object/clock.h"
#include "engine/object/log.h"
#include "engine/object/types/codecs.h"
#include "game/devtools/nodegraph/markers.h"

namespace game {
namespace {

ValuePointAttribute Input() {
    return {ValuePointType::Input};
}

ValuePointAttribute Output() {
    return {ValuePointType::Output};
}

}  // namespace

void CalculateNode::Describe(engine::Type<CalculateNode>& type) {
    type.Base<BaseFlowNode>().Check(&CalculateNode::CheckNoFlowPoints);
}

// Tests for the points themselves, not for links on them, so even an unlinked point is refused.
// `CalculateNode::OnNodeCreated` makes none.
std::string CalculateNode::CheckNoFlowPoints() const {
    return _inputPoint || _outputPoint ? "it only works out values, so it has no flow points" : "";
}

void AdditionNode::Describe(engine::Type<AdditionNode>& type) {
    type.Base<CalculateNode>()
        .MarkType(NodeTitleAttribute{"加法节点"})
        .Field("_inputA", &AdditionNode::_inputA)
        .Mark(Input())
        .Field("_inputB", &AdditionNode::_inputB)
        .Mark(Input())
        .Field("_output", &AdditionNode::_output)
        .Mark(Output());
}

// The name can be ignored because there is a single output. With `_inputB` at 2 and `_inputA` left
// at 0, `_output` becomes 2.
void AdditionNode::OnProcess(std::string_view /*outputValuePointName*/) {
    _output = _inputA + _inputB;
}

void FloatValueNode::Describe(engine::Type<FloatValueNode>& type) {
    type.Base<CalculateNode>()
        .MarkType(NodeTitleAttribute{"Float值节点"})
        .Field("_outputValue", &FloatValueNode::_outputValue)
        .Mark(Output());
}

void DebugNode::Describe(engine::Type<DebugNode>& type) {
    type.Base<BaseFlowNode>()
        .MarkType(NodeTitleAttribute{"调试节点"})
        .Field("_debugText", &DebugNode::_debugText);
}

BaseFlowNode::State DebugNode::OnUpdate() {
    engine::LogInfo("{}", _debugText);
    return State::Success;
}

void TestInitNode::Describe(engine::Type<TestInitNode>& type) {
    type.Base<BaseFlowNode>().MarkType(NodeTitleAttribute{"测试初始节点"});
}

// Makes an output but no input, as suits a root. `MakePoint` also sets the point's owner.
void TestInitNode::OnNodeCreated() {
    _outputPoint = MakePoint<OutputPoint>();
}

void WaitNode::Describe(engine::Type<WaitNode>& type) {
    type.Base<BaseFlowNode>()
        .MarkType(NodeTitleAttribute{"等待节点"})
        .MarkType(ExecuteTypeAttribute{ExecuteTypeEnum::ForceDelay})
        .Field("_waitTime", &WaitNode::_waitTime);
}

// Without this reset, a second visit in a loop would find the old duration already at `_waitTime`
// and pass at once.
void WaitNode::OnEnter() {
    _curDuration = 0.0f;
}

BaseFlowNode::State WaitNode::OnUpdate() {
    // The test precedes the addition. With a wait of 1 and steps of 0.25, four updates return
    // `Running` and the fifth `Success`; a wait of zero or less succeeds on the first.
    if (_curDuration < _waitTime) {
        _curDuration += engine::Time::Delta();
        return State::Running;
    }
    return State::Success;
}

}  // namespace game
