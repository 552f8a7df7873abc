#pragma once

#include <string_view>

namespace engine {

template <class E>
class Enum;

enum class SystemLanguage {
    English,
    ChineseSimplified,
    ChineseTraditional,
    Chinese,  ///< With neither a script nor a region to tell which.
    French,
    German,
    Italian,
    Japanese,
    Korean,
    Portuguese,
    Russian,
    Spanish,
    Unknown,
};
void DescribeEnum(Enum<SystemLanguage>& type);

/// The language of a locale such as "zh_TW.UTF-8", "zh-Hans" or "C".
SystemLanguage LanguageOfLocale(std::string_view locale);

}  // namespace engine
