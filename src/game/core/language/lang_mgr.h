#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "game/data/configs/language_configs.h"

namespace game {

/// The current language, and the texts of the language table in it.
class LangMgr {
public:
    using Language = std::shared_ptr<const LanguageTitleConfig>;

    /// Reads the list of languages and selects the first, Chinese.
    static void Initialize();

    /// Sends `OnLanguageChanged`, also for the current language. An unknown id is ignored.
    static void ChangeLanguage(int languageId);

    /// "Error:" and the id when there is no such text, or no language yet.
    static std::string GetValue(int textId);

    /// With "{0}", "{1}" and so on filled in, and "{{" and "}}" for braces. A placeholder that has
    /// no argument stays as it is.
    static std::string GetValue(int textId, std::span<const std::string> arguments);

    template <class... Args>
        requires(sizeof...(Args) > 0 &&
                 (!std::convertible_to<Args, std::span<const std::string>> && ...))
    static std::string GetValue(int textId, const Args&... arguments) {
        const std::string texts[] = {fmt::to_string(arguments)...};
        return GetValue(textId, std::span<const std::string>(texts));
    }

    static const std::vector<Language>& AllLanguageConfig();
    static Language FindConfig(int languageId);
    static Language FindConfigByName(std::string_view column);

    /// Null, and the two names empty, before `Initialize`.
    static Language CurConfig();
    static std::string GetCurrentLanguage();
    static std::string GetCurrentLanguageViewName();
};

}  // namespace game
