#pragma once

#include "engine/behaviour/state_machine.h"
#include "engine/object/types/codecs.h"

namespace engine {

/// A setting of a state's action: a value of its own or, written `{variable: name}`, one of the
/// machine's variables.
template <class T>
struct StateValue {
    T& In(StateMachine& machine) { return variable.empty() ? own : machine.Variable<T>(variable); }

    T own{};
    std::string variable;
};

template <class T>
struct Codec<StateValue<T>> {
    static void Read(Reader& reader, const Node& node, StateValue<T>& value) {
        if (!node.IsMap()) {
            reader.Read(node, value.own);
        } else if (reader.ExpectMap(node, {"variable"})) {
            reader.ReadRequired(node, "variable", value.variable);
        }
    }
    static void Copy(const Copier& copier, const StateValue<T>& from, StateValue<T>& to) {
        copier.Copy(from.own, to.own);
        to.variable = from.variable;
    }
};

}  // namespace engine
