/*
 * Carries a panel through showing and hiding. Each way raises `_isPlayingAnimation`, plays an
 * animation if there is one, and ends in `OnShown` or `OnHidden`, which lower the flag again.
 * `Show` and `Hide` just pass the request to `GameUI` by name, and the hooks do the work.
 * Sub-views are told of each stage along the way.
 */
#include "game/ui/panels/base_ui.h"

#include "engine/object/describe.h"
#include "game/core/game_state.h"
#include "game/core/input/key_event_data.h"
#include "game/ui/panels/game_ui.h"
#include "game/ui/panels/panel_animations.h"
#include "game/ui/panels/sub_view_ui.h"

namespace game {

void BaseUI::Describe(engine::Type<BaseUI>& type) {
    type.Field("_allSubView", &BaseUI::_allSubView)
        .Method("Show", &BaseUI::Show)
        .Method("Hide", &BaseUI::Hide);
}

void BaseUI::Show() {
    GameUI::Show(_uiName);
}

void BaseUI::Hide() {
    GameUI::Hide(_uiName);
}

void BaseUI::Kill() {
    if (const auto animation = std::exchange(_currentAnimation, nullptr)) {
        animation->Kill();
    }
}

engine::Routine BaseUI::WaitAnimation(float addTime) {
    // A panel that is destroyed midway never ends its animation.
    while (_isPlayingAnimation && !IsDestroyed()) {
        co_await engine::NextFrame();
    }
    if (addTime > 0.0f) {
        co_await engine::WaitSeconds(addTime);
    }
}

void BaseUI::RegisterUIEvent(KeyHandler callback) {
    RegisterUIEvent(*this, std::move(callback));
}

void BaseUI::RegisterUIEvent(const engine::Object& owner, KeyHandler callback) {
    // `TakesKeys` is asked at each key, not at registration, so a handler falls silent while its
    // panel is covered or animating.
    const auto handle = [this, owner = engine::Ref(owner), callback](const KeyEventData& key) {
        if (owner && TakesKeys()) {
            callback(key);
        }
    };
    // Each lambda expression has a type of its own, so the same one registered again finds its old
    // listener. Two plain function pointers of one signature share a type, and for one owner the
    // second replaces the first.
    int& listener =
        _keyListeners
            .try_emplace({owner.GetInstanceId(), callback.target_type()}, EventMgr::kNoListener)
            .first->second;
    RemoveGlobalEvent(listener);
    listener = AddGlobalEvent(EventList::UIKeyEvent, EventCallback::Of<KeyEventData>(handle));
}

void BaseUI::SetAnimations(std::shared_ptr<IUIAnimation> show, std::shared_ptr<IUIAnimation> hide) {
    _showAnime = std::move(show);
    _hideAnime = std::move(hide);
}

void BaseUI::AnimateWithStates(std::string show, std::string hide) {
    SetAnimations(std::make_shared<AnimatorAnime>(std::move(show), true),
                  std::make_shared<AnimatorAnime>(std::move(hide), true));
}

bool BaseUI::TakesKeys() const {
    return GameState::IsEnabledInput() && !_isPlayingAnimation && !GameUI::IsCovered(*this);
}

void BaseUI::OnCreate() {
    TellSubViews(&SubViewUI::OnCreate);
}

void BaseUI::OnShow() {
    // A call during an animation is dropped, not queued.
    if (_isPlayingAnimation) {
        return;
    }
    BeginAnimating();
    Owner().SetActive(true);
    TellSubViews(&SubViewUI::OnShow);
    OnAnimationShow();
}

void BaseUI::OnAnimationShow() {
    Play(ShowAnimation(), &BaseUI::OnShown);
}

void BaseUI::OnShown() {
    if (!_isPlayingAnimation) {
        return;
    }
    TellSubViews(&SubViewUI::OnShown);
    _isPlayingAnimation = false;
    _currentAnimation = nullptr;
    if (ShowOrHideDisableInput()) {
        GameState::EnabledInput(*this);
    }
}

void BaseUI::OnHide() {
    if (_isPlayingAnimation) {
        return;
    }
    TellSubViews(&SubViewUI::OnHide);
    BeginAnimating();
    OnAnimationHide();
}

void BaseUI::OnAnimationHide() {
    Play(HideAnimation(), &BaseUI::OnHidden);
}

void BaseUI::OnHidden() {
    if (!_isPlayingAnimation) {
        return;
    }
    TellSubViews(&SubViewUI::OnHidden);
    _isPlayingAnimation = false;
    _currentAnimation = nullptr;
    Owner().SetActive(false);
    GameState::EnabledInput(*this);
}

// A panel switched off midway may not reach `OnShown` or `OnHidden`, so its hold on input is given
// back here too.
void BaseUI::OnDisable() {
    GameState::EnabledInput(*this);
}

void BaseUI::OnDestroy() {
    BaseMono::OnDestroy();
    TellSubViews(&SubViewUI::OnClose);
}

void BaseUI::BeginAnimating() {
    _isPlayingAnimation = true;
    if (ShowOrHideDisableInput()) {
        GameState::DisabledInput(*this);
    }
}

void BaseUI::Play(std::shared_ptr<IUIAnimation> animation, void (BaseUI::*onEnd)()) {
    // Without an animation the end hook runs inside this call: `OnShow` returns with the panel
    // already shown.
    if (!animation) {
        (this->*onEnd)();
        return;
    }
    Kill();
    // Stored before it starts, because an animation that ends at once runs the end hook, which
    // clears this member.
    _currentAnimation = animation;
    animation->OnPlaying(*this, [self = engine::Ref(*this), onEnd] { ((*self).*onEnd)(); });
}

void BaseUI::TellSubViews(void (SubViewUI::*hook)()) {
    // Goes through a copy, so a hook may change the list.
    for (const engine::Ref<SubViewUI>& view : std::vector(_allSubView)) {
        if (view) {
            ((*view).*hook)();
        }
    }
}

}  // namespace game
