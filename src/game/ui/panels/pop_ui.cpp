/*
 * Gives a panel its pop-up behaviour: scale animations, an answer to mask clicks, and UI mode
 * while it is shown. OnShow takes the mode and EndShow gives it back, with _hideOrClose pairing
 * the two whichever of closing, hiding and destruction comes first. An animated close passes
 * through Hide and OnHidden before the panel is destroyed.
 */
#include "game/ui/panels/pop_ui.h"

#include "engine/object/describe.h"
#include "game/core/cursor/cursor_manager.h"
#include "game/core/input/game_input_manager.h"
#include "game/ui/panels/game_ui.h"
#include "game/ui/panels/panel_animations.h"

namespace game {

void PopUI::Describe(engine::Type<PopUI>& type) {
    type.Base<BaseUI>().Method("Close", &PopUI::Close);
}

PopUI::PopUI() {
    SetAnimations(std::make_shared<PopShowAnime>(), std::make_shared<PopHideAnime>());
}

void PopUI::Close(bool useAnimation) {
    if (IsPlayingAnimation()) {
        return;
    }
    if (useAnimation) {
        _isAnimationClose = true;
        Hide();
    } else {
        EndShow();
        GameUI::Destroy(UIName());
    }
    CursorManager::Instance().SetCursor(CursorManager::kOrdinaryCursor);
}

void PopUI::OnMaskClick() {
    switch (MaskClickOperation()) {
        case MaskClickOperationType::None:
            return;
        case MaskClickOperationType::Hide:
            return Hide();
        case MaskClickOperationType::Close:
            return Close(false);
        case MaskClickOperationType::AnimationClose:
            return Close(true);
    }
    // Reached only by a value outside the enumeration, since each named case returns.
    throw std::out_of_range("unknown MaskClickOperation");
}

void PopUI::OnShow() {
    FocusUI::OnShow();
    if (std::exchange(_hideOrClose, false)) {
        GameInputManager::Instance().SetUIMode();
    }
}

void PopUI::OnHidden() {
    FocusUI::OnHidden();
    // After Close(true), this goes on to destroy the panel; the EndShow inside Close(false) then
    // finds nothing left to end.
    if (EndShow() && _isAnimationClose) {
        Close(false);
    }
}

void PopUI::OnDestroy() {
    EndShow();
    FocusUI::OnDestroy();
}

void PopUI::OnHideOrDestroy() {
    GameInputManager::Instance().RemoveUIMode();
}

bool PopUI::EndShow() {
    if (std::exchange(_hideOrClose, true)) {
        return false;
    }
    OnHideOrDestroy();
    return true;
}

}  // namespace game
