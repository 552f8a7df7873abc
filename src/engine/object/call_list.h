#pragma once

#include <any>
#include <vector>

#include "engine/object/types/reader.h"

namespace engine {

class Copier;
struct MethodInfo;

/// Calls that a template wires up, such as what a button does:
///
///     onClick:
///       - {target: ../Door, method: SetActive, argument: false}
///
/// The target is a reference. Without a `:Type` it means the object, or the first of its
/// components, that describes a method of that name.
class CallList {
public:
    /// Makes the calls in order, passing over destroyed targets. An exception is logged and ends
    /// that call only. `value` goes to the methods that take an argument and were given none.
    void Invoke(const std::any& value = {}) const;

    bool IsEmpty() const { return _calls.empty(); }

private:
    friend struct Codec<CallList>;

    struct Call {
        Ref<Object> target;
        const MethodInfo* method = nullptr;
        std::any argument;
    };

    std::vector<Call> _calls;
};

template <>
struct Codec<CallList> {
    static void Read(Reader& reader, const Node& node, CallList& list);
    static void Copy(const Copier& copier, const CallList& from, CallList& to);
};

}  // namespace engine
