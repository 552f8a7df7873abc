#pragma once

struct lua_State;

namespace game {

class PatternBudget;

/// Puts `find`, `match`, `gmatch` and `gsub` of the string library on top of the stack in place of
/// Lua's own, with the same results, but spending from `budget`, which must outlive the state. A
/// pattern that spends it all fails in the script that used it.
void BoundPatternFunctions(lua_State* lua, PatternBudget& budget);

}  // namespace game
