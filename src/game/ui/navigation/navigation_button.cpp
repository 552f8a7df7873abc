/*
 * Shows the four states made by focus and selection in one of three ways: a sprite, an animation
 * or a set of objects. Selection and focus changes play a sound, emit signals and end in
 * UpdateState, which picks the look from the item's current state rather than from the argument.
 * Sprites and objects change at once, while an animation is only noted for Update to play.
 */
#include "game/ui/navigation/navigation_button.h"

#include <algorithm>
#include <utility>

#include "engine/animation/animator.h"
#include "engine/object/describe.h"
#include "engine/ui/graphics/ui_image.h"
#include "game/core/game_util.h"
#include "game/ui/navigation/ui_navigation.h"

namespace game {

void NavigationButton::Describe(engine::Type<NavigationButton>& type) {
    type.Base<UINavigationItem>()
        .Field("_buttonType", &NavigationButton::_buttonType)
        .Field("_notDisableFocus", &NavigationButton::_notDisableFocus)
        .Field("_autoDisableFocus", &NavigationButton::_autoDisableFocus)
        .Field("_buttonMode", &NavigationButton::_buttonMode)
        .Field("_targetAnimator", &NavigationButton::_targetAnimator)
        .Field("_normalAnimation", &NavigationButton::_normalAnimation)
        .Field("_selectedAnimation", &NavigationButton::_selectedAnimation)
        .Field("_focusAnimationNormal", &NavigationButton::_focusAnimationNormal)
        .Field("_focusAnimationSelected", &NavigationButton::_focusAnimationSelected)
        .Field("_targetSpriteRender", &NavigationButton::_targetSpriteRender)
        .Field("_normalSprite", &NavigationButton::_normalSprite)
        .Field("_selectedSprite", &NavigationButton::_selectedSprite)
        .Field("_focusSpriteNormal", &NavigationButton::_focusSpriteNormal)
        .Field("_focusSpriteSelected", &NavigationButton::_focusSpriteSelected)
        .Field("_normalObj", &NavigationButton::_normalObj)
        .Field("_selectedObj", &NavigationButton::_selectedObj)
        .Field("_focusObjNormal", &NavigationButton::_focusObjNormal)
        .Field("_focusObjSelected", &NavigationButton::_focusObjSelected)
        .Field("_selectSound", &NavigationButton::_selectSound)
        .Field("_focusSound", &NavigationButton::_focusSound);
}

void NavigationButton::SetSelected(bool selected) {
    UINavigationItem::SetSelected(selected);
    if (selected && _buttonType && !_notDisableFocus && Navigation()) {
        // Only a push button gets here. The navigation answers with SetSelected(false), which does
        // not pass the test above, so the exchange ends there. With `_notDisableFocus` the button
        // stays selected instead.
        Navigation()->UnselectItem(*this, _autoDisableFocus);
    }
}

void NavigationButton::OnSelectChanged(bool select) {
    if (select) {
        GameUtil::PlaySoundInstance(_selectSound);
    }
    // The look is brought up to date before the signals, so listeners find the new one, and the
    // click comes last. OnFocusChanged emits first and changes the look afterwards.
    UpdateState();
    OnSelectChangedEvt.Emit(select);
    if (select) {
        OnClickEvt.Emit();
    }
}

void NavigationButton::OnFocusChanged(bool focus) {
    if (focus) {
        GameUtil::PlaySoundInstance(_focusSound);
    }
    OnFocusChangedEvt.Emit(focus);
    UpdateState();
}

void NavigationButton::Awake() {
    UINavigationItem::Awake();
    SetCanSelect(true);
}

void NavigationButton::OnEnable() {
    SetCanSelect(true);
    // The navigation remembers while its panel is hidden, but an animator starts afresh.
    if (IsFocused() || IsSelected()) {
        // A button with neither focus nor selection is left with the look it has.
        UpdateState();
    }
}

void NavigationButton::UpdateState() {
    if (IsSprite()) {
        ShowSprite(_targetSpriteRender, SpriteOfState());
    } else if (IsObject()) {
        ShowObjectsOfState();
    } else if (IsAnimation()) {
        // Several changes before the next update overwrite one another, so only the last one is
        // played.
        _curAnimation = AnimationOfState();
    }
}

const engine::Asset<engine::Sprite>& NavigationButton::SpriteOfState() const {
    // With `_notDisableFocus` the selected sprites are never used: a selected button with focus
    // shows `_focusSpriteNormal`, and without focus `_normalSprite`.
    const bool looksSelected = IsSelected() && !_notDisableFocus;
    if (IsFocused()) {
        return looksSelected ? _focusSpriteSelected : _focusSpriteNormal;
    }
    return looksSelected ? _selectedSprite : _normalSprite;
}

const std::string& NavigationButton::AnimationOfState() const {
    if (IsFocused()) {
        return IsSelected() && !_notDisableFocus ? _focusAnimationSelected : _focusAnimationNormal;
    }
    // Here `_notDisableFocus` plays no part, unlike in SpriteOfState: a selected button without
    // focus shows its selected animation either way.
    return IsSelected() ? _selectedAnimation : _normalAnimation;
}

void NavigationButton::ShowObjectsOfState() {
    // True when one look has to serve for focus whether or not the button is selected;
    // `_focusObjNormal` then follows the focus alone.
    const bool bothFocusLooks =
        (IsFocused() && _notDisableFocus) || _focusObjSelected == _focusObjNormal;
    // A focused and selected button with four different objects shows `_focusObjSelected` and
    // `_selectedObj`. With `_notDisableFocus` it shows `_focusObjNormal` and `_selectedObj`
    // instead.
    const std::pair<const engine::Ref<engine::SceneObject>&, bool> looks[] = {
        {_normalObj, !IsFocused() && !IsSelected()},
        {_focusObjNormal, bothFocusLooks ? IsFocused() : IsFocused() && !IsSelected()},
        {_focusObjSelected, !bothFocusLooks && IsFocused() && IsSelected()},
        {_selectedObj, IsSelected()},
    };
    // A template may give one object several of these parts, such as a ring for the focus and for
    // the selection: it shows while any of them wants it.
    for (const auto& look : looks) {
        // If `_normalObj` and `_selectedObj` are one object, a selected button has false for the
        // first entry and true for the fourth, and both passes show it. Taken singly, the entries
        // would switch it off and on again.
        ShowObject(look.first, std::ranges::any_of(looks, [&](const auto& other) {
                       return other.first == look.first && other.second;
                   }));
    }
}

}  // namespace game
