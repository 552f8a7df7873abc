/*
 * Plays generated tones through the mixer and measures what comes out, either as samples from a
 * loopback device or, with no device open, as the state of instances and playbacks. The fixture
 * writes the tones, the buses and a bank of events, and its helpers run frames and collect peaks,
 * steepness and pitch. Frames and the device keep separate clocks: running frames advances game
 * time, while recording takes sound out, and several tests let one run ahead of the other. The
 * derived fixture opens the loopback at once; tests on the base one start without it.
 */
#include "engine/audio/mixer.h"

#include "engine/audio/sound_bus.h"
#include "engine/audio/sound_emitter.h"
#include "engine/audio/types.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr int kRate = Mixer::kLoopbackRate;
constexpr int kToneHertz = 450;

/// A WAV file of a tone at half of full scale.
std::string Tone(float seconds, int channels = 1) {
    std::string wav;
    const auto put = [&wav](int value, int bytes) {
        for (int i = 0; i < bytes; ++i) {
            // Writes the lowest byte first, as WAV files store their numbers.
            wav += static_cast<char>(value >> 8 * i);
        }
    };
    const int frames = RoundToInt(seconds * kRate);
    const int frameSize = 2 * channels;
    wav += "RIFF", put(36 + frames * frameSize, 4);
    // The format block is 16 bytes long and starts with 1 for plain PCM.
    wav += "WAVEfmt ", put(16, 4), put(1, 2), put(channels, 2), put(kRate, 4);
    put(kRate * frameSize, 4), put(frameSize, 2), put(16, 2);
    wav += "data", put(frames * frameSize, 4);
    constexpr int kPeriod = kRate / kToneHertz;
    for (int i = 0; i < frames * channels; ++i) {
        // 16384 is half of the 16-bit range, so the peak reads as 0.5. Dividing by the channels
        // first gives both sides of a frame the same sample, and the remainder repeats one exact
        // period.
        put(RoundToInt(16384 * std::sin(2 * kPi * (i / channels % kPeriod) / kPeriod)), 2);
    }
    return wav;
}

struct Heard {
    float left = 0.0f;  ///< The peak.
    float right = 0.0f;
    float steepest = 0.0f;  ///< The largest step between two samples on the left.
    float hertz = 0.0f;
};

class Sound : public EngineTest {
protected:
    Sound() {
        // The types come before the files, because the bank can only be read once they are known.
        RegisterAudioTypes(Types());
        WriteResource("Short.sound", Tone(0.2f));
        WriteResource("Second.sound", Tone(1.0f));
        WriteResource("Long.sound", Tone(4.0f, 2));
        WriteResource("Sound/Mix.buses.yaml", "Master: {Music: ~, Effects: ~}");
        WriteResource("Test.bank.yaml", R"(
bus: bus:/Master/Effects
events:
  event:/Ping: {clips: [Short]}
  event:/Either: {clips: [Short, Second]}
  event:/Song: {clips: [Long], loop: true, fadeOut: 1}
  event:/Near: {clips: [Second], loop: true, range: [2, 10]}
  event:/Motor:
    clips: [Short]
    loop: true
    ending: Second
    parameters:
      load: {initial: 1, volume: [[0, 0], [1, 1]]}
      speed: {pitch: [[0, 1], [1, 2]]}
)");
    }

    static SoundInstance Play(std::string_view path) {
        const SoundInstance instance = SoundInstance::Create(path);
        instance.Start();
        // A released instance plays on to its end and is then freed, after which the handle is no
        // longer valid.
        instance.Release();
        return instance;
    }

    /// Runs frames, and takes from the device what speakers would play meanwhile.
    Heard Listen(float seconds) {
        Heard heard;
        for (int frame = 0; frame < RoundToInt(seconds / kFrame); ++frame) {
            RunFrames();
            // Takes as much sound as one frame lasts, so both clocks advance together. Left and
            // right samples alternate in the result.
            const std::vector<float> samples = Service<Mixer>().Record(RoundToInt(kRate * kFrame));
            for (std::size_t i = 0; i < samples.size(); i += 2) {
                heard.left = std::max(heard.left, std::abs(samples[i]));
                heard.right = std::max(heard.right, std::abs(samples[i + 1]));
                // Comparing with the last sample of the frame or call before catches clicks at the
                // seams as well.
                heard.steepest = std::max(heard.steepest, std::abs(samples[i] - _last));
                // Counts rises through zero, one for each period. Over 0.1 s each is worth 10 Hz,
                // so short windows need wide tolerances.
                heard.hertz += _last < 0.0f && samples[i] >= 0.0f ? 1.0f / seconds : 0.0f;
                _last = samples[i];
            }
        }
        return heard;
    }

    /// Takes samples from the device while no frame runs.
    void Take(int frames) { _last = Service<Mixer>().Record(frames).end()[-2]; }

    /// What is heard once a change has taken effect.
    Heard Settled() {
        // This stretch is thrown away, so that the moment of change does not count towards the
        // peak.
        Listen(0.05f);
        return Listen(0.1f);
    }

private:
    float _last = 0.0f;
};

class Loopback : public Sound {
protected:
    Loopback() { Service<Mixer>().OpenLoopback(); }
};

TEST_F(Loopback, VolumesOfTheInstanceAndOfEveryBusAboveItMultiply) {
    const SoundInstance song = Play("event:/Song");
    // Music lies beside Effects, not above it, so silencing it leaves the song at the tone's own
    // 0.5.
    SoundBus::Find("bus:/Master/Music").SetVolume(0.0f);
    EXPECT_NEAR(Settled().left, 0.5f, 0.01f);

    song.SetVolume(0.5f);
    SoundBus::Find("bus:/Master/Effects").SetVolume(0.5f);
    // 0.5 from the tone, times 0.5 for the instance and 0.5 for its bus.
    EXPECT_NEAR(Settled().right, 0.125f, 0.01f);

    // A volume below 0 is heard as silence, not as an inverted tone, and the bus below keeps its
    // own setting.
    SoundBus::Find("bus:/Master").SetVolume(-3.0f);
    EXPECT_EQ(Settled().left, 0.0f);
    EXPECT_EQ(SoundBus::Find("bus:/Master/Effects").Volume(), 0.5f);
}

TEST_F(Loopback, ALongLoopStreamsWithoutAGapAndStopsWithoutAClick) {
    // The steepest a clean tone gets between two samples: amplitude times angle per sample. A gap
    // or a jump would exceed it.
    const float toneStep = 0.5f * 2 * kPi * kToneHertz / kRate;
    const SoundInstance song = Play("event:/Song");
    // Nine seconds take the 4 s clip past its seam twice.
    const Heard heard = Listen(9.0f);
    EXPECT_NEAR(heard.hertz, kToneHertz, 0.5f);
    EXPECT_NEAR(heard.steepest, toneStep, 0.002f);

    // A quarter of a period further the wave stands near 0.5, where a hard cut would be one large
    // step. The handle ends at once, but the sound still has to slope down.
    Take(kRate / kToneHertz / 4);  // Up to a crest.
    song.Stop(StopMode::Immediate);
    EXPECT_FALSE(song.IsValid());
    EXPECT_LT(Listen(0.05f).steepest, 1.5f * toneStep);
    EXPECT_EQ(Listen(0.5f).left, 0.0f);
}

TEST_F(Loopback, ALoopGoesOnAfterAStallThatDrainsTheDevice) {
    Play("event:/Song");
    Listen(0.1f);
    // Takes five seconds with no frame to refill the device, longer than the clip itself.
    Take(5 * kRate);
    EXPECT_NEAR(Settled().left, 0.5f, 0.01f);
}

TEST_F(Loopback, AFadeFallsToSilenceEvenAtTimeScaleZero) {
    const SoundInstance song = Play("event:/Song");
    Time::SetScale(0.0f);
    Listen(0.1f);
    song.Stop();
    // The fade lasts one second, so each quarter takes off 0.125, and the peak of a window is
    // found at its start.
    for (const float level : {0.5f, 0.375f, 0.25f, 0.125f}) {
        EXPECT_NEAR(Listen(0.25f).left, level, 0.02f);
    }
    EXPECT_EQ(Settled().left, 0.0f);
    EXPECT_FALSE(song.IsValid());
}

TEST_F(Loopback, AReleasedSoundIsHeardToItsEndThoughTheFrameClockIsAhead) {
    const SoundInstance ping = Play("event:/Ping");
    // Two frames move the frame clock past the 0.2 s clip and free the instance, while the device
    // has not yet played any of it.
    RunFrames(2, 0.3f);
    EXPECT_FALSE(ping.IsValid());
    EXPECT_NEAR(Listen(0.2f).hertz, kToneHertz, 10.0f);
    EXPECT_LT(Settled().left, 0.001f);
}

TEST_F(Loopback, ParametersDriveVolumeAndPitch) {
    const SoundInstance motor = Play("event:/Motor");
    const float full = Settled().left;
    motor.SetParameter("load", 0.25f);
    // Past the last key at 1 the curve keeps its end value, so the pitch is doubled and no more.
    motor.SetParameter("speed", 7.0f);
    // An unknown parameter changes nothing that is heard.
    motor.SetParameter("unheard of", 1.0f);
    const Heard heard = Settled();
    EXPECT_NEAR(heard.left / full, 0.25f, 0.02f);
    EXPECT_NEAR(heard.hertz, 2 * kToneHertz, 15.0f);
}

TEST_F(Loopback, AnEmitterIsHeardFromItsSideAndFadesWithDistance) {
    Spawn("{position: [100, 0], components: [SoundListener]}");
    SceneObject& bell = Spawn(
        "{position: [100, 1], components: [SoundEmitter: {event: 'event:/Near', playOnEnable: "
        "true}]}");
    // One unit away lies inside the near range of 2, so the sound has not begun to fade, and
    // straight above is neither left nor right.
    const Heard near = Settled();
    EXPECT_NEAR(near.left, near.right, 0.001f);
    EXPECT_GT(near.left, 0.2f);

    bell.GetTransform().SetPosition(Vec2(100, 6));
    // Six is halfway between 2 and 10, hence half the level. Eleven, further down, is out of range
    // and silent.
    EXPECT_NEAR(Settled().left, near.left / 2, 0.01f);
    bell.GetTransform().SetPosition(Vec2(94, 0));
    const Heard fromLeft = Settled();
    EXPECT_GT(fromLeft.left, 1.5f * fromLeft.right);
    bell.GetTransform().SetPosition(Vec2(111, 0));
    EXPECT_EQ(Settled().right, 0.0f);
}

TEST_F(Sound, ADeviceThatOpensLateJoinsInWhereTheSoundIs) {
    // The cue sends the loop into its one-second ending right away. The device opens at 0.5 s and
    // must pick up there: sound until about 1 s, then silence, where starting over would last
    // until 1.5 s.
    Play("event:/Motor").TriggerCue();
    RunSeconds(0.5f);
    Service<Mixer>().OpenLoopback();
    EXPECT_GT(Listen(0.45f).left, 0.2f);
    Listen(0.1f);
    EXPECT_LT(Settled().left, 0.001f);
}

TEST_F(Sound, WithoutADeviceInstancesEndAndAreFreedByTheFrameClock) {
    const SoundInstance kept = SoundInstance::Create("event:/Ping");
    EXPECT_FALSE(kept.IsPlaying());
    kept.Start();
    const SoundInstance released = Play("event:/Ping");
    // The clip lasts 0.2 s, so it is checked at 0.15 and again at 0.25. Only the released instance
    // is freed; the kept one stays valid and merely stops.
    RunSeconds(0.15f);
    EXPECT_TRUE(released.IsPlaying());
    RunSeconds(0.1f);
    EXPECT_FALSE(released.IsValid());
    EXPECT_TRUE(kept.IsValid());
    EXPECT_FALSE(kept.IsPlaying());

    kept.Release();
    // Released while not playing, the instance is gone, and starting it again brings nothing back.
    kept.Start();
    RunFrames();
    EXPECT_EQ(Service<Mixer>().PlaybackCount(), 0u);
}

TEST_F(Sound, ACueEndsALoopWithItsEnding) {
    const SoundInstance motor = Play("event:/Motor");
    RunSeconds(3.0f);
    motor.TriggerCue();
    RunSeconds(0.9f);
    EXPECT_TRUE(motor.IsPlaying());
    // A second cue during the ending does not begin it anew: the sound is over 1.1 s after the
    // first.
    motor.TriggerCue();
    RunSeconds(0.2f);
    EXPECT_FALSE(motor.IsValid());
}

TEST_F(Sound, ARandomPickIsNeverTheLastOneAgain) {
    std::optional<bool> wasLong;
    for (int i = 0; i < 8; ++i) {
        const SoundInstance either = Play("event:/Either");
        RunSeconds(0.5f);
        // After half a second only the 1 s clip still plays, so this tells which one was picked.
        // With two clips, never repeating means strict alternation. The empty optional differs
        // from either value in the first round.
        EXPECT_NE(std::exchange(wasLong, either.IsPlaying()), either.IsPlaying());
    }
}

TEST_F(Sound, AnEmitterTakesItsLoopWithItButNotAOneShot) {
    // An explicit Play works on an inactive object too, and both cases must end alike.
    for (const bool active : {true, false}) {
        SceneObject& object = Spawn(fmt::format(R"(
active: {}
components:
  - SoundEmitter: {{event: "event:/Motor"}}
  - SoundEmitter: {{event: "event:/Ping"}})",
                                                active));
        for (const Ref<SoundEmitter>& emitter : object.GetComponents<SoundEmitter>()) {
            emitter->Play();
        }
        Destroy(object);
        // At 0.17 s the loop has stopped with its object, while the 0.2 s Ping is still sounding
        // on its own.
        RunSeconds(0.17f);
        EXPECT_EQ(Service<Mixer>().PlaybackCount(), 1u);
        RunSeconds(0.1f);
        EXPECT_EQ(Service<Mixer>().PlaybackCount(), 0u);
    }
}

TEST_F(Sound, AWrongPathIsReportedOnceAndPlaysNothing) {
    // The second round repeats each wrong path, and the list below must still hold one complaint
    // for each.
    for (int i = 0; i < 2; ++i) {
        EXPECT_FALSE(Play("").IsValid());
        EXPECT_FALSE(Play("event:/Pong").IsValid());
        SoundBus::Find("bus:/Mister").SetVolume(0.0f);
    }
    EXPECT_THAT(TakeComplaints(),
                ElementsAre(HasSubstr("no sound event 'event:/Pong'; did you mean"),
                            HasSubstr("no bus 'bus:/Mister'; did you mean 'bus:/Master'?")));
}

}  // namespace
}  // namespace engine
