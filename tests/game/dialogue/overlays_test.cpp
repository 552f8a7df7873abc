/*
 * Drives the panels, speech bubbles and dialogue requests that lie over the game, and checks what
 * they show, how long they hold things up and that they hand back what they took. The fixture
 * writes its own language table, so the text behind each id is known. A test shows a panel
 * directly, or has Start spawn an object whose action list is run once, then lets frames or
 * seconds pass and looks up scene objects by path. The waits within a test add up, so changing one
 * shifts the moment at which later checks look. IsAllGivenBack is the shared closing check.
 */
#include <set>

#include "engine/input/input.h"
#include "engine/object/scene.h"
#include "engine/render/rigs/camera_rig.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/graphics/canvas_group.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/layout/rect_transform.h"
#include "game/core/game_state.h"
#include "game/core/game_util.h"
#include "game/core/input/game_input_manager.h"
#include "game/core/language/lang_mgr.h"
#include "game/core/sound/sound_mgr.h"
#include "game/data/configs/config_mgr.h"
#include "game/data/configs/puzzle_configs.h"
#include "game/dialogue/bubbles/dia_scene.h"
#include "game/dialogue/dialogue_hidden.h"
#include "game/dialogue/dialogue_manager.h"
#include "game/dialogue/overlays/cartoon_panel.h"
#include "game/dialogue/overlays/check_panel.h"
#include "game/dialogue/overlays/subtitle_panel.h"
#include "game/mechanisms/actions/dialogue_actions.h"
#include "game/scene/actions/action_list.h"
#include "game/ui/panels/game_ui.h"
#include "game_support/entry_test.h"

namespace game {

/// Holds a list of the actions under test.
struct OverlayScript final : engine::Component {
    // Registers the field under the name "list", the key by which the spawn texts below fill it.
    static void Describe(engine::Type<OverlayScript>& type) {
        type.Field("list", &OverlayScript::list);
    }

    ActionList list;
};

namespace {

using Sentence = SubtitlePanel::Sentence;

// Besides the shipped folders and the language table, the fixture offers Start for action lists,
// Press for keys and IsAllGivenBack for the state expected once an overlay has gone.
class Overlays : public EntryTest {
protected:
    // These four are row ids of the LanguageConfig table written in the constructor and must
    // change together with it. Other tests use ids 3, 4, 5, 7 and 8 as bare numbers.
    static constexpr int kLine = 1;
    static constexpr int kEmpty = 2;
    static constexpr int kLongText = 6;
    static constexpr int kOneTooMany = 9;

    Overlays() {
        for (const char* folder :
             {"UI", "Art", "Sprites", "Fonts", "Materials", "Shaders", "Cursors"}) {
            UseShipped(folder);
        }
        // The type has to be known before a spawn text can name OverlayScript as a component.
        Types().Add<OverlayScript>();
        // Sixty lines make a text long enough to scroll. They contain line breaks, which is why
        // row 6 of the table puts its text in quotes.
        std::string lines;
        for (int line = 0; line < 60; ++line) {
            lines += "潮水涨了又退。\n";
        }
        // The lengths matter as well as the words: row 2 is empty, row 7 has ten characters and
        // row 8 twenty-one, which the bubble test turns into different waiting times. Row 9 is
        // just long enough to spill a character or two onto a second subtitle line.
        WriteTable("LanguageConfig",
                   fmt::format("id,cn,en\n1,灯<color=#F5B04C>灭了</color>。,x\n2,,\n"
                               "3,标题,x\n4,左栏,x\n5,右栏,x\n6,\"{}\",x\n"
                               "7,一二三四五六七八九十,x\n"
                               "8,一二三四五六七八九十一二三四五六七八九十一,x\n"
                               "9,潮潮潮潮潮潮潮潮潮潮潮潮潮潮潮潮潮潮潮潮潮潮潮潮潮潮潮潮潮,x\n",
                               lines));
        // Comes after the table is written, so that the rows above are there to be loaded.
        LangMgr::Initialize();
    }

    // Spawns an owner with the given actions, then binds, initializes and runs the list in that
    // order. What comes back is the local list that was started, not the component's own field, so
    // callers must ask this one whether it is still playing. Doubled braces in the format text
    // stand for single ones.
    ActionList Start(std::string_view actions, std::string_view children = "[]") {
        const engine::SceneObject& owner = Spawn(fmt::format(
            "components: [OverlayScript: {{list: [{}]}}]\nchildren: {}", actions, children));
        const auto script = owner.GetComponent<OverlayScript>();
        ActionList list = script->list;
        list.BindTarget(script);
        list.OnInitialize();
        list.DoAction();
        return list;
    }

    // Posts the press and the release together, with no frame in between, so a panel has to react
    // to the event itself and not to a key that is still down.
    static void Press(engine::Key key) {
        engine::Devices().Post(engine::KeyChanged{key, true});
        engine::Devices().Post(engine::KeyChanged{key, false});
    }
    static float Effects() { return SoundMgr::Instance().AllEffectBus().Volume(); }
    // The volumes are compared with exactly 1, so a fade that stops just short of the end counts
    // as not given back.
    static bool IsAllGivenBack() {
        return GameState::IsEnabledInput() && Effects() == 1.0f &&
               SoundMgr::Instance().Master().Volume() == 1.0f &&
               GameInputManager::Instance().CurrentEventModelType() == KeyEventModelType::Game;
    }
};

TEST_F(Overlays, ASubtitleShowsATagWithWhatItHoldsInOneStep) {
    // The flag of a sentence tells whether it is a tag piece. An outer tag swallows the tags
    // inside it, as in "<b>x<i>y</i></b>", while an unclosed "<b>" stands alone and the text after
    // it is plain again. A slash outside a tag is cut out as a piece of its own.
    const struct {
        std::string_view text;
        std::vector<Sentence> sentences;
    } cases[] = {
        {"ab", {{"ab", false}}},
        {"a<color=#fff>bc</color>d",
         {{"a", false}, {"<color=#fff>bc</color>", true}, {"d", false}}},
        {"<b>x<i>y</i></b>z", {{"<b>x<i>y</i></b>", true}, {"z", false}}},
        {"<b>open", {{"<b>", true}, {"open", false}}},
        {"1/2", {{"1", false}, {"/", false}, {"2", false}}},
    };
    for (const auto& [text, sentences] : cases) {
        EXPECT_EQ(SubtitlePanel::Parse(text), sentences) << text;
    }
}

TEST_F(Overlays, ASubtitleTypesHoldingTheKeysAndCallsBackOnlyWhenClosed) {
    int calls = 0;
    const auto panel = GameUI::Show<SubtitlePanel>();
    panel->Initialize(kLine, 2.5f, [&] { ++calls; });
    const engine::Text& line =
        *engine::FindObject("SubtitlePanel/Line")->GetComponent<engine::Text>();
    std::vector<std::string> shown;
    // Looks after each frame but records only changes, so the result does not depend on how many
    // frames a step lasts.
    for (int frame = 0; frame < 30; ++frame) {
        RunFrames();
        if (shown.empty() || shown.back() != line.GetText()) {
            shown.push_back(line.GetText());
        }
    }
    // Three texts for four visible characters: the two inside the colour tag arrive together, so
    // no half-open tag is ever on the line.
    EXPECT_THAT(shown, testing::ElementsAre("灯", "灯<color=#F5B04C>灭了</color>",
                                            "灯<color=#F5B04C>灭了</color>。"));
    EXPECT_FALSE(GameState::IsEnabledInput());
    RunSeconds(1.0f);
    EXPECT_TRUE(GameState::IsEnabledInput());
    EXPECT_TRUE(engine::FindObject("SubtitlePanel/Next"));
    EXPECT_EQ(calls, 0) << "the end of the typing is not the end of the subtitle";

    // The callback and the end of the panel both follow from Close. The handle turns false once
    // the panel is destroyed, which needs the second that runs here.
    panel->Close();
    RunSeconds(1.0f);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(panel);
    EXPECT_TRUE(IsAllGivenBack());
}

TEST_F(Overlays, ASubtitleThatWrapsSharesItsCharactersOutEvenlyOverItsLines) {
    const auto panel = GameUI::Show<SubtitlePanel>();
    engine::Text& line = *engine::FindObject("SubtitlePanel/Line")->GetComponent<engine::Text>();
    // At the line's full width, this one would leave its last line with a character or two.
    const std::string text = LangMgr::GetValue(kOneTooMany);
    // Measures the raw text at the label's full width first. The two asserts are preconditions: if
    // a changed font or width no longer gave two lines with a tiny last one, the rest of the test
    // would prove nothing.
    line.SetText(text);
    ASSERT_EQ(line.LineCount(), 2);
    ASSERT_LE(line.Layout().Lines().back().count, 2);

    panel->Initialize(kOneTooMany, 0.5f, {});
    // As it types, a character that has gone onto a line stays there.
    std::set<int> firstLines;
    // Collects the length of the first line for as long as there is more than one. A single value
    // in the set means that the break never moved while the typing went on.
    for (int frame = 0; frame < 60; ++frame) {
        RunFrames();
        if (line.LineCount() > 1) {
            firstLines.insert(line.Layout().Lines()[0].count);
        }
    }
    EXPECT_EQ(firstLines.size(), 1u);
    RunSeconds(1.0f);
    ASSERT_EQ(line.GetText(), text);
    const std::vector<engine::TextLine>& lines = line.Layout().Lines();
    ASSERT_EQ(lines.size(), 2u);
    // A difference of one has to be allowed, because an odd number of characters cannot be halved.
    EXPECT_LE(std::abs(lines[0].count - lines[1].count), 1)
        << lines[0].count << " and " << lines[1].count;
}

TEST_F(Overlays, ASubtitleClosedEarlyOrEmptyLeavesTheSoundAsItWas) {
    const auto early = GameUI::Show<SubtitlePanel>();
    early->Initialize(kLine, 0.1f, {});
    RunSeconds(1.0f);
    ASSERT_GT(Effects(), 0.0f);
    ASSERT_LT(Effects(), 1.0f) << "the effects are still coming in";
    // Closes in the middle of the fade that the two asserts have just established. The volume must
    // still arrive at 1, although the panel that was raising it is gone.
    early->Close();
    RunSeconds(1.0f);
    EXPECT_FALSE(early);
    EXPECT_TRUE(IsAllGivenBack()) << Effects();

    int calls = 0;
    const auto empty = GameUI::Show<SubtitlePanel>();
    empty->Initialize(kEmpty, 3.0f, [&] { ++calls; });
    // Far less than the 3 seconds asked for, so input can be back here only if the empty text cuts
    // the waiting short.
    RunSeconds(0.6f);
    EXPECT_TRUE(GameState::IsEnabledInput()) << "an empty line is complete at once";
    EXPECT_TRUE(engine::FindObject("SubtitlePanel/Next"));
    empty->Close();
    // Runs past the 3 seconds given to Initialize, so a timer outliving the closed panel would
    // show up as a second call.
    RunSeconds(3.5f);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(IsAllGivenBack());
}

TEST_F(Overlays, ASubtitleActionWaitsForTheClose) {
    const ActionList list = Start("ShowSubtitleAction: {_language: 1, _showTotalTime: 0.5}");
    // Four times the action's 0.5 seconds, so the list is now held by the open panel and not by
    // the typing.
    RunSeconds(2.0f);
    EXPECT_TRUE(list.IsPlaying());
    GameUI::FindUI<SubtitlePanel>()->Close();
    RunFrames(2);
    EXPECT_FALSE(list.IsPlaying());
}

TEST_F(Overlays, AComicOpensOneFramePerKeyAfterItsStartButton) {
    const auto comic = GameUI::Show(GameUtil::LoadPrefab("UI/Comics/Keeper")).As<CartoonPanel>();
    int closes = 0;
    comic->OnCloseEvt.Connect([&] { ++closes; });
    RunSeconds(1.5f);
    Press(engine::Key::Space);
    RunSeconds(1.0f);
    EXPECT_EQ(comic->Index(), 0) << "keys before the start button open nothing";

    // This key works the start button, which also opens the first frame: the index goes from 0 to
    // 1 without another press.
    Press(engine::Key::E);
    RunSeconds(2.5f);
    EXPECT_EQ(comic->State(), CartoonPanel::Step::Reading);
    EXPECT_EQ(comic->Index(), 1);
    // Both presses are posted before any frame runs, and the second is dropped while the frame is
    // opening. The index therefore goes from 1 to 2, not to 3.
    Press(engine::Key::Space);
    Press(engine::Key::Space);
    RunSeconds(1.0f);
    EXPECT_EQ(comic->Index(), 2) << "one press opens one frame";
    Press(engine::Key::Space);
    // The index moves at the start of the last frame's opening, but the state follows only when it
    // is through: not yet after 0.5 seconds, but by 1.5.
    RunSeconds(0.5f);
    EXPECT_EQ(comic->Index(), 3);
    EXPECT_NE(comic->State(), CartoonPanel::Step::Finished);
    RunSeconds(1.0f);
    EXPECT_EQ(comic->State(), CartoonPanel::Step::Finished);

    Press(engine::Key::E);
    RunSeconds(1.0f);
    EXPECT_FALSE(comic);
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(IsAllGivenBack());
}

TEST_F(Overlays, AComicActionWaitsEveryTimeItRuns) {
    const auto script =
        Spawn(
            "components: [OverlayScript: {list: [OpenCartoonAction: {_cartoonPanel: "
            "UI/Comics/Keeper}]}]")
            .GetComponent<OverlayScript>();
    // Start is not used because it runs a list once. Here one list is bound and initialized a
    // single time and then run twice, so anything left over from the first run would spoil the
    // second wait.
    ActionList list = script->list;
    list.BindTarget(script);
    list.OnInitialize();
    for (int run = 0; run < 2; ++run) {
        list.DoAction();
        RunSeconds(1.0f);
        EXPECT_TRUE(list.IsPlaying()) << run;
        // Takes the panel away without a key or button, and the action has to notice that as well.
        GameUI::DestroyAll();
        RunFrames(2);
        EXPECT_FALSE(list.IsPlaying()) << run;
    }
}

TEST_F(Overlays, TheReaderLaysOutOneOrTwoColumnsAndLetsGoOfTheKeys) {
    // Only the content is set, which gives one column. Setting contentRight, as further down,
    // switches to two columns even while the left text is missing.
    LittleGameCheckConfig single;
    single.content = 4;
    const auto reader = GameUI::Show<CheckPanel>();
    reader->Initialize(single);
    RunFrames(2);
    EXPECT_FALSE(engine::FindObject("CheckPanel/Frame/Rule1")) << "no title, no rules";
    EXPECT_EQ(engine::FindObject("CheckPanel/Frame/View")->GetTransform().LocalPosition(),
              engine::Vec3(0.0f, -15.0f, 0.0f));
    EXPECT_TRUE(engine::FindObject("CheckPanel/Frame/View/Window/Single"));
    EXPECT_FALSE(engine::FindObject("CheckPanel/Frame/View/Window/Left"));

    // Destroyed while it opens: the keys come back all the same.
    GameUI::DestroyAll();
    RunSeconds(1.0f);
    EXPECT_TRUE(IsAllGivenBack());

    LittleGameCheckConfig pair;
    pair.title = 3;
    pair.contentRight = 5;
    const auto two = GameUI::Show<CheckPanel>();
    two->Initialize(pair);
    RunSeconds(1.0f);
    EXPECT_TRUE(engine::FindObject("CheckPanel/Frame/Rule1"));
    EXPECT_FALSE(engine::FindObject("CheckPanel/Frame/View/Window/Single"));
    EXPECT_FALSE(engine::FindObject("CheckPanel/Frame/View/Window/Left")) << "its text id is 0";
    EXPECT_TRUE(engine::FindObject("CheckPanel/Frame/Check2")) << "the columns are settled";
    // Either message will do, since which of the two comes depends on how the columns compare.
    EXPECT_TRUE(WasLogged("小于") || WasLogged("大于"));

    Press(engine::Key::Escape);
    RunSeconds(1.0f);
    EXPECT_FALSE(two);
    EXPECT_TRUE(IsAllGivenBack());
}

TEST_F(Overlays, TheReaderScrollsByImpulsesWithinTheBar) {
    LittleGameCheckConfig config;
    config.title = 3;
    config.content = kLongText;
    const auto reader = GameUI::Show<CheckPanel>();
    reader->Initialize(config);
    RunSeconds(1.0f);
    const auto bar = engine::FindObject("CheckPanel/Frame/Bar1")->GetComponent<engine::Scrollbar>();
    // Puts the bar at a position, holds S for two frames and returns the scroll impulse left one
    // frame after the release. Down is negative, and 0 means that the press was ignored.
    const auto press = [&](float from) {
        bar->SetValue(from);
        engine::Devices().Post(engine::KeyChanged{engine::Key::S, true});
        RunFrames(2);
        engine::Devices().Post(engine::KeyChanged{engine::Key::S, false});
        RunFrames();
        return reader->UpDownValue;
    };
    EXPECT_EQ(press(0.01f), 0.0f) << "already at the bottom";
    EXPECT_LT(press(0.5f), 0.0f);
    // Lets the impulse run out, after which the bar has gone from 0.5 to about 0.25.
    RunSeconds(1.0f);
    EXPECT_EQ(reader->UpDownValue, 0.0f);
    EXPECT_NEAR(bar->Value(), 0.25f, 0.03f) << "a press moves about a quarter of the bar";
}

TEST_F(Overlays, PartsFadeWhileADialogueIsQueuedAndHushingPanelsAreOpen) {
    const engine::SceneObject& part = Spawn("components: [CanvasGroup, HideInDialog]");
    const auto group = part.GetComponent<engine::CanvasGroup>();
    // Input stays held until the end of the test, so the request below remains in the queue
    // instead of starting.
    const engine::ScopeExit input = GameState::HoldInput();
    int calls = 0;
    DialogueManager::Instance().StartDialogue(7, [&] { ++calls; });
    // Half way after a quarter of a second means a fade of about half a second, so the 0.75
    // seconds reached below are enough for exactly 0.
    RunSeconds(0.25f);
    EXPECT_NEAR(group->Alpha(), 0.5f, 0.05f) << "a queued dialogue counts";
    RunSeconds(0.5f);
    EXPECT_EQ(group->Alpha(), 0.0f);

    DialogueManager::Instance().StopDialogue();
    RunSeconds(0.6f);
    EXPECT_EQ(group->Alpha(), 1.0f);
    EXPECT_EQ(calls, 0) << "a dropped request is never called back";
}

TEST_F(Overlays, ABubbleActionHoldsItsListForTheLinesLengthAndThenHidesIt) {
    UseShipped("Props/Bubble.yaml");
    constexpr std::string_view kSpeaker =
        "[{name: Speaker, template: Props/Bubble, components: [DiaScene: {_dialogs: []}]}]";
    // The time grows with the text but not in proportion: ten characters take 2 seconds and
    // twenty-one take 3.
    const struct {
        int text;
        float seconds;
    } cases[] = {{7, 2.0f}, {8, 3.0f}};
    for (const auto& [text, seconds] : cases) {
        const ActionList list = Start(
            fmt::format("ContinuousDiaSceneSceneAction: {{_dialog: {}, _target: Speaker}}", text),
            kSpeaker);
        const auto bubble =
            engine::FindObject("Speaker", engine::Inactive::Include)->GetComponent<DiaScene>();
        RunFrames(2);
        EXPECT_TRUE(bubble->IsShowing()) << text;
        // Stops 0.2 seconds short of the expected end, and the next wait goes 0.2 beyond it, so
        // the two checks enclose the moment the list finishes.
        RunSeconds(seconds - 0.2f);
        EXPECT_TRUE(list.IsPlaying()) << text;
        RunSeconds(0.4f);
        EXPECT_FALSE(list.IsPlaying()) << text;
        EXPECT_FALSE(bubble->Owner().IsActiveSelf()) << "the action puts the bubble away";
        // Destroys the spawned owner along with its bubble, so that the next round's search for
        // "Speaker" finds the new one. The frame after it lets the removal take effect.
        engine::Destroy(*bubble->Owner().Parent());
        RunFrames();
    }

    // With neither a target nor children there is nothing to show. The list is held all the same,
    // and the log reports the lost target.
    const ActionList lost = Start("ContinuousDiaSceneSceneAction: {_dialog: 7}");
    RunSeconds(1.5f);
    EXPECT_TRUE(lost.IsPlaying()) << "without a bubble it waits all the same";
    EXPECT_TRUE(WasLogged("丢失目标"));
}

TEST_F(Overlays, AConversationWithoutAPlaceTouchesNoCamera) {
    const ActionList list = Start("ConversationAction: {_dialogId: 5}");
    RunSeconds(0.2f);  // The manager looks at its queue every 0.05 s.
    EXPECT_FALSE(list.IsPlaying()) << "a request that cannot start is called back at once";
    EXPECT_EQ(engine::FindObject(ConversationAction::kCameraName)
                  ->GetComponent<engine::CameraRig>()
                  ->Priority(),
              -10);
    // Expects exactly one complaint, and it has to contain the id of the dialogue that could not
    // start.
    EXPECT_THAT(TakeComplaints(), testing::ElementsAre(testing::HasSubstr("5")));
}

}  // namespace
}  // namespace game
