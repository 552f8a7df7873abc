#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <tuple>

#include "playtest/call.h"

struct lua_Debug;

namespace playtest {

/// A Lua script and the verbs that it may use.
class Script {
public:
    explicit Script(std::uint64_t seed);
    Script(const Script&) = delete;
    Script& operator=(const Script&) = delete;

    /// Makes a lambda a global function. Its parameters and result are of the types that `Call`
    /// knows; an exception becomes an error at the script's line.
    template <class Verb>
    void Define(const char* name, Verb verb) {
        Bind(name, std::function(std::move(verb)));
    }

    /// Throws its error, with a traceback. It can `require` modules from its own folder.
    void Run(const std::filesystem::path& file);

    /// A script that computes for long without this being called has hung, and is stopped.
    void NoteProgress();

private:
    using Body = std::function<void(Call&)>;

    template <class Result, class... Parameters>
    void Bind(const char* name, std::function<Result(Parameters...)> verb) {
        Register(name, [verb = std::move(verb)](Call& call) {
            // Braces make the order left to right.
            std::tuple<std::decay_t<Parameters>...> arguments{
                call.Take<std::decay_t<Parameters>>()...};
            call.ExpectEnd();
            if constexpr (std::is_void_v<Result>) {
                std::apply(verb, arguments);
            } else {
                call.Give(std::apply(verb, arguments));
            }
        });
    }

    void Register(const char* name, Body body);
    static int CallVerb(lua_State* lua);
    static void CountInstructions(lua_State* lua, lua_Debug* where);
    static void Spend(lua_State* lua);

    std::deque<Body> _verbs;
    int _idleWork = 0;
    std::unique_ptr<lua_State, void (*)(lua_State*)> _lua;
};

}  // namespace playtest
