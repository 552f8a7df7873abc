#include <benchmark/benchmark.h>

#include "engine/object/application.h"
#include "game/dialogue/lua/lua_env.h"

namespace {

/// The longest that one dialogue script holds its frame: until it has spent the whole budget of a
/// run, of instructions or of pattern steps, and fails.
void ScriptToItsBound(benchmark::State& state, std::string_view chunk) {
    engine::Application application;
    game::LuaEnv lua;
    for (auto _ : state) {
        benchmark::DoNotOptimize(lua.Run(chunk, "bench"));
    }
}

BENCHMARK_CAPTURE(ScriptToItsBound, instructions, "while true do end")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ScriptToItsBound, pattern,
                  "string.find(string.rep('a', 30) .. 'b', string.rep('a*', 30) .. 'c')")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ScriptToItsBound, plainText,
                  "local s = string.rep('a', 100000) while true do s:find('aab', 1, true) end")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ScriptToItsBound, captures,
                  "local s = string.rep('ab ', 30000) while true do "
                  "for a, b in s:gmatch('(%w)(%w)') do end end")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ScriptToItsBound, replacements,
                  "local s = string.rep('a', 100000) while true do s:gsub('%w', '%0') end")
    ->Unit(benchmark::kMillisecond);

}  // namespace
