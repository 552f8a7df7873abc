#pragma once

#include "engine/object/signal.h"
#include "game/ui/button_look.h"
#include "game/ui/navigation/ui_navigation_item.h"

namespace game {

/// The general button: a tab that stays selected or, with `_buttonType`, a push button.
class NavigationButton : public UINavigationItem {
public:
    static void Describe(engine::Type<NavigationButton>& type);

    bool IsSprite() const { return _buttonMode == ButtonMode::Sprite; }
    bool IsObject() const { return _buttonMode == ButtonMode::Object; }
    bool IsAnimation() const { return _buttonMode == ButtonMode::Animation; }

    void SetSelected(bool selected) override;

    engine::Signal<> OnClickEvt;  ///< It has become selected, by whatever means.
    engine::Signal<bool> OnSelectChangedEvt;
    engine::Signal<bool> OnFocusChangedEvt;

protected:
    void OnSelectChanged(bool select) override;
    void OnFocusChanged(bool focus) override;
    bool CanUnFocus() const override { return !_notDisableFocus; }

    void Awake() override;
    void OnEnable() override;
    void Update() override { PlayWaitingState(_targetAnimator, _curAnimation); }
    void OnDisable() override { SetCanSelect(false); }

private:
    void UpdateState();
    const engine::Asset<engine::Sprite>& SpriteOfState() const;
    const std::string& AnimationOfState() const;
    void ShowObjectsOfState();

    bool _buttonType = false;       ///< It deselects itself at once.
    bool _notDisableFocus = false;  ///< The mouse's leaving and a push leave it as it is.
    bool _autoDisableFocus = true;  ///< A push ends its focus too.
    ButtonMode _buttonMode = ButtonMode::Sprite;

    engine::Ref<engine::Animator> _targetAnimator;
    std::string _normalAnimation;
    std::string _selectedAnimation;
    std::string _focusAnimationNormal;
    std::string _focusAnimationSelected;
    std::string _curAnimation;  ///< Waits for the next update.

    engine::Ref<engine::UiImage> _targetSpriteRender;
    engine::Asset<engine::Sprite> _normalSprite;
    engine::Asset<engine::Sprite> _selectedSprite;
    engine::Asset<engine::Sprite> _focusSpriteNormal;
    engine::Asset<engine::Sprite> _focusSpriteSelected;

    engine::Ref<engine::SceneObject> _normalObj;
    engine::Ref<engine::SceneObject> _selectedObj;
    engine::Ref<engine::SceneObject> _focusObjNormal;
    engine::Ref<engine::SceneObject> _focusObjSelected;

    std::string _selectSound;
    std::string _focusSound;
};

}  // namespace game
