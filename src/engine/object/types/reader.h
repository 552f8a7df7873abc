#pragma once

#include <initializer_list>
#include <string>

#include <fmt/format.h>

#include "engine/object/ref.h"
#include "engine/object/types/node.h"
#include "engine/object/types/problems.h"

namespace engine {

class SceneObject;

/// How values of `T` are read from content and copied; see codecs.h. To add a type, specialise it
/// with `static void Read(Reader&, const Node&, T&)`, and with `static void Copy(const Copier&,
/// const T& from, T& to)` if it holds references.
template <class T>
struct Codec;

/// Reads the nodes of one file into values. A mistake is reported and leaves the value as it was,
/// so that one pass finds them all.
class Reader {
public:
    Reader(std::string file, Problems& problems) : _file(std::move(file)), _problems(problems) {}

    /// Returns whether it went without a mistake.
    template <class T>
    bool Read(const Node& node, T& value) {
        const int before = _errorCount;
        Codec<T>::Read(*this, node, value);
        return _errorCount == before;
    }

    /// Reads a map's entry if it is there.
    template <class T>
    bool ReadOptional(const Node& map, std::string_view key, T& value) {
        const Node* entry = map.Find(key);
        return entry && Read(*entry, value);
    }

    template <class T>
    bool ReadRequired(const Node& map, std::string_view key, T& value) {
        if (!map.Find(key)) {
            Error(map, "'{}' is missing", key);
        }
        return ReadOptional(map, key, value);
    }

    /// These report a node of another kind. Null passes for an empty map or list.
    bool ExpectScalar(const Node& node, std::string_view what);
    bool ExpectList(const Node& node);
    bool ExpectMap(const Node& node);
    /// Also reports every key but the given ones.
    bool ExpectMap(const Node& node, std::initializer_list<std::string_view> keys);

    template <class... Args>
    void Error(const Node& node, fmt::format_string<Args...> format, Args&&... args) {
        Report(node.line, fmt::format(format, std::forward<Args>(args)...));
    }
    void Report(int line, std::string_view message);

    bool HasErrors() const { return _errorCount > 0; }
    const std::string& File() const { return _file; }

    /// The object that reference paths start from. A path that begins with "/" starts at its root.
    void SetOrigin(Ref<SceneObject> origin) { _origin = origin; }

    using ObjectTest = bool (*)(const Object&);

    /// Follows a reference, written "path", "path:Type" or "path:Type#2", to the object there or
    /// the first of its components that passes the test. `wanted` names that for a report.
    Object* Resolve(const Node& node, ObjectTest fits, const std::type_info& wanted);

private:
    std::string _file;
    Problems& _problems;
    Ref<SceneObject> _origin;
    int _errorCount = 0;
};

}  // namespace engine
