/*
 * Matches Lua string patterns by backtracking, with every step charged to a budget that the caller
 * supplies. MatchAt tries one start; Match walks the pattern and hands captures and repeats to
 * helpers, which call Match again for the rest of the pattern, so a result is the end of the whole
 * match and not of one part. A part that does not fit returns kFailed and lets an earlier choice
 * be tried anew, while a malformed pattern throws PatternError and ends the attempt. Captures live
 * in one shared array, and a branch that fails must undo its change to it.
 */
#include "game/dialogue/lua/pattern_matcher.h"

#include <algorithm>
#include <iterator>

#include <fmt/format.h>

namespace game {
namespace {

// The classes of the "C" locale, whatever the process's is: bytes above 127 are in none.

bool IsLower(unsigned char c) {
    return c >= 'a' && c <= 'z';
}
bool IsUpper(unsigned char c) {
    return c >= 'A' && c <= 'Z';
}
bool IsAlpha(unsigned char c) {
    return IsLower(c) || IsUpper(c);
}
bool IsDigit(unsigned char c) {
    return c >= '0' && c <= '9';
}
bool IsAlnum(unsigned char c) {
    return IsAlpha(c) || IsDigit(c);
}
bool IsSpace(unsigned char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}
bool IsControl(unsigned char c) {
    return c < ' ' || c == 0x7F;
}
// Together with the space and the control characters this covers all of ASCII, and punctuation is
// what remains of it after letters and digits.
bool IsGraphic(unsigned char c) {
    return c > ' ' && c < 0x7F;
}
bool IsPunctuation(unsigned char c) {
    return IsGraphic(c) && !IsAlnum(c);
}
bool IsHexDigit(unsigned char c) {
    return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

bool IsNul(unsigned char c) {
    return c == '\0';  // Kept by Lua for old patterns.
}

/// The classes that "%" and a small letter name.
struct NamedClass {
    unsigned char letter;
    bool (*contains)(unsigned char);
};
// Small letters only: InNamedClass folds the letter before the search and handles capitals by
// negating.
constexpr NamedClass kNamedClasses[] = {
    {'a', IsAlpha}, {'c', IsControl},     {'d', IsDigit}, {'g', IsGraphic},
    {'l', IsLower}, {'p', IsPunctuation}, {'s', IsSpace}, {'u', IsUpper},
    {'w', IsAlnum}, {'x', IsHexDigit},    {'z', IsNul},
};

/// Whether `c` is in the class that "%" and `letter` name. A capital letter names the complement;
/// any other character stands for itself.
bool InNamedClass(unsigned char c, unsigned char letter) {
    // Setting bit 0x20 turns "D" into "d", and no character other than a letter becomes a letter
    // by it. So "%D" finds the digits and is negated, while "%." finds nothing and means a plain
    // dot.
    const auto* named = std::ranges::find(kNamedClasses, static_cast<unsigned char>(letter | 0x20),
                                          &NamedClass::letter);
    if (named == std::end(kNamedClasses)) {
        return letter == c;
    }
    const bool in = named->contains(c);
    return IsUpper(letter) ? !in : in;
}

/// Gives back a level of nesting however a part of the pattern ends.
class DepthGuard {
public:
    explicit DepthGuard(int& depthLeft) : _depthLeft(depthLeft) {
        if (_depthLeft-- == 0) {
            // The destructor does not run when a constructor throws, so the level is given back by
            // hand first.
            ++_depthLeft;
            throw PatternError("pattern too complex");
        }
    }
    ~DepthGuard() { ++_depthLeft; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;

private:
    int& _depthLeft;
};

}  // namespace

std::optional<std::size_t> PatternMatcher::MatchAt(std::size_t start, std::size_t patternStart) {
    // Captures and depth start afresh for each attempt, but the budget does not, so all starts of
    // a search share it. Match has no case for a leading "^", which would stand for itself there;
    // `patternStart` lets the caller begin behind it. After a success the captures stay in place
    // to be read.
    _level = 0;
    _depthLeft = kMaxDepth;
    const std::size_t end = Match(start, patternStart);
    return end == kFailed ? std::nullopt : std::optional(end);
}

bool PatternMatcher::IsPlain(std::string_view pattern) {
    return pattern.find_first_of("^$*+?.([%-") == std::string_view::npos;
}

/// The end of a match of the pattern from `p` on that begins at `s`, or `kFailed`. Parts that
/// follow one another are matched in this loop; only those that may have to be undone recurse.
std::size_t PatternMatcher::Match(std::size_t s, std::size_t p) {
    // Recursion grows with captures and repeats, not with plain characters, because the rest of
    // the pattern is matched inside the call that opened or closed a capture. "(a)(b)" nests five
    // levels: the first call, then one for each bracket.
    const DepthGuard depth(_depthLeft);
    while (p < _pattern.size()) {
        _budget.Spend(1);
        switch (_pattern[p]) {
            case '(':
                // "()" records the position and nothing else. It has no closing step of its own,
                // so matching goes on behind both brackets.
                if (PatternAt(p + 1) == ')') {
                    return OpenCapture(s, p + 2, PatternCapture::kPosition);
                }
                return OpenCapture(s, p + 1, PatternCapture::kUnfinished);
            case ')':
                return CloseCapture(s, p + 1);
            case '$':
                // An anchor only as the last character; elsewhere "$" falls through and is matched
                // as itself.
                if (p + 1 == _pattern.size()) {
                    return s == _subject.size() ? s : kFailed;
                }
                break;
            case '%':
                switch (PatternAt(p + 1)) {
                    case 'b':
                        s = MatchBalance(s, p + 2);
                        if (s == kFailed) {
                            return kFailed;
                        }
                        // Skips the four characters of "%bxy".
                        p += 4;
                        continue;
                    case 'f': {
                        p += 2;
                        if (PatternAt(p) != '[') {
                            throw PatternError("missing '[' after '%f' in pattern");
                        }
                        const std::size_t setEnd = ClassEnd(p);
                        // ClassEnd gives the place after the "]", hence the 1 taken off. The test
                        // consumes nothing, so `s` stays where it is.
                        if (!IsAtFrontier(s, p, setEnd - 1)) {
                            return kFailed;
                        }
                        p = setEnd;
                        continue;
                    }
                    case '0':
                    case '1':
                    case '2':
                    case '3':
                    case '4':
                    case '5':
                    case '6':
                    case '7':
                    case '8':
                    case '9':
                        s = MatchBackReference(s, PatternAt(p + 1));
                        if (s == kFailed) {
                            return kFailed;
                        }
                        p += 2;
                        continue;
                    default:
                        break;
                }
                break;
            default:
                break;
        }

        // A single-character class, alone or repeated.
        const std::size_t itemEnd = ClassEnd(p);
        const char repeat = PatternAt(itemEnd);
        if (!MatchesClass(s, p, itemEnd)) {
            // A "+" is not in this list, as it needs at least one character.
            if (repeat != '*' && repeat != '?' && repeat != '-') {
                return kFailed;
            }
            p = itemEnd + 1;  // It may match nothing.
            continue;
        }
        switch (repeat) {
            case '?': {
                // Tries with the character first. If the rest then fails, the loop goes on without
                // it and needs no further level of nesting.
                const std::size_t end = Match(s + 1, itemEnd + 1);
                if (end != kFailed) {
                    return end;
                }
                p = itemEnd + 1;
                continue;
            }
            case '+':
                // The one required character has already matched, so the repeat starts behind it
                // and may itself match nothing.
                return GreedyRepeat(s + 1, p, itemEnd);
            case '*':
                return GreedyRepeat(s, p, itemEnd);
            case '-':
                return LazyRepeat(s, p, itemEnd);
            default:
                ++s;
                p = itemEnd;
                continue;
        }
    }
    return s;
}

/// As many as it can, then fewer until the rest matches.
std::size_t PatternMatcher::GreedyRepeat(std::size_t s, std::size_t p, std::size_t itemEnd) {
    // "a*ab" on "aaab" first takes three, and the rest "ab" fails at the "b". With two taken the
    // rest matches and the end is 4. Each retry runs the whole rest again, which is why nested
    // repeats are costly.
    std::size_t count = 0;
    while (MatchesClass(s + count, p, itemEnd)) {
        ++count;
    }
    for (;;) {
        const std::size_t end = Match(s + count, itemEnd + 1);
        if (end != kFailed) {
            return end;
        }
        if (count == 0) {
            return kFailed;
        }
        --count;
    }
}

/// As few as it can, then more until the rest matches.
std::size_t PatternMatcher::LazyRepeat(std::size_t s, std::size_t p, std::size_t itemEnd) {
    for (;; ++s) {
        // "<.->" on "<a><b>" tries ">" at the "a", takes that one character, finds ">" next and
        // ends at 3; a "*" would have run on to the last ">".
        const std::size_t end = Match(s, itemEnd + 1);
        if (end != kFailed) {
            return end;
        }
        if (!MatchesClass(s, p, itemEnd)) {
            return kFailed;
        }
    }
}

std::size_t PatternMatcher::OpenCapture(std::size_t s, std::size_t p, std::ptrdiff_t kind) {
    if (_level >= kMaxCaptures) {
        throw PatternError("too many captures");
    }
    // The slot is filled before the rest is matched, since the rest may close it or refer to it.
    // On failure the level drops again, so the next alternative reuses the slot. Captures are thus
    // numbered by their opening brackets.
    _captures[_level] = {s, kind};
    ++_level;
    const std::size_t end = Match(s, p);
    if (end == kFailed) {
        --_level;
    }
    return end;
}

std::size_t PatternMatcher::CloseCapture(std::size_t s, std::size_t p) {
    int open = _level - 1;
    // Looks backwards for the newest capture that is still open, so brackets nest: in "((a)b)" the
    // first ")" closes the second capture.
    while (open >= 0 && _captures[open].length != PatternCapture::kUnfinished) {
        --open;
    }
    if (open < 0) {
        throw PatternError("invalid pattern capture");
    }
    PatternCapture& capture = _captures[open];
    capture.length = static_cast<std::ptrdiff_t>(s - capture.start);
    const std::size_t end = Match(s, p);
    if (end == kFailed) {
        // Reopened, because another alternative may reach this ")" with a different end and must
        // find the capture unfinished.
        capture.length = PatternCapture::kUnfinished;
    }
    return end;
}

/// "%bxy": from an x to the y that balances it.
std::size_t PatternMatcher::MatchBalance(std::size_t s, std::size_t p) {
    if (p + 1 >= _pattern.size()) {
        throw PatternError("malformed pattern (missing arguments to '%b')");
    }
    const char open = _pattern[p];
    const char close = _pattern[p + 1];
    if (s >= _subject.size() || _subject[s] != open) {
        return kFailed;
    }
    int depth = 1;
    while (++s < _subject.size()) {
        _budget.Spend(1);
        // The closing character is tested first, so "%b" also works with the same character twice,
        // where the next one ends the match. For "%b()" on "(a(b)c)d" the depth goes 1, 2, 1, 0
        // and the end is 7.
        if (_subject[s] == close) {
            if (--depth == 0) {
                return s + 1;
            }
        } else if (_subject[s] == open) {
            ++depth;
        }
    }
    return kFailed;
}

/// "%1" to "%9": the same text as that capture.
std::size_t PatternMatcher::MatchBackReference(std::size_t s, char digit) {
    const int index = digit - '1';
    // Refuses "%0", a capture not opened yet and one still open, as in "(a%1)": none of these has
    // a text to compare with.
    if (index < 0 || index >= _level || _captures[index].length == PatternCapture::kUnfinished) {
        throw PatternError(fmt::format("invalid capture index %{}", index + 1));
    }
    const PatternCapture& capture = _captures[index];
    if (capture.length < 0) {
        return kFailed;  // A position is no text.
    }
    const auto length = static_cast<std::size_t>(capture.length);
    // Charged by length, since one reference may compare a long text and would otherwise count as
    // a single step.
    _budget.Spend(static_cast<std::int64_t>(length));
    if (_subject.size() - s < length ||
        _subject.substr(s, length) != _subject.substr(capture.start, length)) {
        return kFailed;
    }
    return s + length;
}

/// "%f[set]": between a character outside the set and one inside it. The subject's ends count
/// as "\0".
bool PatternMatcher::IsAtFrontier(std::size_t s, std::size_t set, std::size_t setEnd) {
    // At the start of "ab", "%f[%a]" holds because the "\0" before it is no letter. In " ab" it
    // fails at 0 and holds at 1.
    const unsigned char before = s == 0 ? '\0' : static_cast<unsigned char>(_subject[s - 1]);
    return !InSet(before, set, setEnd) && InSet(SubjectAt(s), set, setEnd);
}

// Gives the place just behind one item, where a repeat sign may stand: one on for "a", two for
// "%d". In "[]a]" the first "]" is a member, so the item ends at 4. It also checks the form, so
// MatchesClass and InSet can index the pattern without tests of their own.
std::size_t PatternMatcher::ClassEnd(std::size_t p) const {
    const char first = _pattern[p++];
    if (first == '%') {
        if (p >= _pattern.size()) {
            throw PatternError("malformed pattern (ends with '%')");
        }
        return p + 1;
    }
    if (first == '[') {
        if (PatternAt(p) == '^') {
            ++p;
        }
        // The first character is in the set even if it is a "]".
        do {
            if (p >= _pattern.size()) {
                throw PatternError("malformed pattern (missing ']')");
            }
            if (_pattern[p++] == '%' && p < _pattern.size()) {
                ++p;
            }
        } while (PatternAt(p) != ']');
        return p + 1;
    }
    return p;
}

bool PatternMatcher::MatchesClass(std::size_t s, std::size_t p, std::size_t classEnd) {
    // Charged even when the subject has ended, so the characters that a repeat runs over count
    // although they do not pass through Match's loop.
    _budget.Spend(1);
    if (s >= _subject.size()) {
        return false;
    }
    const auto c = static_cast<unsigned char>(_subject[s]);
    switch (_pattern[p]) {
        case '.':
            return true;
        case '%':
            return InNamedClass(c, static_cast<unsigned char>(_pattern[p + 1]));
        case '[':
            return InSet(c, p, classEnd - 1);
        default:
            return static_cast<unsigned char>(_pattern[p]) == c;
    }
}

/// `set` is at the "[" and `setEnd` at the "]".
bool PatternMatcher::InSet(unsigned char c, std::size_t set, std::size_t setEnd) const {
    const auto at = [this](std::size_t p) { return static_cast<unsigned char>(_pattern[p]); };
    // What to return on a hit; a "^" turns it round, and the last line returns the opposite for a
    // miss.
    bool found = true;
    std::size_t p = set;
    if (PatternAt(p + 1) == '^') {
        found = false;
        ++p;
    }
    while (++p < setEnd) {
        if (at(p) == '%') {
            ++p;
            if (InNamedClass(c, at(p))) {
                return found;
            }
        } else if (at(p + 1) == '-' && p + 2 < setEnd) {
            p += 2;
            if (at(p - 2) <= c && c <= at(p)) {
                return found;
            }
        } else if (at(p) == c) {
            return found;
        }
    }
    return !found;
}

std::optional<std::size_t> FindPlainText(std::string_view subject, std::string_view text,
                                         std::size_t start, PatternBudget& budget) {
    if (text.empty()) {
        return start;
    }
    // `start` must not lie beyond the subject, or the unsigned difference wraps round. The loop
    // stops once the remainder is shorter than the text.
    for (std::size_t at = start; text.size() <= subject.size() - at; ++at) {
        const std::string_view here = subject.substr(at, text.size());
        const auto [rest, _] = std::ranges::mismatch(here, text);
        const auto same = static_cast<std::size_t>(rest - here.begin());
        // Each place costs the characters that agreed, and at least 1. Looking for "aab" in "aaaa"
        // costs 2 at each of the two possible places, 4 in all, and gives none.
        budget.Spend(static_cast<std::int64_t>(std::max<std::size_t>(same, 1)));
        if (same == text.size()) {
            return at;
        }
    }
    return std::nullopt;
}

}  // namespace game
