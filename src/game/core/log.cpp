/*
 * Writes tagged, coloured lines to the engine log and takes such lines apart again. Info, Waring
 * and Error each check their own switch and then call Print, which checks `UseUlog`. As Print
 * writes everything at one level, the kind of a line survives only in its tag, which HasTag reads.
 */
#include "game/core/log.h"

#include "engine/object/application.h"
#include "engine/object/log.h"

namespace game {
namespace {

constexpr std::array kColorStyles{"B5FFF0FF", "A4FFBAFF", "FFE0BAFF", "FFBAB5FF",
                                  "FFB9E9FF", "DED2FFFF", "FFC28BFF", "D896FFFF"};

bool ContinuesCharacter(char byte) {
    // In UTF-8 the bytes after a character's first have the form 10xxxxxx: of C3 A9, only A9
    // passes.
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

/// The first bytes of a longer text. A character that they cut becomes the replacement character.
std::string FirstBytes(std::string_view text, std::size_t count) {
    // `count` must be less than the text's size, as the byte at `count` is read. If a character
    // fills bytes 149 to 151, a count of 150 steps back to 149.
    std::size_t whole = count;
    while (whole > 0 && ContinuesCharacter(text[whole])) {
        --whole;
    }
    return std::string(text.substr(0, whole)) + (whole < count ? "\uFFFD" : "");
}

}  // namespace

Log::Switches& Log::Settings() {
    return engine::Service<Switches>();
}

void Log::Info(std::string_view message, const engine::Object* context, int colorStyle) {
    if (Settings().EnabledInfo) {
        Print(message, context, kInfoTag, "6CFF7FFF", GetColorStyle(colorStyle));
    }
}

void Log::Waring(std::string_view message, const engine::Object* context) {
    if (Settings().EnabledWaring) {
        Print(message, context, kWaringTag, "CECA58FF", "B8CC9CFF");
    }
}

void Log::Error(std::string_view message, const engine::Object* context) {
    if (Settings().EnabledError) {
        Print(message, context, kErrorTag, "FF2D1CFF", "FF2D1CFF");
    }
}

void Log::Print(std::string_view message, const engine::Object* context, std::string_view tag,
                std::string_view tagColor, std::string_view messageColor) {
    if (Settings().UseUlog) {
        engine::WriteLog(engine::LogLevel::Info,
                         fmt::format("<color=#{0}>[{1}]</color> <color=#{2}>{3}</color>", tagColor,
                                     tag, messageColor, message),
                         context);
    }
}

std::string_view Log::GetColorStyle(int style) {
    // An index outside the table, such as -1 or 8, falls back to the first style.
    return kColorStyles[style >= 0 && style < std::ssize(kColorStyles) ? style : 0];
}

bool Log::HasTag(std::string_view line, std::string_view tag) {
    return line.starts_with("<color=#") &&
           line.substr(line.find('>') + 1).starts_with(fmt::format("[{}]</color>", tag));
}

std::vector<std::string> Log::CutContent(std::string_view text) {
    constexpr std::size_t kPreviewBytes = 150;
    if (const std::size_t lineEnd = text.find('\n'); lineEnd != std::string_view::npos) {
        // The second part starts with the line break itself, whereas below it is the whole text
        // again.
        return {std::string(text.substr(0, lineEnd)), std::string(text.substr(lineEnd))};
    }
    if (text.size() <= kPreviewBytes) {
        return {std::string(text)};
    }
    std::string preview = FirstBytes(text, kPreviewBytes);
    std::ranges::replace(preview, '\r', ' ');
    return {preview + "...", std::string(text)};
}

}  // namespace game
