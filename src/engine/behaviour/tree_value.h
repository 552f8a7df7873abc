#pragma once

#include "engine/behaviour/behaviour_tree_runner.h"
#include "engine/object/types/codecs.h"

namespace engine {

/// A setting of a tree's task: a value of its own or, written `{variable: name}`, one of the
/// tree's variables, which the tree must declare.
template <class T>
struct TreeValue {
    T& In(BehaviourTreeRunner& runner) {
        return variable.empty() ? own : runner.Variable<T>(variable);
    }

    T own{};
    std::string variable;
};

template <class T>
struct Codec<TreeValue<T>> {
    static void Read(Reader& reader, const Node& node, TreeValue<T>& value) {
        if (!node.IsMap()) {
            reader.Read(node, value.own);
        } else if (reader.ExpectMap(node, {"variable"}) &&
                   reader.ReadRequired(node, "variable", value.variable)) {
            detail::CheckTreeVariable(reader, node, value.variable, typeid(T));
        }
    }
};

}  // namespace engine
