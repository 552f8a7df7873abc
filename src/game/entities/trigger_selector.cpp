/*
 * Tracks the triggers whose areas the role overlaps and decides which of them is selected. Area
 * events edit the list and then ask for a new choice if the role's current action allows automatic
 * updates; `Tick` asks again after a delay, or while several entries overlap. A changed choice
 * goes through `UpdateSelectTrigger`, which has the old trigger exit before the new one enters.
 * `DoTrigger` operates a trigger and then chooses again.
 */
#include "game/entities/trigger_selector.h"

#include <cmath>
#include <limits>

#include "engine/object/transform.h"
#include "engine/physics/collider.h"
#include "game/boot/main_game.h"
#include "game/dialogue/dialogue_manager.h"
#include "game/entities/entity_component.h"
#include "game/entities/role_actions/base_action.h"
#include "game/scene/triggers/player_scene_trigger.h"

namespace game {

namespace {

// An area whose object lacks the tag yields null, which both callers take as nothing to do.
TriggerSelector::Trigger TriggerOf(const engine::Collider& area) {
    const engine::SceneObject& object = area.Owner();
    return object.Tag() == kTriggerTag ? object.GetComponent<IPlayerSceneTrigger>() : nullptr;
}

}  // namespace

void TriggerSelector::OnEnter(const engine::Collider& area) {
    if (const Trigger trigger = TriggerOf(area)) {
        // Duplicates are kept on purpose of the count: a trigger with two overlapping areas is
        // listed twice, and since each exit erases one entry, it stays until the role has left
        // both.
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

// `CurAction` is tested before it is asked, so once this returns true `DoTriggerInReach` can use
// it without a test of its own.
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
    // Null entries must go before the sort, which calls `GetPriority` through each one.
    std::erase(_allSelectTrigger, Trigger());
    std::ranges::stable_sort(_allSelectTrigger, std::greater(), &IPlayerSceneTrigger::GetPriority);
    const auto willDo = [this](const Trigger& trigger) {
        return trigger->CanOperation() && _role.CurAction()->CanSelectTrigger(trigger);
    };
    const auto first = std::ranges::find_if(_allSelectTrigger, willDo);
    if (first == _allSelectTrigger.end()) {
        return nullptr;
    }
    // Two things that want the prompt as much go by where the role stands, not by which it
    // walked into first: standing at one, the player means that one.
    Trigger best = *first;
    float nearest = DistanceTo(best);
    const int priority = best->GetPriority();
    // Only the run of equal priority is scanned. With priorities 5, 3, 3, 1 and the 5 unwilling,
    // `first` is the first 3 and the loop ends at the 1.
    for (auto other = std::next(first);
         other != _allSelectTrigger.end() && (*other)->GetPriority() == priority; ++other) {
        // The strict comparison leaves a tie with the earlier entry.
        if (const float distance = DistanceTo(*other); distance < nearest && willDo(*other)) {
            best = *other;
            nearest = distance;
        }
    }
    return best;
}

float TriggerSelector::DistanceTo(const Trigger& trigger) const {
    const engine::Ref<engine::Component> thing = trigger.As<engine::Component>();
    // A trigger that is not a component has no position, so it counts as farthest.
    return thing ? std::abs(thing->GetTransform().Position().x - _role.GetTransform().Position().x)
                 : std::numeric_limits<float>::max();
}

void TriggerSelector::UpdateSelectTrigger() {
    if (!CheckUpdateTrigger()) {
        return;
    }
    const Trigger best = GetFirstSelectTrigger();
    // An unchanged choice must not exit and enter again.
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
    // The field is cleared before `OnExit` runs, so a call back into this class from there finds
    // no selection to exit twice.
    if (const Trigger selected = std::exchange(_currentSelectTrigger, nullptr)) {
        selected->OnExit();
    }
}

// A null argument stands for the current selection or, failing that, the best candidate. A given
// trigger is not looked up in the list; `DoTriggerInReach` does that first.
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

bool TriggerSelector::DoTriggerInReach(const Trigger& trigger) {
    const bool inReach =
        trigger && std::ranges::find(_allSelectTrigger, trigger) != _allSelectTrigger.end();
    return inReach && CheckUpdateTrigger() && trigger->CanOperation() &&
           _role.CurAction()->CanSelectTrigger(trigger) && DoTrigger(trigger);
}

void TriggerSelector::Tick() {
    constexpr float kReselectSeconds = 0.5f;
    // Each request restarts the countdown. At 0.25 seconds a frame, two ticks fill it and the
    // third selects.
    if (std::exchange(_autoUpdateFlag, false)) {
        DropIfNotAllowed();
        if (_role.IsFocusPlayer()) {
            _updateFlag = true;
            _updateFlagDuration = 0.0f;
        }
    }
    if (!_updateFlag) {
        // Between things whose areas overlap, the prompt follows the role as it walks.
        if (_currentSelectTrigger && _allSelectTrigger.size() > 1) {
            UpdateIfActionAllows();
        }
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
