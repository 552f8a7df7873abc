/*
 * Turns key and pointer events into a look, sounds and a click signal. Both kinds of input set the
 * same flags and pass through UpdateState, which sounds the changes and then shows the state as a
 * sprite, as layered objects or as an animation that Update plays. A click comes with a release: a
 * key's needs the button to be down, the pointer's needs an event that was not cancelled, and
 * neither counts while the button is gray or covered.
 */
#include "game/ui/keys/key_button.h"

#include "engine/animation/animator.h"
#include "engine/object/describe.h"
#include "engine/ui/graphics/ui_image.h"
#include "game/core/game_state.h"
#include "game/core/game_util.h"
#include "game/dialogue/dialogue_manager.h"
#include "game/ui/panels/focus_ui.h"
#include "game/ui/panels/game_ui.h"

namespace game {

void DescribeEnum(engine::Enum<KeyButton::PageDirection>& type) {
    type.Sequence({"Previous", "Next"});
}

void KeyButton::Describe(engine::Type<KeyButton>& type) {
    type.Field("_key", &KeyButton::_key)
        .Field("_useGameKey", &KeyButton::_useGameKey)
        .Field("_diection", &KeyButton::_diection)
        .Field("_pageDirection", &KeyButton::_pageDirection)
        .Field("BanInput", &KeyButton::BanInput)
        .Field("_buttonMode", &KeyButton::_buttonMode)
        .Field("_targetAnimator", &KeyButton::_targetAnimator)
        .Field("_normalAnimation", &KeyButton::_normalAnimation)
        .Field("_highAnimation", &KeyButton::_highAnimation)
        .Field("_pressAnimation", &KeyButton::_pressAnimation)
        .Field("_grayAnimation", &KeyButton::_grayAnimation)
        .Field("_targetSpriteRender", &KeyButton::_targetSpriteRender)
        .Field("_normalSprite", &KeyButton::_normalSprite)
        .Field("_highSprite", &KeyButton::_highSprite)
        .Field("_pressSprite", &KeyButton::_pressSprite)
        .Field("_graySprite", &KeyButton::_graySprite)
        .Field("_normalObj", &KeyButton::_normalObj)
        .Field("_highObj", &KeyButton::_highObj)
        .Field("_pressObj", &KeyButton::_pressObj)
        .Field("_grayObj", &KeyButton::_grayObj)
        .Field("_downSound", &KeyButton::_downSound)
        .Field("_enterSound", &KeyButton::_enterSound)
        .Method("SetGray", &KeyButton::SetGray);
}

void KeyButton::SetGray(bool gray) {
    _isGray = gray;
    UpdateState();
}

void KeyButton::Awake() {
    _baseUI = Owner().GetComponentInParent<FocusUI>();
}

void KeyButton::OnEnable() {
    _panel = Owner().GetComponentInParent<BaseUI>();
    if (_panel) {
        AddGlobalEvent(_useGameKey ? EventList::GameKeyEvent : EventList::UIKeyEvent,
                       EventCallback::Of<KeyEventData>([this](const auto& key) { OnKey(key); }));
    }
    // An animator starts afresh when it is shown again.
    if (_isGray) {
        UpdateState();
    }
}

void KeyButton::OnPointerEnter(engine::UiPointerEvent& /*event*/) {
    _isEnter = true;
    UpdateState();
}

void KeyButton::OnPointerExit(engine::UiPointerEvent& /*event*/) {
    _isEnter = false;
    UpdateState();
}

void KeyButton::OnPointerDown(engine::UiPointerEvent& /*event*/) {
    if (!IsCovered()) {
        SetDown(true);
    }
}

void KeyButton::OnPointerUp(engine::UiPointerEvent& event) {
    // The press ends even where the click is refused, so a button that was grayed or covered
    // meanwhile does not stay down.
    SetDown(false);
    if (!_isGray && !event.cancelled && !IsCovered()) {
        OnClickEvt.Emit();
    }
}

void KeyButton::OnKey(const KeyEventData& key) {
    if (key.KeyId != _key || _isGray || !TakesKeys()) {
        return;
    }
    // A release gets no direction test. Where several buttons share the Move key, _isDown tells
    // which of them was pressed, whatever vector the event brings.
    if (key.KeyState == KeyState::Up && _isDown) {
        // The look is settled before the listeners run, since one of them may hide or gray this
        // button.
        SetDown(false);
        OnClickEvt.Emit();
    } else if (key.KeyState == KeyState::Down && GoesItsWay(key)) {
        SetDown(true);
    }
}

bool KeyButton::TakesKeys() const {
    // BanInput lifts only the input switch: lost focus, the panel's animation, a covering panel
    // and an open dialogue still stop the key.
    return (!_baseUI || _baseUI->Focus()) && (BanInput || GameState::IsEnabledInput()) &&
           !(_panel && _panel->IsPlayingAnimation()) && !IsCovered() &&
           !DialogueManager::Instance().HasDialog();
}

bool KeyButton::IsCovered() const {
    return _panel && GameUI::IsCovered(*_panel);
}

bool KeyButton::GoesItsWay(const KeyEventData& key) const {
    if (IsReadPageMove()) {
        // A value of 0 turns neither page.
        return _pageDirection == PageDirection::Next ? key.Value > 0.0f : key.Value < 0.0f;
    }
    return !IsMove() || LeansToward(key.Value2, _diection);
}

void KeyButton::SetDown(bool down) {
    _isDown = down;
    UpdateState();
}

void KeyButton::UpdateState() {
    // Gray skips the bookkeeping as well as the sound: if the pointer enters meanwhile and is
    // still there at SetGray(false), the enter sound plays then.
    if (!_isGray) {
        PlaySounds();
    }
    if (IsSprite()) {
        ShowSprite(_targetSpriteRender,
                   Pick(_normalSprite, _highSprite, _pressSprite, _graySprite));
    } else if (IsObject()) {
        // These are layers, not a choice: a button that is hovered and pressed shows both _highObj
        // and _pressObj.
        ShowObject(_grayObj, _isGray);
        ShowObject(_highObj, _isEnter);
        ShowObject(_pressObj, _isDown);
    } else if (IsAnimation()) {
        _curAnimation = Pick(_normalAnimation, _highAnimation, _pressAnimation, _grayAnimation);
    }
}

void KeyButton::PlaySounds() {
    // The exchange stands first so that it runs on releases too. Behind the _isDown test,
    // _lastDown would stay true after the first press and silence the later ones.
    if (!std::exchange(_lastDown, _isDown) && _isDown) {
        GameUtil::PlaySoundInstance(_downSound);
    }
    if (!std::exchange(_lastEnter, _isEnter) && _isEnter) {
        GameUtil::PlaySoundInstance(_enterSound);
    }
}

template <class T>
const T& KeyButton::Pick(const T& normal, const T& high, const T& press, const T& gray) const {
    // Gray beats pressed, and pressed beats hovered.
    return _isGray ? gray : _isDown ? press : _isEnter ? high : normal;
}

}  // namespace game
