/*
 * Runs the history panel, the speech bubbles and the hiding of HUD parts in a started game. The
 * fixture prepares a small talk with its keys and configs; the tests then show or spawn something,
 * let game time run and read the resulting scene objects. Much of it turns on what quietens a
 * level: an open panel or a running talk holds bubbles back, and enough open panels fade out a HUD
 * part. The lengths of the runs are chosen around the pauses and countdowns involved, so they
 * cannot be changed freely.
 */
#include "engine/object/scene.h"
#include "engine/render/camera.h"
#include "engine/ui/graphics/canvas_group.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/layout/rect_transform.h"
#include "game/dialogue/actors/scene_dia_control.h"
#include "game/dialogue/bubbles/dia_scene.h"
#include "game/dialogue/dialogue_hidden.h"
#include "game/dialogue/dialogue_manager.h"
#include "game/dialogue/graph/chat_node.h"
#include "game/dialogue/graph/chat_node_manager.h"
#include "game/dialogue/graph/dialog_graph.h"
#include "game/dialogue/history/dialogue_record_panel.h"
#include "game/scene/scene_info.h"
#include "game/ui/panels/game_ui.h"
#include "game_support/world_test.h"

namespace game {
namespace {

/// A talk whose answer is recorded before the choice that led to it, as the walk records them.
constexpr std::string_view kTalk = R"(
lines:
  - {id: hello, npc: {actor: 201, face: 0}, cn: 灯<b>又</b>灭了。, en: x}
  - id: ask
    cn: 你去看看？
    en: x
    choices:
      - id: yes
        cn: 我去。
        en: x
        lines: [{id: thanks, npc: {actor: 999}, cn: '多谢，按{RecordDialog}看看。', en: x}]
      - {id: later, cn: 以后吧。, en: x}
  - {id: bye, cn: 路上小心。, en: x}
)";

// The order in the constructor matters: the parse yields the guids that the key table needs, and
// the dialogue, keys and config rows are written before StartGame, so that the game starts with
// them in place.
class LevelTalk : public WorldTest {
protected:
    LevelTalk() {
        UseShipped("Props/Bubble.yaml");
        UseShipped("Cursors");
        UseShipped("DialogActorConfig.yaml");
        engine::Problems problems;
        engine::Reader reader("Dialogues/RQuay.dialogue.yaml", problems);
        const auto graph = DialogGraph::Parse("Dialogues/RQuay", kTalk, reader, &_labels);
        WriteResource("Dialogues/RQuay.dialogue.yaml", kTalk);
        std::string keys;
        for (const auto& [name, guid] : _labels) {
            // The part before the bar is the group in the history. bye becomes "Inn|bye" while the
            // rest stay under RQuay, which gives the panel two groups to separate.
            const std::string group = name == "bye" ? "Inn" : "RQuay";
            keys += fmt::format("- {{key: '{}|{}', dialogue: Dialogues/RQuay, node: {}}}\n", group,
                                name, guid);
        }
        WriteResource("ChatNodeManager.keys.yaml", keys);
        ChatNodeManager::Initialize();
        WriteTable("DialogueConfig",
                   "id,asset_path,name,comment,skin_id\n1,Dialogues/RQuay,Quay,,1");
        // The main skin in a panel that does not hush the level: only the talk holds bubbles back.
        WriteResource("UI/DialogueSkins/Quiet.yaml", "template: UI/DialogueSkins/DialoguePanel");
        WriteTable("DialogueSkinConfig", "id,ui_name,name\n1,DialogueSkins/Quiet,Quiet");
        StartGame();
    }

    static std::vector<engine::Ref<engine::SceneObject>> Copies(std::string_view name) {
        std::vector<engine::Ref<engine::SceneObject>> copies;
        // Looks at direct children and skips inactive ones, so a hidden row does not count as a
        // line.
        for (const auto& child :
             engine::FindObject("DialogueRecordPanel/Frame/View/Window/Lines")->Children()) {
            if (child->Name() == name && child->IsActiveSelf()) {
                copies.push_back(child);
            }
        }
        return copies;
    }
    // A larger y is higher up, so the order checks read from top to bottom with greater-than.
    static float Top(const engine::Ref<engine::SceneObject>& line) {
        return engine::RectTransform::Of(*line).AnchoredPosition().y;
    }
    static std::string TextOf(const engine::Ref<engine::SceneObject>& line) {
        return line->GetComponent<engine::Text>()->GetText();
    }

    std::vector<DialogGraph::Label> _labels;
};

TEST_F(LevelTalk, TheHistoryGroupsItsLinesAndPutsAChoiceAboveItsAnswer) {
    GameUI::Show<DialogueRecordPanel>();
    RunSeconds(0.5f);
    EXPECT_TRUE(Copies("Line(Clone)").empty());
    EXPECT_TRUE(Copies("Separator(Clone)").empty());
    EXPECT_EQ(GameUI::FindUI<DialogueRecordPanel>()->ContentHeight(), 0.0f);
    // Unlike Copies, this finds the child whether it is active or not, since the test expects both
    // states in turn.
    const auto empty = [] {
        for (const auto& child :
             engine::FindObject("DialogueRecordPanel/Frame/View/Window")->Children()) {
            if (child->Name() == "Empty") {
                return child;
            }
        }
        return engine::Ref<engine::SceneObject>();
    };
    EXPECT_TRUE(empty()->IsActiveSelf()) << "an empty history says so";
    // The old panel goes and two frames pass before the records are set, so that the next Show
    // starts with a new panel.
    GameUI::Destroy<DialogueRecordPanel>();
    RunFrames(2);

    // Six keys go in and "RQuay|gone" has no row in the key table, so five lines come out. Two
    // groups give two leading separators and one at the end.
    TheWorld().SetRecordChatList(
        {"RQuay|hello", "RQuay|thanks", "RQuay|yes", "RQuay|gone", "RQuay|later", "Inn|bye"});
    GameUI::Show<DialogueRecordPanel>();
    RunSeconds(0.5f);
    // The copies come in the order of the record, with thanks at index 1 and yes at 2, although
    // the panel shows yes above thanks. Place on the panel has to be read with Top.
    const auto lines = Copies("Line(Clone)");
    ASSERT_EQ(lines.size(), 5u) << "a key without a line is skipped";
    EXPECT_FALSE(empty()->IsActiveSelf());
    EXPECT_EQ(Copies("Separator(Clone)").size(), 3u) << "one before each group, one at the end";
    EXPECT_EQ(TextOf(lines[0]), "<color=#724411>海达 :  </color><color=#292F2C>灯又灭了。</color>")
        << "under its speaker's name, without its own tags";
    EXPECT_EQ(TextOf(lines[1]), "<color=#292F2C>多谢，按<sprite=39>看看。</color>")
        << "a speaker missing from the table is left out; a key shows its keyboard glyph";
    EXPECT_EQ(TextOf(lines[2]), "<color=#004b5d>我去。</color>");

    // hello, [yes, later] above thanks, then bye.
    const float hello = Top(lines[0]), thanks = Top(lines[1]), yes = Top(lines[2]);
    const float later = Top(lines[3]), bye = Top(lines[4]);
    EXPECT_GT(hello, yes);
    EXPECT_GT(yes, later);
    EXPECT_GT(later, thanks) << "choices stack above the line that answered them";
    EXPECT_GT(thanks, bye);
}

TEST_F(LevelTalk, ChatterLastsBySizeAndHushesWhileAPanelHushesTheLevel) {
    const struct {
        int characters;
        float seconds;
    } durations[] = {{21, 3.0f}, {7, 2.0f}, {10, 2.0f}, {35, 5.0f}};
    // The rows fit one second for seven characters with a floor of two: 21 / 7 = 3 and 35 / 7 = 5,
    // while 7 and 10 characters would give 1 and about 1.4 and come out as 2.
    for (const auto& [characters, seconds] : durations) {
        EXPECT_EQ(DiaScene::ChatterSeconds(characters), seconds) << characters;
    }

    const auto bubble = Spawn(
                            "{template: Props/Bubble, components: [DiaScene: {_startWaitRange: "
                            "[0, 0], _dialogs: [{DialogId: 1031015}]}]}")
                            .GetComponent<DiaScene>();
    // The start wait of [0, 0] leaves no first pause, so two frames are enough for the bubble to
    // appear.
    RunFrames(2);
    ASSERT_TRUE(bubble->IsShowing());
    engine::SceneObject& line = *bubble->Owner().Find("Face/Body/Card/Line");
    EXPECT_EQ(engine::RectTransform::Of(line).Width(), DiaScene::kWidestLine)
        << "a long line wraps";

    GameUI::Show<DialogueRecordPanel>();
    RunFrames(2);
    EXPECT_FALSE(bubble->IsShowing());
    // Eight seconds is longer than the 6.1 allowed for a pause below, so a bubble that was merely
    // between two lines would have returned by now.
    RunSeconds(8.0f);
    EXPECT_FALSE(bubble->IsShowing()) << "no chatter while the level is hushed";
    GameUI::FindUI<DialogueRecordPanel>()->Close(false);
    // RunUntil returns the seconds that passed until the condition held, which makes the wait
    // itself something to check.
    EXPECT_LE(RunUntil([&] { return bubble->IsShowing(); }), 6.1f) << "the next pause at most";

    bubble->ManualShow(1031014, true);
    EXPECT_TRUE(bubble->Owner().Find("Face/Body/Card/Hit")->IsActiveInHierarchy());
    bubble->CloseDia();
    // Ten seconds again outlasts any pause accepted above, so automatic chatter would have shown
    // itself in this time.
    RunSeconds(10.0f);
    EXPECT_FALSE(bubble->IsShowing()) << "a bubble that was told what to say no longer chatters";
}

TEST_F(LevelTalk, ABubbleSlidesIntoViewAlongItsTailAndHidesWithASpeakerOutOfSight) {
    const engine::Ref<engine::Camera> camera = engine::Camera::Main();
    ASSERT_TRUE(camera);
    const engine::Rect view = camera->VisibleBounds();
    const auto bubble = Spawn(
                            "{template: Props/Bubble, components: [DiaScene: {_startWaitRange: "
                            "[0, 0], _dialogs: [{DialogId: 1031015}]}]}")
                            .GetComponent<DiaScene>();
    engine::SceneObject& body = *bubble->Owner().Find("Face/Body");
    const engine::RectTransform& card = engine::RectTransform::Of(*body.Find("Card"));
    const struct {
        float x;
        bool seen;
    } speakers[] = {{view.max.x - 0.25f, true},
                    {view.min.x + 0.25f, true},
                    {view.Center().x, true},
                    {view.max.x - 0.02f, false},
                    {view.min.x + 0.02f, false}};
    // A speaker 0.25 from an edge is seen, and one 0.02 from it is not, although it still stands
    // inside the view. The limit lies somewhere between the two.
    for (const auto& [x, seen] : speakers) {
        bubble->Owner().GetTransform().SetPosition({x, view.Center().y, 0.0f});
        RunFrames(3);
        // Holds for a speaker out of sight as well: the bubble is hidden through its alpha and not
        // closed, so IsShowing does not tell whether a player can see it.
        ASSERT_TRUE(bubble->IsShowing());
        const float alpha = body.GetComponent<engine::CanvasGroup>()->Alpha();
        EXPECT_EQ(alpha > 0.0f, seen) << x;
        if (seen) {
            // The card may slide to stay inside the view, but it must still span the speaker's x,
            // where the tail points.
            const engine::Rect bounds = card.WorldBounds();
            EXPECT_GE(bounds.min.x, view.min.x) << x;
            EXPECT_LE(bounds.max.x, view.max.x) << x;
            EXPECT_TRUE(bounds.min.x < x && x < bounds.max.x) << "the tail leaves the card " << x;
        }
    }
}

TEST_F(LevelTalk, ABubbleHeldBackByATalkWaitsAPauseAfterIt) {
    DialogueManager::Instance().StartDialogue(1);
    // The talk is on screen before the bubble exists, so the bubble's first line, due at once, is
    // the one held back.
    RunUntil([] { return IsMainDialogueShown(); });
    const auto bubble = Spawn(
                            "{template: Props/Bubble, components: [DiaScene: {_startWaitRange: "
                            "[0, 0], _loopWaitRange: [4, 4], _dialogs: [{DialogId: 1031015}]}]}")
                            .GetComponent<DiaScene>();
    RunSeconds(1.0f);
    // Makes sure that the scene is not hushed, which would keep the bubble silent too; with this
    // flag off, the silence is down to the talk.
    ASSERT_FALSE(Game().CurrentScene()->DisableDia());
    EXPECT_FALSE(bubble->IsShowing()) << "no chatter during a talk";

    DialogueManager::Instance().StopDialogue();
    const float closing = RunUntil([] { return !DialogueManager::Instance().HasDialog(); });
    RunFrames(2);
    EXPECT_FALSE(bubble->IsShowing()) << "the talk's end is no cue: the pause that it held is";
    // The line held back started a pause of 4 seconds. One second passed during the talk and
    // closing took some more: if closing takes 0.5, the bubble is due after 3 - 0.5 = 2.5 seconds.
    // The tolerance takes in the two frames run in between.
    EXPECT_NEAR(RunUntil([&] { return bubble->IsShowing(); }), 3.0f - closing, 0.1f);
}

TEST_F(LevelTalk, ABubbleRaisesItsContentByItsHeightAndClosesWithItsLevelTalk) {
    // Spawned twice, once as a child of the bubble and once alone. As a format argument its braces
    // stay single, while those in the pattern around it must be doubled.
    constexpr std::string_view kSync =
        "{name: Sync, components: [RectTransform, SyncRect: {_target: Target, _Dia: Content}], "
        "children: [{name: Target, components: [RectTransform: {size: [100, 47.41]}]}, "
        "{name: Content, components: [RectTransform]}]}";
    const auto bubble = Spawn(fmt::format("{{template: Props/Bubble, components: [DiaScene: "
                                          "{{BubbleFloatHeight: 33, _dialogs: [{{DialogId: "
                                          "1031015}}]}}], children: [{}]}}",
                                          kSync))
                            .GetComponent<DiaScene>();
    engine::SceneObject& alone = Spawn(kSync);
    RunFrames(2);
    const auto rise = [](engine::SceneObject& sync) {
        return sync.Find("Content")->GetTransform().LocalPosition().y;
    };
    // Inside the bubble the sum is 65.705, of which 33 is the BubbleFloatHeight given above. The
    // lone one has no DiaScene over it and comes to 43.705.
    EXPECT_NEAR(rise(*bubble->Owner().Find("Sync")), 10.0f + 22.705f + 33.0f, 1e-3f);
    EXPECT_NEAR(rise(alone), 10.0f + 33.705f, 1e-3f) << "outside a bubble";

    bubble->ManualShow(1031014, false);
    ASSERT_TRUE(bubble->IsShowing());
    SceneDiaControl& control =
        *Spawn("components: [SceneDiaControl]").GetComponent<SceneDiaControl>();
    // CloseRadomEvt closes the bubbles on this list, so the bubble has to be added before the
    // call.
    control.CloseDia.push_back(bubble);
    control.CloseRadomEvt();
    EXPECT_FALSE(bubble->IsShowing());
    // The body object itself is switched off here, unlike the bubble of a speaker out of sight,
    // which goes on showing at alpha 0.
    EXPECT_FALSE(bubble->Owner().Find("Face/Body")->IsActiveInHierarchy());
}

TEST_F(LevelTalk, AHudPartComesBackAfterTheHushingPanelsItDoesNotTolerate) {
    // With HiddenDownCount at 1, the part stays while one hushing panel is open and fades with the
    // second.
    const auto group =
        Spawn("components: [CanvasGroup, DialogueHidden: {_canvasGroup: ., HiddenDownCount: 1}]")
            .GetComponent<engine::CanvasGroup>();
    // Runs past a full countdown first, so that the first reading is taken from a settled state.
    RunSeconds(3.1f);
    EXPECT_EQ(group->Alpha(), 1.0f);
    GameUI::Show<DialogueRecordPanel>();
    RunSeconds(0.5f);
    EXPECT_EQ(group->Alpha(), 1.0f) << "one hushing panel is tolerated";
    GameUI::Show("ItemTipsPanel");
    RunSeconds(0.5f);
    EXPECT_EQ(group->Alpha(), 0.0f);
    // The record panel stays open, but one panel is within the tolerated count, so the countdown
    // to the part's return can begin.
    GameUI::Destroy("ItemTipsPanel");
    RunSeconds(2.5f);
    EXPECT_EQ(group->Alpha(), 0.0f) << "it waits out its countdown";
    // After 2.5 seconds the part is still hidden and after 3.5 it is back, so the countdown ends
    // between the two.
    RunSeconds(1.0f);
    EXPECT_EQ(group->Alpha(), 1.0f);
}

}  // namespace
}  // namespace game
