#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/math/rect.h"
#include "game/devtools/nodegraph/node.h"

namespace game {

class Link;

/// Where links join a node: its flow input, or one of its flow outputs.
class Point {
public:
    static void Describe(engine::Type<Point>& type);

    virtual ~Point() = default;

    bool IsLinked() const { return !_links.empty(); }
    const std::vector<std::shared_ptr<Link>>& Links() const { return _links; }
    Node* Owner() const { return _owner; }
    engine::Rect Position() const { return _position; }

protected:
    std::vector<std::shared_ptr<Link>> _links;

private:
    friend class Graph;
    friend class Link;
    friend class Node;

    Node* _owner = nullptr;
    engine::Rect _position;  ///< In the editor.
};

/// A node's flow input. Its links are those of the outputs that lead to it.
class InputPoint final : public Point {
public:
    void Bind(std::function<void()> enter) { _enter = std::move(enter); }
    void Invoke() const;

private:
    std::function<void()> _enter;
};

/// A node's flow output, which holds its links: `_outputPoint: {_links: [next, other]}` names the
/// nodes that it leads to.
class OutputPoint final : public Point {
public:
    static void Describe(engine::Type<OutputPoint>& type);

    /// Invokes the input point of each of its links, in order.
    void Invoke() const;
};

/// Joins an output point to another node's input point. Content writes a link as the id of the
/// node that it leads to; the link's class is the one that the graph's setting names.
class Link {
public:
    static void Describe(engine::Type<Link>& type);

    virtual ~Link() = default;

    InputPoint* Input() const { return _input; }
    OutputPoint* Output() const { return _output; }
    /// The id of the node whose input it enters.
    const std::string& InputNodeId() const { return _inputPoint.id; }
    int Line() const { return _inputPoint.line; }

    /// Takes the link out of both points' lists, which may end it.
    void Disconnect();

    /// Control has just passed along it.
    virtual void OnPassed() {}

private:
    friend class Graph;

    NodeRef _inputPoint;
    InputPoint* _input = nullptr;
    OutputPoint* _output = nullptr;
};

}  // namespace game

namespace engine {

/// A link: the id of the node that it leads to.
template <>
struct Codec<std::shared_ptr<game::Link>> {
    static void Read(Reader& reader, const Node& node, std::shared_ptr<game::Link>& value);
    static void Copy(const Copier& copier, const std::shared_ptr<game::Link>& from,
                     std::shared_ptr<game::Link>& to);
};

}  // namespace engine
