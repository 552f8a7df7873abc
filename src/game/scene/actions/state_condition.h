#pragma once

#include "game/scene/actions/conditions.h"

namespace engine {
template <class E>
class Enum;
}

namespace game {

class SceneState;

enum class StateType { SceneState, GlobalState };
void DescribeEnum(engine::Enum<StateType>& type);

/// Compares a state of the level or of the world. In an action list it ends the list unless it
/// holds, which is how a list branches.
class StateCondition : public BaseCondition {
public:
    enum class OperationType { Equal, NotEqual, Greater, Less, GreaterEqual, LessEqual };

    static void Describe(engine::Type<StateCondition>& type);

    bool DoCondition() const override;
    State DoAction() override { return FailUnless(DoCondition()); }
    std::string ErrorInfo() const override;
    std::string ToString() const override;

    bool Reads(engine::Ref<SceneState> states) const;
    bool ReadsGlobal(int stateId) const { return IsGlobal() && _stateId == stateId; }

private:
    bool IsGlobal() const { return _stateType == StateType::GlobalState; }
    int ActualValue() const;
    std::string StateName() const;

    StateType _stateType = StateType::SceneState;
    engine::Ref<SceneState> _sceneState;
    int _stateId = -1;
    OperationType _operation = OperationType::Equal;
    int _value = 0;
};

void DescribeEnum(engine::Enum<StateCondition::OperationType>& type);

}  // namespace game
