/*
 * Checks numbers against a range and hands them back unchanged, or throws with the name and the
 * limits in the message.
 */
#include "engine/physics/world/sanity.h"

#include <stdexcept>

#include <fmt/format.h>

namespace engine {

float Within(float value, float least, float most, std::string_view name) {
    // Written as a negation so that NaN, which fails both comparisons, throws too.
    if (!(value >= least && value <= most)) {
        throw std::invalid_argument(
            fmt::format("{} must be from {} to {}, not {}", name, least, most, value));
    }
    return value;
}

Vec2 Sane(Vec2 value, std::string_view name) {
    return {Within(value.x, -kLargestValue, kLargestValue, name),
            Within(value.y, -kLargestValue, kLargestValue, name)};
}

}  // namespace engine
