/*
 * Fills in the folders that a machine leaves open, and hands web addresses to its browser.
 */
#include "engine/host/platform.h"

#include <algorithm>

#include "engine/object/log.h"

namespace engine {

namespace {

bool IsWebAddress(std::string_view url) {
    // As a signed `char`, the bytes of non-ASCII UTF-8 letters would be negative and count as `<=
    // ' '`.
    const auto isBlankOrControl = [](unsigned char c) { return c <= ' ' || c == 0x7F; };
    return (url.starts_with("https://") || url.starts_with("http://")) &&
           std::ranges::none_of(url, isBlankOrControl);
}

}  // namespace

Platform::Platform(Machine machine) : _machine(std::move(machine)) {
    if (_machine.dataFolder.empty()) {
        _machine.dataFolder = _temporaryData.emplace().Path();
    }
    // Needs the data folder settled above, since the default lies inside it.
    if (_machine.desktopFolder.empty()) {
        _machine.desktopFolder = _machine.dataFolder / "Desktop";
    }
    // Whoever writes there reports the failure.
    std::error_code ignored;
    std::filesystem::create_directories(_machine.dataFolder, ignored);
}

bool Platform::OpenUrl(const std::string& url) {
    if (!IsWebAddress(url)) {
        LogError("'{}' is not the address of a web page", url);
        return false;
    }
    // Without a browser the address is still recorded and counts as opened.
    if (_machine.browser && !_machine.browser(url)) {
        LogWarning("cannot open {} in a browser", url);
        return false;
    }
    _openedUrls.push_back(url);
    return true;
}

}  // namespace engine
