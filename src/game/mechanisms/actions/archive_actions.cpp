/*
 * Carries out actions that unlock or mark collected things. Each one reads the fields bound in its
 * `Describe`, then changes the archives data, the current world or the game manager's state. The
 * work is done within `DoAction`, which reports success even where there was nothing to change.
 * `UnlockTrueArchive` differs in that an unknown id makes it throw.
 */
#include "game/mechanisms/actions/archive_actions.h"

#include <algorithm>
#include <stdexcept>

#include "engine/object/describe.h"
#include "engine/object/log.h"
#include "game/core/log.h"
#include "game/data/configs/archive_configs.h"
#include "game/data/configs/config_mgr.h"
#include "game/data/configs/world_configs.h"
#include "game/ui/archives/archives_panel.h"
#include "game/ui/panels/game_ui.h"
#include "game/world/archives_data.h"
#include "game/world/game_manager.h"
#include "game/world/world.h"

namespace game {
namespace {

// Looked up through the manager at each use, so no action holds on to the data.
ArchivesData& Archives() {
    return GameManager::Instance().GetArchivesData();
}

bool Contains(const std::vector<int>& ids, int id) {
    return std::ranges::find(ids, id) != ids.end();
}

}  // namespace

// The field name is a string of its own: renaming the member leaves it as it was, while editing
// the string changes the name the type is described with.
void AddPhotoAction::Describe(engine::Type<AddPhotoAction>& type) {
    type.Base<BaseAction>().Field("_photoId", &AddPhotoAction::_photoId);
}

BaseAction::State AddPhotoAction::DoAction() {
    const auto photo = ConfigMgr::Instance().GetConfig<PhotoConfig>(_photoId);
    const auto world = GameManager::Instance().CurrentWorld();
    // Without a row for the photo or a current world, nothing is added or logged, and the action
    // still succeeds.
    if (photo && world) {
        world->AddPhotoData(_photoId);
        Log::Info(fmt::format("获取底片:[{}]{}", _photoId, photo->name));
    }
    return State::Success;
}

void UnlockBiographyAction::Describe(engine::Type<UnlockBiographyAction>& type) {
    type.Base<BaseAction>()
        .Field("_id", &UnlockBiographyAction::_id)
        .Field("_isPush", &UnlockBiographyAction::_isPush);
}

BaseAction::State UnlockBiographyAction::DoAction() {
    // `_isPush` governs only the call to the world, which is made before this action unlocks the
    // id in the archives. The archives are updated either way.
    if (_isPush) {
        if (const auto world = GameManager::Instance().CurrentWorld()) {
            world->UnlockRoleBiography(_id);
        }
    }
    Archives().UnlockBiography(_id);
    return State::Success;
}

void UnlockHead::Describe(engine::Type<UnlockHead>& type) {
    type.Base<BaseAction>()
        .Field("_headId", &UnlockHead::_headId)
        .Field("_isPush", &UnlockHead::_isPush);
}

BaseAction::State UnlockHead::DoAction() {
    // With `_isPush` off, or with no current world, the portrait is still unlocked below.
    if (_isPush) {
        if (const auto world = GameManager::Instance().CurrentWorld()) {
            world->UnlockRoleHead(_headId);
        }
    }
    Archives().UnlockHead(_headId);
    return State::Success;
}

void UnlockTrueArchive::Describe(engine::Type<UnlockTrueArchive>& type) {
    type.Base<BaseAction>().Field("_id", &UnlockTrueArchive::_id);
}

BaseAction::State UnlockTrueArchive::DoAction() {
    const auto achievement = ConfigMgr::Instance().GetConfig<GameArchivesConfig>(_id);
    // An unknown id leaves by exception, before the name is read and before anything is unlocked.
    if (!achievement) {
        throw std::runtime_error(fmt::format("GameArchivesConfig 中没有 {}", _id));
    }
    engine::LogInfo("解锁游戏成就==>{}", achievement->name);
    Archives().UnlockTrueArchives(_id);
    return State::Success;
}

void UnlockDiscreteArchive::Describe(engine::Type<UnlockDiscreteArchive>& type) {
    type.Base<BaseAction>()
        .Field("_mainId", &UnlockDiscreteArchive::_mainId)
        .Field("_childId", &UnlockDiscreteArchive::_childId);
}

BaseAction::State UnlockDiscreteArchive::DoAction() {
    // Each old collection counted its parts in a block of global states of its own.
    constexpr std::pair<int, int> kBlocks[] = {
        {30004, 903000400}, {30003, 903000300}, {30001, 903000100}};
    // The child id is added to the first state of its block: main id 30003 with child 2 sets state
    // 903000302 to 1. Child ids there must stay below 100, since 903000400 begins the next block.
    // A main id that is not in the table sets nothing.
    for (const auto [mainId, firstState] : kBlocks) {
        if (_mainId == mainId) {
            GameManager::Instance().SetGlobalState(firstState + _childId, 1);
        }
    }
    return State::Success;
}

void UnlockAllAction::Describe(engine::Type<UnlockAllAction>& type) {
    type.Base<BaseAction>()
        .Field("onlyUnlockChapteer", &UnlockAllAction::onlyUnlockChapteer)
        .Field("disUnlckChapteer", &UnlockAllAction::disUnlckChapteer)
        .Field("_disUnlockArichives", &UnlockAllAction::_disUnlockArichives);
}

BaseAction::State UnlockAllAction::DoAction() {
    // The flag narrows the action to chapters, which are unlocked in both cases.
    if (!onlyUnlockChapteer) {
        UnlockArchives();
    }
    UnlockChapters();
    return State::Success;
}

// The skip list is compared with the ids of entries only. Biographies and portraits have none, so
// all of those configured are unlocked.
void UnlockAllAction::UnlockArchives() const {
    ConfigMgr& configs = ConfigMgr::Instance();
    for (const auto& entry : configs.GetAllConfig<ArchivesConfig>()) {
        if (!Contains(_disUnlockArichives, entry->id)) {
            Archives().UnlockItem(entry->id);
        }
    }
    for (const auto& biography : configs.GetAllConfig<BiographyConfig>()) {
        Archives().UnlockBiography(biography->id);
    }
    for (const auto& head : configs.GetAllConfig<ArchivesHeadConfig>()) {
        Archives().UnlockHead(head->id);
    }
}

// A chapter in the skip list is left as it is, not locked again. An empty list skips nothing.
void UnlockAllAction::UnlockChapters() const {
    for (const auto& chapter : ConfigMgr::Instance().GetAllConfig<ChapterSeletionConfig>()) {
        if (!Contains(disUnlckChapteer, chapter->id)) {
            GameManager::Instance().UnlockChapter(chapter->id);
        }
    }
}

void SetTureStateAction::Describe(engine::Type<SetTureStateAction>& type) {
    type.Base<BaseAction>()
        .Field("_StateName", &SetTureStateAction::_StateName)
        .Field("_StateSet", &SetTureStateAction::_StateSet);
}

BaseAction::State SetTureStateAction::DoAction() {
    // This goes into the archives data, not into the global states that `UnlockDiscreteArchive`
    // and `SetArchiveEyeAction` write.
    Archives().AddTureState(_StateName, _StateSet);
    engine::LogInfo("设置旅游全局状态{}为{}", _StateName, _StateSet);
    return State::Success;
}

void SetArchiveEyeAction::Describe(engine::Type<SetArchiveEyeAction>& type) {
    type.Base<BaseAction>()
        .Field("ID", &SetArchiveEyeAction::ID)
        .Field("Open", &SetArchiveEyeAction::Open)
        .Field("OpenArchive", &SetArchiveEyeAction::OpenArchive);
}

BaseAction::State SetArchiveEyeAction::DoAction() {
    // A request to point at a locked entry is ignored and leaves an earlier mark in place.
    // Clearing the mark needs no such test, as `ID` is not used then.
    if (Open && !Archives().IsUnlockItem(ID)) {
        return State::Success;
    }
    // A single state holds the mark, so a new one replaces the last, and 0 clears it. It is
    // written before the panel is shown, so that the panel opens with the mark already set.
    GameManager::Instance().SetGlobalState(ArchivesPanel::kMarkedEntryState, Open ? ID : 0);
    if (Open && OpenArchive) {
        GameUI::Show<ArchivesPanel>();
    }
    return State::Success;
}

}  // namespace game
