#include "game/core/game_state.h"
#include "game/core/input/key_event_data.h"
#include "game/dialogue/actors/ui_dialog_actor.h"
#include "game/dialogue/dialogue_manager.h"
#include "game/dialogue/graph/dialog_graph.h"
#include "game/dialogue/lua/lua_helper.h"
#include "game/dialogue/panels/choose_button.h"
#include "game/dialogue/panels/dialog_choose_panel.h"
#include "game/dialogue/panels/dialogue_panel.h"
#include "game/dialogue/text/text_animation.h"
#include "game/ui/navigation/ui_navigation.h"
#include "game_support/world_test.h"

namespace game {
namespace {

using testing::ElementsAre;

/// A talk with each kind of answer. State 1 counts the exits of "ask", state 2 the entries of
/// "hello".
constexpr std::string_view kTalk = R"yaml(
lines:
  - {id: hello, npc: {actor: 201, face: 1}, cn: 你好。, en: Hello., enter: "GainGlobalState(2, 1)"}
  - id: ask
    npc: {actor: 201, flip: true}
    cn: 问吧。
    en: Ask.
    exit: GainGlobalState(1, 1)
    choices:
      - {id: once, cn: 一次, en: Once, once: true, next: ask}
      - {id: grey, cn: 灰色, en: Grey, once_grey: true, next: ask}
      - {id: locked, cn: 锁住, en: Locked, lock: 7, lock_text: 1000001, next: ask}  # "是"
      - {id: more, cn: 再问, en: More, next: [deep, bye]}
      - {id: bye, cn: 再见, en: Bye, next: end}
  - id: aside
    cn: 旁白。
    en: Aside.
    choices:
      - {id: deep, cn: 深问, en: Deeper, next: end}
)yaml";

/// Three lines, the second long enough to type for most of a second.
constexpr std::string_view kLines = R"yaml(
lines:
  - {id: a, cn: 一。, en: One.}
  - {id: b, cn: 二二二二二二二二二二二二二二二二二二二二二二二二二二二二二二二二二二二二二二二二二二二二二二二二二二, en: Two.}
  - {id: c, cn: 三。, en: Three.}
)yaml";

/// Answers straight after the start.
constexpr std::string_view kOpening = R"yaml(
start: [left, right]
lines:
  - id: never
    cn: 不说。
    en: Unsaid.
    choices:
      - {id: left, cn: 左, en: Left, next: end}
      - {id: right, cn: 右, en: Right, next: end}
)yaml";

class ManagerTest : public WorldTest {
protected:
    ManagerTest() {
        UseShipped("DialogActorConfig.yaml");
        WriteTable("DialogueConfig",
                   "id,asset_path,name,comment,skin_id\n"
                   "1,Dialogues/Talk,Talk,,1\n2,Dialogues/Lines,Lines,,9\n"
                   "3,Dialogues/Opening,Opening,,1\n4,Dialogues/Missing,Missing,,1");
        WriteTable("DialogLockConfig", "id,name,title\n7,Test lock,0");
        WriteResource("Dialogues/Talk.dialogue.yaml", kTalk);
        WriteResource("Dialogues/Lines.dialogue.yaml", kLines);
        WriteResource("Dialogues/Opening.dialogue.yaml", kOpening);
        LuaHelper::Initialize();
        StartGame();
    }

    static DialogueManager& Manager() { return DialogueManager::Instance(); }
    static DialoguePanel& Panel() { return *Manager().CurrentPanel(); }

    /// Starts a dialogue, and waits until its first line is out.
    void Begin(int id) {
        Manager().StartDialogue(id, [this] { ++_callbacks; });
        RunUntil([] {
            const auto panel = Manager().CurrentPanel();
            return panel && panel->Owner().IsActiveInHierarchy() && !panel->IsPlayingAnimation();
        });
    }
    /// The source text of the current node.
    static std::string Current() { return Manager().CurChat() ? Manager().CurChat()->_text : ""; }
    /// Finishes the typing, and goes on.
    void Next() {
        Manager().Continue();
        Manager().Continue();
        RunFrames(2);
    }
    void UntilTyped() {
        RunUntil([] { return !Panel().HasPlay(); });
    }
    static std::vector<std::string> Answers() {
        std::vector<std::string> answers;
        for (const auto& button : Panel().Buttons()) {
            answers.push_back(button->GetText() + (button->IsGray() ? " (grey)" : ""));
        }
        return answers;
    }
    void Pick(std::string_view answer) {
        for (const auto& button : Panel().Buttons()) {
            if (button->GetText() == answer) {
                button->Navigation()->SelectItem(button);
                RunFrames(2);
                return;
            }
        }
        ADD_FAILURE() << "no answer " << answer;
    }
    void UntilOver() {
        RunUntil([] { return !Manager().HasDialog(); });
        RunSeconds(0.1f);
    }

    int _callbacks = 0;
};

TEST_F(ManagerTest, AWalkOffersOnceGreyAndLockedAnswersAndCallsBackOnceWhenThePanelHasGone) {
    Begin(1);
    EXPECT_EQ(Current(), "你好。");
    EXPECT_EQ(Game().GetGlobalState(2), 1);
    // The other speaker faces the player's side unless the line flips it; a face that the actor
    // lacks leaves the name alone.
    const auto head = [] { return Panel().Npc()->Owner().Child(0).GetTransform().LocalScale().x; };
    EXPECT_FALSE(Panel().Player()->Owner().IsActiveSelf());
    EXPECT_TRUE(Panel().Npc()->CurFace());
    EXPECT_EQ(head(), -1.0f);
    Next();
    EXPECT_EQ(Current(), "问吧。");
    EXPECT_FALSE(Panel().Npc()->CurFace());
    EXPECT_EQ(head(), 1.0f);
    Next();
    ASSERT_TRUE(Panel().IsChoosePanel());
    EXPECT_THAT(Answers(), ElementsAre("一次", "灰色", "是 (grey)", "再问", "再见"));
    EXPECT_EQ(Current(), "问吧。");  // The line before a choice stays the current node.

    Pick("一次");
    Next();
    EXPECT_THAT(Answers(), ElementsAre("灰色", "是 (grey)", "再问", "再见"));
    Pick("灰色");
    Next();
    EXPECT_THAT(Answers(), ElementsAre("灰色 (grey)", "是 (grey)", "再问", "再见"));

    // A locked answer shows its lock's text, greyed, and refuses for a moment.
    Pick("是");
    EXPECT_FALSE(Answers().empty());
    EXPECT_TRUE(Panel().IsChoosePanel());
    EXPECT_FALSE(GameState::IsEnabledInput());
    RunSeconds(0.35f);
    EXPECT_TRUE(GameState::IsEnabledInput());

    EXPECT_EQ(_callbacks, 0);
    Pick("再见");
    UntilOver();
    EXPECT_EQ(_callbacks, 1);
    EXPECT_FALSE(Manager().CurDialog());
    RunSeconds(0.5f);
    EXPECT_EQ(_callbacks, 1);
}

TEST_F(ManagerTest, AnAnswerThatLeadsStraightToAnswersShowsThem) {
    Begin(1);
    Next();
    Next();
    Pick("再问");
    EXPECT_TRUE(Panel().IsChoosePanel());
    EXPECT_THAT(Answers(), ElementsAre("再见", "深问"));
    Pick("深问");
    UntilOver();
    EXPECT_EQ(_callbacks, 1);
}

TEST_F(ManagerTest, TheLineBeforeAChoiceLeavesOnceForEachTimeItIsSaid) {
    Begin(1);
    Next();
    Next();
    EXPECT_EQ(Game().GetGlobalState(1), 1);
    // Auto mode goes on from the current node, which offers the choice again.
    Manager().SetAutoMode(1);
    RunSeconds(1.2f);
    EXPECT_TRUE(Panel().IsChoosePanel());
    Manager().SetAutoMode(0);
    Manager().StopDialogue();
    UntilOver();
    EXPECT_EQ(Game().GetGlobalState(1), 1);
    EXPECT_EQ(_callbacks, 1);

    // Said again, it leaves again.
    Begin(1);
    Next();
    Next();
    EXPECT_EQ(Game().GetGlobalState(1), 2);
}

TEST_F(ManagerTest, ANewAutoModeTakesThePlaceOfThePendingTimer) {
    Begin(2);  // Its skin has no row: the first one stands in.
    UntilTyped();
    Manager().SetAutoMode(1);
    Manager().SetAutoMode(2);
    RunSeconds(0.55f);
    EXPECT_EQ(Current().substr(0, 3), "二");
    // The first timer would have gone on by now, in the middle of the long line.
    RunSeconds(0.5f);
    EXPECT_EQ(Current().substr(0, 3), "二");
    RunUntil([] { return Current() == "三。"; });
    Manager().SetAutoMode(0);
    EXPECT_EQ(Manager().AutoMode, 0);
}

TEST_F(ManagerTest, KeysOnAnswersStraightAfterTheStartReadNoLine) {
    Begin(3);
    ASSERT_TRUE(Panel().IsChoosePanel());
    EXPECT_FALSE(Manager().CurChat());
    for (const KeyType key : {KeyType::Space, KeyType::CloseExitMenu, KeyType::Trigger}) {
        EventMgr::Send(EventList::UIKeyEvent, KeyEventData{.KeyId = key});
        RunFrames(2);
    }
    EXPECT_TRUE(Manager().HasDialog());
    Pick("右");
    UntilOver();
    EXPECT_EQ(_callbacks, 1);
}

TEST_F(ManagerTest, RequestsWaitInTurnAndOnesThatCannotStartCallBackAtOnce) {
    int missing = 0;
    Manager().StartDialogue(99, [&] { ++missing; });
    Manager().StartDialogue(4, [&] { ++missing; });
    RunSeconds(0.3f);
    EXPECT_EQ(missing, 2);
    const std::vector<std::string> complaints = TakeComplaints();
    ASSERT_GE(complaints.size(), 2u);
    EXPECT_THAT(complaints.front(), testing::HasSubstr("未找到对话配置:99"));
    EXPECT_FALSE(Manager().HasDialog());

    // One asked for while input is shut waits for it.
    const auto hold = GameState::HoldInput();
    Manager().StartDialogue(2, [this] { ++_callbacks; });
    Manager().StartDialogue(3, [this] { _callbacks += 10; });
    RunSeconds(0.3f);
    EXPECT_FALSE(Manager().CurDialog());
    EXPECT_TRUE(Manager().HasDialog());

    // Stopping drops the queue without calling it back.
    Manager().StopDialogue();
    RunSeconds(0.3f);
    EXPECT_FALSE(Manager().HasDialog());
    EXPECT_EQ(_callbacks, 0);
}

}  // namespace
}  // namespace game
