#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace game {

/// A value on its way between Lua and the game. Lua's numbers arrive as doubles.
using LuaValue = std::variant<std::monostate, bool, double, std::string>;

/// How a value reads in a log line or as a name: a whole number without a fraction, so that 7
/// is "7" and not "7.0".
std::string LuaText(const LuaValue& value);

/// The interpreter of dialogue conditions and scripts. It has Lua's base, string, table and math
/// libraries and nothing else: no files, processes, modules or binary chunks. Each run has a bound
/// on its instructions and on the work of its string patterns, and the state one on its memory,
/// so that a broken or endless script costs a line in the log and nothing more.
class LuaEnv {
public:
    using Function = std::function<LuaValue(std::span<const LuaValue>)>;

    /// Instructions that one run may take. Far more than any condition or script needs.
    static constexpr int kInstructionLimit = 2'000'000;
    /// Steps that the patterns of one run may take (`PatternBudget`): some tens of milliseconds.
    static constexpr int kPatternStepLimit = 10'000'000;
    static constexpr std::size_t kMemoryLimit = 32 << 20;

    LuaEnv();
    ~LuaEnv();
    LuaEnv(const LuaEnv&) = delete;
    LuaEnv& operator=(const LuaEnv&) = delete;

    /// The running application's one.
    static LuaEnv& Instance();

    /// Makes a function of the game callable under a global name. An exception that it throws is
    /// an error of the script that called it.
    void Register(std::string name, Function function);

    // `where` names the chunk in the log when it fails: the dialogue and its node, say.

    bool Run(std::string_view chunk, std::string_view where);
    /// Read as an expression if it is one, else run as a chunk whose result counts. False when
    /// it fails.
    bool Condition(std::string_view chunk, std::string_view where);
    /// Its result read as an integer, toward zero. None when it fails or gives no number.
    std::optional<int> RunInt(std::string_view chunk, std::string_view where);

    /// Why a chunk does not compile, or none. A condition may be an expression.
    static std::optional<std::string> CheckChunk(std::string_view chunk);
    static std::optional<std::string> CheckCondition(std::string_view chunk);

private:
    struct State;

    std::unique_ptr<State> _state;
};

}  // namespace game
