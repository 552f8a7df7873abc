#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/files.h"
#include "engine/host/system_language.h"

namespace engine {

/// What the game may know of the machine that it runs on. The defaults touch nothing of this one.
struct Machine {
    /// This machine, for a game whose data folder has that name.
    static Machine Real(std::string_view folderName);

    std::filesystem::path dataFolder;     ///< Empty for a temporary one.
    std::filesystem::path desktopFolder;  ///< Empty for "Desktop" in the data folder.
    SystemLanguage language = SystemLanguage::English;
    bool isPhone = false;

    /// Shows a page in the browser and says whether that worked. Empty for no browser.
    std::function<bool(const std::string& url)> browser;
};

/// The service for what lies outside the window. The host provides it for the real machine; a test
/// gets one with a temporary data folder, or provides its own.
class Platform {
public:
    explicit Platform(Machine machine = {});

    /// For saves, preferences and the log. It has been made, if that is possible.
    const std::filesystem::path& DataFolder() const { return _machine.dataFolder; }
    const std::filesystem::path& DesktopFolder() const { return _machine.desktopFolder; }

    SystemLanguage Language() const { return _machine.language; }
    bool IsPhone() const { return _machine.isPhone; }

    /// Shows a web page in the system's browser. Any other kind of address is refused. A failure
    /// is logged.
    bool OpenUrl(const std::string& url);
    const std::vector<std::string>& OpenedUrls() const { return _openedUrls; }

private:
    Machine _machine;
    std::optional<TemporaryFolder> _temporaryData;
    std::vector<std::string> _openedUrls;
};

}  // namespace engine
