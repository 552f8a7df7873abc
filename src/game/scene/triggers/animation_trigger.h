#pragma once

#include "game/scene/triggers/event_trigger.h"

namespace engine {
class Animator;
}

namespace game {

class AnimationEventData final : public PromptedEventData {};

/// A character who turns to talk before an event and back to idling after it. The player is held
/// throughout.
class AnimationTrigger final : public EventTrigger<AnimationEventData> {
public:
    using EventData = AnimationEventData;

    static void Describe(engine::Type<AnimationTrigger>& type);

    void OnEnter() override;
    void OnExit() override { HideTips(); }
    void DoOperation(engine::Ref<RoleController> /*role*/) override { TriggerEvent(); }
    bool CanOperation() const override { return !IsPlaying() && EventTrigger::CanOperation(); }

    void TriggerEvent() { StartRoutine(RunEvent()); }

private:
    bool IsPlaying() const;
    std::shared_ptr<EventData> FindEvent() const;
    engine::Routine RunEvent();
    engine::Routine ChangeStateBy(std::string trigger);

    engine::Ref<engine::Animator> _animator;
    std::string _dialogTriggerParam = "dialog";
    std::string _idleTriggerParam = "idle";
};

}  // namespace game
