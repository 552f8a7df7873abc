/*
 * Lets a list wait for time, dialogues or another list, and lets it set off timers, scene events,
 * object methods and state machines. The waiting actions answer Running from OnUpdate until their
 * condition is met. The others do all their work in DoAction and succeed at once, whatever comes
 * of what they set off.
 */
#include "game/mechanisms/actions/flow_actions.h"

#include "engine/behaviour/state_machine.h"
#include "engine/object/describe.h"
#include "game/boot/main_game.h"
#include "game/data/configs/config_mgr.h"
#include "game/data/configs/world_configs.h"
#include "game/dialogue/dialogue_manager.h"
#include "game/scene/events/action_list_mono.h"
#include "game/scene/events/scene_event_define_component.h"
#include "game/scene/events/scene_timer_component.h"

namespace game {

void DelayAction::Describe(engine::Type<DelayAction>& type) {
    type.Base<BaseAction>().Field("_delayTime", &DelayAction::_delayTime);
}

std::string DelayAction::ToString() const {
    return fmt::format("[延时] 等待 {0} 秒", _delayTime);
}

BaseAction::State DelayAction::DoAction() {
    // Starts the count afresh, since the action keeps its fields between runs.
    _curTime = 0.0f;
    return State::Success;
}

// Tests before it adds: with a delay of 0.5 s and frames of 0.25 s, two updates run and the third
// succeeds. A delay of 0 or less succeeds on the first update.
BaseAction::State DelayAction::OnUpdate() {
    if (_curTime >= _delayTime) {
        return State::Success;
    }
    _curTime += MainGame::DeltaTime();
    return State::Running;
}

// Keeps no state of its own, so it also waits for dialogues that are queued while it is waiting.
BaseAction::State WaitDialogueAction::OnUpdate() {
    return RunningWhile(DialogueManager::Instance().HasDialog());
}

void DoActionListAction::Describe(engine::Type<DoActionListAction>& type) {
    type.Base<BaseAction>().Field("_action", &DoActionListAction::_action);
}

BaseAction::State DoActionListAction::DoAction() {
    // A list that names itself is running already, and could never see its own end.
    _isWait = !_action || _action.Get() != Target().Get();
    // _isWait first decides whether to start the list, and then serves as the flag that its end
    // clears. It has to be set before the call: a list that ends within the call would otherwise
    // have its false overwritten, and the wait would never end.
    if (_isWait) {
        _action->DoActionOrJoin(Setter(_isWait, false));
    }
    return State::Success;
}

void StartTimerAction::Describe(engine::Type<StartTimerAction>& type) {
    type.Base<BaseAction>()
        .Field("_component", &StartTimerAction::_component)
        .Field("_timerName", &StartTimerAction::_timerName);
}

std::string StartTimerAction::ErrorInfo() const {
    return !_component ? "未设置计时器组件" : _timerName.empty() ? "未设置计时器" : "";
}

// Needs _component to be set; ErrorInfo reports it if it is not, before it looks at the name.
BaseAction::State StartTimerAction::DoAction() {
    _component->DoAction(_timerName);
    return State::Success;
}

void TriggerSceneAction::Describe(engine::Type<TriggerSceneAction>& type) {
    type.Base<BaseAction>()
        .Field("_directTrigger", &TriggerSceneAction::_directTrigger)
        .Field("_eventId", &TriggerSceneAction::_eventId)
        .Field("_sceneEvent", &TriggerSceneAction::_sceneEvent);
}

std::string TriggerSceneAction::ToString() const {
    const auto row = ConfigMgr::Instance().GetConfig<SceneEventDefineConfig>(_eventId);
    return row ? fmt::format("[触发场景事件] [{0}]{1}", _eventId, row->name)
               : fmt::format("[触发场景事件] {0}", _eventId);
}

BaseAction::State TriggerSceneAction::DoAction() {
    // Each mode reads one field and ignores the other: the id is sent as an event, while the
    // direct way uses only _sceneEvent, and does nothing if that is unset.
    if (!_directTrigger) {
        EventMgr::Send(EventList::TriggerSceneEvent, _eventId);
    } else if (_sceneEvent) {
        _sceneEvent->Trigger();
    }
    return State::Success;
}

BaseAction::State RefreshTriggerStateAction::DoAction() {
    EventMgr::Send(EventList::UpdatePlayerTrigger);
    return State::Success;
}

void DoGameObjectAction::Describe(engine::Type<DoGameObjectAction>& type) {
    type.Base<BaseAction>().Field("_calls", &DoGameObjectAction::_calls);
}

BaseAction::State DoGameObjectAction::DoAction() {
    _calls.Invoke();
    return State::Success;
}

void SendFsmEventAction::Describe(engine::Type<SendFsmEventAction>& type) {
    type.Base<BaseAction>()
        .Field("_event", &SendFsmEventAction::_event)
        .Field("_fsm", &SendFsmEventAction::_fsm);
}

BaseAction::State SendFsmEventAction::DoAction() {
    _fsm->SendEvent(_event);
    return State::Success;
}

void SetFsmStateAction::Describe(engine::Type<SetFsmStateAction>& type) {
    type.Base<BaseAction>()
        .Field("_state", &SetFsmStateAction::_state)
        .Field("_fsm", &SetFsmStateAction::_fsm);
}

// Names the state to go to outright, where SendFsmEventAction only passes an event to the machine.
BaseAction::State SetFsmStateAction::DoAction() {
    _fsm->SetState(_state);
    return State::Success;
}

}  // namespace game
