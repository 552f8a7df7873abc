/*
 * Gathers messages in the order they first came and picks the known name closest to a misspelt
 * one. Both forms of Add end in AddLine, so repeats are recognised by their finished text, even
 * when one collection is merged into another.
 */
#include "engine/object/types/problems.h"

#include <algorithm>
#include <numeric>

#include <fmt/format.h>

namespace engine {
namespace {

/// How many letters must be added, dropped or changed to get from one name to the other.
std::size_t EditDistance(std::string_view a, std::string_view b) {
    // A single row of the distance table is kept: row[i] is the distance from the letters of a
    // read so far to the first i letters of b. From "ab" to "b" it goes 0 1, then 1 1, then 2 1,
    // which gives 1.
    std::vector<std::size_t> row(b.size() + 1);
    std::iota(row.begin(), row.end(), 0);
    for (const char letter : a) {
        std::size_t diagonal = row[0]++;
        for (std::size_t i = 1; i < row.size(); ++i) {
            const std::size_t changed = diagonal + (letter == b[i - 1] ? 0 : 1);
            diagonal = row[i];
            row[i] = std::min({changed, row[i] + 1, row[i - 1] + 1});
        }
    }
    return row.back();
}

}  // namespace

void Problems::Add(std::string_view file, int line, std::string_view message) {
    AddLine(fmt::format("{}:{}: {}", file, std::max(line, 1), message));
}

void Problems::Add(const Problems& others) {
    for (const std::string& line : others._lines) {
        AddLine(line);
    }
}

void Problems::AddLine(std::string line) {
    if (_seen.insert(line).second) {
        _lines.push_back(std::move(line));
    }
}

std::string SuggestName(std::string_view wrong, std::span<const std::string_view> known) {
    constexpr std::size_t kLongestCompared = 100;
    if (known.empty()) {
        return "";
    }
    const auto nearest = std::ranges::min_element(known, {}, [wrong](std::string_view name) {
        return EditDistance(wrong.substr(0, kLongestCompared), name);
    });
    return fmt::format("; did you mean '{}'?", *nearest);
}

}  // namespace engine
