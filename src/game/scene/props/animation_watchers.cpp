/*
 * Watches animations and reacts to them. In SpineAnimTrigger, OnTriggerStay renews a short time
 * while the player in its area plays a listed clip, and Update counts that time down and swaps
 * between the stirring and idle clips. AnimationLoopCheck polls an animator and runs its action
 * list when the named state is left.
 */
#include "game/scene/props/animation_watchers.h"

#include "engine/animation/animator.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/object/describe.h"
#include "engine/physics/collider.h"
#include "game/entities/components/animation_component.h"
#include "game/entities/role_controller.h"
#include "game/scene/events/action_list_mono.h"
#include "game/scene/triggers/player_scene_trigger.h"

namespace game {

void SpineAnimTrigger::Describe(engine::Type<SpineAnimTrigger>& type) {
    type.Field("_skeletonAnimation", &SpineAnimTrigger::_skeletonAnimation)
        .Field("_triggerTime", &SpineAnimTrigger::_triggerTime)
        .Field("_ConditionAnimName", &SpineAnimTrigger::_ConditionAnimName)
        .Field("_triggerAnimName", &SpineAnimTrigger::_triggerAnimName)
        .Field("_IdleAnimName", &SpineAnimTrigger::_IdleAnimName)
        .Field("IsIdle", &SpineAnimTrigger::IsIdle);
}

void SpineAnimTrigger::Start() {
    if (!_skeletonAnimation) {
        _skeletonAnimation = Owner().GetComponent<engine::SkeletonAnimation>();
    }
}

void SpineAnimTrigger::Update() {
    // Judged before the subtraction: from 0.1 with steps of 0.04 it stirs for three updates (0.1,
    // 0.06, 0.02) and rests on the fourth, at -0.02.
    const bool isAtRest = _triggerTime < 0.0f;
    if (!isAtRest) {
        _triggerTime -= engine::Time::Delta();
    }
    // Setting the clip only on a change keeps it from restarting at each update.
    if (std::exchange(IsIdle, isAtRest) != isAtRest) {
        _skeletonAnimation->SetAnimation(0, isAtRest ? _IdleAnimName : _triggerAnimName,
                                         _skeletonAnimation->Loop());
    }
}

void SpineAnimTrigger::OnTriggerStay(engine::Collider& other) {
    constexpr float kLingerSeconds = 0.1f;

    if (other.Owner().Tag() != kPlayerTag) {
        return;
    }
    const auto role = other.Owner().GetComponentInChildren<RoleController>();
    if (role && role->AnimationCom &&
        std::ranges::count(_ConditionAnimName, role->AnimationCom->GetCurrentAnimationName()) > 0) {
        // Renewed, not added to, so the stirring ends soon after the last matching contact. The
        // time must outlast the gap between contacts, or the clips would flicker.
        _triggerTime = kLingerSeconds;
    }
}

void AnimationLoopCheck::Describe(engine::Type<AnimationLoopCheck>& type) {
    type.Field("_target", &AnimationLoopCheck::_target)
        .Field("_checkName", &AnimationLoopCheck::_checkName)
        .Field("ActionListMono", &AnimationLoopCheck::ActionListMono)
        .Field("IsEnter", &AnimationLoopCheck::IsEnter);
}

void AnimationLoopCheck::LateUpdate() {
    if (!_target) {
        return;
    }
    // Readings of false, true, true, false run the list once, on the fourth. A state entered and
    // left between two polls goes unnoticed.
    const bool wasInState = std::exchange(IsEnter, _target->IsInState(_checkName));
    if (wasInState && !IsEnter) {
        ActionListMono->DoAction();
    }
}

}  // namespace game
