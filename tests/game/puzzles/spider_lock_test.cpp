/*
 * Turns the wheels of a digit lock by key and by click, and checks what happens when they show 1
 * and 3. One variant then opens, locks its wheels and waits for a coin to be taken before it
 * counts as solved; the other runs its success list and closes straight away. Both come from one
 * template text that differs in its code and one optional line. Turn waits after each press so
 * that the wheel has settled before the digits are read or the next key comes. Further tests cover
 * what a new panel takes from the saved record and what the template check reports.
 */
#include "game/puzzles/locks/spider_lock.h"

#include "engine/assets/resource_store.h"
#include "engine/assets/template.h"
#include "game/data/records/common_data.h"
#include "game/ui/navigation/nav_ani_button.h"
#include "game/ui/navigation/ui_navigation.h"
#include "game/ui/panels/game_ui.h"
#include "game/world/game_manager.h"
#include "game_support/puzzle_test.h"

namespace game {
namespace {

using testing::ElementsAre;

constexpr int kLock = 9401;
constexpr int kAtOnce = 9402;
constexpr int kOpened = 81;
// How long the tests wait after one turn, in seconds.
constexpr float kTurn = 0.8f;

/// Two wheels of four digits each, 0 in the window; the answer is 1 then 3. The first variant
/// opens on a coin, which a click or the confirm key takes; the second is solved by the digits.
class SpiderLockTest : public PuzzleTest {
protected:
    SpiderLockTest() {
        StubAnimator("TestSpider",
                     {{"idle", 0.1f}, {"open", 0.4f}, {"open_def", 0.1f}, {"success", 0.4f}});
        // Makes one wheel. Its children are named 0 to 3 because the lock takes a digit's value
        // from the name, and _aniButtons lists them in that same order.
        const auto wheel = [](std::string_view name, float x) {
            std::string digits;
            for (int d = 0; d < 4; ++d) {
                digits += fmt::format(
                    "      - {{name: \"{}\", components: [RectTransform: {{size: [100, 120]}}, "
                    "UiImage, NavAniButton]}}\n",
                    d);
            }
            return fmt::format(
                "  - name: {}\n    components: [RectTransform: {{size: [100, 131], position: "
                "[{}, 0]}}, ScrollLine: {{_aniButtons: [\"0\", \"1\", \"2\", \"3\"]}}]\n"
                "    children:\n{}",
                name, x, digits);
        };
        const std::string wheels = wheel("W1", -200) + wheel("W2", 200);
        // Makes a whole lock. The code picks the variant, and success is either empty or one
        // further field, indented to stand level with _successEvent.
        const auto lock = [&](int code, std::string_view success) {
            return fmt::format(R"(
components:
  - RectTransform: {{anchors: Stretch}}
  - UINavigation: {{_manualControl: true}}
  - LittleGameMouseEventEmit: {{}}
  - S03_SpiderLock:
      _uiNavigation: .
      _scrollLines: [W1, W2]
      _initPwd: [0, 0]
      _password: [1, 3]
      _successAni: Body
      _button: Hollow
      _AD: AD
      _E: E
      _coin: Hollow/Coin
      Code: {}
      _successEvent: 81
{}
children:
{}  - {{name: Body, components: [RectTransform, Animator: {{controller: UI/TestSpider}}]}}
  - {{name: AD, components: [RectTransform]}}
  - {{name: E, active: false, components: [RectTransform]}}
  - name: Hollow
    active: false
    components: [RectTransform]
    children:
      - name: Coin
        components:
          - RectTransform: {{size: [150, 150], position: [0, -300]}}
          - UiImage
          - BoxCollider: {{trigger: true, size: [150, 150]}}
          - LittleGameTrigger:
              _data:
                - _name: Take the coin
                  _disablePlayerOperation: false
                  _actions:
                    - DoGameObjectAction: {{_calls: [{{target: ../.., method: Success}}]}}
)",
                               code, success, wheels);
        };
        // This variant has no success list of its own: taking the coin calls Success on the lock.
        // The trigger's target ../.. climbs from Coin through Hollow to the root, where the lock
        // sits.
        WritePuzzle(kLock, "TestSpiderLock", lock(S03_SpiderLock::kOpensOnCoin, ""));
        WritePuzzle(kAtOnce, "TestSpiderAtOnce",
                    lock(S03_SpiderLock::kSolvesAtOnce,
                         "      _successEvt: [TriggerSceneAction: {_eventId: 82}]"));
        StartPuzzles();
    }

    // Reads the digits from the wheels themselves and not from the lock or its record, so it tells
    // what the player would see.
    static std::vector<int> Digits(const S03_SpiderLock& lock) {
        std::vector<int> digits;
        for (const char* wheel : {"W1", "W2"}) {
            digits.push_back(lock.Owner().Find(wheel)->GetComponent<ScrollLine>()->CurrentDigit());
        }
        return digits;
    }
    void Turn(KeyType key, engine::Vec2 value) {
        Press(key, value);
        RunSeconds(kTurn);
    }
};

TEST_F(SpiderLockTest, KeysTurnTheFocusedWheelAndAClickTurnsItBack) {
    const auto lock = Open<S03_SpiderLock>(kLock);
    // Nothing has the focus when the lock opens. The first move across gives it to W1 and the next
    // one to W2, a pattern that the other tests rely on.
    Press(KeyType::Move, {1.0f, 0.0f});
    ASSERT_TRUE(lock->Owner().GetComponent<UINavigation>()->CurrentFocusItem())
        << "a move across with nothing focused focuses the first wheel";

    Turn(KeyType::Move, {0.0f, 1.0f});
    // The second direction control turns the wheel as the movement keys do: one press of each
    // takes W1 from 0 to 2.
    Turn(KeyType::RightDir, {0.0f, 1.0f});
    EXPECT_THAT(Digits(*lock), ElementsAre(2, 0)) << "up turns the focused wheel on";
    Turn(KeyType::Move, {0.0f, -1.0f});
    EXPECT_THAT(Digits(*lock), ElementsAre(1, 0)) << "down turns it back";
    // W2 goes back from 0 to 3, which completes 1,3. The extra half second below gives the lock
    // time to open.
    Click(*lock, "W2/0", kTurn);
    EXPECT_THAT(Digits(*lock), ElementsAre(1, 3)) << "a click turns back, past 0 to the last";
    RunSeconds(0.5f);

    EXPECT_EQ(lock->GetState(), S03_SpiderLock::kOpen);
    EXPECT_EQ(StateOf(*lock, "Body"), "open");
    EXPECT_TRUE(Part(*lock, "Hollow").IsActiveSelf());
    // The two hints change places: AD is shown while the wheels can be turned and E once the lock
    // is open.
    EXPECT_TRUE(Part(*lock, "E").IsActiveSelf());
    EXPECT_FALSE(Part(*lock, "AD").IsActiveSelf());
    // W1 would go to 0 if it still answered to clicks.
    Click(*lock, "W1/1", kTurn);
    EXPECT_THAT(Digits(*lock), ElementsAre(1, 3)) << "an open lock's wheels are locked";
    EXPECT_TRUE(SceneEvents().empty()) << "the coin is still to be taken";
}

TEST_F(SpiderLockTest, TheConfirmKeyTakesTheCoinAsAClickDoes) {
    auto lock = Open<S03_SpiderLock>(kLock);
    Press(KeyType::Move, {1.0f, 0.0f});
    Turn(KeyType::Move, {0.0f, 1.0f});
    Press(KeyType::Move, {1.0f, 0.0f});
    // Three turns up bring W2 from 0 to 3. W1 already stands at 1, so the last of them is what
    // opens the lock.
    for (int i = 0; i < 3; ++i) {
        Turn(KeyType::Move, {0.0f, 1.0f});
    }
    RunSeconds(0.5f);
    ASSERT_EQ(lock->GetState(), S03_SpiderLock::kOpen);

    // Put down with the coin still in it: it comes back open, the coin waiting.
    lock->Close(/*useAnimation=*/false);
    RunSeconds(0.5f);
    lock = Open<S03_SpiderLock>(kLock);
    // It comes back in the resting look of an open lock, without playing open again.
    EXPECT_EQ(StateOf(*lock, "Body"), "open_def");
    EXPECT_TRUE(Part(*lock, "Hollow").IsActiveSelf());

    // Nothing was focused or clicked in the new panel, so the key has to reach the coin by itself.
    // Taking it moves the lock from open to solved, raises the event and closes the panel.
    Press(KeyType::Trigger);
    RunSeconds(1.0f);
    EXPECT_EQ(lock->GetState(), S03_SpiderLock::kSolved);
    EXPECT_THAT(SceneEvents(), ElementsAre(kOpened));
    EXPECT_FALSE(GameUI::IsShown("TestSpiderLock"));
}

TEST_F(SpiderLockTest, ANewInstanceSetsItsWheelsFromTheRecord) {
    struct Case {
        const char* what;
        int puzzle;
        // Empty means that the record is left as the lock wrote it.
        std::vector<int> saved;  ///< What the record holds, when the test writes it.
        std::vector<int> shown;
        bool warned;
    };
    // Each case turns the wheels to 2,1 first, so shown tells where the new panel got its digits:
    // 2,1 from its own record, other values from the one the test wrote, and 0,0 from _initPwd.
    const Case cases[] = {
        {"the digits left at closing", kLock, {}, {2, 1}, false},
        {"a short record's missing wheel at 0", kLock, {3}, {3, 0}, true},
        {"a long record's extra digit ignored", kLock, {1, 2, 3}, {1, 2}, true},
        {"no digits kept by the variant that solves at once", kAtOnce, {}, {0, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto lock = Open<S03_SpiderLock>(c.puzzle);
        Press(KeyType::Move, {1.0f, 0.0f});
        // W1 goes to 2 and W2 to 1, passing 1,0, 2,0 and 2,1. None of these is the answer 1,3, so
        // both variants are still unsolved when closed.
        Turn(KeyType::Move, {0.0f, 1.0f});
        Turn(KeyType::Move, {0.0f, 1.0f});
        Press(KeyType::Move, {1.0f, 0.0f});
        Turn(KeyType::Move, {0.0f, 1.0f});
        lock->Close(/*useAnimation=*/false);
        RunSeconds(0.5f);
        const CommonDataPtr record = Game().GetLittleGameData(c.puzzle);
        ASSERT_TRUE(record);
        // Written after the close, which is when the lock stores its digits, and before the next
        // opening, which reads them.
        if (!c.saved.empty()) {
            record->SetArray("_savePwd", c.saved);
        }
        lock = Open<S03_SpiderLock>(c.puzzle);
        EXPECT_THAT(Digits(*lock), testing::ElementsAreArray(c.shown));
        // A record is reported once, whether it is too short or too long; one that fits, or a
        // variant that keeps no digits, brings no complaint.
        EXPECT_EQ(TakeComplaints().size(), c.warned ? 1u : 0u) << "a record that does not fit";
        lock->Close(/*useAnimation=*/false);
        RunSeconds(0.5f);
        // Several cases share one puzzle id, so the record is removed to let the next case start
        // from 0,0.
        Game().SetLittleGameData(c.puzzle, nullptr);
    }
}

TEST_F(SpiderLockTest, TheVariantThatSolvesAtOnceRunsItsSuccessListAndCloses) {
    Open<S03_SpiderLock>(kAtOnce);
    Press(KeyType::Move, {1.0f, 0.0f});
    // Down goes backwards: W1 runs 0, 3, 2, 1 and W2 goes from 0 to 3, which reaches the same
    // answer the other way round.
    Turn(KeyType::Move, {0.0f, -1.0f});
    Turn(KeyType::Move, {0.0f, -1.0f});
    Turn(KeyType::Move, {0.0f, -1.0f});
    Press(KeyType::Move, {1.0f, 0.0f});
    Turn(KeyType::Move, {0.0f, -1.0f});
    RunSeconds(1.0f);
    // The order matters here: 82 comes from the template's own list, and 81 follows when that list
    // is done.
    EXPECT_THAT(SceneEvents(), ElementsAre(82, kOpened))
        << "the success list itself, and the success event at its end";
    EXPECT_FALSE(GameUI::IsShown("TestSpiderAtOnce"));
}

TEST_F(SpiderLockTest, AnAnswerThatDoesNotFitTheWheelsIsAMistakeOfItsTemplate) {
    // Three mistakes in one template: two password digits for one wheel, no coin, and a digit
    // named x. No Code is given, and the complaint about the coin shows that the lock is then
    // taken as the kind that opens on one.
    WriteResource("UI/Odd.yaml", R"(components:
  - S03_SpiderLock: {_uiNavigation: ., _scrollLines: [W], _initPwd: [0], _password: [1, 2]}
children:
  - {name: W, components: [ScrollLine: {_aniButtons: [x]}], children: [{name: x, components: [NavAniButton]}]}
)");
    EXPECT_FALSE(engine::Resources().Load<engine::Template>("UI/Odd"));
    // Asks for these three among whatever is reported, since the bare template leaves other fields
    // unset too.
    EXPECT_THAT(TakeComplaints(),
                testing::IsSupersetOf(
                    {testing::HasSubstr("_password needs 1 digits, one for each wheel, has 2"),
                     testing::HasSubstr("_coin is not set, and the lock opens on a coin"),
                     testing::HasSubstr("the digit 'x' is not named for a number")}));
}

}  // namespace
}  // namespace game
