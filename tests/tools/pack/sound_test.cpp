/*
 * Builds sound sources into a store and checks what comes out: recipes for sox, recordings, banks
 * of events and the emitters that name them. Mistakes builds and then checks the store, so a test
 * writes its sources first, calls it, and then either reads the finished clips back as samples or
 * compares the complete list of messages.
 */
#include "engine/audio/sound_clip.h"
#include "engine/audio/types.h"
#include "pack/packer.h"
#include "pack/sound/wave.h"
#include "support/engine_test.h"

namespace pack {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class SoundPacker : public engine::EngineTest {
protected:
    void WriteSource(std::string_view file, std::string_view text) {
        engine::WriteWholeFile(source.Path() / file, text);
    }
    std::vector<std::string> Mistakes() {
        _result = BuildStore(source.Path(), StoreFolder());
        CheckStore(_result.problems);
        return _result.problems.Lines();
    }

    engine::TemporaryFolder source;

private:
    PackResult _result;
};

TEST_F(SoundPacker, CooksTunesAndLoopsTheSameEveryTime) {
    // beep and hiss serve only as ingredients, so Tune alone becomes a file. Its notes start half
    // a second apart: a beep at 0, a rest at 0.5 and two beeps at once at 1.0, with the hiss laid
    // over from 0.3.
    WriteSource("Sound/Tunes.sox", R"(# Ingredients make no clips.
beep = synth 0.2 sine $note vol 0.25
hiss = synth 0.1 whitenoise vol 0.01 channels 2
Tune = notes beep 0.5 A4 .   # a rest
    A4+A4 | mix hiss@0.3 | loop 1.1
)");
    ASSERT_THAT(Mistakes(), IsEmpty());
    EXPECT_THAT(engine::ListFiles(StoreFolder()), ElementsAre(".manifest", "Sound/Tune.sound"));

    const std::filesystem::path file = StoreFolder() / "Sound/Tune.sound";
    const Wave tune = Wave::ReadWav(file);
    ASSERT_EQ(tune.channels, 2);
    // The loop of 1.1 seconds at 44100 frames a second.
    ASSERT_EQ(tune.Frames(), 48510u);
    const auto peakInTenth = [&](int tenth) {
        constexpr int kSamples = 2 * Wave::kRate / 10;
        return std::ranges::max(std::span(tune.samples).subspan(tenth * kSamples, kSamples));
    };
    // The chord starts at 1.0 and lasts 0.2 seconds, but the loop ends at 1.1. Its second half is
    // added to the start, where 0.25 of the first beep and 2 * 0.25 of the chord make 0.75.
    EXPECT_NEAR(peakInTenth(0), 0.75f, 0.01f) << "the last chord rings on into the beginning";
    EXPECT_NEAR(peakInTenth(1), 0.25f, 0.01f);
    EXPECT_NEAR(peakInTenth(3), 0.01f, 0.002f);
    EXPECT_EQ(peakInTenth(5), 0.0f);
    EXPECT_NEAR(peakInTenth(10), 0.5f, 0.01f);

    // With its output gone the tune has to be cooked again, and even the white noise must come out
    // sample for sample the same.
    std::filesystem::remove(file);
    ASSERT_THAT(Mistakes(), IsEmpty());
    EXPECT_TRUE(Wave::ReadWav(file).samples == tune.samples);
}

TEST_F(SoundPacker, KeepsLongClipsSmallAndAsLong) {
    WriteSource("Sound/Long.sox", R"(Drone = synth 9 sine 220 vol 0.5 channels 2
Blip = synth 8 sine 220 vol 0.5 channels 2)");
    ASSERT_THAT(Mistakes(), IsEmpty());
    const std::string drone = engine::ReadWholeFile(StoreFolder() / "Sound/Drone.sound").value();
    const std::string blip = engine::ReadWholeFile(StoreFolder() / "Sound/Blip.sound").value();
    // Both files end in .sound, so only the first bytes tell the format: Ogg for nine seconds,
    // FLAC for eight.
    EXPECT_TRUE(drone.starts_with("OggS"));
    EXPECT_TRUE(blip.starts_with("fLaC"));
    EXPECT_LT(drone.size() * 4, blip.size()) << "a second more in a quarter of the bytes";

    const Wave wave = Wave::ReadWav(StoreFolder() / "Sound/Drone.sound");
    EXPECT_EQ(wave.Frames(), 9u * Wave::kRate);
    EXPECT_NEAR(std::ranges::max(wave.samples), 0.5f, 0.02f);
    EXPECT_DOUBLE_EQ(engine::Resources().Load<engine::SoundClip>("Sound/Drone")->seconds, 9.0);
}

TEST_F(SoundPacker, ReportsEachWrongRecipeAtItsLine) {
    // Recipe G plays two tones of 0.8 together, a peak of 1.6, and 20 * log10(1.6) is 4.1 dB above
    // full scale.
    const std::pair<std::string, std::string> cases[] = {
        {"A = synht 1 sine 440", "unknown effect 'synht'; did you mean 'synth'?"},
        {"B = synth 0.1 sine 440 lowpass", "sox FAIL lowpass"},
        {"C = synth 0.1 sine 440 gain 6", "sox WARN gain: gain clipped"},
        {"D = synth sine 440 vol 0.5", "it does not end"},
        {"E = mix nothing", "there is no sound 'nothing' above"},
        {"F = mix tone@soon", "'soon' is not a time in seconds"},
        {"G = mix tone tone", "it clips by 4.1 dB"},
        {"H = notes harp 1 A4 X9", "'X9' on 'harp': sox FAIL"},
        {"I = mix tone | ", "a '|' needs something on both sides"},
        {"J = mix tone@1e9", "it is longer than"},
        {"K = /tmp/file.wav synth 1", "unknown effect"},
        {"L = synth 1 spectrogram -o x.png", "a recipe cannot use 'spectrogram'"},
        {"M = synth 1 sine $(reboot)", "sox FAIL synth"},
        {"../N = mix tone", "expected 'name = effects'"},
        {"tone = synth 1", "there is a recipe 'tone' already"},
    };
    std::string text = "tone = synth 0.1 sine 440 vol 0.8\nharp = synth 0.1 sine $note vol 0.1\n";
    std::vector<testing::Matcher<std::string>> expected;
    for (const auto& [recipe, mistake] : cases) {
        text += recipe + "\n";
        expected.push_back(HasSubstr(fmt::format("Bad.sox:{}: {}", expected.size() + 3, mistake)));
    }
    // It mixes a recipe that has failed already, and must add no message of its own: the matcher
    // allows only those of the cases.
    WriteSource("Bad.sox", text + "Spoilt = mix A\n");
    EXPECT_THAT(Mistakes(), testing::ElementsAreArray(expected));
}

TEST_F(SoundPacker, ChecksRecordingsBanksAndEmitters) {
    engine::RegisterAudioTypes(Types());
    Wave{.samples = {0.5f, -0.5f}}.WriteWav(source.Path() / "Tick.wav");
    WriteSource("Noise.ogg", "OggS, but no more");
    WriteSource("Sound/Mix.buses.yaml", "Master:");
    WriteSource("A.bank.yaml", "bus: bus:/Master\nevents:\n  event:/Tick: {clips: [Tick]}");
    WriteSource("B.bank.yaml", R"(bus: bus:/Mister
events:
  event:/Tick: {clips: [Tock]}
  Bare: {clips: [Tick], range: [5, 1]})");
    WriteSource("Clock.yaml", "components:\n  - SoundEmitter: {event: 'event:/Tack'}");
    EXPECT_THAT(
        Mistakes(),
        UnorderedElementsAre(
            "Noise.ogg:1: it is neither a WAV nor an Ogg file",
            "B.bank.yaml:1: there is no bus 'bus:/Mister'; did you mean 'bus:/Master'?",
            "B.bank.yaml:3: 'event:/Tick' is in A.bank.yaml already",
            HasSubstr("B.bank.yaml:3: there is no resource 'Tock'"),
            "B.bank.yaml:4: the path 'Bare' must begin with 'event:/'",
            testing::AllOf(HasSubstr("B.bank.yaml:4: "), HasSubstr("'range' is two distances")),
            testing::AllOf(HasSubstr("Clock.yaml:2: "),
                           HasSubstr("no sound event 'event:/Tack'"))));
}

}  // namespace
}  // namespace pack
