/*
 * Checks the state that grows as a game is played: world states, item counts, dialogue history,
 * archives, quests and the plant bag. Some tests work on bare records, others drive a running game
 * by spawning a cut-scene that performs actions. Config tables are written before the objects that
 * read them are used. Events are observed through counters shared with their listeners, and
 * persistence is checked by saving an object to a record and loading a copy of it.
 */
#include "engine/ui/graphics/text.h"
#include "game/data/records/common_data.h"
#include "game/ui/panels/game_ui.h"
#include "game/world/quest_mgr.h"
#include "game/world/scene_games/cg_event.h"
#include "game_support/world_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Progress : public WorldTest {
protected:
    static std::shared_ptr<int> Count(EventList event) {
        const auto count = std::make_shared<int>(0);
        // The listener holds its own reference to the counter, so it may still fire after a test
        // has let go of the returned pointer.
        EventMgr::Register(event, [count] { ++*count; });
        return count;
    }
    template <class T>
    static void Reload(T& from, T& to) {
        // Saving is finished before loading starts, so one object may be both source and target,
        // as in the quest test.
        CommonData::Load(CommonData::Save(from)->CopyData(), to);
    }
    /// Plays actions as a cut-scene; the result is set when they have ended.
    std::shared_ptr<bool> Play(std::string_view actions) {
        // Shared with the callback, since the cut-scene may end many frames after this method has
        // returned.
        const auto hasEnded = std::make_shared<bool>(false);
        Spawn(fmt::format("components: [CGEvent: {{_action: {}}}]", actions))
            .GetComponent<CGEvent>()
            ->Initialize([hasEnded] { *hasEnded = true; });
        // Two frames are enough for actions that end at once. A longer one is still running on
        // return, and the caller has to wait for the flag.
        RunFrames(2);
        return hasEnded;
    }
};

TEST_F(Progress, AStateAnnouncesOnlyChangesFromWhatItReads) {
    WriteTable("GlobalStateDefine", "id,default_value\n40,3");
    const auto changes = Count(EventList::OnStateValueChanged);
    World world;
    // An unset state reads as its table default, 3, so setting 3 is no change and announces
    // nothing.
    world.SetGlobalState(40, 3);
    EXPECT_EQ(*changes, 0);
    // Zero differs from the 3 read so far, so it is announced, and it is kept as a real value: the
    // read below gives 0, not the default.
    world.SetGlobalState(40, 0);
    EXPECT_EQ(*changes, 1);
    EXPECT_EQ(world.GetGlobalState(40), 0);
}

TEST_F(Progress, SetStateActionComputes) {
    constexpr int kLeast = std::numeric_limits<int>::min();
    // The columns are the state before, the operation, its operand and the state after. Division
    // rounds toward zero, so -7 by 2 gives -3, and division by 0 gives 0. The least int divided by
    // -1 does not fit an int, so the result stops at the greatest one.
    const std::tuple<int, const char*, int, int> cases[] = {
        {7, "Minus", 9, -2}, {7, "Mul", 3, 21},  {-7, "Div", 2, -3},
        {7, "Div", 0, 0},    {7, "Div", -1, -7}, {kLeast, "Div", -1, -(kLeast + 1)},
    };
    StartGame();
    for (const auto& [before, operation, value, after] : cases) {
        Game().SetGlobalState(40, before);
        Play(
            fmt::format("[SetStateAction: {{_stateType: GlobalState, _stateId: 40, _operation: {}, "
                        "_value: {}}}]",
                        operation, value));
        EXPECT_EQ(Game().GetGlobalState(40), after) << before << operation << value;
    }
}

TEST_F(Progress, GainingAnItemWaitsForItsCardAndFillsTheFocusedRolesPockets) {
    StartGame();
    // The removal must wait until the card of the first action is closed: the count stays at 3
    // while the card is up and drops to 2 afterwards.
    const auto hasEnded =
        Play("[GainItemAction: {_item: 1, _count: 3}, RemoveItemAction: {_item: 1}]");
    RunSeconds(1.0f);
    EXPECT_FALSE(GameState::IsEnabledPlayer());
    EXPECT_EQ(Game().GetItemCount(1), 3);
    // Closing the card is what lets the cut-scene go on to its second action.
    GameUI::Hide("ItemTipsPanel");
    RunUntil([&] { return *hasEnded; });
    EXPECT_TRUE(GameState::IsEnabledPlayer());
    EXPECT_EQ(Game().GetItemCount(1), 2);

    // Items belong to the role in focus, so a newly created role reads 0 although the first one
    // still had 2.
    Game().CreateEntity(kVelmorId, {});
    TheWorld().SetFocusPlayer(kVelmorId, false);
    EXPECT_EQ(Game().GetItemCount(1), 0);
}

TEST_F(Progress, TheHistoryHolds150LinesAndForgetsDroppedOnesWithALoad) {
    World world;
    // Records 151 different lines, "0" to "150", which pushes "0" out of a history of 150.
    for (int line = 0; line <= 150; ++line) {
        world.RecordDialog(std::to_string(line));
    }
    // The running world still knows the dropped line, so it counts as a repeat and "150" stays
    // last.
    world.RecordDialog("0");
    EXPECT_EQ(world.RecordChatList().size(), 150u);
    EXPECT_EQ(world.RecordChatList().back(), "150");

    World loaded;
    Reload(world, loaded);
    // A loaded world knows just the lines that were kept. "0" is therefore new and is appended,
    // while "150" is still a repeat and leaves "0" at the end.
    loaded.RecordDialog("0");
    loaded.RecordDialog("150");
    EXPECT_EQ(loaded.RecordChatList().back(), "0");
}

TEST_F(Progress, UnlockingADialogueShowsAToastThatGoesByItself) {
    WriteTable("DialogLockConfig", "id,title\n5,1000001");
    World world;
    // An id without a row in the table is not locked.
    EXPECT_FALSE(world.IsLockDialog(6));
    EXPECT_TRUE(world.IsLockDialog(5));
    world.UnlockDialog(5);
    EXPECT_FALSE(world.IsLockDialog(5));
    const auto toast = GameUI::FindUI("DialogueUnlockPanel");
    EXPECT_THAT(toast->Owner().GetComponentInChildren<engine::Text>()->GetText(), HasSubstr("是"));
    EXPECT_TRUE(GameState::IsEnabledInput());
    // The first toast must be gone, or the last check could not tell it from a second one.
    RunUntil([&] { return !toast->Owner().IsActiveSelf(); });
    world.UnlockDialog(5);
    EXPECT_FALSE(GameUI::IsShown("DialogueUnlockPanel"));
}

TEST_F(Progress, ArchivesEarnAchievementsAndKeepTheBestPhoto) {
    WriteTable("ArchivesConfig", "id,type\n1,4\n2,4");
    WriteTable("GameArchivesConfig", "id\n20003");
    ArchivesData archives;
    EXPECT_TRUE(archives.UnlockItem(2));
    EXPECT_FALSE(archives.UnlockItem(2));
    // One of the two type 4 entries is not enough. Archive 20003 opens by itself once both are
    // unlocked, as the loaded copy shows.
    EXPECT_FALSE(archives.IsUnlockTrueArchives(20003));
    archives.UnlockItem(1);
    archives.CheckItem(1);
    EXPECT_FALSE(archives.UnlockTrueArchives(404));

    PhotoData photo(7);
    // Middle replaces the first High, and the last High does not replace Middle. As one photo
    // object is changed throughout, this also shows that the archives do not follow later changes
    // to it.
    for (const auto level : {PhotoLevelEnum::High, PhotoLevelEnum::Middle, PhotoLevelEnum::High}) {
        photo.SetLevel(level);
        archives.UpdatePhoto(photo);
    }
    ArchivesData loaded;
    Reload(archives, loaded);
    EXPECT_TRUE(loaded.IsUnlockTrueArchives(20003));
    EXPECT_FALSE(loaded.IsNewItem(1));
    EXPECT_TRUE(loaded.IsNewItem(2));
    EXPECT_EQ(loaded.GetPhoto(7)->Level(), PhotoLevelEnum::Middle);
    // The ids are saved in the order of unlocking, not sorted.
    EXPECT_THAT(CommonData::Save(loaded)->GetValue<std::vector<int>>("_unlockItem"),
                ElementsAre(2, 1));
}

TEST_F(Progress, AQuestOutlastsItsSubQuests) {
    WriteTable("QuestConfig", "id,sub_quest\n10,11 12\n20,");
    const auto updates = Count(EventList::OnQuestUpdate);
    const auto finishes = Count(EventList::OnQuestFinish);
    QuestMgr& quests = QuestMgr::Instance();
    quests.AcceptQuest(10, false);
    quests.AcceptQuest(20, false, true);
    quests.FinishQuest(11, false);
    // Sub-quest 12 is still open, so this update must not finish quest 10.
    quests.UpdateQuestState(10, false);
    quests.FinishQuest(12, false);
    quests.AdvanceProgress(20, 1.5f, false);
    EXPECT_EQ(std::pair(*updates, *finishes), std::pair(2, 0));

    // Both finished sub-quests have to survive the load, or the update below could not finish
    // quest 10.
    Reload(quests, quests);
    quests.UpdateQuestState(10, false);
    EXPECT_EQ(*finishes, 1);
    ASSERT_EQ(quests.CurrentQuestData().size(), 1u);
    // Progress above 1 is neither cut off nor taken as the end of the quest.
    EXPECT_EQ(quests.CurrentQuestData()[0]->Percentage(), 1.5f);
}

class Bag : public GameTest {
protected:
    Bag() {
        std::string table = "id,durable";
        // Defines one item more than the bag has slots, so that a test can overfill it.
        for (int id = 1; id <= PlantBag::kSize + 1; ++id) {
            table += fmt::format("\n{},4", id);
        }
        WriteTable("PlantItemConfig", table);
    }

    PlantBag _bag;
};

TEST_F(Bag, ShortcutsKeepTheirSlotsWhenAGapCloses) {
    _bag.GainPlantItem(1, 3);
    _bag.GainPlantItem(2, 1, 0.5f);
    _bag.GainPlantItem(3, 1);
    // The position is the shortcut and the value is a bag slot, with -1 for none.
    _bag.SetLockShortcutBarNumber({0, 1, 2, -1, -1, -1, -1, -1, -1, -1});
    _bag.SwitchHandheld(0);
    // Taking 3 from a stack of 3 removes it, so items 2 and 3 move from slots 1 and 2 to slots 0
    // and 1.
    _bag.GainPlantItem(1, -3);
    // The later items move up under the same shortcuts; the one in hand is gone from the hand.
    EXPECT_THAT(std::span(_bag.GetLockShortcutBarNumber()).first(3), ElementsAre(0, 1, 2));
    EXPECT_EQ(_bag.BackpackItem()[0].ItemId, 2);
    EXPECT_EQ(_bag.BackpackItem()[1].ItemId, 3);
    EXPECT_EQ(_bag.HandheldItem(), 0);
    _bag.SwitchHandheld(0);
    EXPECT_EQ(_bag.HandheldItem(), 2);
    // Item 2 came with a durability of 0.5, too little for a use of 1. Restored to the 4 of its
    // table row, it pays 1 and keeps 3.
    EXPECT_FALSE(_bag.ConsumeDurable(1.0f));
    _bag.RestoreDurable();
    EXPECT_TRUE(_bag.ConsumeDurable(1.0f));
    EXPECT_EQ(_bag.GetItemDurable(), 3.0f);

    _bag.SwitchHandheld(2);  // its slot is empty now
    EXPECT_EQ(_bag.HandheldItem(), 0);
    EXPECT_FALSE(_bag.ConsumeDurable(1.0f));
    _bag.DiscardAppointItem(0, -1);
    EXPECT_EQ(_bag.BackpackItemNumber(), 1);
}

TEST_F(Bag, RefusesWhatDoesNotFitAndBoundsWhatItLoads) {
    for (int id = 1; id <= PlantBag::kSize + 1; ++id) {
        _bag.GainPlantItem(id, 1);
    }
    // The last item finds no free slot and is refused, without pushing out an earlier one.
    EXPECT_EQ(_bag.BackpackItem().back().ItemId, PlantBag::kSize);

    const CommonDataPtr record = CommonData::Save(_bag);
    // Breaks three fields: a count beyond the bag, shortcuts outside its slots and an item without
    // a valid id. Loading drops that item, turns 30 and -7 into -1, keeps 2 and leaves the
    // shortcuts missing from the short array at -1.
    record->SetValue("_backpackItemNumber", 999);
    record->SetArray("LockShortcutBarNumber", std::vector{30, -7, 2});
    record->GetObject("_backpackItem")->GetObject("0")->SetValue("ItemId", 0);
    CommonData::Load(record, _bag);
    EXPECT_EQ(_bag.BackpackItemNumber(), PlantBag::kSize - 1);
    EXPECT_THAT(std::span(_bag.GetLockShortcutBarNumber()).first(4), ElementsAre(-1, -1, 2, -1));
}

}  // namespace
}  // namespace game
