/*
 * Runs actions on archives, chapters, photos and named states through a CGEvent and checks what
 * each one leaves behind. The fixture writes small tables before it starts the game, so the ids in
 * the tests refer to those rows. A test hands its actions to Play as YAML text, which returns once
 * the event has reported its end, and then reads the archives data, the global states, the world's
 * photos or the UI.
 */
#include "game/ui/archives/archives_panel.h"
#include "game/ui/panels/game_ui.h"
#include "game/world/archives_data.h"
#include "game/world/scene_games/cg_event.h"
#include "game_support/world_test.h"

namespace game {
namespace {

class ArchiveActions : public WorldTest {
protected:
    ArchiveActions() {
        UseShipped("Cursors");
        WriteTable("ArchivesConfig", "id,type\n1,4\n2,4\n3,4");
        WriteTable("ArchivesHeadConfig", "id,archive_id\n7,1");
        WriteTable("BiographyConfig", "id\n8\n9");
        WriteTable("ChapterSeletionConfig", "id\n101\n102\n103\n104");
        WriteTable("PhotoConfig", "id,name\n4,Quay");
        StartGame();
    }

    static ArchivesData& Data() { return GameManager::Instance().GetArchivesData(); }

    void Play(std::string_view actions) {
        // The callback holds its own share of the flag, so the flag lives as long as either side
        // needs it.
        const auto hasEnded = std::make_shared<bool>(false);
        Spawn(fmt::format("components: [CGEvent: {{_action: [{}]}}]", actions))
            .GetComponent<CGEvent>()
            ->Initialize([hasEnded] { *hasEnded = true; });
        RunUntil([&] { return *hasEnded; });
    }
};

TEST_F(ArchiveActions, PortraitsAndBiographiesToastOnlyWhenPushed) {
    Play(
        "UnlockHead: {_headId: 7, _isPush: false}, UnlockBiographyAction: {_id: 8, _isPush: "
        "false}");
    EXPECT_TRUE(Data().IsUnlockHead(7) && Data().IsUnlockBiography(8));
    // ArchivesHeadConfig ties head 7 to archive 1, so the new mark sits on entry 1 and not on 7.
    EXPECT_TRUE(Data().IsNewItem(1)) << "the portrait's entry is new";
    EXPECT_FALSE(GameUI::IsShown("ArchivesTips"));
    // With _isPush left out the tips do appear, so pushing is the default.
    Play("UnlockBiographyAction: {_id: 9}");
    EXPECT_TRUE(GameUI::IsShown("ArchivesTips"));
    EXPECT_TRUE(Data().IsUnlockBiography(9));
}

TEST_F(ArchiveActions, UnlockingAllSkipsWhatItIsTold) {
    Play("UnlockAllAction: {disUnlckChapteer: [104], _disUnlockArichives: [2]}");
    EXPECT_TRUE(Data().IsUnlockItem(1) && Data().IsUnlockItem(3));
    EXPECT_FALSE(Data().IsUnlockItem(2));
    EXPECT_TRUE(Data().IsUnlockHead(7) && Data().IsUnlockBiography(9));
    EXPECT_TRUE(Game().IsUnlockChapter(101) && Game().IsUnlockChapter(103));
    EXPECT_FALSE(Game().IsUnlockChapter(104));
}

TEST_F(ArchiveActions, OnlyChaptersWhenAsked) {
    Play("UnlockAllAction: {onlyUnlockChapteer: true}");
    EXPECT_FALSE(Data().HasAnyItem());
    EXPECT_TRUE(Game().IsUnlockChapter(104));
}

TEST_F(ArchiveActions, TheEyePointsOnlyAtWhatIsUnlocked) {
    constexpr int kMarked = ArchivesPanel::kMarkedEntryState;
    Play("SetArchiveEyeAction: {ID: 2, OpenArchive: true}");
    // Entry 2 is locked at this point, so the action neither marks it nor opens the panel,
    // although OpenArchive is set.
    EXPECT_EQ(Game().GetGlobalState(kMarked), 0);
    EXPECT_FALSE(GameUI::FindUI("ArchivesPanel"));
    Data().UnlockItem(2);
    Play("SetArchiveEyeAction: {ID: 2}");
    EXPECT_EQ(Game().GetGlobalState(kMarked), 2);
    EXPECT_FALSE(GameUI::FindUI("ArchivesPanel"));
    Play("SetArchiveEyeAction: {ID: 2, Open: false, OpenArchive: true}");
    // Open: false takes the mark from 2 back to 0 and outweighs OpenArchive, even though the entry
    // is unlocked by now.
    EXPECT_EQ(Game().GetGlobalState(kMarked), 0);
    EXPECT_FALSE(GameUI::FindUI("ArchivesPanel"));
}

TEST_F(ArchiveActions, OldCollectionsCountTheirPartsInStates) {
    // The state is 903000000 + (mainId - 30000) * 100 + childId: 30004 with part 2 gives 903000000
    // + 400 + 2 = 903000402.
    const std::tuple<int, int, int> cases[] = {
        {30004, 2, 903000402}, {30003, 5, 903000305}, {30001, 0, 903000100}};
    for (const auto [mainId, childId, state] : cases) {
        Play(fmt::format("UnlockDiscreteArchive: {{_mainId: {}, _childId: {}}}", mainId, childId));
        EXPECT_EQ(Game().GetGlobalState(state), 1) << mainId;
    }
    Play("UnlockDiscreteArchive: {_mainId: 30002, _childId: 1}");
    // The same sum gives 903000201 for this pair, but nothing is counted there.
    EXPECT_EQ(Game().GetGlobalState(903000201), 0);
}

TEST_F(ArchiveActions, NegativesAndNamedStatesAreKept) {
    Play(
        "AddPhotoAction: {_photoId: 4}, AddPhotoAction: {_photoId: 5}, "
        "SetTureStateAction: {_StateName: Bell, _StateSet: 3}");
    EXPECT_TRUE(TheWorld().HasPhoto(4));
    EXPECT_FALSE(TheWorld().HasPhoto(5)) << "a negative without a row";
    EXPECT_TRUE(WasLogged("获取底片:[4]Quay"));
    // The value is written as the number 3 and read back as text.
    EXPECT_EQ(Data().GetTureState("Bell"), "3");
}

}  // namespace
}  // namespace game
