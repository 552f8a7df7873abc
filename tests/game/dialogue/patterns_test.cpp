/*
 * Checks the dialogue scripts' step-limited pattern matching against the matcher built into Lua.
 * Two interpreters, one with the bounded functions and one without, evaluate the same call, and
 * their results are compared as text, errors included. Fixed cases cover the known corners and
 * random patterns the combinations nobody lists. The last two tests leave Lua aside and use
 * PatternMatcher and FindPlainText directly, to see that a budget stops runaway work and that
 * ordinary work stays cheap.
 */
#include <random>

#include <lua.hpp>

#include "game/dialogue/lua/pattern_matcher.h"
#include "game/dialogue/lua/string_patterns.h"

namespace game {
namespace {

// Large enough that no ordinary pattern here comes near it, so the comparisons with Lua are never
// cut short.
constexpr std::int64_t kPlenty = 1'000'000'000;

/// A bare interpreter with the base, string and table libraries, and the helper `show`, which
/// writes what a call gives as text: `show(string.find("ab", "b"))` is "2, 2".
class Interpreter {
public:
    // A null budget leaves Lua's own string functions in place. Otherwise the budget is passed on
    // by reference and has to outlive the interpreter.
    explicit Interpreter(PatternBudget* budget) : _lua(luaL_newstate()) {
        constexpr std::pair<const char*, lua_CFunction> kLibraries[] = {
            {LUA_GNAME, luaopen_base},
            {LUA_STRLIBNAME, luaopen_string},
            {LUA_TABLIBNAME, luaopen_table},
        };
        for (const auto& [name, open] : kLibraries) {
            // The last argument also makes the library a global. The call leaves the module on the
            // stack, so each round has to pop it.
            luaL_requiref(_lua, name, open, 1);
            lua_pop(_lua, 1);
        }
        if (budget) {
            // Puts the string library's table on top of the stack for the call that follows. Lua's
            // string metatable looks methods up in this same table, so what is replaced there also
            // serves calls such as ("harbour"):find("b").
            lua_getglobal(_lua, LUA_STRLIBNAME);
            BoundPatternFunctions(_lua, *budget);
            lua_pop(_lua, 1);
        }
        // The helper show keeps the count from table.pack, so nils in the middle or at the end are
        // shown too, and quotes strings with %q, so the text "1" and the number 1 look different.
        // The helper collect returns a table with __tostring rather than a string, because show
        // would otherwise quote the joined text a second time.
        Run(R"(
            function show(...)
                local values = table.pack(...)
                for i = 1, values.n do
                    local value = values[i]
                    values[i] = type(value) == "string" and string.format("%q", value)
                                or tostring(value)
                end
                return table.concat(values, ", ", 1, values.n)
            end
            -- What an iterator gives, shown as its matches with " / " between them.
            function collect(iterator)
                local shown = {}
                while true do
                    local values = table.pack(iterator())
                    if values[1] == nil then
                        break
                    end
                    shown[#shown + 1] = show(table.unpack(values, 1, values.n))
                end
                local text = table.concat(shown, " / ")
                return setmetatable({}, {__tostring = function() return text end})
            end)");
    }
    ~Interpreter() { lua_close(_lua); }
    Interpreter(const Interpreter&) = delete;
    Interpreter& operator=(const Interpreter&) = delete;

    /// "show(...)" of an expression's values, or "error: " and the message.
    std::string Show(std::string_view expression) {
        // The call is on the chunk's first line, which is why the expected errors all begin with
        // "test:1:".
        return Run(fmt::format("return show({})", expression));
    }

    // Compiles and runs a chunk that may return one value. The "=" makes "test" the literal chunk
    // name in messages, and "t" admits source text only. Loading and running share one failure
    // path, since both leave their error on top of the stack. Each path pops what it read, so the
    // stack is level again for the next call.
    std::string Run(std::string_view chunk) {
        if (luaL_loadbufferx(_lua, chunk.data(), chunk.size(), "=test", "t") != LUA_OK ||
            lua_pcall(_lua, 0, 1, 0) != LUA_OK) {
            std::string message = fmt::format("error: {}", lua_tostring(_lua, -1));
            lua_pop(_lua, 1);
            return message;
        }
        // The text is copied before the pop, as its memory belongs to Lua. Copying stops at a zero
        // byte, but %q has already written such bytes as escapes. A chunk that returns nothing,
        // like the one defining the helpers, gives an empty string.
        std::string result = lua_isstring(_lua, -1) ? lua_tostring(_lua, -1) : "";
        lua_pop(_lua, 1);
        return result;
    }

private:
    // Owned: the destructor closes it, so a copy of the class would close it twice.
    lua_State* _lua;
};

class Patterns : public testing::Test {
protected:
    // Must stay above the interpreters: members are built in this order and destroyed in reverse,
    // so the budget exists before its address is taken and outlives the functions that use it.
    PatternBudget budget{kPlenty};
    Interpreter bounded{&budget};
    Interpreter stock{nullptr};  ///< With Lua's own matcher, to compare.
};

TEST_F(Patterns, OrdinaryPatternsGiveWhatLuasOwnGive) {
    struct Case {
        const char* call;
        const char* result;
    };
    // Results are written as show prints them. Positions count from 1 and include the last
    // character, so an empty match at 4 reads "4, 3". In the gmatch over "a,b,,c", an empty match
    // is not accepted right where the previous match ended, so "a" is followed by "b", and the one
    // empty result comes from between the two commas. The last two rows pass Lua's limits: 33
    // captures where 32 are allowed, and 300 optional items that nest too deeply.
    for (const auto& [call, result] : std::initializer_list<Case>{
             // Plain text, and where to begin.
             {R"~(string.find("a lamp, a light", "a l"))~", "1, 3"},
             {R"~(string.find("a lamp, a light", "a l", 2))~", "9, 11"},
             {R"~(string.find("a.b", ".", 1, true))~", "2, 2"},
             {R"~(string.find("abc", "", 10))~", "nil"},
             {R"~(string.find("abc", "", 4))~", "4, 3"},
             {R"~(string.find("abc", "c", -1))~", "3, 3"},
             {R"~(string.find("abc", "a", -10))~", "1, 1"},
             {R"~(("harbour"):find("b"))~", "4, 4"},
             {R"~(string.find(12345, 34))~", "3, 4"},
             // Classes, sets and repetitions.
             {R"~(string.match("  Brask, 101 ", "%a+"))~", R"~("Brask")~"},
             {R"~(string.match("x = 1F;", "%x+", 3))~", R"~("1F")~"},
             {R"~(string.match("tab\there", "%s"))~", R"~("\9")~"},
             {R"~(string.match("a1_B2", "[%w_]+"))~", R"~("a1_B2")~"},
             {R"~(string.match("key]val", "[]k]+"))~", R"~("k")~"},
             {R"~(string.match("a-b", "[a-]+"))~", R"~("a-")~"},
             {R"~(string.match("Lamp!", "[^%l]"))~", R"~("L")~"},
             {R"~(string.match("x.y", "%."))~", R"~(".")~"},
             {R"~(string.match("<a><b>", "<.->"))~", R"~("<a>")~"},
             {R"~(string.match("<a><b>", "<.*>"))~", R"~("<a><b>")~"},
             {R"~(string.match("color colour", "colou?r", 2))~", R"~("colour")~"},
             {R"~(string.match("aaab", "a+b"))~", R"~("aaab")~"},
             {R"~(string.match("\0ab!", "%Z%A+"))~", R"~("b!")~"},
             {R"~(string.match("5 apples", "^%d"))~", R"~("5")~"},
             {R"~(string.match("a^b", "a^b"))~", R"~("a^b")~"},
             {R"~(string.match("cost $5", "%$%d$"))~", R"~("$5")~"},
             {R"~(string.match("a$b", "a$b"))~", R"~("a$b")~"},
             // Captures: text, positions, back-references, balances and frontiers.
             {R"~(string.match("name = Velmor", "(%w+)%s*=%s*(%w+)"))~", R"~("name", "Velmor")~"},
             {R"~(string.find("name = Velmor", "(%w+)%s*=%s*(%w+)"))~",
              R"~(1, 13, "name", "Velmor")~"},
             {R"~(string.match("hello", "()ll()"))~", "3, 5"},
             {R"~(string.match("say 'hi' now", "(['\"])(.-)%1"))~", R"~("'", "hi")~"},
             {R"~(string.match("f(a(b)c) d", "%b()"))~", R"~("(a(b)c)")~"},
             {R"~(string.match("THE (quick) fox", "%f[%a]%a+%f[%A]", 2))~", R"~("quick")~"},
             {R"~(string.find("end", "%f[%z]"))~", "4, 3"},
             {R"~(string.match("abc", "((a)(b))"))~", R"~("ab", "a", "b")~"},
             // Every match.
             {R"~(collect(string.gmatch("one two  three", "%a+")))~",
              R"~("one" / "two" / "three")~"},
             {R"~(collect(string.gmatch("k=v, x=y", "(%w+)=(%w+)")))~", R"~("k", "v" / "x", "y")~"},
             {R"~(collect(string.gmatch("abc", "")))~", R"~("" / "" / "" / "")~"},
             {R"~(collect(string.gmatch("a,b,,c", "([^,]*)")))~", R"~("a" / "b" / "" / "c")~"},
             {R"~(collect(string.gmatch("abcd", "()", 3)))~", "3 / 4 / 5"},
             {R"~(collect(string.gmatch("^a^a", "^a")))~", R"~("^a" / "^a")~"},
             {R"~(collect(string.gmatch("abc", ".", 9)))~", ""},
             // Replacements: by text, table and function, and how many.
             {R"~(string.gsub("hello world", "o", "0"))~", R"~("hell0 w0rld", 2)~"},
             {R"~(string.gsub("hello world", "(%w+)", "<%1>"))~", R"~("<hello> <world>", 2)~"},
             {R"~(string.gsub("abc", "%w", "%0%0", 2))~", R"~("aabbc", 2)~"},
             {R"~(string.gsub("50%", "%%", "%%%%"))~", R"~("50%%", 1)~"},
             {R"~(string.gsub("abc", "", "-"))~", R"~("-a-b-c-", 4)~"},
             {R"~(string.gsub("abc", "^", ">"))~", R"~(">abc", 1)~"},
             {R"~(string.gsub("a b", "()", "%1"))~", R"~("1a2 3b4", 4)~"},
             {R"~(string.gsub("$name is $age", "%$(%w+)", {name = "Oll", age = 60}))~",
              R"~("Oll is 60", 2)~"},
             {R"~(string.gsub("$name $x", "%$(%w+)", {name = "Oll"}))~", R"~("Oll $x", 2)~"},
             {R"~(string.gsub("1 2 3", "%d", function(d) return d * 2 end))~", R"~("2 4 6", 3)~"},
             {R"~(string.gsub("ab", ".", function() end))~", R"~("ab", 2)~"},
             {R"~(string.gsub("ab", "b", 7))~", R"~("a7", 1)~"},
             {R"~(string.gsub("abc", "b", "x", 0))~", R"~("abc", 0)~"},
             // Mistakes are Lua's.
             {R"~(string.find("a", "%"))~", "error: test:1: malformed pattern (ends with '%')"},
             {R"~(string.find("a", "[a"))~", "error: test:1: malformed pattern (missing ']')"},
             {R"~(string.find("a", "(a"))~", "error: test:1: unfinished capture"},
             {R"~(string.match("a", "a)"))~", "error: test:1: invalid pattern capture"},
             {R"~(string.find("a", "%f"))~", "error: test:1: missing '[' after '%f' in pattern"},
             {R"~(string.find("a", "%b("))~",
              "error: test:1: malformed pattern (missing arguments to '%b')"},
             {R"~(string.gsub("a", "a", "%2"))~", "error: test:1: invalid capture index %2"},
             {R"~(string.gsub("a", "a", "%x"))~",
              "error: test:1: invalid use of '%' in replacement string"},
             {R"~(string.gsub("a", "a", {a = true}))~",
              "error: test:1: invalid replacement value (a boolean)"},
             {R"~(string.match(string.rep("a", 40), string.rep("(a)", 33)))~",
              "error: test:1: too many captures"},
             {R"~(string.match(string.rep("a", 300), string.rep("a?", 300)))~",
              "error: test:1: pattern too complex"},
         }) {
        // Running the expected text against both interpreters shows whether a failure lies in the
        // bounded functions or in the expectation itself.
        EXPECT_EQ(bounded.Show(call), result) << call;
        EXPECT_EQ(stock.Show(call), result) << call;
    }
}

/// Random subjects and patterns of a few parts, through all four functions.
TEST_F(Patterns, AgreeWithLuasOwnOnRandomPatterns) {
    using namespace std::literals;
    // Loose pieces such as "(", "[", "]" and a single "%" are included on purpose: many
    // combinations are malformed, and then both sides have to give the same error message.
    constexpr std::array kParts{"a"sv,     "b"sv,      " "sv,      "."sv,    "%a"sv,   "%d"sv,
                                "%s"sv,    "%W"sv,     "%z"sv,     "[ab]"sv, "[^a]"sv, "[a-c%d]"sv,
                                "[]a-]"sv, "[^]]"sv,   "*"sv,      "+"sv,    "-"sv,    "?"sv,
                                "("sv,     ")"sv,      "()"sv,     "^"sv,    "$"sv,    "%b()"sv,
                                "%bab"sv,  "%f[%w]"sv, "%f[^a]"sv, "%1"sv,   "%2"sv,   "%"sv,
                                "["sv,     "]"sv,      "%%"sv,     "x"sv};
    // The sv suffix keeps the zero byte at the end as a letter, where a plain C string would end
    // before it.
    constexpr std::string_view kLetters = "abcA ()1.%^$x]-\0"sv;
    // The fixed seed repeats the same patterns from run to run, so a mismatch can be reproduced.
    std::mt19937 random(18);
    // Gives an index from 0 to count - 1. The count must not be 0, as the subtraction would wrap
    // round.
    const auto pick = [&](std::size_t count) {
        return std::uniform_int_distribution<std::size_t>(0, count - 1)(random);
    };
    // Writes each byte as a decimal escape, so "ab" becomes "\97\98" and quotes, zeros or percent
    // signs need no special care. Short escapes are unambiguous because a backslash or the closing
    // quote follows each one. The cast to unsigned keeps bytes above 127 from turning negative.
    const auto quoted = [](std::string_view text) {
        std::string out = "\"";
        for (const char c : text) {
            out += fmt::format("\\{}", static_cast<int>(static_cast<unsigned char>(c)));
        }
        return out + '"';
    };
    for (int i = 0; i < 4000; ++i) {
        std::string subject;
        // Up to 11 letters, possibly none, so empty subjects occur as well. The pattern below has
        // 1 to 6 parts.
        for (std::size_t n = pick(12); n > 0; --n) {
            subject += kLetters[pick(kLetters.size())];
        }
        std::string pattern;
        for (std::size_t n = 1 + pick(6); n > 0; --n) {
            pattern += kParts[pick(kParts.size())];
        }
        const std::string s = quoted(subject);
        const std::string p = quoted(pattern);
        // Runs from -1 to one past the length. For a subject of two letters that is -1 to 3:
        // counted from the end, the odd value 0, each letter, and the empty place after the last
        // one.
        const int init = static_cast<int>(pick(subject.size() + 3)) - 1;
        for (const std::string& call : {
                 // Between them these cover a start position, captures, iteration and replacement.
                 // In the last one "%1" means the whole match if the pattern has no capture.
                 fmt::format("string.find({}, {}, {})", s, p, init),
                 fmt::format("string.match({}, {})", s, p),
                 fmt::format("collect(string.gmatch({}, {}))", s, p),
                 fmt::format("string.gsub({}, {}, '<%0>')", s, p),
                 fmt::format("string.gsub({}, {}, '%1')", s, p),
             }) {
            ASSERT_EQ(bounded.Show(call), stock.Show(call))
                << call << " with the subject '" << subject << "' and the pattern '" << pattern
                << "'";
        }
    }
}

TEST(PatternBudget, APatternThatWouldRunForAgesStopsWhenItsStepsAreSpent) {
    // With no "c" to find, a backtracking matcher tries each way of sharing up to 30 letters among
    // 30 stars, which is more than 10^17 ways.
    const std::string subject = std::string(30, 'a') + "b";
    std::string pattern;
    for (int i = 0; i < 30; ++i) {
        pattern += "a*";
    }
    pattern += "c";
    for (const std::int64_t steps : {1'000, 100'000, 10'000'000}) {
        PatternBudget budget(steps);
        PatternMatcher matcher(subject, pattern, budget);
        EXPECT_THROW(matcher.MatchAt(0), PatternBudgetSpent) << steps;
        // The step that finds nothing left is still counted before the throw, so the balance ends
        // at exactly -1 whatever the budget was.
        EXPECT_EQ(budget.Left(), -1);
    }

    // A long plain search and a back-reference cost what they read.
    const std::string hay(10'000, 'a');
    // Allows 20,000 steps. The search would compare 100 equal letters and one different one at
    // each of 9,900 starting places, or 999,900 in all.
    PatternBudget budget(2 * hay.size());
    EXPECT_THROW(FindPlainText(hay, std::string(100, 'a') + "b", 0, budget), PatternBudgetSpent)
        << "nearly a million comparisons";
}

TEST(PatternBudget, OrdinaryWorkCostsStepsInProportionToItsText) {
    // Imitates a search for all matches: tries each start, the end of the text included, and jumps
    // on to the end of a match. The loop's own increment then moves one further, so an empty match
    // cannot hold it in place. The cost is what has gone from a fresh budget.
    const auto cost = [](std::string_view subject, std::string_view pattern) {
        PatternBudget budget(kPlenty);
        PatternMatcher matcher(subject, pattern, budget);
        for (std::size_t start = 0; start <= subject.size(); ++start) {
            if (const auto end = matcher.MatchAt(start)) {
                start = std::max(start, *end);
            }
        }
        return kPlenty - budget.Left();
    };
    // Gives "key0 = value 0; key1 = value 7; " and so on, a hundred pairs that each match once.
    std::string line;
    for (int i = 0; i < 100; ++i) {
        line += fmt::format("key{} = value {}; ", i, i * 7);
    }
    const std::int64_t once = cost(line, "(%w+)%s*=%s*([^;]*)");
    EXPECT_GT(once, static_cast<std::int64_t>(line.size()));
    EXPECT_LT(once, 10 * static_cast<std::int64_t>(line.size()));
    // Doubling the text may at most double the cost, give or take ten steps. Work that grew with
    // the square of the length would come out near four times as much.
    EXPECT_LT(cost(line + line, "(%w+)%s*=%s*([^;]*)"), 2 * once + 10);
}

}  // namespace
}  // namespace game
