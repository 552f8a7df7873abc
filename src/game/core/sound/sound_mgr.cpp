/*
 * Plays background music through a queue of changes and keeps the bus volumes in line with the
 * settings. The public calls only push closures to `_actions`. `Update` takes out one at a time,
 * and `ChangeMusic` or `EndMusic` then starts the fades, whose handles hold back the next change.
 * `_curBackground` decides whether a request means new music or only new parameters.
 */
#include "game/core/sound/sound_mgr.h"

#include "engine/object/log.h"
#include "game/core/log.h"
#include "game/data/saves/setting_data.h"

namespace game {
namespace {

// The routine keeps its own copy of the handle, so `ChangeMusic` can put the next piece into
// `_backgroundInstance` while this one is still fading.
engine::Routine FadeOut(engine::SoundInstance music, float seconds) {
    if (!music.IsValid()) {
        co_return;
    }
    music.SetVolume(1.0f);
    // With 3 seconds and a frame of 0.5, the first step sets 2.5 / 3, about 0.83. A fade of zero
    // seconds skips the loop, and with it the division, and stops the music at once.
    for (float remaining = seconds; remaining > 0.0f;) {
        remaining -= engine::Time::UnscaledDelta();
        music.SetVolume(remaining / seconds);
        co_await engine::NextFrame();
    }
    music.Stop(engine::StopMode::Immediate);
    music.Release();
}

engine::Routine FadeIn(engine::SoundInstance music, float seconds) {
    if (!music.IsValid()) {
        co_return;
    }
    music.SetVolume(0.0f);
    music.Start();
    for (float elapsed = 0.0f; elapsed < seconds;) {
        elapsed += engine::Time::UnscaledDelta();
        music.SetVolume(elapsed / seconds);
        co_await engine::NextFrame();
    }
    // The last step can overshoot: 2.9 + 0.2 seconds of 3 gives about 1.03. This sets exactly 1,
    // and it also lifts the volume from 0 when the fade takes no time.
    music.SetVolume(1.0f);
}

}  // namespace

void SoundMgr::PlayBackground(std::string eventPath, std::string paramName, float value,
                              float fadeIn, float fadeOut, std::string paramName2, float value2) {
    const MusicChange change{
        .eventPath = std::move(eventPath),
        .paramName = std::move(paramName),
        .value = value,
        .fadeIn = fadeIn,
        .fadeOut = fadeOut,
        .paramName2 = std::move(paramName2),
        .value2 = value2,
    };
    // The closure holds a copy of the change, because it runs in a later `Update`, when the
    // arguments are gone.
    _actions.push([this, change] { ChangeMusic(change); });
}

void SoundMgr::ClearBackground(float fadeOut) {
    _actions.push([this, fadeOut] { EndMusic(fadeOut); });
}

void SoundMgr::SetState(StateEnum state) {
    // An enum variable can hold a number that is cast to it, so other values than the two named
    // ones are refused here.
    if (state != StateEnum::Game && state != StateEnum::CG) {
        throw std::invalid_argument(fmt::format("{} is no sound state", static_cast<int>(state)));
    }
    _curState = state;
}

void SoundMgr::ResumeAllVolum() {
    StartRoutine(RaiseMasterVolume());
}

void SoundMgr::OnAwake() {
    SingleMono::OnAwake();
    _master = engine::SoundBus::Find("bus:/Master");
    _backgroundBus = engine::SoundBus::Find("bus:/Master/Background");
    _allEffectBus = engine::SoundBus::Find("bus:/Master/AllEffect");
    _effectBus = engine::SoundBus::Find("bus:/Master/AllEffect/Effect");
    _uiBus = engine::SoundBus::Find("bus:/Master/AllEffect/Ui");
    AddGlobalEvent(EventList::OnProfileDataLoaded, [this] { FollowVolumeSettings(); });
}

void SoundMgr::Update() {
    // A switch between two pieces starts both fades, so both must have ended before the next
    // change may run.
    if (!_hideCoroutine && !_showCoroutine && !_actions.empty()) {
        // The change leaves the queue before it is called, so one that throws is not tried again
        // in the next frame.
        const std::function<void()> change = std::move(_actions.front());
        _actions.pop();
        change();
    }
}

void SoundMgr::FollowVolumeSettings() {
    // The current values are applied first, as the two events below only tell of later changes.
    ApplyBackgroundVolume();
    ApplyEffectVolume();
    AddGlobalEvent(EventList::OnBackgroundVolumeChanged, [this] { ApplyBackgroundVolume(); });
    AddGlobalEvent(EventList::OnEffectVolumeChanged, [this] { ApplyEffectVolume(); });
}

void SoundMgr::ApplyBackgroundVolume() {
    _backgroundBus.SetVolume(SettingData::Instance().BackgroundVolume());
}

void SoundMgr::ApplyEffectVolume() {
    const float volume = SettingData::Instance().EffectVolume();
    _effectBus.SetVolume(volume);
    _uiBus.SetVolume(volume);
}

void SoundMgr::ChangeMusic(const MusicChange& change) {
    Log::Info(
        fmt::format("播放背景音乐:{} {}=>{}", change.eventPath, change.paramName, change.value));
    // The same path lets the music play on without a restart.
    if (change.eventPath == _curBackground) {
        if (!change.paramName.empty()) {
            SetMusicParameters(change);
        }
        return;
    }
    // This must come before `_backgroundInstance` is replaced, since the fade-out needs the old
    // handle to stop and release the old music. It does not wait for the fade, so the two pieces
    // overlap.
    EndMusic(change.fadeOut);
    if (change.eventPath.empty()) {
        return;
    }
    _backgroundInstance = engine::SoundInstance::Create(change.eventPath);
    // The parameters are set before `FadeIn` starts the music, so that it begins with them.
    SetMusicParameters(change);
    _showCoroutine = StartRoutine(FadeIn(_backgroundInstance, change.fadeIn));
    _curBackground = change.eventPath;
}

void SoundMgr::SetMusicParameters(const MusicChange& change) {
    _backgroundInstance.SetParameter(change.paramName, change.value);
    _backgroundInstance.SetParameter(change.paramName2, change.value2);
}

void SoundMgr::EndMusic(float fadeOut) {
    if (!_curBackground.empty()) {
        _hideCoroutine = StartRoutine(FadeOut(_backgroundInstance, fadeOut));
        // Once the path is cleared, a second call starts no further fade, and the same piece can
        // be requested again as new music.
        _curBackground.clear();
    }
}

engine::Routine SoundMgr::RaiseMasterVolume() {
    constexpr float kDelay = 1.0f;
    constexpr float kStep = 0.1f;
    constexpr float kStepSeconds = 0.1f;
    constexpr float kNearlyFull = 0.95f;

    co_await engine::WaitSecondsUnscaled(kDelay);
    for (float volume = _master.Volume(); volume < kNearlyFull;) {
        // From 0.8 the volume goes to 0.9 and then straight to 1, because 0.9 + 0.1 is above 0.95.
        // The margin absorbs the rounding errors of repeated float additions.
        volume = volume + kStep > kNearlyFull ? 1.0f : volume + kStep;
        _master.SetVolume(volume);
        co_await engine::WaitSecondsUnscaled(kStepSeconds);
    }
    engine::LogInfo("完全恢复音效");
    _master.SetVolume(1.0f);
}

}  // namespace game
