/*
 * Offers events at set moments: level load, first visit, or the gain of an item. OnCreate and
 * OnInitialize only set flags; the first OnUpdate after initialising does the offering. Each latch
 * is spent even if an event's conditions then refuse it.
 */
#include "game/scene/events/scene_event_register.h"

namespace game {

void DescribeEnum(engine::Enum<SceneEventType>& type) {
    type.Sequence({"OnCreate", "OnInitialize"});
}

void RegisteredEventData::Describe(engine::Type<RegisteredEventData>& type) {
    type.Base<BaseSceneEventData>().Field("_event", &RegisteredEventData::_event);
}

std::string RegisteredEventData::ToString() const {
    return fmt::format("{}  => {}", engine::EnumName(_event), Name());
}

void SceneEventRegister::Describe(engine::Type<SceneEventRegister>& type) {
    type.Base<BaseEventDataComponent>().Method("DelayInput", &SceneEventRegister::DelayInput);
}

void SceneEventRegister::OnInitialize() {
    BaseEventDataComponent::OnInitialize();
    _isInit = true;
}

void SceneEventRegister::OnUpdate() {
    if (!_isInit) {
        return;
    }
    // On a first visit with both flags set, one update offers the OnInitialize events and then the
    // OnCreate ones.
    if (!std::exchange(_triggerInit, true)) {
        Offer(SceneEventType::OnInitialize);
    }
    if (_isCreate && !std::exchange(_triggerCreate, true)) {
        Offer(SceneEventType::OnCreate);
    }
}

void SceneEventRegister::Offer(SceneEventType type) {
    for (const auto& event : EvtData()) {
        if (event->EventType() == type) {
            event->DoAction();
        }
    }
}

engine::Routine SceneEventRegister::LockPlayerForAWhile() {
    constexpr float kSeconds = 6.0f;

    // Lives in the coroutine's frame, so the hold lasts across the wait and ends with the routine.
    const engine::ScopeExit lock = GameState::HoldPlayer(*this);
    co_await engine::WaitSecondsUnscaled(kSeconds);
}

void OnItemAddEventRegister::Awake() {
    BaseEventDataComponent::Awake();
    for (const auto& event : EvtData()) {
        // Captured by value, as the loop's reference is gone by the time the callback runs.
        AddGlobalEvent(EventList::OnItemAdd, [event] { event->DoAction(); });
    }
}

}  // namespace game
