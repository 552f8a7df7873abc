/*
 * Turns the focus and selection that the navigation gives a stone into a glow, a sound and the
 * OnClick signal. The sound goes with gaining focus; being chosen only emits.
 */
#include "game/puzzles/mechanical/stone_code_btn.h"

#include "engine/object/describe.h"
#include "engine/object/scene_object.h"
#include "game/core/game_util.h"

namespace game {

void S03_StoneCodeBtn::Describe(engine::Type<S03_StoneCodeBtn>& type) {
    type.Base<UINavigationItem>()
        .Field("_hight", &S03_StoneCodeBtn::_hight)
        .Field("_pwd", &S03_StoneCodeBtn::_pwd)
        .Field("_selectSound", &S03_StoneCodeBtn::_selectSound);
}

void S03_StoneCodeBtn::OnFocusChanged(bool focus) {
    UINavigationItem::OnFocusChanged(focus);
    if (_hight) {
        _hight->SetActive(focus);
    }
    if (focus) {
        GameUtil::PlaySoundInstance(_selectSound);
    }
}

void S03_StoneCodeBtn::OnSelectChanged(bool select) {
    UINavigationItem::OnSelectChanged(select);
    // Losing the selection emits nothing, so one choice gives one signal.
    if (select) {
        OnClick.Emit();
    }
}

}  // namespace game
