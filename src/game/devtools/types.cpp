/*
 * Adds the developer tools' described classes to the type registry in one call: the console, the
 * node graphs with their nodes and links, and the control panel with its unlock lists.
 */
#include "game/devtools/types.h"

#include "engine/object/describe.h"
#include "game/devtools/console/console_panel.h"
#include "game/devtools/console/tev_console.h"
#include "game/devtools/nodegraph/flow/flow_graph.h"
#include "game/devtools/nodegraph/flow/flow_node_player.h"
#include "game/devtools/nodegraph/flow/game_graph_scene_trigger.h"
#include "game/devtools/nodegraph/nodes/flow_nodes.h"
#include "game/devtools/nodegraph/nodes/scene_nodes.h"
#include "game/devtools/nodegraph/nodes/scene_trigger_nodes.h"
#include "game/devtools/panel/pe_control_panel.h"
#include "game/devtools/panel/save_file_create.h"

namespace game {

// The lists are written by hand, so a new class of these tools needs its own entry. Derived links
// such as `FlowValueLink` stand beside `ValueLink`, since a graph's setting decides which class is
// created.
void RegisterDevtoolsTypes(engine::TypeRegistry& types) {
    types.Add<ConsolePanel, TevConsole>();

    // Node graphs.
    types.Add<Graph, Node, Point, InputPoint, OutputPoint, Link, ValueLink, GraphSetting>();
    types.Add<FlowGraph, SceneTriggerGraph, FlowLink, FlowValueLink, FlowNodeGraphSetting,
              SceneTriggerGraphSetting, BaseFlowNode, FlowNodePlayer, GameGraphSceneTrigger>();
    types.Add<CalculateNode, AdditionNode, FloatValueNode, DebugNode, TestInitNode, WaitNode>();
    types.Add<BaseSceneTriggerNode, OnPlayerEnterNode, OnPlayerExitNode, OnTriggerNode,
              ConditionNode>();
    types.Add<SetActiveNode, SetTextNode>();
    types.Add<PEControlPanel, SaveFileCreate>();
}

}  // namespace game
