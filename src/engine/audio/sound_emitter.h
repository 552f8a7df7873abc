#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/sound_instance.h"
#include "engine/object/component.h"

namespace engine {

/// A sound event placed in a level, which follows its object. When the emitter is disabled or
/// destroyed a loop fades out, and any other sound plays to its end.
class SoundEmitter : public Component {
public:
    struct Parameter {
        static void Describe(Type<Parameter>& type);

        std::string name;
        float value = 0.0f;
    };

    static void Describe(Type<SoundEmitter>& type);
    ~SoundEmitter() override;

    const std::string& Event() const { return _event; }

    /// From the beginning; what it was playing fades out.
    void Play();
    void Stop();
    void TriggerCue();

    /// False from `Stop` on, though the sound may still be fading.
    bool IsPlaying() const;

    /// What each play starts with, in the template's order.
    const std::vector<Parameter>& Parameters() const { return _parameters; }

    /// For the present play and the later ones.
    void SetParameter(std::string_view name, float value);

private:
    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override;

    std::string CheckEvent() const;
    void StopIfLooping();

    std::string _event;
    bool _playOnEnable = false;
    std::vector<Parameter> _parameters;
    SoundInstance _instance;
};

}  // namespace engine
