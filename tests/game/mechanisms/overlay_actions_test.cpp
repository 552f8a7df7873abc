/*
 * Plays tip and UI effect actions from lists in a level and follows the objects that they make.
 * Enter writes one object per cue, starts the game and adds the sitter, so it has to come before
 * Play. The last action of a cue stores the cue's number plus one in a global state; Play clears
 * that state and runs the cue, and IsDone compares. Tips and effects are recognised by their
 * SelfDestroy component, which also removes them after a second.
 */
#include "engine/object/scene.h"
#include "game/core/main_context.h"
#include "game/effects/self_destroy.h"
#include "game/entities/entity_component.h"
#include "game/scene/events/action_list_mono.h"
#include "game/scene/scene_info.h"
#include "game_support/world_test.h"

namespace game {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr int kSitterId = 7;   ///< Has a `RoleTips` child over its head; Brask has none.
constexpr int kDoneState = 5;  ///< Set by the last action of a cue that ran to its end.
constexpr float kTipTime = 1.0f;

/// Brask at x = 1 and a sitter at x = 3, a tip that lasts a second, and cues that the tests fill.
class OverlayActionsTest : public WorldTest {
protected:
    OverlayActionsTest() {
        WriteTable("EntityConfig", "id,path\n1,Walker\n101,Walker\n7,Sitter");
        WriteResource("Sitter.yaml", R"(
            template: Walker
            children: [{name: RoleTips, position: [0, 0.6]}])");
        // Record 1 is the one tip there is; a test uses id 2 as a missing record.
        WriteTable("RoleTipsConfig", "id,name,path\n1,Note,Tips/Note");
        WriteResource("Tips/Note.yaml",
                      fmt::format("components: [SelfDestroy: {{_time: {}}}]", kTipTime));
    }

    void Enter(std::initializer_list<std::string_view> cues) {
        std::string children;
        int number = 0;
        for (const std::string_view cue : cues) {
            // The stored value is one more than the cue's number, so cue 0 stores 1 and the
            // cleared state 0 stands for no cue.
            children += fmt::format(
                "- {{name: Cue{}, components: [ActionListMono: {{_actionList: [{}, "
                "SetStateAction: {{_stateType: GlobalState, _stateId: {}, _value: {}}}]}}]}}\n",
                number, cue, kDoneState, number + 1);
            ++number;
        }
        WriteLevel("Shore", children);
        StartGame();
        // The level text holds the cues alone, so the sitter is created once the level is running.
        Game().CreateEntity(kSitterId, {3, 0, 0});
        RunFrames(2);
    }

    void Play(int cue) {
        // Without this, the value left by an earlier run of the same cue would pass for the end of
        // this one.
        Game().SetGlobalState(kDoneState, 0);
        InLevel(fmt::format("Cue{}", cue)).GetComponent<ActionListMono>()->DoAction();
        RunFrames();
    }
    static bool IsDone(int cue) { return Game().GetGlobalState(kDoneState) == cue + 1; }

    static engine::SceneObject& Entity(int id) {
        // The entity has to be present, because the result is dereferenced without a check.
        return TheWorld().FindEntityInstance(id)->Owner();
    }
    /// The live copies of the note, wherever they are.
    static std::vector<engine::Ref<engine::SceneObject>> Notes() {
        std::vector<engine::Ref<engine::SceneObject>> notes;
        for (const auto& tip : engine::FindComponents<SelfDestroy>()) {
            notes.emplace_back(&tip->Owner());
        }
        return notes;
    }
};

TEST_F(OverlayActionsTest, AFollowingTipGoesWithItsEntityAndHoldsTheListUntilItHasGone) {
    Enter({"RoleTipsAction: {_entity: 7, _tipsId: 1, _isFollow: true}",
           "RoleTipsAction: {_entity: 1, _tipsId: 1, _isFollow: true, _wait: false}"});
    Play(0);
    ASSERT_EQ(Notes().size(), 1u);
    // Held as a Ref because the object goes during the test; the Ref then turns false, which is
    // how its end is seen.
    const engine::Ref<engine::SceneObject> note = Notes()[0];
    EXPECT_EQ(note->Parent(), Entity(kSitterId).Find("RoleTips"));
    Entity(kSitterId).GetTransform().SetPosition(engine::Vec2(4, 0));
    RunFrames();
    // The tip is a child of the sitter's RoleTips object, so moving the sitter from 3 to 4 carries
    // it along.
    EXPECT_EQ(note->GetTransform().Position().x, 4);

    // At 0.9 seconds the tip is up and the list waits, since _wait is on when left out. The next
    // 0.2 seconds pass the one-second mark and release both.
    RunSeconds(kTipTime - 0.1f);
    EXPECT_FALSE(IsDone(0)) << "the tip is still up";
    RunSeconds(0.2f);
    EXPECT_FALSE(note) << "it went by itself";
    EXPECT_TRUE(IsDone(0));

    Play(1);
    EXPECT_TRUE(IsDone(1)) << "without waiting";
    // The list has ended while its tip is still showing. Brask has no RoleTips child, so the tip
    // hangs on the entity itself.
    ASSERT_EQ(Notes().size(), 1u);
    EXPECT_EQ(Notes()[0]->Parent(), engine::Ref(Entity(kBraskId))) << "one without a place";
}

TEST_F(OverlayActionsTest, AStandingTipStaysWhereItWasMade) {
    Enter({"RoleTipsAction: {_entity: 7, _tipsId: 1}", "RoleTipsAction: {_entity: 1, _tipsId: 1}"});
    Play(0);
    ASSERT_EQ(Notes().size(), 1u);
    const engine::Ref<engine::SceneObject> note = Notes()[0];
    // Without _isFollow the tip belongs to the scene, so it stays at x = 3 when the sitter moves
    // to 5.
    EXPECT_EQ(note->Parent(), engine::Ref(Game().CurrentScene()->Owner()))
        << "it goes with its level";
    Entity(kSitterId).GetTransform().SetPosition(engine::Vec2(5, 0));
    RunFrames();
    EXPECT_EQ(note->GetTransform().Position().x, 3);
    EXPECT_NEAR(note->GetTransform().Position().y, 0.6f, 0.01f) << "over its head";
    RunUntil([] { return IsDone(0); });
    EXPECT_FALSE(note);

    Play(1);
    ASSERT_EQ(Notes().size(), 1u);
    EXPECT_EQ(engine::Vec3(Notes()[0]->GetTransform().Position()),
              Entity(kBraskId).GetTransform().Position())
        << "at the feet of one without a place";
}

TEST_F(OverlayActionsTest, ATipForNobodyOrWithoutARecordShowsNothingAndEndsAtOnce) {
    Enter({"RoleTipsAction: {_entity: 8, _tipsId: 1}", "RoleTipsAction: {_entity: 7, _tipsId: 2}"});
    // Entity 8 does not exist and tip 2 has no record. Both actions pass quietly, so the last
    // action of each cue runs within the same Play.
    for (const int cue : {0, 1}) {
        Play(cue);
        EXPECT_TRUE(IsDone(cue)) << cue;
    }
    EXPECT_TRUE(Notes().empty());

    // An id that is left out altogether is a mistake in the data, unlike an id that leads nowhere:
    // it throws as soon as the list is spawned, before anything plays.
    const std::pair<const char*, const char*> cases[] = {
        {"RoleTipsAction: {_tipsId: 1}", "未设置实体"},
        {"RoleTipsAction: {_entity: 7}", "未设置提示"},
    };
    for (const auto& [action, mistake] : cases) {
        EXPECT_THAT(
            [&] {
                Spawn(fmt::format("components: [ActionListMono: {{_actionList: [{}]}}]", action));
            },
            ThrowsMessage<std::exception>(HasSubstr(mistake)))
            << action;
    }
}

TEST_F(OverlayActionsTest, AUIEffectIsMadeUnderTheUIRootAndGoesByItself) {
    Enter({"CreateUIEffect: {_effect: Tips/Note}"});
    Play(0);
    // The list does not wait for the effect, which is still there when the last action has run.
    EXPECT_TRUE(IsDone(0));
    ASSERT_EQ(Notes().size(), 1u);
    const engine::Ref<engine::SceneObject> effect = Notes()[0];
    EXPECT_EQ(effect->Parent(), MainContext::Instance().UiRoot());
    RunSeconds(kTipTime + 0.1f);
    EXPECT_FALSE(effect);
}

}  // namespace
}  // namespace game
