#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/text/faces/font_face.h"

namespace engine {

/// Whether a line may end after a character.
enum class LineBreak : char { Required, Allowed, Forbidden };

/// It takes no room and draws nothing. A tab is none.
constexpr bool IsControl(char32_t c) {
    return (c < 0x20 && c != '\t') || (c >= 0x7F && c < 0xA0) || c == 0x200B || c == 0x2028 ||
           c == 0x2029 || c == 0xFEFF;
}

/// It draws nothing, and may hang over the end of a line.
constexpr bool IsBlank(char32_t c) {
    return c == ' ' || c == '\t' || c == U'\u3000' || IsControl(c);
}

constexpr bool IsLineFeed(char32_t c) {
    return (c >= '\n' && c <= '\r') || c == 0x85 || c == 0x2028 || c == 0x2029;
}

/// One for each character. Quotes, dashes and ellipses are Chinese in a paragraph with Chinese in
/// it, but for the apostrophe of a western word.
std::vector<Writing> FindWritings(std::u32string_view text);

/// One for each character.
std::vector<LineBreak> FindLineBreaks(std::u32string_view text, std::span<const Writing> writings);

/// Whether the ink of a line is only one character of a writing whose lines break between
/// characters, with the punctuation that may not be parted from it. Each span holds one for each
/// character of `ink`.
bool IsLoneCharacter(std::u32string_view ink, std::span<const Writing> writings,
                     std::span<const LineBreak> breaks);

}  // namespace engine
