/*
 * Starts and stops emitters through methods that are described by name. The single `_target` and
 * the numbered emitters share the helpers `PlayIfIdle` and `Stop`, which ignore null. `Slot` turns
 * an index outside the list into null, so it is treated just like an empty entry.
 */
#include "game/core/sound/trigger_fmod.h"

#include "engine/object/describe.h"
#include "engine/object/scene.h"

namespace game {
namespace {

void PlayIfIdle(engine::Ref<engine::SoundEmitter> emitter) {
    if (emitter && !emitter->IsPlaying()) {
        emitter->Play();
    }
}

void Stop(engine::Ref<engine::SoundEmitter> emitter) {
    if (emitter) {
        emitter->Stop();
    }
}

}  // namespace

void TriggerFMOD::Describe(engine::Type<TriggerFMOD>& type) {
    type.Field("_target", &TriggerFMOD::_target)
        .Field("_targetN", &TriggerFMOD::_targetN)
        .Method("PlayFmod", &TriggerFMOD::PlayFmod)
        .Method("StopFmod", &TriggerFMOD::StopFmod)
        .Method("SStopFmod", &TriggerFMOD::SStopFmod)
        .Method("PlayInCode", &TriggerFMOD::PlayInCode)
        .Method("ForcePlayInCode", &TriggerFMOD::ForcePlayInCode)
        .Method("StopInCode", &TriggerFMOD::StopInCode);
}

void TriggerFMOD::PlayFmod() {
    PlayIfIdle(_target);
}

void TriggerFMOD::StopFmod() {
    Stop(_target);
}

void TriggerFMOD::SStopFmod() {
    Stop(_target);
    engine::Destroy(_target);
}

void TriggerFMOD::PlayInCode(int index) {
    PlayIfIdle(Slot(index));
}

void TriggerFMOD::ForcePlayInCode(int index) {
    // This goes round `PlayIfIdle` on purpose of the call: an emitter that is playing gets `Play`
    // again.
    if (const auto emitter = Slot(index)) {
        emitter->Play();
    }
}

void TriggerFMOD::StopInCode(int index) {
    Stop(Slot(index));
}

engine::Ref<engine::SoundEmitter> TriggerFMOD::Slot(int index) const {
    // With three entries, 0 to 2 give an emitter or an empty reference, while 3 and -1 give null.
    return index >= 0 && index < std::ssize(_targetN) ? _targetN[index] : nullptr;
}

}  // namespace game
