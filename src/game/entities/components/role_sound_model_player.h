#pragma once

#include "engine/object/component.h"
#include "game/entities/components/role_sound_component.h"

namespace engine {
class Animator;
}

namespace game {

/// On a role's model, beside its animator: what the clips' events call to make the role's sounds.
class RoleSoundModelPlayer final : public engine::Component {
public:
    using Mode = RoleSoundComponent::Mode;

    static void Describe(engine::Type<RoleSoundModelPlayer>& type);

    void PlayFootSound();
    void PlayRoleSound(Mode mode);
    void PlayRoleLoopSound(Mode mode);
    void StopRoleLoopSound(Mode mode);
    /// A loop that lasts as long as the state that started it.
    void PlayRoleLoopSoundAndBindAnimation(Mode mode);

private:
    void Awake() override;
    engine::Routine StopLoopOnChange(Mode mode, int stateHash);

    engine::Ref<RoleSoundComponent> _component;
    engine::Ref<engine::Animator> _animator;
};

}  // namespace game
