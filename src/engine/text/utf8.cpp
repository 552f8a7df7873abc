/*
 * Converts between UTF-8 bytes and code points, and maps character positions to byte offsets.
 * Reading goes through `Next`, so decoding, counting and slicing agree on what one character is,
 * even in malformed text.
 */
#include "engine/text/utf8.h"

namespace engine::utf8 {

namespace {

/// By the number of bytes that follow the first: its mark, and the least value that needs them.
constexpr unsigned kLeadMarks[] = {0x00, 0xC0, 0xE0, 0xF0};
// Rejects overlong forms when reading and picks the length when writing.
constexpr char32_t kLeastValues[] = {0x0, 0x80, 0x800, 0x10000};

bool IsCharacter(char32_t value) {
    const bool isSurrogate = value >= 0xD800 && value <= 0xDFFF;
    return value <= 0x10FFFF && !isSurrogate;
}

}  // namespace

char32_t Next(std::string_view text, std::size_t& offset) {
    const auto lead = static_cast<unsigned char>(text[offset++]);
    if (lead < 0x80) {
        return lead;
    }
    const std::size_t following = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    // The bytes 0x80 to 0xBF cannot start a character. The offset has moved by one only, so after
    // a failure reading resumes at the very next byte.
    if (lead < 0xC0 || following > text.size() - offset) {
        return kReplacement;
    }

    // Bytes E4 B8 AD give 4, then 0x138, then 0x4E2D. Leads above 0xF4 end up over 0x10FFFF and
    // are refused below.
    char32_t value = lead - kLeadMarks[following];
    for (const char byte : text.substr(offset, following)) {
        if ((byte & 0xC0) != 0x80) {
            return kReplacement;
        }
        value = value << 6 | (byte & 0x3F);
    }
    if (value < kLeastValues[following] || !IsCharacter(value)) {
        return kReplacement;
    }
    offset += following;
    return value;
}

void Append(std::string& text, char32_t character) {
    const char32_t value = IsCharacter(character) ? character : kReplacement;
    int following = 3;
    // Stops at 0 at the latest, as the least value there is 0. For 0x4E2D it stops at 2, making
    // three bytes.
    while (value < kLeastValues[following]) {
        --following;
    }
    text += static_cast<char>(kLeadMarks[following] | value >> 6 * following);
    while (following-- > 0) {
        text += static_cast<char>(0x80 | (value >> 6 * following & 0x3F));
    }
}

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    // Every character uses at least one byte, so this is enough.
    characters.reserve(text.size());
    for (std::size_t offset = 0; offset < text.size();) {
        characters += Next(text, offset);
    }
    return characters;
}

std::string Encode(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        Append(text, character);
    }
    return text;
}

int Length(std::string_view text) {
    int length = 0;
    for (std::size_t offset = 0; offset < text.size(); ++length) {
        Next(text, offset);
    }
    return length;
}

std::size_t ByteOffset(std::string_view text, int position) {
    std::size_t offset = 0;
    // A negative position gives 0, and one past the end gives the size.
    for (; position > 0 && offset < text.size(); --position) {
        Next(text, offset);
    }
    return offset;
}

std::string_view Substring(std::string_view text, int start, int count) {
    text.remove_prefix(ByteOffset(text, start));
    // The count is measured from the new start, so start and count need not be added and cannot
    // overflow.
    return text.substr(0, ByteOffset(text, count));
}

}  // namespace engine::utf8
