#pragma once

#include <vector>

#include "engine/audio/sound_emitter.h"

namespace game {

/// Lets mechanisms and animations work the emitters of a level object.
class TriggerFMOD : public engine::Component {
public:
    static void Describe(engine::Type<TriggerFMOD>& type);

    /// Unless it is playing.
    void PlayFmod();
    void StopFmod();
    /// Also destroys the emitter.
    void SStopFmod();

    // The same for one of the numbered emitters. An empty slot, or none, is ignored.

    void PlayInCode(int index);
    /// Restarts it if it is playing.
    void ForcePlayInCode(int index);
    void StopInCode(int index);

private:
    engine::Ref<engine::SoundEmitter> Slot(int index) const;

    engine::Ref<engine::SoundEmitter> _target;
    std::vector<engine::Ref<engine::SoundEmitter>> _targetN;
};

}  // namespace game
