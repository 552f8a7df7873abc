#pragma once

#include "game/scene/actions/conditions.h"

namespace engine {
class StateMachine;
}

namespace game {

/// An entity is playing a clip.
class RoleAnimCondition final : public BaseCondition {
public:
    static void Describe(engine::Type<RoleAnimCondition>& type);

    bool DoCondition() const override;

private:
    std::string _name;
    bool _useCurrent = false;  ///< The focused role is meant, whatever `_entityId` says.
    int _entityId = 0;
};

/// The focused role has each of some items.
class ItemCondition final : public BaseCondition {
public:
    static void Describe(engine::Type<ItemCondition>& type);

    bool DoCondition() const override;

private:
    std::vector<int> _items;
};

/// The focused role has exactly so many of an item.
class ItemCondition2 final : public BaseCondition {
public:
    static void Describe(engine::Type<ItemCondition2>& type);

    bool DoCondition() const override;

private:
    int _item = 0;
    int _targetCount = 0;
};

/// A state machine is, or is not, in a state.
class FsmCondition final : public BaseCondition {
public:
    static void Describe(engine::Type<FsmCondition>& type);

    bool DoCondition() const override;

private:
    engine::Ref<engine::StateMachine> _fsm;
    std::string _state;
    bool _isEqual = false;
};

/// A state of the whole profile has a value.
class TureStateCondition final : public BaseCondition {
public:
    static void Describe(engine::Type<TureStateCondition>& type);

    bool DoCondition() const override;

private:
    std::string _state;
    int _target = 0;
};

/// An item of the archives is unlocked.
class CheckArchiveAction final : public BaseCondition {
public:
    static void Describe(engine::Type<CheckArchiveAction>& type);

    bool DoCondition() const override;

private:
    int _checkId = 0;
};

/// A role has the focus.
class CheckPlayerCondition final : public BaseCondition {
public:
    static void Describe(engine::Type<CheckPlayerCondition>& type);

    bool DoCondition() const override;

private:
    int _entity = 0;
};

}  // namespace game
