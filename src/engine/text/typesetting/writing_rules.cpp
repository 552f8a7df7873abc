/*
 * Sorts characters into Chinese and western writing and finds where lines may end, using
 * libunibreak for the general rules. `FindWritings` decides paragraph by paragraph, and
 * `FindLineBreaks` uses its result to swap ambiguous punctuation before asking the library.
 * `IsLoneCharacter` reads both results.
 */
#include "engine/text/typesetting/writing_rules.h"

#include <linebreak.h>

namespace engine {

namespace {

// The library writes its codes straight into an array of `LineBreak`, so the values must agree.
static_assert(static_cast<int>(LineBreak::Required) == LINEBREAK_MUSTBREAK &&
              static_cast<int>(LineBreak::Allowed) == LINEBREAK_ALLOWBREAK &&
              static_cast<int>(LineBreak::Forbidden) == LINEBREAK_NOBREAK);

// The ranges are wider than Chinese characters: they also take in kana, CJK punctuation and
// full-width forms.
bool IsChinese(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFFEF) ||
           (c >= 0x20000 && c <= 0x3FFFF);
}

bool IsSharedPunctuation(char32_t c) {
    // The first test quickly turns away ASCII, as the middle dot has the lowest code in the list.
    return c >= U'·' && std::u32string_view(U"·—‘’“”…").find(c) != std::u32string_view::npos;
}

bool IsWesternLetter(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= U'À' && c <= U'ž');
}

bool IsWesternDigit(char32_t c) {
    return c >= '0' && c <= '9';
}

bool IsApostrophe(std::u32string_view text, std::size_t i) {
    return text[i] == U'’' && i > 0 && i + 1 < text.size() && IsWesternLetter(text[i - 1]) &&
           IsWesternLetter(text[i + 1]);
}

/// Unicode's rules cannot tell whether a quote opens or closes, and let a dash or an ellipsis
/// start a line. In Chinese each gets a stand-in that breaks as it should.
char32_t ChineseStandIn(char32_t c) {
    // An opening bracket may not end a line, and neither a closing bracket nor the katakana middle
    // dot may start one.
    switch (c) {
        case U'“':
        case U'‘':
            return U'「';
        case U'”':
        case U'’':
            return U'」';
        case U'—':
        case U'…':
        case U'·':
        case U'～':
            return U'・';
        default:
            return c;
    }
}

}  // namespace

std::vector<Writing> FindWritings(std::u32string_view text) {
    std::vector<Writing> writings;
    writings.reserve(text.size());
    while (!text.empty()) {
        const std::u32string_view paragraph =
            text.substr(0, std::min(text.find('\n'), text.size() - 1) + 1);
        const bool hasChinese = std::ranges::any_of(paragraph, IsChinese);
        for (std::size_t i = 0; i < paragraph.size(); ++i) {
            const bool isChinese =
                IsChinese(paragraph[i]) ||
                (hasChinese && IsSharedPunctuation(paragraph[i]) && !IsApostrophe(paragraph, i));
            writings.push_back(isChinese ? Writing::Chinese : Writing::Western);
        }
        text.remove_prefix(paragraph.size());
    }
    return writings;
}

std::vector<LineBreak> FindLineBreaks(std::u32string_view text, std::span<const Writing> writings) {
    // A static initialiser runs the library's setup once, before the first search.
    [[maybe_unused]] static const bool isIndexed = (init_linebreak(), true);

    std::vector<utf32_t> codes(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Only this copy is altered, one code for one character, so the breaks still match the
        // text.
        codes[i] = writings[i] == Writing::Chinese ? ChineseStandIn(text[i]) : text[i];
    }
    std::vector<LineBreak> breaks(text.size());
    if (!text.empty()) {
        set_linebreaks_utf32(codes.data(), codes.size(), nullptr,
                             reinterpret_cast<char*>(breaks.data()));
    }
    return breaks;
}

bool IsLoneCharacter(std::u32string_view ink, std::span<const Writing> writings,
                     std::span<const LineBreak> breaks) {
    // Also keeps `ink.size() - 1` below from wrapping around.
    if (ink.empty()) {
        return false;
    }
    // The break after the last character is left out, as it says nothing about parting the ink.
    // "中。" has no allowed break inside and counts as lone; "中文" has one and does not.
    const std::span<const LineBreak> inside = breaks.first(ink.size() - 1);
    if (std::ranges::find(inside, LineBreak::Allowed) != inside.end()) {
        return false;
    }
    // A western word is kept whole however short it is.
    bool hasChinese = false;
    for (std::size_t i = 0; i < ink.size(); ++i) {
        if (IsWesternLetter(ink[i]) || IsWesternDigit(ink[i])) {
            return false;
        }
        hasChinese = hasChinese || writings[i] == Writing::Chinese;
    }
    return hasChinese;
}

}  // namespace engine
