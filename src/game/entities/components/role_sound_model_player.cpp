/*
 * Forwards the calls made by a model's clips to the sound component above it. Awake settles both
 * references first, and without a component each call does nothing. Most calls pass straight
 * through, but the bound loop also starts a routine that stops it once the animator leaves its
 * current state.
 */
#include "game/entities/components/role_sound_model_player.h"

#include "engine/animation/animator.h"
#include "engine/object/describe.h"
#include "engine/object/scope_exit.h"
#include "game/core/game_util.h"

namespace game {

void RoleSoundModelPlayer::Describe(engine::Type<RoleSoundModelPlayer>& type) {
    type.Field("_component", &RoleSoundModelPlayer::_component)
        .Method("PlayFootSound", &RoleSoundModelPlayer::PlayFootSound)
        .Method("PlayRoleSound", &RoleSoundModelPlayer::PlayRoleSound)
        .Method("PlayRoleLoopSound", &RoleSoundModelPlayer::PlayRoleLoopSound)
        .Method("StopRoleLoopSound", &RoleSoundModelPlayer::StopRoleLoopSound)
        .Method("PlayRoleLoopSoundAndBindAnimation",
                &RoleSoundModelPlayer::PlayRoleLoopSoundAndBindAnimation);
}

void RoleSoundModelPlayer::Awake() {
    // A component set beforehand wins; the search up the parents is only the fallback.
    if (!_component) {
        _component = Owner().GetComponentInParent<RoleSoundComponent>();
    }
    _animator = Owner().GetComponent<engine::Animator>();
}

void RoleSoundModelPlayer::PlayFootSound() {
    if (_component) {
        _component->PlayFootSound();
    }
}

void RoleSoundModelPlayer::PlayRoleSound(Mode mode) {
    if (_component) {
        _component->PlaySound(mode);
    }
}

void RoleSoundModelPlayer::PlayRoleLoopSound(Mode mode) {
    if (_component) {
        _component->PlayLoop(mode);
    }
}

void RoleSoundModelPlayer::StopRoleLoopSound(Mode mode) {
    if (_component) {
        _component->StopLoop(mode);
    }
}

void RoleSoundModelPlayer::PlayRoleLoopSoundAndBindAnimation(Mode mode) {
    // A loop of this mode that already sounds is left as it is, even one started unbound.
    // Otherwise each repeated event would add another routine to stop it.
    if (!_component || _component->IsLoop(mode)) {
        return;
    }
    // Read before the routine starts, so that it waits on the state that asked for the sound.
    const int state = _animator ? _animator->CurrentState().hash : 0;
    _component->PlayLoop(mode);
    StartRoutine(StopLoopOnChange(mode, state));
}

engine::Routine RoleSoundModelPlayer::StopLoopOnChange(Mode mode, int stateHash) {
    // Also when the model is switched off first, or the loop would outlive its clip.
    const engine::ScopeExit stop([component = _component, mode] {
        if (component) {
            component->StopLoop(mode);
        }
    });
    co_await GameUtil::WaitAnimationChange(_animator, stateHash);
}

}  // namespace game
