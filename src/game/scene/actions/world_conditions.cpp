/*
 * Answers questions about the running game: a playing clip, item counts, a state machine, the
 * archives or the focused role. Each class describes its fields to the engine and answers in
 * `DoCondition`, which fetches its data anew at every call and stores no result. `BaseCondition`
 * supplies `_or`, by which a list weighs the answer.
 */
#include "game/scene/actions/world_conditions.h"

#include "engine/animation/animator.h"
#include "engine/behaviour/state_machine.h"
#include "engine/object/describe.h"
#include "game/entities/entity_component.h"
#include "game/entities/role_controller.h"
#include "game/world/archives_data.h"
#include "game/world/game_manager.h"
#include "game/world/world.h"

namespace game {

void RoleAnimCondition::Describe(engine::Type<RoleAnimCondition>& type) {
    type.Base<BaseCondition>()
        .Field("_name", &RoleAnimCondition::_name)
        .Field("_useCurrent", &RoleAnimCondition::_useCurrent)
        .Field("_entityId", &RoleAnimCondition::_entityId);
}

bool RoleAnimCondition::DoCondition() const {
    GameManager& game = GameManager::Instance();
    // Outside play `_useCurrent` has no effect and `_entityId` is used, so no world is needed
    // there.
    const int id =
        _useCurrent && game.IsPlaying() ? game.CurrentWorld()->FocusPlayerId() : _entityId;
    const engine::Ref<EntityComponent> entity = game.FindEntityInstance(id);
    if (!entity) {
        return false;
    }
    const auto animator = entity->Owner().GetComponentInChildren<engine::Animator>();
    if (!animator) {
        // An entity without an animator matches an empty `_name`, whereas one with an animator
        // needs a name that equals its current clip.
        return _name.empty();
    }
    return !_name.empty() && animator->CurrentState().clipName == _name;
}

void ItemCondition::Describe(engine::Type<ItemCondition>& type) {
    type.Base<BaseCondition>().Field("_items", &ItemCondition::_items);
}

bool ItemCondition::DoCondition() const {
    // An empty `_items` holds, as `all_of` is true for an empty range. An id listed twice still
    // asks for one item.
    return std::ranges::all_of(
        _items, [](int item) { return GameManager::Instance().GetItemCount(item) > 0; });
}

void ItemCondition2::Describe(engine::Type<ItemCondition2>& type) {
    type.Base<BaseCondition>()
        .Field("_item", &ItemCondition2::_item)
        .Field("_targetCount", &ItemCondition2::_targetCount);
}

bool ItemCondition2::DoCondition() const {
    // More than the target fails too: 3 held against a target of 2 is false.
    return GameManager::Instance().GetItemCount(_item) == _targetCount;
}

void FsmCondition::Describe(engine::Type<FsmCondition>& type) {
    type.Base<BaseCondition>()
        .Field("_fsm", &FsmCondition::_fsm)
        .Field("_state", &FsmCondition::_state)
        .Field("_isEqual", &FsmCondition::_isEqual);
}

bool FsmCondition::DoCondition() const {
    // With `_isEqual` false, its default, the condition holds while the active state is any other
    // than `_state`.
    return (_fsm->ActiveStateName() == _state) == _isEqual;
}

void TureStateCondition::Describe(engine::Type<TureStateCondition>& type) {
    type.Base<BaseCondition>()
        .Field("_state", &TureStateCondition::_state)
        .Field("_target", &TureStateCondition::_target);
}

bool TureStateCondition::DoCondition() const {
    // The profile's value is compared as text, so a target of 5 matches "5" but not "05".
    return GameManager::Instance().GetArchivesData().GetTureState(_state) ==
           std::to_string(_target);
}

void CheckArchiveAction::Describe(engine::Type<CheckArchiveAction>& type) {
    type.Base<BaseCondition>().Field("_checkId", &CheckArchiveAction::_checkId);
}

bool CheckArchiveAction::DoCondition() const {
    return GameManager::Instance().GetArchivesData().IsUnlockItem(_checkId);
}

void CheckPlayerCondition::Describe(engine::Type<CheckPlayerCondition>& type) {
    type.Base<BaseCondition>().Field("_entity", &CheckPlayerCondition::_entity);
}

bool CheckPlayerCondition::DoCondition() const {
    const engine::Ref<RoleController> role = RoleController::Instance();
    return role && role->EntityId() == _entity;
}

}  // namespace game
