/*
 * Turns the closing of a pop-up into a flag that WaitClose polls once a frame and OnShow clears
 * again.
 */
#include "game/ui/small_panels/awaited_pop_ui.h"

namespace game {

void AwaitedPopUI::Close(bool useAnimation) {
    PopUI::Close(useAnimation);
    _closeFlag = true;
}

engine::Routine AwaitedPopUI::WaitClose() {
    do {
        co_await engine::NextFrame();
    } while (!_closeFlag && !IsDestroyed());
}

void AwaitedPopUI::OnShow() {
    PopUI::OnShow();
    _closeFlag = false;
}

}  // namespace game
