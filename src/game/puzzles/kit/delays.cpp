/*
 * Two timed routines for panels: one blocks closing while it runs, the other drops a selection
 * after a wait.
 */
#include "game/puzzles/kit/delays.h"

#include "engine/object/scope_exit.h"
#include "game/core/game_state.h"
#include "game/core/game_util.h"
#include "game/ui/navigation/ui_navigation.h"

namespace game {

engine::Routine DelayEnableClose(float seconds) {
    // Lives in the routine's frame, so ending the routine early also releases the hold.
    const engine::ScopeExit closing = GameState::HoldCloseLittleGame();
    co_await GameUtil::WaitForSecondsScale(seconds);
}

engine::Routine UnSelectButton(engine::Ref<UINavigation> navigation, float seconds) {
    co_await GameUtil::WaitForSeconds(seconds);
    // Tested after the wait, since the navigation may have gone meanwhile.
    if (navigation) {
        navigation->UnselectItem(navigation->CurrentSelectItem(), /*andUnFocus=*/false);
    }
}

}  // namespace game
