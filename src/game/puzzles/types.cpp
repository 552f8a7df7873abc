#include "game/puzzles/types.h"

#include "engine/object/describe.h"
#include "game/puzzles/little_game_panel.h"
#include "game/puzzles/locks/tools_box.h"
#include "game/puzzles/open_little_game_button.h"

namespace game {

void RegisterPuzzleTypes(engine::TypeRegistry& types) {
    types.Add<LittleGamePanel, OpenLittleGameButton>();
    types.Add<ToolsBox, ToolsBoxCoin>();
}

}  // namespace game
