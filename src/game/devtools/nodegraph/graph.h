#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/vector.h"
#include "engine/object/types/codecs.h"
#include "game/devtools/nodegraph/point.h"
#include "game/devtools/nodegraph/value_link.h"

namespace game {

class GraphSetting;

/// A graph of nodes, as designers edit it and levels hold it:
///
/// ```yaml
/// _nodes:
///   - TestInitNode: {_id: start, _outputPoint: {_links: [say]}}
///   - DebugNode: {_id: say, _debugText: Hello}
/// _valueLinks:
///   - {_outputNode: one, _outputField: _outputValue, _inputNode: sum, _inputField: _inputA}
/// ```
///
/// Reading one reports each link to a node or point that is not there, each value link between
/// fields that it cannot join, and each loop that would never end, at its line.
class Graph {
public:
    static void Describe(engine::Type<Graph>& type);

    virtual ~Graph() = default;

    /// A new node of a class of node, or null after an error in the log.
    std::shared_ptr<Node> CreateNode(const engine::TypeInfo& type);
    template <class T>
    std::shared_ptr<T> CreateNode() {
        return std::dynamic_pointer_cast<T>(CreateNode(engine::TypeOf<T>()));
    }

    /// The first node of that class (or of a subclass), or null.
    std::shared_ptr<Node> FindNodeWithType(const engine::TypeInfo& type) const;
    std::vector<std::shared_ptr<Node>> FindNodesWithType(const engine::TypeInfo& type) const;
    std::vector<std::shared_ptr<Node>> FindRootNodes() const;

    const std::vector<std::shared_ptr<Node>>& Nodes() const { return _nodes; }
    const std::vector<std::shared_ptr<ValueLink>>& ValueLinks() const { return _valueLinks; }

    /// A value link of that class, or a plain one if it is no kind of `ValueLink`.
    std::shared_ptr<ValueLink> CreateLink(Node& inputNode, std::string_view inputField,
                                          Node& outputNode, std::string_view outputField,
                                          const engine::TypeInfo& linkType);

    /// Flow links are made between points: the output point keeps the link.
    std::shared_ptr<Link> CreateFlowLink(OutputPoint& output, InputPoint& input);

    /// Every value link with that node and field at its input or its output end, in order.
    std::vector<std::shared_ptr<ValueLink>> FindValueLinks(const Node& node,
                                                           std::string_view fieldName) const;
    bool IsLink(const Node& node, std::string_view fieldName) const;

    /// Removes every value link with the node at either end.
    void DisconnectLink(const Node& node);
    /// Removes every value link with that GUID.
    void DisconnectLink(std::string_view guid);

    /// A deep copy, the engine's copy of a described value.
    std::shared_ptr<Graph> Copy() const;

    bool IsPlaying() const { return _isPlaying; }
    engine::Vec2 Offset() const { return _offset; }

    /// The setting of the graph's class: what kinds of node and link it takes.
    const GraphSetting& Setting() const;

    /// Finds what the ids of its links name. Reading and copying do it; so must code that has
    /// changed the nodes' points or ids by hand.
    void Relink();

    /// Reads the graph and reports what is wrong with it.
    void Read(engine::Reader& reader, const engine::Node& node);

private:
    /// The fields that a value link's ends name, and the converter between them.
    static void FindFields(ValueLink& link);
    void RebuildValueLinkLists();
    void Report(engine::Reader& reader, const engine::Node& node) const;
    void ReportNodes(engine::Reader& reader, const engine::Node& node) const;
    void ReportLinks(engine::Reader& reader) const;
    void ReportValueLinks(engine::Reader& reader) const;
    void ReportValueLoops(engine::Reader& reader) const;
    void ReportFlowLoops(engine::Reader& reader) const;

    std::vector<std::shared_ptr<Node>> _nodes;
    engine::Vec2 _offset;
    std::vector<std::shared_ptr<ValueLink>> _valueLinks;
    bool _isPlaying = false;  ///< For an editor's display.
};

template <class T>
concept GraphClass = engine::detail::Record<T> && std::derived_from<T, Graph>;

/// The setting of the graph being read, which says what class its links take; the base setting
/// when no graph is.
const GraphSetting& SettingBeingRead();

}  // namespace game

namespace engine {

/// A graph's fields, then the report of what is wrong with them. A copy finds its own nodes.
template <game::GraphClass T>
struct Codec<T> {
    static void Read(Reader& reader, const Node& node, T& value) { value.Read(reader, node); }
    static void Copy(const Copier& copier, const T& from, T& to) {
        TypeOf<T>().CopyFields(copier, &from, &to);
        to.Relink();
    }
};

}  // namespace engine
