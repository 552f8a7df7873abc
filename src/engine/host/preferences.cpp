/*
 * Keeps the numbers in a map that is filled from the file once, at construction. Lookups read the
 * map alone; a `Set` that changes something rewrites the whole file from it.
 */
#include "engine/host/preferences.h"

#include <charconv>
#include <sstream>
#include <stdexcept>

#include "engine/host/atomic_file.h"
#include "engine/host/platform.h"
#include "engine/object/application.h"
#include "engine/object/log.h"

namespace engine {

Preferences::Preferences() : _file(Service<Platform>().DataFolder() / "preferences.txt") {
    std::istringstream lines(ReadWholeFile(_file).value_or(""));
    int number = 1;
    for (std::string line; std::getline(lines, line); ++number) {
        if (!line.empty() && !ReadLine(line)) {
            LogWarning("{}:{}: expected key=number", _file.string(), number);
        }
    }
}

std::optional<int> Preferences::Find(std::string_view key) const {
    const auto entry = _values.find(key);
    return entry == _values.end() ? std::nullopt : std::optional(entry->second);
}

void Preferences::Set(std::string_view key, int value) {
    // A line break would split the entry in two when the file is next read.
    if (key.find('\n') != key.npos) {
        throw std::invalid_argument("a preference's key cannot hold a line break");
    }
    // A missing key differs from every number, so a first value of 0 is stored too.
    if (Find(key) != value) {
        _values[std::string(key)] = value;
        Write();
    }
}

bool Preferences::ReadLine(std::string_view line) {
    // The last sign splits the line, because a key may hold one and a number cannot: `a=b=3` is 3
    // under `a=b`.
    const std::size_t equals = line.rfind('=');
    if (equals == line.npos) {
        return false;
    }
    int value = 0;
    const char* end = line.data() + line.size();
    const auto [stop, error] = std::from_chars(line.data() + equals + 1, end, value);
    // Parsing stops at the first character that is no digit, so `7x` is refused, not read as 7.
    if (error != std::errc() || stop != end) {
        return false;
    }
    _values[std::string(line.substr(0, equals))] = value;
    return true;
}

void Preferences::Write() const {
    std::string text;
    for (const auto& [key, value] : _values) {
        text += fmt::format("{}={}\n", key, value);
    }
    if (const std::error_code error = WriteFileAtomically(_file, text)) {
        LogError("cannot write {}: {}", _file.string(), error.message());
    }
}

}  // namespace engine
