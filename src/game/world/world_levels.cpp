/*
 * Takes a world through its levels: a new play-through starts in OnCreate, a saved one in Load,
 * and ReloadScene tears the level down and builds it again from the records. All three go through
 * LoadScene, which saves and removes the old level, restores or creates the new one and then
 * brings in its entities. The event level and the services, which are camera, quests and remote
 * commands, follow after it, since the camera's bound is checked against the current level. Saved
 * positions and bounds that lie outside the level give way to defaults.
 */
#include "engine/assets/template.h"
#include "game/core/camera/camera_bound.h"
#include "game/core/camera/game_camera.h"
#include "game/core/game_util.h"
#include "game/core/log.h"
#include "game/data/configs/config_mgr.h"
#include "game/data/configs/world_configs.h"
#include "game/data/records/common_data.h"
#include "game/data/records/read_warnings.h"
#include "game/entities/entity_component.h"
#include "game/entities/role_controller.h"
#include "game/scene/doors/scene_door.h"
#include "game/scene/scene_info.h"
#include "game/ui/panels/game_ui.h"
#include "game/world/game_manager.h"
#include "game/world/quest_mgr.h"
#include "game/world/scene_remote_mgr.h"
#include "game/world/try_load.h"
#include "game/world/world.h"

namespace game {
namespace {

/// Null, and logged, if the level cannot be made.
engine::Ref<SceneInfo> InstantiateScene(int sceneId) {
    // Once this has passed, the row, the template and its SceneInfo are known to exist, so they
    // are used below without a test.
    if (!World::CheckScene(sceneId)) {
        return nullptr;
    }
    const auto config = ConfigMgr::Instance().GetConfig<SceneConfig>(sceneId);
    const auto scene = GameUtil::CreatePrefab(config->path, nullptr)->GetComponent<SceneInfo>();
    scene->SetConfig(config);
    return scene;
}

/// `chapter` may be null.
engine::Vec2 StartPosition(const SceneInfo& scene, const ChapterConfig* chapter) {
    // A marker in the level wins over everything else.
    if (const auto marker = scene.CreatePosition()) {
        return marker->Position();
    }
    // The chapter's position means nothing in another level than its first.
    const bool isFirst = chapter && scene.Config()->id == chapter->default_scene;
    // If a chapter starts in level 10, level 12 uses its first door and level 10 the chapter's
    // position. Level 12 without doors still falls back to the chapter's position, and without a
    // chapter to the origin.
    if (!isFirst && !scene.Doors().empty()) {
        return scene.Doors().front()->GetTransform().Position();
    }
    return chapter ? engine::Vec2(chapter->init_pos_x, chapter->init_pos_y) : engine::Vec2();
}

/// Room enough for whatever stands at an edge of a level or leans over it, and no more. Levels
/// lie at the depth 0.
constexpr float kRoomAroundLevel = 3.0f;

bool IsInside(const engine::Rect& area, engine::Vec3 position) {
    // The margin for x and y is already in the area that PlayArea returns. The depth is not part
    // of a rectangle and is checked here: 2.5 passes, 3.5 does not.
    return area.Contains(engine::Vec2(position)) && std::abs(position.z) <= kRoomAroundLevel;
}

std::string TextOf(engine::Vec3 position) {
    return fmt::format("({}, {}, {})", position.x, position.y, position.z);
}

}  // namespace

bool World::CheckScene(int sceneId) {
    const auto config = ConfigMgr::Instance().GetConfig<SceneConfig>(sceneId);
    if (!config) {
        Log::Error(fmt::format("加载场景失败:{}", sceneId));
        return false;
    }
    const auto prefab = GameUtil::LoadPrefab(config->path);
    // Looks at the template's root, so the check does not have to instantiate the level.
    if (!prefab || !prefab->Root().GetComponent<SceneInfo>()) {
        Log::Waring(fmt::format("创建资源失败:{}", config->path));
        Log::Error(fmt::format("加载场景失败:{} {}", sceneId, config->path));
        return false;
    }
    return true;
}

bool World::CheckChapter(int chapterId) {
    const auto chapter = ConfigMgr::Instance().GetConfig<ChapterConfig>(chapterId);
    if (!chapter) {
        Log::Error(fmt::format("加载章节失败:{}", chapterId));
        return false;
    }
    return CheckScene(chapter->default_scene);
}

void World::OnCreate(int chapterId, std::optional<int> startSceneId) {
    if (!CheckChapter(chapterId)) {
        return;
    }
    const auto chapter = ConfigMgr::Instance().GetConfig<ChapterConfig>(chapterId);
    // Set directly, so no focus event is sent, and before the level loads, so that whatever asks
    // during loading sees the right id.
    _focusPlayer = chapter->default_role;
    LoadScene(startSceneId.value_or(chapter->default_scene));

    GetEntity(_focusPlayer, engine::Vec3(StartPosition(*_currentSceneInfo, chapter.get()), 0.0f));
    if (FocusRole() && !chapter->skin.empty()) {
        FocusRole()->SetSkin(chapter->skin);
    }
    // So that a reload before the first save finds the role in that skin.
    SaveCurrentEntity();

    CreateEventScene();
    GameCamera::Instance().SetCameraConf(_currentSceneInfo->CameraSizeId());
    GameUI::Show(kHudPanel);
}

bool World::Load() {
    // Each result is kept in its own variable. Joining the calls with && would skip the later ones
    // after the first failure.
    const bool isLevelRead = LoadScene(_currentLoadedSceneId);
    const bool isEventLevelRead = LoadEventScene();
    const bool areServicesRead = LoadServices();
    GameUI::Show(kHudPanel);
    return isLevelRead && isEventLevelRead && areServicesRead;
}

void World::Destroy(bool unloadScene) {
    // Saves nothing. With this reference gone, the next LoadScene has no old level to save, so the
    // records stay as they were last written.
    _currentSceneInfo = nullptr;
    DestroyEventScene();
    _focusRole = nullptr;
    _instanceEntity.clear();
    GameUI::Destroy(kHudPanel);
    if (unloadScene) {
        GameUtil::UnloadCurrentScene();
    }
    EventMgr::Send(EventList::UnLoadScene);
}

engine::Routine World::ReloadScene() {
    const int sceneId = _currentLoadedSceneId;
    GameUI::DestroyAll();
    // Drops the live state on purpose: LoadScene below then reads the last saved records instead
    // of overwriting them first.
    Destroy(true);
    co_await engine::NextFrame();

    LoadScene(sceneId);
    LoadEventScene();
    LoadServices();
    co_await engine::NextFrame();

    // The level's marker, if there is one, overrules the position saved for the focused role.
    if (const auto marker = _currentSceneInfo->CreatePosition(); marker && FocusRole()) {
        FocusRole()->GetTransform().SetPosition(marker->Position());
    }
    // Runs after LoadServices, so the level's default bound replaces the one restored with the
    // camera.
    if (const auto bound = _currentSceneInfo->DefaultCameraBound()) {
        bound->UpdateBound();
    }
    GameUI::Show(kHudPanel);
}

void World::CreateTopDownScene(int id) {
    GameManager::Instance().StartWorld(id, true);
}

int World::CurrentChapter() const {
    const auto config = ConfigMgr::Instance().GetConfig<SceneConfig>(_currentLoadedSceneId);
    return config ? config->chapter : 0;
}

bool World::LoadScene(int sceneId) {
    // Made before the old level is touched, so a failure leaves the old one in play.
    const engine::Ref<SceneInfo> scene = InstantiateScene(sceneId);
    if (!scene) {
        return false;
    }
    // Files the old level under _currentLoadedSceneId, which must therefore not change until this
    // is done. It also comes before the lookup below: loading the current level again finds the
    // state just saved.
    DestroyCurrentScene();
    _currentSceneInfo = scene;
    bool isRead = true;
    // A level never visited is set up from scratch. An entry that holds null leads to neither
    // creation nor loading, and counts as read.
    if (!_sceneData.Contains(sceneId)) {
        scene->Create();
    } else if (const CommonDataPtr record = _sceneData.Get(sceneId)) {
        isRead = TryLoad(record, *scene, scene->Config()->path);
    }
    scene->Initialize();
    // LoadEntityInScene picks the records by this id, and Adopt stamps it on them.
    _currentLoadedSceneId = sceneId;
    LoadEntityInScene();
    return isRead;
}

void World::DestroyCurrentScene() {
    if (_currentSceneInfo) {
        // Has to be first, as the records are taken from the live level and its entities.
        SaveCurrentScene();
        DestroyEntityInScene(false);
        _currentSceneInfo->Destroy();
        _currentSceneInfo = nullptr;
    }
}

void World::SaveCurrentScene() {
    if (_currentSceneInfo) {
        _sceneData.Set(_currentLoadedSceneId, CommonData::Save(*_currentSceneInfo));
    }
    SaveCurrentEntity();
}

void World::CreateEventScene() {
    // Replaces any earlier record, so a new play-through starts with an empty one even if the
    // event level cannot be made.
    _globalEventSceneData = CommonData::Create();
    if (InstantiateEventScene()) {
        _globalEventScene->Create();
        _globalEventScene->Initialize();
    }
}

bool World::LoadEventScene() {
    if (!InstantiateEventScene()) {
        return true;  // The content has none, which says nothing of the save.
    }
    const bool isRead = TryLoad(_globalEventSceneData, *_globalEventScene, "_globalEventSceneData");
    _globalEventScene->Initialize();
    return isRead;
}

bool World::InstantiateEventScene() {
    // The old event level goes first, so there are never two of them.
    DestroyEventScene();
    _globalEventScene = InstantiateScene(SceneInfo::kEventLevelId);
    return bool(_globalEventScene);
}

void World::DestroyEventScene() {
    // The member is emptied before the call, so a second call finds nothing to destroy.
    if (const auto scene = std::exchange(_globalEventScene, nullptr)) {
        scene->Destroy();
    }
}

bool World::LoadServices() {
    const bool isCameraRead = TryLoad(_cameraData, GameCamera::Instance(), "_cameraData");
    // Follows the camera's loading at once, since it corrects the bound that was just restored.
    KeepCameraInLevel();
    const bool areQuestsRead = TryLoad(_questData, QuestMgr::Instance(), "_questData");
    const bool areRemotesRead =
        TryLoad(_sceneRemoteData, SceneRemoteMgr::Instance(), "_sceneRemoteData");
    return isCameraRead && areQuestsRead && areRemotesRead;
}

engine::Vec3 World::DefaultPlace() const {
    // Needs a current level. The chapter may be null, which StartPosition allows for.
    const auto chapter = ConfigMgr::Instance().GetConfig<ChapterConfig>(CurrentChapter());
    return engine::Vec3(StartPosition(*_currentSceneInfo, chapter.get()), 0.0f);
}

std::optional<engine::Rect> World::PlayArea() const {
    std::optional<engine::Rect> area =
        _currentSceneInfo ? _currentSceneInfo->Bounds() : std::nullopt;
    if (area) {
        // A level from 0 to 20 gives an area from -3 to 23.
        area->min -= kRoomAroundLevel;
        area->max += kRoomAroundLevel;
    }
    return area;
}

void World::KeepInLevel(int entityId, CommonData& record) const {
    constexpr std::string_view kPosition = EntityComponent::kPositionKey;
    // A record without a position is left as it is.
    if (!_currentSceneInfo || !record.GetObject(kPosition)) {
        return;
    }
    const engine::Vec3 place = DefaultPlace();
    // One that is not finite is refused, and logged, as it is read.
    engine::Vec3 position = record.GetVector3(kPosition, place);
    // In a level from 0 to 20 along x, a saved x of 22 stays, while 24 is moved to the default
    // place. A level without bounds accepts every finite position.
    if (const auto area = PlayArea(); area && !IsInside(*area, position)) {
        ReadWarnings::Log(fmt::format("存档位置在场景之外:实体 {} 的 {} = {},改到场景的默认位置 {}",
                                      entityId, kPosition, TextOf(position), TextOf(place)));
        position = place;
    }
    // Written back in every case, so that the default also replaces a value that was refused while
    // reading.
    record.SetValue(kPosition, position);
}

void World::KeepCameraInLevel() const {
    GameCamera& camera = GameCamera::Instance();
    const engine::Rect bound = camera.Bound();
    const auto area = PlayArea();
    // Both corners inside mean that the whole bound is inside, as the area is a rectangle too.
    if (!area || (area->Contains(bound.min) && area->Contains(bound.max))) {
        return;
    }
    ReadWarnings::Log(
        fmt::format("存档镜头边界在场景之外:_bound = ({}, {}, {}, {}),改用场景的默认边界",
                    bound.min.x, bound.min.y, bound.Width(), bound.Height()));
    if (const auto own = _currentSceneInfo->DefaultCameraBound()) {
        own->UpdateBound();
    } else {
        // Without a default of the level's own, the camera is better off with no bound than with
        // one outside the level.
        camera.CancelBound();
    }
}

}  // namespace game
