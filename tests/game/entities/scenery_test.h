#pragma once

#include <string_view>

#include "engine/object/types/type.h"

namespace game {

/// Writes a described field as content or an animation would, for fields that code never sets.
template <class T, class V>
void SetField(T& component, std::string_view field, const V& value) {
    engine::TypeOf<T>().FindField(field)->template As<V>()->Set(&component, value);
}

}  // namespace game
