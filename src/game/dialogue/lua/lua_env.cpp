/*
 * Runs dialogue scripts and conditions in the one Lua state that each LuaEnv owns, and turns a
 * script's error into a log line and a false or empty result. A run compiles its chunk to a
 * function on the Lua stack, resets the instruction and pattern budgets, calls the function and
 * takes the result off the stack again. Lua keeps raw pointers to the State and to the registered
 * functions, so both must stay in place while the state is open. The static checks compile in a
 * throw-away state and run nothing.
 */
#include "game/dialogue/lua/lua_env.h"

#include <cmath>
#include <cstdlib>
#include <deque>
#include <limits>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>
#include <lua.hpp>

#include "engine/object/application.h"
#include "game/core/log.h"
#include "game/dialogue/lua/pattern_matcher.h"
#include "game/dialogue/lua/string_patterns.h"

namespace game {
namespace {

// The hook counts in steps of this size, so the limit is only as exact as one step: 2,000 firings
// make 2,000,000, which is still allowed, and the next one stops the script.
constexpr int kHookInterval = 1000;

// Lua raises its errors as exceptions of its own, which no handler here may catch: only those of
// the game are turned into errors of the script.

void PushValue(lua_State* lua, const LuaValue& value) {
    std::visit(
        [lua]<class T>(const T& it) {
            if constexpr (std::is_same_v<T, bool>) {
                lua_pushboolean(lua, it);
            } else if constexpr (std::is_same_v<T, double>) {
                // Numbers arrive in Lua as floats: 7 still equals 7 in a script, but its tostring
                // gives "7.0".
                lua_pushnumber(lua, it);
            } else if constexpr (std::is_same_v<T, std::string>) {
                lua_pushlstring(lua, it.data(), it.size());
            } else {
                lua_pushnil(lua);
            }
        },
        value);
}

LuaValue ValueAt(lua_State* lua, int index) {
    switch (lua_type(lua, index)) {
        case LUA_TNIL:
        case LUA_TNONE:
            return {};
        case LUA_TBOOLEAN:
            return lua_toboolean(lua, index) != 0;
        case LUA_TNUMBER:
            return lua_tonumber(lua, index);
        default: {
            std::size_t length = 0;
            // Pushes a text form of whatever is there, tables and functions included. The bytes
            // belong to Lua, so they are copied before the pop that restores the stack.
            const char* text = luaL_tolstring(lua, index, &length);
            std::string copy(text, length);
            lua_pop(lua, 1);
            return copy;
        }
    }
}

int CallGameFunction(lua_State* lua) {
    const auto& function =
        *static_cast<const LuaEnv::Function*>(lua_touserdata(lua, lua_upvalueindex(1)));
    std::vector<LuaValue> arguments;
    for (int i = 1, count = lua_gettop(lua); i <= count; ++i) {
        arguments.push_back(ValueAt(lua, i));
    }
    // Declared outside the try so that luaL_error and PushValue, which can raise Lua's own errors,
    // run only after the handler has ended.
    LuaValue result;
    std::string failure;
    try {
        result = function(arguments);
    } catch (const std::exception& error) {
        failure = error.what();
    }
    if (!failure.empty()) {
        return luaL_error(lua, "%s", failure.c_str());
    }
    // Gives the script no value at all, not a nil: an assignment still reads nil, but
    // tostring(f()) fails for want of an argument.
    if (std::holds_alternative<std::monostate>(result)) {
        return 0;
    }
    PushValue(lua, result);
    return 1;
}

/// A state with no libraries, for compiling only.
struct BareState {
    BareState() : lua(luaL_newstate()) {
        if (!lua) {
            throw std::bad_alloc();
        }
    }
    ~BareState() { lua_close(lua); }
    BareState(const BareState&) = delete;
    BareState& operator=(const BareState&) = delete;

    lua_State* lua;
};

// Only compiles, so it finds broken syntax but not an unknown name or a wrong type. The function
// or the message is popped either way.
std::optional<std::string> Compile(lua_State* lua, std::string_view chunk) {
    if (luaL_loadbufferx(lua, chunk.data(), chunk.size(), "=script", "t") == LUA_OK) {
        lua_pop(lua, 1);
        return std::nullopt;
    }
    std::string message = lua_tostring(lua, -1);
    lua_pop(lua, 1);
    return message;
}

std::string AsExpression(std::string_view chunk) {
    return fmt::format("return {}", chunk);
}

}  // namespace

std::string LuaText(const LuaValue& value) {
    return std::visit(
        []<class T>(const T& it) -> std::string {
            if constexpr (std::is_same_v<T, bool>) {
                return it ? "true" : "false";
            } else if constexpr (std::is_same_v<T, double>) {
                constexpr double kLargestExact = 9007199254740992.0;  // 2^53
                // NaN fails the first test and the infinities the second, so the cast only sees
                // values that fit: 7.0 gives "7", 2.5 gives "2.5".
                if (std::trunc(it) == it && std::abs(it) <= kLargestExact) {
                    return fmt::format("{}", static_cast<long long>(it));
                }
                return fmt::format("{}", it);
            } else if constexpr (std::is_same_v<T, std::string>) {
                return it;
            } else {
                return "nil";
            }
        },
        value);
}

// Opening and closing the state both go through Allocate, which updates `used`. The members are
// initialized before the constructor's body and outlive the destructor's, so the count is valid at
// both ends.
struct LuaEnv::State {
    State() {
        lua = lua_newstate(&Allocate, this);
        if (!lua) {
            throw std::bad_alloc();
        }
        *static_cast<State**>(lua_getextraspace(lua)) = this;
        lua_setwarnf(lua, nullptr, nullptr);
        OpenLibraries();
        lua_sethook(lua, &CountInstructions, LUA_MASKCOUNT, kHookInterval);
    }
    ~State() { lua_close(lua); }
    State(const State&) = delete;
    State& operator=(const State&) = delete;

    static void* Allocate(void* self, void* block, std::size_t oldSize, std::size_t newSize) {
        State& state = *static_cast<State*>(self);
        // For a new block Lua passes the kind of object as the old size, so that number must not
        // be counted.
        const std::size_t before = block ? oldSize : 0;
        if (newSize == 0) {
            std::free(block);
            state.used -= before;
            return nullptr;
        }
        // Only growth can be refused: going from 100 to 160 bytes needs 60 more within the limit.
        // After a refusal Lua collects garbage and asks again before it raises a memory error.
        if (newSize > before && state.used + (newSize - before) > kMemoryLimit) {
            return nullptr;
        }
        void* moved = std::realloc(block, newSize);
        if (moved) {
            state.used = state.used - before + newSize;
        }
        return moved;
    }

    static void CountInstructions(lua_State* lua, lua_Debug* /*debug*/) {
        State& state = **static_cast<State**>(lua_getextraspace(lua));
        state.instructions += kHookInterval;
        // The count is not cleared here, so a script that catches the error with pcall meets it
        // again at the next firing.
        if (state.instructions > kInstructionLimit) {
            luaL_error(lua, "the script ran for more than %d instructions", kInstructionLimit);
        }
    }

    void OpenLibraries() {
        constexpr std::pair<const char*, lua_CFunction> kLibraries[] = {
            {LUA_GNAME, luaopen_base},
            {LUA_STRLIBNAME, luaopen_string},
            {LUA_TABLIBNAME, luaopen_table},
            {LUA_MATHLIBNAME, luaopen_math},
        };
        for (const auto& [name, open] : kLibraries) {
            luaL_requiref(lua, name, open, 1);
            lua_pop(lua, 1);
        }
        // What reaches files, or loads chunks that could be binary.
        for (const char* name : {"dofile", "loadfile", "load", "collectgarbage", "print"}) {
            lua_pushnil(lua);
            lua_setglobal(lua, name);
        }
        // String values find their methods in this same table, so a change to it reaches s:find()
        // as well as string.find(s).
        lua_getglobal(lua, LUA_STRLIBNAME);
        lua_pushnil(lua);
        lua_setfield(lua, -2, "dump");
        BoundPatternFunctions(lua, patterns);
        lua_pop(lua, 1);
    }

    /// Runs what is on top of the stack and leaves `results` values.
    bool Call(int results, std::string_view where) {
        instructions = 0;
        patterns.Reset(kPatternStepLimit);
        if (lua_pcall(lua, 0, results, 0) == LUA_OK) {
            return true;
        }
        Fail(where);
        return false;
    }

    /// Leaves the function on top of the stack.
    bool Load(const std::string& chunk, std::string_view where) {
        // The leading "=" makes Lua show the name as it stands in its messages, and "t" below
        // refuses binary chunks.
        const std::string name = fmt::format("={}", where);
        if (luaL_loadbufferx(lua, chunk.data(), chunk.size(), name.c_str(), "t") == LUA_OK) {
            return true;
        }
        Fail(where);
        return false;
    }

    /// An expression if it compiles as one.
    bool LoadValue(std::string_view chunk, std::string_view where) {
        // "a > 1" becomes "return a > 1" and compiles. "return a > 1" would become "return return
        // a > 1", fails, and is then loaded as it is. The first message is dropped, so the log
        // shows the error of the plain chunk. An empty chunk compiles as a bare "return" and
        // yields nil.
        const std::string expression = AsExpression(chunk);
        const std::string name = fmt::format("={}", where);
        if (luaL_loadbufferx(lua, expression.data(), expression.size(), name.c_str(), "t") ==
            LUA_OK) {
            return true;
        }
        lua_pop(lua, 1);
        return Load(std::string(chunk), where);
    }

    void Fail(std::string_view where) {
        // Null when the script raised something other than a string or number, such as error({}).
        // The pop below leaves the stack as it was before the load.
        const char* message = lua_tostring(lua, -1);
        Log::Error(fmt::format("Lua 脚本出错 [{}]: {}", where, message ? message : "?"));
        lua_pop(lua, 1);
    }

    std::size_t used = 0;
    int instructions = 0;
    PatternBudget patterns;
    std::deque<Function> functions;  ///< Lua holds their addresses.
    lua_State* lua = nullptr;
};

LuaEnv::LuaEnv() : _state(std::make_unique<State>()) {}

LuaEnv::~LuaEnv() = default;

LuaEnv& LuaEnv::Instance() {
    return engine::Service<LuaEnv>();
}

void LuaEnv::Register(std::string name, Function function) {
    lua_State* lua = _state->lua;
    // A deque does not move its elements when it grows at the end. In a vector, a later
    // registration could leave earlier closures with dangling addresses.
    _state->functions.push_back(std::move(function));
    lua_pushlightuserdata(lua, &_state->functions.back());
    lua_pushcclosure(lua, &CallGameFunction, 1);
    lua_setglobal(lua, name.c_str());
}

bool LuaEnv::Run(std::string_view chunk, std::string_view where) {
    return _state->Load(std::string(chunk), where) && _state->Call(0, where);
}

bool LuaEnv::Condition(std::string_view chunk, std::string_view where) {
    if (!_state->LoadValue(chunk, where) || !_state->Call(1, where)) {
        return false;
    }
    // In Lua only nil and false are false. A condition that yields 0 or "" holds, so a number has
    // to be compared, as in "GetGlobalState(3) ~= 0".
    const bool holds = lua_toboolean(_state->lua, -1) != 0;
    lua_pop(_state->lua, 1);
    return holds;
}

std::optional<int> LuaEnv::RunInt(std::string_view chunk, std::string_view where) {
    if (!_state->LoadValue(chunk, where) || !_state->Call(1, where)) {
        return std::nullopt;
    }
    std::optional<int> result;
    // The type is tested strictly, so the text "5" gives none. -2.7 becomes -2, while 3e9 and NaN
    // fail the range test and give none.
    if (lua_type(_state->lua, -1) == LUA_TNUMBER) {
        const double number = std::trunc(lua_tonumber(_state->lua, -1));
        if (number >= std::numeric_limits<int>::min() &&
            number <= std::numeric_limits<int>::max()) {
            result = static_cast<int>(number);
        }
    }
    lua_pop(_state->lua, 1);
    return result;
}

std::optional<std::string> LuaEnv::CheckChunk(std::string_view chunk) {
    const BareState state;
    return Compile(state.lua, chunk);
}

// Tries the two readings in the same order as LoadValue, so what passes here also compiles at run
// time. When both fail, the message is that of the plain chunk.
std::optional<std::string> LuaEnv::CheckCondition(std::string_view chunk) {
    const BareState state;
    if (!Compile(state.lua, AsExpression(chunk))) {
        return std::nullopt;
    }
    return Compile(state.lua, chunk);
}

}  // namespace game
