/*
 * Moves a page between x = 0 and kHiddenX, with or without an animation, and runs its show list.
 * Being in view and having run the list are separate: Show and Hide never touch _isShown, and
 * DoShowEvent never moves the page. The saved flag therefore records that the list has run, not
 * that the page is visible.
 */
#include "game/puzzles/pages/base_page.h"

#include "engine/animation/animator.h"
#include "engine/assets/template.h"
#include "engine/object/describe.h"
#include "engine/object/scene_object.h"
#include "engine/ui/layout/rect_transform.h"
#include "game/core/game_util.h"
#include "game/data/configs/puzzle_configs.h"
#include "game/data/records/common_data.h"

namespace game {

namespace {
constexpr std::string_view kIsShownKey = "_isShown";
}

void BasePage::Describe(engine::Type<BasePage>& type) {
    type.Base<BaseSceneComponent>()
        .Field("_checkId", &BasePage::_checkId)
        .Field("_checkInfo", &BasePage::_checkInfo)
        .Field("_repeat", &BasePage::_repeat)
        .Field("_actionList", &BasePage::_actionList)
        .Field("OpenSetAction", &BasePage::OpenSetAction)
        .Field("SetPreAction", &BasePage::SetPreAction)
        .Field("SetNextAction", &BasePage::SetNextAction)
        .Field("NextHide", &BasePage::NextHide)
        .Field("PreHide", &BasePage::PreHide)
        .Method("DoShowEvent", &BasePage::DoShowEvent);
}

void BasePage::Awake() {
    BaseSceneComponent::Awake();
    _animator = Owner().GetComponent<engine::Animator>();
    for (ActionList* list : {&_actionList, &SetPreAction, &SetNextAction}) {
        list->BindTarget(*this);
        list->OnInitialize();
    }
}

// Replaces the whole anchored position, so y becomes 0 as well.
void BasePage::MoveTo(float x) {
    if (const auto rect = Owner().GetComponent<engine::RectTransform>()) {
        rect->SetAnchoredPosition(engine::Vec2(x, 0.0f));
    }
}

void BasePage::Show(const std::string& animation, bool direct) {
    // A direct move needs no animator, so it also works before Awake has looked one up.
    if (direct || !_animator) {
        MoveTo(0.0f);
    } else {
        StartRoutine(ShowAnimation(animation));
    }
}

void BasePage::Hide(const std::string& animation, bool direct) {
    if (direct || !_animator) {
        MoveTo(kHiddenX);
    } else {
        StartRoutine(HideAnimation(animation));
    }
}

// The name is taken by value because the routine can outlive the caller's string.
engine::Routine BasePage::ShowAnimation(std::string animation) {
    // Moved in first, or the animation would play out of sight.
    MoveTo(0.0f);
    if (_animator) {
        _animator->Play(animation);
        co_await GameUtil::WaitAnimationEnd(_animator, std::move(animation));
    }
}

engine::Routine BasePage::HideAnimation(std::string animation) {
    if (_animator) {
        _animator->Play(animation);
        co_await GameUtil::WaitAnimationEnd(_animator, std::move(animation));
    }
    // Outside the animator check, so a page without one still leaves the view.
    MoveTo(kHiddenX);
}

void BasePage::DoShowEvent() {
    if (!_isShown || _repeat) {
        // Set before the list runs, so a call made from within the list does not start it again
        // unless _repeat is on.
        _isShown = true;
        _actionList.DoAction();
    }
}

void BasePage::Save(CommonData& data) {
    data.SetValue(kIsShownKey, _isShown);
}

void BasePage::Load(const CommonData& data) {
    _isShown = data.GetBool(kIsShownKey, _isShown);
}

}  // namespace game
