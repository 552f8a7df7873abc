#pragma once

#include "game/data/configs/base_config.h"

namespace game {

// Rows of `LanguageTitleConfig`.
constexpr int kChineseId = 1;
constexpr int kEnglishId = 2;

/// One text, in every language. It may hold "{0}", "{1}" and so on, or be a resource path.
struct LanguageConfig : BaseConfig {
    static ConfigInfo Describe();

    std::string Tip;  ///< A note for translators.
    std::string cn;
    std::string en;
    std::string cn_hx;
    std::string jp;
    std::string cn_tc;
};

/// A language that the player can choose.
struct LanguageTitleConfig : BaseConfig {
    static ConfigInfo Describe();

    std::string lang_name;           ///< Its column of `LanguageConfig`.
    std::string view_name;           ///< As the settings show it.
    float dialogue_inverval = 0.0f;  ///< Seconds for each typed character.
};

/// A font. The id is the language's plus 100 times the font type.
struct LangFontConfig : BaseConfig {
    static ConfigInfo Describe();

    std::string name;
    std::string font;
};

}  // namespace game
