#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/math/rect.h"
#include "engine/math/vector.h"
#include "engine/object/routine.h"
#include "game/data/records/ordered_collections.h"
#include "game/world/photo_data.h"
#include "game/world/plant_bag.h"

namespace game {

struct BoxSaveData;
class ChatNode;
class EntityComponent;
class RoleController;
class SceneInfo;

/// All progress of one play-through, and the level and the entities that are live. The game
/// manager may replace it at any time, so whoever keeps it over a wait shares it.
class World final : public ICustomSave, public std::enable_shared_from_this<World> {
public:
    using Entity = engine::Ref<EntityComponent>;
    using BoxSaveDatas = std::vector<std::shared_ptr<BoxSaveData>>;

    static constexpr std::string_view kHudPanel = "GamePanel";
    /// Where an entity lives that is out of play.
    static constexpr int kNoScene = -1;

    /// Whether the level has a row and a template with a level root. If not, this logs why.
    static bool CheckScene(int sceneId);
    /// The same for a chapter and its first level.
    static bool CheckChapter(int chapterId);

    World();

    // Coming into play and leaving it (world_levels.cpp)

    /// Starts a play-through at a chapter that `CheckChapter` accepts: in its first level, unless
    /// another is given.
    void OnCreate(int chapterId, std::optional<int> startSceneId = {});
    /// Brings into play what has been read from a record. False if a record of what it brought
    /// could not be read; the rest of it is in play all the same.
    bool Load();
    /// Without `unloadScene` the level and its entities are forgotten but not destroyed.
    void Destroy(bool unloadScene);
    /// Rebuilds the level as it was last saved.
    engine::Routine ReloadScene();
    /// Starts a new play-through without the chapter's card.
    void CreateTopDownScene(int id);

    // Levels (world_levels.cpp)

    engine::Ref<SceneInfo> CurrentSceneInfo() const { return _currentSceneInfo; }
    /// While no level is live, that of the last one.
    int CurrentLoadedSceneId() const { return _currentLoadedSceneId; }
    void SetCurrentLoadedSceneId(int sceneId) { _currentLoadedSceneId = sceneId; }
    /// Of that level; 0 if it belongs to none.
    int CurrentChapter() const;

    /// Saves and destroys the current level, unless the new one cannot be made. False if it was
    /// not made, or its record could not be read.
    bool LoadScene(int sceneId);
    void DestroyCurrentScene();
    void SaveCurrentScene();
    void CreateEventScene();
    /// False if its record could not be read.
    bool LoadEventScene();

    // Entities (world_entities.cpp)

    /// Moves the live entity there, or brings it into the level. Null if it cannot be made.
    Entity GetEntity(int entityId, engine::Vec3 position);
    Entity FindEntityInstance(int id) const;
    std::vector<Entity> InstanceEntity() const;
    /// The position counts only for an entity that leaves the current level.
    void MoveEntityToTargetScene(int entityId, int targetSceneId, engine::Vec3 position);
    void SaveCurrentEntity();
    void LoadEntityInScene();
    void DestroyEntityInScene(bool deleteData, std::span<const int> keep = {});

    // The focused role (world_entities.cpp)

    int FocusPlayerId() const { return _focusPlayer; }
    bool IsFocusPlayer(int id) const { return id == _focusPlayer; }
    void SetFocusPlayer(int id, bool sendEvt);
    /// Null while it is not live.
    engine::Ref<RoleController> FocusRole();
    /// No level will ever have it: the mark of a damaged save.
    bool HasLostFocusRole();
    /// The live roles that follow it, and the first of them.
    std::vector<engine::Ref<RoleController>> Followers() const;
    engine::Ref<RoleController> GetFollow() const;

    // States, switches and records

    /// A state that was never set has its table's default.
    int GetGlobalState(int id) const;
    void SetGlobalState(int id, int value);

    bool ActiveSwitchRole() const { return _activeSwitchRole; }
    void SetActiveSwitchRole(bool active);
    bool ActiveLight() const { return _activeLight; }

    /// Free keyed values. Never null.
    const CommonDataPtr& AnyData() const { return _anyData; }
    CommonDataPtr GetLittleGameData(int id) const { return _littleGameData.Get(id); }
    void SetLittleGameData(int id, CommonDataPtr record) { _littleGameData.Set(id, record); }

    bool HasPhoto(int id) const { return _photoData.Contains(id); }
    std::shared_ptr<PhotoData> GetPhotoData(int id) const { return _photoData.Get(id); }
    void AddPhotoData(int id);

    /// These only show the toast of what is still locked; the caller then unlocks it.
    void UnlockRoleHead(int headId) const;
    void UnlockRoleBiography(int id) const;

    // Dialogue history and locks

    /// The keys of the latest lines, oldest first.
    const std::vector<std::string>& RecordChatList() const { return _recordChatList; }
    void SetRecordChatList(std::vector<std::string> keys) { _recordChatList = std::move(keys); }
    void RecordDialog(const std::string& key);
    /// A line without a key in `ChatNodeManager` is not kept.
    void RecordDialog(const ChatNode& node);
    /// Whether this world has met the key before. From now on it has.
    bool CheckRepeat(const std::string& key);

    /// The locks that are open.
    const OrderedSet<int>& DialogLockData() const { return _dialogLockData; }
    void SetDialogLockData(OrderedSet<int> locks) { _dialogLockData = std::move(locks); }
    void UnlockDialog(int lockId);
    bool IsLockDialog(int lockId) const;

    // The plant-growing game

    PlantBag& Bag() { return _bag; }
    /// The planting boxes of a scene code, which are not saved. Null if none were stored.
    const BoxSaveDatas* GetboxSaveDatas(int sceneCode) const;
    void SaveSceneBoxData(int sceneCode, BoxSaveDatas boxSaveDatas);

    // Snapshots

    /// Brings the records up to date with all that is live. `CommonData::Save` then gives a
    /// snapshot, which shares those records until it is copied.
    void Save();
    /// Takes the quests and the remote commands, as they stand, into the records, so that loading
    /// the level again after a scene game keeps what was done inside it.
    void KeepServices();
    void Save(CommonData& data) override;
    void Load(const CommonData& data) override;

    /// Where the current level puts a role that nothing else places.
    engine::Vec3 DefaultPlace() const;

private:
    /// A place in the current level, as far as its bounds tell: absent if it has none.
    std::optional<engine::Rect> PlayArea() const;
    /// A saved position outside the play area is logged and replaced by the default place.
    void KeepInLevel(int entityId, CommonData& record) const;
    /// The same for the camera's bound, which gives way to the level's own.
    void KeepCameraInLevel() const;

    bool InstantiateEventScene();
    void DestroyEventScene();
    bool LoadServices();
    /// Makes a new entity, if there is one, part of the current level.
    Entity Adopt(Entity entity);
    void StoreRecord(EntityComponent& entity);

    OrderedDictionary<int, int> _stateData;
    OrderedSet<int> _dialogLockData;
    CommonDataPtr _anyData;
    OrderedDictionary<int, CommonDataPtr> _sceneData;
    OrderedDictionary<int, CommonDataPtr> _entityData;
    OrderedDictionary<int, CommonDataPtr> _littleGameData;
    std::vector<std::string> _recordChatList;
    OrderedDictionary<int, std::shared_ptr<PhotoData>> _photoData;
    int _currentLoadedSceneId = 0;
    std::string _saveTime;  ///< As `FormatSaveTime` writes it.
    CommonDataPtr _cameraData;
    int _focusPlayer = 0;
    CommonDataPtr _globalEventSceneData;
    CommonDataPtr _questData;
    CommonDataPtr _sceneRemoteData;
    bool _activeSwitchRole = false;
    bool _activeLight = false;
    PlantBag _bag;

    // Not saved
    std::unordered_map<int, BoxSaveDatas> _sceneBoxData;
    engine::Ref<SceneInfo> _globalEventScene;
    engine::Ref<SceneInfo> _currentSceneInfo;
    std::vector<Entity> _instanceEntity;
    /// Remembers more than the history holds.
    std::optional<std::unordered_set<std::string>> _repeatChat;
    engine::Ref<RoleController> _focusRole;
};

}  // namespace game
