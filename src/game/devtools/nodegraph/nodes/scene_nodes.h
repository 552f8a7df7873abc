#pragma once

#include <string>

#include "engine/object/ref.h"
#include "game/devtools/nodegraph/flow/base_flow_node.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

namespace game {

// Flow nodes that change what a player sees, so that a graph's run can be watched in a room.

/// Shows or hides an object: `SetActiveNode: {_target: /Lamps/One/Glow, _active: true}`.
class SetActiveNode : public BaseFlowNode {
public:
    static void Describe(engine::Type<SetActiveNode>& type);

    State OnUpdate() override;

private:
    engine::Ref<engine::SceneObject> _target;
    bool _active = true;  ///< A value point, so a value link may set it.
};

/// Writes its text, which a value link may bring, into a text.
class SetTextNode : public BaseFlowNode {
public:
    static void Describe(engine::Type<SetTextNode>& type);

    State OnUpdate() override;

private:
    engine::Ref<engine::Text> _target;
    std::string _text;  ///< A value point.
};

}  // namespace game
