/*
 * Ends a solved puzzle, either by reporting success through the panel or by starting the lock's
 * own action list and closing.
 */
#include "game/puzzles/kit/puzzle_ending.h"

#include "game/core/log.h"
#include "game/puzzles/little_game_panel.h"
#include "game/scene/actions/action_list.h"

namespace game {

void EndPuzzle(LittleGamePanel& panel, PuzzleEnding ending) {
    switch (ending) {
        case PuzzleEnding::CloseThenSuccess:
            // Must come first: `SuccessEvent` may itself close the panel, and does so with the
            // animation.
            panel.Close(/*useAnimation=*/false);
            panel.SuccessEvent();
            break;
        case PuzzleEnding::Success:
            panel.SuccessEvent();
            break;
        case PuzzleEnding::OwnList:
            // This overload has no list to run, so it logs and leaves the panel open.
            Log::Error("a puzzle that ends by a list of its own is ended with that list", &panel);
            break;
    }
}

void EndPuzzle(LittleGamePanel& panel, const ActionList& own, bool useAnimation) {
    own.DoAction();
    panel.Close(useAnimation);
}

}  // namespace game
