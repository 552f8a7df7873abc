/*
 * Checks that UTF-8 is counted and cut by characters, and that malformed input decodes to visible
 * replacements.
 */
#include "engine/text/utf8.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Utf8, LengthsAndPositionsCountCharacters) {
    // The characters take 1, 2, 3, 4 and 1 bytes, so counting bytes would give 11. Positions
    // outside the text are clamped and don't fail.
    constexpr std::string_view kText = "aé灯𠮷z";
    EXPECT_EQ(utf8::Length(kText), 5);
    EXPECT_EQ(utf8::Decode(kText), U"aé灯𠮷z");
    EXPECT_EQ(utf8::Encode(U"aé灯𠮷z"), kText);
    EXPECT_EQ(utf8::Substring(kText, 2, 2), "灯𠮷");
    EXPECT_EQ(utf8::Substring(kText, 4), "z");
    EXPECT_EQ(utf8::Substring(kText, 9, 2), "");
    EXPECT_EQ(utf8::ByteOffset(kText, -1), 0u);
}

TEST(Utf8, EachMalformedByteIsOneReplacement) {
    const std::pair<std::string_view, std::u32string_view> cases[] = {
        {"\x80z", U"\uFFFDz"},
        {"\xE7\x81", U"\uFFFD\uFFFD"},                      // Cut short.
        {"\xE7z\x81", U"\uFFFDz\uFFFD"},                    // Interrupted.
        {"\xC0\xBC", U"\uFFFD\uFFFD"},                      // A "<" in disguise.
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},            // A surrogate.
        {"\xF8\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},  // Beyond Unicode.
    };
    for (const auto& [bytes, characters] : cases) {
        EXPECT_EQ(utf8::Decode(bytes), characters);
    }
    // A lone surrogate has no valid UTF-8 form, so encoding replaces it too.
    EXPECT_EQ(utf8::Encode(std::u32string(1, 0xD800)), "\uFFFD");
}

}  // namespace
}  // namespace engine
