/*
 * Builds, edits, copies and reads node graphs, and reports what is wrong with one that was read.
 * Links name their ends by id; `Relink` turns the ids into pointers, and reading and copying both
 * end up there before anything follows a link. Flow links in the output points and value links in
 * `_valueLinks` are the source; the lists in input points and in nodes are derived from them and
 * rebuilt. The reports run after `Relink` because they rely on the pointers it found, and both
 * loop reports share one depth-first search.
 */
#include "game/devtools/nodegraph/graph.h"

#include <unordered_map>
#include <unordered_set>

#include "engine/object/log.h"
#include "engine/object/scope_exit.h"
#include "game/devtools/nodegraph/graph_setting.h"
#include "game/devtools/nodegraph/markers.h"
#include "game/devtools/nodegraph/tev_node_context.h"
#include "game/scene/guid.h"

namespace game {
namespace {

/// The setting of the graph whose content is being read.
const GraphSetting* gReadingSetting = nullptr;

/// One of each setting class, which holds no state.
struct Settings {
    // Entries are not removed, so a reference that `Of` hands out stays good for as long as this
    // object lives.
    std::unordered_map<const engine::TypeInfo*, std::shared_ptr<void>> byType;

    // Creates the setting at the first request for its class and returns the same object after
    // that. Throws `std::logic_error` if the class cannot be created or does not derive from
    // `GraphSetting`.
    const GraphSetting& Of(const engine::TypeInfo& type) {
        std::shared_ptr<void>& setting = byType[&type];
        if (!setting) {
            setting = type.CreateShared();
        }
        // The stored pointer has lost its type and addresses the whole object. `As` finds the
        // `GraphSetting` part within it, which need not lie at the same address, so a direct cast
        // from `void*` would not do.
        void* base = setting
                         ? engine::Instance{setting.get(), &type}.As(engine::TypeOf<GraphSetting>())
                         : nullptr;
        if (!base) {
            throw std::logic_error(fmt::format("{} is no graph setting", type.Name()));
        }
        return *static_cast<const GraphSetting*>(base);
    }
};

// Looks up the run-time class, since `typeid` of a polymorphic reference gives the most derived
// type. A subclass must therefore be described itself; otherwise this throws, and with it `Copy`,
// `Setting` and `Read`.
const engine::TypeInfo& WholeType(const Graph& graph) {
    const engine::TypeInfo* type = engine::Service<engine::TypeRegistry>().Find(typeid(graph));
    if (!type) {
        throw std::logic_error(
            fmt::format("{} is not a described graph", engine::ReadableName(typeid(graph))));
    }
    return *type;
}

/// Where content wrote the list's item, or else the list or the map that holds it.
int LineOf(const engine::Node& graph, std::string_view list, std::size_t index, std::size_t count) {
    // With no such list in the content, the line of the graph itself is the nearest place to point
    // at.
    const engine::Node* items = graph.Find(list);
    if (!items) {
        return graph.line;
    }
    // An index into the fields read matches an item of the content only if both have the same
    // count. With 3 nodes read from a list of 3, index 2 gives the third item's line; with any
    // other count, or a map, the line of the whole is used.
    return items->IsList() && items->items.size() == count ? items->items[index].line : items->line;
}

std::string NodeName(const Node& node) {
    return fmt::format("{} '{}'", node.NodeType().Name(), node.Id());
}

/// A loop among `edges`, found by a walk from each node in turn: the nodes on it, the first
/// again at the end, and the line of the edge that closes it.
struct Loop {
    std::vector<const Node*> nodes;
    int line = 0;
};

// A step from the node that keys the map to `to`; `line` is where a loop closed by this step is
// reported.
struct Edge {
    const Node* to;
    int line;
};

// Depth-first search with its own stack, so a long chain of nodes does not deepen the call stack.
// Each node is put on the path at most once. With a -> b, b -> c and c -> b, the walk from a holds
// a, b, c when it meets b again; the result is b, c, b with the line of c -> b, and a is left out
// as it only leads there. Stops at the first loop.
std::optional<Loop> FindLoop(const std::vector<std::shared_ptr<Node>>& nodes,
                             const std::unordered_map<const Node*, std::vector<Edge>>& edges) {
    // `OnPath` means that the walk is still below the node, so an edge to it closes a loop. An
    // edge to a `Done` node closes none: all that it leads to has been followed already. `Unseen`
    // must stay first, because `marks[...]` creates a missing entry with the value zero.
    enum class Mark { Unseen, OnPath, Done };
    std::unordered_map<const Node*, Mark> marks;
    struct Step {
        const Node* node;
        std::size_t next = 0;
    };
    for (const auto& start : nodes) {
        if (!start || marks[start.get()] != Mark::Unseen) {
            continue;
        }
        std::vector<Step> path{{start.get()}};
        marks[start.get()] = Mark::OnPath;
        while (!path.empty()) {
            Step& step = path.back();
            const auto found = edges.find(step.node);
            if (found == edges.end() || step.next == found->second.size()) {
                marks[step.node] = Mark::Done;
                path.pop_back();
                continue;
            }
            // The position moves on before anything is pushed, as `push_back` below may move the
            // path's storage and leave `step` dangling.
            const Edge edge = found->second[step.next++];
            const Mark mark = marks[edge.to];
            if (mark == Mark::OnPath) {
                // The path from the first occurrence of the edge's target to its end is the loop;
                // what comes before is only the way in.
                Loop loop{.line = edge.line};
                auto first = std::ranges::find(path, edge.to, &Step::node);
                for (; first != path.end(); ++first) {
                    loop.nodes.push_back(first->node);
                }
                loop.nodes.push_back(edge.to);
                return loop;
            }
            if (mark == Mark::Unseen) {
                marks[edge.to] = Mark::OnPath;
                path.push_back({edge.to});
            }
        }
    }
    return std::nullopt;
}

// Gives text such as `b -> c -> b`.
std::string Path(const Loop& loop) {
    std::string path;
    for (const Node* node : loop.nodes) {
        path += path.empty() ? node->Id() : fmt::format(" -> {}", node->Id());
    }
    return path;
}

}  // namespace

const GraphSetting& SettingBeingRead() {
    return gReadingSetting ? *gReadingSetting
                           : engine::Service<Settings>().Of(engine::TypeOf<GraphSetting>());
}

// These names are the keys that content uses. `ReportNodes` looks up `_nodes` in the content by
// the same text, so a renamed field must be renamed there too.
void Graph::Describe(engine::Type<Graph>& type) {
    type.MarkType(BindGraphSetting{&engine::TypeOf<GraphSetting>()})
        .Field("_nodes", &Graph::_nodes)
        .Field("_offset", &Graph::_offset)
        .Field("_valueLinks", &Graph::_valueLinks)
        .Field("_isPlaying", &Graph::_isPlaying);
}

// The graph keeps the new node, at the end of the list. Its id is not compared with those of the
// others here, though `Relink` needs ids to be unique to tell nodes apart.
std::shared_ptr<Node> Graph::CreateNode(const engine::TypeInfo& type) {
    std::shared_ptr<Node> node = Node::Make(type);
    if (!node) {
        engine::LogError("无法创建类型:{}", type.Name());
        return nullptr;
    }
    _nodes.push_back(node);
    return node;
}

// Entries of `_nodes` can be null, so the walks over the list test each one before using it.
std::shared_ptr<Node> Graph::FindNodeWithType(const engine::TypeInfo& type) const {
    const auto found = std::ranges::find_if(
        _nodes, [&](const auto& node) { return node && node->NodeType().IsA(type); });
    return found == _nodes.end() ? nullptr : *found;
}

std::vector<std::shared_ptr<Node>> Graph::FindNodesWithType(const engine::TypeInfo& type) const {
    std::vector<std::shared_ptr<Node>> found;
    for (const auto& node : _nodes) {
        if (node && node->NodeType().IsA(type)) {
            found.push_back(node);
        }
    }
    return found;
}

std::vector<std::shared_ptr<Node>> Graph::FindRootNodes() const {
    std::vector<std::shared_ptr<Node>> roots;
    for (const auto& node : _nodes) {
        if (node && node->IsRootNode()) {
            roots.push_back(node);
        }
    }
    return roots;
}

// The field names are not checked here: one that is no value point leaves that end's field null,
// and the link is still added. Both nodes should belong to this graph, because the next `Relink`
// looks them up by id among its own nodes and clears an end that it does not find.
std::shared_ptr<ValueLink> Graph::CreateLink(Node& inputNode, std::string_view inputField,
                                             Node& outputNode, std::string_view outputField,
                                             const engine::TypeInfo& linkType) {
    const engine::TypeInfo& valueLink = engine::TypeOf<ValueLink>();
    std::shared_ptr<void> whole = linkType.IsA(valueLink) ? linkType.CreateShared() : nullptr;
    const engine::TypeInfo& type = whole ? linkType : valueLink;
    if (!whole) {
        whole = type.CreateShared();
    }
    // The aliasing constructor shares ownership of the whole object while pointing at its
    // `ValueLink` part, so the last release destroys the object as the class it was created as.
    std::shared_ptr<ValueLink> link(
        whole, static_cast<ValueLink*>(engine::Instance{whole.get(), &type}.As(valueLink)));
    link->_guid = RandomGuid();
    link->_inputField = inputField;
    link->_inputNode = {.id = inputNode.Id(), .node = &inputNode};
    link->_outputField = outputField;
    link->_outputNode = {.id = outputNode.Id(), .node = &outputNode};
    // Needs both nodes and both field names, so it comes after they are set.
    FindFields(*link);
    _valueLinks.push_back(link);
    inputNode._valueLinks.push_back(link.get());
    // A link from a node to itself is listed once in that node, as in `RebuildValueLinkLists`.
    if (&outputNode != &inputNode) {
        outputNode._valueLinks.push_back(link.get());
    }
    return link;
}

// The graph's setting decides the class of the link. The link is not kept in the graph: both
// points share it and it points back at both, with the input's owner recorded by id so that
// `Relink` can find it again.
std::shared_ptr<Link> Graph::CreateFlowLink(OutputPoint& output, InputPoint& input) {
    const engine::TypeInfo& type = Setting().GetLinkType();
    const std::shared_ptr<void> whole = type.CreateShared();
    std::shared_ptr<Link> link(
        whole, static_cast<Link*>(engine::Instance{whole.get(), &type}.As(engine::TypeOf<Link>())));
    link->_inputPoint = {.id = input.Owner() ? input.Owner()->Id() : "", .node = input.Owner()};
    link->_input = &input;
    link->_output = &output;
    output._links.push_back(link);
    input._links.push_back(link);
    return link;
}

// Searches the graph's list because the nodes' own lists hold plain pointers, from which no shared
// ownership could be handed out.
std::vector<std::shared_ptr<ValueLink>> Graph::FindValueLinks(const Node& node,
                                                              std::string_view fieldName) const {
    std::vector<std::shared_ptr<ValueLink>> found;
    for (const auto& link : _valueLinks) {
        if ((link->InputNode() == &node && link->InputField() == fieldName) ||
            (link->OutputNode() == &node && link->OutputField() == fieldName)) {
            found.push_back(link);
        }
    }
    return found;
}

// Searches only the node's own list, so the answer is right only while that list agrees with
// `_valueLinks`.
bool Graph::IsLink(const Node& node, std::string_view fieldName) const {
    return std::ranges::any_of(node._valueLinks, [&](const ValueLink* link) {
        return (link->InputNode() == &node && link->InputField() == fieldName) ||
               (link->OutputNode() == &node && link->OutputField() == fieldName);
    });
}

void Graph::DisconnectLink(const Node& node) {
    std::erase_if(_valueLinks, [&](const auto& link) {
        return link->InputNode() == &node || link->OutputNode() == &node;
    });
    // The nodes' lists still point at the erased links, which may be destroyed by now, so they are
    // rebuilt before anything reads them.
    RebuildValueLinkLists();
}

void Graph::DisconnectLink(std::string_view guid) {
    std::erase_if(_valueLinks, [&](const auto& link) { return link->Guid() == guid; });
    RebuildValueLinkLists();
}

std::shared_ptr<Graph> Graph::Copy() const {
    const engine::TypeInfo& type = WholeType(*this);
    const std::shared_ptr<void> whole = type.CreateShared();
    // `dynamic_cast` to `void` gives the address of the most derived object, which is what the
    // fields of the run-time class are counted from. The address of the `Graph` part could differ.
    type.CopyFields(engine::Copier{}, dynamic_cast<const void*>(this), whole.get());
    std::shared_ptr<Graph> copy(
        whole,
        static_cast<Graph*>(engine::Instance{whole.get(), &type}.As(engine::TypeOf<Graph>())));
    // The copied links must lead to the copy's nodes and points, not to those of this graph.
    copy->Relink();
    return copy;
}

const GraphSetting& Graph::Setting() const {
    const BindGraphSetting* bound = WholeType(*this).Marker<BindGraphSetting>();
    return engine::Service<Settings>().Of(bound ? *bound->_type : engine::TypeOf<GraphSetting>());
}

// Works in passes. The first indexes the ids and empties every input point's list, the second
// fills those lists from the output points, and the last joins the value links. Emptying and
// filling in one pass would lose links: with a linking to a later node b, reaching b would wipe
// what a had just added. Running it again gives the same result.
void Graph::Relink() {
    std::unordered_map<std::string_view, Node*> byId;
    for (const auto& node : _nodes) {
        if (node) {
            // `try_emplace` keeps the first entry, so if two nodes share an id, links to that id
            // lead to the earlier one. The keys are views of the nodes' ids, which must not change
            // during this call.
            byId.try_emplace(node->Id(), node.get());
            node->AdoptPoints();
            if (InputPoint* input = node->GetInputPoint()) {
                input->_links.clear();
            }
        }
    }
    const auto find = [&](NodeRef& end) {
        const auto found = byId.find(end.id);
        // An id that names no node clears the pointer, and `Report` later tells of it.
        end.node = found == byId.end() ? nullptr : found->second;
    };
    for (const auto& node : _nodes) {
        for (const auto& output :
             node ? node->GetOutputPoints() : std::span<const std::shared_ptr<OutputPoint>>()) {
            if (!output) {
                continue;
            }
            for (const auto& link : output->_links) {
                find(link->_inputPoint);
                link->_output = output.get();
                link->_input =
                    link->_inputPoint.node ? link->_inputPoint.node->GetInputPoint() : nullptr;
                if (link->_input) {
                    link->_input->_links.push_back(link);
                }
            }
        }
    }
    for (const auto& link : _valueLinks) {
        find(link->_inputNode);
        find(link->_outputNode);
        FindFields(*link);
    }
    RebuildValueLinkLists();
}

// The output comes first in the search for a converter, as the value travels from output to input.
// `_convert` is null when the types are equal and also when an end has no field, so null alone
// does not mean that the link can carry a value.
void Graph::FindFields(ValueLink& link) {
    const Node* input = link._inputNode.node;
    const Node* output = link._outputNode.node;
    link._input =
        input ? TevNodeContext::GetValuePoint(input->NodeType(), link._inputField) : nullptr;
    link._output =
        output ? TevNodeContext::GetValuePoint(output->NodeType(), link._outputField) : nullptr;
    const bool converts =
        link._input && link._output && link._input->ValueType() != link._output->ValueType();
    link._convert = converts ? TevNodeContext::FindCompatibilityMethodInfo(
                                   link._output->ValueType(), link._input->ValueType())
                             : nullptr;
}

// Follows the order of `_valueLinks`, so each node lists its links in the graph's order.
void Graph::RebuildValueLinkLists() {
    for (const auto& node : _nodes) {
        if (node) {
            node->_valueLinks.clear();
        }
    }
    for (const auto& link : _valueLinks) {
        Node* input = link->_inputNode.node;
        Node* output = link->_outputNode.node;
        if (input) {
            input->_valueLinks.push_back(link.get());
        }
        if (output && output != input) {
            output->_valueLinks.push_back(link.get());
        }
    }
}

void Graph::Read(engine::Reader& reader, const engine::Node& node) {
    const engine::TypeInfo& type = WholeType(*this);
    // Set before the fields are read, since `SettingBeingRead` is asked for the class of links
    // while they are being read. The previous value comes back on leaving, also by an exception,
    // so a graph read inside another one does not disturb the outer one.
    const engine::ScopeExit restore(
        [previous = std::exchange(gReadingSetting, &Setting())] { gReadingSetting = previous; });
    type.ReadFields(reader, node, dynamic_cast<void*>(this));
    // Runs before `Relink`, so a check cannot count on the links' ends having been found.
    type.RunChecks(reader, node.line, dynamic_cast<void*>(this));
    Relink();
    Report(reader, node);
}

void Graph::Report(engine::Reader& reader, const engine::Node& node) const {
    ReportNodes(reader, node);
    ReportLinks(reader);
    ReportValueLinks(reader);
    ReportValueLoops(reader);
    ReportFlowLoops(reader);
}

void Graph::ReportNodes(engine::Reader& reader, const engine::Node& node) const {
    std::unordered_set<std::string_view> ids;
    // Null entries keep their index, so `i` still matches the item in the content. Of three nodes
    // with one id, the second and third are reported.
    for (std::size_t i = 0; i < _nodes.size(); ++i) {
        if (_nodes[i] && !ids.insert(_nodes[i]->Id()).second) {
            reader.Report(LineOf(node, "_nodes", i, _nodes.size()),
                          fmt::format("two nodes have the id '{}'", _nodes[i]->Id()));
        }
    }
}

// An end that names no node and a node without an input point are told apart here; in both cases
// `Relink` left `_input` null. The ids are gathered first so that a misspelt one can be met with a
// suggestion.
void Graph::ReportLinks(engine::Reader& reader) const {
    std::vector<std::string_view> ids;
    for (const auto& node : _nodes) {
        if (node) {
            ids.push_back(node->Id());
        }
    }
    for (const auto& node : _nodes) {
        for (const auto& output :
             node ? node->GetOutputPoints() : std::span<const std::shared_ptr<OutputPoint>>()) {
            if (!output) {
                continue;
            }
            for (const auto& link : output->Links()) {
                const Node* target = link->_inputPoint.node;
                if (!target) {
                    reader.Report(link->Line(),
                                  fmt::format("{} links to '{}', which is no node of the graph{}",
                                              NodeName(*node), link->InputNodeId(),
                                              engine::SuggestName(link->InputNodeId(), ids)));
                } else if (!target->GetInputPoint()) {
                    reader.Report(link->Line(),
                                  fmt::format("{} links to {}, which has no flow input",
                                              NodeName(*node), NodeName(*target)));
                }
            }
        }
    }
}

// Both ends are checked, the output first, so one link can give two reports. The types are
// compared only if both ends passed.
void Graph::ReportValueLinks(engine::Reader& reader) const {
    std::vector<std::string_view> ids;
    for (const auto& node : _nodes) {
        if (node) {
            ids.push_back(node->Id());
        }
    }
    for (const auto& link : _valueLinks) {
        bool endsFound = true;
        for (const auto& [end, field, wanted] :
             {std::tuple{&link->_outputNode, &link->_outputField, ValuePointType::Output},
              std::tuple{&link->_inputNode, &link->_inputField, ValuePointType::Input}}) {
            const int line = end->line;
            const Node* node = end->node;
            if (end->id.empty() || field->empty()) {
                endsFound = false;  // Reported as missing.
                continue;
            }
            if (!node) {
                reader.Report(line, fmt::format("the value link joins '{}', which is no node of "
                                                "the graph{}",
                                                end->id, engine::SuggestName(end->id, ids)));
                endsFound = false;
                continue;
            }
            const engine::TypeInfo& type = node->NodeType();
            const engine::FieldInfo* point = TevNodeContext::GetValuePoint(type, *field);
            if (!point) {
                std::vector<std::string_view> names;
                for (const engine::FieldInfo* each : TevNodeContext::GetValuePoints(type)) {
                    names.push_back(each->Name());
                }
                reader.Report(line, fmt::format("{} has no value point '{}'{}", NodeName(*node),
                                                *field, engine::SuggestName(*field, names)));
                endsFound = false;
            } else if (TevNodeContext::GetValuePointAttribute(*point)->_type != wanted) {
                reader.Report(line,
                              fmt::format("'{}' of {} is an {}, so a value link cannot {}", *field,
                                          NodeName(*node),
                                          wanted == ValuePointType::Input ? "output" : "input",
                                          wanted == ValuePointType::Input ? "fill it" : "read it"));
                endsFound = false;
            }
        }
        if (!endsFound) {
            continue;
        }
        // Both fields are set here: `FindFields` made the same lookup that has just succeeded for
        // each end.
        const std::type_info& from = link->_output->ValueType();
        const std::type_info& to = link->_input->ValueType();
        if (from != to && !TevNodeContext::HasCompatibility(from, to)) {
            reader.Report(
                link->_inputNode.line,
                fmt::format("the value link carries a {} from '{}' into the {} '{}' of "
                            "'{}', and nothing converts one into the other",
                            TevNodeContext::TypeName(from), link->_outputNode.id,
                            TevNodeContext::TypeName(to), link->_inputField, link->_inputNode.id));
        }
    }
}

void Graph::ReportValueLoops(engine::Reader& reader) const {
    // A node's value waits for those of the nodes that its inputs read.
    std::unordered_map<const Node*, std::vector<Edge>> edges;
    // The edges run against the flow of values, from the node that reads to the node that is read:
    // if `sum` takes a value from `one`, the edge is sum -> one. Links with an end not found are
    // left out, having been reported already. A node that reads its own output is a loop of one.
    for (const auto& link : _valueLinks) {
        if (link->_input && link->_output) {
            edges[link->InputNode()].push_back({link->OutputNode(), link->_inputNode.line});
        }
    }
    // At most one loop is reported for each read, so another may show up once this one is gone.
    if (const std::optional<Loop> loop = FindLoop(_nodes, edges)) {
        reader.Report(loop->line, fmt::format("the value links go round in a loop ({}), so no "
                                              "value on it can be worked out",
                                              Path(*loop)));
    }
}

void Graph::ReportFlowLoops(engine::Reader& reader) const {
    // Control passes along a link at once, unless the node that it leaves may hold it.
    const GraphSetting& setting = Setting();
    std::unordered_map<const Node*, std::vector<Edge>> edges;
    for (const auto& node : _nodes) {
        // A node that may wait gets no outgoing edges, which breaks every loop through it. With a
        // -> b -> a and b able to wait, only a -> b remains and nothing is reported; if neither
        // can wait, the loop is.
        if (!node || setting.MayWaitAt(*node)) {
            continue;
        }
        for (const auto& output : node->GetOutputPoints()) {
            if (!output) {
                continue;
            }
            for (const auto& link : output->Links()) {
                if (link->Input() && link->Input()->Owner()) {
                    edges[node.get()].push_back({link->Input()->Owner(), link->Line()});
                }
            }
        }
    }
    if (const std::optional<Loop> loop = FindLoop(_nodes, edges)) {
        reader.Report(loop->line, fmt::format("the flow links go round in a loop ({}) with no node "
                                              "on it that waits, so it would never end",
                                              Path(*loop)));
    }
}

}  // namespace game
