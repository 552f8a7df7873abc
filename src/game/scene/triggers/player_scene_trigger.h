#pragma once

#include <string_view>

#include "engine/object/ref.h"

namespace game {

class RoleController;

// The tags of colliders that triggers and roles look for.
constexpr std::string_view kTriggerTag = "Trigger";
constexpr std::string_view kPlayerTag = "Player";
constexpr std::string_view kBoxTag = "Box";

/// Something in a level that a role can operate.
class ISceneTrigger {
public:
    virtual void DoOperation(engine::Ref<RoleController> role) = 0;
    /// Of those that a role stands in, the highest is preferred.
    virtual int GetPriority() const = 0;
    virtual bool CanOperation() const = 0;

protected:
    ~ISceneTrigger() = default;
};

/// A trigger that the focused role can select. It stands beside a collider tagged `kTriggerTag`.
class IPlayerSceneTrigger : public ISceneTrigger {
public:
    /// It has become the selected one, and shows its prompt.
    virtual void OnEnter() = 0;
    virtual void OnExit() = 0;

protected:
    ~IPlayerSceneTrigger() = default;
};

}  // namespace game
