#pragma once

#include <string>

#include "engine/audio/sound_emitter.h"

namespace game {

/// Gives an emitter's first five parameters a field each, which an animation can key.
class ControlFmodParameter : public engine::Component {
public:
    static void Describe(engine::Type<ControlFmodParameter>& type);

    /// Of the emitter's parameter, for an editor's list.
    std::string GetName(int index) const;

    engine::Ref<engine::SoundEmitter> studioEventEmitter;
    int ParameterLength = 1;  ///< For an editor only.
    float FmodParameter1 = 0.0f;
    float FmodParameter2 = 0.0f;
    float FmodParameter3 = 0.0f;
    float FmodParameter4 = 0.0f;
    float FmodParameter5 = 0.0f;

private:
    void Update() override;

    std::string CheckEmitter() const;
};

}  // namespace game
