#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace game {

/// A pattern that cannot be read: a "%" at its end, a "[" never closed, a capture closed twice.
class PatternError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Thrown once a budget has no steps left.
class PatternBudgetSpent : public std::exception {
public:
    const char* what() const noexcept override { return "the pattern budget is spent"; }
};

/// The work that string patterns may do, in steps: a step is one character of the subject looked
/// at, or one attempt of a part of the pattern. Lua's own matcher has no such bound, and a script
/// cannot be stopped inside it, so one call could keep the game waiting for ever.
class PatternBudget {
public:
    explicit PatternBudget(std::int64_t steps = 0) : _allowance(steps), _left(steps) {}

    void Reset(std::int64_t steps) { _allowance = _left = steps; }
    void Spend(std::int64_t steps) {
        _left -= steps;
        if (_left < 0) {
            throw PatternBudgetSpent();
        }
    }
    std::int64_t Allowance() const { return _allowance; }
    std::int64_t Left() const { return _left; }

private:
    std::int64_t _allowance;
    std::int64_t _left;
};

/// One capture of the last match: where it begins in the subject and how long it is.
struct PatternCapture {
    static constexpr std::ptrdiff_t kUnfinished = -1;
    static constexpr std::ptrdiff_t kPosition = -2;  ///< A "()" capture, which is its start.

    std::size_t start = 0;
    std::ptrdiff_t length = kUnfinished;
};

/// Matches a subject against one of Lua's string patterns, with the same results as Lua's
/// `string.find`, `match`, `gmatch` and `gsub` would give, but spending from a budget as it goes.
/// Both texts must outlive it.
class PatternMatcher {
public:
    static constexpr int kMaxCaptures = 32;
    /// How deeply the pattern's parts may nest while matching, as in Lua.
    static constexpr int kMaxDepth = 200;

    PatternMatcher(std::string_view subject, std::string_view pattern, PatternBudget& budget)
        : _subject(subject), _pattern(pattern), _budget(budget) {}

    /// Where a match that begins at `start` ends, with the pattern read from `patternStart` (past
    /// an anchor). Forgets the captures of the last attempt first.
    std::optional<std::size_t> MatchAt(std::size_t start, std::size_t patternStart = 0);

    int CaptureCount() const { return _level; }
    const PatternCapture& Capture(int index) const { return _captures.at(index); }

    /// Whether the pattern is plain text to Lua, which `find` then looks for as it stands.
    static bool IsPlain(std::string_view pattern);

private:
    static constexpr std::size_t kFailed = static_cast<std::size_t>(-1);

    std::size_t Match(std::size_t s, std::size_t p);
    std::size_t GreedyRepeat(std::size_t s, std::size_t p, std::size_t itemEnd);
    std::size_t LazyRepeat(std::size_t s, std::size_t p, std::size_t itemEnd);
    std::size_t OpenCapture(std::size_t s, std::size_t p, std::ptrdiff_t kind);
    std::size_t CloseCapture(std::size_t s, std::size_t p);
    std::size_t MatchBalance(std::size_t s, std::size_t p);
    std::size_t MatchBackReference(std::size_t s, char digit);
    bool IsAtFrontier(std::size_t s, std::size_t set, std::size_t setEnd);

    /// Past the single-character class that begins at `p`.
    std::size_t ClassEnd(std::size_t p) const;
    bool MatchesClass(std::size_t s, std::size_t p, std::size_t classEnd);
    bool InSet(unsigned char c, std::size_t set, std::size_t setEnd) const;

    /// Reading past the end gives "\0", as it does in Lua's strings.
    char PatternAt(std::size_t p) const { return p < _pattern.size() ? _pattern[p] : '\0'; }
    unsigned char SubjectAt(std::size_t s) const {
        return static_cast<unsigned char>(s < _subject.size() ? _subject[s] : '\0');
    }

    std::string_view _subject;
    std::string_view _pattern;
    PatternBudget& _budget;
    int _depthLeft = kMaxDepth;
    int _level = 0;
    std::array<PatternCapture, kMaxCaptures> _captures{};
};

/// Where `text` first appears in `subject` at or after `start`, looked for as it stands.
std::optional<std::size_t> FindPlainText(std::string_view subject, std::string_view text,
                                         std::size_t start, PatternBudget& budget);

}  // namespace game
