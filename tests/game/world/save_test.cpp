/*
 * Plays games up to a save and back, and checks what a save captures, which saves a profile keeps,
 * and what the player meets when a save is damaged or cannot be written. A test usually starts a
 * world, saves at a numbered save point, lets the game settle, and then reads the profile's
 * entries or the raw files. A reboot stands between writing and reading where the result has to
 * come from the disk. The last tests cover scene games, which take the place of a level while the
 * world around them goes on.
 */
#include <fcntl.h>

#include "engine/assets/files.h"
#include "engine/host/atomic_file.h"
#include "engine/object/scene.h"
#include "engine/render/image.h"
#include "engine/ui/graphics/text.h"
#include "game/data/records/common_data.h"
#include "game/data/saves/profile_data.h"
#include "game/scene/scene_info.h"
#include "game/ui/navigation/navigation_button.h"
#include "game/ui/navigation/ui_navigation.h"
#include "game/ui/panels/game_ui.h"
#include "game/world/quest_mgr.h"
#include "game_support/world_test.h"

namespace game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Saves : public WorldTest {
protected:
    // Saving takes some frames, so the entries and files may be read only after the game has
    // settled.
    void SaveAt(int savePoint) {
        Game().AutoSaveWorld(savePoint);
        Settle();
    }
    // Lists the save points from the oldest entry to the newest, so tests can check order as well
    // as content.
    static std::vector<int> SavePoints() {
        std::vector<int> points;
        for (const CommonDataPtr& entry : Game().AutoSaveWorldData()) {
            points.push_back(entry->GetInt("SavePoint"));
        }
        return points;
    }
    // Gives the profile's own entry, not a copy: changing it changes the profile. There must be at
    // least one save.
    static CommonDataPtr Newest() { return Game().AutoSaveWorldData().back(); }
    // Takes the full content of the files, so that comparing two snapshots reveals any write that
    // changed a byte. A file that cannot be read counts as empty.
    std::map<std::string, std::string> Files() const {
        std::map<std::string, std::string> files;
        for (const std::string& name : engine::ListFiles(DataFolder())) {
            files[name] = engine::ReadWholeFile(DataFolder() / name).value_or("");
        }
        return files;
    }
    void Continue() {
        Game().LoadWorld();
        Settle();
    }
};

TEST_F(Saves, ContinueResumesTheMomentOfTheSave) {
    WriteTable("QuestConfig", "id\n7");
    StartGame();
    Game().SwitchScene(kCellar, {3.0f, 0.0f, 0.0f}, false);
    TheWorld().FocusRole()->SetFace(-1);
    Game().SetGlobalState(40, 2);
    Game().GainItemCount(1, 3);
    Game().AnyData()->SetValue("code", 1);
    QuestMgr::Instance().AcceptQuest(7, false);
    SaveAt(2);
    // The entry carries its picture as PNG bytes, which must decode to this size.
    EXPECT_EQ(engine::Image::FromPng(*Newest()->GetBytes("Photo"))->Size(),
              engine::Vec2i(340, 191));
    EXPECT_EQ(Newest()->GetInt("Chapter"), 101);

    // The entry must not share the records that play goes on to change.
    Game().AnyData()->SetValue("code", 2);
    // Play goes on to 4 items and code 2, and that is written to the disk as well. After the
    // reboot, Continue must still give the 3 items and code 1 of the save.
    Game().GainItemCount(1, 1);
    TheWorld().Save();
    Game().SaveAndWrite();

    Reboot();
    Continue();
    EXPECT_EQ(Level(), kCellar);
    EXPECT_NEAR(X(), 3.0f, 0.01f);
    EXPECT_EQ(TheWorld().FocusRole()->Face(), -1);
    EXPECT_EQ(Game().GetGlobalState(40), 2);
    EXPECT_EQ(Game().GetItemCount(1), 3);
    EXPECT_EQ(Game().AnyData()->GetInt("code"), 1);
    EXPECT_EQ(QuestMgr::Instance().CurrentQuestData().size(), 1u);
    // Starting a game saves at point 1 by itself, which is why many tests find a 1 they did not
    // ask for.
    EXPECT_THAT(SavePoints(), ElementsAre(1, 2));
}

TEST_F(Saves, KeepsTheSixNewestAndOneForEachSavePoint) {
    StartGame();
    // With save 1 from the start, the first five fill the six places. The once-only point then
    // pushes out 1, and the second 4 replaces the older 4 and moves to the end: 2, 3, 5, 6,
    // once-only, 4.
    for (const int savePoint : {2, 3, 4, 5, 6, kOnceOnlySavePoint, 4}) {
        SaveAt(savePoint);
    }
    // Neither of these two saves adds an entry: the first point has been used already and 77 is
    // unknown. Each leaves one complaint.
    SaveAt(kOnceOnlySavePoint);
    SaveAt(77);
    EXPECT_THAT(SavePoints(), ElementsAre(2, 3, 5, 6, kOnceOnlySavePoint, 4));
    EXPECT_THAT(TakeComplaints(), ElementsAre(HasSubstr("已经使用过"), HasSubstr("77 未找到")));
}

TEST_F(Saves, ContinueSkipsObsoleteSavesAndRestartsOutdatedOnes) {
    // This older save lies in another chapter than the one StartGame begins, so the level reached
    // later shows which save was taken.
    Game().StartWorld(102, true);
    Settle();
    Game().SetGlobalState(40, 1);
    SaveAt(4);
    StartGame();

    // Save 1, the newest, is now obsolete and is passed over. Save 4 is still valid but now has
    // version 1, so its chapter starts afresh: the level is the mill, and state 40 is 0 instead of
    // the saved 1.
    WriteTable("SavePointConfig",
               "id,can_overlay,is_obsolete,version\n1,true,true,0\n2,true,false,0\n4,true,false,1");
    Reboot();
    Continue();
    EXPECT_EQ(Level(), kMill);
    EXPECT_EQ(Game().GetGlobalState(40), 0);
}

/// Saves 1 and 2 on the shore, where state 40 is 1 in save 2, and save 3 in the cellar. The game
/// speaks Chinese, as it does before the player has chosen.
class DamagedSaves : public Saves {
protected:
    using Damage = void (*)(CommonData&);

    DamagedSaves() { UseShipped("Configs/LanguageConfig.table"); }

    void SaveThrice() {
        // Starts from an empty folder, since the test below calls this once for each case and the
        // saves of the case before would otherwise still be there.
        for (const auto& file : std::filesystem::directory_iterator(DataFolder())) {
            std::filesystem::remove_all(file);
        }
        Reboot();  // With a fresh profile, and the language table.
        StartGame();
        // Level and state together identify a save: the shore with 1 is save 2, the cellar with 2
        // is save 3.
        Game().SetGlobalState(40, 1);
        SaveAt(2);
        Game().SwitchScene(kCellar, {3.0f, 0.0f, 0.0f}, false);
        Game().SetGlobalState(40, 2);
        SaveAt(3);
    }
    /// Damages the newest save in the profile and on the disk, whose backup keeps it sound.
    void DamageNewest(Damage damage) {
        // The entry is changed in place, so the profile in memory and the file written next carry
        // the same damage.
        damage(*Newest());
        ASSERT_TRUE(Game().SaveAndWrite());
    }
    /// Waits for the box that tells of the damage, and gives its text.
    std::string Told(std::string_view box) {
        // The box may not exist yet, so the pointer is tested before it is used. The wait also
        // covers the opening animation and the transition, so that the box stands still and
        // uncovered before it is read or answered.
        RunUntil([&] {
            const GameUI::Panel panel = GameUI::FindUI(box);
            return panel && GameUI::IsShown(box) && !panel->IsPlayingAnimation() &&
                   !GameUI::FindUI("TransitionPanel")->Owner().IsActiveSelf();
        });
        return GameUI::FindUI(box)
            ->Owner()
            .Find("Frame/Question")
            ->GetComponent<engine::Text>()
            ->GetText();
    }
    void Answer(std::string_view box, std::string_view answer) {
        const auto button = GameUI::FindUI(box)
                                ->Owner()
                                .Find(fmt::format("Frame/Answers/{}", answer))
                                ->GetComponent<NavigationButton>();
        // Picks the button through the navigation it belongs to, then leaves two frames for the
        // answer to take effect.
        button->Navigation()->SelectItem(button);
        RunFrames(2);
    }
    // A visible menu is not enough: a load given up halfway could leave a role or a scene behind
    // it.
    static void ExpectAtTheStartMenuWithNothingPending() {
        EXPECT_FALSE(Game().IsPlaying());
        EXPECT_TRUE(GameUI::IsShown("StartPanel"));
        EXPECT_THAT(engine::FindComponents<RoleController>(), IsEmpty());
        EXPECT_THAT(engine::FindComponents<SceneInfo>(), IsEmpty());
    }
};

// The player is told why, and may go on from the save before; the damaged one stays as it is, in
// the profile and in both files, until play goes on, and then the backup still keeps it.
TEST_F(DamagedSaves, AreRefusedAndOfferTheOneBefore) {
    // Being static, this helper can be used by the lambdas below without a capture. They must stay
    // free of captures to convert to the plain function pointer Damage.
    static constexpr auto role = [](CommonData& save) {
        return save.GetObject("_entityData")->GetObject("Value:0");
    };
    // The damage falls into three groups, each with its own sentence for the player: a place that
    // does not exist, a controlled role that cannot be found, and a record whose counts are
    // impossible.
    const struct {
        Damage damage;
        std::string_view reason;
    } cases[] = {
        {[](CommonData& save) { save.SetValue("_currentLoadedSceneId", 404); },
         "存档所在的地方在游戏里不存在。"},
        {[](CommonData& save) {
             // With the chapter unknown as well, the reason must stay the same as for the scene
             // alone.
             save.SetValue("_currentLoadedSceneId", 404);
             save.SetValue("Chapter", 404);
         },
         "存档所在的地方在游戏里不存在。"},
        {[](CommonData& save) { save.SetValue("_focusPlayer", 404); }, "找不到你当时操控的角色。"},
        {[](CommonData& save) { role(save)->SetValue("EntityID", 404); },
         "找不到你当时操控的角色。"},
        {[](CommonData& save) { role(save)->SetValue("SceneID", 404); },
         "找不到你当时操控的角色。"},
        {[](CommonData& save) { save.GetObject("_stateData")->SetValue("Count", 1 << 30); },
         "其中有一部分已经损坏。"},
        {[](CommonData& save) {
             // A negative count must be refused just like the huge one in the case above.
             save.GetObject("_questData")->GetObject("_currentQuestData")->SetValue("Count", -1);
         },
         "其中有一部分已经损坏。"},
    };
    for (const auto& [damage, reason] : cases) {
        const bool fromTheLoadList = (&damage - &cases[0].damage) % 2 == 1;
        SCOPED_TRACE(reason);
        SaveThrice();
        DamageNewest(damage);
        const CommonDataPtr damaged = Newest();
        // Taken after the damage was written, so it holds the damaged file and the sound backup.
        // Both the refusal and the return to save 2 are measured against it.
        const std::map<std::string, std::string> before = Files();

        // One way names the damaged entry, the other lets the game pick the newest. Both must end
        // in the same box.
        if (fromTheLoadList) {
            Game().LoadWorldFromData(damaged);
        } else {
            Game().LoadWorld();
        }
        EXPECT_EQ(Told("ConfirmPanel"),
                  fmt::format("无法读取这个存档。\n{}\n要改从之前的存档“2”继续吗？", reason));
        ExpectAtTheStartMenuWithNothingPending();
        EXPECT_FALSE(TakeComplaints().empty());
        // Gives a late write or a late change of level time to show before the files are compared.
        RunSeconds(2.0f);
        EXPECT_EQ(Newest(), damaged);
        EXPECT_EQ(Files(), before);

        Answer("ConfirmPanel", "Yes");
        Settle();
        // The shore with state 1 is save 2; save 3 would have given the cellar and 2.
        EXPECT_EQ(Level(), kShore);
        EXPECT_EQ(Game().GetGlobalState(40), 1);
        EXPECT_THAT(SavePoints(), ElementsAre(1, 2, 3));
        // Going on from the older save writes nothing yet, and the damaged entry keeps its place
        // in the list.
        EXPECT_EQ(Files(), before);

        SaveAt(4);
        // The first save after the damage must not move the damaged file over the backup, which is
        // still the last sound copy of save 3.
        EXPECT_EQ(Files().at("ProfileData2"), before.at("ProfileData2"));
        EXPECT_THAT(SavePoints(), ElementsAre(1, 2, 3, 4));
        // Clears the complaints of this case, so that the check in the next one counts its own.
        TakeComplaints();
    }
}

TEST_F(DamagedSaves, WithoutOneBeforeOnlySaySoAndLeaveThePlayerAtTheStartMenu) {
    // Brings in the language table that the constructor asked for, without which the texts could
    // not be compared.
    Reboot();
    StartGame();
    // Save 1 is the sole entry here, so once it is damaged there is nothing earlier to offer.
    DamageNewest([](CommonData& save) { save.SetValue("_focusPlayer", 404); });
    const std::map<std::string, std::string> before = Files();
    Game().LoadWorld();
    // With no choice left, the player gets a notice instead of a question.
    EXPECT_THAT(Told("NoticePanel"), HasSubstr("没有更早的存档可以继续。"));
    TakeComplaints();
    Answer("NoticePanel", "Yes");
    RunSeconds(2.0f);
    EXPECT_FALSE(GameUI::IsShown("NoticePanel"));
    ExpectAtTheStartMenuWithNothingPending();
    EXPECT_EQ(Files(), before);

    // A new game then saves, and the backup still keeps the sound copy.
    StartGame();
    EXPECT_NE(Files().at("ProfileData"), before.at("ProfileData"));
    EXPECT_EQ(Files().at("ProfileData2"), before.at("ProfileData2"));
}

TEST_F(Saves, AManualSaveIsNotWrittenAtOnceAndStaysInItsProfile) {
    ProfileData::Instance().CreateProfile();
    ProfileData::Instance().SelectByIndex(1);
    StartGame();
    // The profile is switched in the middle of play, so the next two saves must go to profile 0,
    // although the world was started in profile 1.
    ProfileData::Instance().SelectByIndex(0);
    SaveAt(2);
    Game().ManualSaveWorld();
    // The manual save is not there at once; it takes a few frames to appear.
    RunFrames(5);
    ASSERT_TRUE(Game().ManualSaveWorldData());

    ProfileData::Instance().SelectByIndex(1);
    // Profile 1 keeps just the save made when its game started.
    EXPECT_FALSE(Game().ManualSaveWorldData());
    EXPECT_THAT(SavePoints(), ElementsAre(1));
    ProfileData::Instance().SelectByIndex(0);
    EXPECT_TRUE(Game().ManualSaveWorldData());

    // The manual save was held in memory and nothing wrote it afterwards, so the reboot loses it,
    // while automatic save 2 was written at once and remains.
    Reboot();
    EXPECT_THAT(SavePoints(), ElementsAre(2));
    EXPECT_FALSE(Game().ManualSaveWorldData());
}

TEST_F(Saves, AFailedWriteIsNotAnnouncedAsASave) {
    // A directory that is not empty stands where the profile file belongs, so the file cannot be
    // put in its place and the write fails.
    std::filesystem::create_directories(DataFolder() / "ProfileData" / "in the way");
    StartGame();
    EXPECT_THAT(TakeComplaints(), testing::Not(IsEmpty()));
    EXPECT_FALSE(WasLogged("自动存档"));
    // The panel that announces a save must not even have been created.
    EXPECT_FALSE(GameUI::FindUI("SavePanel"));
    EXPECT_TRUE(GameUI::IsShown("SaveFailedTips"));
}

/// Fails every write of a file with its error, while it has one.
class FailingDisk final : public engine::Disk {
public:
    int Open(const std::filesystem::path& path, int flags) override {
        // Opening for reading sets none of these flags, so reading still works while writing
        // fails.
        const bool writes = (flags & (O_WRONLY | O_RDWR | O_CREAT)) != 0;
        if (writes && error != 0) {
            // Reports the failure as the system call does, with -1 and the reason in errno, which
            // the game turns into the text of its toast.
            errno = error;
            return -1;
        }
        return Disk::Open(path, flags);
    }

    // Zero means that the disk works. A test can change the value between two saves.
    int error = 0;
};

// The toast says why, and the profile lists only the saves that are on the disk, so that the load
// list shows no save point that was never written, and a save point that saves once is not spent.
TEST_F(Saves, AFailedWriteIsToldWithItsReasonAndTakenBack) {
    UseShipped("Configs/LanguageConfig.table");
    Reboot();
    // Put in place after the reboot and before the game starts, still without an error, so that
    // save 1 reaches the disk.
    FailingDisk& disk = App().Provide<engine::Disk, FailingDisk>();
    StartGame();
    const auto reason = [] {
        return GameUI::FindUI("SaveFailedTips")
            ->Owner()
            .Find("Plate/Reason")
            ->GetComponent<engine::Text>()
            ->GetText();
    };
    // A toast is gone if it was never made, or if it is hidden and its closing animation has
    // ended.
    const auto isGone = [](std::string_view toast) {
        const GameUI::Panel panel = GameUI::FindUI(toast);
        return !panel || (!GameUI::IsShown(toast) && !panel->IsPlayingAnimation());
    };
    // The toast for save 1 must be gone first, or the check in the loop that no save is announced
    // would find it.
    RunUntil([&] { return isGone("SavePanel"); });
    const std::map<std::string, std::string> before = Files();
    // Several errors share one sentence: a full disk and a used-up quota read the same, and so do
    // a read-only file system and a lack of permission.
    for (const auto& [error, text] : {std::pair(ENOSPC, "磁盘已满。"),
                                      {EDQUOT, "磁盘已满。"},
                                      {EROFS, "存档文件夹不允许写入。"},
                                      {EACCES, "存档文件夹不允许写入。"},
                                      {EIO, "磁盘出错了。"}}) {
        SCOPED_TRACE(text);
        disk.error = error;
        // The same once-only point is tried in each round. Had a failed write used it up, the
        // later rounds would complain of that instead, and the save at the end would be refused.
        SaveAt(kOnceOnlySavePoint);
        EXPECT_TRUE(GameUI::IsShown("SaveFailedTips"));
        EXPECT_EQ(reason(), text);
        EXPECT_FALSE(GameUI::IsShown("SavePanel"));
        EXPECT_THAT(SavePoints(), ElementsAre(1));
        EXPECT_EQ(Files(), before);
        EXPECT_THAT(TakeComplaints(), Contains(HasSubstr("存档写入错误!")));
        // Lets this toast go, so that the one seen in the next round belongs to the next error.
        RunUntil([&] { return isGone("SaveFailedTips"); });
    }

    // Leaving tries again at the start menu, and says so there too.
    Game().ExitToStartPanel(true);
    Settle();
    EXPECT_TRUE(GameUI::IsShown("StartPanel"));
    EXPECT_TRUE(GameUI::IsShown("SaveFailedTips"));
    EXPECT_THAT(SavePoints(), ElementsAre(1));
    TakeComplaints();

    // With the disk working again, the point that failed five times and was never recorded can
    // still be used.
    disk.error = 0;
    Continue();
    SaveAt(kOnceOnlySavePoint);
    EXPECT_THAT(SavePoints(), ElementsAre(1, kOnceOnlySavePoint));
    // The list in memory is not proof enough, so the entries are read again from the disk.
    Reboot();
    EXPECT_THAT(SavePoints(), ElementsAre(1, kOnceOnlySavePoint));
}

TEST_F(Saves, LeavingSavesAndShowsTheMenu) {
    StartGame();
    Game().ExitToStartPanel(true);
    Settle();
    EXPECT_FALSE(Game().IsPlaying());
    EXPECT_TRUE(GameUI::IsShown("StartPanel"));
    // Leaving with a save records it at point 3, after the 1 from the start.
    EXPECT_THAT(SavePoints(), ElementsAre(1, 3));
    EXPECT_THAT(engine::FindComponents<RoleController>(), IsEmpty());
}

TEST_F(Saves, WithoutAWorldNothingIsSavedAndQuittingStillWorks) {
    // Without a world there is nothing to hold items or states, so these calls change nothing and
    // must not fail.
    Game().GainItemCount(1, 1);
    Game().GainGlobalState(40, 1);
    EXPECT_EQ(Game().GetItemCount(1), 0);
    SaveAt(1);
    Game().ManualSaveWorld();
    // The second argument asks to quit as well. Having nothing to save must not keep the game from
    // ending.
    Game().ExitToStartPanel(true, true);
    RunUntil([&] { return App().HasQuit(); });
    EXPECT_THAT(SavePoints(), IsEmpty());
}

TEST_F(Saves, ASceneGameTakesThePlaceOfTheLevelAndCanBeSaved) {
    WriteTable("SceneGameConfig", "id,name,path\n1,Crates,Crates");
    WriteResource("Crates.yaml", R"(
        components:
          - SceneGameSaveManager:
              sceneSaveID: 1
              StateSetActions:
                - []
                - [SetStateAction: {_stateType: GlobalState, _stateId: 40, _value: 9}])");
    StartGame();
    // An unknown scene game is refused with one complaint, and the player stays in the level.
    Game().OpenSceneGame(404);
    Settle();
    EXPECT_THAT(TakeComplaints(), ElementsAre(HasSubstr("404")));
    EXPECT_EQ(Level(), kShore);

    // With this state at 1, opening the scene game runs the second list of StateSetActions, which
    // sets state 40 to 9; the first list is empty.
    Game().SetGlobalState(9999101, 1);
    Game().OpenSceneGame(1);
    Settle();
    // The level is unloaded while a scene game runs, and the level number reads 0.
    EXPECT_EQ(Level(), 0);
    EXPECT_EQ(Game().GetGlobalState(40), 9);
    EXPECT_EQ(Game().GetItemCount(1), 0);
    SaveAt(2);
    EXPECT_EQ(Newest()->GetInt("Chapter"), 101);

    // A teleport out of the scene game closes it and loads the level it names.
    Game().SceneGameTeleportScene(kCellar, "Gate", false, {}, 0, 0);
    Settle();
    EXPECT_FALSE(Game().SceneGame());
    EXPECT_EQ(Level(), kCellar);

    Game().OpenSceneGame(1);
    Settle();
    Game().SetScneGameSaveWorld(4, kCellar);
    Settle();
    // This save carries a chapter of its own, 604, unlike the 101 of the save made inside the
    // scene game above.
    EXPECT_EQ(Newest()->GetInt("Chapter"), 604);
    Game().ExitSceneGame();
    Settle();
    EXPECT_NEAR(X(), 5.0f, 0.01f);
}

TEST_F(Saves, WhatASceneGameDoesToQuestsOutlivesIt) {
    WriteTable("SceneGameConfig", "id,name,path\n1,Crates,Crates");
    WriteTable("QuestConfig", "id\n7\n8\n9");
    WriteResource("Crates.yaml",
                  "components: [SceneGameSaveManager: {sceneSaveID: 1, StateSetActions: [[]]}]");
    StartGame();
    QuestMgr::Instance().AcceptQuest(7, false);
    SaveAt(1);
    // Gives the ids of the quests still open, in the order the manager holds them.
    const auto open = [] {
        std::vector<int> ids;
        for (const auto& quest : QuestMgr::Instance().CurrentQuestData()) {
            ids.push_back(quest->ID());
        }
        return ids;
    };
    // The order of the rounds matters, as the second builds on the first: leaving by the exit
    // turns quest 7 into 8, then the teleport turns 8 into 9. Had leaving brought back the quests
    // from before the scene game, the old id would show up again.
    for (const bool teleport : {false, true}) {
        Game().OpenSceneGame(1);
        Settle();
        QuestMgr::Instance().FinishQuest(teleport ? 8 : 7, false);
        QuestMgr::Instance().AcceptQuest(teleport ? 9 : 8, false);
        if (teleport) {
            Game().SceneGameTeleportScene(kCellar, "Gate", false, {}, 0, 0);
        } else {
            Game().ExitSceneGame();
        }
        Settle();
        EXPECT_FALSE(Game().SceneGame());
        EXPECT_THAT(open(), ElementsAre(teleport ? 9 : 8))
            << (teleport ? "by a door" : "by its exit");
    }
}

}  // namespace
}  // namespace game
