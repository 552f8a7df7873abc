/*
 * Converts colours from hex text and to packed bytes. Parsing fills the channels in order, so a
 * missing alpha stays 1.
 */
#include "engine/math/color.h"

#include <charconv>
#include <cmath>

#include "engine/math/scalar.h"

namespace engine {

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#')) {
        return std::nullopt;
    }
    text.remove_prefix(1);
    const bool isShort = text.size() == 3 || text.size() == 4;
    if (!isShort && text.size() != 6 && text.size() != 8) {
        return std::nullopt;
    }

    const std::size_t digits = isShort ? 1 : 2;
    float channels[] = {1.0f, 1.0f, 1.0f, 1.0f};
    for (std::size_t i = 0; i * digits < text.size(); ++i) {
        const char* first = text.data() + i * digits;
        unsigned value = 0;
        // The end pointer exposes a pair such as "1G", where from_chars stops after one digit.
        if (std::from_chars(first, first + digits, value, 16).ptr != first + digits) {
            return std::nullopt;
        }
        // Repeats a short digit: 8 becomes 8 * 17 = 136, which is 0x88.
        channels[i] = (isShort ? value * 0x11 : value) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::uint32_t Color::ToRgba() const {
    const auto byte = [](float channel) {
        // NaN clamps to 0 here, so lround gets a finite number.
        return static_cast<std::uint32_t>(std::lround(Clamp01(channel) * 255.0f));
    };
    return byte(r) << 24 | byte(g) << 16 | byte(b) << 8 | byte(a);
}

}  // namespace engine
