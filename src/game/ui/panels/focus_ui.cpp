/*
 * Stores the focus and fires `OnFocusChanged` when it really changes.
 */
#include "game/ui/panels/focus_ui.h"

namespace game {

void FocusUI::SetFocus(bool focus) {
    if (std::exchange(_focus, focus) != focus) {
        OnFocusChanged();
    }
}

}  // namespace game
