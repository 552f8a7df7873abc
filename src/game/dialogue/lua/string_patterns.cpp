#include "game/dialogue/lua/string_patterns.h"

#include <algorithm>
#include <string>
#include <string_view>

#include <fmt/format.h>
#include <lua.hpp>

#include "game/dialogue/lua/pattern_matcher.h"

namespace game {
namespace {

// Each function has the budget as its first upvalue. Lua raises its own errors as exceptions that
// no handler here may catch; only the matcher's are turned into errors of the script.

PatternBudget& BudgetOf(lua_State* lua) {
    return *static_cast<PatternBudget*>(lua_touserdata(lua, lua_upvalueindex(1)));
}

// What the library does beside matching costs steps too, so that a budget of steps is one of time
// whatever a script does: making a Lua value of a capture, and adding a replacement to the result,
// each with a step for every few bytes.
constexpr std::int64_t kCaptureSteps = 16;
constexpr std::int64_t kReplacementSteps = 16;
constexpr std::int64_t kBytesInAStep = 16;

std::int64_t StepsOfBytes(std::size_t bytes) {
    return static_cast<std::int64_t>(bytes) / kBytesInAStep;
}

std::string_view StringArgument(lua_State* lua, int index) {
    std::size_t length = 0;
    const char* text = luaL_checklstring(lua, index, &length);
    return {text, length};
}

/// A 1-based position, negative from the end, as a start: 0 and what lies before the string
/// count as its beginning.
std::size_t StartOf(lua_Integer position, std::size_t length) {
    if (position > 0) {
        return static_cast<std::size_t>(position);
    }
    if (position == 0 || position < -static_cast<lua_Integer>(length)) {
        return 1;
    }
    return length - static_cast<std::size_t>(-position) + 1;
}

/// Capture `index` of the match from `start` to `end`; 0 is the whole match when there are none.
void PushCapture(lua_State* lua, const PatternMatcher& matcher, std::string_view subject, int index,
                 std::size_t start, std::size_t end) {
    if (index >= matcher.CaptureCount()) {
        if (index != 0) {
            luaL_error(lua, "invalid capture index %%%d", index + 1);
        }
        BudgetOf(lua).Spend(kCaptureSteps + StepsOfBytes(end - start));
        lua_pushlstring(lua, subject.data() + start, end - start);
        return;
    }
    const PatternCapture& capture = matcher.Capture(index);
    if (capture.length == PatternCapture::kUnfinished) {
        luaL_error(lua, "unfinished capture");
    }
    BudgetOf(lua).Spend(kCaptureSteps + StepsOfBytes(std::max<std::ptrdiff_t>(capture.length, 0)));
    if (capture.length == PatternCapture::kPosition) {
        lua_pushinteger(lua, static_cast<lua_Integer>(capture.start) + 1);
    } else {
        lua_pushlstring(lua, subject.data() + capture.start,
                        static_cast<std::size_t>(capture.length));
    }
}

/// All captures, or the whole match when there are none and `wholeIfNone`. Gives their count.
int PushCaptures(lua_State* lua, const PatternMatcher& matcher, std::string_view subject,
                 std::size_t start, std::size_t end, bool wholeIfNone) {
    const int count = matcher.CaptureCount() == 0 && wholeIfNone ? 1 : matcher.CaptureCount();
    luaL_checkstack(lua, count, "too many captures");
    for (int i = 0; i < count; ++i) {
        PushCapture(lua, matcher, subject, i, start, end);
    }
    return count;
}

int FindOrMatch(lua_State* lua, bool isFind) {
    PatternBudget& budget = BudgetOf(lua);
    const std::string_view subject = StringArgument(lua, 1);
    const std::string_view pattern = StringArgument(lua, 2);
    const std::size_t init = StartOf(luaL_optinteger(lua, 3, 1), subject.size()) - 1;
    if (init > subject.size()) {
        luaL_pushfail(lua);
        return 1;
    }
    if (isFind && (lua_toboolean(lua, 4) || PatternMatcher::IsPlain(pattern))) {
        if (const auto at = FindPlainText(subject, pattern, init, budget)) {
            lua_pushinteger(lua, static_cast<lua_Integer>(*at) + 1);
            lua_pushinteger(lua, static_cast<lua_Integer>(*at + pattern.size()));
            return 2;
        }
        luaL_pushfail(lua);
        return 1;
    }
    PatternMatcher matcher(subject, pattern, budget);
    const bool isAnchored = pattern.starts_with('^');
    std::size_t start = init;
    do {
        if (const auto end = matcher.MatchAt(start, isAnchored ? 1 : 0)) {
            if (!isFind) {
                return PushCaptures(lua, matcher, subject, start, *end, true);
            }
            lua_pushinteger(lua, static_cast<lua_Integer>(start) + 1);
            lua_pushinteger(lua, static_cast<lua_Integer>(*end));
            return 2 + PushCaptures(lua, matcher, subject, start, *end, false);
        }
    } while (start++ < subject.size() && !isAnchored);
    luaL_pushfail(lua);
    return 1;
}

int Find(lua_State* lua) {
    return FindOrMatch(lua, true);
}

int Match(lua_State* lua) {
    return FindOrMatch(lua, false);
}

// The upvalues of gmatch's iterator, after the budget.
constexpr int kSubject = 2;
constexpr int kPattern = 3;
constexpr int kNextStart = 4;
constexpr int kLastEnd = 5;  ///< Where the last match ended, so that an empty one there is skipped.

int NextMatch(lua_State* lua) {
    std::size_t length = 0;
    const char* text = lua_tolstring(lua, lua_upvalueindex(kSubject), &length);
    const std::string_view subject(text, length);
    text = lua_tolstring(lua, lua_upvalueindex(kPattern), &length);
    PatternMatcher matcher(subject, {text, length}, BudgetOf(lua));
    const lua_Integer lastEnd = lua_tointeger(lua, lua_upvalueindex(kLastEnd));
    for (auto start = static_cast<std::size_t>(lua_tointeger(lua, lua_upvalueindex(kNextStart)));
         start <= subject.size(); ++start) {
        const auto end = matcher.MatchAt(start);
        if (end && static_cast<lua_Integer>(*end) != lastEnd) {
            lua_pushinteger(lua, static_cast<lua_Integer>(*end));
            lua_copy(lua, -1, lua_upvalueindex(kNextStart));
            lua_replace(lua, lua_upvalueindex(kLastEnd));
            return PushCaptures(lua, matcher, subject, start, *end, true);
        }
    }
    lua_pushinteger(lua, static_cast<lua_Integer>(subject.size()) + 1);
    lua_replace(lua, lua_upvalueindex(kNextStart));
    return 0;
}

int Guarded(lua_State* lua, int (*function)(lua_State*));

int GuardedNextMatch(lua_State* lua) {
    return Guarded(lua, NextMatch);
}

/// A "^" is no anchor here: it would stop the iteration.
int GMatch(lua_State* lua) {
    const std::string_view subject = StringArgument(lua, 1);
    StringArgument(lua, 2);
    std::size_t init = StartOf(luaL_optinteger(lua, 3, 1), subject.size()) - 1;
    if (init > subject.size()) {
        init = subject.size() + 1;  // Past the end: nothing at all.
    }
    lua_settop(lua, 2);
    lua_pushvalue(lua, lua_upvalueindex(1));
    lua_insert(lua, 1);
    lua_pushinteger(lua, static_cast<lua_Integer>(init));
    lua_pushinteger(lua, -1);
    lua_pushcclosure(lua, GuardedNextMatch, kLastEnd);
    return 1;
}

constexpr int kReplacement = 3;

/// A replacement text, in which "%0" to "%9" stand for captures and "%%" for "%".
void AddReplacementText(lua_State* lua, luaL_Buffer& buffer, const PatternMatcher& matcher,
                        std::string_view subject, std::size_t start, std::size_t end) {
    std::size_t length = 0;
    const char* text = lua_tolstring(lua, kReplacement, &length);
    std::string_view rest(text, length);
    for (std::size_t escape = rest.find('%'); escape != std::string_view::npos;
         escape = rest.find('%')) {
        luaL_addlstring(&buffer, rest.data(), escape);
        const char code = escape + 1 < rest.size() ? rest[escape + 1] : '\0';
        if (code == '%') {
            luaL_addchar(&buffer, '%');
        } else if (code == '0') {
            luaL_addlstring(&buffer, subject.data() + start, end - start);
        } else if (code >= '1' && code <= '9') {
            PushCapture(lua, matcher, subject, code - '1', start, end);
            luaL_tolstring(lua, -1, nullptr);
            lua_remove(lua, -2);
            luaL_addvalue(&buffer);
        } else {
            luaL_error(lua, "invalid use of '%%' in replacement string");
        }
        rest.remove_prefix(escape + 2);
    }
    luaL_addlstring(&buffer, rest.data(), rest.size());
}

/// What the replacement makes of one match. False or nil from a table or a function keeps it.
void AddReplacement(lua_State* lua, luaL_Buffer& buffer, const PatternMatcher& matcher,
                    std::string_view subject, std::size_t start, std::size_t end) {
    BudgetOf(lua).Spend(kReplacementSteps);
    switch (lua_type(lua, kReplacement)) {
        case LUA_TFUNCTION: {
            lua_pushvalue(lua, kReplacement);
            const int count = PushCaptures(lua, matcher, subject, start, end, true);
            lua_call(lua, count, 1);
            break;
        }
        case LUA_TTABLE:
            PushCapture(lua, matcher, subject, 0, start, end);
            lua_gettable(lua, kReplacement);
            break;
        default:
            AddReplacementText(lua, buffer, matcher, subject, start, end);
            return;
    }
    if (!lua_toboolean(lua, -1)) {
        lua_pop(lua, 1);
        luaL_addlstring(&buffer, subject.data() + start, end - start);
    } else if (!lua_isstring(lua, -1)) {
        luaL_error(lua, "invalid replacement value (a %s)", luaL_typename(lua, -1));
    } else {
        luaL_addvalue(&buffer);
    }
}

int GSub(lua_State* lua) {
    PatternBudget& budget = BudgetOf(lua);
    const std::string_view subject = StringArgument(lua, 1);
    std::string_view pattern = StringArgument(lua, 2);
    const int kind = lua_type(lua, kReplacement);
    const lua_Integer most = luaL_optinteger(lua, 4, static_cast<lua_Integer>(subject.size()) + 1);
    luaL_argexpected(
        lua,
        kind == LUA_TNUMBER || kind == LUA_TSTRING || kind == LUA_TFUNCTION || kind == LUA_TTABLE,
        kReplacement, "string/function/table");
    const bool isAnchored = pattern.starts_with('^');
    PatternMatcher matcher(subject, pattern, budget);

    luaL_Buffer buffer;
    luaL_buffinit(lua, &buffer);
    std::size_t at = 0;
    std::optional<std::size_t> lastEnd;
    lua_Integer count = 0;
    while (count < most) {
        const auto end = matcher.MatchAt(at, isAnchored ? 1 : 0);
        if (end && end != lastEnd) {
            ++count;
            const std::size_t before = luaL_bufflen(&buffer);
            AddReplacement(lua, buffer, matcher, subject, at, *end);
            budget.Spend(StepsOfBytes(luaL_bufflen(&buffer) - before));
            at = *end;
            lastEnd = end;
        } else if (at < subject.size()) {
            luaL_addchar(&buffer, subject[at++]);
        } else {
            break;
        }
        if (isAnchored) {
            break;
        }
    }
    luaL_addlstring(&buffer, subject.data() + at, subject.size() - at);
    luaL_pushresult(&buffer);
    lua_pushinteger(lua, count);
    return 2;
}

/// Runs a function of the library, turning the matcher's failures into errors of the script.
int Guarded(lua_State* lua, int (*function)(lua_State*)) {
    std::string failure;
    try {
        return function(lua);
    } catch (const PatternError& error) {
        failure = error.what();
    } catch (const PatternBudgetSpent&) {
        failure =
            fmt::format("the script's patterns took more than {} steps", BudgetOf(lua).Allowance());
    }
    return luaL_error(lua, "%s", failure.c_str());
}

template <int (*Function)(lua_State*)>
int GuardedCall(lua_State* lua) {
    return Guarded(lua, Function);
}

}  // namespace

void BoundPatternFunctions(lua_State* lua, PatternBudget& budget) {
    constexpr std::pair<const char*, lua_CFunction> kFunctions[] = {
        {"find", GuardedCall<Find>},
        {"match", GuardedCall<Match>},
        {"gmatch", GuardedCall<GMatch>},
        {"gsub", GuardedCall<GSub>},
    };
    for (const auto& [name, function] : kFunctions) {
        lua_pushlightuserdata(lua, &budget);
        lua_pushcclosure(lua, function, 1);
        lua_setfield(lua, -2, name);
    }
}

}  // namespace game
