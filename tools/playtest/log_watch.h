#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/logger.h"

namespace playtest {

/// Keeps the game's log, and compares its warnings and errors with those that the script expects.
class LogWatch {
public:
    void Add(const engine::LogEntry& entry);

    /// `Count` looks no further back than the last call.
    void BeginRun() { _firstOfRun = _lines.size(); }

    /// How many lines hold the text.
    int Count(std::string_view text) const;
    std::vector<std::string> Tail() const;

    /// From now on warnings, errors and exceptions that hold the text are allowed, and one must
    /// come.
    void Expect(std::string text) { _expected.push_back({std::move(text)}); }
    /// From now on warnings (not errors) that hold the text are allowed, and none need come.
    void AllowWarning(std::string text) { _allowedWarnings.push_back(std::move(text)); }

    /// The first of each.
    const std::optional<std::string>& UnexpectedError() const { return _unexpected; }
    std::optional<std::string> MissingError() const;

private:
    struct Expectation {
        std::string text;
        bool met = false;
    };

    std::vector<std::string> _lines;
    std::size_t _firstOfRun = 0;
    std::vector<Expectation> _expected;
    std::vector<std::string> _allowedWarnings;
    std::optional<std::string> _unexpected;
};

}  // namespace playtest
