#pragma once

#include "game/scene/events/base_event_data_component.h"

namespace game {

class DefinedEventData final : public BaseSceneEventData {
public:
    static void Describe(engine::Type<DefinedEventData>& type);

    int DefineId() const { return _defineId; }

    std::string Name() const override;
    bool IsShowName() const override { return false; }

private:
    int _defineId = 0;  ///< A row of `SceneEventDefineConfig`.
};

/// Events that run when `TriggerSceneEvent` is sent with their id.
class SceneEventDefineComponent final : public BaseEventDataComponent<DefinedEventData> {
public:
    using EventData = DefinedEventData;

    static void Describe(engine::Type<SceneEventDefineComponent>& type);

    /// Offers every event, whatever its id.
    void Trigger();

    std::string_view EventTitle() const override { return "定义事件"; }

    bool AwakeOpen = false;  ///< It triggers itself on waking and whenever it is enabled.

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { RemoveGlobalEvent(); }

    void Listen();
    void OnSceneEvent(int id);

    bool _finishAwake = false;
};

}  // namespace game
