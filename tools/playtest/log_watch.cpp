/*
 * Keeps every log line and judges each warning or error as it arrives. `Add` compares it with the
 * expectations known at that moment, so one that is added later does not excuse an earlier line.
 * The first line that nothing excuses is kept for good, over all runs.
 */
#include "playtest/log_watch.h"

#include <algorithm>

#include "game/core/log.h"

namespace playtest {

namespace {

bool Holds(std::string_view line, std::string_view text) {
    return line.find(text) != line.npos;
}

/// The game's own warnings and errors are information to the engine.
bool IsComplaint(const engine::LogEntry& entry) {
    using game::Log;
    return entry.level != engine::LogLevel::Info || Log::HasTag(entry.message, Log::kWaringTag) ||
           Log::HasTag(entry.message, Log::kErrorTag);
}

bool IsWarning(const engine::LogEntry& entry) {
    using game::Log;
    // An entry of error level is no warning even if it bears the warning tag, so an allowed
    // warning cannot excuse it.
    return entry.level == engine::LogLevel::Warning ||
           (entry.level == engine::LogLevel::Info && Log::HasTag(entry.message, Log::kWaringTag));
}

}  // namespace

void LogWatch::Add(const engine::LogEntry& entry) {
    const std::string& line = _lines.emplace_back(entry.ToString());
    if (!IsComplaint(entry)) {
        return;
    }
    bool expected = false;
    // Goes through all of them, since one line may meet several. A met expectation stays in the
    // list and goes on excusing lines.
    for (Expectation& expectation : _expected) {
        if (Holds(line, expectation.text)) {
            expectation.met = expected = true;
        }
    }
    if (IsWarning(entry)) {
        expected = expected || std::ranges::any_of(_allowedWarnings, [&](const std::string& text) {
                       return Holds(line, text);
                   });
    }
    if (!expected && !_unexpected) {
        _unexpected = line;
    }
}

int LogWatch::Count(std::string_view text) const {
    return std::count_if(_lines.begin() + _firstOfRun, _lines.end(),
                         [&](const std::string& line) { return Holds(line, text); });
}

std::vector<std::string> LogWatch::Tail() const {
    constexpr std::size_t kLines = 30;
    // The smaller number keeps the start inside the list: of 12 lines all 12 are returned, of 100
    // the last 30.
    return {_lines.end() - std::min(kLines, _lines.size()), _lines.end()};
}

std::optional<std::string> LogWatch::MissingError() const {
    const auto unmet = std::ranges::find(_expected, false, &Expectation::met);
    return unmet == _expected.end() ? std::nullopt : std::optional(unmet->text);
}

}  // namespace playtest
