#pragma once

#include <string>

namespace engine {
class SceneObject;
class TypeInfo;
template <class T>
class Type;
}  // namespace engine

namespace game {

class Graph;
class Node;

/// What an editor, and the reading of content, should know of a kind of graph. A graph class
/// names its setting class with a `BindGraphSetting` marker.
class GraphSetting {
public:
    static void Describe(engine::Type<GraphSetting>& /*type*/) {}

    virtual ~GraphSetting() = default;

    virtual std::string GetTitle() const;
    virtual const engine::TypeInfo& GetLinkType() const;
    virtual const engine::TypeInfo& GetValueLinkType() const;
    /// Whether the graph takes nodes of that class.
    virtual bool NodeFilter(const engine::TypeInfo& type) const;
    /// Whether control that reaches the node may stay there for a while, so that flow links may
    /// lead round in a loop through it.
    virtual bool MayWaitAt(const Node& /*node*/) const { return false; }
};

/// Something that holds a graph.
class IGraphOwner {
public:
    virtual ~IGraphOwner() = default;

    virtual Graph* GraphData() const = 0;
    /// The object that holds it.
    virtual engine::SceneObject& Owner() const = 0;
};

}  // namespace game
