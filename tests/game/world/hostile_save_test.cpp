#include <fcntl.h>

#include "engine/host/atomic_file.h"
#include "engine/input/input.h"
#include "engine/physics/collider_shapes.h"
#include "game/core/camera/game_camera.h"
#include "game/data/records/common_data.h"
#include "game/data/saves/profile_data.h"
#include "game/data/saves/setting_data.h"
#include "game/data/saves/zip_helper.h"
#include "game/ui/navigation/navigation_button.h"
#include "game/ui/navigation/ui_navigation.h"
#include "game/ui/panels/game_ui.h"
#include "game/ui/panels/pop_ui.h"
#include "game_support/world_test.h"

namespace game {
namespace {

namespace fs = std::filesystem;

constexpr int kMark = 7;

/// A save folder that may be read and not written.
class ReadOnlyDisk final : public engine::Disk {
public:
    int Open(const fs::path& path, int flags) override {
        if ((flags & (O_WRONLY | O_RDWR | O_CREAT)) != 0) {
            errno = EROFS;
            return -1;
        }
        return Disk::Open(path, flags);
    }
};

/// Plays in the cellar with Velmor beside Brask and item 2 in hand, and saves twice so that each
/// data has a backup. A case then spoils something, and the game boots again.
class SaveFolderTest : public WorldTest {
public:
    SaveFolderTest() {
        for (const char* path : {"UI/StartPanel.yaml", "Props", "Cursors"}) {
            UseShipped(path);
        }
    }

    fs::path Folder() const { return DataFolder(); }
    void Table(std::string_view name, std::string_view csv) { WriteTable(name, csv); }
    void Write(std::string_view name, std::string_view bytes) {
        ASSERT_TRUE(engine::WriteWholeFile(DataFolder() / name, bytes));
    }
    std::string Read(std::string_view name) const {
        return engine::ReadWholeFile(DataFolder() / name).value_or("missing");
    }
    std::map<std::string, std::string> Files() const {
        std::map<std::string, std::string> files;
        for (const std::string& name : engine::ListFiles(DataFolder())) {
            if (fs::file_size(DataFolder() / name) > ZipHelper::kMaxStreamSize) {
                continue;  // No save, and too much to hold.
            }
            files[name] = Read(name);
        }
        return files;
    }

    /// Writes a save file that holds this record, as the game would.
    void WriteRecord(std::string_view name, const CommonData& record) {
        std::string bytes;
        record.WriteStreamData(bytes);
        Write(name, ZipHelper::Compress(bytes));
    }
    /// Changes the record of a save file.
    void Edit(std::string_view name, const std::function<void(CommonData&)>& edit) {
        const std::string bytes = ZipHelper::Decompress(Read(name));
        ByteReader stream(bytes);
        const CommonDataPtr record = CommonData::Create();
        record->ReadStreamData(stream);
        edit(*record);
        WriteRecord(name, *record);
    }

    void PlayAndSaveTwice() {
        StartGame();
        Game().SwitchScene(kCellar, {3.0f, 0.0f, 0.0f}, false);
        Settle();
        Game().CreateEntity(kVelmorId, {2.0f, 0.0f, 0.0f});
        Game().GainItemCount(2, 1);
        ProfileData::Instance().GetCurrentProfile()->SetValue("mark", kMark);
        for (const int savePoint : {2, 3}) {
            Game().AutoSaveWorld(savePoint);
            Settle();
        }
        ASSERT_TRUE(fs::exists(DataFolder() / "ProfileData2"));
    }

    /// Shows the start menu and goes on from the newest save, or else starts a new game.
    void GoOnFromTheStartMenu() {
        const GameUI::Panel menu = GameUI::Show("StartPanel");
        RunUntil([&] { return menu && !menu->IsPlayingAnimation(); });
        ASSERT_TRUE(GameUI::IsShown("StartPanel"));
        for (const bool down : {true, false}) {  // Any key opens the menu.
            engine::Devices().Post(engine::KeyChanged{.key = engine::Key::Space, .down = down});
            RunFrames();
        }
        RunSeconds(1.0f);
        const engine::Ref<engine::SceneObject> resume = menu->Owner().Find("Menu/Continue");
        if (resume->IsActiveSelf()) {
            Press(*resume);
        } else if (!Game().AutoSaveWorldData().empty()) {
            Game().LoadWorld();  // What Continue does, which shows only once the archives fill.
        } else {
            Press(*menu->Owner().Find("Menu/NewGame"));
            RunSeconds(1.0f);
            if (const GameUI::Panel guide = GameUI::FindUI("NoviceGuide")) {
                guide.As<PopUI>()->Close(false);
            }
        }
        Settle();
        // A save that cannot be taken up offers the one before it, which the player takes.
        while (!Game().IsPlaying() && GameUI::IsShown("ConfirmPanel")) {
            const GameUI::Panel box = GameUI::FindUI("ConfirmPanel");
            RunUntil([&] { return !box->IsPlayingAnimation(); });
            Press(*box->Owner().Find("Frame/Answers/Yes"));
            Settle();
        }
    }

    void Press(engine::SceneObject& button) {
        const auto press = button.GetComponent<NavigationButton>();
        press->Navigation()->SelectItem(press);
        RunFrames(2);
    }

    static int Mark() { return ProfileData::Instance().GetCurrentProfile()->GetInt("mark"); }
};

struct Hostility {
    std::string name;
    /// Done to the saves or the content after play has written them twice.
    std::function<void(SaveFolderTest&)> damage;
    /// The files that it spoils; the others must stay as they are until the player saves.
    std::vector<std::string> spoiled;
    /// The file whose path the log must name, or else a text that it must hold.
    std::string file;
    std::string text;
    /// Whether a readable copy of the profile is left, which must then be the one loaded.
    bool profileSurvives = true;
    /// Whether the folder refuses to be written after the boot.
    bool readOnly = false;
};

void PrintTo(const Hostility& hostility, std::ostream* out) {
    *out << hostility.name;
}

/// Then it goes on from the start menu.
class HostileSaves : public SaveFolderTest, public testing::WithParamInterface<Hostility> {
public:
    /// A backup may give way to the file that it backs up, as on every save, but a readable file
    /// must not give way to a spoiled one or to a fresh start.
    void ExpectTheNewestReadableCopiesKept(const std::map<std::string, std::string>& before,
                                           const std::vector<std::string>& spoiled) const {
        const auto isSpoiled = [&](const std::string& name) {
            return std::ranges::find(spoiled, name) != spoiled.end();
        };
        const std::map<std::string, std::string> now = Files();
        for (const auto& [name, bytes] : before) {
            const bool isBackup = name.ends_with('2');
            if (isSpoiled(name) || (isBackup && !isSpoiled(name.substr(0, name.size() - 1)))) {
                continue;
            }
            EXPECT_TRUE(
                std::ranges::any_of(now, [&](const auto& file) { return file.second == bytes; }))
                << name << " was lost";
        }
    }
};

TEST_P(HostileSaves, LeaveTheGameBootingToItsMenuAndPlayable) {
    const Hostility& hostility = GetParam();
    PlayAndSaveTwice();
    hostility.damage(*this);
    const std::map<std::string, std::string> before = Files();

    Reboot();
    if (hostility.readOnly) {
        App().Provide<engine::Disk, ReadOnlyDisk>();
    }
    GoOnFromTheStartMenu();
    ASSERT_NE(Level(), 0);
    EXPECT_TRUE(TheWorld().FocusRole());
    EXPECT_TRUE(GameState::IsEnabledPlayerAndInput());
    EXPECT_FALSE(GameUI::IsShown("StartPanel"));
    EXPECT_EQ(Mark(), hostility.profileSurvives ? kMark : 0);
    ExpectTheNewestReadableCopiesKept(before, hostility.spoiled);
    TakeComplaints();

    // Play goes on, and its saves are read back.
    Game().GainItemCount(1, 1);
    Game().AutoSaveWorld(4);
    Settle();
    const std::string logged =
        hostility.file.empty() ? hostility.text : (DataFolder() / hostility.file).string();
    EXPECT_TRUE(WasLogged(logged)) << logged;
    TakeComplaints();
    Reboot();
    EXPECT_EQ(Mark(), hostility.profileSurvives ? kMark : 0);
    GoOnFromTheStartMenu();
    EXPECT_EQ(Game().GetItemCount(1), hostility.readOnly ? 0 : 1);
    TakeComplaints();
}

std::string Flipped(std::string bytes, std::size_t at) {
    bytes.at(at) = static_cast<char>(bytes.at(at) ^ 0x10);
    return bytes;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HostileSaves,
    testing::Values(
        Hostility{.name = "EmptyProfiles",
                  .damage = [](SaveFolderTest& test) { test.Write("ProfileData", ""); },
                  .spoiled = {"ProfileData"},
                  .file = "ProfileData"},
        Hostility{.name = "TruncatedProfiles",
                  .damage =
                      [](SaveFolderTest& test) {
                          const std::string file = test.Read("ProfileData");
                          test.Write("ProfileData", file.substr(0, file.size() / 2));
                      },
                  .spoiled = {"ProfileData"},
                  .file = "ProfileData"},
        Hostility{.name = "BitFlippedProfiles",
                  .damage =
                      [](SaveFolderTest& test) {
                          const std::string file = test.Read("ProfileData");
                          test.Write("ProfileData", Flipped(file, file.size() / 2));
                      },
                  .spoiled = {"ProfileData"},
                  .file = "ProfileData"},
        Hostility{.name = "BitFlippedHeaderOfTheProfiles",
                  .damage =
                      [](SaveFolderTest& test) {
                          test.Write("ProfileData", Flipped(test.Read("ProfileData"), 3));
                      },
                  .spoiled = {"ProfileData"},
                  .file = "ProfileData"},
        Hostility{.name = "OversizedProfiles",
                  .damage =
                      [](SaveFolderTest& test) {
                          // Sparse, so that it costs the disk nothing.
                          fs::resize_file(test.Folder() / "ProfileData", 4ull << 40);
                      },
                  .spoiled = {"ProfileData"},
                  .file = "ProfileData"},
        Hostility{.name = "BothProfileFilesSpoiled",
                  .damage =
                      [](SaveFolderTest& test) {
                          test.Write("ProfileData", "");
                          test.Write("ProfileData2", "garbage");
                      },
                  .spoiled = {"ProfileData", "ProfileData2"},
                  .file = "ProfileData2",
                  .profileSurvives = false},
        Hostility{.name = "TruncatedSettings",
                  .damage =
                      [](SaveFolderTest& test) {
                          test.Write("SettingData", test.Read("SettingData").substr(0, 12));
                      },
                  .spoiled = {"SettingData"},
                  .file = "SettingData"},
        Hostility{.name = "BothSettingFilesSpoiled",
                  .damage =
                      [](SaveFolderTest& test) {
                          test.Write("SettingData", "x");
                          test.Write("SettingData2", "");
                      },
                  .spoiled = {"SettingData", "SettingData2"},
                  .file = "SettingData2"},
        Hostility{.name = "AnUnknownLevel",
                  .damage =
                      [](SaveFolderTest& test) {
                          test.Table("SceneConfig", "id,path,chapter\n1,Shore,101\n1000,Events,0");
                      },
                  .text = "加载场景失败:2"},
        Hostility{
            .name = "AnUnknownEntity",
            .damage = [](SaveFolderTest& test) { test.Table("EntityConfig", "id,path\n1,Walker"); },
            .text = "无法创建实体:101"},
        Hostility{
            .name = "AnUnknownItem",
            .damage = [](SaveFolderTest& test) { test.Table("ItemConfig", "id,name\n1,Rope"); },
            .text = "道具 2 未找到相关配置!"},
        Hostility{.name = "AReadOnlyFolder",
                  .damage = [](SaveFolderTest&) {},
                  .file = "ProfileData",
                  .readOnly = true}),
    [](const testing::TestParamInfo<Hostility>& info) { return info.param.name; });

/// A file that the game can read but must not take as it is.
struct Damage {
    std::string name;
    /// Done to the files after play has written them twice.
    std::function<void(SaveFolderTest&)> damage;
    /// What the log must say of it, once.
    std::string logged;
    /// What the game must have made of it, once play goes on.
    std::function<void()> outcome;
    /// Whether the profile's backup is whole, and so the copy that is loaded if the file is not.
    bool profileSurvives = true;
};

void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.name;
}

class DamagedButReadableSaves : public SaveFolderTest,
                                public testing::WithParamInterface<Damage> {};

// The copies that the game falls back on stay as they are until a run that meets no damage: a
// run that met some writes what it repaired, and that is not yet a copy to trust.
TEST_P(DamagedButReadableSaves, AreRefusedOrRepairedAndNeverReplaceTheBackups) {
    const Damage& damage = GetParam();
    PlayAndSaveTwice();
    damage.damage(*this);
    const std::map<std::string, std::string> damaged = Files();

    Reboot();
    GoOnFromTheStartMenu();
    ASSERT_NE(Level(), 0);
    EXPECT_TRUE(TheWorld().FocusRole());
    EXPECT_EQ(Mark(), damage.profileSurvives ? kMark : 0);
    EXPECT_EQ(TimesLogged(damage.logged), 1) << damage.logged;
    if (damage.outcome) {
        damage.outcome();
    }
    TakeComplaints();

    for (const int savePoint : {4, 5}) {
        Game().GainItemCount(1, 1);
        Game().AutoSaveWorld(savePoint);
        Settle();
    }
    for (const char* backup : {"ProfileData2", "SettingData2"}) {
        EXPECT_EQ(Read(backup), damaged.at(backup)) << backup << " was replaced";
    }

    // What was written is read back whole, and the backups can still take its place.
    Reboot();
    GoOnFromTheStartMenu();
    EXPECT_EQ(Game().GetItemCount(1), 2);
    EXPECT_EQ(Mark(), damage.profileSurvives ? kMark : 0);
    EXPECT_FALSE(WasLogged("加载存储数据失败"));
    if (damage.profileSurvives) {
        fs::remove(DataFolder() / "ProfileData");
        fs::remove(DataFolder() / "SettingData");
        Reboot();
        EXPECT_FALSE(WasLogged("加载存储数据失败"));
        EXPECT_EQ(Mark(), kMark);
    }
    TakeComplaints();
}

CommonData& Profiles(CommonData& root) {
    return *root.GetObject("_profiles");
}

/// The game manager's record in the first profile.
CommonData& GameWorld(CommonData& root) {
    return *Profiles(root).GetObject("0")->GetObject("world_data")->GetObject("game_world_data");
}

CommonData& NewestSave(CommonData& root) {
    const CommonDataPtr saves = GameWorld(root).GetObject("_autoSaveWorldData");
    return *saves->GetObject(std::to_string(saves->GetInt("Count") - 1));
}

CommonData& EntityOf(CommonData& save, int entityId) {
    const CommonDataPtr entities = save.GetObject("_entityData");
    for (int entry = 0; entry < entities->GetInt("Count"); ++entry) {
        if (entities->GetInt(fmt::format("Key:{}", entry)) == entityId) {
            return *entities->GetObject(fmt::format("Value:{}", entry));
        }
    }
    throw std::out_of_range("no such entity");
}

/// Edits the profiles.
auto Profiles(std::function<void(CommonData&)> edit) {
    return [edit = std::move(edit)](SaveFolderTest& test) { test.Edit("ProfileData", edit); };
}

/// Edits the settings.
auto Settings(std::function<void(CommonData&)> edit) {
    return [edit = std::move(edit)](SaveFolderTest& test) { test.Edit("SettingData", edit); };
}

/// Writes profiles of these parts in place of the saved ones.
auto OtherProfiles(std::function<void(CommonData&)> fill) {
    return [fill = std::move(fill)](SaveFolderTest& test) {
        CommonData root;
        fill(root);
        root.SetValue("_curId", 1);
        root.SetValue("_selectId", 0);
        test.WriteRecord("ProfileData", root);
    };
}

/// Puts an entity of the newest save there.
auto Place(int entityId, engine::Vec3 position) {
    return Profiles([=](CommonData& root) {
        EntityOf(NewestSave(root), entityId).SetValue("Position", position);
    });
}

auto CameraBound(engine::Rect bound) {
    return Profiles([=](CommonData& root) {
        NewestSave(root).GetObject("_cameraData")->SetValue("_bound", bound);
    });
}

/// Where the cellar puts a role: its only door, since it is not the chapter's first level.
void ExpectAtTheDoor(int entityId) {
    const engine::Vec3 position = RoleController::Find(entityId)->GetTransform().Position();
    EXPECT_EQ(position.x, 5.0f);
    EXPECT_NEAR(position.y, 0.0f, 0.01f);
}

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedButReadableSaves,
    testing::Values(
        // Profiles that the game cannot take up, with a whole backup
        Damage{.name = "NoProfileSelected",
               .damage = Profiles([](CommonData& root) { root.SetValue("_selectId", 99); }),
               .logged = "no profile has the selected id 99"},
        Damage{.name = "NoProfileAtAll",
               .damage = Profiles([](CommonData& root) { Profiles(root).SetValue("Count", 0); }),
               .logged = "no profile has the selected id 0"},
        Damage{.name = "ProfilesOfAnotherKind",
               .damage = OtherProfiles([](CommonData& root) { root.SetValue("_profiles", 3); }),
               .logged = "'_profiles' holds another kind of value than a collection"},
        Damage{.name = "ASlotOfAnotherKind",
               .damage = OtherProfiles([](CommonData& root) {
                   const CommonDataPtr slots = CommonData::Create();
                   slots->SetValue("Count", 1);
                   slots->SetValue("0", "profile");
                   root.SetValue("_profiles", slots);
               }),
               .logged = "'0' of the collection '_profiles' holds another kind of value"},
        Damage{.name = "ANegativeCountOfProfiles",
               .damage = Profiles([](CommonData& root) { Profiles(root).SetValue("Count", -1); }),
               .logged = "'_profiles' counts -1 items"},
        Damage{.name = "AnImpossibleCountOfProfiles",
               .damage = Profiles([](CommonData& root) {
                   Profiles(root).SetValue("Count", 2'000'000'000);
               }),
               .logged = "'_profiles' counts 2000000000 items"},
        Damage{.name = "AProfileWhoseIdMeansNone",
               .damage = Profiles([](CommonData& root) {
                   Profiles(root).GetObject("0")->SetValue("_id", -1);
               }),
               .logged = "the profile in slot 0 has the id -1"},

        // Damage deeper in a profile, where the game manager keeps its saves
        Damage{.name = "ANegativeCountOfUsedSavePoints",
               .damage = Profiles([](CommonData& root) {
                   GameWorld(root).GetObject("_usedSavePoint")->SetValue("Count", -4);
               }),
               .logged = "game_world_data: '_usedSavePoint' counts -4 items"},
        Damage{.name = "AnImpossibleCountOfSaves",
               .damage = Profiles([](CommonData& root) {
                   GameWorld(root).GetObject("_autoSaveWorldData")->SetValue("Count", 5000);
               }),
               .logged = "'_autoSaveWorldData' counts 5000 items"},
        Damage{.name = "ArchivesOfAnotherKind",
               .damage = Profiles([](CommonData& root) {
                   const CommonDataPtr archives = CommonData::Create();
                   archives->SetValue("_unlockItem", 1.0f);
                   GameWorld(root).SetValue("_archivesData", archives);
               }),
               .logged = "'_unlockItem' holds another kind of value than a collection"},

        // Both copies: the profiles start anew, and the older damaged copy stays for now
        Damage{.name = "BothProfileCopiesDamaged",
               .damage =
                   [](SaveFolderTest& test) {
                       test.Edit("ProfileData",
                                 [](CommonData& root) { root.SetValue("_selectId", 99); });
                       test.Edit("ProfileData2", [](CommonData& root) {
                           Profiles(root).GetObject("0")->SetValue("_id", -1);
                       });
                   },
               .logged = "the profile in slot 0 has the id -1",
               .profileSurvives = false},

        // Places outside the level
        Damage{.name = "ARoleFarAway",
               .damage = Place(kBraskId, {1e30f, 0.0f, 0.0f}),
               .logged = "实体 1 的 Position = (1e+30, 0, 0),改到场景的默认位置 (5, 0, 0)",
               .outcome = [] { ExpectAtTheDoor(kBraskId); }},
        Damage{.name = "ARoleAtInfinity",
               .damage = Place(kBraskId, {3.0f, kInfinity, 0.0f}),
               .logged = "存档数值无效,改用默认值:Position = (3, inf, 0)",
               .outcome = [] { ExpectAtTheDoor(kBraskId); }},
        Damage{.name = "ARoleNowhere",
               .damage = Place(kBraskId, {kNaN, 0.0f, 0.0f}),
               .logged = "存档数值无效,改用默认值:Position = (nan, 0, 0)",
               .outcome = [] { ExpectAtTheDoor(kBraskId); }},
        Damage{.name = "AFollowerBeyondTheFloor",
               .damage = Place(kVelmorId, {-500.0f, 0.0f, 0.0f}),
               .logged = "实体 101 的 Position = (-500, 0, 0)",
               .outcome =
                   [] {
                       ExpectAtTheDoor(kVelmorId);
                       EXPECT_EQ(RoleController::Find(kBraskId)->GetTransform().Position().x, 3.0f);
                   }},
        Damage{.name = "ACameraBoundNowhere",
               .damage = CameraBound({{kNaN, 0.0f}, {1.0f, 1.0f}}),
               .logged = "存档数值无效,改用默认值:_bound = (nan, 0, nan, 1)",
               .outcome =
                   [] {
                       const engine::Rect& bound = GameCamera::Instance().Bound();
                       EXPECT_TRUE(std::isfinite(bound.min.x)) << bound.min.x;
                   }},
        Damage{.name = "ACameraBoundFarAway",
               .damage = CameraBound({{1e30f, 0.0f}, {2e30f, 1.0f}}),
               .logged = "存档镜头边界在场景之外:_bound = (1e+30, 0, 1e+30, 1)",
               .outcome = [] { EXPECT_FALSE(GameCamera::Instance().MapBound()); }},

        // Settings that are not finite or out of their range
        Damage{
            .name = "AVolumeThatIsNoNumber",
            .damage = Settings([](CommonData& root) { root.SetValue("_backgroundVolume", kNaN); }),
            .logged = "存档数值无效,改用默认值:_backgroundVolume = nan",
            .outcome = [] { EXPECT_EQ(SettingData::Instance().BackgroundVolume(), 1.0f); }},
        Damage{.name = "AnInfinitelyQuietVolume",
               .damage = Settings([](CommonData& root) {
                   root.SetValue("_effectVolume", -kInfinity);
               }),
               .logged = "存档数值无效,改用默认值:_effectVolume = -inf",
               .outcome = [] { EXPECT_EQ(SettingData::Instance().EffectVolume(), 1.0f); }},
        Damage{.name = "ANegativeVolume",
               .damage = Settings([](CommonData& root) { root.SetValue("_effectVolume", -3.0f); }),
               .logged = "设置超出范围:_effectVolume = -3,改为 0",
               .outcome = [] { EXPECT_EQ(SettingData::Instance().EffectVolume(), 0.0f); }},
        Damage{
            .name = "AVolumeAboveFull",
            .damage = Settings([](CommonData& root) { root.SetValue("_backgroundVolume", 7.0f); }),
            .logged = "设置超出范围:_backgroundVolume = 7,改为 1",
            .outcome = [] { EXPECT_EQ(SettingData::Instance().BackgroundVolume(), 1.0f); }},
        Damage{.name = "ALanguageBeyondTheList",
               .damage = Settings([](CommonData& root) { root.SetValue("_languageId", 99); }),
               .logged = "设置超出范围:_languageId = 99,改为 2",
               .outcome = [] { EXPECT_EQ(SettingData::Instance().LanguageId(), kEnglishId); }},
        Damage{.name = "ANegativeLanguage",
               .damage = Settings([](CommonData& root) { root.SetValue("_languageId", -1); }),
               .logged = "设置超出范围:_languageId = -1,改为 2",
               .outcome = [] { EXPECT_EQ(SettingData::Instance().LanguageId(), kEnglishId); }},
        Damage{.name = "AnImpossibleResolution",
               .damage = Settings([](CommonData& root) {
                   root.SetValue("_resolution", engine::Vec2i(-1, 2'147'483'647));
               }),
               .logged = "设置超出范围:_resolution = -1 x 2147483647",
               .outcome =
                   [] {
                       EXPECT_EQ(SettingData::Instance().Resolution(),
                                 SettingData::DefaultResources());
                   }},

        // Bytes after the end of a file's gzip stream
        Damage{.name = "BytesAfterTheProfiles",
               .damage =
                   [](SaveFolderTest& test) {
                       test.Write("ProfileData", test.Read("ProfileData") + "junk");
                   },
               .logged = "存档文件末尾多出 4 字节,已忽略"},
        Damage{.name = "ZerosAfterTheSettings",
               .damage =
                   [](SaveFolderTest& test) {
                       test.Write("SettingData", test.Read("SettingData") + std::string(16, '\0'));
                   },
               .logged = "存档文件末尾多出 16 字节,已忽略"}),
    [](const testing::TestParamInfo<Damage>& info) { return info.param.name; });

}  // namespace
}  // namespace game
