/*
 * Checks the shape of nodes, counts and reports mistakes, and turns the text of a reference into
 * an object or component. Resolve splits the text, finds the scene object by its path and lets
 * PickTarget choose what on it passes the caller's test.
 */
#include "engine/object/types/reader.h"

#include <charconv>

#include "engine/object/scene_object.h"

namespace engine {
namespace {

/// "Door:Animator#2" taken apart.
struct ReferenceText {
    std::string_view path;
    std::string_view typeName;
    int ordinal = 1;
};

// "Door:Animator#2" gives the path "Door", the type name "Animator" and the ordinal 2. Without a
// colon the type name stays empty and the ordinal 1. If something other than digits follows the
// number, the "#" part stays in the type name.
ReferenceText SplitReference(std::string_view text) {
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos) {
        return {text};
    }
    ReferenceText reference{text.substr(0, colon), text.substr(colon + 1)};
    if (const std::size_t hash = reference.typeName.find('#'); hash != std::string_view::npos) {
        const char* end = text.data() + text.size();
        if (std::from_chars(reference.typeName.data() + hash + 1, end, reference.ordinal).ptr ==
            end) {
            reference.typeName = reference.typeName.substr(0, hash);
        }
    }
    return reference;
}

Object* PickTarget(SceneObject& object, const ReferenceText& reference, Reader::ObjectTest fits) {
    // Without a type name the object itself comes before its components.
    if (reference.typeName.empty() && fits(object)) {
        return &object;
    }
    int remaining = reference.ordinal;
    for (const auto& component : object.Components()) {
        const bool named =
            reference.typeName.empty() || component->GetType().Name() == reference.typeName;
        // The order of the tests matters: only a component that has the right name and fits uses
        // up the ordinal. With "#2" the first match brings it from 2 to 1, and the second brings
        // it to 0 and is returned.
        if (named && fits(*component) && --remaining == 0) {
            return component.Get();
        }
    }
    return nullptr;
}

}  // namespace

bool Reader::ExpectScalar(const Node& node, std::string_view what) {
    if (!node.IsScalar()) {
        Error(node, "expected {}", what);
    }
    // Null fails here, unlike in the checks for lists and maps.
    return node.IsScalar();
}

bool Reader::ExpectList(const Node& node) {
    if (!node.IsList() && !node.IsNull()) {
        Error(node, "expected a list");
        return false;
    }
    return true;
}

bool Reader::ExpectMap(const Node& node) {
    if (!node.IsMap() && !node.IsNull()) {
        Error(node, "expected a map of keys and values");
        return false;
    }
    return true;
}

bool Reader::ExpectMap(const Node& node, std::initializer_list<std::string_view> keys) {
    if (!ExpectMap(node)) {
        return false;
    }
    for (const Node& entry : node.items) {
        if (std::ranges::find(keys, entry.key) == keys.end()) {
            // An unknown key is reported but does not fail the check, so the caller can still read
            // the entries it knows.
            Error(entry, "unknown key '{}'{}", entry.key, SuggestName(entry.key, keys));
        }
    }
    return true;
}

void Reader::Report(int line, std::string_view message) {
    // Counted even if Problems drops the message as a repeat, since Read compares this count
    // before and after to tell whether a value was read.
    ++_errorCount;
    _problems.Add(_file, line, message);
}

Object* Reader::Resolve(const Node& node, ObjectTest fits, const std::type_info& wanted) {
    // A null node is a valid way to refer to nothing, so it gives null without a report.
    if (node.IsNull() || !ExpectScalar(node, "the path of an object")) {
        return nullptr;
    }
    if (!_origin) {
        Error(node, "only a template can refer to an object");
        return nullptr;
    }

    const ReferenceText reference = SplitReference(node.text);
    const Ref<SceneObject> object = reference.path.starts_with('/')
                                        ? _origin->Root().Find(reference.path.substr(1))
                                        : _origin->Find(reference.path);
    if (!object) {
        Error(node, "there is no object '{}', seen from '{}'", reference.path, _origin->Path());
        return nullptr;
    }
    Object* target = PickTarget(*object, reference, fits);
    if (!target) {
        Error(node, "there is no {} at '{}'", ReadableName(wanted), node.text);
    }
    return target;
}

}  // namespace engine
