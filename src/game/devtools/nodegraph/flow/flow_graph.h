#pragma once

#include "game/devtools/nodegraph/graph.h"
#include "game/devtools/nodegraph/graph_setting.h"

namespace game {

/// A link that lights in an editor when control passes along it.
class FlowLink : public Link {
public:
    static void Describe(engine::Type<FlowLink>& type);

    void OnPassed() override { InstantShow = true; }

    bool InstantShow = false;
};

/// A value link that keeps, for an editor, the text of the last value that it carried.
class FlowValueLink : public ValueLink {
public:
    static void Describe(engine::Type<FlowValueLink>& type);

    void OnCarried(const std::any& value) override;

    /// The text of the last value carried; worked out when it is asked for.
    std::string DebugValue() const;

    bool InstantShow = false;

private:
    std::any _lastValue;
};

/// A graph of flow nodes, which a player runs.
class FlowGraph final : public Graph {
public:
    static void Describe(engine::Type<FlowGraph>& type);
};

/// A graph of what happens in a level when the player comes, goes or acts.
class SceneTriggerGraph final : public Graph {
public:
    static void Describe(engine::Type<SceneTriggerGraph>& type);
};

class FlowNodeGraphSetting : public GraphSetting {
public:
    static void Describe(engine::Type<FlowNodeGraphSetting>& type);

    const engine::TypeInfo& GetLinkType() const override;
    const engine::TypeInfo& GetValueLinkType() const override;
    /// Flow nodes, and only immediate ones when delay is not allowed.
    bool NodeFilter(const engine::TypeInfo& type) const override;
    bool MayWaitAt(const Node& node) const override;

    bool AllowDelay = true;
};

class SceneTriggerGraphSetting : public FlowNodeGraphSetting {
public:
    static void Describe(engine::Type<SceneTriggerGraphSetting>& type);

    std::string GetTitle() const override;
    bool NodeFilter(const engine::TypeInfo& type) const override;
};

}  // namespace game
