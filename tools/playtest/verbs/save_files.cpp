/*
 * Lets a script choose how the disk behaves and spoil a save file to see how the game copes.
 * Damage runs as a round trip: ReadSaveFile decompresses and parses the file into a tree of
 * CommonData, NewestSaveIn finds one save within it, one field gets an id that does not exist, and
 * the whole tree is written back. Each step throws if it cannot go on, so a script does not carry
 * on with an undamaged file.
 */
#include "engine/assets/files.h"
#include "game/data/records/byte_reader.h"
#include "game/data/records/common_data.h"
#include "game/data/saves/profile_data.h"
#include "game/data/saves/zip_helper.h"
#include "game/world/game_manager.h"
#include "playtest/verbs/verbs.h"

namespace playtest {

using namespace game;

namespace {

/// No table of the campaign has a row of that id.
constexpr int kNoSuchId = 987654;

// The match is exact and case-sensitive; other names throw, and the message lists the valid ones.
Play::DiskState DiskStateNamed(std::string_view name) {
    if (name == "works") {
        return Play::DiskState::Works;
    }
    if (name == "full") {
        return Play::DiskState::Full;
    }
    if (name == "read_only") {
        return Play::DiskState::ReadOnly;
    }
    throw std::invalid_argument(
        fmt::format("unknown disk '{}': it is \"works\", \"full\" or \"read_only\"", name));
}

CommonDataPtr ReadSaveFile(const std::filesystem::path& file) {
    const std::optional<std::string> bytes = engine::ReadWholeFile(file);
    if (!bytes) {
        throw std::runtime_error(fmt::format("there is no save file {} to damage", file.string()));
    }
    // The file is a compressed record, so it is decompressed before parsing; DamageNewestSave does
    // the reverse, serialising and then compressing.
    const std::string record = ZipHelper::Decompress(*bytes);
    ByteReader stream(record);
    CommonDataPtr profiles = CommonData::Create();
    profiles->ReadStreamData(stream);
    return profiles;
}

// Walks from the selected profile to its world data, then the game world data, then the list of
// automatic saves, whose last element is taken as the newest. A missing level, an empty list or a
// null last save counts as no save, and ends in the exception below.
CommonDataPtr NewestSaveIn(const CommonData& profiles) {
    const int selected = profiles.GetInt("_selectId");
    for (const CommonDataPtr& profile :
         profiles.GetValue<std::vector<CommonDataPtr>>("_profiles")) {
        if (!profile || profile->GetInt(ProfileData::ID) != selected) {
            continue;
        }
        const CommonDataPtr world = profile->GetObject(GameManager::WORLD_DATA);
        const CommonDataPtr manager =
            world ? world->GetObject(GameManager::GAME_WORLD_DATA) : nullptr;
        const auto saves = manager
                               ? manager->GetValue<std::vector<CommonDataPtr>>("_autoSaveWorldData")
                               : std::vector<CommonDataPtr>();
        if (!saves.empty() && saves.back()) {
            return saves.back();
        }
    }
    throw std::runtime_error("the selected profile has no automatic save to damage");
}

/// Spoils the newest automatic save of the selected profile in the main save file, as an editor
/// or another build of the game might, and leaves the backup as it is. The game is not running.
void DamageNewestSave(Play& play, std::string_view how) {
    if (play.IsRunning()) {
        throw std::logic_error("a save can be damaged only at the top or right after restart()");
    }
    const std::filesystem::path file = play.DataFolder() / "ProfileData";
    const CommonDataPtr profiles = ReadSaveFile(file);
    // `save` has to point into the tree that `profiles` owns: the edits below are made through it,
    // but it is `profiles` that gets written.
    const CommonDataPtr save = NewestSaveIn(*profiles);
    if (how == "level") {
        save->SetValue("_currentLoadedSceneId", kNoSuchId);
    } else if (how == "role") {
        save->SetValue("_focusPlayer", kNoSuchId);
    } else {
        // Thrown before the write, so a misspelt kind of damage leaves the file untouched.
        throw std::invalid_argument(
            fmt::format("unknown damage '{}': it is \"level\" or \"role\"", how));
    }
    std::string record;
    profiles->WriteStreamData(record);
    // Replaces the whole file, so the other profiles are written back along with the damaged one.
    if (!engine::WriteWholeFile(file, ZipHelper::Compress(record))) {
        throw std::runtime_error(fmt::format("cannot write {}", file.string()));
    }
}

}  // namespace

void DefineSaveFileVerbs(Script& script, Play& play) {
    script.Define("disk", [&](const std::string& state) { play.SetDisk(DiskStateNamed(state)); });
    script.Define("damage_save", [&](const std::string& how) { DamageNewestSave(play, how); });
}

}  // namespace playtest
