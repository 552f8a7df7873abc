#include "game/puzzles/mechanical/general_door_lock.h"

#include "engine/object/scene_object.h"
#include "engine/object/transform.h"
#include "game/core/events/event_mgr.h"
#include "game/core/input/key_event_data.h"
#include "game/puzzles/little_game_panel.h"
#include "game/ui/navigation/nav_ani_button.h"
#include "game/ui/navigation/ui_navigation.h"
#include "game/ui/panels/game_ui.h"
#include "game_support/world_test.h"

namespace game {
namespace {

using testing::ElementsAre;

constexpr int kLock = 9104;

TEST(GeneralDoorLockRules, AnArcBlocksOnOrNearABoltAndNowhereElse) {
    struct Case {
        float angle;
        float length;
        bool blocks;
    };
    const Case cases[] = {
        {359.0f, 0.1f, true},             // Ends within the margin of the top bolt.
        {-1.0f, 0.1f, true},              // The same angle, read from below 0.
        {170.0f, 70.0f / 360.0f, false},  // Spans 100 to 170 degrees.
        {181.0f, 0.1f, true},             // Ends just past the bottom bolt.
        {190.0f, 0.01f, false},           // Wholly past the bottom bolt's margin.
        {90.0f, 0.2f, false},
        {30.0f, 0.1f, true},  // Starts below 2 degrees: it reaches over the top.
        {0.0f, 0.0f, false},  // No arc at all.
        {720.0f + 90.0f, 0.1f, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(G_GeneralDoorLockPuzzle::Blocks(c.angle, c.length), c.blocks)
            << "an arc ending at " << c.angle << " covering " << c.length;
    }
}

/// A lock whose first ring blocks the top bolt at its start, turned by the left gear; the other
/// rings have no arc. A second of turning to the left frees it.
class GeneralDoorLockTest : public WorldTest {
protected:
    GeneralDoorLockTest() {
        UseShipped("Cursors");
        WriteTable("LittleGameConfig", "id,prefab_name,name\n9104,TestLock,Test lock");
        WriteResource("UI/TestLock.yaml", R"(
components:
  - RectTransform: {anchors: Stretch}
  - UINavigation: {_focusFirst: true, _manualControl: true, _navigationItems: [Left, Right, Unlock]}
  - G_GeneralDoorLockPuzzle:
      _pws: [Left, Right, Unlock]
      _slider: [Ring1, Ring2, Ring3]
      _gear1: Left
      _gear2: Right
      _LeftGear: [1, 2]
      _RightGear: [2, 3]
      _Length1: 0.1
      _InitSpeed1: 90
      _MaxSpeed1: 90
      _MaxSpeed2: 90
      _MaxSpeed3: 90
      _InitAngle2: 200
      DecelerationTime: 0.2
      L: LeafL
      R: LeafR
      _successEvent: 77
children:
  - {name: LeafL, components: [RectTransform]}
  - {name: LeafR, components: [RectTransform]}
  - {name: Left, components: [RectTransform, NavAniButton]}
  - {name: Right, components: [RectTransform, NavAniButton]}
  - {name: Unlock, components: [RectTransform, NavAniButton]}
  - {name: Ring1, components: [RectTransform, UiImage]}
  - {name: Ring2, components: [RectTransform, UiImage]}
  - {name: Ring3, components: [RectTransform, UiImage]}
)");
        StartGame();
        EventMgr::Add(static_cast<int>(EventList::TriggerSceneEvent),
                      EventCallback::Of<int>([this](int id) { sceneEvents->push_back(id); }));
    }

    engine::Ref<G_GeneralDoorLockPuzzle> Open() {
        const auto lock = LittleGamePanel::Open(kLock, {}, 6).As<G_GeneralDoorLockPuzzle>();
        RunSeconds(1.0f);
        return lock;
    }
    static void SendKey(KeyType key, KeyState state, engine::Vec2 value = {}) {
        EventMgr::Send(EventList::UIKeyEvent,
                       KeyEventData{.Value2 = value, .KeyState = state, .KeyId = key});
    }
    /// Turns the focused gear to the left for a second and lets the rings come to rest.
    void TurnLeftAWhile() {
        SendKey(KeyType::Move, KeyState::Down, {-1.0f, 0.0f});
        RunSeconds(1.0f);
        SendKey(KeyType::Move, KeyState::Up);
        RunSeconds(1.0f);
    }
    static engine::Ref<engine::SceneObject> RingObject(
        const engine::Ref<G_GeneralDoorLockPuzzle>& lock) {
        for (const char* path : {"Ring1", "LeafL/Ring1", "LeafR/Ring1"}) {
            if (const auto ring = lock->Owner().Find(path)) {
                return ring;
            }
        }
        return {};
    }
    static float RingAngle(const engine::Ref<G_GeneralDoorLockPuzzle>& lock) {
        return RingObject(lock)->GetTransform().LocalAngle();
    }

    std::shared_ptr<std::vector<int>> sceneEvents = std::make_shared<std::vector<int>>();
};

TEST_F(GeneralDoorLockTest, ATurnedGearSpinsItsRingsWhichCoastToRest) {
    const auto lock = Open();
    SendKey(KeyType::Move, KeyState::Down, {-1.0f, 0.0f});
    RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(lock->NowSpeed(0), 90.0f);
    EXPECT_EQ(lock->NowSpeed(2), 0.0f) << "the left gear does not drive the third ring";
    SendKey(KeyType::Move, KeyState::Up);
    RunSeconds(1.0f);
    EXPECT_EQ(lock->NowSpeed(0), 0.0f);
    EXPECT_GT(RingAngle(lock), 40.0f);
    EXPECT_LT(RingAngle(lock), 120.0f);

    // With nothing focused, a turn key first brings the focus back to a gear.
    auto& navigation = *lock->Owner().GetComponent<UINavigation>();
    navigation.UnFocusItem();
    SendKey(KeyType::Move, KeyState::Down, {1.0f, 0.0f});
    RunSeconds(0.5f);
    EXPECT_TRUE(navigation.CurrentFocusItem());
    EXPECT_EQ(lock->NowSpeed(0), 0.0f);
    SendKey(KeyType::Move, KeyState::Up);

    // Released at full speed it coasts the whole base time, at a tenth of it 0.37 of it.
    EXPECT_FLOAT_EQ(lock->CoastingTime(0, 90.0f), 0.2f);
    EXPECT_FLOAT_EQ(lock->CoastingTime(0, -9.0f), 0.37f * 0.2f);
}

TEST_F(GeneralDoorLockTest, ABlockedLockStaysShutAndAFreeOneOpensOnce) {
    const auto lock = Open();
    SendKey(KeyType::GearsUnlock, KeyState::Up);
    RunSeconds(3.0f);
    EXPECT_TRUE(GameUI::IsShown("TestLock")) << "the first ring still lies on the top bolt";
    EXPECT_TRUE(sceneEvents->empty());

    TurnLeftAWhile();
    // The unlock key presses the unlock button, whose click asks for the same attempt.
    SendKey(KeyType::GearsUnlock, KeyState::Up);
    RunSeconds(0.1f);
    lock->CheckSuccess();
    RunSeconds(3.0f);
    EXPECT_FALSE(GameUI::IsShown("TestLock"));
    EXPECT_THAT(*sceneEvents, ElementsAre(77));
    // Each ring went with the leaf of its half: past 180 degrees, the left one.
    EXPECT_EQ(lock->Owner().Find("LeafR/Ring1").Get(), RingObject(lock).Get());
    EXPECT_TRUE(lock->Owner().Find("LeafL/Ring2"));

    // Opened again, its rings are back in the dial, at their start, and it opens once more.
    Open();
    EXPECT_TRUE(lock->Owner().Find("Ring1"));
    EXPECT_FLOAT_EQ(RingAngle(lock), 0.0f);
    TurnLeftAWhile();
    SendKey(KeyType::GearsUnlock, KeyState::Up);
    RunSeconds(3.0f);
    EXPECT_THAT(*sceneEvents, ElementsAre(77, 77));
}

TEST_F(GeneralDoorLockTest, ItCanStillBeSolvedByKeysAfterAnAnimatedClose) {
    auto lock = Open();
    TurnLeftAWhile();
    lock->Owner().GetComponent<UINavigation>()->UnFocusItem();
    lock->Close(true);
    RunSeconds(1.0f);
    ASSERT_FALSE(GameUI::IsShown("TestLock"));
    lock = Open();
    // Shown again, it starts from its template, with a gear to turn.
    EXPECT_FLOAT_EQ(RingAngle(lock), 0.0f);
    EXPECT_TRUE(lock->Owner().GetComponent<UINavigation>()->CurrentFocusItem());
    TurnLeftAWhile();
    EXPECT_GT(RingAngle(lock), 40.0f) << "the reopened lock's keys turn its gear";
    SendKey(KeyType::GearsUnlock, KeyState::Up);
    RunSeconds(3.0f);
    EXPECT_THAT(*sceneEvents, ElementsAre(77));
}

TEST_F(GeneralDoorLockTest, NoAttemptWhileARingMoves) {
    const auto lock = Open();
    SendKey(KeyType::Move, KeyState::Down, {-1.0f, 0.0f});
    RunSeconds(1.0f);
    SendKey(KeyType::Move, KeyState::Up);
    RunSeconds(0.02f);
    ASSERT_NE(lock->NowSpeed(0), 0.0f);
    lock->CheckSuccess();
    EXPECT_FALSE(lock->IsChecking());
}

TEST_F(GeneralDoorLockTest, ATemplateThatCannotWorkIsRefused) {
    WriteResource("UI/Odd.yaml", R"(components:
  - G_GeneralDoorLockPuzzle: {_pws: [A], _slider: [A, A, A], _LeftGear: [1, 4], _RightGear: [2, 2],
                              _Length1: 1.5, _MaxSpeed1: 10, _MaxSpeed2: 10, _MaxSpeed3: 0}
children:
  - {name: A, components: [NavAniButton]}
)");
    EXPECT_FALSE(engine::Resources().Load<engine::Template>("UI/Odd"));
    EXPECT_THAT(
        TakeComplaints(),
        ElementsAre(testing::HasSubstr("it has 1 _pws, but it needs three"),
                    testing::HasSubstr("_LeftGear names ring 4"),
                    testing::HasSubstr("_RightGear must name two different rings"),
                    testing::HasSubstr("_Length1 is 1.5"), testing::HasSubstr("_MaxSpeed3 is 0")));
}

}  // namespace
// A press reaches the lock before the pointer has moved the focus onto what it pressed, as a
// finger's does: the gear that it holds is the one focused once it has.
TEST_F(GeneralDoorLockTest, APressHoldsTheGearThatItFocusesAndATapOnUnlockTurnsNone) {
    const auto lock = Open();
    auto& navigation = *lock->Owner().GetComponent<UINavigation>();
    const auto focus = [&](const char* name) {
        navigation.FocusItem(lock->Owner().Find(name)->GetComponent<NavAniButton>());
    };
    SendKey(KeyType::MouseLeftButton, KeyState::Down);
    focus("Right");
    RunSeconds(0.5f);
    const auto gearAngle = [&](const char* name) {
        return lock->Owner().Find(name)->GetTransform().LocalAngle();
    };
    EXPECT_EQ(lock->NowSpeed(0), 0.0f) << "the left gear's outer ring stays";
    EXPECT_EQ(gearAngle("Left"), 0.0f);
    EXPECT_NEAR(gearAngle("Right"), 360.0f - 0.5f * 15.0f, 0.5f) << "the right gear turns back";
    SendKey(KeyType::MouseLeftButton, KeyState::Up);
    RunSeconds(2.0f);

    SendKey(KeyType::MouseLeftButton, KeyState::Down);
    focus("Unlock");
    RunSeconds(0.1f);
    SendKey(KeyType::MouseLeftButton, KeyState::Up);
    for (int ring = 0; ring < 3; ++ring) {
        EXPECT_EQ(lock->NowSpeed(ring), 0.0f) << ring;
    }
    lock->CheckSuccess();
    EXPECT_TRUE(lock->IsChecking()) << "the tap's click tries the lock";
}

}  // namespace game
