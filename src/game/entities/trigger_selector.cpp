#include "game/entities/trigger_selector.h"

#include "engine/physics/collider.h"
#include "game/core/boot/main_game.h"
#include "game/dialogue/dialogue_manager.h"
#include "game/entities/entity_component.h"
#include "game/entities/role_actions/base_action.h"
#include "game/scene/triggers/player_scene_trigger.h"

namespace game {

namespace {

TriggerSelector::Trigger TriggerOf(const engine::Collider& area) {
    const engine::SceneObject& object = area.Owner();
    return object.Tag() == kTriggerTag ? object.GetComponent<IPlayerSceneTrigger>() : nullptr;
}

}  // namespace

void TriggerSelector::OnEnter(const engine::Collider& area) {
    if (const Trigger trigger = TriggerOf(area)) {
        _allSelectTrigger.push_back(trigger);
        UpdateIfActionAllows();
    }
}

void TriggerSelector::OnExit(const engine::Collider& area) {
    if (const Trigger trigger = TriggerOf(area)) {
        if (const auto entry = std::ranges::find(_allSelectTrigger, trigger);
            entry != _allSelectTrigger.end()) {
            _allSelectTrigger.erase(entry);
        }
        UpdateIfActionAllows();
    }
}

bool TriggerSelector::CheckUpdateTrigger() const {
    return !GameState::Flags().IsLoading && _role.EntityCom().IsStarted &&
           !GameState::DisablePlayerTrigger() && GameState::IsEnabledPlayer() &&
           _role.IsFocusPlayer() && !GameState::IsFollowActioning() && _role.CurAction() &&
           _role.CurAction()->CanUpdateTrigger();
}

TriggerSelector::Trigger TriggerSelector::GetFirstSelectTrigger() {
    if (!GameState::IsEnabledPlayer() || !_role.CurAction()) {
        return nullptr;
    }
    std::erase(_allSelectTrigger, Trigger());
    std::ranges::stable_sort(_allSelectTrigger, std::greater(), &IPlayerSceneTrigger::GetPriority);
    const auto best = std::ranges::find_if(_allSelectTrigger, [this](const Trigger& trigger) {
        return trigger->CanOperation() && _role.CurAction()->CanSelectTrigger(trigger);
    });
    return best == _allSelectTrigger.end() ? nullptr : *best;
}

void TriggerSelector::UpdateSelectTrigger() {
    if (!CheckUpdateTrigger()) {
        return;
    }
    const Trigger best = GetFirstSelectTrigger();
    if (best == _currentSelectTrigger) {
        return;
    }
    UnSelectTrigger();
    _currentSelectTrigger = best;
    if (best) {
        best->OnEnter();
    }
}

void TriggerSelector::UnSelectTrigger() {
    if (const Trigger selected = std::exchange(_currentSelectTrigger, nullptr)) {
        selected->OnExit();
    }
}

bool TriggerSelector::DoTrigger(Trigger trigger) {
    const engine::Ref<DialogueManager> talk = DialogueManager::Existing();
    if (GameState::DisablePlayerTrigger() || !_role.CurAction() || (talk && talk->IsJustOver())) {
        return false;
    }
    if (!trigger) {
        trigger = _currentSelectTrigger ? _currentSelectTrigger : GetFirstSelectTrigger();
    }
    if (!trigger || !_role.CurAction()->CanDoTrigger(trigger)) {
        return false;
    }
    _role.CurAction()->StopMove();
    trigger->DoOperation(_role);
    UpdateSelectTrigger();
    return true;
}

void TriggerSelector::Tick() {
    constexpr float kReselectSeconds = 0.5f;
    if (std::exchange(_autoUpdateFlag, false)) {
        DropIfNotAllowed();
        if (_role.IsFocusPlayer()) {
            _updateFlag = true;
            _updateFlagDuration = 0.0f;
        }
    }
    if (!_updateFlag) {
        return;
    }
    if (_updateFlagDuration < kReselectSeconds) {
        _updateFlagDuration += MainGame::DeltaTime();
        return;
    }
    _updateFlag = false;
    DropIfNotAllowed();
    UpdateIfActionAllows();
}

void TriggerSelector::UpdateIfActionAllows() {
    if (_role.CurAction() && _role.CurAction()->CanAutoUpdateTrigger()) {
        UpdateSelectTrigger();
    }
}

void TriggerSelector::DropIfNotAllowed() {
    if (!CheckUpdateTrigger()) {
        UnSelectTrigger();
    }
}

}  // namespace game
