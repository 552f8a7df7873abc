/*
 * Compares one numeric state, of a `SceneState` or of the `GameManager`, with a fixed value.
 * `DoCondition` fetches the number through `ActualValue` and applies `_operation`; `ToString`
 * builds a readable line from the same fields, and `ErrorInfo` reports a missing setting.
 * `_stateType` decides the source throughout, so `_sceneState` is ignored for a global state.
 */
#include "game/scene/actions/state_condition.h"

#include "engine/object/describe.h"
#include "game/core/util/odin_util.h"
#include "game/scene/scene_state.h"
#include "game/world/game_manager.h"

namespace game {

void DescribeEnum(engine::Enum<StateType>& type) {
    type.Sequence({"SceneState", "GlobalState"});
}

void DescribeEnum(engine::Enum<StateCondition::OperationType>& type) {
    type.Sequence({"Equal", "NotEqual", "Greater", "Less", "GreaterEqual", "LessEqual"});
}

void StateCondition::Describe(engine::Type<StateCondition>& type) {
    type.Base<BaseCondition>()
        .Field("_stateType", &StateCondition::_stateType)
        .Field("_sceneState", &StateCondition::_sceneState)
        .Field("_stateId", &StateCondition::_stateId)
        .Field("_operation", &StateCondition::_operation)
        .Field("_value", &StateCondition::_value);
}

bool StateCondition::DoCondition() const {
    const int actual = ActualValue();
    switch (_operation) {
        case OperationType::Equal:
            return actual == _value;
        case OperationType::NotEqual:
            return actual != _value;
        case OperationType::Greater:
            return actual > _value;
        case OperationType::Less:
            return actual < _value;
        case OperationType::GreaterEqual:
            return actual >= _value;
        case OperationType::LessEqual:
            return actual <= _value;
    }
    // Reached when `_operation` holds a number outside the enumerators, since each of the six
    // cases returns.
    throw std::invalid_argument("a state condition has an unknown operation");
}

std::string StateCondition::ErrorInfo() const {
    if (_stateId < 0) {
        return "未设置状态ID";
    }
    return IsGlobal() || _sceneState ? "" : "未设置场景状态";
}

std::string StateCondition::ToString() const {
    // Indexed by the number of the `OperationType`, so the order must follow the enum:
    // `GreaterEqual` is 4 and gives ">=".
    constexpr std::array kSymbols = {"=", "!=", ">", "<", ">=", "<="};

    return fmt::format("[条件跳出] {} {}{}{}{}", IsGlobal() ? "[G]" : "[S]",
                       IsGlobal() || _sceneState ? "" : "[Null]", StateName(),
                       kSymbols.at(static_cast<int>(_operation)), _value);
}

bool StateCondition::Reads(engine::Ref<SceneState> states) const {
    return !IsGlobal() && _sceneState == states;
}

int StateCondition::ActualValue() const {
    if (IsGlobal()) {
        return GameManager::Instance().GetGlobalState(_stateId);
    }
    // Without a `_sceneState` the value is -1, which still goes through the comparison: `NotEqual`
    // 0 then holds, and so does `Less` 0, while `Equal` 0 fails.
    return _sceneState ? _sceneState->GetState(_stateId) : -1;
}

std::string StateCondition::StateName() const {
    if (IsGlobal()) {
        return OdinUtil::_GetStateName(_stateId);
    }
    const SceneState::State* state = _sceneState ? _sceneState->FindState(_stateId) : nullptr;
    return state ? state->_name : "未选择";
}

}  // namespace game
