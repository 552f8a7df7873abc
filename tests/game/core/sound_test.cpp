/*
 * Checks sound from bus volumes down to single playbacks, against a small bank written by the
 * fixture. SoundMgr carries the settings to the buses and works through requests for background
 * music, while components play events from scene objects. Results are read back from the mixer as
 * loudness and playback counts, so the tests run frames or seconds to let requests and fades take
 * effect.
 */
#include "engine/audio/mixer.h"
#include "game/core/sound/control_fmod_parameter.h"
#include "game/core/sound/sound_mgr.h"
#include "game/core/sound/sound_player.h"
#include "game/core/sound/trigger_fmod.h"
#include "game/data/saves/setting_data.h"
#include "game_support/game_test.h"

namespace game {
namespace {

constexpr char kDay[] = "event:/Day";
constexpr char kNight[] = "event:/Night";
constexpr char kClick[] = "event:/Click";

class Sounds : public GameTest {
protected:
    Sounds() {
        UseShipped("Sound/Mix.buses.yaml");
        UseShipped("Sound/UI/Click.sound");
        // Both parameters of Day map 0..1 straight to volume and start at 1, so its loudness is
        // sun times wind. That makes a parameter change measurable.
        WriteResource("Test.bank.yaml", R"(
bus: bus:/Master/Background
events:
  event:/Click: {clips: [Sound/UI/Click], range: [0, 10]}
  event:/Night: {clips: [Sound/UI/Click], loop: true}
  event:/Day:
    clips: [Sound/UI/Click]
    loop: true
    parameters:
      sun: {initial: 1, volume: [[0, 0], [1, 1]]}
      wind: {initial: 1, volume: [[0, 0], [1, 1]]}
)");
    }

    static SoundMgr& Manager() { return SoundMgr::Instance(); }
    static engine::Mixer& Mixer() { return engine::Service<engine::Mixer>(); }
    static auto& Entry(std::string_view path) {
        return *engine::Service<engine::SoundLibrary>().Find(path);
    }
    static float Loudness(std::string_view path) { return Mixer().Loudness(*Entry(path).event); }
    static float Volume(std::string_view bus) { return engine::SoundBus::Find(bus).Volume(); }
};

TEST_F(Sounds, TheBusesFollowTheSettingsOnceTheyAreLoaded) {
    // The manager has to exist before the profile event is sent, or it could not hear it. A
    // setting changed before that event leaves the bus at 1; later changes reach it at once.
    Manager();
    SettingData::Instance().SetBackgroundVolume(0.3f);
    EXPECT_EQ(Volume("bus:/Master/Background"), 1.0f);
    EventMgr::Send(EventList::OnProfileDataLoaded);
    EXPECT_EQ(Volume("bus:/Master/Background"), 0.3f);

    SettingData::Instance().SetBackgroundVolume(0.0f);
    SettingData::Instance().SetEffectVolume(0.6f);
    EXPECT_EQ(Volume("bus:/Master/Background"), 0.0f);
    EXPECT_EQ(Volume("bus:/Master/AllEffect/Effect"), 0.6f);
    // The effect volume goes to the two child buses, while AllEffect itself stays at 1.
    EXPECT_EQ(Volume("bus:/Master/AllEffect/Ui"), 0.6f);
    EXPECT_EQ(Manager().AllEffectBus().Volume(), 1.0f);
}

TEST_F(Sounds, AChangeOfMusicWaitsForTheFadesBeforeItAndCrossFadesInRealTime) {
    // With the time scale at 0 the game stands still, so a fade that moves at all runs on real
    // time.
    engine::Time::SetScale(0.0f);
    Manager().PlayBackground(kDay);
    Manager().PlayBackground(kNight);
    // A request does not start within the call itself; it waits for a frame to run.
    EXPECT_EQ(Entry(kDay).playCount, 0);
    RunSeconds(1.5f);
    EXPECT_NEAR(Loudness(kDay), 0.5f, 0.02f);
    EXPECT_EQ(Entry(kNight).playCount, 0);

    RunSeconds(2.5f);
    // Fades take 3 s here. Night starts when Day's fade-in ends at 3 s, so at 4 s it is a third of
    // the way up and Day a third of the way down.
    EXPECT_NEAR(Loudness(kDay), 0.67f, 0.02f);
    EXPECT_NEAR(Loudness(kNight), 0.33f, 0.02f);
    RunSeconds(2.2f);
    EXPECT_EQ(Loudness(kNight), 1.0f);
    EXPECT_EQ(Mixer().PlaybackCount(), 1u);
}

TEST_F(Sounds, TheSameMusicOnlyGetsItsParametersAndTheSecondOnlyWithTheFirst) {
    Manager().PlayBackground(kDay, "", 0.0f, 0.0f, 0.0f, "wind", 0.5f);
    Manager().PlayBackground(kDay, "", 0.0f, 3.0f, 3.0f, "wind", 0.1f);
    Manager().PlayBackground(kDay, "sun", 0.5f, 3.0f, 3.0f, "wind", 0.8f);
    // Starting Day applies wind alone: 1 * 0.5. The second call names no first parameter, so its
    // wind of 0.1 is ignored. The third sets both: 0.5 * 0.8 = 0.4.
    for (const float loudness : {0.5f, 0.5f, 0.4f}) {
        RunFrames();
        EXPECT_NEAR(Loudness(kDay), loudness, 0.001f);
    }
    EXPECT_EQ(Entry(kDay).playCount, 1);
    EXPECT_TRUE(WasLogged("播放背景音乐:event:/Day sun=>0.5"));
}

TEST_F(Sounds, MusicEndsByClearingOrByAnEmptyPathAndAMissingOneHoldsNothingUp) {
    // Clearing while nothing plays must not wait out its 5 s, and the missing event must not block
    // the queue. Otherwise three frames would not bring Day to full volume.
    Manager().ClearBackground(5.0f);
    Manager().PlayBackground("event:/Missing");
    Manager().PlayBackground(kDay, "", 0.0f, 0.0f);
    RunFrames(3);
    EXPECT_EQ(Loudness(kDay), 1.0f) << "a fade-in of 0 ends at full volume";
    EXPECT_EQ(TakeComplaints().size(), 1u);

    Manager().ClearBackground(0.0f);
    RunFrames();
    EXPECT_EQ(Mixer().PlaybackCount(), 0u);

    Manager().PlayBackground(kDay, "", 0.0f, 0.0f);
    // The last argument is the fade-out that counts here: half the loudness is left after 0.5 s of
    // 1 s, and by 1.1 s the playback is gone.
    Manager().PlayBackground("", "", 0.0f, 3.0f, 1.0f);
    RunSeconds(0.5f);
    EXPECT_NEAR(Loudness(kDay), 0.5f, 0.04f);
    RunSeconds(0.6f);
    EXPECT_EQ(Mixer().PlaybackCount(), 0u);
}

TEST_F(Sounds, TheMasterVolumeComesBackInTenSteps) {
    Manager().Master().SetVolume(0.0f);
    Manager().ResumeAllVolum();
    // Samples fall midway between the steps, at 0.95 s, 1.05 s and so on, so frame rounding cannot
    // tip them. The volume is still 0 at 0.95 s and reaches 1 by 1.95 s; the message follows one
    // step later.
    RunSeconds(0.95f);
    for (int step = 0; step <= 10; ++step) {
        EXPECT_NEAR(Volume("bus:/Master"), 0.1f * step, 0.001f);
        EXPECT_FALSE(WasLogged("完全恢复音效"));
        RunSeconds(0.1f);
    }
    EXPECT_TRUE(WasLogged("完全恢复音效"));
}

TEST_F(Sounds, ATriggerRestartsOnlyWhenForcedAndIgnoresBadSlots) {
    engine::SceneObject& object = Spawn(R"(
components:
  - SoundEmitter: {event: "event:/Day"}
  - SoundEmitter: {event: "event:/Night"}
  - TriggerFMOD: {_target: ., _targetN: [~, ".:SoundEmitter#2"]})");
    TriggerFMOD& trigger = *object.GetComponent<TriggerFMOD>();
    // Slot 0 is null, and -1 and 2 lie outside the list, so index 1 alone reaches Night. Asking
    // for it twice, like calling PlayFmod five times, starts it once.
    for (const int index : {-1, 0, 1, 1, 2}) {
        trigger.PlayFmod();
        trigger.PlayInCode(index);
    }
    EXPECT_EQ(Entry(kDay).playCount, 1);
    EXPECT_EQ(Entry(kNight).playCount, 1);
    for (const int index : {-1, 0, 1, 2}) {
        // Forcing restarts Night although it is already playing, which takes its count from 1 to
        // 2.
        trigger.ForcePlayInCode(index);
        trigger.StopInCode(index);
    }
    EXPECT_EQ(Entry(kNight).playCount, 2);

    trigger.SStopFmod();
    // After the stop one of the two emitters is gone, and PlayFmod then has nothing to start.
    RunSeconds(0.2f);
    trigger.PlayFmod();
    EXPECT_EQ(object.GetComponents<engine::SoundEmitter>().size(), 1u);
    EXPECT_EQ(Mixer().PlaybackCount(), 0u);
}

TEST_F(Sounds, AControlSteersTheParametersThatItsEmitterDeclares) {
    engine::SceneObject& object = Spawn(R"(
components:
  - ControlFmodParameter: {studioEventEmitter: ., FmodParameter1: 0.5, FmodParameter2: 0.4}
  - SoundEmitter: {event: "event:/Day", playOnEnable: true, parameters: [name: wind, name: sun]})");
    RunFrames();
    // Values go to the emitter's parameters by position: wind gets 0.5 and sun 0.4, giving 0.2.
    // GetName counts from 0 in the emitter's order, not the bank's, which lists sun first.
    EXPECT_NEAR(Loudness(kDay), 0.2f, 0.001f);

    const ControlFmodParameter& control = *object.GetComponent<ControlFmodParameter>();
    EXPECT_EQ(control.GetName(1), "sun");
    EXPECT_EQ(control.GetName(2), "未知参数2");
    engine::Destroy(control.studioEventEmitter);
    RunFrames(2);
    EXPECT_EQ(control.GetName(0), "未配置控制目标");

    EXPECT_THROW(Spawn("components: [ControlFmodParameter: {studioEventEmitter: .}, SoundEmitter]"),
                 std::invalid_argument);
}

TEST_F(Sounds, APlayerSoundsOnceAtItsObject) {
    Spawn("components: [SoundListener]");
    engine::SceneObject& object =
        Spawn("{position: [4, 0], components: [SoundPlayer, SoundPlayerCompatible]}");
    object.GetComponent<SoundPlayer>()->PlayInstance("");
    object.GetComponent<SoundPlayer>()->PlayInstance(kClick);
    object.GetComponent<SoundPlayerCompatible>()->SoundPlayer_PlayInstance(kClick);
    EXPECT_EQ(Entry(kClick).playCount, 2);
    // The listener is 4 away in a range of 0 to 10, which leaves 1 - 4/10 = 0.6. The empty path
    // above adds no playback.
    EXPECT_NEAR(Loudness(kClick), 0.6f, 0.001f);
    RunSeconds(1.0f);
    EXPECT_EQ(Mixer().PlaybackCount(), 0u);
}

}  // namespace
}  // namespace game
