#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/vector.h"
#include "game/core/singles/single_mono.h"
#include "game/data/records/ordered_collections.h"
#include "game/data/records/save_hooks.h"
#include "game/world/archives_data.h"
#include "game/world/travel/teleport_request.h"

namespace game {

class EntityComponent;
class SceneInfo;
class World;

/// The layout of a phone's on-screen controls.
enum class MobileSetting { Normal, BoxGame, HideState };
void DescribeEnum(engine::Enum<MobileSetting>& type);

/// Why a save could not be taken up, which the player is told.
enum class SaveDamage {
    UnknownLevel,    ///< It was made in a level that the game does not have.
    LostRole,        ///< The focused role is nowhere that the game has.
    DamagedRecords,  ///< One of its records cannot be read.
};

/// The keys that an automatic save has besides those of its world.
namespace save_entry {
constexpr std::string_view kSavePoint = "SavePoint";
constexpr std::string_view kVersion = "Version";
constexpr std::string_view kChapter = "Chapter";
constexpr std::string_view kPhoto = "Photo";
constexpr std::string_view kPhotoWidth = "Photo_Width";
constexpr std::string_view kPhotoHeight = "Photo_Height";
}  // namespace save_entry

/// Runs play-throughs. It owns the current world and what the selected profile keeps beyond it:
/// the saves, the archives and the unlocked chapters. Without a world, whatever is asked of it
/// reads as 0 or null, and whatever would change it is ignored.
class GameManager final : public SingleMono<GameManager>, public ICustomSave {
public:
    using Action = std::function<void()>;

    static constexpr std::string_view WORLD_DATA = "world_data";
    static constexpr std::string_view GAME_WORLD_DATA = "game_world_data";
    static constexpr int kFirstChapter = 101;

    // The world

    bool IsPlaying() const { return _currentWorld != nullptr; }
    std::shared_ptr<World> CurrentWorld() const { return _currentWorld; }
    /// Null in a scene game too.
    engine::Ref<SceneInfo> CurrentScene() const;
    CommonDataPtr AnyData() const;

    int GetGlobalState(int stateId) const;
    void SetGlobalState(int stateId, int value);
    void GainGlobalState(int stateId, int value);
    CommonDataPtr GetLittleGameData(int id) const;
    void SetLittleGameData(int id, CommonDataPtr record);

    /// Items are those of the focused role. A negative count takes away.
    int GetItemCount(int itemId) const;
    void GainItemCount(int itemId, int count);

    engine::Ref<EntityComponent> CreateEntity(int entityId, engine::Vec3 position);
    engine::Ref<EntityComponent> FindEntityInstance(int id) const;
    void MoveEntityToTargetScene(int entityId, int targetSceneId, engine::Vec3 position);
    /// Takes it out of every level, but keeps its record.
    void HideEntity(int id);

    /// Opens the gates of play a moment from now, whoever holds them.
    void ForceDelayInitControl();

    // The profile and its saves (game_manager_saves.cpp)

    /// Takes up the selected profile.
    void LoadOrCreateWorldData();
    /// Throws a `ReadFailure` for a profile whose record this cannot take up. For
    /// `ProfileData::CheckProfilesWith`.
    static void CheckProfile(const CommonData& profile);
    ArchivesData& GetArchivesData() { return _archivesData; }
    void UnlockChapter(int id) { _chapterUnlock.Add(id); }
    bool IsUnlockChapter(int id) const;

    /// Oldest first, and at most one for each save point.
    const std::vector<CommonDataPtr>& AutoSaveWorldData() const { return _autoSaveWorldData; }
    const CommonDataPtr& ManualSaveWorldData() const { return _manualSaveWorldData; }
    bool IsObsoleteSavePoint(int id) const { return _obsoleteSavePoint.Contains(id); }
    /// The newest automatic save whose save point is not obsolete.
    CommonDataPtr FindAvailableWorld() const;
    /// The same among those older than that one. Null also if that one is not in the list.
    CommonDataPtr FindAvailableWorldBefore(const CommonDataPtr& entry) const;

    /// These two ask for a save, which is made once the player is in control.
    void AutoSaveWorld(int savePoint) { _autoSavePoint = savePoint; }
    void ManualSaveWorld() { _isManualSave = true; }
    /// Saves a scene game without that wait. Loading the save leads to level `gameSceneID`.
    void SetScneGameSaveWorld(int savePoint, int gameSceneID);
    /// Stores its record in the profile and writes the files. False if that failed, which the
    /// player is then told.
    bool SaveAndWrite();
    /// What the game camera sees, as a PNG file.
    static std::string Capture(int width, int height);

    void Save(CommonData& data) override;
    void Load(const CommonData& data) override;

    // Starting and ending play-throughs (game_manager_flow.cpp)

    /// A new game, with the chapter's card unless `banChapter`.
    void StartWorld(int chapter, bool banChapter = false);
    /// For development: a new game in any level, as the role of its chapter and without the card.
    void StartWorldInScene(int sceneId);
    /// Continues the newest usable save, or else starts the first chapter.
    void LoadWorld();
    /// A save that cannot be taken up leads to the start menu, which then offers the one before.
    void LoadWorldFromData(CommonDataPtr world);
    /// The world stays current until it is replaced.
    void DestroyWorld();
    void ReloadScene();
    void ExitToStartPanel(bool save, bool exitApp = false);
    /// The same from a scene game, whose save leads to level `sceneGameID`.
    void SceneExit(bool save, int sceneGameID, bool exitApp = false);

    /// Calls `before` and then `action` while the game is paused and the screen covered.
    void Transition(Action action, Action before = {});

    // Changing levels (game_manager_travel.cpp)

    void TeleportScene(TeleportRequest request);
    /// With the loading screen.
    void TeleportScene(int id, std::string targetDoorName);
    void TeleportScene(int id, std::string targetDoorName, std::string_view currentDoorName,
                       bool useLoading, RoleVisibleState state, int loadingConfig);
    /// Without doors, and without the followers.
    void SwitchScene(int id, engine::Vec3 playerPosition, bool useTranslate);

    // Scene games, which take the place of the level (game_manager_travel.cpp)

    engine::Ref<engine::SceneObject> SceneGame() const { return _sceneGame; }
    void OpenSceneGame(int id);
    void ReloadBossScene(int state) { OpenSceneGame(state); }
    void ReloadSceneGame() { OpenSceneGame(_curSceneGameId); }
    /// Back to the level that it replaced.
    void ExitSceneGame();
    void SceneGameTeleportScene(int sceneId, std::string targetDoorName, bool useLoading,
                                RoleVisibleState tips, int loadingConfig, int useChapterId);
    void DestoryCurSceneGame();

    CommonDataPtr Data;  ///< The selected profile's record `WORLD_DATA`.
    MobileSetting CurSettingCode = MobileSetting::Normal;

private:
    friend class Teleport;

    static constexpr int kNoSavePoint = -1;

    void OnAwake() override;
    void Update() override;

    engine::Routine EnableControlSoon();

    void ResetProfileState();
    void CancelSaveRequests();
    /// `gameSceneID` is for a save in a scene game.
    engine::Routine RunAutoSave(int savePoint, std::optional<int> gameSceneID);
    engine::Routine RunManualSave();
    void AddAutoSave(CommonDataPtr entry);
    void StoreInProfile();

    void Transition(engine::Routine work);
    engine::Routine RunInTransition(engine::Routine work, float lingerSeconds);
    engine::Routine RunStart(int chapter, bool banChapter, std::optional<int> startSceneId);
    engine::Routine RunContinue();
    engine::Routine RunLoad(CommonDataPtr world);
    engine::Routine RunExit(bool save, std::optional<int> sceneGameID, bool exitApp);
    engine::Routine LeaveWorld(bool releaseAssets, bool exitApp);
    /// Destroys the panels, and the world too if it still has a level.
    engine::Routine ClearStage();
    std::shared_ptr<World> ReplaceWorld();
    void BeginNewGame(int chapter, std::optional<int> startSceneId = {});
    engine::Routine EnterSave(CommonDataPtr world);
    std::optional<SaveDamage> TryResume(const CommonData& save);
    engine::Routine RefuseDamagedSave(CommonDataPtr save, SaveDamage damage);

    void ReplaceLevelBySceneGame(int id);
    void ReplaceSceneGameByLevel();
    engine::Routine RunSceneGameTeleport(TeleportRequest request);

    std::vector<CommonDataPtr> _autoSaveWorldData;
    OrderedSet<int> _obsoleteSavePoint;
    OrderedSet<int> _usedSavePoint;
    CommonDataPtr _manualSaveWorldData;
    ArchivesData _archivesData;
    OrderedSet<int> _chapterUnlock;

    std::shared_ptr<World> _currentWorld;
    int _autoSavePoint = kNoSavePoint;  ///< Pending, if above 0.
    bool _isManualSave = false;
    engine::Ref<engine::SceneObject> _sceneGame;
    int _curSceneGameId = 0;
};

}  // namespace game
