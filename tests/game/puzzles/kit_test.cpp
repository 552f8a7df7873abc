/*
 * Tests the puzzle kit through a small lock whose template the fixture writes before the puzzles
 * start. A click on either button changes the lock's fields and starts a routine that holds
 * closing for a moment. Closing puts the fields named by SavedFields into the puzzle's record, and
 * the next opening reads them back over the template's values. The tests follow that path from the
 * outside: through the record, the focused control, the closing hold and the scene events that an
 * ending sends.
 */
#include "engine/object/describe.h"
#include "game/core/game_state.h"
#include "game/data/records/common_data.h"
#include "game/puzzles/kit/delays.h"
#include "game/puzzles/kit/navigation_keys.h"
#include "game/puzzles/kit/puzzle_ending.h"
#include "game/puzzles/kit/saved_fields.h"
#include "game/ui/navigation/navigation_button.h"
#include "game/ui/navigation/ui_navigation.h"
#include "game/ui/panels/game_ui.h"
#include "game/world/game_manager.h"
#include "game_support/puzzle_test.h"

namespace game {
namespace {

using testing::ElementsAre;

constexpr int kLock = 9301;
constexpr int kSolved = 79;

/// A lock made of the kit alone: two buttons walked right and left, a count of presses, a row
/// of marks and a flag that it keeps, and a close that waits a moment after each press.
class KitLock final : public LittleGamePanel {
public:
    // The names given here let the template set the fields, as it does with _presses. _opened is
    // not among them, so it starts as false and can change only through a click or a record.
    static void Describe(engine::Type<KitLock>& type) {
        type.Base<LittleGamePanel>()
            .Field("_presses", &KitLock::_presses)
            .Field("_marks", &KitLock::_marks);
    }

    int presses = 0;
    // Gains one "R" for each R key that the lock's own key handler takes.
    std::string eaten;

    int Presses() const { return _presses; }
    const std::vector<int>& Marks() const { return _marks; }
    void Solve(PuzzleEnding ending) { EndPuzzle(*this, ending); }

protected:
    // Both buttons share one handler, so the marks keep the running count and not which button was
    // clicked. From the template's 5, a click on A and one on B leave _presses at 7 and _marks at
    // 6, 7.
    void OnCreate() override {
        LittleGamePanel::OnCreate();
        for (const char* name : {"A", "B"}) {
            Owner().Find(name)->GetComponent<NavigationButton>()->OnClickEvt.Connect(*this, [this] {
                ++_presses;
                _marks.push_back(_presses);
                _opened = true;
                // The 0.3 s matter to the closing test, which looks about 0.15 s after a click,
                // while the hold lasts, and again at about 0.45 s, when it is over.
                StartRoutine(DelayEnableClose(0.3f));
            });
        }
    }
    void OnLoaded() override {
        LittleGamePanel::OnLoaded();
        RouteKeys(*this, Owner().GetComponent<UINavigation>(),
                  {.move = NavigationKeys::MoveFocus::NextLast}, [this](const KeyEventData& key) {
                      // False passes the key on to the walking of the controls, which Tab and the
                      // moves need. True uses it up here.
                      if (key.KeyId != KeyType::R) {
                          return false;
                      }
                      eaten += "R";
                      return true;
                  });
    }
    std::span<const SavedField> SavedFields() const override {
        // The span that is returned only points at this array, so the array has to be static to
        // outlive the call.
        static constexpr SavedField kFields[] = {
            SavedField::Of<&KitLock::_presses>("_presses"),
            SavedField::Array<&KitLock::_marks>("_marks"),
            SavedField::Of<&KitLock::_opened>("_opened"),
        };
        return kFields;
    }

private:
    int _presses = 0;
    std::vector<int> _marks;
    bool _opened = false;
};

class KitTest : public PuzzleTest {
protected:
    KitTest() {
        Types().Add<KitLock>();
        // The 5 for _presses differs from the member's own 0, so reading 5 shows that the
        // template's value was applied.
        WritePuzzle(kLock, "KitLock", R"(
components:
  - RectTransform: {anchors: Stretch}
  - UINavigation: {_navigationItems: [A, B], _focusFirst: true, _manualControl: true}
  - KitLock: {_presses: 5, _successEvent: 79}
children:
  - {name: A, components: [RectTransform: {size: [200, 200], position: [-300, 0]}, UiImage: {alpha: 0}, NavigationButton]}
  - {name: B, components: [RectTransform: {size: [200, 200], position: [300, 0]}, UiImage: {alpha: 0}, NavigationButton]}
)");
        StartPuzzles();
    }
};

TEST_F(KitTest, TheSavedFieldsAreOneRecordThatAReopenedLockReadsBack) {
    auto lock = Open<KitLock>(kLock);
    EXPECT_EQ(lock->Presses(), 5) << "the template's value on a first opening";
    Click(*lock, "A", 0.5f);
    Click(*lock, "B", 0.5f);
    lock->Close(/*useAnimation=*/false);
    RunSeconds(0.5f);

    const CommonDataPtr record = Game().GetLittleGameData(kLock);
    ASSERT_TRUE(record);
    // The template's 5 plus two clicks.
    EXPECT_EQ(record->GetInt("_presses"), 7);
    EXPECT_THAT(record->GetArray<int>("_marks"), ElementsAre(6, 7));
    EXPECT_TRUE(record->GetObject("_marks")->GetInt("Length") == 2) << "an array keeps a length";
    EXPECT_TRUE(record->GetBool("_opened"));
    EXPECT_EQ(record->GetInt("_commonState"), 0) << "the base's keys are there too";

    // Neither the template nor the clicks could give 40, so a lock that shows it must have read
    // the record, and read it over the template's 5.
    record->SetValue("_presses", 40);
    lock = Open<KitLock>(kLock);
    EXPECT_EQ(lock->Presses(), 40) << "a new instance reads the record";
    EXPECT_THAT(lock->Marks(), ElementsAre(6, 7));
}

TEST_F(KitTest, KeysWalkTheControlsAndALockSeesThemFirst) {
    const auto lock = Open<KitLock>(kLock);
    const auto navigation = lock->Owner().GetComponent<UINavigation>();
    const auto focused = [&] { return navigation->CurrentFocusItem()->Owner().Name(); };

    // With two items in the navigation, one Tab leaves the first and a second Tab comes round to
    // it again.
    const std::string first = focused();
    Press(KeyType::Tab);
    EXPECT_NE(focused(), first);
    Press(KeyType::Tab);
    ASSERT_EQ(focused(), first);
    Press(KeyType::Move, {1.0f, 0.0f});
    EXPECT_NE(focused(), first);
    Press(KeyType::Move, {1.0f, 0.0f}, KeyState::Press);
    EXPECT_NE(focused(), first) << "a held key's repeats do not move this lock's focus";
    Press(KeyType::Move, {-1.0f, 0.0f});
    EXPECT_EQ(focused(), first);
    Press(KeyType::Move, {0.0f, 1.0f});
    EXPECT_EQ(focused(), first) << "up and down are not this lock's";

    // The focus is back on a button here, so the confirm key counts as a click and takes the count
    // from 5 to 6.
    Press(KeyType::Trigger);
    RunSeconds(0.2f);
    EXPECT_EQ(lock->Presses(), 6);
    Press(KeyType::R);
    EXPECT_EQ(lock->eaten, "R");
    // R was used up by the lock's handler and did not close the panel.
    EXPECT_TRUE(GameUI::IsShown("KitLock"));
}

TEST_F(KitTest, AMoveHoldsEveryCloseForAMomentAndAHiddenLockLetsGo) {
    const auto lock = Open<KitLock>(kLock);
    Click(*lock, "A", 0.05f);
    EXPECT_FALSE(GameState::IsEnabledCloseLittleGame());
    lock->Close(/*useAnimation=*/true);
    RunSeconds(0.1f);
    EXPECT_TRUE(GameUI::IsShown("KitLock")) << "no close while the move ends";
    RunSeconds(0.3f);
    EXPECT_TRUE(GameState::IsEnabledCloseLittleGame());
    // Asked for again, now that the hold has run out.
    lock->Close(/*useAnimation=*/true);
    RunSeconds(1.0f);
    EXPECT_FALSE(GameUI::IsShown("KitLock"));

    // A routine that dies with its panel gives its hold back.
    Open<KitLock>(kLock);
    // The animated close kept the instance, so lock still refers to the panel just shown. A hold
    // of 5 s cannot run out in the 0.1 s below, so only the end of the routine can lift it.
    lock->StartRoutine(DelayEnableClose(5.0f));
    lock->CloseWithoutEvt(/*useAnimation=*/false);
    RunSeconds(0.1f);
    EXPECT_TRUE(GameState::IsEnabledCloseLittleGame());
}

TEST_F(KitTest, EachEndingReportsSuccessOnceInItsOwnShape) {
    // Closed first: the panel is gone when the level hears of it.
    auto lock = Open<KitLock>(kLock);
    lock->Solve(PuzzleEnding::CloseThenSuccess);
    RunFrames();
    EXPECT_FALSE(GameUI::IsShown("KitLock"));
    RunSeconds(0.5f);
    // The list grows through the whole test, which is why the second ending below is expected to
    // leave two entries.
    EXPECT_THAT(SceneEvents(), ElementsAre(kSolved));

    // Reported over the open panel, which the base then closes with its animation.
    lock = Open<KitLock>(kLock);
    lock->Solve(PuzzleEnding::Success);
    // No frame runs between Solve and this check, so the event is sent within the call.
    EXPECT_THAT(SceneEvents(), ElementsAre(kSolved, kSolved));
    EXPECT_TRUE(lock->Owner().IsActiveInHierarchy()) << "still hiding";
    RunSeconds(1.0f);
    EXPECT_FALSE(GameUI::IsShown("KitLock"));
    // The count is still two after the panel has gone, so the closing adds no event of its own.
    EXPECT_THAT(SceneEvents(), ElementsAre(kSolved, kSolved));
}

}  // namespace
}  // namespace game
