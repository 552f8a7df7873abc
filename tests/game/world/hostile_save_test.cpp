#include <fcntl.h>

#include "engine/host/atomic_file.h"
#include "engine/input/input.h"
#include "game/data/records/common_data.h"
#include "game/data/saves/profile_data.h"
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

struct Hostility {
    std::string name;
    /// Done to the saves or the content after play has written them twice.
    std::function<void(class HostileSaves&)> damage;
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

/// Plays in the cellar with Velmor beside Brask and item 2 in hand, saves twice so that each data
/// has a backup, then lets a case spoil something, boots again, and goes on from the start menu.
class HostileSaves : public WorldTest, public testing::WithParamInterface<Hostility> {
public:
    HostileSaves() {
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

    static int Mark() { return ProfileData::Instance().GetCurrentProfile()->GetInt("mark"); }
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
                  .damage = [](HostileSaves& test) { test.Write("ProfileData", ""); },
                  .spoiled = {"ProfileData"},
                  .file = "ProfileData"},
        Hostility{.name = "TruncatedProfiles",
                  .damage =
                      [](HostileSaves& test) {
                          const std::string file = test.Read("ProfileData");
                          test.Write("ProfileData", file.substr(0, file.size() / 2));
                      },
                  .spoiled = {"ProfileData"},
                  .file = "ProfileData"},
        Hostility{.name = "BitFlippedProfiles",
                  .damage =
                      [](HostileSaves& test) {
                          const std::string file = test.Read("ProfileData");
                          test.Write("ProfileData", Flipped(file, file.size() / 2));
                      },
                  .spoiled = {"ProfileData"},
                  .file = "ProfileData"},
        Hostility{.name = "BitFlippedHeaderOfTheProfiles",
                  .damage =
                      [](HostileSaves& test) {
                          test.Write("ProfileData", Flipped(test.Read("ProfileData"), 3));
                      },
                  .spoiled = {"ProfileData"},
                  .file = "ProfileData"},
        Hostility{.name = "OversizedProfiles",
                  .damage =
                      [](HostileSaves& test) {
                          // Sparse, so that it costs the disk nothing.
                          fs::resize_file(test.Folder() / "ProfileData", 4ull << 40);
                      },
                  .spoiled = {"ProfileData"},
                  .file = "ProfileData"},
        Hostility{.name = "BothProfileFilesSpoiled",
                  .damage =
                      [](HostileSaves& test) {
                          test.Write("ProfileData", "");
                          test.Write("ProfileData2", "garbage");
                      },
                  .spoiled = {"ProfileData", "ProfileData2"},
                  .file = "ProfileData2",
                  .profileSurvives = false},
        Hostility{.name = "TruncatedSettings",
                  .damage =
                      [](HostileSaves& test) {
                          test.Write("SettingData", test.Read("SettingData").substr(0, 12));
                      },
                  .spoiled = {"SettingData"},
                  .file = "SettingData"},
        Hostility{.name = "BothSettingFilesSpoiled",
                  .damage =
                      [](HostileSaves& test) {
                          test.Write("SettingData", "x");
                          test.Write("SettingData2", "");
                      },
                  .spoiled = {"SettingData", "SettingData2"},
                  .file = "SettingData2"},
        Hostility{.name = "AnUnknownLevel",
                  .damage =
                      [](HostileSaves& test) {
                          test.Table("SceneConfig", "id,path,chapter\n1,Shore,101\n1000,Events,0");
                      },
                  .text = "加载场景失败:2"},
        Hostility{
            .name = "AnUnknownEntity",
            .damage = [](HostileSaves& test) { test.Table("EntityConfig", "id,path\n1,Walker"); },
            .text = "无法创建实体:101"},
        Hostility{.name = "AnUnknownItem",
                  .damage = [](HostileSaves& test) { test.Table("ItemConfig", "id,name\n1,Rope"); },
                  .text = "道具 2 未找到相关配置!"},
        Hostility{.name = "AReadOnlyFolder",
                  .damage = [](HostileSaves&) {},
                  .file = "ProfileData",
                  .readOnly = true}),
    [](const testing::TestParamInfo<Hostility>& info) { return info.param.name; });

}  // namespace
}  // namespace game
