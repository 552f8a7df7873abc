#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/object/types/reader.h"

namespace engine {
class Copier;
class FieldInfo;
class TypeInfo;
template <class T>
class Type;
}  // namespace engine

namespace game {

class BaseFlowNode;
class Graph;
class InputPoint;
class OutputPoint;
class Point;
class ValueLink;

/// A node of the same graph, written as its id. The graph finds the node itself when it is read
/// or copied; until then, and when there is no such node, `node` is null.
struct NodeRef {
    std::string id;
    class Node* node = nullptr;
    int line = 0;  ///< Where content wrote it, for the graph's report of what is wrong.
};

/// A node of a graph: typed value fields (value points), flow points that links join, and a
/// place in the editor. Content names its class: `- AdditionNode: {_id: sum, _inputB: 2}`.
///
/// A graph owns its nodes, their points and links for as long as it lives, so the pointers
/// between them never dangle.
class Node : public std::enable_shared_from_this<Node> {
public:
    static void Describe(engine::Type<Node>& type);

    virtual ~Node() = default;

    /// The node's title: its class's title marker, else the class's name.
    virtual std::string ToString() const;
    virtual bool IsRootNode() const { return false; }
    virtual engine::Color NodeColor() const { return engine::kWhite; }
    virtual float NodeWidth() const { return 150.0f; }
    /// Computes the output value point of that name.
    virtual void OnProcess(std::string_view /*outputValuePointName*/) {}
    virtual void OnPointRemake() {}
    virtual InputPoint* GetInputPoint() const { return nullptr; }
    virtual std::span<const std::shared_ptr<OutputPoint>> GetOutputPoints() const { return {}; }
    virtual void OnInitialize() {}
    virtual std::string GetShowTitle() const;
    /// A new node, made by a graph or read from content, before content gives it its fields.
    virtual void OnNodeCreated() {}
    virtual void OnCreate() {}

    /// This node as a flow node, if it is one; cheaper than a cast on a player's every step.
    virtual BaseFlowNode* AsFlowNode() { return nullptr; }

    const std::string& Id() const { return _id; }
    /// The node's own class, looked up once.
    const engine::TypeInfo& NodeType() const;
    engine::Vec2 Position() const { return _position; }
    bool WantsRemakePoint() const { return _wantsRemakePoint; }

    void Initialize() { OnInitialize(); }

    /// A new node of that class with a new id, as a graph makes one; null if the class is no
    /// kind of node or cannot be made.
    static std::shared_ptr<Node> Make(const engine::TypeInfo& type);

    /// A new point of that class, owned by this node.
    template <class P>
    std::shared_ptr<P> MakePoint() {
        auto point = std::make_shared<P>();
        Adopt(*point);
        return point;
    }

    /// A deep copy, the engine's copy of a described value. Its links still name their nodes by
    /// id; a graph that takes it in finds them.
    std::shared_ptr<Node> Copy() const;

    /// Makes its points its own, as they must be after a copy.
    void AdoptPoints();

    /// The whole object, for its described fields.
    void* Self() { return dynamic_cast<void*>(this); }
    const void* Self() const { return dynamic_cast<const void*>(this); }

private:
    friend class Graph;

    void Adopt(Point& point);

    std::string _id;
    engine::Vec2 _position;
    mutable const engine::TypeInfo* _nodeType = nullptr;
    bool _wantsRemakePoint = false;

    // Kept by the graph: the value links at either end of the node, in the graph's order.
    std::vector<ValueLink*> _valueLinks;
    const std::vector<const engine::FieldInfo*>* _valuePoints = nullptr;  ///< Of its class.
    // Set while the node is being calculated or is handing control on, to catch loops.
    bool _isCalculating = false;
    bool _isCalling = false;

    friend class InlinePlayer;
};

}  // namespace game

namespace engine {

/// A node id, as text.
template <>
struct Codec<game::NodeRef> {
    static void Read(Reader& reader, const Node& node, game::NodeRef& value);
    static void Copy(const Copier& copier, const game::NodeRef& from, game::NodeRef& to);
};

/// `NodeClass: {fields}`, or `NodeClass` with its defaults. A node read from content is made as a
/// graph makes one (`OnNodeCreated`), then takes the fields written.
template <>
struct Codec<std::shared_ptr<game::Node>> {
    static void Read(Reader& reader, const Node& node, std::shared_ptr<game::Node>& value);
    static void Copy(const Copier& copier, const std::shared_ptr<game::Node>& from,
                     std::shared_ptr<game::Node>& to);
};

}  // namespace engine
