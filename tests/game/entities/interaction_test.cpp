/*
 * Places prompts around Brask and checks which one is shown and operated as he walks, is locked,
 * switches roles or follows a click. Prompt is the probe: it counts its uses and remembers whether
 * it was last entered or left, while the tests set its priority and readiness. The choice goes by
 * priority, then by nearness, then by order of entry, so the order in which prompts are spawned
 * matters. The later tests check that the locks taken by a light or a switch are given back, even
 * when the role disappears halfway.
 */
#include "engine/object/scene.h"
#include "engine/render/camera.h"
#include "game/core/camera/game_camera.h"
#include "game/core/input/game_input_manager.h"
#include "game/core/main_context.h"
#include "game/entities/components/model_component.h"
#include "game/scene/triggers/player_scene_trigger.h"
#include "game/ui/hud/move_layer.h"
#include "role_test.h"

namespace game {
namespace {

using testing::ElementsAre;

// Stands in for a scene trigger and records the calls it gets. Changing canOperate or priority
// tells nobody, so the role notices only when it next makes its choice.
class Prompt final : public engine::Component, public IPlayerSceneTrigger {
public:
    void DoOperation(engine::Ref<RoleController>) override { ++operations; }
    int GetPriority() const override { return priority; }
    bool CanOperation() const override { return canOperate; }
    void OnEnter() override { isShown = true; }
    void OnExit() override { isShown = false; }

    int priority = 0;
    int operations = 0;
    bool canOperate = true;
    bool isShown = false;
};

class InteractionTest : public RoleTest {
protected:
    // Spawns a trigger area with a Prompt on it and lets 0.1 s pass, so that Brask has entered it
    // before the next one is made. Prompts added one after another on his spot are therefore
    // entered in that order. The doubled braces are fmt's escape for single ones.
    Prompt& AddPrompt(float x, int priority = 0) {
        Prompt& prompt = Spawn(fmt::format("{{tag: Trigger, position: [{}, 0], "
                                           "components: [BoxCollider: {{trigger: true}}]}}",
                                           x))
                             .AddComponent<Prompt>();
        // The priority is set before any time runs, so it already counts when the area is entered.
        prompt.priority = priority;
        RunSeconds(0.1f);
        return prompt;
    }

    // Switching is allowed through a scene action that runs when its object awakes; the frames
    // give it time to do so.
    void AllowSwitching() {
        Spawn(
            "components: [AwakeTrigger: {_actions: [SetActiveSwitchRoleAction: {_isActive: "
            "true}]}]");
        RunFrames(2);
    }
};

TEST_F(InteractionTest, TheHighestPromptThatCanOperateWins) {
    Prompt& low = AddPrompt(0.0f, 1);
    EXPECT_TRUE(low.isShown);
    Prompt& high = AddPrompt(0.0f, 2);
    EXPECT_TRUE(high.isShown && !low.isShown);

    high.canOperate = false;  // As if this use had spent it.
    // The role has not chosen anew since the flag changed, so the press still goes to the prompt
    // on show. The choice made after that use passes over it and shows the lower one.
    Press(KeyType::Trigger);
    EXPECT_EQ(high.operations, 1);
    EXPECT_EQ(low.operations, 0);
    EXPECT_TRUE(low.isShown && !high.isShown);

    // Two seconds of walking take Brask out of both areas, after which there is nothing left to
    // trigger.
    Steer(1.0f);
    RunSeconds(2.0f);
    EXPECT_FALSE(low.isShown);
    EXPECT_FALSE(Brask().DoTrigger());
}

TEST_F(InteractionTest, OfEqualPromptsTheOneEnteredFirstWins) {
    // These are Refs because one of the prompts is destroyed further down.
    std::vector<engine::Ref<Prompt>> prompts;
    prompts.reserve(20);
    for (int i = 0; i < 20; ++i) {
        prompts.emplace_back(AddPrompt(0.0f));
    }
    EXPECT_TRUE(prompts[0]->isShown);

    // Switching an object off and on counts as leaving and entering again, so the first prompt
    // goes to the end of the line and the second takes its place.
    prompts[0]->Owner().SetActive(false);
    prompts[0]->Owner().SetActive(true);
    RunSeconds(0.1f);
    EXPECT_TRUE(prompts[1]->isShown && !prompts[0]->isShown);

    engine::Destroy(prompts[1]->Owner());
    RunSeconds(0.1f);
    EXPECT_TRUE(prompts[2]->isShown);
}

TEST_F(InteractionTest, OfEqualPromptsTheNearerWinsAndFollowsTheRoleAsItWalks) {
    // Their areas overlap where Brask stands, and all along his walk.
    Prompt& ahead = AddPrompt(0.25f);
    Prompt& behind = AddPrompt(-0.15f);
    Prompt& above = AddPrompt(0.0f, 1);
    EXPECT_TRUE(above.isShown) << "priority comes before nearness";
    above.canOperate = false;
    // With the higher prompt out of the running, nearness decides: Brask at 0 is 0.15 from the one
    // behind and 0.25 from the one ahead.
    Brask().AutoUpdateTrigger();
    RunSeconds(0.6f);
    EXPECT_TRUE(behind.isShown && !ahead.isShown) << "the nearer, though entered second";

    Steer(1.0f);
    // The two are equally near at 0.05, so at 0.12 the one ahead is closer, 0.13 against 0.27. The
    // frame limit makes a role that is stuck fail the checks below instead of looping for ever.
    for (int i = 0; i < 120 && X(Brask()) < 0.12f; ++i) {
        RunFrames();
    }
    Steer(0.0f);
    RunFrames(2);
    EXPECT_TRUE(ahead.isShown && !behind.isShown);
    Press(KeyType::Trigger);
    EXPECT_EQ(ahead.operations, 1);
    EXPECT_EQ(behind.operations, 0);
}

TEST_F(InteractionTest, ALockHidesThePromptUntilHalfASecondAfterIt) {
    Prompt& prompt = AddPrompt(0.0f);
    engine::ScopeExit lock = GameState::HoldPlayer();
    RunFrames();
    EXPECT_FALSE(prompt.isShown);
    Press(KeyType::Trigger);
    EXPECT_EQ(prompt.operations, 0);

    lock.RunNow();
    // The prompt is still hidden 0.4 s after the lock ends and back after 0.6 s, which puts the
    // half second between the two checks.
    RunSeconds(0.4f);
    EXPECT_FALSE(prompt.isShown);
    RunSeconds(0.2f);
    EXPECT_TRUE(prompt.isShown);

    Brask().SetAction(RoleController::ActionType::Custom);
    Press(KeyType::Trigger);
    EXPECT_EQ(prompt.operations, 0) << "the key is the normal action's";
}

TEST_F(InteractionTest, SwitchingHandsOverTheKeysTheCameraAndThePrompt) {
    // One list serves all three events, so it shows their order as well as the ids they bring.
    std::vector<int> heard;
    for (const EventList event :
         {EventList::OnSwitchRoleStart, EventList::OnSwitchRole, EventList::TriggerSceneEvent}) {
        EventMgr::Register(event, EventCallback::Of<int>([&](int id) { heard.push_back(id); }));
    }
    Prompt& here = AddPrompt(0.0f);
    Prompt& there = AddPrompt(3.0f);
    AllowSwitching();
    EXPECT_FALSE(Brask().CanSwitchRole()) << "alone";
    RoleController& velmor = AddVelmor(3.0f);
    velmor.SetAction(RoleController::ActionType::Npc);
    EXPECT_FALSE(Brask().CanSwitchRole()) << "the other is busy";
    // This ends her action so that nothing stands in the way of the switch below.
    velmor.ResetAction();
    // Velmor stands inside this prompt's area, but only the role under the player's control brings
    // a prompt up.
    EXPECT_FALSE(there.isShown);

    Press(KeyType::SwitchRole);
    // The key stays down for 0.7 s before it is released, and by then the switch is under way and
    // has shut the input.
    RunSeconds(0.7f);
    Press(KeyType::SwitchRole, 0.0f, KeyState::Up);
    EXPECT_FALSE(GameState::IsEnabledInput());
    RunSeconds(1.0f);
    EXPECT_THAT(heard, ElementsAre(kVelmorId, kVelmorId, 1032102));
    EXPECT_EQ(&GameCamera::Instance().FollowTarget(), &velmor.ModelCom->Body()->GetTransform());
    EXPECT_TRUE(there.isShown && !here.isShown);
    Steer(1.0f);
    EXPECT_GT(SpeedOf(velmor), 0.0f);
    // Brask has not moved at all, so the key reaches the new role alone.
    EXPECT_EQ(X(Brask()), 0.0f);
}

TEST_F(InteractionTest, TheLightChangesTheSkinWhileThePlayerWaits) {
    // The first use puts the other skin on and the second takes it off again. Each time the player
    // is locked at 0.3 s and free at 0.8 s, so the second press is not lost to the first lock.
    for (const char* clip : {"skin03_idle", "skin_idle"}) {
        Press(KeyType::UseLight);
        RunSeconds(0.3f);
        EXPECT_FALSE(GameState::IsEnabledPlayer());
        RunSeconds(0.5f);
        EXPECT_TRUE(GameState::IsEnabledPlayer());
        EXPECT_EQ(Clip(Brask()), clip);
    }
}

TEST_F(InteractionTest, AClickOnAThingWalksUpToItAndOperatesItButAHeldButtonOnlyWalks) {
    // The thing is placed under the pointer in world units, so that a click there both hits it and
    // names the spot to walk to.
    const float at = MainContext::Instance()
                         .GameCamera()
                         ->ScreenToWorld(GameInputManager::Instance().MousePosition())
                         .x;
    // Its area reaches up to the pointer, wherever that is over the ground.
    Prompt& thing = Spawn(fmt::format("{{tag: Trigger, position: [{}, 0], components: "
                                      "[BoxCollider: {{trigger: true, size: [0.4, 40]}}]}}",
                                      at))
                        .AddComponent<Prompt>();
    // The camera must stand still, or the pointer would mean another place in the world as soon as
    // Brask moved.
    GameCamera::Instance().SetTarget(nullptr);
    engine::PointerPressHandler& layer =
        *Spawn("components: [MoveLayer]").GetComponent<MoveLayer>();
    // The first two cases are short presses, one with a walk before it and one without. The third
    // holds the button for 4 s, which still brings Brask to the spot but must not operate the
    // thing.
    const struct {
        const char* what;
        float from;  ///< From the thing.
        float held;
        int operations;
    } cases[] = {
        {"a click from afar", 1.5f, 0.05f, 1},
        {"a click beside it", 0.0f, 0.1f, 1},
        {"a held button", 1.5f, 4.0f, 0},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.what);
        // All cases share one prompt, so the count starts afresh for each.
        thing.operations = 0;
        Brask().GetTransform().SetPosition(engine::Vec2(at + expected.from, 0.0f));
        RunSeconds(0.1f);
        engine::UiPointerEvent event;
        layer.OnPointerDown(event);
        RunSeconds(expected.held);
        layer.OnPointerUp(event);
        RunSeconds(4.0f);
        EXPECT_NEAR(X(Brask()), at, 0.02f);
        EXPECT_EQ(thing.operations, expected.operations);
    }
}

TEST_F(InteractionTest, ARoleThatGoesMidwayLeavesNothingLocked) {
    AddVelmor(3.0f);
    Press(KeyType::UseLight);
    Brask().SwitchRole();
    RunSeconds(0.2f);
    // Neither may be enabled here: the light and the switch must both hold their locks, or the
    // checks below would pass with nothing to release.
    ASSERT_FALSE(GameState::IsEnabledPlayer() || GameState::IsEnabledInput());

    GameManager::Instance().HideEntity(kBraskId);
    RunFrames(2);
    EXPECT_TRUE(GameState::IsEnabledPlayerAndInput());
    EXPECT_TRUE(GameState::IsEnableSwitchRole());
    EXPECT_FALSE(GameState::Flags().ForceShowSwitchUI);
    // The helper object of the switch must go as well when its role does.
    EXPECT_FALSE(engine::FindObject("TempPoint"));
}

}  // namespace
}  // namespace game
