#pragma once

#include "engine/object/component.h"

namespace game {

/// Makes the registered managers when it wakes.
class ManagerController final : public engine::Component {
private:
    void Awake() override;
};

}  // namespace game
