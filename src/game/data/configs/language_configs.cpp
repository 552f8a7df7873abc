/*
 * Binds the quoted column names of the language tables to the members that hold them, so renaming
 * a member does not rename its column.
 */
#include "game/data/configs/language_configs.h"

#include "game/data/configs/config_links.h"

namespace game {

ConfigInfo LanguageConfig::Describe() {
    return ConfigInfo::Of<LanguageConfig>("LanguageConfig")
        .Field("Tip", &LanguageConfig::Tip)
        .Field("cn", &LanguageConfig::cn)
        .Field("en", &LanguageConfig::en)
        .Field("cn_hx", &LanguageConfig::cn_hx)
        .Field("jp", &LanguageConfig::jp)
        .Field("cn_tc", &LanguageConfig::cn_tc);
}

ConfigInfo LanguageTitleConfig::Describe() {
    return ConfigInfo::Of<LanguageTitleConfig>("LanguageTitleConfig")
        .Field("lang_name", &LanguageTitleConfig::lang_name)
        .Field("view_name", &LanguageTitleConfig::view_name)
        .Field("dialogue_inverval", &LanguageTitleConfig::dialogue_inverval);
}

// A row's id joins language and font type: English is 2, so its font of type 3 is row 302.
ConfigInfo LangFontConfig::Describe() {
    return ConfigInfo::Of<LangFontConfig>("LangFontConfig")
        .Field("name", &LangFontConfig::name)
        .Field("font", &LangFontConfig::font, links::kFont);
}

}  // namespace game
