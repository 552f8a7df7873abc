/*
 * Counts time for each timer event and offers its actions when the time is up. A timer is started
 * by name, on the first visit or from a save; OnUpdate then feeds it frame time through Count, and
 * OnActionEnd may stop it after a run. The shared _isStart carries the started state between these
 * steps.
 */
#include "game/scene/events/scene_timer_component.h"

#include "game/boot/main_game.h"
#include "game/data/records/common_data.h"

namespace game {

void TimerEventData::Describe(engine::Type<TimerEventData>& type) {
    type.Base<BaseSceneEventData>()
        .Field("_startCondition", &TimerEventData::_startCondition)
        .Field("_stopCondition", &TimerEventData::_stopCondition)
        .Field("_autoStart", &TimerEventData::_autoStart)
        .Field("_onStart", &TimerEventData::_onStart)
        .Field("_loop", &TimerEventData::_loop)
        .Field("_time", &TimerEventData::_time)
        .Field("loopStart", &TimerEventData::_loopStart);
}

// The start holds even when false is returned. With _onStart the count still follows, so a timer
// that does not loop is offered now and again after _time, unless its stop condition ends it.
bool TimerEventData::Start() {
    _isStart = true;
    if (!_onStart || !_startCondition.DoCondition()) {
        return false;
    }
    DoAction();
    return true;
}

void TimerEventData::Count(float seconds) {
    if (IsPlaying() || !(_isStart || _loopStart)) {
        return;
    }
    // The test comes before the addition: with _time 1 and steps of 0.5, the third call offers the
    // run, not the second.
    if (_curTime < _time) {
        _curTime += seconds;
        return;
    }
    _curTime = 0.0f;
    const bool mayRun = _startCondition.DoCondition();
    // Settled before the run, so that a start made by the actions themselves is not wiped out.
    _isStart = _isStart && _loop && mayRun;
    if (mayRun) {
        DoAction();
    }
}

bool TimerEventData::ShouldStop() const {
    return _stopCondition.ConditionCount() > 0 && _stopCondition.DoCondition();
}

void SceneTimerComponent::DoAction(std::string_view name) {
    for (const auto& timer : EvtData()) {
        if (timer->Name() == name && timer->Start()) {
            return;
        }
    }
}

void SceneTimerComponent::OnCreate() {
    for (const auto& timer : EvtData()) {
        if (timer->_autoStart) {
            timer->Start();
        }
    }
}

void SceneTimerComponent::OnUpdate() {
    for (const auto& timer : EvtData()) {
        timer->Count(MainGame::DeltaTime());
    }
}

void SceneTimerComponent::OnSave(CommonData& data) {
    BaseEventDataComponent::OnSave(data);
    for (int i = 0; i < EventCount(); ++i) {
        // The key is the timer's position, so reordering the events would hand saved states to
        // other timers.
        data.SetValue(std::to_string(i), Event(i)._isStart);
    }
}

void SceneTimerComponent::OnLoad(const CommonData& data) {
    BaseEventDataComponent::OnLoad(data);
    for (int i = 0; i < EventCount(); ++i) {
        // Loading can only add a start; it does not stop a timer that is already started.
        Event(i)._isStart |= data.GetBool(std::to_string(i));
    }
}

void SceneTimerComponent::OnActionEnd(BaseSceneEventData& event, bool /*success*/) {
    // This clears only the started state, so a timer with _loopStart goes on counting.
    if (auto& timer = static_cast<TimerEventData&>(event); timer.ShouldStop()) {
        timer._isStart = false;
    }
}

}  // namespace game
