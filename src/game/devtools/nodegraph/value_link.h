#pragma once

#include <any>
#include <memory>
#include <string>

#include "game/devtools/nodegraph/node.h"

namespace game {

/// Carries a value from one node's output field to another node's input field:
/// `{_outputNode: one, _outputField: _outputValue, _inputNode: sum, _inputField: _inputA}`.
/// Its class is the one that the graph's setting names.
class ValueLink {
public:
    static void Describe(engine::Type<ValueLink>& type);

    virtual ~ValueLink() = default;

    const std::string& InputField() const { return _inputField; }
    Node* InputNode() const { return _inputNode.node; }
    const std::string& OutputField() const { return _outputField; }
    Node* OutputNode() const { return _outputNode.node; }
    const std::string& Guid() const { return _guid; }

    /// A value has just passed along it.
    virtual void OnCarried(const std::any& /*value*/) {}

private:
    friend class Graph;
    friend class InlinePlayer;

    /// Converts a value of the output field's type into one of the input field's.
    using Converter = std::any (*)(const std::any&);

    std::string _inputField;
    NodeRef _inputNode;
    std::string _outputField;
    NodeRef _outputNode;
    std::string _guid;

    // Found by the graph, when both ends have the fields named.
    const engine::FieldInfo* _input = nullptr;
    const engine::FieldInfo* _output = nullptr;
    Converter _convert = nullptr;
};

}  // namespace game

namespace engine {

/// A value link's fields; those of the class that the graph's setting names.
template <>
struct Codec<std::shared_ptr<game::ValueLink>> {
    static void Read(Reader& reader, const Node& node, std::shared_ptr<game::ValueLink>& value);
    static void Copy(const Copier& copier, const std::shared_ptr<game::ValueLink>& from,
                     std::shared_ptr<game::ValueLink>& to);
};

}  // namespace engine
