#include "engine/object/scene.h"
#include "engine/render/image.h"
#include "game/data/records/common_data.h"
#include "game/data/saves/profile_data.h"
#include "game/scene/scene_info.h"
#include "game/ui/panels/game_ui.h"
#include "game/world/quest_mgr.h"
#include "game_support/world_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Saves : public WorldTest {
protected:
    void SaveAt(int savePoint) {
        Game().AutoSaveWorld(savePoint);
        Settle();
    }
    static std::vector<int> SavePoints() {
        std::vector<int> points;
        for (const CommonDataPtr& entry : Game().AutoSaveWorldData()) {
            points.push_back(entry->GetInt("SavePoint"));
        }
        return points;
    }
    static CommonDataPtr Newest() { return Game().AutoSaveWorldData().back(); }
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
    EXPECT_EQ(engine::Image::FromPng(*Newest()->GetBytes("Photo"))->Size(),
              engine::Vec2i(340, 191));
    EXPECT_EQ(Newest()->GetInt("Chapter"), 101);

    // The entry must not share the records that play goes on to change.
    Game().AnyData()->SetValue("code", 2);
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
    EXPECT_THAT(SavePoints(), ElementsAre(1, 2));
}

TEST_F(Saves, KeepsTheSixNewestAndOneForEachSavePoint) {
    StartGame();
    for (const int savePoint : {2, 3, 4, 5, 6, kOnceOnlySavePoint, 4}) {
        SaveAt(savePoint);
    }
    SaveAt(kOnceOnlySavePoint);
    SaveAt(77);
    EXPECT_THAT(SavePoints(), ElementsAre(2, 3, 5, 6, kOnceOnlySavePoint, 4));
    EXPECT_THAT(TakeComplaints(), ElementsAre(HasSubstr("已经使用过"), HasSubstr("77 未找到")));
}

TEST_F(Saves, ContinueSkipsObsoleteSavesAndRestartsOutdatedOnes) {
    Game().StartWorld(102, true);
    Settle();
    Game().SetGlobalState(40, 1);
    SaveAt(4);
    StartGame();

    WriteTable("SavePointConfig",
               "id,can_overlay,is_obsolete,version\n1,true,true,0\n2,true,false,0\n4,true,false,1");
    Reboot();
    Continue();
    EXPECT_EQ(Level(), kMill);
    EXPECT_EQ(Game().GetGlobalState(40), 0);
}

TEST_F(Saves, ADamagedSaveStartsItsChapterAnew) {
    using Damage = void (*)(CommonData&);
    static constexpr auto role = [](CommonData& save) {
        return save.GetObject("_entityData")->GetObject("Value:0");
    };
    const Damage damages[] = {
        [](CommonData& save) { save.SetValue("_currentLoadedSceneId", 404); },
        [](CommonData& save) { save.SetValue("_focusPlayer", 404); },
        [](CommonData& save) { role(save)->SetValue("EntityID", 404); },
        [](CommonData& save) { role(save)->SetValue("SceneID", 404); },
        [](CommonData& save) { save.GetObject("_stateData")->SetValue("Count", 1 << 30); },
        [](CommonData& save) {
            save.SetValue("_currentLoadedSceneId", 404);
            save.SetValue("Chapter", 404);
        },
    };
    StartGame();
    Game().SetGlobalState(40, 1);
    SaveAt(2);
    const CommonDataPtr sound = Newest();
    for (const Damage& damage : damages) {
        SCOPED_TRACE(&damage - damages);
        const CommonDataPtr save = sound->CopyData();
        damage(*save);
        Game().LoadWorldFromData(save);
        Settle();
        EXPECT_THAT(TakeComplaints(), testing::Not(IsEmpty()));
        EXPECT_EQ(Level(), kShore);
        EXPECT_EQ(Game().GetGlobalState(40), 0);
        EXPECT_TRUE(TheWorld().FocusRole());
        EXPECT_EQ(engine::FindComponents<SceneInfo>().size(), 2u);
    }
}

TEST_F(Saves, AManualSaveIsNotWrittenAtOnceAndStaysInItsProfile) {
    ProfileData::Instance().CreateProfile();
    ProfileData::Instance().SelectByIndex(1);
    StartGame();
    ProfileData::Instance().SelectByIndex(0);
    SaveAt(2);
    Game().ManualSaveWorld();
    RunFrames(5);
    ASSERT_TRUE(Game().ManualSaveWorldData());

    ProfileData::Instance().SelectByIndex(1);
    EXPECT_FALSE(Game().ManualSaveWorldData());
    EXPECT_THAT(SavePoints(), ElementsAre(1));
    ProfileData::Instance().SelectByIndex(0);
    EXPECT_TRUE(Game().ManualSaveWorldData());

    Reboot();
    EXPECT_THAT(SavePoints(), ElementsAre(2));
    EXPECT_FALSE(Game().ManualSaveWorldData());
}

TEST_F(Saves, AFailedWriteIsNotAnnouncedAsASave) {
    std::filesystem::create_directories(DataFolder() / "ProfileData" / "in the way");
    StartGame();
    EXPECT_THAT(TakeComplaints(), testing::Not(IsEmpty()));
    EXPECT_FALSE(WasLogged("自动存档"));
    EXPECT_FALSE(GameUI::FindUI("SavePanel"));
}

TEST_F(Saves, LeavingSavesAndShowsTheMenu) {
    StartGame();
    Game().ExitToStartPanel(true);
    Settle();
    EXPECT_FALSE(Game().IsPlaying());
    EXPECT_TRUE(GameUI::IsShown("StartPanel"));
    EXPECT_THAT(SavePoints(), ElementsAre(1, 3));
    EXPECT_THAT(engine::FindComponents<RoleController>(), IsEmpty());
}

TEST_F(Saves, WithoutAWorldNothingIsSavedAndQuittingStillWorks) {
    Game().GainItemCount(1, 1);
    Game().GainGlobalState(40, 1);
    EXPECT_EQ(Game().GetItemCount(1), 0);
    SaveAt(1);
    Game().ManualSaveWorld();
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
    Game().OpenSceneGame(404);
    Settle();
    EXPECT_THAT(TakeComplaints(), ElementsAre(HasSubstr("404")));
    EXPECT_EQ(Level(), kShore);

    Game().SetGlobalState(9999101, 1);
    Game().OpenSceneGame(1);
    Settle();
    EXPECT_EQ(Level(), 0);
    EXPECT_EQ(Game().GetGlobalState(40), 9);
    EXPECT_EQ(Game().GetItemCount(1), 0);
    SaveAt(2);
    EXPECT_EQ(Newest()->GetInt("Chapter"), 101);

    Game().SceneGameTeleportScene(kCellar, "Gate", false, {}, 0, 0);
    Settle();
    EXPECT_FALSE(Game().SceneGame());
    EXPECT_EQ(Level(), kCellar);

    Game().OpenSceneGame(1);
    Settle();
    Game().SetScneGameSaveWorld(4, kCellar);
    Settle();
    EXPECT_EQ(Newest()->GetInt("Chapter"), 604);
    Game().ExitSceneGame();
    Settle();
    EXPECT_NEAR(X(), 5.0f, 0.01f);
}

}  // namespace
}  // namespace game
