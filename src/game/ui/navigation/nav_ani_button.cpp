/*
 * Runs a push button whose look is either a sprite or an animator state. A selection plays the
 * sound, emits the click and starts a routine for the click's look; focus changes go to
 * PlayEnterAnimation. Both share `_isPlaying`, which keeps focus changes from cutting the click's
 * look short.
 */
#include "game/ui/navigation/nav_ani_button.h"

#include "engine/animation/animator.h"
#include "engine/object/describe.h"
#include "engine/ui/graphics/ui_image.h"
#include "game/core/game_util.h"
#include "game/ui/navigation/ui_navigation.h"

namespace game {

void DescribeEnum(engine::Enum<NavAniButton::ButtonTypeEnum>& type) {
    type.Sequence({"Image", "Animation"});
}

void NavAniButton::Describe(engine::Type<NavAniButton>& type) {
    type.Base<UINavigationItem>()
        .Field("_buttonType", &NavAniButton::_buttonType)
        .Field("_idleAni", &NavAniButton::_idleAni)
        .Field("_enterAni", &NavAniButton::_enterAni)
        .Field("_clickAni", &NavAniButton::_clickAni)
        .Field("_idleImg", &NavAniButton::_idleImg)
        .Field("_enterImg", &NavAniButton::_enterImg)
        .Field("_clickImg", &NavAniButton::_clickImg)
        .Field("_duration", &NavAniButton::_duration)
        .Field("_selectSound", &NavAniButton::_selectSound)
        .Field("_focusSound", &NavAniButton::_focusSound);
}

void NavAniButton::SetSelected(bool selected) {
    UINavigationItem::SetSelected(selected);
    if (selected && Navigation()) {
        // This comes back as SetSelected(false) if the button is the current selection, and that
        // pass stops at the test of `selected`. With the selection empty again, the next push
        // counts as a new one.
        Navigation()->UnselectItem(*this, false);
    }
}

void NavAniButton::OnSelectChanged(bool select) {
    if (!select) {
        return;
    }
    GameUtil::PlaySoundInstance(_selectSound);
    // Emitted on every push, even while the look of an earlier one is still playing; only a second
    // routine is held back.
    OnClickEvt.Emit();
    // The click may have closed the panel.
    if (!_isPlaying && IsActiveAndEnabled()) {
        StartRoutine(PlayClickAnimation());
    }
}

void NavAniButton::OnFocusChanged(bool focus) {
    if (focus) {
        GameUtil::PlaySoundInstance(_focusSound);
    }
    PlayEnterAnimation(focus);
}

void NavAniButton::Awake() {
    UINavigationItem::Awake();
    _animator = Owner().GetComponent<engine::Animator>();
    _view = Owner().GetComponent<engine::UiImage>();
    SetCanSelect(true);
}

void NavAniButton::OnEnable() {
    SetCanSelect(true);
    // Hiding it in mid-click has ended the routine that would have put the look back.
    if (std::exchange(_isPlaying, false) || IsFocused()) {
        // The flag is already cleared by the exchange; were it still set, this call would return
        // without changing the look.
        PlayEnterAnimation(IsFocused());
    }
}

void NavAniButton::PlayEnterAnimation(bool focus) {
    if (_isPlaying) {
        // A focus change in mid-click is not lost, as PlayClickAnimation applies the focus of that
        // moment when it ends.
        return;
    }
    if (_buttonType == ButtonTypeEnum::Image) {
        ShowSprite(_view, focus ? _enterImg : _idleImg);
    } else if (_animator) {
        _animator->Play(focus ? _enterAni : _idleAni);
    }
}

engine::Routine NavAniButton::PlayClickAnimation() {
    _isPlaying = true;
    if (_buttonType == ButtonTypeEnum::Image) {
        ShowSprite(_view, _clickImg);
        co_await GameUtil::WaitForSeconds(_duration);
    } else if (_animator) {
        _animator->Play(_clickAni);
        co_await GameUtil::WaitAnimationChange(_animator, _clickAni);
    }
    _isPlaying = false;
    // The flag has to be down before this call, and the focus is read anew because it may have
    // moved during the wait.
    PlayEnterAnimation(IsFocused());
}

}  // namespace game
