#pragma once

// The steps of the lists that the pieces of a push-box room hold. They act on the scene game's
// controller, on its focused role and on the room's pieces.

#include <string>
#include <vector>

#include "game/core/game_util.h"
#include "game/mechanisms/actions/progress_actions.h"
#include "game/mechanisms/pushbox/push_box_action.h"
#include "game/scene/actions/conditions.h"
#include "game/world/travel/role_visible_state.h"

namespace engine {
class Animator;
class SceneObject;
class Transform;
}  // namespace engine

namespace game {

class ActionListMono;
class ConfirmPanel;
class Door;
class PlayerController;
class SceneEventDefineComponent;
class SceneState;
class Statue;

/// Plays a state, and waits while it plays.
class PlayAnimation final : public PushBoxAction {
public:
    static void Describe(engine::Type<PlayAnimation>& type);

    bool UseWait() const override { return true; }
    State DoAction() override;
    State OnUpdate() override;

private:
    engine::Ref<engine::Animator> _animator;
    std::string _animation;
    float _safeDuration = 0.0f;
};

/// Opens or closes a door, and waits while it moves.
class DoorAction : public PushBoxAction {
public:
    static void Describe(engine::Type<DoorAction>& type);

    bool UseWait() const override { return true; }
    State OnUpdate() override;

protected:
    State Start(bool open);

private:
    engine::Ref<Door> _door;
    float _safeDuration = 0.0f;
};

class OpenDoor final : public DoorAction {
public:
    State DoAction() override { return Start(true); }
};

class CloseDoor final : public DoorAction {
public:
    State DoAction() override { return Start(false); }
};

/// Waits for seconds of play.
class Wait final : public PushBoxAction {
public:
    static void Describe(engine::Type<Wait>& type);

    bool UseWait() const override { return true; }
    State DoAction() override;
    State OnUpdate() override;

private:
    float _time = 0.0f;
    float _cur = 0.0f;
};

/// Shows a dialogue and waits until it has closed; once only, where a state of the room marks it.
class Dialogue final : public PushBoxAction {
public:
    static void Describe(engine::Type<Dialogue>& type);

    bool UseWait() const override { return true; }
    State DoAction() override;
    State OnUpdate() override { return RunningWhile(_flag); }

private:
    int _dialog = 0;
    engine::Ref<SceneState> _scene;
    std::string _stateName = "dialog";
    bool _flag = false;  ///< The dialogue is up.
};

/// The focused role, or that role where one is set.
class RoleAction : public PushBoxAction {
public:
    static void Describe(engine::Type<RoleAction>& type);

protected:
    engine::Ref<PlayerController> Role() const;

private:
    bool _useCurrent = false;
    engine::Ref<PlayerController> _controller;
};

/// Shows the exit menu, and waits while its confirm box is open.
class ShowExit final : public PushBoxAction {
public:
    static void Describe(engine::Type<ShowExit>& type);

    bool UseWait() const override { return true; }
    State DoAction() override;
    State OnUpdate() override;

private:
    engine::Ref<ConfirmPanel> _confirm;
};

/// Leaves the scene game for a door of a level.
class TeleportNextScene final : public PushBoxAction {
public:
    struct DoorChoice {
        std::string label;
        std::string doorName;
    };

    static void Describe(engine::Type<TeleportNextScene>& type);

    State DoAction() override;
    /// For a level editor: none, and then the doors of the target level.
    std::vector<DoorChoice> GetDoor() const;

private:
    int _sceneId = 0;
    std::string _targetDoorName;
    bool _useLoading = false;
    RoleVisibleState _state = RoleVisibleState::Role_01;
    int _loadingConfig = 0;
};

/// Sets off a scene event, by its id or directly.
class TriggerEventBoxAction final : public PushBoxAction {
public:
    static void Describe(engine::Type<TriggerEventBoxAction>& type);

    std::string ToString() const override;
    State DoAction() override;

private:
    bool _directTrigger = false;
    int _eventId = 0;
    engine::Ref<SceneEventDefineComponent> _sceneEvent;
};

/// Reads, combines and writes a state of the room or of the world.
class SetState final : public PushBoxAction {
public:
    using Operation = SetStateAction::Operation;

    static void Describe(engine::Type<SetState>& type);

    std::string ToString() const override;
    std::string ErrorInfo() const override;
    State DoAction() override;

private:
    bool IsGlobal() const { return _stateType == StateType::GlobalState; }

    StateType _stateType = StateType::SceneState;
    engine::Ref<SceneState> _sceneState;
    int _stateId = -1;
    Operation _operation = Operation::Set;
    int _value = 0;
};

/// Runs the HUD's role switch, whether switching is allowed or not.
class SwitchPlayer final : public PushBoxAction {
public:
    State DoAction() override;
};

class SetSwitchPlayer final : public PushBoxAction {
public:
    static void Describe(engine::Type<SetSwitchPlayer>& type);

    State DoAction() override;

private:
    bool _isEnable = false;
};

/// Set, it gives the controller's player token back; clear, it takes it.
class PlayerStateSetter final : public PushBoxAction {
public:
    static void Describe(engine::Type<PlayerStateSetter>& type);

    State DoAction() override;

private:
    bool _isDisable = false;
};

/// Set, it gives the token "box" back to the player gate; clear, it takes it.
class ControlEnabledPlayerBox final : public PushBoxAction {
public:
    static void Describe(engine::Type<ControlEnabledPlayerBox>& type);

    State DoAction() override;

private:
    bool _enable = false;
};

class Follow final : public PushBoxAction {
public:
    State DoAction() override;
};

class UnFollow final : public PushBoxAction {
public:
    State DoAction() override;
};

class StopMove final : public PushBoxAction {
public:
    State DoAction() override;
};

class SetDirection final : public RoleAction {
public:
    static void Describe(engine::Type<SetDirection>& type);

    State DoAction() override;

private:
    DirectionEnum _direction = DirectionEnum::Up;
};

class SetPositionDirection final : public RoleAction {
public:
    static void Describe(engine::Type<SetPositionDirection>& type);

    State DoAction() override;

private:
    engine::Ref<engine::Transform> _position;
    DirectionEnum _direction = DirectionEnum::Up;
};

/// The focused role gains an item of the push-box item table.
class GainItem final : public PushBoxAction {
public:
    static void Describe(engine::Type<GainItem>& type);

    State DoAction() override;

private:
    int _id = 0;
};

class RemoveItem final : public PushBoxAction {
public:
    static void Describe(engine::Type<RemoveItem>& type);

    State DoAction() override;

private:
    int _id = 0;
};

class ResetStatue final : public PushBoxAction {
public:
    static void Describe(engine::Type<ResetStatue>& type);

    State DoAction() override;

private:
    std::vector<engine::Ref<Statue>> _statues;
};

class SetGameObjectActive final : public PushBoxAction {
public:
    static void Describe(engine::Type<SetGameObjectActive>& type);

    State DoAction() override;

private:
    engine::Ref<engine::SceneObject> _target;
    bool _isActive = false;
};

/// Counts a light for the scene game, and closes what gave it.
class GetBossKey final : public PushBoxAction {
public:
    static void Describe(engine::Type<GetBossKey>& type);

    bool UseWait() const override { return true; }
    State DoAction() override;

private:
    engine::Ref<engine::Animator> _anim;
};

/// The focused role carries that item.
class HasItem final : public BaseCondition {
public:
    static void Describe(engine::Type<HasItem>& type);

    bool DoCondition() const override;

private:
    int _id = 0;
};

namespace pushbox {

/// Runs another list and waits for its end.
class DoActionListAction final : public PushBoxAction {
public:
    static void Describe(engine::Type<DoActionListAction>& type);

    bool UseWait() const override { return true; }
    State DoAction() override;
    State OnUpdate() override { return RunningWhile(_isWait); }

private:
    engine::Ref<ActionListMono> _action;
    bool _isWait = false;  ///< The list runs.
};

/// A role walks to a point by itself; the action waits until it is there.
class Navigation final : public PushBoxAction {
public:
    static void Describe(engine::Type<Navigation>& type);

    bool UseWait() const override { return true; }
    State DoAction() override;
    State OnUpdate() override;

private:
    engine::Ref<PlayerController> TheRole() const;

    engine::Ref<engine::Transform> _targetPoint;
    bool _setRole = false;
    engine::Ref<PlayerController> _targetRole;
};

}  // namespace pushbox
}  // namespace game
