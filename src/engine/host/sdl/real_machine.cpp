// What the environment of a Linux desktop says about its user.

#include <chrono>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <thread>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>

#include "engine/host/platform.h"

extern char** environ;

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

/// Hands pages to the desktop's opener. The opener says at once when it finds nothing to show a
/// page with; but a browser that it starts may keep it waiting for as long as the browser runs.
/// So it is given a moment to answer, and after that the page counts as shown.
class PageOpener {
public:
    PageOpener() = default;
    PageOpener(const PageOpener&) = delete;
    PageOpener& operator=(const PageOpener&) = delete;

    ~PageOpener() { ReapFinished(); }

    bool Open(const std::string& url) {
        using namespace std::chrono_literals;
        constexpr auto kLongestAnswer = 1500ms;
        constexpr auto kPoll = 10ms;
        ReapFinished();
        std::string program = "xdg-open";
        std::string address = url;
        std::vector<char*> arguments{program.data(), address.data(), nullptr};
        pid_t opener = 0;
        if (posix_spawnp(&opener, program.c_str(), nullptr, nullptr, arguments.data(), environ) !=
            0) {
            return false;
        }
        const auto deadline = std::chrono::steady_clock::now() + kLongestAnswer;
        while (std::chrono::steady_clock::now() < deadline) {
            int status = 0;
            const pid_t ended = waitpid(opener, &status, WNOHANG);
            if (ended == opener) {
                return WIFEXITED(status) && WEXITSTATUS(status) == 0;
            }
            if (ended < 0) {
                return false;
            }
            std::this_thread::sleep_for(kPoll);
        }
        _stillRunning.push_back(opener);
        return true;
    }

private:
    /// Openers that outlasted their moment end with their browsers.
    void ReapFinished() {
        std::erase_if(_stillRunning, [](pid_t opener) {
            int status = 0;
            return waitpid(opener, &status, WNOHANG) != 0;
        });
    }

    std::vector<pid_t> _stillRunning;
};

}  // namespace

Machine Machine::Real(std::string_view folderName) {
    return {
        .dataFolder = BaseFolder("XDG_DATA_HOME", ".local/share") / folderName,
        .desktopFolder = DesktopFolder(),
        .language = LanguageOfLocale(PreferredLocale()),
        // The address is one argument of the system's opener; no shell reads it.
        .browser = [opener = std::make_shared<PageOpener>()](
                       const std::string& url) { return opener->Open(url); },
    };
}

}  // namespace engine
