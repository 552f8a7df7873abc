#pragma once

#include <functional>
#include <queue>
#include <string>

#include "engine/audio/sound_bus.h"
#include "engine/audio/sound_instance.h"
#include "game/core/singles/single_mono.h"

namespace game {

/// Holds the buses, applies the volume settings to them, and plays one piece of music at a time.
class SoundMgr : public SingleMono<SoundMgr> {
public:
    enum class StateEnum { Game = 0, CG = 1 };

    /// What a change of music takes, in and out, in seconds.
    static constexpr float kMusicFade = 3.0f;

    // Changes of music are queued. One runs in each frame in which no music is fading.

    /// The music that is playing only gets the parameters, and an empty path stops it. A parameter
    /// without a name is left out.
    void PlayBackground(std::string eventPath, std::string paramName = {}, float value = 0.0f,
                        float fadeIn = kMusicFade, float fadeOut = kMusicFade,
                        std::string paramName2 = {}, float value2 = 0.0f);
    void ClearBackground(float fadeOut);

    StateEnum State() const { return _curState; }
    void SetState(StateEnum state);

    /// After a second, brings the master volume back to 1 in steps.
    void ResumeAllVolum();

    engine::SoundBus Master() const { return _master; }
    engine::SoundBus BackgroundBus() const { return _backgroundBus; }
    engine::SoundBus AllEffectBus() const { return _allEffectBus; }
    engine::SoundBus EffectBus() const { return _effectBus; }
    /// Never valid: cut scenes have no bus of their own.
    engine::SoundBus CgBus() const { return _cgBus; }

private:
    struct MusicChange {
        std::string eventPath;
        std::string paramName;
        float value = 0.0f;
        float fadeIn = 0.0f;
        float fadeOut = 0.0f;
        std::string paramName2;
        float value2 = 0.0f;
    };

    void OnAwake() override;
    void Update() override;

    void FollowVolumeSettings();
    void ApplyBackgroundVolume();
    void ApplyEffectVolume();

    void ChangeMusic(const MusicChange& change);
    void SetMusicParameters(const MusicChange& change);
    void EndMusic(float fadeOut);
    engine::Routine RaiseMasterVolume();

    engine::SoundBus _master;
    engine::SoundBus _backgroundBus;
    engine::SoundBus _allEffectBus;
    engine::SoundBus _effectBus;
    engine::SoundBus _uiBus;
    engine::SoundBus _cgBus;

    StateEnum _curState = StateEnum::Game;
    std::string _curBackground;  ///< Empty for none.
    engine::SoundInstance _backgroundInstance;
    engine::RoutineHandle _hideCoroutine;
    engine::RoutineHandle _showCoroutine;
    std::queue<std::function<void()>> _actions;
};

}  // namespace game
