/*
 * Keeps the tips and outline of one push-box interactable in step with the focused role, and runs
 * its action lists. OnEnter opens the tips, Update takes them down while a dialogue runs or the
 * role is frozen and brings them back afterwards, and OnExit ends the selection. DoOperation and a
 * tap on the tips both end in DoTrigger, which picks the list. _isEnterState says that the trigger
 * is selected, _TipOpen that its tips are meant to be up.
 */
#include "game/mechanisms/pushbox/trigger.h"

#include "engine/object/describe.h"
#include "engine/object/scene_object.h"
#include "engine/physics/collider.h"
#include "game/dialogue/dialogue_manager.h"
#include "game/mechanisms/pushbox/player_controller.h"
#include "game/mechanisms/pushbox/push_box_controller.h"
#include "game/scene/props/scene_item.h"

namespace game {

void Trigger::Describe(engine::Type<Trigger>& type) {
    type.Field("_useTips", &Trigger::_useTips)
        .Field("_tipsId", &Trigger::_tipsId)
        .Field("_tipsTitle", &Trigger::_tipsTitle)
        .Field("_disableController", &Trigger::_disableController)
        .Field("_useOutline", &Trigger::_useOutline)
        .Field("_sceneItem", &Trigger::_sceneItem)
        .Field("_condition", &Trigger::_condition)
        .Field("_onTrigger", &Trigger::_onTrigger)
        .Field("_hasFail", &Trigger::_hasFail)
        .Field("_onFailTrigger", &Trigger::_onFailTrigger)
        .Field("_onlyOnce", &Trigger::_onlyOnce)
        .Field("banPlayer", &Trigger::banPlayer)
        .Field("forceClose", &Trigger::forceClose)
        .Method("DoTrigger", &Trigger::DoTrigger);
}

void Trigger::Awake() {
    _collider = Owner().GetComponent<engine::Collider>();
    for (ActionList* list : {&_onTrigger, &_onFailTrigger}) {
        list->BindTarget(this);
        list->OnInitialize();
    }
    _condition.BindTarget(this);
    _condition.OnInitialize();
    if (_disableController) {
        // The fail list gets no such lock.
        _onTrigger.LockPlayerWhilePlaying(*this);
    }
    _onTrigger.OnActionEnd().Connect(*this, [](bool) {
        if (const auto controller = PushBoxController::Instance()) {
            controller->UpdateTriggersSoon();
        }
    });
}

bool Trigger::IsFocusedRoleFrozen() {
    const auto role = PlayerController::Instance();
    return role && role->InFreezing;
}

bool Trigger::CanOperation() const {
    // With a fail list there is something to run whichever way the condition goes, so it is not
    // asked.
    return _hasFail || _condition.DoCondition();
}

void Trigger::DoOperation(engine::Ref<PlayerController> /*role*/) {
    DoTrigger();
}

void Trigger::DoTrigger() {
    if (IsSpent() || IsFocusedRoleFrozen()) {
        return;
    }
    HideTips();
    // Without a fail list the condition is not tested here, and _onTrigger runs.
    if (_hasFail && !_condition.DoCondition()) {
        _onFailTrigger.DoAction();
    } else {
        _onTrigger.DoAction();
    }
    // Either list counts as the one use: with _onlyOnce set, IsSpent holds from here on.
    isOnce = true;
}

void Trigger::OnEnter() {
    if (IsSpent() || IsFocusedRoleFrozen()) {
        return;
    }
    ShowTips([this] { DoTrigger(); });
    _isEnterState = true;
    _TipOpen = true;
}

void Trigger::OnExit() {
    HideTips();
    _isEnterState = false;
    _TipOpen = false;
}

void Trigger::ShowTips(std::function<void()> onTap) {
    HideTips();
    if (_sceneItem && _useTips) {
        if (IsFocusedRoleFrozen()) {
            return;
        }
        _sceneItem->ShowTips(_tipsId, _tipsTitle, std::move(onTap));
    }
    HideOutline();
    if (_useOutline) {
        ShowOutline();
    }
}

void Trigger::HideTips() {
    HideOutline();
    if (_sceneItem) {
        _sceneItem->HideTips();
    }
}

void Trigger::ShowOutline() {
    if (_sceneItem) {
        _sceneItem->ShowOutline();
    }
}

void Trigger::HideOutline() {
    if (_sceneItem) {
        _sceneItem->HideOutline();
    }
}

void Trigger::Update() {
    if (_isEnterState) {
        const bool talking = DialogueManager::Instance().HasDialog();
        if (_TipOpen && talking) {
            HideTips();
            _TipOpen = false;
        } else if (!_TipOpen && !talking && !IsSpent()) {
            ShowTips([this] { DoTrigger(); });
            _TipOpen = true;
        }
        // Tested last, so that it overrules the branch above: tips just reopened for a frozen role
        // go again in the same frame, and _TipOpen stays false so that they return once the role
        // is free.
        if (IsFocusedRoleFrozen()) {
            HideTips();
            _TipOpen = false;
        }
    }
    if (banPlayer && _collider) {
        const auto role = PlayerController::Instance();
        // Without a focused role the collider is off too.
        _collider->SetEnabled(role && !role->InFreezing);
    }
}

}  // namespace game
