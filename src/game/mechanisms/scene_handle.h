#pragma once

#include "engine/object/routine.h"
#include "engine/object/scope_exit.h"
#include "game/data/records/save_hooks.h"
#include "game/scene/actions/action_list.h"
#include "game/scene/base_scene_component.h"
#include "game/scene/props/scene_item.h"
#include "game/scene/triggers/blockable_trigger.h"

namespace engine {
template <class E>
class Enum;
}

namespace game {

struct KeyEventData;

/// The base of the devices that a role works in place for a while: a crank, a valve, a cable car.
/// It owns the life of one operation: who works it, the lists that run as it starts, ends,
/// succeeds or is given up, the player's lock meanwhile, the keys of the role that works it, and
/// whether it is finished for good. A pushable box that stands in its area blocks it.
///
/// `DoOperation` starts it; a concrete device then ends it with `Finish` or `Cancel`.
class SceneHandle : public BaseSceneComponent, public BlockableTrigger, public ICustomSave {
public:
    /// The side that the role faces when it lets go; `def` leaves it as it is.
    enum class Setdir { left = -1, def = 0, right = 1 };

    static void Describe(engine::Type<SceneHandle>& type);

    void OnEnter() override;
    void OnExit() override;
    /// Ignored while another role works it.
    void DoOperation(engine::Ref<RoleController> role) override;
    /// Not while a box blocks it or it is finished; otherwise as input allows.
    bool CanOperation() const override;

    /// Succeeds. Ignored once it is finished, or while it is being given up.
    void Finish();
    /// Gives up. Ignored while it succeeds, or is being given up already.
    void Cancel();

    engine::Ref<RoleController> Role() const { return _role; }
    bool IsUsing() const { return bool(_role); }
    bool IsFinished() const { return _isFinished; }
    bool IsFinishing() const { return _isFinishing; }
    bool IsCancelling() const { return _isCancelling; }

    void ShowTips(int tipsId, int titleId, SceneItem::TapAction onTap);
    void HideTips();
    void ShowOutline();
    void HideOutline();

    void Save(CommonData& data) override;
    void Load(const CommonData& data) override;

    bool StartShowTips = true;  ///< For the cable car.
    bool InFinished = false;    ///< For the cable car's crank.
    bool DelayFinish = true;    ///< The player stays locked while the finish list plays.

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnInitialize() override;

    // The steps of an operation. A routine step is waited for to its end.

    virtual void OnKey(const KeyEventData& /*key*/) {}
    /// The last step of both the finish and the cancel.
    virtual engine::Routine OnEnd();
    virtual engine::Routine OnCancel();
    /// Before the finish list.
    virtual engine::Routine OnFinishStart();
    /// After the role has been let go.
    virtual engine::Routine OnFinishEnd();
    void OnTriggerExit(engine::Collider& other) override;
    /// Once the start list has ended.
    virtual void OnStartOperation(engine::Ref<RoleController> /*role*/) {}
    virtual engine::Routine OnStartOperationIEnum(engine::Ref<RoleController> role);

    /// Turns the role to `StopRight`, unless that is `def`.
    void TurnRole() const;

    Setdir StopRight = Setdir::def;
    bool _repeatFinish = false;
    bool _isFinished = false;

private:
    engine::Routine StartOperation(engine::Ref<RoleController> role);
    engine::Routine FinishSequence();
    engine::Routine CancelSequence();
    /// Should the sequence die midway, the role is let go all the same.
    engine::ScopeExit ReleaseRoleAtExit();
    void ReleaseRole();

    int _triggerTips = 0;
    int _triggerTipsTitle = 0;
    ActionList _finishEvent;  ///< 完成事件
    ActionList _startEvent;   ///< 开始操作事件
    ActionList _endEvent;     ///< 结束操作事件
    ActionList _cancelEvent;  ///< 取消操作事件
    engine::Ref<SceneItem> _sceneItem;
    bool _isFinishing = false;
    bool _isCancelling = false;
    engine::Ref<RoleController> _role;
};

void DescribeEnum(engine::Enum<SceneHandle::Setdir>& type);

}  // namespace game
