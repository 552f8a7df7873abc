#pragma once

#include "game/scene/events/base_event_data_component.h"

namespace game {

class TimerEventData final : public BaseSceneEventData {
public:
    static void Describe(engine::Type<TimerEventData>& type);

    bool HasCondition() const override { return false; }

private:
    friend class SceneTimerComponent;

    /// Returns whether it was also offered at once.
    bool Start();
    void Count(float seconds);
    bool ShouldStop() const;

    ConditionGroupDirect _startCondition;
    ConditionGroupDirect _stopCondition;  ///< Tested after each run; an empty one never holds.
    bool _autoStart = false;              ///< On the level's first visit.
    bool _onStart = false;                ///< It also runs at the moment it is started.
    bool _loop = false;
    float _time = 0.0f;
    bool _loopStart = false;  ///< It counts and runs even while it is not started.

    bool _isStart = false;
    float _curTime = 0.0f;
};

/// Events that run after a time, once or again and again. No time counts while an event runs.
class SceneTimerComponent final : public BaseEventDataComponent<TimerEventData> {
public:
    using EventData = TimerEventData;

    /// Starts the timers of that name, up to the first that runs at once.
    void DoAction(std::string_view name);

    void OnCreate() override;
    void OnUpdate() override;
    void OnSave(CommonData& data) override;
    void OnLoad(const CommonData& data) override;

    std::string_view EventTitle() const override { return "计时器"; }

private:
    void OnActionEnd(BaseSceneEventData& event, bool success) override;
};

}  // namespace game
