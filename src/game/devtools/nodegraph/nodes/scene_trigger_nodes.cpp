/*
 * Registers the scene-trigger node classes under the titles an editor shows, and gives the root
 * nodes their flow output.
 */
#include "game/devtools/nodegraph/nodes/scene_trigger_nodes.h"

#include "engine/object/types/codecs.h"
#include "game/devtools/nodegraph/markers.h"

namespace game {

void BaseSceneTriggerNode::Describe(engine::Type<BaseSceneTriggerNode>& type) {
    type.Base<BaseFlowNode>();
}

// The three root classes below share this hook, so each starts with one output and no input made
// here.
void SceneTriggerRootNode::OnNodeCreated() {
    _outputPoint = MakePoint<OutputPoint>();
}

// The described base skips `SceneTriggerRootNode`, which has no `Describe` of its own; its virtual
// overrides still apply through C++ inheritance.
void OnPlayerEnterNode::Describe(engine::Type<OnPlayerEnterNode>& type) {
    type.Base<BaseSceneTriggerNode>().MarkType(NodeTitleAttribute{"当玩家进入时触发"});
}

void OnPlayerExitNode::Describe(engine::Type<OnPlayerExitNode>& type) {
    type.Base<BaseSceneTriggerNode>().MarkType(NodeTitleAttribute{"当玩家离开时触发"});
}

void OnTriggerNode::Describe(engine::Type<OnTriggerNode>& type) {
    type.Base<BaseSceneTriggerNode>().MarkType(NodeTitleAttribute{"玩家主动触发"});
}

void ConditionNode::Describe(engine::Type<ConditionNode>& type) {
    type.Base<BaseSceneTriggerNode>().MarkType(NodeTitleAttribute{"判断选择"});
}

}  // namespace game
