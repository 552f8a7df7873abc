/*
 * Runs the quest list, its progress bars, the toasts and the quest actions on the shipped panels
 * and configs. Tests change quests through QuestMgr, send events or run an action list, then let
 * time pass and read the rows and toasts that result. The fixture listens to three quest events
 * from the start and keeps them in order, so tests can check what was announced as well as what is
 * drawn. Timing matters throughout: many checks sit just before and just after an animation ends.
 */
#include "engine/animation/animator.h"
#include "engine/object/clock.h"
#include "engine/object/scene_object.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/layout/rect_transform.h"
#include "game/core/game_state.h"
#include "game/core/game_util.h"
#include "game/core/language/lang_mgr.h"
#include "game/data/configs/language_configs.h"
#include "game/data/records/common_data.h"
#include "game/scene/actions/action_list.h"
#include "game/scene/scene_state.h"
#include "game/ui/hud/quest_component.h"
#include "game/ui/hud/tem_quest_percentage.h"
#include "game/ui/panels/game_ui.h"
#include "game/world/quest_mgr.h"
#include "game_support/entry_test.h"

namespace game {

/// Holds a list of the actions under test.
struct QuestScript final : engine::Component {
    // Makes the list known by name, so that a spawned YAML tree can fill it. The fixture must add
    // the type before such a tree is spawned.
    static void Describe(engine::Type<QuestScript>& type) {
        type.Field("list", &QuestScript::list);
    }

    ActionList list;
};

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The campaign's quests: the chapter's, with its three steps, and the search with a bar.
constexpr int kChapterQuest = 1041001;
constexpr int kSteps[] = {1041002, 1041003, 1041004};
constexpr int kSearch = 1041020;
constexpr int kSideQuest = 1041010;
constexpr float kHeight = 18.0f;  // The HUD's spacing unit.
// The extra height a row takes when it has a progress bar.
constexpr float kBarRoom = 30.0f;

class Quests : public EntryTest {
protected:
    Quests() {
        for (const char* folder : {"UI", "Art", "Sprites", "Fonts", "Materials", "Shaders", "Sound",
                                   "Configs", "Prefabs"}) {
            UseShipped(folder);
        }
        Types().Add<QuestScript>();
        LangMgr::Initialize();
        for (const EventList event :
             {EventList::OnQuestFinish, EventList::OnTemQuestProgress, EventList::SetQuestView}) {
            // The event is captured by value, since the parameter alone doesn't tell which of the
            // three was sent.
            EventMgr::Register(event, [this, event](const EventParam& param) {
                _heard.push_back({event, param});
            });
        }
    }

    // Shows the panel and returns it, so tests call this both to open the HUD and to reach into
    // it.
    engine::SceneObject& Hud() { return GameUI::Show("GamePanel")->Owner(); }
    engine::SceneObject& List() { return *Hud().Find("Quests/Board/Sheet/List"); }
    // Gives the quests' rows in list order. Steps are not among them; they are reached through a
    // row's Sub. A row that is closing still counts until it is removed.
    std::vector<engine::Ref<QuestComponent>> Rows() {
        std::vector<engine::Ref<QuestComponent>> rows;
        for (const auto& child : List().Children()) {
            rows.push_back(child->GetComponent<QuestComponent>());
        }
        return rows;
    }
    /// The hideUI of each finish heard with values.
    std::vector<std::pair<int, bool>> Finishes() const {
        std::vector<std::pair<int, bool>> finishes;
        for (const auto& [event, param] : _heard) {
            int id = 0;
            bool hideUI = false;
            // A finish sent without an id and a flag fails to unpack and is left out here, though
            // Heard still counts it. The tests use the difference to tell the two kinds of finish
            // apart.
            if (event == EventList::OnQuestFinish && GameUtil::GetParams(param, id, hideUI)) {
                finishes.emplace_back(id, hideUI);
            }
        }
        return finishes;
    }
    int Heard(EventList which) const {
        return static_cast<int>(std::ranges::count(_heard, which, &Heard_::event));
    }
    // Measured from the row's parent, and falling down the list: the first row is at 0 and those
    // below it are negative.
    static float Y(const QuestComponent& row) { return row.Rect().AnchoredPosition().y; }
    static std::string PushText(std::string_view toast) {
        return GameUI::FindUI("QuestPushPanel")
            ->Owner()
            .Find(fmt::format("{}/Plate/Content", toast))
            ->GetComponent<engine::Text>()
            ->GetText();
    }
    static bool PushShown(std::string_view toast) {
        return GameUI::FindUI("QuestPushPanel")->Owner().Find(toast)->IsActiveSelf();
    }

    // Takes actions separated by commas, without the outer brackets. The list is bound to its
    // target and initialized before it runs, and one frame follows, so an action that waits longer
    // is still under way when this returns.
    void RunList(std::string_view actions) {
        const auto script = Spawn(fmt::format("components: [QuestScript: {{list: [{}]}}]", actions))
                                .GetComponent<QuestScript>();
        ActionList list = script->list;
        list.BindTarget(script);
        list.OnInitialize();
        list.DoAction();
        RunFrames();
    }

    struct Heard_ {
        EventList event;
        EventParam param;
    };
    std::vector<Heard_> _heard;
    QuestMgr& _quests = QuestMgr::Instance();
};

TEST_F(Quests, RowsFollowTheQuestsAndAQuestWhoseStepsAreDoneClosesWithoutAToast) {
    Hud();
    RunFrames();
    _quests.AcceptQuest(kSearch, false, true, QuestData::questState::Prompt);
    _quests.AcceptQuest(kChapterQuest, false);
    RunFrames();

    // The search's row with its bar, then the chapter's with its steps below it.
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 2u);
    const QuestComponent& search = *rows[0];
    const QuestComponent& chapter = *rows[1];
    const float searchHeight = search.TextHeight();
    EXPECT_EQ(Y(search), 0.0f);
    // The second row starts below the first one's text, one spacing unit and the room for its bar.
    // With a text 24 high that is -(24 + 18 + 30) = -72.
    EXPECT_FLOAT_EQ(Y(chapter), -(searchHeight + kHeight + kBarRoom));
    ASSERT_EQ(chapter.Sub.size(), 3u);
    // The steps start below the chapter's text and spacing, raised by half a unit, then follow one
    // another by text height alone. For a chapter at -72 with a text 24 high, the first step is at
    // -72 - 42 + 9 = -105.
    float y = Y(chapter) - (chapter.TextHeight() + kHeight) + kHeight * 0.5f;
    for (const auto& step : chapter.Sub) {
        EXPECT_FLOAT_EQ(Y(*step) + Y(chapter), y);  // Sub-quests hang under their quest.
        y -= step->TextHeight();
    }
    EXPECT_EQ(LangMgr::GetValue(1041002),
              chapter.Sub[0]->Owner().GetComponentInChildren<engine::Text>()->GetText());

    // Steps tick as they are done; the last makes the list finish the quest quietly.
    RunSeconds(4.0f);
    for (const int step : kSteps) {
        _quests.FinishQuest(step, false);
    }
    RunFrames();
    EXPECT_TRUE(std::ranges::all_of(chapter.Sub, &QuestComponent::IsRight));
    // The test finishes just the three steps. The finish heard for the chapter comes from the
    // list, and its true is the hideUI flag, so no toast is shown.
    EXPECT_THAT(Finishes(), ElementsAre(std::pair(kChapterQuest, true)));
    EXPECT_FALSE(PushShown("Finish"));
    // The closing animation ends between 1.3 and 1.4 seconds, so the row is looked for on both
    // sides of that.
    RunSeconds(1.3f);
    EXPECT_EQ(Rows().size(), 2u) << "a closing row stays until its animation ends";
    RunSeconds(0.1f);
    ASSERT_EQ(Rows().size(), 1u);
    EXPECT_EQ(Rows()[0]->_Id, kSearch);
    EXPECT_TRUE(_quests.CurrentQuestData().size() == 1);
}

TEST_F(Quests, EachRowsShadeCoversItsTextWithRoomAndNoneLiesOverTheNext) {
    // Of a row's shade, and of the lines of its text, in the list's space.
    const auto bounds = [this](const QuestComponent& row) {
        // World rectangles are brought into the list's space, so that the edges of a shade, a text
        // and the next row compare on the same axes.
        const engine::Transform& list = List().GetTransform();
        const auto inList = [&](const engine::Rect& world) {
            return list.LocalToWorld().Inverse().TransformBounds(world);
        };
        // A quest's row has its steps' texts among its descendants as well, so it names its own
        // text through Content. A step has just the one to find.
        const auto& text =
            row.IsSubQuest ? *row.Owner().GetComponentInChildren<engine::Text>() : *row.Content();
        // These are the bounds of the lines as laid out, not of the text's box, which may be
        // larger or smaller than what is drawn.
        const engine::Rect lines =
            text.GetTransform().LocalToWorld().TransformBounds(text.Layout().Bounds());
        return std::pair(
            inList(row.Owner().Find("Shade")->GetComponent<engine::RectTransform>()->WorldBounds()),
            inList(lines));
    };
    // The space a shade must leave below the text. At the top it is enough to reach the first
    // line.
    constexpr float kRoom = 4.0f;
    constexpr float kTouching = 0.01f;
    // Both languages are tried, as their texts differ in length and so in the number of lines.
    for (const int language : {kChineseId, kEnglishId}) {
        LangMgr::ChangeLanguage(language);
        Hud();
        _quests.AcceptQuest(kChapterQuest, false);
        RunSeconds(1.0f);
        std::vector<engine::Ref<QuestComponent>> rows = Rows();
        ASSERT_EQ(rows.size(), 1u);
        // Puts the chapter and its three steps in one run from top to bottom, so that row i + 1 is
        // the one directly below row i.
        rows.insert(rows.end(), rows[0]->Sub.begin(), rows[0]->Sub.end());
        ASSERT_EQ(rows.size(), 4u);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const auto [shade, lines] = bounds(*rows[i]);
            EXPECT_LE(shade.min.y, lines.min.y - kRoom) << language << " row " << i;
            EXPECT_GE(shade.max.y, lines.max.y - kTouching) << language << " row " << i;
            if (i + 1 < rows.size()) {
                // Y grows upward, so a shade's min is its lower edge. It may touch the upper edge
                // of the next shade but not pass it, within the allowance for rounding.
                EXPECT_GE(shade.min.y, bounds(*rows[i + 1]).first.max.y - kTouching)
                    << language << " row " << i << " lies over the next";
            }
        }
        // The quest must be gone before the next language accepts it again, and the panel is
        // hidden so that it is shown afresh.
        _quests.Clear();
        GameUI::Hide("GamePanel");
        RunSeconds(1.0f);
    }
}

TEST_F(Quests, AFullBarFinishesItsQuestASecondLaterWithItsToast) {
    Hud();
    _quests.AcceptQuest(kSearch, true, true);
    RunFrames();
    // The advance is added to what is there: two halves make a full bar. A bar takes about a
    // second to grow, hence the 1.1 seconds before reading it.
    _quests.AdvanceProgress(kSearch, 0.5f, false);
    RunSeconds(1.1f);
    EXPECT_FLOAT_EQ(Rows()[0]->NowPercent, 0.5f);
    _quests.AdvanceProgress(kSearch, 0.5f, false);
    RunSeconds(0.9f);
    // At 0.9 seconds the quest is still open; by 1.1 it is finished, with hideUI false, and so
    // with a toast.
    EXPECT_TRUE(Finishes().empty());
    RunSeconds(0.2f);
    EXPECT_THAT(Finishes(), ElementsAre(std::pair(kSearch, false)));
    EXPECT_TRUE(PushShown("Finish"));
    EXPECT_EQ(PushText("Finish"), LangMgr::GetValue(kSearch));

    // One that is full already when the list is made gets no row, and goes quietly.
    GameUI::Hide("GamePanel");
    RunSeconds(1.0f);
    _quests.AcceptQuest(kSideQuest, true, true);
    // Fills the bar while the HUD is hidden, so the list first meets this quest when it is already
    // complete.
    _quests.AdvanceProgress(kSideQuest, 1.0f, true);
    Hud();
    EXPECT_TRUE(
        std::ranges::none_of(Rows(), [](const auto& row) { return row->_Id == kSideQuest; }));
    RunFrames(2);
    // The finish still comes, within two frames and with hideUI true.
    EXPECT_EQ(Finishes().back(), std::pair(kSideQuest, true));
}

TEST_F(Quests, TheTabMenusListIndentsStepsAndDropsADoneQuestAtOnce) {
    // A list built on its own with IsTab set, outside the HUD, so that the differences from the
    // HUD's list show: wider indents for the steps and no closing animation.
    engine::SceneObject& view = Spawn(R"(
components:
  - RectTransform
  - QuestView: {_mainQuest: UI/Quests/MainQuest, _subQuest: UI/Quests/SubQuest, _questList: List,
                IsTab: true, _height: 18}
children: [{name: List, components: [RectTransform]}])");
    _quests.AcceptQuest(kChapterQuest, true);
    engine::SceneObject& list = *view.Find("List");
    ASSERT_EQ(list.ChildCount(), 1);
    const auto chapter = list.Child(0).GetComponent<QuestComponent>();
    ASSERT_EQ(chapter->Sub.size(), 3u);
    EXPECT_EQ(chapter->Sub[0]->Rect().AnchoredPosition().x, 170.0f);
    _quests.FinishQuest(kSteps[0], true);
    // Read without a frame in between: the step is ticked within the call that finishes it.
    EXPECT_TRUE(chapter->Sub[0]->IsRight);
    _quests.FinishQuest(kChapterQuest, true);
    // Two frames are far less than the 1.3 seconds or more for which a row in the HUD stays while
    // it closes.
    RunFrames(2);
    EXPECT_EQ(list.ChildCount(), 0) << "no closing animation in the tab menu";
}

TEST_F(Quests, AQuestWithoutItsRecordIsLeftOutOfTheList) {
    Hud();
    // Ids 404 and 405 have no record. One stands as a quest and the other as a step, beside one
    // good entry of each kind, so both levels of the list must drop the bad entry and keep its
    // neighbour.
    QuestData::List saved{std::make_shared<QuestData>(404),
                          std::make_shared<QuestData>(kChapterQuest)};
    saved[1]->SetSubQuest(
        {std::make_shared<QuestData>(405), std::make_shared<QuestData>(kSteps[0])});
    CommonData record;
    record.SetValue("_currentQuestData", saved);
    _quests.Load(record);
    // The list is rebuilt on this event, so it must come after the quests are loaded.
    EventMgr::Send(EventList::OnPlayerLoaded);
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->_Id, kChapterQuest);
    ASSERT_EQ(rows[0]->Sub.size(), 1u);
    EXPECT_EQ(rows[0]->Sub[0]->_Id, kSteps[0]);
    // One complaint for each unknown id, the quest's before the step's.
    EXPECT_THAT(TakeComplaints(), ElementsAre(HasSubstr("任务ID:404"), HasSubstr("任务ID:405")));
}

TEST_F(Quests, EnablingTheListAgainNeverListensTwice) {
    engine::SceneObject& view = *Hud().Find("Quests");
    RunFrames();
    // Taken once the HUD has run a frame. The loop then takes the list through two ways of being
    // switched off and on, by its own object and by the whole panel; an equal count at the end
    // shows that none of the listeners piled up.
    const int listeners = EventMgr::ListenerCount();
    for (int i = 0; i < 3; ++i) {
        view.SetActive(false);
        view.SetActive(true);
        GameUI::Hide("GamePanel");
        RunSeconds(0.5f);
        Hud();
        RunFrames();
    }
    EXPECT_EQ(EventMgr::ListenerCount(), listeners);
    RunSeconds(1.5f);  // The tips have settled after their last enabling.

    // The tips follow their code, and a code that no group has hides them all.
    EventMgr::Send(EventList::OnContolTip, GameUtil::CreateParams(4));
    RunFrames(6);
    const auto tips = Hud().Find("Quests/Tips")->Children();
    // The code is the index of the tip among its siblings: 4 shows the fifth child.
    EXPECT_TRUE(tips[4]->IsActiveSelf() && !tips[0]->IsActiveSelf());
    EXPECT_EQ(QuestMgr::Instance().Tips(), 4);
    EventMgr::Send(EventList::OnContolTip, GameUtil::CreateParams(40));
    // The text "4" is not taken for the number 4, so the tips that the code 40 has just hidden
    // stay hidden.
    EventMgr::Send(EventList::OnContolTip, GameUtil::CreateParams(std::string("4")));
    RunFrames(6);
    EXPECT_TRUE(std::ranges::none_of(tips, &engine::SceneObject::IsActiveSelf));
}

// One row made straight from the prefab under the HUD, outside the quest list, so that its bar and
// its closing can be driven by hand.
class QuestRow : public Quests {
protected:
    QuestRow() {
        _row = GameUtil::CreatePrefab("Prefabs/LittleGameQuest", engine::Ref(Hud()))
                   ->GetComponent<QuestComponent>();
        // Lets the new row run a frame before a test sets its bar.
        RunFrames();
    }
    // What is drawn, which is not the same as NowPercent at the low end of the bar.
    float Fill() const {
        return _row->Owner().Find("Bar/Track/Fill")->GetComponent<engine::UiImage>()->FillAmount();
    }

    engine::Ref<QuestComponent> _row;
};

TEST_F(QuestRow, ABarGrowsAlongItsCurveAndStopsFull) {
    _row->InitProgress(0.4f);
    // InitProgress puts the bar there at once, with no growth.
    EXPECT_EQ(Fill(), 0.4f);
    // A target above 1 is cut to 1. The bar takes about a second from 0.4 to full: after half of
    // it the value is between 0.45 and 0.95, and after 1.05 seconds it is exactly 1.
    _row->RefreshProgress(1.7f);
    RunSeconds(0.5f);
    EXPECT_GT(_row->NowPercent, 0.45f);
    EXPECT_LT(_row->NowPercent, 0.95f);
    RunSeconds(0.55f);
    EXPECT_EQ(_row->NowPercent, 1.0f);
    EXPECT_EQ(Fill(), 1.0f);
}

TEST_F(QuestRow, TheLowEndOfABarIsNotDrawnButStillTakesItsFrames) {
    _row->InitProgress(0.0f);
    _row->RefreshProgress(0.3f);
    EXPECT_LE(_row->NowPercent, 0.05f) << "it waits a frame even below a twentieth";
    EXPECT_EQ(Fill(), 0.0f);
    EXPECT_FALSE(_row->Owner().Find("Content/TabBar/Head")->IsActiveSelf());

    // With the time stopped it stays put, and the frames go on.
    engine::Time::SetScale(0.0f);
    // The argument is where the bar should end and not an addition: given twice, 0.3 still ends at
    // 0.3.
    _row->RefreshProgress(0.3f);
    RunFrames(30);
    EXPECT_LE(_row->NowPercent, 0.05f);
    engine::Time::SetScale(1.0f);
    RunSeconds(1.1f);
    EXPECT_FLOAT_EQ(_row->NowPercent, 0.3f);
}

TEST_F(QuestRow, AStandAloneRowGoesByItselfAndABarelessOneSaysSo) {
    _row->ToClose(false);
    // The same closing time as in the list, between 1.3 and 1.4 seconds. Without a list to remove
    // it, the row destroys itself, which empties the reference.
    RunSeconds(1.3f);
    EXPECT_TRUE(_row);
    RunSeconds(0.1f);
    EXPECT_FALSE(_row);

    const auto plain =
        Spawn("components: [RectTransform, QuestComponent]").GetComponent<QuestComponent>();
    // Without a bar to control, the call must come back with a complaint and not reach for the
    // missing parts.
    plain->ControlPercentage(false, true);
    EXPECT_THAT(TakeComplaints(), ElementsAre(HasSubstr("未绑定进度条")));
}

TEST_F(Quests, AStrikeRunsOverOneLineAndThenTheNext) {
    engine::SceneObject& row = Spawn("template: UI/Quests/SubQuest", engine::Ref(Hud()));
    engine::Text& text = *row.Find("Text")->GetComponent<engine::Text>();
    const auto strike = row.Find("Text")->GetComponent<QuestFinishControl>();
    text.SetText("A step that is long enough to need a second line of its own");
    const auto fill = [&](std::string_view line) {
        return row.Find(fmt::format("Text/{}", line))
            ->GetComponent<engine::UiImage>()
            ->FillAmount();
    };
    // Measures the text as it is now, so it must come after SetText.
    strike->GetRelativeLength();
    // The length is counted in lines, with 0.03 added. A text one and a half lines wide gives
    // 1.53.
    const float lines = text.PreferredWidth() / QuestFinishControl::kLineWidth + 0.03f;
    EXPECT_FLOAT_EQ(strike->RelativeLength, lines);
    // The rest needs a text that runs into a second line, so the test stops here if it does not.
    ASSERT_GT(lines, 1.0f);
    // ControlFinish takes a share of the whole strike. With a length of 1.53, 0.5 / 1.53 of it is
    // half the first line. At 1 the first line is full and the second has the remaining 0.53, cut
    // at 1 for a longer text.
    strike->ControlFinish(0.5f / lines);
    EXPECT_FLOAT_EQ(fill("Strike1"), 0.5f);
    strike->ControlFinish(1.0f);
    EXPECT_EQ(fill("Strike1"), 1.0f);
    EXPECT_FLOAT_EQ(fill("Strike2"), std::min(lines - 1.0f, 1.0f));
}

TEST_F(Quests, APuzzleBarFillsWithInputShutAndReportsItsEndOnce) {
    const auto bar = Spawn("template: UI/Quests/TemQuestBar", engine::Ref(Hud()))
                         .GetComponent<TemQuestPercentage>();
    bar->RefreshProgressFast(0.6f);
    // The fill starts from 0.6 and its target is cut to 1. Input shuts within this call, before a
    // frame has run, and opens again when the fill has ended.
    bar->RefreshProgress(1.5f);
    EXPECT_FALSE(GameState::IsEnabledInput());
    RunSeconds(1.1f);
    EXPECT_EQ(bar->NowPercent, 1.0f);
    EXPECT_TRUE(GameState::IsEnabledInput());
    EXPECT_EQ(Heard(EventList::OnQuestFinish), 1);
    EXPECT_TRUE(Finishes().empty()) << "it reports with no values";
    // A bar that has reported its end stays silent, even when it is given a new value.
    bar->RefreshProgress(0.2f);
    RunSeconds(1.1f);
    EXPECT_EQ(Heard(EventList::OnQuestFinish), 1);

    // Hidden midway, a fill gives the input back.
    const auto other = Spawn("template: UI/Quests/TemQuestBar", engine::Ref(Hud()))
                           .GetComponent<TemQuestPercentage>();
    other->RefreshProgress(0.5f);
    RunSeconds(0.3f);
    // An inactive bar can't finish its fill, so the input it shut must be handed back here, or the
    // player would stay locked out.
    other->Owner().SetActive(false);
    EXPECT_TRUE(GameState::IsEnabledInput());
}

TEST_F(Quests, ToastsComeOneAtATimeInRealTimeAndOnlyWhenAsked) {
    Hud();
    RunFrames();
    // The pause is held to the end of the test and the time scale is zero for the first part, so
    // the toasts can move on by real time alone.
    const auto pause = GameState::HoldPause();
    engine::Time::SetScale(0.0f);
    for (const int quest : {kChapterQuest, kSearch, kSideQuest}) {
        // The three are sent at once and must wait for one another. The events are sent directly,
        // without a quest being accepted.
        EventMgr::Send(EventList::OnQuestAccept, GameUtil::CreateParams(quest, false));
    }
    // Neither of these two may show a toast: the first has its hideUI flag set, and the second
    // carries no values to say which quest it is about.
    EventMgr::Send(EventList::OnQuestAccept, GameUtil::CreateParams(kSteps[0], true));
    EventMgr::Send(EventList::OnQuestFinish);
    std::vector<std::string> shown;
    RunSeconds(1.0f);
    // Looks at 1, 4, 7 and 10 seconds, so each toast is caught once. The fourth look finds none,
    // which shows that the two events above were not queued.
    for (int i = 0; i < 4; ++i) {
        // The toast's own active flag decides whether its text counts, as the text can still be
        // read when the toast is hidden.
        shown.push_back(PushShown("Accept") ? PushText("Accept") : "");
        RunSeconds(3.0f);
    }
    EXPECT_THAT(shown, ElementsAre(LangMgr::GetValue(kChapterQuest), LangMgr::GetValue(kSearch),
                                   LangMgr::GetValue(kSideQuest), ""));
    engine::Time::SetScale(1.0f);

    // A finish toast is decorated for its text's lines.
    for (const int quest : {kSteps[2], kSearch}) {
        EventMgr::Send(EventList::OnQuestFinish, GameUtil::CreateParams(quest, false));
        RunFrames(3);
        engine::SceneObject& plate =
            *GameUI::FindUI("QuestPushPanel")->Owner().Find("Finish/Plate");
        const int lines = plate.Find("Content")->GetComponent<engine::Text>()->LineCount();
        // Plate One belongs to a text of one line and Two to a text of two. The expected plate
        // comes from the line count as laid out, so the check holds whatever the texts are.
        EXPECT_EQ(plate.Find("One")->IsActiveSelf(), lines == 1) << quest;
        EXPECT_EQ(plate.Find("Two")->IsActiveSelf(), lines == 2) << quest;
        // Lets this toast go before the next is sent, as toasts wait for one another.
        RunSeconds(3.1f);
    }
}

TEST_F(Quests, ActionsGiveFinishAndAdvanceQuests) {
    Hud();
    RunList(
        fmt::format("AcceptQuestAction: {{_questId: {}}}, AcceptQuestAction: {{_questId: {}, "
                    "_progressBar: true, _state: Side}}",
                    kChapterQuest, kSearch));
    ASSERT_EQ(_quests.CurrentQuestData().size(), 2u);
    EXPECT_TRUE(_quests.CurrentQuestData()[1]->HavePercentage());
    EXPECT_EQ(_quests.CurrentQuestData()[1]->QuestState(), QuestData::questState::Side);

    // Waiting, a step is finished a moment later and a quest at once.
    RunList(fmt::format("FinishQuestAction: {{_questId: {}, IsSubQuest: true}}", kSteps[0]));
    // RunList has run one frame, and the step is still open; it is finished a tenth of a second
    // later.
    EXPECT_FALSE(_quests.CurrentQuestData()[0]->SubQuest()[0]->IsFinish());
    RunSeconds(0.1f);
    EXPECT_TRUE(_quests.CurrentQuestData()[0]->SubQuest()[0]->IsFinish());
    // The first action adds 0.25 to the search itself. The second, with its type False, sends its
    // 0.5 as an OnTemQuestProgress event and leaves the search at 0.25.
    RunList(
        fmt::format("ProgressBarTasksAction: {{_questId: {}, _add: 0.25}}, "
                    "ProgressBarTasksAction: {{type: False, _add: 0.5}}",
                    kSearch));
    EXPECT_EQ(_quests.CurrentQuestData()[1]->Percentage(), 0.25f);
    RunList(fmt::format("FinishQuestAction: {{_questId: {}}}", kSearch));
    EXPECT_EQ(_quests.CurrentQuestData().size(), 1u);

    RunList("ShowHideQuestViewAction: {_option: Hide}, ControlSaveExitState: {Save: false}");
    EXPECT_FALSE(GameState::Flags().CanSaveExit);
    std::vector<std::string> sent;
    for (const auto& [event, param] : _heard) {
        if (event == EventList::OnTemQuestProgress) {
            // The cast must name the very type that was sent, float here and bool below, or
            // any_cast throws. Finishes are heard too and are passed over.
            sent.push_back(fmt::format("{}", std::any_cast<float>(param)));
        } else if (event == EventList::SetQuestView) {
            sent.push_back(fmt::format("{}", std::any_cast<bool>(param)));
        }
    }
    EXPECT_THAT(sent, ElementsAre("0.5", "false"));
    RunSeconds(0.5f);
    // Hiding moves the list away by an animation state, so the check waits half a second and asks
    // the animator.
    EXPECT_TRUE(
        Hud().Find("Quests/Board/Sheet")->GetComponent<engine::Animator>()->IsInState("away"));
    // Without a Save value the action allows saving on exit again.
    RunList("ControlSaveExitState");
    EXPECT_TRUE(GameState::Flags().CanSaveExit);
    EXPECT_THAT(TakeComplaints(), testing::IsEmpty());
}

TEST_F(Quests, AStateIsChangedByItsOperation) {
    struct Case {
        std::string_view operation;
        int value, start, expected;
    };
    // The start is the left operand: Minus gives 7 - 9 = -2. Div rounds toward zero, so 7 and -7
    // by 2 give 3 and -3. Dividing by 0 gives 0 and must not stop the program. Set ignores the
    // start.
    for (const Case& test : {Case{"Div", 2, 7, 3}, Case{"Div", 2, -7, -3}, Case{"Div", 0, 7, 0},
                             Case{"Div", -1, 7, -7}, Case{"Mul", -1, -7, 7},
                             Case{"Minus", 9, 7, -2}, Case{"Set", 4, 7, 4}}) {
        // The state and the script sit on one object, which the path "." refers to.
        engine::SceneObject& owner = Spawn(fmt::format(
            "components: [SceneState: {{_states: [{{_id: 1}}]}}, QuestScript: {{list: "
            "[SetStateAction: {{_sceneState: ., _stateId: 1, _operation: {}, _value: {}}}]}}]",
            test.operation, test.value));
        const auto states = owner.GetComponent<SceneState>();
        // Set before the list runs, as the operation works on the value it finds.
        states->SetState(1, test.start);
        const auto script = owner.GetComponent<QuestScript>();
        ActionList list = script->list;
        list.BindTarget(script);
        list.OnInitialize();
        list.DoAction();
        RunFrames();
        EXPECT_EQ(states->GetState(1), test.expected) << test.start << " " << test.operation;
    }
}

}  // namespace
}  // namespace game
