/*
 * Exposes Open to content by name and hands the id on to the panel, with an empty second argument.
 */
#include "game/puzzles/puzzle_prop.h"

#include "engine/object/describe.h"
#include "game/core/game_util.h"
#include "game/puzzles/little_game_panel.h"

namespace game {

void PuzzleProp::Describe(engine::Type<PuzzleProp>& type) {
    type.Method("Open", &PuzzleProp::Open);
}

void PuzzleProp::Open(int littleGameId) {
    LittleGamePanel::Open(littleGameId, {}, LittleGamePanel::kLayer);
}

}  // namespace game
