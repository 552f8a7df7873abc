/*
 * Moves the player between small levels and checks what comes along, what is remembered and what a
 * failed trip leaves alone. Teleport waits until a trip has settled; tests that must look midway
 * start the trip through Game() and stop with RunUntil at a visible sign, such as the loading
 * panel or the new level's number. Global states, item counts, positions and log complaints serve
 * as the evidence.
 */
#include "engine/object/scene.h"
#include "engine/render/sprite_renderer.h"
#include "game/scene/doors/scene_door.h"
#include "game/scene/scene_info.h"
#include "game/ui/panels/game_ui.h"
#include "game/world/scene_remote_mgr.h"
#include "game_support/world_test.h"

namespace game {
namespace {

using testing::Contains;
using testing::HasSubstr;

class Travel : public WorldTest {
protected:
    void Teleport(int level, std::string door = "Gate") {
        Game().TeleportScene({.sceneId = level, .targetDoorName = std::move(door)});
        Settle();
    }
    static RoleController& AddFollower() {
        Game().CreateEntity(kVelmorId, {0.5f, 0.0f, 0.0f});
        // Find is dereferenced at once, so the entity has to exist as soon as CreateEntity
        // returns.
        RoleController::Find(kVelmorId)->FollowTarget(kBraskId);
        return *RoleController::Find(kVelmorId);
    }
};

TEST_F(Travel, TakesFollowersAlongAndFindsALevelAsItWasLeft) {
    WriteLevel("Shore", "- {name: Crate, components: [SaveObject]}");
    StartGame();
    AddFollower();
    InLevel("Crate").SetActive(false);
    Teleport(kCellar);
    EXPECT_EQ(Level(), kCellar);
    EXPECT_NEAR(X(), 5.0f, 0.01f);
    EXPECT_NEAR(X(kVelmorId), 4.5f, 0.2f);

    // A role that no longer follows stays in the cellar, so back on the shore the player's is the
    // one RoleController left.
    RoleController::Find(kVelmorId)->CancelFollowTarget();
    Teleport(kShore);
    EXPECT_FALSE(InLevel("Crate").IsActiveSelf());
    EXPECT_FALSE(Game().FindEntityInstance(kVelmorId));
    EXPECT_EQ(engine::FindComponents<RoleController>().size(), 1u);

    // A door that the level lacks is named in the log, and the role stands where the level puts
    // one, rather than at its origin; within a level it stays where it was.
    Teleport(kCellar, "No such door");
    EXPECT_THAT(TakeComplaints(), Contains(HasSubstr("No such door")));
    EXPECT_NEAR(X(), 5.0f, 0.01f);
    // The follower who was left here is found again where he stood, half a unit from the player's
    // arrival point.
    EXPECT_NEAR(X(kVelmorId), 4.5f, 0.2f);
    // 3 is neither the arrival point (5) nor the origin (0), so the check below can tell that the
    // role was not moved.
    RoleController::Find(kBraskId)->GetTransform().SetPosition({3.0f, 0.0f, 0.0f});
    Teleport(0, "No such door");
    EXPECT_THAT(TakeComplaints(), Contains(HasSubstr("No such door")));
    EXPECT_NEAR(X(), 3.0f, 0.01f);
    // Hiding must outlast the level too: after a trip out and back the entity is still gone.
    Game().HideEntity(kVelmorId);
    Teleport(kShore);
    Teleport(kCellar);
    EXPECT_FALSE(Game().FindEntityInstance(kVelmorId));
}

TEST_F(Travel, WalksThroughDoorsAndStartsTheArrivalEventIfItsConditionHolds) {
    WriteLevel("Shore", R"(
- {name: Hatch, position: [2, 0], components: [SceneDoor]}
- name: Porch
  components:
    - SceneDoor:
        _teleportEventConditions: [StateCondition: {_stateType: GlobalState, _stateId: 40}]
        _teleportEvent:
          - SetStateAction: {_stateType: GlobalState, _stateId: 40, _operation: Plus, _value: 1}
          - SetStateAction: {_stateType: GlobalState, _stateId: 41, _value: 1, _enabled: false})");
    StartGame();
    Game().TeleportScene(0, "Porch", "Hatch", true, {}, 0);
    // The loading panel marks the middle of the trip: the role has walked to Hatch at x = 2 but
    // has not yet been set down at Porch, x = 0.
    RunUntil([] { return GameUI::IsShown("LoadingTips"); });
    EXPECT_NEAR(X(), 2.0f, 0.1f);
    Settle();
    EXPECT_NEAR(X(), 0.0f, 0.01f);
    Teleport(kShore, "Porch");
    // Porch is reached twice, yet Plus has added 1 just once, because the condition reads the same
    // state that the event changes. The disabled action in that event leaves state 41 at 0.
    EXPECT_EQ(Game().GetGlobalState(40), 1);
    EXPECT_EQ(Game().GetGlobalState(41), 0);
}

TEST_F(Travel, ATargetThatCannotBeLoadedLeavesThePlayerWhereHeIs) {
    StartGame();
    // No row, no template, and no row for its chapter.
    for (const int level : {404, 4, 5}) {
        Teleport(level);
        // The expected text is Chinese for "failed".
        EXPECT_THAT(TakeComplaints(), Contains(HasSubstr("失败")));
        EXPECT_EQ(Level(), kShore);
        EXPECT_NEAR(X(), 1.0f, 0.01f);
    }
    Game().SwitchScene(404, {}, true);
    Settle();
    Game().StartWorld(404);
    Settle();
    // The loop has taken its own complaints, so these two come from the switch and the new world
    // alone. The running game must survive both, with its panel still shown.
    EXPECT_EQ(TakeComplaints().size(), 2u);
    EXPECT_NEAR(X(), 1.0f, 0.01f);
    EXPECT_TRUE(GameUI::IsShown("GamePanel"));
}

TEST_F(Travel, ANewChapterKeepsOnlyTheDialoguesAndCanBeReloadedAtOnce) {
    StartGame();
    Game().SetGlobalState(40, 1);
    Game().GainItemCount(1, 1);
    TheWorld().RecordDialog("hello");
    // Held weakly so that the test does not keep the old world alive; it expires once the last
    // owner lets go.
    const std::weak_ptr<World> old = Game().CurrentWorld();
    Teleport(kMill);
    EXPECT_TRUE(old.expired());
    EXPECT_EQ(Level(), kMill);
    EXPECT_EQ(Game().GetGlobalState(40), 0);
    EXPECT_EQ(Game().GetItemCount(1), 0);
    EXPECT_THAT(TheWorld().RecordChatList(), testing::ElementsAre("hello"));
    EXPECT_EQ(Game().AutoSaveWorldData().size(), 1u);

    // Gained after the arrival and not saved by the test, so the reload must drop it and put the
    // player back at the arrival point.
    Game().GainItemCount(1, 1);
    Game().ReloadScene();
    Settle();
    EXPECT_NEAR(X(), 2.0f, 0.01f);
    EXPECT_EQ(Game().GetItemCount(1), 0);
}

TEST_F(Travel, RemoteCommandsOutlastAChapterButNotAPlayThrough) {
    for (const char* level : {"Cellar", "Mill"}) {
        WriteLevel(level, "- {name: Lamp, components: [SceneRemoteObject: {_guid: lamp}]}");
    }
    const auto send = [](int level, std::vector<std::any> values) {
        SceneRemoteMgr::Instance().Send(level, "lamp", CommandType::Visible, values);
    };
    StartGame();
    // Both lamps share one guid, so the level number decides which of them a command reaches.
    send(kCellar, {false});
    send(kMill, {true});
    send(kMill, {false});
    // The first value is empty, and the true in second place must not count: the lamp stays off
    // from the command before.
    send(kMill, {std::any(), true});
    Teleport(kMill);
    EXPECT_FALSE(InLevel("Lamp").IsActiveSelf());

    // A second start begins a new play-through, so the command that hid the cellar's lamp no
    // longer applies.
    StartGame();
    Teleport(kCellar);
    EXPECT_TRUE(InLevel("Lamp").IsActiveSelf());
}

// Brings the player and a follower to a door at the level's edge and stops while they are still
// walking in, so each test begins midway. Both then end in ExpectAllRestored, whether the walk
// finishes or is cut short.
class EdgeDoor : public Travel {
protected:
    EdgeDoor() {
        WriteLevel("Cellar", R"(
- {name: Wall}
- name: Edge
  components:
    - SceneDoor:
        _doorType: Point
        m_enterDirection: left
        enterPosition: [1.5, 0]
        HideWall: [../Wall]
        ToPointAction: [SetStateAction: {_stateType: GlobalState, _stateId: 40, _value: 1}])");
        StartGame();
        AddFollower();
        Game().TeleportScene({.sceneId = kCellar, .targetDoorName = "Edge"});
        // The level is compared first, so Wall is looked up only once the level that has it is in.
        RunUntil([] { return Level() == kCellar && !InLevel("Wall").IsActiveSelf(); });
    }

    static void ExpectAllRestored() {
        EXPECT_TRUE(InLevel("Wall").IsActiveSelf());
        EXPECT_EQ(TheWorld().FocusRole()->Owner().Tag(), "Player");
        EXPECT_EQ(TheWorld().GetFollow()->Owner().Layer(), 8);
    }
};

TEST_F(EdgeDoor, RolesWalkInFromTheSide) {
    // The door stands at 0 and roles enter from the left at a distance of 1.5, so the player
    // starts at -1.5 and the follower 0.3 further out.
    EXPECT_NEAR(X(), -1.5f, 0.05f);
    EXPECT_NEAR(X(kVelmorId), -1.8f, 0.05f);
    EXPECT_FALSE(GameState::IsEnabledInput());
    Settle();
    EXPECT_NEAR(X(), 0.0f, 0.1f);
    EXPECT_EQ(Game().GetGlobalState(40), 1);
    ExpectAllRestored();
}

TEST_F(EdgeDoor, OneThatGoesMidwayGivesEverythingBack) {
    // With the door gone the walk cannot reach its normal end, so the wall, tag and layer must
    // come back by another way.
    engine::Destroy(InLevel("Edge"));
    Settle();
    ExpectAllRestored();
}

// Two levels' pictures would otherwise be resident together while the new one loads.
TEST_F(Travel, TheOldLevelsPicturesAreGoneBeforeTheNewLevelComesIn) {
    UseShipped("Art/Indoors");
    WriteLevel("Shore", "- {name: Lamp, components: [SpriteRenderer: {sprite: Art/Indoors/Lamp}]}");
    StartGame();
    // It loads when it is first drawn.
    const std::weak_ptr lamp = InLevel("Lamp").GetComponent<engine::SpriteRenderer>()->GetSprite();
    // Without this, a picture that failed to load would pass the later check as well.
    ASSERT_FALSE(lamp.expired());

    Game().TeleportScene({.sceneId = kCellar, .targetDoorName = "Gate"});
    RunUntil([] { return Level() == kCellar; });
    // Checked before settling, since a picture freed later in the trip would also have expired by
    // then.
    EXPECT_TRUE(lamp.expired());
    Settle();
}

TEST_F(Travel, TheCardOfANewGameHoldsTheScreen) {
    Game().StartWorld(101);
    RunUntil([] { return GameUI::IsShown("ChapterLoading/ChapterLoad_101"); });
    // RunUntil returns the seconds it ran, so the time counts from the card's first showing and
    // not from StartWorld.
    EXPECT_NEAR(RunUntil([] { return Game().IsPlaying(); }), 8.75f, 0.05f);
}

}  // namespace
}  // namespace game
