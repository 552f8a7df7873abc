#pragma once

#include "game/scene/triggers/event_trigger.h"

namespace game {

enum class TriggerEventType {
    OnEnter,    ///< The trigger has become the selected one.
    OnTrigger,  ///< It is operated.
    OnExit,
    OnPlayerExit,
    OnPlayerEnter,  ///< The focused role has come into its area, selected or not.
    OnPlayerStay,
};
void DescribeEnum(engine::Enum<TriggerEventType>& type);

class TriggerEventData final : public PromptedEventData {
public:
    static void Describe(engine::Type<TriggerEventData>& type);

    TriggerEventType EventType() const { return _eventType; }
    bool IsInteraction() const { return _eventType == TriggerEventType::OnTrigger; }
    /// It belongs to the second key and the second bubble.
    bool IsSecond() const { return _useTips2; }

    std::string ToString() const override;

private:
    TriggerEventType _eventType = TriggerEventType::OnTrigger;
    bool _useTips2 = false;
};

/// The general trigger: events for being operated, for being selected, and for the focused role's
/// coming, staying and going. Each key runs only the first of its events whose condition holds.
class SceneTrigger final : public EventTrigger<TriggerEventData> {
public:
    using EventData = TriggerEventData;
    using EventType = TriggerEventType;

    void OnEnter() override;
    void OnExit() override;
    void DoOperation(engine::Ref<RoleController> role) override;
    bool CanOperation() const override;

    void OnUpdate() override;
    /// While it is selected, shows the prompts of the events whose conditions hold now: after
    /// something other than its own operation has changed what they read.
    void RefreshPrompt();

    std::string_view EventTitle() const override { return "触发事件"; }

private:
    enum class Key { First, Second };

    void OnEnable() override;
    void OnDisable() override { RemoveGlobalEvent(); }

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    void TriggerEvent(EventType type);
    void ShowPrompts();
    bool IsInteracting() const;
    std::shared_ptr<EventData> FindInteraction(Key key) const;
    void DoSecondOperation();

    bool _isEnter = false;
    bool _updateFlag = false;  ///< `_playerEnter` has changed since the last `OnUpdate`.
    engine::Ref<RoleController> _playerEnter;
};

}  // namespace game
