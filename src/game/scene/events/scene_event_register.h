#pragma once

#include "game/scene/events/base_event_data_component.h"

namespace game {

enum class SceneEventType { OnCreate, OnInitialize };
void DescribeEnum(engine::Enum<SceneEventType>& type);

class RegisteredEventData final : public BaseSceneEventData {
public:
    static void Describe(engine::Type<RegisteredEventData>& type);

    SceneEventType EventType() const { return _event; }
    std::string ToString() const override;

private:
    SceneEventType _event = SceneEventType::OnCreate;
};

/// Events for every load of the level and, after those, for its first visit. They are offered once
/// all of the level has initialised.
class SceneEventRegister final : public BaseEventDataComponent<RegisteredEventData> {
public:
    using EventData = RegisteredEventData;

    static void Describe(engine::Type<SceneEventRegister>& type);

    void OnCreate() override { _isCreate = true; }
    void OnInitialize() override;
    void OnUpdate() override;

    /// Locks the player for six real seconds.
    void DelayInput() { StartRoutine(LockPlayerForAWhile()); }

    std::string_view EventTitle() const override { return "场景事件"; }

private:
    void Offer(SceneEventType type);
    engine::Routine LockPlayerForAWhile();

    bool _isCreate = false;
    bool _isInit = false;
    bool _triggerCreate = false;
    bool _triggerInit = false;
};

/// Events that are offered whenever any item is gained, from the last to the first.
class OnItemAddEventRegister final : public BaseEventDataComponent<PlainSceneEventData> {
public:
    std::string_view EventTitle() const override { return "道具添加事件注册"; }

private:
    void Awake() override;
};

}  // namespace game
