/*
 * Plays the item picker, the tab menu, the item cards and the item actions in a running game, and
 * checks item counts, callbacks and complaints. The fixture gives one each of items 1 to 7, and
 * expected counts build on that. Tests open a panel, let it settle for a second, then choose a
 * slot through its navigation or hide the panel. Action lists run through a spawned CGEvent, whose
 * end sets a shared flag that the tests wait on.
 */
#include "engine/object/clock.h"
#include "engine/object/scene_object.h"
#include "game/core/game_state.h"
#include "game/core/input/game_input_manager.h"
#include "game/scene/actions/action_list.h"
#include "game/ui/items/item_tab_panel.h"
#include "game/ui/items/item_tab_panel_icon_item.h"
#include "game/ui/items/item_tips_panel.h"
#include "game/ui/localized/lang_views.h"
#include "game/ui/menus/confirm_panel.h"
#include "game/ui/navigation/navigation_button.h"
#include "game/ui/navigation/ui_navigation.h"
#include "game/ui/panels/game_ui.h"
#include "game/world/scene_games/cg_event.h"
#include "game_support/world_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// A game with a role that carries items 1 to 7, one of each.
class Items : public WorldTest {
protected:
    // Keeps the answers to one request in order, so a repeated answer shows up as well as a wrong
    // one. The callback holds this object's address, so it must stay in place for as long as a
    // picker may still answer.
    struct Answers {
        std::vector<std::pair<bool, int>> calls;
        ItemTabPanel::Callback Callback() {
            return [this](bool used, int item) { calls.emplace_back(used, item); };
        }
    };

    Items() {
        WriteTable("ItemConfig", "id,name\n1,a\n2,b\n3,c\n4,d\n5,e\n6,f\n7,g");
        StartGame();
        for (int item = 1; item <= 7; ++item) {
            Game().GainItemCount(item, 1);
        }
    }

    static engine::Ref<ItemTabPanel> Picker() { return GameUI::FindUI<ItemTabPanel>(); }

    // Looks the slots up anew at each call, so a refreshed panel gives its present slots. The
    // panel must exist already.
    static std::vector<engine::Ref<ItemTabPanelIconItem>> Slots(std::string_view panel) {
        return GameUI::FindUI(panel)->Owner().GetComponentsInChildren<ItemTabPanelIconItem>();
    }

    static std::vector<int> SlotItems(std::string_view panel) {
        std::vector<int> items;
        for (const auto& slot : Slots(panel)) {
            items.push_back(slot->ItemId());
        }
        return items;
    }

    /// Chooses the slot of that item, as a press of the confirm key does.
    static void Choose(std::string_view panel, int item) {
        for (const auto& slot : Slots(panel)) {
            if (slot->ItemId() == item) {
                // Goes through the slot's own navigation, so the panel reacts as it does in play.
                // The first slot with the item wins.
                slot->Navigation()->SelectItem(slot);
                return;
            }
        }
        // FAIL ends this helper alone; the test that called it goes on.
        FAIL() << "no slot holds item " << item;
    }

    void Shown() { RunSeconds(1.0f); }
    // Runs a bracketed YAML list of actions. The flag is shared with the callback, so it stays
    // valid however late the list ends. Two frames give the list time to begin before the caller
    // looks at it.
    std::shared_ptr<bool> Play(std::string_view actions) {
        const auto hasEnded = std::make_shared<bool>(false);
        Spawn(fmt::format("components: [CGEvent: {{_action: {}}}]", actions))
            .GetComponent<CGEvent>()
            ->Initialize([hasEnded] { *hasEnded = true; });
        RunFrames(2);
        return hasEnded;
    }
};

TEST_F(Items, ThePickerAnswersEachRequestExactlyOnce) {
    Answers first;
    // The last argument asks for the item to be consumed. Item 2 is not in {3}, so the choice
    // below gives a complaint naming the wanted and the chosen item, 3=>2, and no answer.
    ItemTabPanel::UseItem({3}, first.Callback(), true);
    Shown();
    Choose("ItemTabPanel", 2);
    EXPECT_THAT(first.calls, IsEmpty()) << "a wrong item leaves the request open";
    EXPECT_TRUE(GameUI::IsShown("ItemTabPanel"));
    EXPECT_THAT(TakeComplaints(), ElementsAre(HasSubstr("道具不符:3=>2")));

    // A second request while the picker is open answers the first, which would wait for ever.
    Answers second;
    ItemTabPanel::UseItem({4, 5}, second.Callback(), true);
    // The first request is declined with (false, 0) inside the second call to UseItem, before
    // another frame runs.
    EXPECT_THAT(first.calls, ElementsAre(std::pair(false, 0)));
    Choose("ItemTabPanel", 5);
    EXPECT_THAT(second.calls, ElementsAre(std::pair(true, 5)));
    EXPECT_EQ(Game().GetItemCount(5), 0) << "consumed before the answer";
    RunSeconds(1.0f);
    EXPECT_FALSE(GameUI::IsShown("ItemTabPanel"));
    // Read again after the picker has closed: closing must not answer a request that has its
    // answer.
    EXPECT_THAT(first.calls, ElementsAre(std::pair(false, 0)));
    EXPECT_THAT(second.calls, ElementsAre(std::pair(true, 5)));

    // Kept, when asked to; closing without a choice declines, once.
    Answers third;
    ItemTabPanel::UseItem({1}, third.Callback(), false);
    Shown();
    Choose("ItemTabPanel", 1);
    EXPECT_EQ(Game().GetItemCount(1), 1);
    Answers fourth;
    // Lets the picker of the third request finish closing before the next request opens it.
    RunSeconds(1.0f);
    ItemTabPanel::UseItem({1}, fourth.Callback(), false);
    Shown();
    Picker()->Hide();
    RunSeconds(1.0f);
    // The request could be declined both when the panel hides and when it is destroyed; the single
    // entry below shows that it happens once.
    GameUI::Destroy("ItemTabPanel");
    RunFrames(2);
    EXPECT_THAT(fourth.calls, ElementsAre(std::pair(false, 0)));
}

TEST_F(Items, TheTabMenuShowsTheFirstFiveAndUsesNothing) {
    ItemTabPanel::ShowTab(KeyType::ShowQuest);
    Shown();
    EXPECT_TRUE(GameState::IsEnabledGame() && engine::Time::Scale() == 1.0f) << "time goes on";
    // Seven items are carried and five slots are filled, in the order of their ids.
    EXPECT_THAT(SlotItems("TabPanel"), ElementsAre(1, 2, 3, 4, 5));
    Choose("TabPanel", 2);
    EXPECT_THAT(TakeComplaints(), ElementsAre(HasSubstr("无法使用道具!")));
    EXPECT_EQ(Game().GetItemCount(2), 1);

    // Refreshed at each show: what is used up makes room for the next.
    GameUI::Hide("TabPanel");
    RunSeconds(1.0f);
    // A gain of -1 takes item 1 from one to none, so 2 moves to the front and 6 comes in at the
    // end.
    Game().GainItemCount(1, -1);
    ItemTabPanel::ShowTab(KeyType::ShowQuest);
    Shown();
    EXPECT_THAT(SlotItems("TabPanel"), ElementsAre(2, 3, 4, 5, 6));
}

TEST_F(Items, WhileThePlantGamesBagIsOutTheMenuKeyIsItsAndEscOpensTheMenu) {
    engine::SceneObject& bag = Spawn("components: [GameBagPanel]");
    // With the bag out, ShowQuest opens no menu in either input mode, while ShowExitMenu does. The
    // last row puts the bag away to show that ShowQuest then opens the menu again.
    const struct {
        KeyType key;
        InputModeEnum mode;
        bool bagIsOut;
        bool menu;
    } cases[] = {
        {KeyType::ShowQuest, InputModeEnum::KeyboardMouse, true, false},
        {KeyType::ShowExitMenu, InputModeEnum::KeyboardMouse, true, true},
        {KeyType::ShowQuest, InputModeEnum::PS4, true, false},
        {KeyType::ShowExitMenu, InputModeEnum::PS4, true, true},
        {KeyType::ShowQuest, InputModeEnum::KeyboardMouse, false, true},
    };
    for (const auto& c : cases) {
        GameInputManager::Instance().SetInputMode(c.mode);
        bag.SetActive(c.bagIsOut);
        ItemTabPanel::ShowTab(c.key);
        Shown();
        EXPECT_EQ(GameUI::IsShown("TabPanel"), c.menu)
            << static_cast<int>(c.key) << " " << static_cast<int>(c.mode) << " " << c.bagIsOut;
        // Removes the menu, so that the next case can't find it still shown from this one.
        GameUI::Destroy("TabPanel");
        RunFrames(2);
    }
}

TEST_F(Items, UsingTheWrongItemFailsTheListAndRunsItsOwnFailure) {
    // The picker is closed without a choice, which fails UseItemAction: its _FailList sets state
    // 41, and the action after it, which would set 42, is skipped. The list still reports its end,
    // and item 3 is kept.
    const auto hasEnded = Play(
        "[UseItemAction: {_item: 3, _FailList: [SetStateAction: {_stateType: GlobalState, "
        "_stateId: 41, _value: 1}]}, SetStateAction: {_stateType: GlobalState, _stateId: 42, "
        "_value: 1}]");
    Shown();
    Picker()->Hide();
    RunUntil([&] { return *hasEnded; });
    RunFrames(3);
    EXPECT_EQ(Game().GetGlobalState(41), 1);
    EXPECT_EQ(Game().GetGlobalState(42), 0);
    EXPECT_EQ(Game().GetItemCount(3), 1);

    // The same item, now chosen: the list goes on to set 42, and the count of item 3 falls from
    // one to none.
    const auto second = Play(
        "[UseItemAction: {_item: 3}, SetStateAction: {_stateType: GlobalState, _stateId: 42, "
        "_value: 1}]");
    Shown();
    Choose("ItemTabPanel", 3);
    RunUntil([&] { return *second; });
    EXPECT_EQ(Game().GetGlobalState(42), 1);
    EXPECT_EQ(Game().GetItemCount(3), 0);
}

TEST_F(Items, ACombinationIsAllOrNothing) {
    Game().GainItemCount(2, 1);
    // There are two of item 2 and the recipe wants three. Item 1 would suffice, but it must not be
    // taken either, and no card holds up the end of the list.
    const auto shortOne = Play(
        "[ItemCompositionAction: {_items: [{_itemId: 1}, {_itemId: 2, _count: 3}], _targetItem: "
        "{_itemId: 7, _count: 2}}]");
    RunUntil([&] { return *shortOne; });
    EXPECT_EQ(Game().GetItemCount(1), 1);
    EXPECT_EQ(Game().GetItemCount(2), 2);
    EXPECT_EQ(Game().GetItemCount(7), 1);

    // Now two of item 2 are enough. An item without a _count costs one, so 1 and 2 both fall to
    // none and 7 goes from one to three. The counts change while the card is still open; the end
    // of the list waits for it to close.
    const auto made = Play(
        "[ItemCompositionAction: {_items: [{_itemId: 1}, {_itemId: 2, _count: 2}], _targetItem: "
        "{_itemId: 7, _count: 2}}]");
    Shown();
    EXPECT_FALSE(*made) << "it waits for the card";
    EXPECT_EQ(Game().GetItemCount(1), 0);
    EXPECT_EQ(Game().GetItemCount(2), 0);
    EXPECT_EQ(Game().GetItemCount(7), 3);
    GameUI::Hide("ItemTipsPanel");
    RunUntil([&] { return *made; });
}

TEST_F(Items, APickUpWalksToTheThingAndGivesItWithItsCard) {
    const auto hasEnded = std::make_shared<bool>(false);
    Spawn(R"(
        components: [CGEvent: {_action: [PickUpItemAction: {_proxy: Thing}]}]
        children: [{name: Thing, position: [3, 0], components: [ItemProxy: {_itemId: 2, _count: 2}]}])")
        .GetComponent<CGEvent>()
        ->Initialize([hasEnded] { *hasEnded = true; });
    // RunUntil returns how long it waited. More than half a second here shows that the player
    // walks to x = 3 and is not simply put there.
    const float walked = RunUntil([] { return std::abs(X() - 3.0f) < 0.05f; });
    const float reached = RunUntil([] { return GameUI::IsShown("ItemTipsPanel"); });
    EXPECT_GT(walked, 0.5f);
    EXPECT_NEAR(reached, 0.6f, 0.15f) << "a pause, a reach and another pause";
    EXPECT_EQ(Game().GetItemCount(2), 3);
    EXPECT_FALSE(*hasEnded) << "it waits for the card";
    RunSeconds(1.0f);
    GameUI::Hide("ItemTipsPanel");
    RunUntil([&] { return *hasEnded; });
}

TEST_F(Items, ACardThatReplacesAnotherLetsItsWaiterGoOn) {
    int first = 0;
    int second = 0;
    ItemTipsPanel::ShowItem(1, [&] { ++first; });
    RunFrames(2);
    // Item 99 has no row in the fixture's table, yet its card opens and replaces the first. The
    // first waiter is called within this call, and hiding the second card later must not call it
    // again.
    ItemTipsPanel::ShowItem(99, [&] { ++second; });
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    RunSeconds(1.0f);
    GameUI::Hide("ItemTipsPanel");
    RunSeconds(1.0f);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

TEST_F(Items, LeavingWhenSavingIsBarredSaysSoAndAllowsItAgain) {
    // Taken before leaving, so that the comparison at the end shows whether leaving added a save.
    const std::size_t saves = Game().AutoSaveWorldData().size();
    GameState::DisableSaveExit();
    ItemTabPanel::ShowTab(KeyType::ShowQuest);
    Shown();
    const auto leave = GameUI::FindUI("TabPanel")->Owner().Find("Frame/Buttons/Leave");
    const auto button = leave->GetComponent<NavigationButton>();
    button->Navigation()->SelectItem(button);
    RunSeconds(1.0f);
    const auto box = GameUI::FindUI<ConfirmPanel>();
    ASSERT_TRUE(box && GameUI::IsShown("ConfirmPanel"));
    EXPECT_EQ(box->Owner().Find("Frame/Question")->GetComponent<LangTextMesh>()->LangId(), 1010118);
    box->OnConfirmAct();
    // The bar on saving is lifted as soon as the question is confirmed, before the start panel
    // appears.
    EXPECT_TRUE(GameState::Flags().CanSaveExit);
    RunUntil([] { return GameUI::IsShown("StartPanel"); });
    EXPECT_EQ(Game().AutoSaveWorldData().size(), saves) << "nothing is saved";
}

}  // namespace
}  // namespace game
