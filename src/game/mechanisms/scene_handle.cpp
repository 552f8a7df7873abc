/*
 * Runs one operation of a device from start to release as a chain of routines. DoOperation claims
 * the role and plays the start list; Finish or Cancel later starts a sequence that plays its
 * lists, calls the virtual steps and lets the role go. _role marks the device as in use, and
 * _isFinished, _isFinishing and _isCancelling keep the two endings from overlapping. Both
 * sequences release through the same ScopeExit, which also tells the player's triggers to update.
 */
#include "game/mechanisms/scene_handle.h"

#include "engine/assets/template.h"
#include "engine/object/describe.h"
#include "engine/object/scene_object.h"
#include "game/core/game_state.h"
#include "game/core/input/key_event_data.h"
#include "game/data/records/common_data.h"
#include "game/entities/role_actions/handle_action.h"
#include "game/entities/role_controller.h"
#include "game/scene/triggers/prompt.h"

namespace game {
namespace {

/// Also when the handle is gone, so that a role is never left working nothing.
bool IsWorking(const RoleController& role, const engine::Ref<SceneHandle>& handle) {
    const auto* action = dynamic_cast<const role::HandleAction*>(role.CurAction());
    return action && role.CurActionType() == RoleController::ActionType::SceneHandle &&
           action->CurHandle.Get() == handle.Get();
}

}  // namespace

void DescribeEnum(engine::Enum<SceneHandle::Setdir>& type) {
    type.Value("right", SceneHandle::Setdir::right)
        .Value("def", SceneHandle::Setdir::def)
        .Value("left", SceneHandle::Setdir::left);
}

void SceneHandle::Describe(engine::Type<SceneHandle>& type) {
    type.Base<BaseSceneComponent>()
        .Field("_priority", &SceneHandle::_priority)
        .Field("_triggerTips", &SceneHandle::_triggerTips)
        .Field("_triggerTipsTitle", &SceneHandle::_triggerTipsTitle)
        .Field("_finishEvent", &SceneHandle::_finishEvent)
        .Field("_startEvent", &SceneHandle::_startEvent)
        .Field("_endEvent", &SceneHandle::_endEvent)
        .Field("_cancelEvent", &SceneHandle::_cancelEvent)
        .Field("StopRight", &SceneHandle::StopRight)
        .Field("_repeatFinish", &SceneHandle::_repeatFinish)
        .Field("_isFinished", &SceneHandle::_isFinished)
        .Field("StartShowTips", &SceneHandle::StartShowTips)
        .Field("InFinished", &SceneHandle::InFinished)
        .Field("DelayFinish", &SceneHandle::DelayFinish)
        .Method("Finish", &SceneHandle::Finish)
        .Method("Cancel", &SceneHandle::Cancel);
}

// Life

void SceneHandle::Awake() {
    BaseSceneComponent::Awake();
    _sceneItem = Owner().GetComponent<SceneItem>();
}

void SceneHandle::OnEnable() {
    BaseSceneComponent::OnEnable();
    AddGlobalEvent(EventList::GameKeyEvent,
                   EventCallback::Of<KeyEventData>([this](const KeyEventData& key) {
                       if (_role && _role->IsFocusPlayer()) {
                           OnKey(key);
                       }
                   }));
}

void SceneHandle::OnDisable() {
    RemoveGlobalEvent();
    BaseSceneComponent::OnDisable();
}

void SceneHandle::OnInitialize() {
    BaseSceneComponent::OnInitialize();
    for (ActionList* list : {&_finishEvent, &_startEvent, &_endEvent, &_cancelEvent}) {
        list->BindTarget(*this);
        list->OnInitialize();
    }
}

// As a trigger

void SceneHandle::OnEnter() {
    // The tap may come after the device is gone, so the callback tests a Ref instead of capturing
    // this. The role is picked at the tap, not on entry.
    ShowTips(_triggerTips, _triggerTipsTitle, [self = engine::Ref(*this)] {
        if (self) {
            self->DoOperation(RoleController::Instance());
        }
    });
    ShowOutline();
}

void SceneHandle::OnExit() {
    HideTips();
    HideOutline();
}

bool SceneHandle::CanOperation() const {
    // Says nothing of a device in use; DoOperation turns that case away itself.
    return !IsBlocked() && !_isFinished && GameState::IsEnabledInput();
}

void SceneHandle::OnTriggerExit(engine::Collider& other) {
    BlockableTrigger::OnTriggerExit(other);
}

void SceneHandle::ShowTips(int tipsId, int titleId, SceneItem::TapAction onTap) {
    if (_sceneItem && tipsId > 0) {
        _sceneItem->ShowTips(tipsId, titleId, std::move(onTap));
    }
}

void SceneHandle::HideTips() {
    if (_sceneItem) {
        _sceneItem->HideTips();
    }
}

void SceneHandle::ShowOutline() {
    if (_sceneItem) {
        _sceneItem->ShowOutline();
    }
}

void SceneHandle::HideOutline() {
    if (_sceneItem) {
        _sceneItem->HideOutline();
    }
}

// An operation

void SceneHandle::DoOperation(engine::Ref<RoleController> role) {
    if (_role) {
        return;
    }
    // Claimed before anything else runs, so that a second call is turned away from here on.
    _role = role;
    if (role) {
        role->StartHandle(*this);
    }
    StartRoutine(StartOperation(role));
}

engine::Routine SceneHandle::StartOperation(engine::Ref<RoleController> role) {
    HideTips();
    HideOutline();
    {
        // The inner scope drops the hold as soon as the start list ends, so the steps after it run
        // without it.
        const engine::ScopeExit hold = GameState::HoldPlayer(*this);
        co_await _startEvent.YieldDoAction();
    }
    OnStartOperation(role);
    co_await OnStartOperationIEnum(role);
}

void SceneHandle::Finish() {
    if (_isFinished || _isCancelling) {
        return;
    }
    // Set at once and not after the lists, so that a second Finish is refused and CanOperation is
    // false meanwhile. A save taken during the sequence already holds a finished device.
    _isFinished = true;
    StartRoutine(FinishSequence());
}

engine::Routine SceneHandle::FinishSequence() {
    // Built before the first wait, so that a sequence destroyed midway still releases the role.
    engine::ScopeExit release = ReleaseRoleAtExit();
    _isFinishing = true;
    co_await _endEvent.YieldDoAction();
    co_await OnFinishStart();
    if (DelayFinish) {
        const engine::ScopeExit hold = GameState::HoldPlayer(*this);
        co_await _finishEvent.YieldDoAction();
    } else {
        // Not waited for: the role is let go while this list may still be playing.
        _finishEvent.DoAction();
    }
    if (_role) {
        _role->ResetAction();
    }
    co_await OnFinishEnd();
    co_await OnEnd();
    release.RunNow();
    // A repeatable device opens again only now, after the role has been released.
    if (_repeatFinish) {
        _isFinished = false;
    }
}

void SceneHandle::Cancel() {
    if (_isFinishing || _isCancelling) {
        return;
    }
    _isCancelling = true;
    StartRoutine(CancelSequence());
}

engine::Routine SceneHandle::CancelSequence() {
    engine::ScopeExit release = ReleaseRoleAtExit();
    {
        // Spans both lists and the closing steps, where a finish holds the player for its finish
        // list alone. The scope ends before the release, so this hold is gone when the triggers
        // are told to update.
        const engine::ScopeExit hold = GameState::HoldPlayer();
        co_await _cancelEvent.YieldDoAction();
        co_await _endEvent.YieldDoAction();
        if (_role) {
            _role->ResetAction();
        }
        co_await OnCancel();
        co_await OnEnd();
    }
    release.RunNow();
}

engine::ScopeExit SceneHandle::ReleaseRoleAtExit() {
    // Keeps the role of this operation and a Ref to the device, since either may be gone when this
    // runs. IsWorking spares a role that has moved on to another action from being reset.
    return engine::ScopeExit([self = engine::Ref(*this), role = _role] {
        if (role && IsWorking(*role, self)) {
            role->ResetAction();
        }
        if (self) {
            self->ReleaseRole();
        }
        EventMgr::Send(EventList::UpdatePlayerTrigger);
    });
}

void SceneHandle::ReleaseRole() {
    // These are cleared together: a role left here would block DoOperation, and a flag left set
    // would block Cancel.
    _role = nullptr;
    _isFinishing = false;
    _isCancelling = false;
}

// The steps

engine::Routine SceneHandle::OnEnd() {
    // With the default steps a finish waits for three frames besides its lists, in OnFinishStart,
    // OnFinishEnd and here, and a cancel for two.
    co_await engine::NextFrame();
}

engine::Routine SceneHandle::OnCancel() {
    // An override that does not call this version has to turn the role itself; the same goes for
    // OnFinishStart.
    TurnRole();
    co_await engine::NextFrame();
}

engine::Routine SceneHandle::OnFinishStart() {
    TurnRole();
    co_await engine::NextFrame();
}

engine::Routine SceneHandle::OnFinishEnd() {
    co_await engine::NextFrame();
}

engine::Routine SceneHandle::OnStartOperationIEnum(engine::Ref<RoleController> /*role*/) {
    co_await engine::NextFrame();
}

void SceneHandle::TurnRole() const {
    if (StopRight != Setdir::def && _role) {
        // The enum's own numbers are the facing, -1 for left and 1 for right, so they must not be
        // renumbered.
        _role->SetFace(static_cast<int>(StopRight), true);
    }
}

// Saving

void SceneHandle::Save(CommonData& data) {
    // An operation under way is not saved: neither its role nor the finishing and cancelling
    // flags.
    data.SetValue("_isFinished", _isFinished);
    data.SetValue("StartShowTips", StartShowTips);
    data.SetValue("InFinished", InFinished);
}

void SceneHandle::Load(const CommonData& data) {
    _isFinished = data.GetBool("_isFinished", _isFinished);
    StartShowTips = data.GetBool("StartShowTips", StartShowTips);
    InFinished = data.GetBool("InFinished", InFinished);
}

}  // namespace game
