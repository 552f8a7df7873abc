/*
 * Starts the game from its shipped resources and checks what the start decides: the order of the
 * managers, the language, which copy of the profiles is loaded and whether a store is used. Most
 * tests go through Boot, which spawns the main level with the given switches and then checks the
 * log. DataFolder carries settings from one start to the next across Restart, so a test that needs
 * a first start empties it. Files and fakes that a start should find have to be in place before
 * Boot.
 */
#include "engine/assets/levels.h"
#include "engine/host/atomic_file.h"
#include "engine/input/input.h"
#include "game/boot/dynamic_script_mgr.h"
#include "game/boot/main_game.h"
#include "game/boot/manager_controller.h"
#include "game/core/input/game_input_manager.h"
#include "game/core/language/lang_mgr.h"
#include "game/data/records/common_data.h"
#include "game/data/saves/profile_data.h"
#include "game/data/saves/setting_data.h"
#include "game/data/saves/zip_helper.h"
#include "game/platform/pc_store.h"
#include "game/world/game_manager.h"
#include "game_support/game_test.h"

namespace game {
namespace {

using testing::AnyOf, testing::Each, testing::ElementsAre, testing::HasSubstr;

class BootTest : public GameTest {
protected:
    /// Without the panels. The log may also complain of `expected`.
    void Boot(std::string_view switches = "{}", std::string_view expected = "创建资源失败:UI/") {
        for (const char* path : {"Levels", "Input", "Configs", "Cursors", "Art/Cursors", "Sound"}) {
            UseShipped(path);
        }
        // The doubled braces are fmt's escapes for single ones, so the default switches give
        // `MainGame: {}`.
        Spawn(fmt::format("{{template: Levels/Main, components: [MainGame: {}]}}", switches));
        RunFrames(2);
        // Each also accepts an empty list, so this forbids other complaints but does not prove
        // that `expected` was logged. A test that depends on the complaint needs a check of its
        // own.
        EXPECT_THAT(TakeComplaints(),
                    Each(AnyOf(HasSubstr("创建资源失败:UI/"), HasSubstr(expected))));
    }

    // The key stays down for the whole run of frames, and the last frame lets the game see the
    // release before the next key is posted.
    void Hold(engine::Key key, float seconds) {
        engine::Devices().Post(engine::KeyChanged{.key = key, .down = true});
        RunSeconds(seconds);
        engine::Devices().Post(engine::KeyChanged{.key = key, .down = false});
        RunFrames();
    }
};

TEST_F(BootTest, ManagersAreMadeByOrderAndThenAsListed) {
    std::string made;
    const auto manager = [&](std::string_view name, int order) {
        // The callback outlives this call, so `name` is captured by copy. `made` is captured by
        // reference and has to outlive the managers' creation.
        return DynamicScript{name, RegisterManagerAttribute{order}, [&, name] { made += name; }};
    };
    // Order -1 puts b first. The two with order 5 keep their places in the list, a before d, which
    // spells "bad". The attribute of c has no order, so c is not made and leaves the one
    // complaint.
    DynamicScriptMgr::Instance().AllType = {
        manager("a", 5), manager("b", -1), {"c", RegisterManagerAttribute()}, manager("d", 5)};
    engine::CreateObject("Entry").AddComponent<ManagerController>();
    EXPECT_EQ(made, "bad");
    EXPECT_THAT(TakeComplaints(), ElementsAre(HasSubstr("无效管理器")));
}

TEST_F(BootTest, TheDebugKeysWakeAfterTenSecondsOfF9AllTold) {
    Boot();
    EXPECT_EQ(engine::CurrentLevel(), "ChangeScene_1");
    // F9 is held for 6 seconds, then for 4.1, which makes 10.1 in all. F8 has no effect after the
    // first hold and switches the input mode after the second, so the time is summed over separate
    // holds.
    Hold(engine::Key::F9, 6.0f);
    Hold(engine::Key::F8, 0.1f);
    EXPECT_EQ(GameInputManager::Instance().InputMode(), InputModeEnum::KeyboardMouse);
    Hold(engine::Key::F9, 4.1f);
    Hold(engine::Key::F8, 0.1f);
    EXPECT_EQ(GameInputManager::Instance().InputMode(), InputModeEnum::PS4);
}

TEST_F(BootTest, AFirstStartSpeaksChineseOnlyOnAChineseSystemAndLaterStartsKeepTheSetting) {
    using enum engine::SystemLanguage;
    // Plain Chinese, without a script, counts as not Chinese and gets English like Japanese does.
    const std::pair<engine::SystemLanguage, int> firstStarts[] = {
        {ChineseSimplified, kChineseId}, {ChineseTraditional, kChineseId},
        {Chinese, kEnglishId},           {Japanese, kEnglishId},
        {English, kEnglishId},
    };
    for (const auto [system, language] : firstStarts) {
        // Without this the language stored by the previous round would decide, and the system
        // language would go untested.
        std::filesystem::remove_all(DataFolder());
        Restart(system);
        Boot();
        EXPECT_EQ(SettingData::Instance().LanguageId(), language) << engine::EnumName(system);
        EXPECT_EQ(LangMgr::CurConfig()->id, language) << engine::EnumName(system);
    }

    // The last round above was an English first start and its data folder is kept, so the stored
    // English wins over a Chinese system.
    Restart(ChineseTraditional);
    Boot();
    EXPECT_EQ(LangMgr::CurConfig()->id, kEnglishId);
}

TEST_F(BootTest, AProfileThatTheGameCannotTakeUpGivesWayToItsBackup) {
    // The count of used save points marks each copy.
    const auto writeProfiles = [&](std::string_view file, int mark) {
        ProfileData profiles;
        profiles.CreateData();
        const CommonDataPtr manager = CommonData::Create();
        // The empty list is stored first to give the record the shape of a list; then its Count
        // alone is overwritten with the mark.
        manager->SetValue("_usedSavePoint", std::vector<int>());
        manager->GetObject("_usedSavePoint")->SetValue("Count", mark);
        const CommonDataPtr world = CommonData::Create();
        world->SetValue(GameManager::GAME_WORLD_DATA, manager);
        profiles.SetData(GameManager::WORLD_DATA, world);
        std::string bytes;
        CommonData::Save(profiles)->WriteStreamData(bytes);
        ASSERT_TRUE(engine::WriteWholeFile(DataFolder() / file, ZipHelper::Compress(bytes)));
    };
    // A count of -1 makes the first file unusable although it unpacks and parses, so the failure
    // comes when its contents are taken up. The backup's 0 is a valid count and shows below which
    // copy was loaded.
    writeProfiles("ProfileData", -1);
    writeProfiles("ProfileData2", 0);
    Boot("{}", "加载存储数据失败:ProfileData");
    EXPECT_TRUE(WasLogged("game_world_data: '_usedSavePoint' counts -1 items"));
    const CommonDataPtr loaded =
        GameManager::Instance().Data->GetObject(GameManager::GAME_WORLD_DATA);
    EXPECT_EQ(loaded->GetObject("_usedSavePoint")->GetInt("Count"), 0);
}

// Records the calls made to it as one string, in order. The achievements object writes into the
// store's own string by reference, so the store must outlive it.
struct FakeStore : PcStore {
    struct Achievements : PlayerAchievements {
        explicit Achievements(std::string& calls) : calls(calls) {}
        void Request() override { calls += " request"; }
        void MarkAchieved(std::string_view name) override { calls += fmt::format(" {}", name); }
        void Store() override { calls += " store"; }
        void ReportProgress(std::string_view, unsigned) override {}
        std::string& calls;
    };

    std::optional<std::uint64_t> PlayerId() const override { return 77; }
    std::unique_ptr<PlayerAchievements> AchievementsOf(std::uint64_t playerId) override {
        calls += std::to_string(playerId);
        return std::make_unique<Achievements>(calls);
    }

    std::string calls;
};

TEST_F(BootTest, OnlyTheStoresBuildTalksToTheStore) {
    Boot();
    MainGame::Instance().Wegame_LocalUnlockAchievement("1");
    EXPECT_TRUE(WasLogged("wegame未正常初始化"));

    Restart();
    const FakeStore& store = App().Provide<PcStore, FakeStore>();
    Boot("{_isWeGame: true}");
    MainGame::Instance().Wegame_LocalUnlockAchievement("1");
    MainGame::Instance().Wegame_OnAsyncStoreAchievementClicked();
    // The player id 77 comes from asking for the achievements, then follow the request, the
    // unlocking of "1" and the store call. An extra or reordered call would change the string.
    EXPECT_EQ(store.calls, "77 request 1 store");
    // With a store the settings lie in a folder named after the player id.
    EXPECT_TRUE(std::filesystem::exists(DataFolder() / "77/SettingData"));
}

}  // namespace
}  // namespace game
