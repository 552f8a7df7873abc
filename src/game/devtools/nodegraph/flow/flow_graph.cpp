/*
 * Defines the links and settings that the two kinds of flow graph use. Each graph type is marked
 * with its setting, and the setting names the link types, decides which node classes are accepted
 * and tells where control may wait.
 */
#include "game/devtools/nodegraph/flow/flow_graph.h"

#include "game/devtools/nodegraph/flow/base_flow_node.h"
#include "game/devtools/nodegraph/markers.h"
#include "game/devtools/nodegraph/nodes/scene_trigger_nodes.h"
#include "game/devtools/nodegraph/tev_node_context.h"

namespace game {

void FlowLink::Describe(engine::Type<FlowLink>& type) {
    type.Base<Link>();
}

void FlowValueLink::Describe(engine::Type<FlowValueLink>& type) {
    type.Base<ValueLink>();
}

void FlowValueLink::OnCarried(const std::any& value) {
    // Only the value is kept here; turning it into text waits until DebugValue is called.
    _lastValue = value;
    InstantShow = true;
}

std::string FlowValueLink::DebugValue() const {
    return Compatibility::AnyToString(_lastValue);
}

void FlowGraph::Describe(engine::Type<FlowGraph>& type) {
    type.Base<Graph>().MarkType(BindGraphSetting{&engine::TypeOf<FlowNodeGraphSetting>()});
}

void SceneTriggerGraph::Describe(engine::Type<SceneTriggerGraph>& type) {
    type.Base<Graph>().MarkType(BindGraphSetting{&engine::TypeOf<SceneTriggerGraphSetting>()});
}

void FlowNodeGraphSetting::Describe(engine::Type<FlowNodeGraphSetting>& type) {
    type.Base<GraphSetting>();
}

const engine::TypeInfo& FlowNodeGraphSetting::GetLinkType() const {
    return engine::TypeOf<FlowLink>();
}

const engine::TypeInfo& FlowNodeGraphSetting::GetValueLinkType() const {
    return engine::TypeOf<FlowValueLink>();
}

bool FlowNodeGraphSetting::NodeFilter(const engine::TypeInfo& type) const {
    // The filter sees a class and not a node, so without AllowDelay a Delay class is refused
    // whatever a node's _canDelay would say.
    return type.IsA(engine::TypeOf<BaseFlowNode>()) &&
           (AllowDelay || FlowNodeUtil::GetExecuteType(type) == ExecuteTypeEnum::Immediate);
}

bool FlowNodeGraphSetting::MayWaitAt(const Node& node) const {
    const auto* flow = dynamic_cast<const BaseFlowNode*>(&node);
    if (!flow) {
        return false;
    }
    const ExecuteTypeEnum execute = flow->GetExecuteType();
    // The same test as in InlinePlayer::Enter; the two have to agree, or this would misreport
    // where the player parks a node.
    return execute == ExecuteTypeEnum::ForceDelay ||
           (execute == ExecuteTypeEnum::Delay && flow->CanDelay());
}

void SceneTriggerGraphSetting::Describe(engine::Type<SceneTriggerGraphSetting>& type) {
    type.Base<FlowNodeGraphSetting>();
}

std::string SceneTriggerGraphSetting::GetTitle() const {
    return "场景事件编辑器";
}

bool SceneTriggerGraphSetting::NodeFilter(const engine::TypeInfo& type) const {
    // Takes trigger nodes besides flow nodes and, unlike the base filter, does not consult
    // AllowDelay.
    return type.IsA(engine::TypeOf<BaseFlowNode>()) ||
           type.IsA(engine::TypeOf<BaseSceneTriggerNode>());
}

}  // namespace game
