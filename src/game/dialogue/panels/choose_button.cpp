/*
 * Dresses one answer with text, colour and icon, and runs its click action when the navigation
 * selects it. Focus changes only queue an animation state, which Update plays. Since buttons are
 * reused, whoever dresses one must set every part again, calling ResetIcon before SetIcon.
 */
#include "game/dialogue/panels/choose_button.h"

#include "engine/animation/animator.h"
#include "engine/object/describe.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/graphics/ui_image.h"
#include "game/data/configs/config_mgr.h"
#include "game/data/configs/dialogue_configs.h"

namespace game {

void ChooseButton::Describe(engine::Type<ChooseButton>& type) {
    type.Base<UINavigationItem>()
        .Field("_normalTextColor", &ChooseButton::_normalTextColor)
        .Field("_grayTextColor", &ChooseButton::_grayTextColor)
        .Field("_normal", &ChooseButton::_normal)
        .Field("_focus", &ChooseButton::_focus)
        .Field("_text", &ChooseButton::_text)
        .Field("_animator", &ChooseButton::_animator)
        .Field("_icon", &ChooseButton::_icon);
}

void ChooseButton::Awake() {
    UINavigationItem::Awake();
    SetRepeatTriggerSelected(true);
}

void ChooseButton::SetText(const std::string& text) {
    if (_text) {
        _text->SetText(text);
    }
}

std::string ChooseButton::GetText() const {
    return _text ? _text->GetText() : std::string();
}

// Changes the colour and the flag only; a grey answer keeps its click action.
void ChooseButton::SetGray(bool gray) {
    _isGray = gray;
    if (_text) {
        _text->SetColor(gray ? _grayTextColor : _normalTextColor);
    }
}

void ChooseButton::SetIcon(int id) {
    const auto icon = ConfigMgr::Instance().GetConfig<DialogueChooseIconConfig>(id);
    if (icon && _icon) {
        _icon->SetSprite(engine::Asset<engine::Sprite>(icon->path));
    }
}

void ChooseButton::ResetIcon() {
    if (!_icon) {
        return;
    }
    // Must happen before the first SetIcon, or the new icon would be taken for the original. The
    // optional tells "not taken yet" from an original that is null.
    if (!_madeWithIcon) {
        _madeWithIcon = _icon->GetSprite();
    }
    _icon->SetSprite(*_madeWithIcon);
}

void ChooseButton::OnSelectChanged(bool select) {
    UINavigationItem::OnSelectChanged(select);
    if (select && _onSelect) {
        // A pick may dress this very button anew, so it works on a copy.
        const Action action = _onSelect;
        action();
    }
}

void ChooseButton::OnFocusChanged(bool focus) {
    UINavigationItem::OnFocusChanged(focus);
    PlayAnimation(focus ? _focus : _normal);
}

void ChooseButton::Update() {
    // Taking the state out empties the request, so it plays once. Of several requests before an
    // update, the last one wins.
    if (!_playAnimation.empty() && _animator) {
        _animator->Play(std::exchange(_playAnimation, {}));
    }
}

}  // namespace game
