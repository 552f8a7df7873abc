// What the environment of a Linux desktop says about its user.

#include <cstdlib>
#include <sstream>

#include <SDL_misc.h>

#include "engine/host/platform.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

std::string_view Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

fs::path Home() {
    return Variable("HOME").empty() ? fs::current_path() : fs::path(Variable("HOME"));
}

/// A relative path in one of these variables does not count.
fs::path BaseFolder(const char* variable, std::string_view belowHome) {
    const fs::path chosen = Variable(variable);
    return chosen.is_absolute() ? chosen : Home() / belowHome;
}

/// Its name is in the user's language: XDG_DESKTOP_DIR="$HOME/Schreibtisch".
fs::path DesktopFolder() {
    constexpr std::string_view kSetting = "XDG_DESKTOP_DIR=\"";
    constexpr std::string_view kHome = "$HOME/";
    const fs::path settings = BaseFolder("XDG_CONFIG_HOME", ".config") / "user-dirs.dirs";
    std::istringstream lines(ReadWholeFile(settings).value_or(""));
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with(kSetting)) {
            std::string folder = line.substr(kSetting.size());
            folder = folder.substr(0, folder.find('"'));
            return Home() / folder.substr(folder.starts_with(kHome) ? kHome.size() : 0);
        }
    }
    return Home() / "Desktop";
}

std::string_view PreferredLocale() {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const std::string_view locales = Variable(variable); !locales.empty()) {
            return locales.substr(0, locales.find(':'));
        }
    }
    return "";
}

}  // namespace

Machine Machine::Real(std::string_view folderName) {
    return {
        .dataFolder = BaseFolder("XDG_DATA_HOME", ".local/share") / folderName,
        .desktopFolder = DesktopFolder(),
        .language = LanguageOfLocale(PreferredLocale()),
        // The address is one argument of the system's opener; no shell reads it.
        .browser = [](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; },
    };
}

}  // namespace engine
