#pragma once

#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/object/application.h"

namespace engine {

/// The names of an enumeration's values. Give them in a function beside the enumeration:
///
///     void DescribeEnum(engine::Enum<Facing>& type) { type.Sequence({"Left", "Right"}); }
template <class E>
class Enum {
public:
    Enum() { DescribeEnum(*this); }

    /// The name must be a literal.
    Enum& Value(std::string_view name, E value) {
        _names.push_back(name);
        _values.push_back(value);
        return *this;
    }

    /// Names the values 0, 1, 2 and so on.
    Enum& Sequence(std::initializer_list<std::string_view> names) {
        int next = 0;
        for (const std::string_view name : names) {
            Value(name, static_cast<E>(next++));
        }
        return *this;
    }

    const std::vector<std::string_view>& Names() const { return _names; }
    const std::vector<E>& Values() const { return _values; }

private:
    std::vector<std::string_view> _names;
    std::vector<E> _values;
};

template <class E>
const Enum<E>& EnumOf() {
    return Service<Enum<E>>();
}

/// Empty for a value without a name.
template <class E>
std::string_view EnumName(E value) {
    const Enum<E>& type = EnumOf<E>();
    const auto found = std::ranges::find(type.Values(), value);
    return found == type.Values().end() ? "" : type.Names()[found - type.Values().begin()];
}

template <class E>
std::optional<E> ParseEnum(std::string_view name) {
    const Enum<E>& type = EnumOf<E>();
    const auto found = std::ranges::find(type.Names(), name);
    if (found == type.Names().end()) {
        return std::nullopt;
    }
    return type.Values()[found - type.Names().begin()];
}

}  // namespace engine
