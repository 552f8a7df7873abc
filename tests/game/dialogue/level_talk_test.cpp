/*
 * Checks talk that plays out in the level itself, stepping a real world frame by frame. The first
 * two tests spawn a control from YAML whose event groups write global states, and learn from those
 * states which group ran. The last test drives character animations by name, by character and
 * through a speech bubble, and reads the outcome from the Animator on each model, after at least
 * one frame has run.
 */
#include "engine/animation/animator.h"
#include "game/core/game_state.h"
#include "game/dialogue/actors/scene_dia_control.h"
#include "game/dialogue/actors/scene_npc.h"
#include "game/dialogue/bubbles/dia_scene.h"
#include "game_support/world_test.h"

namespace game {
namespace {

/// Two groups of talk: each says which it is in state 3, and counts itself in state 1.
constexpr std::string_view kTalk = R"yaml(
components:
  - SceneDiaControl:
      _cycleMode: {mode}
      _loopWaitRange: [0.2, 0.2]
      _onInitEvt:
        - - SetStateAction: {{_stateType: GlobalState, _stateId: 3, _value: 0}}
          - SetStateAction: {{_stateType: GlobalState, _stateId: 1, _operation: Plus, _value: 1}}
        - - SetStateAction: {{_stateType: GlobalState, _stateId: 3, _value: 1}}
          - SetStateAction: {{_stateType: GlobalState, _stateId: 1, _operation: Plus, _value: 1}}
)yaml";

class LevelTalkTest : public WorldTest {
protected:
    LevelTalkTest() { StartGame(); }

    /// The groups in the order in which they ran, over a few seconds.
    std::vector<int> Listen(std::string_view mode) {
        // The text goes through fmt to fill in {mode}, which is why the YAML's own braces are
        // doubled in kTalk.
        Spawn(fmt::format(kTalk, fmt::arg("mode", mode)));
        std::vector<int> groups;
        // Counting starts from 0, so state 1 must be 0 on entry; a count left over from earlier
        // would be taken for a run on the first frame.
        int runs = 0;
        for (int frame = 0; frame < 150; ++frame) {
            RunFrames(1);
            // A changed count marks a run. Comparing group numbers alone would hide a group that
            // ran twice in a row, which is just what the caller looks for.
            if (Game().GetGlobalState(1) != runs) {
                runs = Game().GetGlobalState(1);
                groups.push_back(Game().GetGlobalState(3));
            }
        }
        return groups;
    }
};

TEST_F(LevelTalkTest, GroupsTakeTurnsInOrderOrAtRandomWithoutRepeating) {
    for (const char* mode : {"order", "random"}) {
        // The previous mode leaves its count behind, and Listen expects 0.
        Game().SetGlobalState(1, 0);
        const std::vector<int> groups = Listen(mode);
        ASSERT_GE(groups.size(), 5u) << mode;
        // With only two groups, never repeating means strict alternation in both modes, so the
        // starting group is all that "order" can add.
        for (std::size_t i = 1; i < groups.size(); ++i) {
            EXPECT_NE(groups[i], groups[i - 1]) << mode << " at " << i;
        }
        if (std::string_view(mode) == "order") {
            EXPECT_EQ(groups.front(), 0);
        }
        // The control spawned for this mode is still in the world, and would go on writing states
        // 1 and 3 while the next mode is listened to.
        for (const auto& control : engine::FindComponents<SceneDiaControl>()) {
            control->CloseRadomEvt();
        }
    }
}

TEST_F(LevelTalkTest, NobodyChatsWhileThePlayerIsHeld) {
    const auto hold = GameState::HoldPlayer();
    EXPECT_TRUE(Listen("order").empty());
}

TEST_F(LevelTalkTest, ALineSetsCharactersOfItsNameTalkingAndSendsTheLastBackToIdle) {
    WriteResource("Keeper.anim.yaml", R"yaml(
clips: {Idle: {length: 1, loop: true}, Talk: {length: 1, loop: true}, Laugh: {length: 1, loop: true}}
start: Idle
states: {Idle: ~, Talk: ~, Laugh: ~}
)yaml");
    const auto spawn = [this] {
        return Spawn(
                   "{components: [SceneNPC: {NpcName: Hedda}], children: [{name: Model, "
                   "components: [Animator: {controller: Keeper}]}]}")
            .GetComponent<SceneNPC>();
    };
    // Both characters carry the name Hedda, so that one call by name has two to reach.
    const engine::Ref<SceneNPC> first = spawn();
    const engine::Ref<SceneNPC> second = spawn();
    const auto state = [](const engine::Ref<SceneNPC>& npc) {
        auto animator = npc->Owner().Child(0).GetComponent<engine::Animator>();
        return animator->IsInState("Talk")    ? "Talk"
               : animator->IsInState("Laugh") ? "Laugh"
                                              : "Idle";
    };

    NpcTalkAnimation talk;
    talk.SetSceneAnimAction(true, "Hedda", 2, 1);
    RunFrames(1);
    EXPECT_STREQ(state(first), "Talk");
    EXPECT_STREQ(state(second), "Talk");
    // Both were set talking, but only the last one reached is kept in CurNPC, so second goes idle
    // and first stays in Talk.
    talk.SetSceneAnimToIdle();
    RunFrames(1);
    EXPECT_STREQ(state(first), "Talk");
    EXPECT_STREQ(state(second), "Idle");

    // None plays nothing, but is remembered, and is never sent back.
    second->PlayCodeAnim(2, 1, -1.0f);
    talk.SetSceneAnimAction(true, "Hedda", -1, 3);
    EXPECT_EQ(talk.CurNPC, second);
    talk.SetSceneAnimToIdle();
    RunFrames(1);
    EXPECT_STREQ(state(second), "Talk");
    // With false as its first argument the call changes nothing: second was in Talk and still is.
    talk.SetSceneAnimAction(false, "Hedda", 1, 1);
    RunFrames(1);
    EXPECT_STREQ(state(second), "Talk");

    // A positive last argument is a time in seconds: Laugh holds for 0.5, and after 0.6 the
    // character is idle again. The -1 used above set no such end.
    second->PlayCodeAnim(3, 1, 0.5f);
    RunFrames(1);
    EXPECT_STREQ(state(second), "Laugh");
    RunSeconds(0.6f);
    EXPECT_STREQ(state(second), "Idle");

    // A speech bubble over a character has it play through its own.
    const engine::Ref<DiaScene> bubble =
        Spawn("{name: Bubble, components: [DiaScene]}", first->Owner()).GetComponent<DiaScene>();
    first->PlayCodeAnim(1, 1, -1.0f);
    // The bubble was spawned under first's object and acts on that character. Here the time is the
    // second argument, while PlayCodeAnim takes it last.
    bubble->PlaySceneAnim(3, 0.5f, 1);
    RunFrames(1);
    EXPECT_STREQ(state(first), "Laugh");
    RunSeconds(0.6f);
    EXPECT_STREQ(state(first), "Idle");
}

}  // namespace
}  // namespace game
