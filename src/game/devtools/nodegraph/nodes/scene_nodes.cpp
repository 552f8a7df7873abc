/*
 * Flow nodes that act on a scene object or a text in a single update. Each reports `Failure` when
 * its target is missing and `Success` once the change is made.
 */
#include "game/devtools/nodegraph/nodes/scene_nodes.h"

#include "engine/object/describe.h"
#include "engine/ui/graphics/text.h"
#include "game/devtools/nodegraph/markers.h"

namespace game {

// `Mark` applies to the field just added, so `_active` can take a value link and `_target` cannot.
void SetActiveNode::Describe(engine::Type<SetActiveNode>& type) {
    type.Base<BaseFlowNode>()
        .Field("_target", &SetActiveNode::_target)
        .Field("_active", &SetActiveNode::_active)
        .Mark(ValuePointAttribute{ValuePointType::Input});
}

BaseFlowNode::State SetActiveNode::OnUpdate() {
    if (!_target) {
        return State::Failure;
    }
    _target->SetActive(_active);
    return State::Success;
}

void SetTextNode::Describe(engine::Type<SetTextNode>& type) {
    type.Base<BaseFlowNode>()
        .Field("_target", &SetTextNode::_target)
        .Field("_text", &SetTextNode::_text)
        .Mark(ValuePointAttribute{ValuePointType::Input});
}

// The target is tested first, since `_target` may be unset.
BaseFlowNode::State SetTextNode::OnUpdate() {
    if (!_target) {
        return State::Failure;
    }
    _target->SetText(_text);
    return State::Success;
}

}  // namespace game
