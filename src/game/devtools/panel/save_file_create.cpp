/*
 * Holds four lists of records and unlocks those that are switched on. The lists come from the
 * template or from `Init`, which fills them from the config tables, and `Create` then passes each
 * open id to the game manager or its archives data. Small templates do the shared work, relying on
 * every record type having `isOpen`, `id` and a constructor from an id.
 */
#include "game/devtools/panel/save_file_create.h"

#include "engine/object/describe.h"
#include "game/data/configs/archive_configs.h"
#include "game/data/configs/config_mgr.h"
#include "game/data/configs/world_configs.h"
#include "game/world/game_manager.h"

namespace game {
namespace {

template <class Record>
void DescribeRecord(engine::Type<Record>& type) {
    type.Field("isOpen", &Record::isOpen).Field("id", &Record::id);
}

template <class Config, class Record>
void AppendAll(std::vector<Record>& records) {
    for (const auto& config : ConfigMgr::Instance().GetAllConfig<Config>()) {
        // Uses the constructor from an id, which leaves `isOpen` true.
        records.emplace_back(config->id);
    }
}

template <class Record, class Unlock>
void UnlockOpen(const std::vector<Record>& records, Unlock unlock) {
    // Goes in list order and does not filter duplicates: an id listed twice is passed to `unlock`
    // twice.
    for (const Record& record : records) {
        if (record.isOpen) {
            unlock(record.id);
        }
    }
}

}  // namespace

void unlock::UnlockChapter::Describe(engine::Type<UnlockChapter>& type) {
    DescribeRecord(type);
}

void unlock::UnlockArchive::Describe(engine::Type<UnlockArchive>& type) {
    DescribeRecord(type);
}

void unlock::UnlockBiography::Describe(engine::Type<UnlockBiography>& type) {
    DescribeRecord(type);
}

void unlock::UnlockArchivesHead::Describe(engine::Type<UnlockArchivesHead>& type) {
    DescribeRecord(type);
}

void SaveFileCreate::Describe(engine::Type<SaveFileCreate>& type) {
    type.Field("UnlockChapters", &SaveFileCreate::UnlockChapters)
        .Field("UnlockArichives", &SaveFileCreate::UnlockArichives)
        .Field("UnlockBiographys", &SaveFileCreate::UnlockBiographys)
        .Field("UnlockArchivesHeads", &SaveFileCreate::UnlockArchivesHeads)
        .Method("Init", &SaveFileCreate::Init)
        .Method("Create", &SaveFileCreate::Create);
}

// Nothing is cleared first, so a second call doubles the records: three chapter rows give six.
void SaveFileCreate::Init() {
    AppendAll<ArchivesConfig>(UnlockArichives);
    AppendAll<BiographyConfig>(UnlockBiographys);
    AppendAll<ArchivesHeadConfig>(UnlockArchivesHeads);
    AppendAll<ChapterConfig>(UnlockChapters);
}

void SaveFileCreate::Create() {
    GameManager& game = GameManager::Instance();
    ArchivesData& archives = game.GetArchivesData();
    UnlockOpen(UnlockArichives, [&](int id) { archives.UnlockItem(id); });
    // Chapters are unlocked by the game manager itself, the other three kinds by its archives
    // data.
    UnlockOpen(UnlockChapters, [&](int id) { game.UnlockChapter(id); });
    UnlockOpen(UnlockBiographys, [&](int id) { archives.UnlockBiography(id); });
    UnlockOpen(UnlockArchivesHeads, [&](int id) { archives.UnlockHead(id); });
}

bool SaveFileCreate::IsEmpty() const {
    // Counts records, not open ones. A single record that is switched off makes this false, and
    // the panel then does not call `Init`.
    return UnlockChapters.empty() && UnlockArichives.empty() && UnlockBiographys.empty() &&
           UnlockArchivesHeads.empty();
}

}  // namespace game
