#pragma once

#include <limits>
#include <string>
#include <string_view>

/// Texts are UTF-8, and their lengths and positions count characters. Each byte that is no part of
/// a well-formed character counts as one `kReplacement`.
namespace engine::utf8 {

constexpr char32_t kReplacement = U'\uFFFD';

/// Reads the character at a byte offset inside the text, and moves the offset past it.
char32_t Next(std::string_view text, std::size_t& offset);

/// A value that is no character is written as `kReplacement`.
void Append(std::string& text, char32_t character);

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);

int Length(std::string_view text);

/// Where the character at `position` starts. The position is clamped to the text.
std::size_t ByteOffset(std::string_view text, int position);

/// As much of that range as the text has.
std::string_view Substring(std::string_view text, int start,
                           int count = std::numeric_limits<int>::max());

}  // namespace engine::utf8
