#pragma once

#include "game/devtools/nodegraph/flow/base_flow_node.h"

namespace game {

/// The base of the nodes of a level's scene-trigger graph.
class BaseSceneTriggerNode : public BaseFlowNode {
public:
    static void Describe(engine::Type<BaseSceneTriggerNode>& type);
};

/// A root of a scene-trigger graph: it has a flow output only.
class SceneTriggerRootNode : public BaseSceneTriggerNode {
public:
    bool IsRootNode() const override { return true; }
    void OnNodeCreated() override;
};

/// When the player comes into the level.
class OnPlayerEnterNode : public SceneTriggerRootNode {
public:
    static void Describe(engine::Type<OnPlayerEnterNode>& type);
};

/// When the player leaves it.
class OnPlayerExitNode : public SceneTriggerRootNode {
public:
    static void Describe(engine::Type<OnPlayerExitNode>& type);
};

/// When the player sets it off.
class OnTriggerNode : public SceneTriggerRootNode {
public:
    static void Describe(engine::Type<OnTriggerNode>& type);
};

/// A choice between branches.
class ConditionNode : public BaseSceneTriggerNode {
public:
    static void Describe(engine::Type<ConditionNode>& type);
};

}  // namespace game
