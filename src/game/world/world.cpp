/*
 * Keeps what a play-through remembers, from global states to dialogue history and unlocks. Saving
 * has two stages: `Save()` gathers the live services, the entity and the scene into members, and
 * `Save(CommonData&)` writes members to a record. `Load` reads the same keys back into the
 * members; it does not itself restore the live services.
 */
#include "game/world/world.h"

#include <ctime>

#include "game/core/camera/game_camera.h"
#include "game/core/game_util.h"
#include "game/data/configs/config_mgr.h"
#include "game/data/configs/dialogue_configs.h"
#include "game/data/configs/world_configs.h"
#include "game/data/records/common_data.h"
#include "game/dialogue/graph/chat_node_manager.h"
#include "game/scene/scene_info.h"
#include "game/ui/panels/game_ui.h"
#include "game/ui/toasts/archives_tips.h"
#include "game/ui/toasts/dialogue_unlock_panel.h"
#include "game/world/game_manager.h"
#include "game/world/quest_mgr.h"
#include "game/world/save_time.h"
#include "game/world/scene_remote_mgr.h"

namespace game {

World::World() : _anyData(CommonData::Create()) {}

// A stored value comes first, then the config's default, then 0. A state with default 2 that was
// never set reads as 2.
int World::GetGlobalState(int id) const {
    if (_stateData.Contains(id)) {
        return _stateData.Get(id);
    }
    const auto definition = ConfigMgr::Instance().GetConfig<GlobalStateDefine>(id);
    return definition ? definition->default_value : 0;
}

void World::SetGlobalState(int id, int value) {
    // Compared with the effective value: setting an unset state to its default of 2 stores nothing
    // and sends nothing, while 3 does both. The value is stored before the event, so listeners
    // read the new one.
    if (value != GetGlobalState(id)) {
        _stateData.Set(id, value);
        EventMgr::Send(EventList::OnStateValueChanged, GameUtil::CreateParams(id, value));
    }
}

void World::SetActiveSwitchRole(bool active) {
    if (active != _activeSwitchRole) {
        engine::LogInfo("启用切换角色");
        _activeSwitchRole = active;
        EventMgr::Send(EventList::OnActiveSwitchRoleChanged);
    }
}

void World::AddPhotoData(int id) {
    _photoData.emplace(id, std::make_shared<PhotoData>(id));
}

void World::UnlockRoleHead(int headId) const {
    if (GameManager::Instance().GetArchivesData().IsUnlockHead(headId)) {
        return;
    }
    // The id is captured by value, so the callback does not depend on this call still running.
    ArchivesTips::Announce([headId](ArchivesTips& toast) { toast.InitRoleHead(headId); });
}

void World::UnlockRoleBiography(int id) const {
    if (GameManager::Instance().GetArchivesData().IsUnlockBiography(id)) {
        return;
    }
    ArchivesTips::Announce([id](ArchivesTips& toast) { toast.InitRoleBiography(id); });
}

void World::RecordDialog(const std::string& key) {
    constexpr std::size_t kLongestHistory = 150;
    // The empty test must come first, since `CheckRepeat` also remembers the key that it tests.
    if (key.empty() || CheckRepeat(key)) {
        return;
    }
    _recordChatList.push_back(key);
    // Drops the oldest keys until 150 are left: the 151st pushes out one. A dropped key stays in
    // `_repeatChat` and still counts as a repeat.
    if (_recordChatList.size() > kLongestHistory) {
        _recordChatList.erase(_recordChatList.begin(), _recordChatList.end() - kLongestHistory);
    }
}

void World::RecordDialog(const ChatNode& node) {
    std::string key;
    // A node for which no key is found is left out of the history.
    if (ChatNodeManager::TryGetKey(node, key)) {
        RecordDialog(key);
    }
}

bool World::CheckRepeat(const std::string& key) {
    // Built from the list at the first check, so a history loaded before then is taken into
    // account.
    if (!_repeatChat) {
        _repeatChat.emplace(_recordChatList.begin(), _recordChatList.end());
    }
    // `insert` reports false for a key already present, so this one call both tests and records.
    return !_repeatChat->insert(key).second;
}

void World::UnlockDialog(int lockId) {
    if (_dialogLockData.Contains(lockId)) {
        return;
    }
    if (const auto toast = GameUI::Show<DialogueUnlockPanel>()) {
        toast->Initialize(lockId);
    }
    // Added even when the panel could not be shown, so the unlock does not depend on the toast.
    _dialogLockData.Add(lockId);
}

bool World::IsLockDialog(int lockId) const {
    // An id without a config row counts as unlocked.
    return ConfigMgr::Instance().GetConfig<DialogLockConfig>(lockId) &&
           !_dialogLockData.Contains(lockId);
}

// Null means that nothing is stored for the level. Otherwise the pointer reaches into the map, so
// a later `SaveSceneBoxData` for that level changes what the caller sees.
const World::BoxSaveDatas* World::GetboxSaveDatas(int sceneCode) const {
    const auto found = _sceneBoxData.find(sceneCode);
    return found == _sceneBoxData.end() ? nullptr : &found->second;
}

void World::SaveSceneBoxData(int sceneCode, BoxSaveDatas boxSaveDatas) {
    _sceneBoxData[sceneCode] = std::move(boxSaveDatas);
}

void World::Save() {
    // Sent first, so that listeners can store their progress before the rest is gathered.
    EventMgr::Send(EventList::SaveLittleGame);
    // With no global event scene alive, the record from before is kept.
    if (_globalEventScene) {
        _globalEventSceneData = CommonData::Save(*_globalEventScene);
    }
    _saveTime = FormatSaveTime(std::time(nullptr));
    _cameraData = CommonData::Save(GameCamera::Instance());
    _questData = CommonData::Save(QuestMgr::Instance());
    _sceneRemoteData = CommonData::Save(SceneRemoteMgr::Instance());
    SaveCurrentEntity();
    SaveCurrentScene();
}

// Refreshes just the quest and remote command records; save time, camera, entity and scene records
// stay as they were.
void World::KeepServices() {
    _questData = CommonData::Save(QuestMgr::Instance());
    _sceneRemoteData = CommonData::Save(SceneRemoteMgr::Instance());
}

// The keys must match those in `Load`, so a change to one belongs in both. The bag writes into the
// same record, so its keys must not clash with these.
void World::Save(CommonData& data) {
    data.SetValue("_stateData", _stateData);
    data.SetValue("_dialogLockData", _dialogLockData);
    data.SetValue("_anyData", _anyData);
    data.SetValue("_sceneData", _sceneData);
    data.SetValue("_entityData", _entityData);
    data.SetValue("_littleGameData", _littleGameData);
    data.SetValue("_recordChatList", _recordChatList);
    data.SetValue("_photoData", _photoData);
    data.SetValue("_currentLoadedSceneId", _currentLoadedSceneId);
    data.SetValue("_saveTime", _saveTime);
    data.SetValue("_cameraData", _cameraData);
    data.SetValue("_focusPlayer", _focusPlayer);
    data.SetValue("_globalEventSceneData", _globalEventSceneData);
    data.SetValue("_questData", _questData);
    data.SetValue("_sceneRemoteData", _sceneRemoteData);
    data.SetValue("_activeSwitchRole", _activeSwitchRole);
    data.SetValue("_activeLight", _activeLight);
    _bag.Save(data);
}

// Fills the stored records for camera, quests and remote commands but does not apply them to the
// live objects. The bag reads from the same record.
void World::Load(const CommonData& data) {
    _stateData = data.GetValue("_stateData", _stateData);
    _dialogLockData = data.GetValue("_dialogLockData", _dialogLockData);
    _anyData = data.GetValue("_anyData", _anyData);
    _sceneData = data.GetValue("_sceneData", _sceneData);
    _entityData = data.GetValue("_entityData", _entityData);
    _littleGameData = data.GetValue("_littleGameData", _littleGameData);
    _recordChatList = data.GetValue("_recordChatList", _recordChatList);
    _photoData = data.GetValue("_photoData", _photoData);
    _currentLoadedSceneId = data.GetValue("_currentLoadedSceneId", _currentLoadedSceneId);
    _saveTime = data.GetValue("_saveTime", _saveTime);
    _cameraData = data.GetValue("_cameraData", _cameraData);
    _focusPlayer = data.GetValue("_focusPlayer", _focusPlayer);
    _globalEventSceneData = data.GetValue("_globalEventSceneData", _globalEventSceneData);
    _questData = data.GetValue("_questData", _questData);
    _sceneRemoteData = data.GetValue("_sceneRemoteData", _sceneRemoteData);
    _activeSwitchRole = data.GetValue("_activeSwitchRole", _activeSwitchRole);
    _activeLight = data.GetValue("_activeLight", _activeLight);
    _bag.Load(data);
}

}  // namespace game
