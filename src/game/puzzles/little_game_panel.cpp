#include "game/puzzles/little_game_panel.h"

#include "engine/object/describe.h"

namespace game {

void LittleGamePanel::Describe(engine::Type<LittleGamePanel>& type) {
    type.Base<PopUI>().Field("_hideCursorInHandle", &LittleGamePanel::_hideCursorInHandle);
}

}  // namespace game
