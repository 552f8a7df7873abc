#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "game/data/records/save_hooks.h"
#include "game/scene/props/scene_item.h"
#include "game/scene/triggers/player_scene_trigger.h"

namespace game {

class BaseSceneEventData;
class PlainSceneEventData;
class RoleController;

/// Makes the role of its parent object an NPC: it wanders between standing points, and the
/// player can talk to it or use it, which runs the first of its events that may run. The events'
/// state is saved with the NPC's entity.
class NpcSetter final : public SceneItem, public IPlayerSceneTrigger, public ICustomSave {
public:
    enum class State { Idle, Action, Navigation, NavigationAction };

    /// A place to walk to, and what to do there.
    struct NavigationAction {
        static void Describe(engine::Type<NavigationAction>& type);

        const std::string& Name() const { return _name; }
        engine::Vec2 Position() const { return _position; }  ///< Only x counts.
        const std::vector<std::string>& Animation() const { return _animation; }
        engine::Vec2 WaitTimeRange() const { return _waitTimeRange; }  ///< Seconds, least and most.
        bool IsInit() const { return _isInit; }

        std::string _name = "新动作";
        engine::Vec2 _position{};
        std::vector<std::string> _animation;  ///< One of them, looped, while it waits there.
        engine::Vec2 _waitTimeRange{};
        bool _isInit = false;
    };

    static void Describe(engine::Type<NpcSetter>& type);

    int GetPriority() const override { return _priority; }
    bool CanOperation() const override { return FindUsable() != nullptr; }
    void OnEnter() override;
    void OnExit() override;
    void DoOperation(engine::Ref<RoleController> role) override;

    /// One of its events is running.
    bool IsDoing() const;
    /// The first event that may run now, unless one is running.
    std::shared_ptr<BaseSceneEventData> FindUsable() const;

    State CurState() const { return _curState; }
    void SetState(State state);
    const std::vector<NavigationAction>& NavigationActions() const { return _navigationActions; }
    void SwitchEditMode() { _isEdit = !_isEdit; }

    void Save(CommonData& data) override;
    void Load(const CommonData& data) override;

private:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void ListenToEntity();
    void OnLoaded();
    void Wander();
    void WalkToCurrentAction();
    void WaitAtCurrentAction();
    engine::Routine Operate(engine::Ref<RoleController> role);

    engine::Ref<RoleController> _role;
    std::vector<std::shared_ptr<PlainSceneEventData>> _action;
    int _triggerTips = 0;
    int _triggerTipsTitle = 0;
    int _priority = 0;
    float _navigationDistance = 0.2f;  ///< Before it, along its facing, where the player stops.
    std::vector<NavigationAction> _navigationActions;

    State _curState = State::Idle;
    std::optional<NavigationAction> _currentAction;
    float _curWaitTime = 0.0f;
    bool _isEdit = false;

    std::vector<std::int64_t> _entityEvents;
};

}  // namespace game
