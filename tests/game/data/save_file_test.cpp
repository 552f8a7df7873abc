/*
 * Follows save data through the manager to the disk and back. Save puts one number, the mark, into
 * both the settings and the current profile and writes them; Boot restarts and loads them again,
 * so the mark then read tells which save survived. Later tests replace the app's disk with one
 * that records and numbers its operations and can spoil one of them. The longest test repeats a
 * save with each mishap at each operation, and checks that the main files and backups still load.
 */
#include <sys/wait.h>
#include <unistd.h>

#include "engine/host/atomic_file.h"
#include "game/core/game_state.h"
#include "game/data/records/common_data.h"
#include "game/data/saves/game_data_manager.h"
#include "game/data/saves/profile_data.h"
#include "game/data/saves/setting_data.h"
#include "game/data/saves/zip_helper.h"
#include "game_support/game_test.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using testing::AnyOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Failure breaks a single operation. ShortWrite lets a write store only half and say so. FullDisk
// does the same and then fails whatever follows. Death ends the process at the operation, after
// half the bytes if it is a write.
enum class Mishap { Failure, ShortWrite, FullDisk, Death };

/// Lets one mishap strike at the operation of that number.
class FaultyDisk final : public engine::Disk {
public:
    // Differs from the 0 that a child leaves with when its save runs to the end, so the parent can
    // tell that the mishap struck.
    static constexpr int kDeathStatus = 77;

    // Numbers start at 0, so Failure at -1 strikes nowhere and the disk merely records.
    FaultyDisk(Mishap mishap, int at) : _mishap(mishap), _at(at) {}

    int Open(const fs::path& path, int flags) override {
        // A save also opens the directory itself; logging that as "folder" keeps it apart from the
        // opening of a file.
        return Fails(fs::is_directory(path) ? "folder" : "open") ? -1 : Disk::Open(path, flags);
    }
    std::ptrdiff_t Write(int descriptor, std::string_view bytes) override {
        const std::string_view half = bytes.substr(0, bytes.size() / 2);
        // Compared before Fails counts this write, so _count is still the number that the write is
        // about to get.
        if (_count == _at && _mishap != Mishap::Failure) {
            // The half must be stored before Fails is called, since under Death that call does not
            // return.
            const std::ptrdiff_t written = Disk::Write(descriptor, half);
            // The result is dropped on purpose: the call logs and counts the write, and under
            // Death exits. The caller learns of the trouble from the short count, 50 for 100
            // bytes.
            Fails("write");
            return written;
        }
        return Fails("write") ? -1 : Disk::Write(descriptor, bytes);
    }
    // Not passed on: bytes already written outlive the process that wrote them, and no test here
    // cuts the power.
    int Sync(int /*descriptor*/) override { return Fails("sync") ? -1 : 0; }
    int Close(int descriptor) override {
        // Closed for real even when failure is reported, or each spoiled run would leak a
        // descriptor.
        Disk::Close(descriptor);
        return Fails("close") ? -1 : 0;
    }
    int Rename(const fs::path& from, const fs::path& to) override {
        return Fails("rename") ? -1 : Disk::Rename(from, to);
    }

    int Count() const { return _count; }
    std::string operations;

private:
    // Has to be called exactly once per operation, or the numbers shift. With _at 3, Failure
    // strikes at 3 only and FullDisk at 3, 4, 5 and so on; ShortWrite gets false here, as Write
    // handles it alone.
    bool Fails(std::string_view operation) {
        operations.append(operation).append(" ");
        const int number = _count++;
        if (_mishap == Mishap::Death && number == _at) {
            // Runs no destructors or exit handlers, so a half-written draft stays behind as after
            // a kill.
            _exit(kDeathStatus);
        }
        errno = _mishap == Mishap::FullDisk ? ENOSPC : EIO;
        return (_mishap == Mishap::Failure && number == _at) ||
               (_mishap == Mishap::FullDisk && number >= _at);
    }

    Mishap _mishap;
    int _at;
    int _count = 0;
};

/// Both data carry a mark that says which save they are from.
class SaveFiles : public GameTest {
protected:
    static GameDataManager& Manager() { return GameDataManager::Instance(); }

    void Boot() {
        Restart();
        Manager().CreateOrLoad(GameDataType::SettingData);
        Manager().CreateOrLoad(GameDataType::ProfileData);
    }

    // Both marks change in memory even if a type is given, but then only that type reaches the
    // disk; without one, both are written.
    static bool Save(int mark, std::optional<GameDataType> type = {}) {
        SettingData::Instance().SetLanguageId(mark);
        ProfileData::Instance().GetCurrentProfile()->SetValue("mark", mark);
        return Manager().Save() && Manager().WriteToFile(type);
    }

    static int ProfileMark() { return ProfileData::Instance().GetCurrentProfile()->GetInt("mark"); }
    static int SettingMark() { return SettingData::Instance().LanguageId(); }

    std::string File(std::string_view name) const {
        return engine::ReadWholeFile(DataFolder() / name).value_or("missing");
    }

    std::vector<std::string> Drafts() const {
        std::vector<std::string> drafts = engine::ListFiles(DataFolder());
        std::erase_if(drafts, [](const std::string& name) { return !name.ends_with(".new"); });
        return drafts;
    }

    /// Returns whether the save reported success.
    bool SaveWithMishap(int mark, Mishap mishap, int at) {
        // A new disk for each call, so that the operations of this save count from 0.
        App().Provide<engine::Disk, FaultyDisk>(mishap, at);
        if (mishap != Mishap::Death) {
            return Save(mark);
        }
        // The child works on a copy of the memory but on the same files: its death spares the
        // test, and only what it wrote is seen here.
        const pid_t child = fork();
        if (child == 0) {
            Save(mark);
            // Keeps a child whose save was not cut short from returning into the test runner.
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_EQ(WEXITSTATUS(status), FaultyDisk::kDeathStatus);
        return false;
    }
};

TEST_F(SaveFiles, AreWrittenOnRequestAndKeepThePreviousStateAsBackup) {
    Boot();
    EXPECT_THAT(engine::ListFiles(DataFolder()), IsEmpty());
    EXPECT_TRUE(Save(11, GameDataType::SettingData));
    EXPECT_THAT(engine::ListFiles(DataFolder()), ElementsAre("SettingData"));

    EXPECT_TRUE(Save(12));
    const std::string settings = File("SettingData");
    const std::string profiles = File("ProfileData");
    EXPECT_TRUE(Save(13));
    EXPECT_TRUE(Save(14, GameDataType::SettingData));
    // Save(13) backed up the files of mark 12, and the later save of the settings alone did not
    // move that backup on to 13.
    EXPECT_EQ(File("SettingData2"), settings);
    EXPECT_EQ(File("ProfileData2"), profiles);
    Boot();
    EXPECT_EQ(SettingMark(), 14);
    // The profile got mark 14 in memory only, as that save was for the settings.
    EXPECT_EQ(ProfileMark(), 13);

    EXPECT_TRUE(Manager().DeleteDataFile());
    EXPECT_EQ(TakeComplaints().size(), 2);
    Boot();
    EXPECT_EQ(ProfileMark(), 12);
    EXPECT_TRUE(Save(15));
    // The main file was deleted, so this save had nothing newer to back up and the backup of mark
    // 12 stays.
    EXPECT_EQ(File("ProfileData2"), profiles);
}

TEST_F(SaveFiles, FallBackOnTheBackupAndNeverSpoilIt) {
    // Packs a record as a save file is packed, so that the damage lies in the content and not in
    // the compression.
    const auto fileOf = [](const CommonData& record) {
        std::string bytes;
        record.WriteStreamData(bytes);
        return ZipHelper::Compress(bytes);
    };
    CommonData absurd;
    absurd.SetValue("_profiles", std::vector<int>());
    // The list claims two billion entries and holds none, so a loader that believed the count
    // would be lost in it.
    absurd.GetObject("_profiles")->SetValue("Count", 2'000'000'000);
    CommonData unselected;  // No profile at all, which the game never writes.
    unselected.SetValue("_selectId", 0);

    Boot();
    Save(11);
    Save(12);
    const std::string backup = File("ProfileData2");
    // The list is built once, before the first round damages anything, so the cut-off file comes
    // from the sound save of mark 12.
    for (const std::string& damaged :
         {std::string(), File("ProfileData").substr(0, 30), ZipHelper::Compress("no record"),
          fileOf(absurd), fileOf(unselected)}) {
        engine::WriteWholeFile(DataFolder() / "ProfileData", damaged);
        Boot();
        EXPECT_THAT(TakeComplaints(), ElementsAre(HasSubstr("加载存储数据失败:ProfileData")));
        EXPECT_EQ(ProfileMark(), 11);
        EXPECT_TRUE(Save(13));
        // The first save replaces the damaged file and the second a sound one; neither may touch
        // the backup, which the next round needs again.
        EXPECT_TRUE(Save(14));
        EXPECT_EQ(File("ProfileData2"), backup);
    }
}

TEST_F(SaveFiles, LoadEvenIfAnOldLogCannotBeDeleted) {
    Boot();
    Save(11);
    // A file inside makes Player.log a folder that is not empty, which cannot be removed as a
    // plain file.
    engine::WriteWholeFile(DataFolder() / "Player.log/stuck", "");
    engine::WriteWholeFile(DataFolder() / "Player-prev.log", "");
    Boot();
    EXPECT_EQ(TakeComplaints().size(), 1);
    EXPECT_EQ(File("Player-prev.log"), "missing");
    EXPECT_EQ(ProfileMark(), 11);
}

TEST_F(SaveFiles, LieInThePlayersOwnFolderOnThePcStore) {
    GameDataManager::UsePlayerFolders([] { return 123; });
    Manager().Create();
    Save(11);
    EXPECT_THAT(engine::ListFiles(DataFolder()), ElementsAre("123/ProfileData", "123/SettingData"));
    EXPECT_TRUE(WasLogged("不存在路径,自动创建"));
    // With this flag on, the path no longer goes through the folder 123.
    GameState::Flags().IsEnableSteam = true;
    EXPECT_EQ(Manager().GetDataPath("SettingData"), DataFolder() / "SettingData");
}

TEST_F(SaveFiles, ReachTheDiskBeforeTheyReplaceTheOldOnes) {
    Boot();
    const FaultyDisk& disk = App().Provide<engine::Disk, FaultyDisk>(Mishap::Failure, -1);
    Save(11, GameDataType::SettingData);
    // The bytes are flushed before the rename, or a power cut could leave the name on an
    // incomplete file; flushing the folder afterwards makes the rename itself last.
    EXPECT_EQ(disk.operations, "open write sync close rename folder sync close ");
}

TEST_F(SaveFiles, HoldTheOldOrTheNewDataWhereverASaveIsInterrupted) {
    Boot();
    Save(10);
    Boot();
    // A save without a mishap gives the number of operations, which bounds the loop below.
    const FaultyDisk& sound = App().Provide<engine::Disk, FaultyDisk>(Mishap::Failure, -1);
    Save(11);
    const int operations = sound.Count();
    ASSERT_GT(operations, 0);
    const engine::TemporaryFolder before;
    // Holds main files of mark 11 and backups of mark 10; each round starts from this copy.
    fs::copy(DataFolder(), before.Path());

    for (const Mishap mishap :
         {Mishap::Failure, Mishap::ShortWrite, Mishap::FullDisk, Mishap::Death}) {
        for (int at = 0; at < operations; ++at) {
            SCOPED_TRACE(fmt::format("mishap {} at {}", static_cast<int>(mishap), at));
            fs::remove_all(DataFolder());
            fs::copy(before.Path(), DataFolder());
            Boot();
            const bool saved = SaveWithMishap(12, mishap, at);
            // Only a short write can be made good, by writing the rest. At an operation that is no
            // write it changes nothing.
            EXPECT_EQ(saved, mishap == Mishap::ShortWrite);
            EXPECT_EQ(WasLogged("写入数据目录完毕:"), saved);
            if (!saved && mishap != Mishap::Death) {
                EXPECT_THAT(TakeComplaints(), Contains(HasSubstr("存档写入错误!")));
                EXPECT_EQ(engine::ListFiles(DataFolder()), engine::ListFiles(before.Path()));
            }

            Boot();
            EXPECT_THAT(Drafts(), IsEmpty());
            // A reported success demands 12. Otherwise either mark will do, and the two files may
            // differ, as each is replaced on its own.
            EXPECT_THAT(ProfileMark(), AnyOf(12, saved ? 12 : 11));
            EXPECT_THAT(SettingMark(), AnyOf(12, saved ? 12 : 11));
            fs::remove(DataFolder() / "ProfileData");
            Boot();
            // Without the main file the backup is loaded: 10 if the save stopped before renewing
            // it, 11 if after.
            EXPECT_THAT(ProfileMark(), AnyOf(10, 11));
            ASSERT_THAT(TakeComplaints(), IsEmpty());
        }
    }
}

// A draft is named after the process that writes it, and one that still runs may be writing it.
TEST_F(SaveFiles, LoseTheDraftsOfKilledSavesAtTheNextStart) {
    Boot();
    Save(11);
    const pid_t killed = fork();
    if (killed == 0) {
        _exit(0);
    }
    // Until it is waited for, an ended child still holds its process number and could pass for
    // running.
    waitpid(killed, nullptr, 0);
    for (const std::string& name :
         {fmt::format("ProfileData.{}.new", killed), fmt::format("ProfileData2.{}.new", killed),
          fmt::format("SettingData.{}.new", getpid()), std::string("ProfileData.1.new"),
          std::string("Notes.9.new"), std::string("ProfileData.x9.new")}) {
        engine::WriteWholeFile(DataFolder() / name, "half a save");
    }
    Boot();
    // The drafts of the dead process and of this one are gone. Process 1 is running, Notes is no
    // save, and x9 is no process number, so those stay.
    EXPECT_THAT(Drafts(), ElementsAre("Notes.9.new", "ProfileData.1.new", "ProfileData.x9.new"));
    EXPECT_EQ(ProfileMark(), 11);
}

}  // namespace
}  // namespace game
