/*
 * Finds the language that a locale's name stands for. The encoding and modifier are cut off and
 * the language code is split from what follows it. For Chinese that rest decides the kind; other
 * codes are looked up in a table, without regard to the region.
 */
#include "engine/host/system_language.h"

#include <algorithm>
#include <initializer_list>

#include "engine/object/types/enum.h"

namespace engine {

namespace {

using enum SystemLanguage;

constexpr std::pair<std::string_view, SystemLanguage> kLanguageCodes[] = {
    {"", English},  {"C", English},     {"POSIX", English}, {"en", English},
    {"fr", French}, {"de", German},     {"it", Italian},    {"ja", Japanese},
    {"ko", Korean}, {"pt", Portuguese}, {"ru", Russian},    {"es", Spanish},
};

/// `variant` is what follows "zh". A script counts for more than a region.
SystemLanguage KindOfChinese(std::string_view variant) {
    const auto names = [&](std::initializer_list<std::string_view> tags) {
        return std::ranges::any_of(
            tags, [&](std::string_view tag) { return variant.find(tag) != variant.npos; });
    };
    // The order matters: "-Hans-HK" names both a script and a region, and must end here as
    // simplified before "HK" is looked for.
    if (names({"Hans"})) {
        return ChineseSimplified;
    }
    if (names({"Hant", "TW", "HK", "MO"})) {
        return ChineseTraditional;
    }
    return names({"CN", "SG"}) ? ChineseSimplified : Chinese;
}

}  // namespace

void DescribeEnum(Enum<SystemLanguage>& type) {
    // The names follow the order of the enumerators and must be kept in step with them.
    type.Sequence({"English", "ChineseSimplified", "ChineseTraditional", "Chinese", "French",
                   "German", "Italian", "Japanese", "Korean", "Portuguese", "Russian", "Spanish",
                   "Unknown"});
}

SystemLanguage LanguageOfLocale(std::string_view locale) {
    // "zh_TW.UTF-8" becomes "zh_TW", then the code "zh" with "_TW" left over. Without a separator
    // the whole text is kept.
    const std::string_view name = locale.substr(0, locale.find_first_of(".@"));
    const std::string_view code = name.substr(0, name.find_first_of("_-"));
    if (code == "zh") {
        return KindOfChinese(name.substr(code.size()));
    }
    for (const auto& [known, language] : kLanguageCodes) {
        if (code == known) {
            return language;
        }
    }
    return Unknown;
}

}  // namespace engine
