/*
 * Supplies the defaults for a kind of graph: a title, the `Link` and `ValueLink` classes, and a
 * filter that admits `Node` and its descendants. Codecs consult the setting while content is read.
 */
#include "game/devtools/nodegraph/graph_setting.h"

#include "engine/object/types/type.h"
#include "game/devtools/nodegraph/point.h"
#include "game/devtools/nodegraph/value_link.h"

namespace game {

std::string GraphSetting::GetTitle() const {
    return "节点编辑器";
}

const engine::TypeInfo& GraphSetting::GetLinkType() const {
    return engine::TypeOf<Link>();
}

const engine::TypeInfo& GraphSetting::GetValueLinkType() const {
    return engine::TypeOf<ValueLink>();
}

bool GraphSetting::NodeFilter(const engine::TypeInfo& type) const {
    return type.IsA(engine::TypeOf<Node>());
}

}  // namespace game
