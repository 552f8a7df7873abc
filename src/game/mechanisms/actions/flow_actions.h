#pragma once

// Actions that wait, and that set off other lists, timers, events and state machines.

#include "engine/object/call_list.h"
#include "game/data/configs/row_id.h"
#include "game/scene/actions/base_action.h"

namespace engine {
class StateMachine;
}

namespace game {

struct SceneEventDefineConfig;

class ActionListMono;
class SceneEventDefineComponent;
class SceneTimerComponent;

/// Waits for seconds of play.
class DelayAction final : public BaseAction {
public:
    static void Describe(engine::Type<DelayAction>& type);

    DelayAction() = default;
    explicit DelayAction(float seconds) : _delayTime(seconds) {}

    std::string_view ActionName() const override { return "延时"; }
    std::string ToString() const override;
    bool UseWait() const override { return true; }
    State DoAction() override;
    State OnUpdate() override;

private:
    float _delayTime = 1.0f;
    float _curTime = 0.0f;
};

/// Waits until no dialogue is shown or queued.
class WaitDialogueAction final : public BaseAction {
public:
    std::string_view ActionName() const override { return "等待对话"; }
    bool UseWait() const override { return true; }
    State OnUpdate() override;
};

/// Runs another list, or waits for the run that is under way.
class DoActionListAction final : public BaseAction {
public:
    static void Describe(engine::Type<DoActionListAction>& type);

    std::string_view ActionName() const override { return "触发动作列表"; }
    bool UseWait() const override { return true; }
    State DoAction() override;
    State OnUpdate() override { return RunningWhile(_isWait); }

private:
    engine::Ref<ActionListMono> _action;
    bool _isWait = false;
};

class StartTimerAction final : public BaseAction {
public:
    static void Describe(engine::Type<StartTimerAction>& type);

    std::string_view ActionName() const override { return "开启计时器"; }
    std::string ErrorInfo() const override;
    State DoAction() override;

private:
    engine::Ref<SceneTimerComponent> _component;
    std::string _timerName;
};

/// Sends a scene event's id or, with `_directTrigger`, offers all the events of one component.
class TriggerSceneAction final : public BaseAction {
public:
    static void Describe(engine::Type<TriggerSceneAction>& type);

    std::string_view ActionName() const override { return "触发场景事件"; }
    std::string ToString() const override;
    State DoAction() override;

private:
    bool _directTrigger = false;
    RowId<SceneEventDefineConfig> _eventId;
    engine::Ref<SceneEventDefineComponent> _sceneEvent;
};

/// Has the roles select their triggers anew.
class RefreshTriggerStateAction final : public BaseAction {
public:
    std::string_view ActionName() const override { return "刷新Trigger状态"; }
    State DoAction() override;
};

/// Calls methods of the level's objects.
class DoGameObjectAction final : public BaseAction {
public:
    static void Describe(engine::Type<DoGameObjectAction>& type);

    std::string_view ActionName() const override { return "执行游戏对象方法"; }
    State DoAction() override;

private:
    engine::CallList _calls;
};

class SendFsmEventAction final : public BaseAction {
public:
    static void Describe(engine::Type<SendFsmEventAction>& type);

    std::string_view ActionName() const override { return "发送Fsm事件"; }
    State DoAction() override;

private:
    std::string _event;
    engine::Ref<engine::StateMachine> _fsm;
};

class SetFsmStateAction final : public BaseAction {
public:
    static void Describe(engine::Type<SetFsmStateAction>& type);

    std::string_view ActionName() const override { return "设置Fsm状态"; }
    State DoAction() override;

private:
    std::string _state;
    engine::Ref<engine::StateMachine> _fsm;
};

}  // namespace game
