#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// One value of a content file, with the line that it stands on.
struct Node {
    enum class Kind { Null, Scalar, List, Map };

    Kind kind = Kind::Null;
    int line = 0;
    std::string key;          ///< Its key, when it is an entry of a map.
    std::string text;         ///< A scalar's text.
    std::vector<Node> items;  ///< A list's items, or a map's entries in the order written.

    bool IsNull() const { return kind == Kind::Null; }
    bool IsScalar() const { return kind == Kind::Scalar; }
    bool IsList() const { return kind == Kind::List; }
    bool IsMap() const { return kind == Kind::Map; }

    /// A map's entry, or null.
    const Node* Find(std::string_view entryKey) const {
        for (const Node& entry : items) {
            if (IsMap() && entry.key == entryKey) {
                return &entry;
            }
        }
        return nullptr;
    }
};

}  // namespace engine
