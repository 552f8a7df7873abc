#include "playtest/script.h"

#include <lua.hpp>

namespace playtest {

namespace {

// A hang is measured in work and not in time, so that a busy machine gives the same verdict. A
// unit is a batch of instructions or a call of a verb.
constexpr int kBatch = 1000;
constexpr int kMostIdleWork = 50'000;
constexpr const char* kHung = "timed out: the script loops without letting a frame pass";

Script*& OwnerOf(lua_State* lua) {
    return *static_cast<Script**>(lua_getextraspace(lua));
}

int AddTraceback(lua_State* lua) {
    luaL_traceback(lua, lua, luaL_tolstring(lua, 1, nullptr), 1);
    return 1;
}

void SeedMathRandom(lua_State* lua, std::uint64_t seed) {
    lua_getglobal(lua, "math");
    lua_getfield(lua, -1, "randomseed");
    lua_pushinteger(lua, static_cast<lua_Integer>(seed));
    lua_call(lua, 1, 0);
    lua_pop(lua, 1);
}

void SetModuleFolder(lua_State* lua, const std::filesystem::path& folder) {
    lua_getglobal(lua, "package");
    lua_pushstring(lua, (folder / "?.lua").c_str());
    lua_setfield(lua, -2, "path");
    lua_pop(lua, 1);
}

}  // namespace

Script::Script(std::uint64_t seed) : _lua(luaL_newstate(), lua_close) {
    lua_State* lua = _lua.get();
    OwnerOf(lua) = this;
    luaL_openlibs(lua);
    SeedMathRandom(lua, seed);
    lua_sethook(lua, CountInstructions, LUA_MASKCOUNT, kBatch);
}

void Script::Run(const std::filesystem::path& file) {
    lua_State* lua = _lua.get();
    SetModuleFolder(lua, file.parent_path());
    lua_pushcfunction(lua, AddTraceback);
    const int handler = lua_gettop(lua);
    if (luaL_loadfilex(lua, file.c_str(), "t") != LUA_OK ||
        lua_pcall(lua, 0, 0, handler) != LUA_OK) {
        throw std::runtime_error(luaL_tolstring(lua, -1, nullptr));
    }
    if (_idleWork > kMostIdleWork) {
        throw std::runtime_error(kHung);
    }
}

void Script::NoteProgress() {
    if (_idleWork <= kMostIdleWork) {
        _idleWork = 0;
    }
}

void Script::Register(const char* name, Body body) {
    lua_pushlightuserdata(_lua.get(), &_verbs.emplace_back(std::move(body)));
    lua_pushcclosure(_lua.get(), CallVerb, 1);
    lua_setglobal(_lua.get(), name);
}

int Script::CallVerb(lua_State* lua) {
    Spend(lua);
    // Lua's own errors are not `std::exception`s, and pass through.
    try {
        Call call(lua);
        (*static_cast<Body*>(lua_touserdata(lua, lua_upvalueindex(1))))(call);
        return call.ResultCount();
    } catch (const std::exception& failure) {
        return luaL_error(lua, "%s", failure.what());
    }
}

void Script::CountInstructions(lua_State* lua, lua_Debug* /*where*/) {
    Spend(lua);
}

void Script::Spend(lua_State* lua) {
    if (++OwnerOf(lua)->_idleWork > kMostIdleWork) {
        // From here on every instruction fails, so that no `pcall` can keep the loop alive.
        lua_sethook(lua, CountInstructions, LUA_MASKCOUNT, 1);
        luaL_error(lua, "%s", kHung);
    }
}

}  // namespace playtest
