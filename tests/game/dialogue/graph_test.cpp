/*
 * Follows a dialogue script from YAML to a graph and on to the behaviour of its nodes. Parsing
 * links the nodes and fills a list of labels; since nodes are found by guid, the tests go from a
 * line's id through that list to its guid and then to the node. GraphTest covers parsing, texts,
 * layout and the key table. OnceFlagTest also needs a started game and Lua, because conditions,
 * select scripts and the flags of choices offered once work on the world's state.
 */
#include "game/data/configs/dialogue_configs.h"
#include "game/data/records/common_data.h"
#include "game/dialogue/graph/chat_node_manager.h"
#include "game/dialogue/graph/dialog_graph.h"
#include "game/dialogue/lua/lua_helper.h"
#include "game_support/world_test.h"

namespace game {
namespace {

/// The talk of a harbourmaster who asks a question, and hears one of two answers.
constexpr std::string_view kTalk = R"(
lines:
  - id: hello
    npc: 3
    cn: 灯又灭了。
    en: The light is out again.
  - id: ask
    npc: {actor: 3, face: 2}
    cn: 你去看看？
    en: Will you go and look?
    choices:
      - id: yes
        cn: 我去。
        en: I'll go.
        select: SetGlobalState(1, 1)
        lines:
          - {id: thanks, cn: 多谢。, en: Thank you.}
      - id: why
        cn: 为什么是我？
        en: Why me?
        once: true
        next: ask
      - id: later
        cn: 以后吧。
        en: Later.
        once_grey: true
  - id: bye
    cn: 路上小心。
    en: Mind how you go.
    if: GetGlobalState(1) == 1
)";

class GraphTest : public GameTest {
protected:
    // With problems given, the caller receives the reports and judges them; without, any report
    // fails the test. Named and Next read the labels that this fills, so it has to run before
    // them.
    std::shared_ptr<DialogGraph> Parse(std::string_view text,
                                       std::vector<std::string>* problems = nullptr) {
        engine::Problems found;
        engine::Reader reader("Dialogues/Quay.dialogue.yaml", found);
        auto graph = DialogGraph::Parse("Dialogues/Quay", text, reader, &_labels);
        if (problems) {
            *problems = found.Lines();
        } else {
            EXPECT_TRUE(found.IsEmpty()) << testing::PrintToString(found.Lines());
        }
        return graph;
    }

    // Gives null for an unknown label. The guid comes from _labels and the node from the graph
    // passed in, so the two must stem from the same script.
    std::shared_ptr<ChatNode> Named(const DialogGraph& graph, std::string_view label) const {
        const auto found = std::ranges::find(_labels, label, &DialogGraph::Label::name);
        return found == _labels.end() ? nullptr : graph.FindNode(found->guid);
    }

    /// The labels of what a node leads to.
    std::vector<std::string> Next(const DialogGraph& graph, const GraphPort& port) const {
        std::vector<std::string> names;
        for (const auto& node : graph.Linked(port)) {
            // The result is used without a check, so every node behind the port needs an id in the
            // script. All seven lines and choices of kTalk have one; the fallback test has a line
            // without, and calls Linked itself.
            const auto label = std::ranges::find(_labels, node->_guid, &DialogGraph::Label::guid);
            names.push_back(label->name);
        }
        return names;
    }

    std::vector<DialogGraph::Label> _labels;
};

using testing::ElementsAre;
using testing::HasSubstr;

TEST_F(GraphTest, AScriptReadsTopToBottomAndChoicesJoinItAgain) {
    const auto graph = Parse(kTalk);
    EXPECT_THAT(Next(*graph, graph->FirstStartNode()->_outPort), ElementsAre("hello"));
    EXPECT_THAT(Next(*graph, Named(*graph, "hello")->_outPort), ElementsAre("ask"));
    // Choices follow in script order. yes goes through its nested line and rejoins at bye, later
    // has no lines of its own and goes straight there, and why jumps back to ask through its next
    // key.
    EXPECT_THAT(Next(*graph, Named(*graph, "ask")->_outPort), ElementsAre("yes", "why", "later"));
    EXPECT_THAT(Next(*graph, Named(*graph, "yes")->_outPort), ElementsAre("thanks"));
    EXPECT_THAT(Next(*graph, Named(*graph, "thanks")->_outPort), ElementsAre("bye"));
    EXPECT_THAT(Next(*graph, Named(*graph, "why")->_outPort), ElementsAre("ask"));
    EXPECT_THAT(Next(*graph, Named(*graph, "later")->_outPort), ElementsAre("bye"));
    EXPECT_TRUE(Next(*graph, Named(*graph, "bye")->_outPort).empty());

    const ChatNode& why = *Named(*graph, "why");
    EXPECT_EQ(why.CurChatType(), ChatNode::ChatType::Choose);
    EXPECT_TRUE(why._triggerOnce);
    // Parsing gives an earlier choice the smaller y. The re-ranking test builds on this when it
    // negates y to turn the order round.
    EXPECT_LT(Named(*graph, "yes")->y, why.y);
    EXPECT_EQ(Named(*graph, "ask")->_npcActor._faceId, 2);
    EXPECT_TRUE(Named(*graph, "hello")->_npcActor._visible);
    EXPECT_FALSE(Named(*graph, "hello")->_playerActor._visible);
    EXPECT_EQ(Named(*graph, "hello")->_npcActor._actorId, 3);
}

TEST_F(GraphTest, ALineKeepsItsIdentityFromBuildToBuild) {
    // The parsed graph is a temporary that ends with this statement, so the guid is copied into a
    // string and not held by reference.
    const std::string first = Named(*Parse(kTalk), "why")->_guid;
    EXPECT_EQ(first, Named(*Parse(kTalk), "why")->_guid);
    EXPECT_EQ(first.size(), 36u);
    EXPECT_NE(first, Named(*Parse(kTalk), "later")->_guid);
    ChatNode copy = *Named(*Parse(kTalk), "why");
    copy.RebuildGUID();
    EXPECT_NE(copy._guid, first);
    // Index 14 comes after eight digits, a hyphen, four digits and another hyphen, which makes it
    // the version digit of a GUID; 4 marks a random one.
    EXPECT_EQ(copy._guid[14], '4');
}

TEST_F(GraphTest, EveryMistakeIsReportedAtItsLine) {
    struct Case {
        std::string_view script;
        std::string_view problem;
    };
    for (const auto& [script, problem] : std::initializer_list<Case>{
             {"lines: []", ":1: a dialogue needs at least one line"},
             {"lines:\n  - {cn: 好}", ":2: 'en' is missing"},
             {"lines:\n  - {cn: 好, en: Good, next: nowhere}",
              ":2: there is no line called 'nowhere'"},
             {"lines:\n  - {id: a, cn: 好, en: Good}\n  - {id: a, cn: 好, en: Good}",
              ":3: another line is called 'a'"},
             {"lines:\n  - {cn: 好, en: Good, if: 'x =='}", ":2: 'if' is no Lua"},
             {"lines:\n  - {cn: 好, en: Good, enter: 'SetGlobalState(1,'}",
              ":2: 'enter' is no Lua"},
             {"lines:\n  - {cn: 好, en: Good, select: 'Log(1)'}",
              ":2: 'select' never runs on a line"},
             {"lines:\n  - cn: 好\n    en: Good\n    choices: []", ":4: 'choices' is empty"},
             {"lines:\n  - {cn: 好, en: Good, colour: red}", ":2: "},
             {"lines:\n  - {cn: 好, en: Good, npc: {face: 1}}", ":2: 'actor' is missing"},
         }) {
        std::vector<std::string> problems;
        Parse(script, &problems);
        EXPECT_THAT(problems, ElementsAre(HasSubstr(problem))) << script;
    }
}

TEST_F(GraphTest, TextsFallBackOnTheSourceLanguage) {
    UseShipped("Configs");
    const auto graph = Parse("lines:\n  - {cn: 好, en: Good, jp: ''}");
    const ChatNode& line = *graph->Linked(graph->FirstStartNode()->_outPort).front();
    EXPECT_EQ(line.GetDialogText("cn", false), "好");
    EXPECT_EQ(line.GetDialogText("en", false), "Good");
    // An empty text counts as none, so this gives nullopt and only the fallback flag brings the cn
    // text. cn_tc, which the script leaves out, falls back in the same way.
    EXPECT_EQ(line.GetDialogText("jp", false), std::nullopt);
    EXPECT_EQ(line.GetDialogText("jp", true), "好");
    EXPECT_EQ(line.GetDialogText("cn_tc", true), "好");

    ChatNode edited = line;
    // The result tells whether the stored text changed. en already holds "Good", while cn_tc had
    // no text of its own, so storing even the text that it fell back on is a change.
    EXPECT_FALSE(edited.SetDialogText("en", "Good"));
    EXPECT_TRUE(edited.SetDialogText("cn_tc", "好"));
    EXPECT_EQ(edited.GetDialogText("cn_tc", false), "好");
}

TEST_F(GraphTest, ReRankingLaysOutAWalkFromTheStart) {
    const auto graph = Parse(kTalk);
    for (const auto& node : graph->Nodes()) {
        node->y = -node->y;  // The writer dragged everything upside down.
    }
    graph->ReRankNodes();
    // Seven ids and the start node make eight nodes, and 7 is the number of those besides the
    // start. The walk has to end although why leads back to ask.
    EXPECT_EQ(graph->NowCode, 7);
    EXPECT_NE(dynamic_cast<StartNode*>(graph->Nodes().front().get()), nullptr);
    EXPECT_THAT(Next(*graph, graph->FirstStartNode()->_outPort), ElementsAre("hello"));
    EXPECT_LT(Named(*graph, "hello")->y, Named(*graph, "ask")->y);
    // With y negated, later has the smallest value of the three choices and yes the largest, so
    // siblings are laid out by their y and not in script order.
    EXPECT_LT(Named(*graph, "later")->y, Named(*graph, "why")->y);
    EXPECT_LT(Named(*graph, "why")->y, Named(*graph, "yes")->y);
    EXPECT_LT(Named(*graph, "yes")->y, Named(*graph, "thanks")->y);
}

TEST_F(GraphTest, TheKeyTableGivesAKeyItsFirstNodeAndANodeItsFirstKey) {
    const auto graph = Parse(kTalk);
    // The manager is handed no graph, so the dialogue and the key table must both be in place for
    // it to find nodes. The guids match because the same path and text give the same ones.
    WriteResource("Dialogues/Quay.dialogue.yaml", kTalk);
    WriteResource("ChatNodeManager.keys.yaml",
                  fmt::format("- {{key: 'Quay|a', dialogue: Dialogues/Quay, node: {0}}}\n"
                              "- {{key: 'Quay|a', dialogue: Dialogues/Quay, node: {1}}}\n"
                              "- {{key: 'Quay|b', dialogue: Dialogues/Quay, node: {1}}}\n"
                              "- {{key: 'Quay|c', dialogue: Dialogues/Quay, node: {0}}}\n"
                              "- {{key: 'Quay|gone', dialogue: Dialogues/Quay, node: {2}}}\n",
                              Named(*graph, "hello")->_guid, Named(*graph, "bye")->_guid,
                              "00000000-0000-4000-8000-000000000000"));
    ChatNodeManager::Initialize();

    std::shared_ptr<const ChatNode> node;
    ASSERT_TRUE(ChatNodeManager::TryGetNode("Quay|a", node));
    EXPECT_EQ(node->_guid, Named(*graph, "hello")->_guid);
    // A key whose node is not in the dialogue is still known: the call succeeds with a null node,
    // so a caller must check both. A key that is not in the table fails.
    ASSERT_TRUE(ChatNodeManager::TryGetNode("Quay|gone", node));
    EXPECT_EQ(node, nullptr);
    EXPECT_FALSE(ChatNodeManager::TryGetNode("Quay|z", node));

    std::string key;
    // hello is bound to a and later to c, and the earlier row wins.
    EXPECT_TRUE(ChatNodeManager::TryGetKey(*Named(*graph, "hello"), key));
    EXPECT_EQ(key, "Quay|a");
    // Its first binding names a key that another node holds; it maps back to it all the same.
    EXPECT_TRUE(ChatNodeManager::TryGetKey(*Named(*graph, "bye"), key));
    EXPECT_EQ(key, "Quay|a");
    EXPECT_FALSE(ChatNodeManager::TryGetKey(*Named(*graph, "ask"), key));
}

class OnceFlagTest : public WorldTest {
protected:
    // The if and select keys of kTalk hold Lua, so the Lua side must be up before a test runs one
    // of them.
    OnceFlagTest() { LuaHelper::Initialize(); }
};

TEST_F(OnceFlagTest, FlagsBelongToTheDialogueAndTheWorld) {
    StartGame();
    engine::Problems problems;
    engine::Reader reader("Dialogues/Quay.dialogue.yaml", problems);
    std::vector<DialogGraph::Label> labels;
    const auto graph = DialogGraph::Parse("Dialogues/Quay", kTalk, reader, &labels);
    auto config = std::make_shared<DialogueConfig>();
    config->id = 12;
    graph->Config = config;
    const ChatNode& why =
        *graph->FindNode(std::ranges::find(labels, "why", &DialogGraph::Label::name)->guid);
    // The flag's name joins the config's id and the node's guid, so the same node under config 13
    // has a flag of its own.
    EXPECT_EQ(why.EnterStateKey(), fmt::format("ChatNode ID:12 GUID:{} EnterState", why._guid));

    EXPECT_TRUE(why.DoViewCondition());
    // The node is const: selecting it writes the flag into the world's AnyData, and the view
    // condition reads it from there.
    why.DoSelect();
    EXPECT_FALSE(why.DoViewCondition());
    EXPECT_TRUE(TheWorld().AnyData()->GetBool(why.EnterStateKey()));

    auto other = std::make_shared<DialogueConfig>();
    other->id = 13;
    graph->Config = other;
    EXPECT_TRUE(why.DoViewCondition()) << "another dialogue of the same graph";
}

TEST_F(OnceFlagTest, ConditionsAndScriptsRunInTheirPlaces) {
    StartGame();
    engine::Problems problems;
    engine::Reader reader("Dialogues/Quay.dialogue.yaml", problems);
    std::vector<DialogGraph::Label> labels;
    const auto graph = DialogGraph::Parse("Dialogues/Quay", kTalk, reader, &labels);
    graph->Config = std::make_shared<DialogueConfig>();
    const auto node = [&](std::string_view name) {
        return graph->FindNode(std::ranges::find(labels, name, &DialogGraph::Label::name)->guid);
    };
    // bye requires global state 1 to equal 1, which does not hold until the select script of yes,
    // SetGlobalState(1, 1), has run.
    EXPECT_FALSE(node("bye")->DoViewCondition());
    node("yes")->DoSelect();
    EXPECT_EQ(Game().GetGlobalState(1), 1);
    EXPECT_TRUE(node("bye")->DoViewCondition());
    // yes has neither once nor once_grey, so having been selected does not lock it.
    EXPECT_FALSE(node("yes")->IsLock());
    EXPECT_EQ(node("hello")->GetActor(), &node("hello")->_npcActor);
}

}  // namespace
}  // namespace game
