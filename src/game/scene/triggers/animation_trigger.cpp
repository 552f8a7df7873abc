/*
 * Plays an event between two animator changes, as a coroutine that holds the player from start to
 * end. Being selected only shows the prompt; operating looks the event up afresh, so a condition
 * that has changed since then counts.
 */
#include "game/scene/triggers/animation_trigger.h"

#include "engine/animation/animator.h"
#include "game/core/game_util.h"

namespace game {

void AnimationTrigger::Describe(engine::Type<AnimationTrigger>& type) {
    type.Base<EventTrigger>()
        .Field("_animator", &AnimationTrigger::_animator)
        .Field("_dialogTriggerParam", &AnimationTrigger::_dialogTriggerParam)
        .Field("_idleTriggerParam", &AnimationTrigger::_idleTriggerParam)
        .Method("TriggerEvent", &AnimationTrigger::TriggerEvent);
}

void AnimationTrigger::OnEnter() {
    if (const auto event = FindEvent()) {
        ShowTips(*event);
    }
}

bool AnimationTrigger::IsPlaying() const {
    return std::ranges::any_of(EvtData(), &EventData::IsPlaying);
}

// Gives the first event whose condition holds, or null while one is still playing, which keeps a
// second run from starting over it.
std::shared_ptr<AnimationEventData> AnimationTrigger::FindEvent() const {
    if (IsPlaying()) {
        return nullptr;
    }
    const auto found = std::ranges::find_if(EvtData(), &EventData::DoCondition);
    return found == EvtData().end() ? nullptr : *found;
}

engine::Routine AnimationTrigger::RunEvent() {
    const std::shared_ptr<EventData> event = FindEvent();
    if (!event) {
        co_return;
    }
    // Lives in the coroutine's frame, so the hold lasts across every wait below and ends with the
    // routine.
    const engine::ScopeExit lock = GameState::HoldPlayer(*this);
    co_await ChangeStateBy(_dialogTriggerParam);
    event->DoAction();
    while (event->IsPlaying()) {
        co_await engine::NextFrame();
    }
    co_await ChangeStateBy(_idleTriggerParam);
    co_await engine::NextFrame();
}

// Takes the name by value, because a reference could dangle once the routine is suspended.
engine::Routine AnimationTrigger::ChangeStateBy(std::string trigger) {
    // Read before the trigger is set, as the wait needs the state that is being left.
    const int before = _animator->CurrentState().hash;
    _animator->SetTrigger(trigger);
    co_await GameUtil::WaitAnimationChange(_animator, before);
}

}  // namespace game
