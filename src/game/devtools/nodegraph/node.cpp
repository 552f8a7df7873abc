/*
 * Makes, copies and reads graph nodes through the engine's type descriptions, so one path serves
 * node classes of different shapes. `Make` builds a node with an id and its starting points, and
 * the node codec calls it before filling in the written fields. Both copying paths end in
 * `AdoptPoints`, which ties the copied points to the new node. References to other nodes stay as
 * ids here, with a null pointer until a graph resolves them.
 */
#include "game/devtools/nodegraph/node.h"

#include "engine/object/types/codecs.h"
#include "game/devtools/nodegraph/graph.h"
#include "game/devtools/nodegraph/graph_setting.h"
#include "game/devtools/nodegraph/tev_node_context.h"
#include "game/scene/guid.h"

namespace game {

void Node::Describe(engine::Type<Node>& type) {
    type.Field("_id", &Node::_id)
        .Field("_position", &Node::_position)
        .Field("_wantsRemakePoint", &Node::_wantsRemakePoint);
}

std::string Node::ToString() const {
    return TevNodeContext::GetNodeTitle(NodeType());
}

std::string Node::GetShowTitle() const {
    return TevNodeContext::GetNodeTitle(NodeType());
}

// The lookup uses the dynamic type, so a call from a constructor would find, and cache, the class
// still being built. The titles above rely on it and so throw too for a class that the registry
// lacks.
const engine::TypeInfo& Node::NodeType() const {
    if (!_nodeType) {
        _nodeType = engine::Service<engine::TypeRegistry>().Find(typeid(*this));
        if (!_nodeType) {
            throw std::logic_error(
                fmt::format("{} is not a described node", engine::ReadableName(typeid(*this))));
        }
    }
    return *_nodeType;
}

std::shared_ptr<Node> Node::Make(const engine::TypeInfo& type) {
    if (!type.IsA(engine::TypeOf<Node>())) {
        return nullptr;
    }
    const std::shared_ptr<void> whole = type.CreateShared();
    if (!whole) {
        return nullptr;
    }
    // Shares ownership with `whole` but points at its `Node` part, so the last release still
    // destroys the complete object.
    std::shared_ptr<Node> node(
        whole, static_cast<Node*>(engine::Instance{whole.get(), &type}.As(engine::TypeOf<Node>())));
    // The id is set before the hook runs, so an override of `OnNodeCreated` can already read it.
    // Content may replace it later, since `_id` is a described field.
    node->_id = RandomGuid();
    node->OnNodeCreated();
    return node;
}

std::shared_ptr<Node> Node::Copy() const {
    // Passing the dynamic type and the whole object keeps the fields of derived classes. No new id
    // is drawn here, unlike in `Make`.
    auto copy = std::static_pointer_cast<Node>(engine::detail::CopyInline(
        engine::Copier{}, Self(), typeid(*this), engine::TypeOf<Node>()));
    copy->AdoptPoints();
    return copy;
}

void Node::Adopt(Point& point) {
    point._owner = this;
}

void Node::AdoptPoints() {
    // A node without an input gives null and one without outputs gives an empty span, so either
    // case simply adopts nothing.
    if (InputPoint* input = GetInputPoint()) {
        Adopt(*input);
    }
    for (const auto& output : GetOutputPoints()) {
        if (output) {
            Adopt(*output);
        }
    }
}

}  // namespace game

namespace engine {

void Codec<game::NodeRef>::Read(Reader& reader, const Node& node, game::NodeRef& value) {
    if (reader.ExpectScalar(node, "the id of a node")) {
        value = {.id = node.text, .node = nullptr, .line = node.line};
    }
}

void Codec<game::NodeRef>::Copy(const Copier& /*copier*/, const game::NodeRef& from,
                                game::NodeRef& to) {
    // The pointer is dropped because it would lead to a node of the source graph, not of the copy.
    to = {.id = from.id, .node = nullptr, .line = from.line};
}

// Every early return leaves `value` as it was; it is assigned only after the fields are read and
// the checks run.
void Codec<std::shared_ptr<game::Node>>::Read(Reader& reader, const Node& node,
                                              std::shared_ptr<game::Node>& value) {
    const auto entry = ReadTypedEntry(reader, node);
    const TypeInfo* type =
        entry ? ResolveType(reader, node, entry->typeName, TypeOf<game::Node>()) : nullptr;
    if (!type) {
        return;
    }
    // Filtering comes before `Make`, so a class that the graph refuses is never built and its
    // creation hook never runs.
    if (!game::SettingBeingRead().NodeFilter(*type)) {
        reader.Error(node, "a {} has no place in this kind of graph", type->Name());
        return;
    }
    std::shared_ptr<game::Node> made = game::Node::Make(*type);
    if (!made) {
        reader.Error(node, "a {} cannot be made here", type->Name());
        return;
    }
    if (entry->fields) {
        type->ReadFields(reader, *entry->fields, made->Self());
    }
    // Checks follow the fields because they judge the result, as
    // `CalculateNode::CheckNoFlowPoints` does with points that content may have written.
    type->RunChecks(reader, node.line, made->Self());
    value = std::move(made);
}

void Codec<std::shared_ptr<game::Node>>::Copy(const Copier& copier,
                                              const std::shared_ptr<game::Node>& from,
                                              std::shared_ptr<game::Node>& to) {
    if (!from) {
        to = nullptr;
        return;
    }
    const game::Node& original = *from;
    // Uses the caller's copier, where `Node::Copy` starts with a fresh one.
    to = std::static_pointer_cast<game::Node>(
        detail::CopyInline(copier, original.Self(), typeid(original), TypeOf<game::Node>()));
    to->AdoptPoints();
}

}  // namespace engine
