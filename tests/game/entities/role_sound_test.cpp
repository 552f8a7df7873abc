/*
 * Checks which sound a role's steps and loops use, and when those sounds start and end. The
 * fixture writes a small bank, tables, a level and a role, starts the world with them, and leaves
 * Brask on the ground whose id the role's sound table knows. The tests then drive the role through
 * input, entity events, animations and direct calls. They read the outcome from the sound
 * component, which names the event chosen for a mode, and from the library and mixer, which tell
 * what was played. Play counts add up over a test, so a check needs a count taken before or an
 * event not yet played.
 */
#include "engine/audio/mixer.h"
#include "engine/audio/sound_library.h"
#include "engine/object/scene.h"
#include "game/core/input/game_input_manager.h"
#include "game/core/role_ids.h"
#include "game/data/saves/profile_data.h"
#include "game/entities/components/model_component.h"
#include "game/entities/components/role_sound_component.h"
#include "game/entities/components/role_sound_model_player.h"
#include "game/entities/entity_component.h"
#include "game/entities/ground/ground_markers.h"
#include "game/entities/role_controller.h"
#include "game/world/game_manager.h"
#include "game_support/entry_test.h"

namespace game {
namespace {

using Mode = RoleSoundComponent::Mode;

// These names have to match the events in Test.bank.yaml and in the role's _configs below, as
// Plays and IsPlaying dereference whatever the library finds for them.
constexpr char kStep[] = "event:/Step";
constexpr char kRun[] = "event:/Run";
constexpr char kClimb[] = "event:/Climb";

/// Brask on a floor of three grounds: one of the table's (id 3) from -5 to 5, one that the table
/// lacks (id 7) to its left, and one without a marker to its right.
class RoleSounds : public EntryTest {
protected:
    RoleSounds() {
        for (const char* path : {"Roles/Role.yaml", "Roles/Figure.yaml", "Roles/Puppet.anim.yaml",
                                 "Art/Roles", "Settings", "UI", "Sprites", "Fonts", "Materials",
                                 "Shaders", "Sound/Mix.buses.yaml", "Sound/UI/Click.sound"}) {
            UseShipped(path);
        }
        // Step and Run share one clip yet are counted apart, because playCount belongs to the
        // event. Climb is the one that loops, so it sounds until something stops it.
        WriteResource("Test.bank.yaml", R"(
bus: bus:/Master/AllEffect/Effect
events:
  event:/Step: {clips: [Sound/UI/Click]}
  event:/Run: {clips: [Sound/UI/Click]}
  event:/Climb: {clips: [Sound/UI/Click], loop: true})");
        WriteTable("ChapterConfig", "id,default_scene,default_role\n101,1,1");
        WriteTable("SceneConfig", "id,path,chapter\n1,Flat,101\n1000,Events,0");
        WriteTable("EntityConfig", "id,path\n1,Walker\n101,Walker");
        WriteResource("UI/GamePanel.yaml", "template: UI/FPSPanel");
        WriteResource("Events.yaml", "components: [SceneInfo]");
        // Each floor is a box one high, shifted down by half, so its top lies at y = 0. Odd, 20
        // wide around -15, covers -25 to -5, and Plain covers 5 to 25, which leaves x = 40 above
        // nothing. Ladder and Rungs have no collider; they are objects to hand to Use, one with a
        // marker and one without.
        WriteResource("Flat.yaml", R"(
components: [SceneInfo: {_runMode: Run}]
children:
  - {name: Boards, layer: 13, tag: Ground,
     components: [BoxCollider: {size: [10, 1], offset: [0, -0.5]}, SoundMaterial: {_groundId: 3}]}
  - {name: Odd, layer: 13, tag: Ground, position: [-15, 0],
     components: [BoxCollider: {size: [20, 1], offset: [0, -0.5]}, SoundMaterial: {_groundId: 7}]}
  - {name: Plain, layer: 13, tag: Ground, position: [15, 0],
     components: [BoxCollider: {size: [20, 1], offset: [0, -0.5]}]}
  - {name: Ladder, components: [SoundMaterial: {_groundId: 3}]}
  - {name: Rungs})");
        // Of these clips only move carries foot events, at 0.1 and 0.35 of its 0.5 seconds.
        WriteResource("Walker.anim.yaml", R"(
clips:
  idle: {loop: true, length: 2}
  move:
    loop: true
    length: 0.5
    events: [{time: 0.1, method: PlayFootSound}, {time: 0.35, method: PlayFootSound}]
  run: {loop: true, length: 0.5}
  climb: {loop: true, length: 1})");
        WriteResource("Walker.yaml", R"(
template: Roles/Role
components:
  - PropertyComponent: {_moveSpeed: 0.5, _runSpeed: 1}
  - RoleSoundComponent:
      _configs:
        - {_groundId: 3, _walkEvent: "event:/Step", _runEvent: "event:/Run", _ladderEvent: "event:/Climb"}
children: [{name: Model, components: [Animator: {controller: Walker}, RoleSoundModelPlayer]}])");
        Restart();  // For the sound library to find the bank.
        SpawnEntry();
        ProfileData::Instance().Rebuild();
        GameManager::Instance().StartWorld(GameManager::kFirstChapter, true);
        RunSeconds(1.0f);
    }

    static RoleController& Brask() { return *RoleController::Find(kBraskId); }
    static RoleSoundComponent& Sounds() { return *Brask().RoleSoundCom; }
    static RoleSoundModelPlayer& Player() {
        return *Brask().ModelCom->Model()->GetComponent<RoleSoundModelPlayer>();
    }
    static int Plays(std::string_view event) {
        return engine::Service<engine::SoundLibrary>().Find(event)->playCount;
    }
    static bool IsPlaying(std::string_view event) {
        return engine::Service<engine::Mixer>().IsPlaying(
            *engine::Service<engine::SoundLibrary>().Find(event)->event);
    }
    // The frames after the jump let the component look at the ground again before its answer is
    // read.
    void StandAt(float x) {
        Brask().GetTransform().SetPosition(engine::Vec2(x, 0.0f));
        RunSeconds(0.2f);
    }
    // Hands over the transform, which every object has, so that an object without a SoundMaterial
    // can be used too.
    void Use(EntityEventList event, std::string_view object) {
        engine::Ref<engine::Component> used = &engine::FindObject(object)->GetTransform();
        Brask().EntityCom().SendEvent(event, used);
    }
};

TEST_F(RoleSounds, FootstepsFollowTheTableRowOfTheGroundUnderfoot) {
    const struct {
        float x;
        const char* walk;
        const char* run;
    } grounds[] = {{0.0f, kStep, kRun}, {-8.0f, "", ""}, {8.0f, "", ""}, {40.0f, "", ""}};
    for (const auto& ground : grounds) {
        StandAt(ground.x);
        EXPECT_EQ(Sounds().EventOf(Mode::Walk), ground.walk) << ground.x;
        EXPECT_EQ(Sounds().EventOf(Mode::Run), ground.run) << ground.x;
        EXPECT_EQ(Sounds().EventOf(Mode::FallGround), "") << "the table gives no landing";
    }
    // Relies on the loop having left the role at its last place, x = 40.
    EXPECT_FALSE(Sounds().GetSpacialGround()) << "nothing below within reach";

    StandAt(0.0f);
    const int steps = Plays(kStep);
    Brask().SetRunMode(RoleController::RunModeEnum::FastMove);
    Sounds().PlayFootSound();
    EXPECT_EQ(Plays(kStep), steps + 1) << "a fast move steps as a walk";
    Brask().SetRunMode(RoleController::RunModeEnum::Run);
    Sounds().PlayFootSound();
    EXPECT_EQ(Plays(kRun), 1);
}

TEST_F(RoleSounds, EachStepOfTheWalkSoundsOnceThoughTheClipIsSetEveryFrame) {
    // Even at the run speed of 1, the 3.1 seconds from here would end near -0.9, still on the
    // ground that has a row.
    StandAt(-4.0f);
    GameState::Flags().MoveDirection = {1.0f, 0.0f};
    GameState::Flags().IsMoveKeyDown = true;
    GameInputManager::Instance().SendEvent({.Value2 = {1.0f, 0.0f}, .KeyState = KeyState::Down});
    RunSeconds(0.1f);
    const int before = Plays(kStep);
    // Six loops of 0.5 seconds give 12 steps. If setting the clip each frame restarted it, it
    // would not reach its first mark at 0.1 and the count would stand still.
    RunSeconds(3.0f);
    // Two steps a loop of just over half a second.
    EXPECT_THAT(Plays(kStep) - before, testing::AllOf(testing::Ge(10), testing::Le(13)));
}

TEST_F(RoleSounds, LaddersAndBoxesSoundByTheirOwnMarkers) {
    Use(EntityEventList::StartLadder, "Rungs");
    EXPECT_EQ(Sounds().EventOf(Mode::Ladder), "") << "a ladder without a marker is silent";
    Use(EntityEventList::StartLadder, "Ladder");
    EXPECT_EQ(Sounds().EventOf(Mode::Ladder), kClimb);
    Brask().EntityCom().SendEvent(EntityEventList::EndLadder);
    EXPECT_EQ(Sounds().EventOf(Mode::Ladder), "");
    // The marker has a row here, so the empty name comes from the row and not from a missing
    // marker.
    Use(EntityEventList::StartPushBox, "Ladder");
    EXPECT_EQ(Sounds().EventOf(Mode::Box), "") << "its row has no box sound";
}

TEST_F(RoleSounds, ALoopIsTheFocusedRolesStaysWhereItBeganAndEndsWithTheRole) {
    Use(EntityEventList::StartLadder, "Ladder");
    Sounds().PlayLoop(Mode::Ladder);
    ASSERT_TRUE(Sounds().IsLoop(Mode::Ladder));
    EXPECT_TRUE(IsPlaying(kClimb));
    Sounds().PlayLoop(Mode::Ladder);
    EXPECT_EQ(Plays(kClimb), 2) << "a second loop replaces the first";
    Sounds().StopLoop(Mode::Ladder);
    RunFrames(2);
    EXPECT_FALSE(Sounds().IsLoop(Mode::Ladder));
    EXPECT_FALSE(IsPlaying(kClimb));

    GameManager::Instance().CreateEntity(kVelmorId, {1.0f, 0.0f, 0.0f});
    RunSeconds(0.5f);
    RoleController& velmor = *RoleController::Find(kVelmorId);
    engine::Ref<engine::Component> ladder =
        engine::FindObject("Ladder")->GetComponent<SoundMaterial>();
    // With the marker handed over, a refused loop can be put down to the focus and not to a
    // missing ladder sound.
    velmor.EntityCom().SendEvent(EntityEventList::StartLadder, ladder);
    velmor.RoleSoundCom->PlayLoop(Mode::Ladder);
    EXPECT_FALSE(velmor.RoleSoundCom->IsLoop(Mode::Ladder)) << "Velmor is not the focused role";
    const int steps = Plays(kStep);
    // Velmor stands near x = 1, on the ground with id 3, so a walk sounds as kStep.
    velmor.RoleSoundCom->PlaySound(Mode::Walk);
    EXPECT_EQ(Plays(kStep), steps + 1) << "but makes single sounds";

    Sounds().PlayLoop(Mode::Ladder);
    // From here Brask() and Sounds() have no role to return, so the mixer alone is asked.
    engine::Destroy(&Brask().Owner());
    RunFrames(2);
    EXPECT_FALSE(IsPlaying(kClimb)) << "nothing else would ever stop it";
}

TEST_F(RoleSounds, ALoopBoundToAStateEndsWithItOrWithTheModel) {
    Use(EntityEventList::StartLadder, "Ladder");
    Brask().PlayAnimation("climb", false, true, false);
    // The animator has to be in climb before the loop is bound to that state.
    RunFrames(1);
    Player().PlayRoleLoopSoundAndBindAnimation(Mode::Ladder);
    // Unlike PlayLoop, which starts over and counts twice, this call leaves a running loop alone.
    Player().PlayRoleLoopSoundAndBindAnimation(Mode::Ladder);
    EXPECT_EQ(Plays(kClimb), 1) << "a running loop is not started again";
    RunFrames(5);
    EXPECT_TRUE(Sounds().IsLoop(Mode::Ladder));
    // Leaving the climb state is what ends the loop here, without a call to StopLoop.
    Brask().StopAnimation();
    RunFrames(2);
    EXPECT_FALSE(Sounds().IsLoop(Mode::Ladder));

    Brask().PlayAnimation("climb", false, true, false);
    RunFrames(1);
    Player().PlayRoleLoopSoundAndBindAnimation(Mode::Ladder);
    Brask().ModelCom->Model()->SetActive(false);
    RunFrames(2);
    EXPECT_FALSE(Sounds().IsLoop(Mode::Ladder)) << "the routine that would end it has died";
}

}  // namespace
}  // namespace game
