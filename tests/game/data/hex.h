#pragma once

#include <string>
#include <string_view>

namespace game {

/// The bytes that pairs of hex digits spell. Blanks between pairs are ignored.
inline std::string Hex(std::string digits) {
    std::erase(digits, ' ');
    std::string bytes;
    for (std::size_t i = 0; i < digits.size(); i += 2) {
        bytes += static_cast<char>(std::stoi(digits.substr(i, 2), nullptr, 16));
    }
    return bytes;
}

}  // namespace game
