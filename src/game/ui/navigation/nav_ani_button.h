#pragma once

#include "engine/object/signal.h"
#include "game/ui/button_look.h"
#include "game/ui/navigation/ui_navigation_item.h"

namespace game {

/// A push button that keeps its focus, and plays a click through on its own image or animator.
class NavAniButton : public UINavigationItem {
public:
    enum class ButtonTypeEnum { Image, Animation };

    static void Describe(engine::Type<NavAniButton>& type);

    void SetSelected(bool selected) override;

    engine::Signal<> OnClickEvt;

protected:
    void OnSelectChanged(bool select) override;
    void OnFocusChanged(bool focus) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { SetCanSelect(false); }

private:
    void PlayEnterAnimation(bool focus);
    engine::Routine PlayClickAnimation();

    ButtonTypeEnum _buttonType = ButtonTypeEnum::Image;
    std::string _idleAni;
    std::string _enterAni;
    std::string _clickAni;  ///< It needs an exit transition.
    engine::Asset<engine::Sprite> _idleImg;
    engine::Asset<engine::Sprite> _enterImg;
    engine::Asset<engine::Sprite> _clickImg;
    float _duration = 0.1f;  ///< Of the click's sprite, in real seconds.
    std::string _selectSound;
    std::string _focusSound;

    engine::Ref<engine::UiImage> _view;
    engine::Ref<engine::Animator> _animator;
    bool _isPlaying = false;  ///< The click's look is under way.
};

void DescribeEnum(engine::Enum<NavAniButton::ButtonTypeEnum>& type);

}  // namespace game
