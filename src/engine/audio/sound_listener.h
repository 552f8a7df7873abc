#pragma once

#include "engine/object/component.h"

namespace engine {

/// The player's ears: of those that are enabled, the one enabled last. Without any, sounds are
/// heard as if they had no position.
class SoundListener : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
