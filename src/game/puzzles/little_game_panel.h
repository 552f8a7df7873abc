#pragma once

#include "game/ui/panels/pop_ui.h"

namespace game {

/// The base of every puzzle panel.
// TODO: opening and closing, pages, hotspots, success and the saved state.
class LittleGamePanel : public PopUI {
public:
    static void Describe(engine::Type<LittleGamePanel>& type);

    /// No cursor is shown in it while a pad or the keyboard is in charge.
    bool HideCursorInHandle() const { return _hideCursorInHandle; }

private:
    bool _hideCursorInHandle = false;
};

}  // namespace game
