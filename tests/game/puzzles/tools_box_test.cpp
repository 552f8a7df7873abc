/*
 * Plays the tools box puzzle, first on a small template written here and then on the shipped one.
 * ToolsBoxTest writes a puzzle table and a template, opens the box through LittleGamePanel and
 * turns the wheels by emitting their buttons' clicks, while scene events gather in a shared list.
 * Opening the box moves coins from the inventory into the wheels, so a test hands out items before
 * it opens the box. ShippedToolsBoxTest sends key events instead, so there the focus decides which
 * wheel turns.
 */
#include "game/puzzles/locks/tools_box.h"

#include "game/core/events/event_mgr.h"
#include "game/core/game_util.h"
#include "game/core/input/key_event_data.h"
#include "game/data/records/common_data.h"
#include "game/puzzles/little_game_panel.h"
#include "game/ui/navigation/navigation_button.h"
#include "game/ui/navigation/ui_navigation.h"
#include "game/ui/panels/game_ui.h"
#include "game_support/world_test.h"

namespace game {
namespace {

using testing::ElementsAre;

constexpr int kBox = 9101;
constexpr int kRope = 1;  // The up wheel's coin.
constexpr int kOar = 2;   // The left and the right wheel's.

/// A box whose answer is 2, 1 and 6, without art.
class ToolsBoxTest : public WorldTest {
protected:
    ToolsBoxTest() {
        UseShipped("Cursors");
        WriteTable("LittleGameConfig", "id,prefab_name,name\n9101,TestBox,Test box");
        WriteResource("UI/TestBox.yaml", R"(
components:
  - RectTransform: {anchors: Stretch}
  - UINavigation: {}
  - ToolsBox: {_password1: 2, _password2: 1, _password3: 6, _up: Up, _left: Left, _right: Right,
               _successEvent: 77, _itemUp: 1, _itemLeft: 2, _itemRight: 2}
children:
  - {name: Up, components: [RectTransform, NavigationButton, ToolsBoxCoin]}
  - {name: Left, components: [RectTransform, NavigationButton, ToolsBoxCoin]}
  - {name: Right, components: [RectTransform, NavigationButton, ToolsBoxCoin]}
)");
        StartGame();
        // The list has its own initializer, so it exists before this body subscribes the callback
        // that fills it.
        EventMgr::Add(static_cast<int>(EventList::TriggerSceneEvent),
                      EventCallback::Of<int>([this](int id) { sceneEvents->push_back(id); }));
    }

    // The second that passes here lets the opening run before a test clicks or reads a wheel.
    engine::Ref<ToolsBox> Open() {
        const auto box = LittleGamePanel::Open(kBox, {}, 6).As<ToolsBox>();
        RunSeconds(1.0f);
        return box;
    }
    static ToolsBoxCoin& Wheel(const engine::Ref<ToolsBox>& box, std::string_view name) {
        return *box->Owner().Find(name)->GetComponent<ToolsBoxCoin>();
    }
    // Emits the click on the button itself, so neither pointer nor focus matters. The 0.8 seconds
    // after each click let one turn end before the next begins.
    void Roll(const engine::Ref<ToolsBox>& box, std::string_view name, int times = 1) {
        for (int i = 0; i < times; ++i) {
            box->Owner().Find(name)->GetComponent<NavigationButton>()->OnClickEvt.Emit();
            RunSeconds(0.8f);
        }
    }
    static void Close(const engine::Ref<ToolsBox>& box) { box->Close(true); }

    std::shared_ptr<std::vector<int>> sceneEvents = std::make_shared<std::vector<int>>();
};

TEST_F(ToolsBoxTest, AnAnswerThatNoWheelShowsIsAMistakeOfItsTemplate) {
    // The three wheels share one node, so only the passwords are wrong: 0 and 7 lie just outside
    // the range, while 6, its upper end, draws no complaint.
    WriteResource("UI/Odd.yaml", R"(components:
  - ToolsBox: {_password1: 0, _password2: 6, _password3: 7, _up: Up, _left: Up, _right: Up}
children:
  - {name: Up, components: [ToolsBoxCoin]}
)");
    EXPECT_FALSE(engine::Resources().Load<engine::Template>("UI/Odd"));
    EXPECT_THAT(TakeComplaints(),
                ElementsAre(testing::HasSubstr("Odd.yaml:2: ToolsBox: _password1 is 0, but a wheel "
                                               "shows only the symbols 1 to 6"),
                            testing::HasSubstr("Odd.yaml:2: ToolsBox: _password3 is 7")));
}

TEST_F(ToolsBoxTest, CoinsGoInAsTheirItemsComeAndOnlyTheirWheelsTurn) {
    Game().GainItemCount(kRope, 1);
    auto box = Open();
    // The coin left the inventory on opening, without a click.
    EXPECT_EQ(Game().GetItemCount(kRope), 0);
    EXPECT_TRUE(Wheel(box, "Up").CanOperation());
    EXPECT_FALSE(Wheel(box, "Left").CanOperation() || Wheel(box, "Right").CanOperation());

    // A wheel without its coin stays where it is; one with it wraps from the last symbol.
    Roll(box, "Left");
    EXPECT_EQ(Wheel(box, "Left").CurrentPassword(), 1);
    // Six clicks go once round the six symbols: 1, 2, 3, 4, 5, 6 and back to 1.
    Roll(box, "Up", 6);
    EXPECT_EQ(Wheel(box, "Up").CurrentPassword(), 1);

    Close(box);
    RunSeconds(1.0f);
    // One more than the two wheels need, to show that opening takes only what is missing: 3 - 2
    // leaves 1.
    Game().GainItemCount(kOar, 3);
    box = Open();
    EXPECT_EQ(Game().GetItemCount(kOar), 1) << "one coin each for the left and the right wheel";
    EXPECT_TRUE(Wheel(box, "Up").CanOperation() && Wheel(box, "Left").CanOperation() &&
                Wheel(box, "Right").CanOperation());
    // The inserted coin is also kept in the puzzle's saved data, under this key.
    EXPECT_EQ(Game().GetLittleGameData(kBox)->GetBool("_insertCoinUp"), true);
}

TEST_F(ToolsBoxTest, TheAnswerOpensTheBoxOnlyWithEveryCoinIn) {
    Game().GainItemCount(kRope, 1);
    // A single coin of this kind goes to the left wheel, so the right one stays locked.
    Game().GainItemCount(kOar, 1);
    const auto box = Open();
    // One click takes the up wheel from 1 to 2, its answer. The left wheel's answer is 1, which it
    // shows already, so only the right wheel is still wrong.
    Roll(box, "Up");
    Roll(box, "Right", 5);  // The answer, but the right wheel has no coin.
    EXPECT_EQ(Wheel(box, "Right").CurrentPassword(), 1);
    EXPECT_TRUE(GameUI::IsShown("TestBox"));

    Close(box);
    RunSeconds(1.0f);
    // The missing coin goes in on the next opening, not at the moment it is gained.
    Game().GainItemCount(kOar, 1);
    const auto again = Open();
    // A new show of the same instance keeps the symbols; the right wheel now turns.
    Roll(again, "Right", 5);
    // The fifth click brings the right wheel from 1 to 6 and completes 2, 1, 6. The box then
    // closes by itself, so this only waits.
    RunSeconds(1.0f);
    EXPECT_FALSE(GameUI::IsShown("TestBox"));
    EXPECT_THAT(*sceneEvents, ElementsAre(77));
}

/// The box as it ships, played by the keys alone.
class ShippedToolsBoxTest : public WorldTest {
protected:
    ShippedToolsBoxTest() {
        for (const char* folder : {"Cursors", "UI", "Art", "Sound"}) {
            UseShipped(folder);
        }
        WriteTable("LittleGameConfig", "id,prefab_name,name\n1046100,ToolsBox,The tools box");
        WriteTable("ItemConfig",
                   "id,name,icon,title,content\n90009,Up coin,,0,0\n90010,Left coin,,0,0");
        StartGame();
    }
    static void SendKey(KeyType key, engine::Vec2 value = {}) {
        EventMgr::Send(EventList::UIKeyEvent,
                       KeyEventData{.Value2 = value, .KeyState = KeyState::Down, .KeyId = key});
    }
};

TEST_F(ShippedToolsBoxTest, EachConfirmKeyTurnsTheFocusedWheel) {
    // Both coins must be in the inventory before the box opens, or the wheels would ignore the
    // keys.
    Game().GainItemCount(90009, 1);
    Game().GainItemCount(90010, 1);
    const auto box = LittleGamePanel::Open(1046100, {}, 6).As<ToolsBox>();
    RunSeconds(1.0f);
    const auto navigation = box->Owner().GetComponent<UINavigation>();
    const auto wheel = [&](std::string_view name) {
        return box->Owner().Find(name)->GetComponent<ToolsBoxCoin>();
    };
    ASSERT_TRUE(wheel("Box/Up")->CanOperation());
    // The keys act on the focused item, so the turns below count for this wheel only if it has the
    // focus from the start.
    ASSERT_EQ(navigation->CurrentFocusItem().Get(),
              box->Owner().Find("Box/Up")->GetComponent<NavigationButton>().Get());
    // The wheel starts at 1, so the first key press shows 2 and the third shows 4. A lost focus
    // would leave the number behind.
    for (int turn = 2; turn <= 4; ++turn) {
        SendKey(KeyType::Trigger);
        RunSeconds(0.8f);
        EXPECT_EQ(wheel("Box/Up")->CurrentPassword(), turn) << "the wheel keeps its focus";
    }
    // The focus moves on, and the key turns the wheel it is on.
    SendKey(KeyType::Move, {-1.0f, 0.0f});
    RunSeconds(0.2f);
    SendKey(KeyType::Trigger);
    RunSeconds(0.8f);
    EXPECT_EQ(wheel("Box/Left")->CurrentPassword(), 2);
    // The up wheel still shows 4, so the last key press reached the left wheel alone.
    EXPECT_EQ(wheel("Box/Up")->CurrentPassword(), 4);
}

}  // namespace
}  // namespace game
