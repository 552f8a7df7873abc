/*
 * Gives flow nodes their input and output points, their playing state and their execute type. The
 * type is read from the class's marker, cached for each class in a shared service, and then kept
 * in the node, so repeated queries skip the lookup.
 */
#include "game/devtools/nodegraph/flow/base_flow_node.h"

#include "engine/object/types/codecs.h"

namespace game {

ExecuteTypeEnum FlowNodeUtil::GetExecuteType(const engine::TypeInfo& type) {
    auto& types = engine::Service<FlowNodeUtil>()._types;
    if (const auto found = types.find(&type); found != types.end()) {
        return found->second;
    }
    // A class without the marker is cached too, as Immediate.
    const auto* marker = type.Marker<ExecuteTypeAttribute>();
    return types.emplace(&type, marker ? marker->_type : ExecuteTypeEnum::Immediate).first->second;
}

void BaseFlowNode::Describe(engine::Type<BaseFlowNode>& type) {
    type.Base<Node>()
        .Field("_canDelay", &BaseFlowNode::_canDelay)
        .Field("_inputPoint", &BaseFlowNode::_inputPoint)
        .Field("_outputPoint", &BaseFlowNode::_outputPoint);
}

std::span<const std::shared_ptr<OutputPoint>> BaseFlowNode::GetOutputPoints() const {
    // A view of the member itself, with length 0 without a point; it must not outlive the node.
    return {&_outputPoint, _outputPoint ? 1u : 0u};
}

void BaseFlowNode::OnNodeCreated() {
    _inputPoint = MakePoint<InputPoint>();
    _outputPoint = MakePoint<OutputPoint>();
}

ExecuteTypeEnum BaseFlowNode::GetExecuteType() const {
    if (!_executeType) {
        _executeType = FlowNodeUtil::GetExecuteType(NodeType());
    }
    return *_executeType;
}

void BaseFlowNode::SetPlaying(bool playing) {
    _isPlaying = playing;
    if (playing) {
        // Stopping leaves this set, so a node that finishes at once still shows as lit.
        InstantShow = true;
    }
}

}  // namespace game
