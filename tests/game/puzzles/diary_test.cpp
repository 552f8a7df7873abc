#include "game/puzzles/evidence/diary.h"

#include "game/ui/items/item_tab_panel_icon_item.h"
#include "game/ui/navigation/ui_navigation.h"
#include "game/ui/panels/game_ui.h"
#include "game/world/game_manager.h"
#include "game_support/puzzle_test.h"

namespace game {
namespace {

constexpr int kDiary = 9504;
constexpr int kKey = 1;    // An item of the test world: the diary's key.
constexpr int kOther = 2;  // And another.
/// Global states that the diary's lists count up, so that a test sees which ran.
constexpr int kClaspOpened = 1091911;
constexpr int kStartListRan = 1091912;

/// A diary whose clasp counts its clicks and whose start list counts its runs.
class DiaryTest : public PuzzleTest {
protected:
    DiaryTest() {
        WritePuzzle(kDiary, "Diary",
                    fmt::format(R"(
components:
  - RectTransform: {{anchors: Stretch}}
  - LittleGameMouseEventEmit: {{}}
  - S08_Diary:
      Tips_GameTake: Tips
      ItemId: {0}
      _OpenTrigger: Clasp
      FinishStartAction: [SetStateAction: {{_stateType: GlobalState, _stateId: {2}, _operation: Plus, _value: 1}}]
children:
  - {{name: Tips, components: [RectTransform: {{size: [200, 80], position: [0, -400]}}, UiImage, KeyButton: {{_key: Trigger}}]}}
  - name: Clasp
    components:
      - RectTransform: {{size: [200, 200]}}
      - UiImage
      - BoxCollider: {{trigger: true, size: [200, 200]}}
      - LittleGameTrigger:
          _data:
            - _name: Open the clasp
              _disablePlayerOperation: false
              _actions: [SetStateAction: {{_stateType: GlobalState, _stateId: {1}, _operation: Plus, _value: 1}}]
)",
                                kKey, kClaspOpened, kStartListRan));
        StartPuzzles();
        Game().GainItemCount(kKey, 1);
        Game().GainItemCount(kOther, 1);
    }

    static int Count(int state) { return GameManager::Instance().GetGlobalState(state); }

    /// Chooses that item in the picker, as the confirm key does.
    static void Choose(int item) {
        const auto picker = GameUI::FindUI("ItemTabPanel");
        ASSERT_TRUE(picker);
        for (const auto& slot : picker->Owner().GetComponentsInChildren<ItemTabPanelIconItem>()) {
            if (slot->ItemId() == item) {
                slot->Navigation()->SelectItem(slot);
                return;
            }
        }
        FAIL() << "no slot holds item " << item;
    }

    /// Clicks the prompt once it may be used, and waits for the picker.
    void AskForTheKey(const LittleGamePanel& diary) {
        RunSeconds(S08_Diary::kPromptDelay + 0.2f);
        Click(diary, "Tips", 1.0f);
        ASSERT_TRUE(GameUI::IsShown("ItemTabPanel"));
    }
};

TEST_F(DiaryTest, TheKeyOpensItAndOnceOpenedItNeverAsksAgainNotEvenAfterALoad) {
    auto diary = Open<S08_Diary>(kDiary);
    EXPECT_TRUE(Part(*diary, "Tips").IsActiveSelf());
    AskForTheKey(*diary);
    Choose(kKey);
    RunSeconds(1.0f);
    EXPECT_TRUE(diary->IsOpened());
    EXPECT_EQ(Count(kClaspOpened), 1);
    EXPECT_FALSE(Part(*diary, "Tips").IsActiveSelf());
    EXPECT_EQ(GameManager::Instance().GetItemCount(kKey), 1);  // only shown, not used up

    // Closed without its animation it is gone; the one made for the record knows it is open.
    diary->Close(false);
    RunSeconds(1.0f);
    ASSERT_FALSE(diary);
    diary = Open<S08_Diary>(kDiary);
    RunSeconds(S08_Diary::kPromptDelay + 0.5f);
    EXPECT_TRUE(diary->IsOpened());
    EXPECT_FALSE(Part(*diary, "Tips").IsActiveSelf());
    EXPECT_EQ(Count(kStartListRan), 1);
    EXPECT_EQ(Count(kClaspOpened), 1);
}

TEST_F(DiaryTest, AnotherItemOrNoneLeavesItShutAndThePromptStillWorks) {
    const auto diary = Open<S08_Diary>(kDiary);
    AskForTheKey(*diary);
    // The picker refuses another item and stays; closed, it answers that none was used.
    Choose(kOther);
    RunSeconds(0.5f);
    EXPECT_THAT(TakeComplaints(), testing::ElementsAre(testing::HasSubstr("道具不符")));
    EXPECT_TRUE(GameUI::IsShown("ItemTabPanel"));
    GameUI::Destroy("ItemTabPanel");
    RunSeconds(1.0f);
    EXPECT_FALSE(diary->IsOpened());
    EXPECT_TRUE(Part(*diary, "Tips").IsActiveSelf());

    Click(*diary, "Tips", 1.0f);
    ASSERT_TRUE(GameUI::IsShown("ItemTabPanel"));
    Choose(kKey);
    RunSeconds(1.0f);
    EXPECT_TRUE(diary->IsOpened());
    EXPECT_EQ(Count(kClaspOpened), 1);
}

TEST_F(DiaryTest, APickerThatAnswersAfterTheDiaryHasGoneOpensNothing) {
    const auto diary = Open<S08_Diary>(kDiary);
    AskForTheKey(*diary);
    GameUI::Destroy("Diary");
    RunSeconds(0.5f);
    ASSERT_FALSE(diary);
    // The picker's answer reaches a routine that is no more.
    Choose(kKey);
    RunSeconds(1.0f);
    EXPECT_EQ(Count(kClaspOpened), 0);
    EXPECT_FALSE(Open<S08_Diary>(kDiary)->IsOpened());
}

}  // namespace
}  // namespace game
