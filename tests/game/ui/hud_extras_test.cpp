/*
 * Exercises three additions to the HUD, each with its own fixture: the select watch, the role
 * switch and key tracking of GamePanel, and the particle net that its users share. Templates are
 * written or spawned first, then key events, focus events or flags are applied and time is run.
 * Results are read from global state, GameState flags and the objects themselves. Much of this
 * hangs on timing: locks, delays and pauses decide whether a request counts.
 */
#include "engine/animation/animator.h"
#include "engine/object/describe.h"
#include "engine/object/scope_exit.h"
#include "engine/render/particle_system.h"
#include "game/core/game_state.h"
#include "game/core/input/key_event_data.h"
#include "game/ui/hud/select_watch_button.h"
#include "game/ui/navigation/navigation_button.h"
#include "game/ui/panels/game_ui.h"
#include "game/ui/particles/ui_particle_effect.h"
#include "game_support/world_test.h"

namespace game {
namespace {

constexpr int kUses = 40;  ///< Counts the runs of the watch's list.

class WatchTest : public WorldTest {
protected:
    WatchTest() { StartGame(); }

    // Braces are doubled because the text goes through fmt::format, and the single pair takes
    // kUses. Whenever the OpenLittleGame list runs it adds 1 to that global state, which Uses()
    // reads back. A watch looks at its saved state as it wakes, so that state must be set before
    // this call.
    engine::Ref<SelectWatchButton> SpawnWatch() {
        auto& watch = Spawn(fmt::format(R"(
components:
  - CanvasGroup
  - Animator: {{controller: UI/Anim/Watch, unscaledTime: true}}
  - UINavigation: {{_focusFirst: false}}
  - SelectWatchButton:
      _selectWatchAnim: .
      _button: Face
      OpenLittleGame:
        - SetStateAction: {{_stateType: GlobalState, _stateId: {}, _operation: Plus, _value: 1}}
children:
  - {{name: Face, components: [RectTransform: {{size: [100, 100]}}, NavigationButton]}}
)",
                                        kUses));
        RunFrames();
        return watch.GetComponent<SelectWatchButton>();
    }

    static void PressR() {
        EventMgr::Send(EventList::GameKeyEvent,
                       KeyEventData{.KeyState = KeyState::Down, .KeyId = KeyType::R});
    }
    // The action list is given a few frames to run before its count is read.
    void Use() {
        PressR();
        RunFrames(3);
    }
    static int Uses() { return Game().GetGlobalState(kUses); }
    static NavigationButton& Face(const engine::Ref<SelectWatchButton>& watch) {
        return *watch->Owner().Find("Face")->GetComponent<NavigationButton>();
    }
    static bool IsIn(const engine::Ref<SelectWatchButton>& watch, std::string_view state) {
        return watch->Owner().GetComponent<engine::Animator>()->IsInState(state);
    }
};

TEST_F(WatchTest, AWatchSavedOpenOpensAsItWakesAndRIsHeardOnlyWhileItIsOpenAndInputOn) {
    const auto closed = SpawnWatch();
    Use();
    EXPECT_EQ(Uses(), 0);
    EXPECT_FALSE(closed->IsOpen);
    // Removes the closed watch, so that the next one alone can answer R.
    engine::Destroy(closed->Owner());

    // Set before the spawn, so the watch opens by itself with no call to OpenSelectWatch.
    Game().SetGlobalState(SelectWatchButton::kWatchOpenState, 1);
    const auto watch = SpawnWatch();
    EXPECT_TRUE(WasLogged("尝试开启"));
    EXPECT_TRUE(watch->IsOpen && IsIn(watch, "open"));
    Use();
    EXPECT_EQ(Uses(), 1);
    // The same key must be given to both calls for the input to come back. The press in between is
    // lost, not saved up, so the count stays at 1.
    GameState::DisabledInput("test");
    Use();
    GameState::EnabledInput("test");
    EXPECT_EQ(Uses(), 1);
}

TEST_F(WatchTest, ItTucksItselfInAndSlidesOutOnlyOnceItsLocksHaveGone) {
    const auto watch = SpawnWatch();
    watch->OpenSelectWatch();
    EXPECT_EQ(Game().GetGlobalState(SelectWatchButton::kWatchOpenState), 1);
    // Half a second in, the watch is still locked by its opening and ignores the focus. At 0.9
    // seconds the lock has gone and the same event slides it to the right.
    RunSeconds(0.5f);
    Face(watch).OnFocusChangedEvt.Emit(true);
    EXPECT_FALSE(watch->IsRight) << "focused while it opens";

    RunSeconds(0.4f);
    Face(watch).OnFocusChangedEvt.Emit(true);
    EXPECT_TRUE(watch->IsRight && IsIn(watch, "right"));
    // An open watch would tuck itself in after a while. The focus has cancelled that, so a further
    // second changes nothing.
    RunSeconds(1.0f);
    EXPECT_TRUE(IsIn(watch, "right")) << "the pending tuck was dropped";

    Face(watch).OnFocusChangedEvt.Emit(false);
    RunSeconds(0.5f);
    EXPECT_TRUE(!watch->IsRight && IsIn(watch, "left"));
    // Losing the focus again when already tucked in must not start another move.
    Face(watch).OnFocusChangedEvt.Emit(false);
    EXPECT_TRUE(IsIn(watch, "left"));
}

TEST_F(WatchTest, AClosedWatchLosesItsButtonButNotItsKey) {
    const auto watch = SpawnWatch();
    watch->OpenSelectWatch();
    RunSeconds(1.0f);
    // Saved state, button and IsOpen all change within the call, with no frame run.
    watch->CloseSelectWatch();
    EXPECT_EQ(Game().GetGlobalState(SelectWatchButton::kWatchOpenState), 0);
    EXPECT_FALSE(Face(watch).IsEnabled() || watch->IsOpen);

    watch->OpenSelectWatch();
    watch->OpenSelectWatch();  // Locked by the first.
    RunSeconds(1.0f);
    // Opening the watch again does not bring its button back, but R still runs the list, and once
    // in spite of the two calls to open.
    EXPECT_FALSE(Face(watch).IsEnabled());
    Use();
    EXPECT_EQ(Uses(), 1);
}

/// A HUD with only its quest list and its role switch.
class HudTest : public WorldTest {
protected:
    HudTest() {
        // The template must exist before StartGame, after which the tests find the panel already
        // up. The names in the fields are paths to the children below.
        WriteResource("UI/GamePanel.yaml", R"(
components:
  - GamePanel:
      _quest: Quests
      _switchGroup: Switch
      _role1: Switch/Brask
      _role2: Switch/Velmor
      _circle: Switch/Ring
      _switchBtn: Switch
children:
  - {name: Quests, components: [Animator, QuestView]}
  - name: Switch
    components: [RectTransform: {size: [100, 100]}, Button]
    children:
      - {name: Brask, components: [Animator]}
      - {name: Velmor, components: [Animator]}
      - {name: Ring, components: [Animator]}
)");
        StartGame();
    }

    // Reads the switch's own active flag, so a hidden parent would not show here. The panel must
    // exist already.
    static bool SwitchShown() {
        return GameUI::FindUI("GamePanel")->Owner().Find("Switch")->IsActiveSelf();
    }
    static void Send(EventList event, KeyType key, KeyState state, engine::Vec2 value = {}) {
        EventMgr::Send(event, KeyEventData{.Value2 = value, .KeyState = state, .KeyId = key});
    }
};

TEST_F(HudTest, ItTracksTheMoveKeyAndTogglesRunningByTheGameKeyAloneOffPhones) {
    // The starting value is read, not assumed, and the checks compare against it.
    const bool running = GameState::IsRunKeyDown();
    Send(EventList::UIKeyEvent, KeyType::Run, KeyState::Down);
    EXPECT_EQ(GameState::IsRunKeyDown(), running);
    Send(EventList::GameKeyEvent, KeyType::Run, KeyState::Down);
    // The release must not toggle again, or running would be back where it started.
    Send(EventList::GameKeyEvent, KeyType::Run, KeyState::Up);
    EXPECT_EQ(GameState::IsRunKeyDown(), !running);

    // A reference to the live flags, so the loop sees each change without fetching them again.
    const GameState::SharedFlags& flags = GameState::Flags();
    struct Case {
        EventList event;
        KeyState state;
        engine::Vec2 value;
        bool down;
    };
    // The rows build on one another. Press moves the direction but does not count as down; Down
    // sets the flag, UpdateValue keeps it and Up clears it. The direction follows both UI and game
    // events.
    for (const Case& key : {Case{EventList::GameKeyEvent, KeyState::Press, {1, 0}, false},
                            {EventList::UIKeyEvent, KeyState::Down, {0, 1}, true},
                            {EventList::GameKeyEvent, KeyState::UpdateValue, {-1, 0}, true},
                            {EventList::GameKeyEvent, KeyState::Up, {0, 0}, false}}) {
        Send(key.event, KeyType::Move, key.state, key.value);
        EXPECT_EQ(flags.MoveDirection, key.value);
        EXPECT_EQ(flags.IsMoveKeyDown, key.down);
    }
}

TEST_F(HudTest, TheRoleSwitchComesASecondAfterItIsWantedNotWhilePausedAndGoesAtOnce) {
    RunFrames(2);
    ASSERT_FALSE(SwitchShown()) << "Brask alone has no one to switch to";

    GameState::Flags().ForceShowSwitchUI = true;
    RunSeconds(0.8f);
    EXPECT_FALSE(SwitchShown());
    {
        // The pause lasts as long as this object, to the end of the block. The half second inside
        // must not count: 0.8 before and 0.3 after make 1.1, just past the one second needed. If
        // paused time counted, the switch would be up at 1.3 seconds, inside the block.
        const engine::ScopeExit pause = GameState::HoldPause();
        RunSeconds(0.5f);
        EXPECT_FALSE(SwitchShown());
    }
    RunSeconds(0.3f);
    EXPECT_TRUE(SwitchShown());

    GameState::Flags().ForceShowSwitchUI = false;
    // Hiding has no delay, so two frames are enough.
    RunFrames(2);
    EXPECT_FALSE(SwitchShown());
}

class ParticleNetTest : public WorldTest {
protected:
    ParticleNetTest() {
        // With a rate of 0 and no play on enable, the particles come from Emit alone, so the tests
        // know their number.
        WriteResource("DefaultAssets/UIParticleEffect.yaml", R"(
components:
  - UIParticleEffect: {_line: Line, _particle: .}
  - ParticleSystem: {playOnEnable: false, rate: 0, maxParticles: 500}
children:
  - {name: Line, active: false, components: [LineSegment]}
)");
    }

    /// Particles in a row, `gap` apart, far from the pointer.
    static engine::Ref<UIParticleEffect> Scatter(int count, float gap) {
        // Takes one use of the shared effect, which the caller gives back with Hide.
        const engine::Ref<UIParticleEffect> effect = UIParticleEffect::Show();
        auto& particles = *effect->Owner().GetComponent<engine::ParticleSystem>();
        particles.Emit(count);
        // Rewrites all particles in the system, any left from an earlier call included. With a gap
        // of 2 they stand at x = 100, 102, 104 and so on, and the long lifetime keeps them alive
        // through the frames that follow.
        for (int i = 0; auto& particle : particles.Particles()) {
            particle = {.position = {100.0f + gap * i++, 100.0f}, .lifetime = 100.0f};
        }
        return effect;
    }
};

TEST_F(ParticleNetTest, ItIsSharedAndHiddenWhenTheLastUserLetsGo) {
    const auto effect = UIParticleEffect::Show();
    ASSERT_TRUE(effect);
    EXPECT_EQ(UIParticleEffect::Show(), effect);
    // Two Shows need two Hides: the first leaves the effect active, the second hides it. The third
    // must leave the count at 0 and not take it below.
    UIParticleEffect::Hide();
    EXPECT_TRUE(effect->Owner().IsActiveSelf());
    UIParticleEffect::Hide();
    EXPECT_FALSE(effect->Owner().IsActiveSelf());
    UIParticleEffect::Hide();
    EXPECT_EQ(UIParticleEffect::ShowCount(), 0);
    EXPECT_EQ(UIParticleEffect::Show(), effect) << "it is kept for later";
}

TEST_F(ParticleNetTest, NeighbourLinesStopOneAfterTheirLimit) {
    const auto effect = Scatter(30, 0.01f);
    RunFrames();
    // The whole row is 0.29 long, so its 30 particles make 435 close pairs. Drawing stops at 21
    // lines, one past the limit of 20.
    EXPECT_EQ(effect->LinesInUse(), 21);

    UIParticleEffect::Hide();
    const auto apart = Scatter(30, 2.0f);
    RunFrames();
    // Neighbours 2 apart are too far from each other to be joined, and the lines of the first run
    // must have been put away.
    EXPECT_EQ(apart->LinesInUse(), 0);
}

}  // namespace
}  // namespace game
