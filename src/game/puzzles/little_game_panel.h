#pragma once

#include "game/ui/panels/pop_ui.h"

namespace game {

/// The base of every puzzle panel.
// TODO: opening, pages, saved state and the rules for closing; no puzzle exists yet.
class LittleGamePanel : public PopUI {
public:
    static void Describe(engine::Type<LittleGamePanel>& type);

    /// Whether the cursor is hidden while a pad or the keyboard steers it in this puzzle.
    bool HidesCursorInHandle() const { return _hideCursorInHandle; }

private:
    bool _hideCursorInHandle = false;
};

}  // namespace game
