/*
 * Moves values between C++ and the Lua stack for one call of a verb. Arguments are read upward
 * from `_next`, and results are pushed above them, so neither disturbs the other. Compound values
 * go through the simple overloads: an `engine::Vec2` uses two slots, a `Record` becomes one table.
 * A failed type or range check raises a Lua error for that argument's position.
 */
#include "playtest/call.h"

#include <cmath>
#include <limits>
#include <utility>

#include <lua.hpp>

namespace playtest {

// Has to be made before anything is pushed, since the height of the stack is taken as the number
// of arguments.
Call::Call(lua_State* lua) : _lua(lua), _argumentCount(lua_gettop(lua)) {}

void Call::ExpectEnd() const {
    luaL_argcheck(_lua, _next > _argumentCount, _next, "too many arguments");
}

void Call::Give(bool value) {
    lua_pushboolean(_lua, value);
}

void Call::Give(int value) {
    lua_pushinteger(_lua, value);
}

void Call::Give(float value) {
    lua_pushnumber(_lua, value);
}

void Call::Give(std::string_view value) {
    lua_pushlstring(_lua, value.data(), value.size());
}

void Call::Give(engine::Vec2 value) {
    Give(value.x);
    Give(value.y);
}

void Call::Give(const Record& record) {
    GiveTable();
    for (const auto& [name, value] : record) {
        Give(value);
        lua_setfield(_lua, -2, name.c_str());
    }
}

void Call::GiveTable() {
    lua_newtable(_lua);
}

void Call::MoveIntoTable(int index) {
    // Pops the value on top, so the `Give` before it must have pushed exactly one slot above the
    // table.
    lua_rawseti(_lua, -2, index);
}

int Call::ResultCount() const {
    return lua_gettop(_lua) - _argumentCount;
}

void Call::Take(bool& value) {
    luaL_checktype(_lua, _next, LUA_TBOOLEAN);
    value = lua_toboolean(_lua, _next++);
}

void Call::Take(int& value) {
    const lua_Integer number = luaL_checkinteger(_lua, _next);
    // `_next` moves on only after the check, so the error names this argument.
    luaL_argcheck(_lua, std::in_range<int>(number), _next, "out of range");
    value = static_cast<int>(number);
    ++_next;
}

void Call::Take(float& value) {
    const lua_Number number = luaL_checknumber(_lua, _next);
    // NaN fails this comparison too, and is refused along with the infinities.
    luaL_argcheck(_lua, std::abs(number) <= std::numeric_limits<float>::max(), _next,
                  "out of range");
    value = static_cast<float>(number);
    ++_next;
}

void Call::Take(std::string& value) {
    value = luaL_checkstring(_lua, _next++);
}

void Call::Take(engine::Vec2& value) {
    Take(value.x);
    Take(value.y);
}

void Call::Take(Target& value) {
    // `lua_isstring` would also accept a number, and so take a point's first coordinate for a
    // path.
    if (lua_type(_lua, _next) == LUA_TSTRING) {
        value = Take<std::string>();
    } else {
        value = Take<engine::Vec2>();
    }
}

void Call::Take(NameOrId& value) {
    if (lua_type(_lua, _next) == LUA_TNUMBER) {
        value = Take<int>();
    } else {
        value = Take<std::string>();
    }
}

void Call::Take(Condition& value) {
    luaL_checktype(_lua, _next, LUA_TFUNCTION);
    // Holds the function's place on the stack and not the function, so it works only while the
    // verb's arguments are still there.
    value = [lua = _lua, index = _next++] {
        lua_pushvalue(lua, index);
        lua_call(lua, 0, 1);
        const bool holds = lua_toboolean(lua, -1);
        lua_pop(lua, 1);
        return holds;
    };
}

bool Call::SkipAbsent() {
    const bool absent = lua_isnoneornil(_lua, _next);
    // An explicit nil uses up its place, so the arguments after it keep theirs.
    _next += absent ? 1 : 0;
    return absent;
}

}  // namespace playtest
