/*
 * Closes an overlay either at once, by destroying it through `GameUI`, or by hiding it first and
 * destroying it when `OnHidden` comes.
 */
#include "game/ui/panels/additive_ui.h"

#include "engine/object/describe.h"
#include "game/ui/panels/game_ui.h"

namespace game {

void AdditiveUI::Describe(engine::Type<AdditiveUI>& type) {
    type.Base<BaseUI>().Method("Close", &AdditiveUI::Close);
}

void AdditiveUI::Close(bool useAnimation) {
    if (useAnimation) {
        _isAnimationClose = true;
        Hide();
    } else {
        GameUI::Destroy(UIName());
    }
}

void AdditiveUI::OnHidden() {
    BaseUI::OnHidden();
    if (_isAnimationClose) {
        Close(false);
    }
}

}  // namespace game
