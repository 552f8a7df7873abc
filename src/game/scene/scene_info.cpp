/*
 * Runs a level from its creation or loading through its frames to its destruction. Create, Load
 * and Initialize mostly set flags; Update turns these into hook calls on the registry's components
 * once the game is enabled and no longer loading. Saving writes the level's own flag, then the
 * components' records and the music, and loading reads them back the same way. Panel events
 * maintain a list of shown panels, and speech bubbles hide while it is not empty.
 */
#include "game/scene/scene_info.h"

#include "engine/assets/resource_store.h"
#include "engine/assets/template.h"
#include "engine/object/describe.h"
#include "engine/physics/collider.h"
#include "engine/render/light.h"
#include "game/boot/main_game.h"
#include "game/core/camera/camera_bound.h"
#include "game/core/log.h"
#include "game/core/sound/sound_mgr.h"
#include "game/data/configs/world_configs.h"
#include "game/data/records/common_data.h"
#include "game/scene/doors/scene_door.h"
#include "game/ui/panels/game_ui.h"
#include "game/world/game_manager.h"

namespace game {
namespace {

constexpr std::string_view kDialoguePanel = "DialogueSkins/DialoguePanel";
constexpr std::string_view kSlowTransitionPanel = "TransitionPanel_2";

/// While this global state is 1, loading a level leaves the music as it is.
constexpr int kKeepMusicState = 30042;

// The listed panels are matched by UI name, the slow transition by the name of its object.
bool HidesBubbles(const BaseUI& panel) {
    constexpr std::string_view kPanels[] = {
        "TabPanel",        kDialoguePanel,  "ArchivesPanel", "ExitPanel",
        "TransitionPanel", "GameOverPanel", "ItemTipsPanel", "DialogueRecordPanel",
    };
    return std::ranges::count(kPanels, panel.UIName()) > 0 ||
           panel.Owner().Name() == kSlowTransitionPanel;
}

// Called on creation, after loading and in every Update, so a light level set elsewhere lasts
// until the next of these calls at most.
void PutOutAmbientLight() {
    engine::Service<engine::AmbientLight>().intensity = 0.0f;
}

std::vector<engine::Ref<SceneDoor>> DoorsBelow(const engine::SceneObject& root) {
    return root.GetComponentsInChildren<SceneDoor>(engine::Inactive::Include);
}

}  // namespace

void SceneInfo::Describe(engine::Type<SceneInfo>& type) {
    type.Field("_defaultCameraBound", &SceneInfo::_defaultCameraBound)
        .Field("_cameraSizeId", &SceneInfo::_cameraSizeId)
        .Field("_runMode", &SceneInfo::_runMode)
        .Field("_createPosition", &SceneInfo::_createPosition)
        .Field("_sceneComponents", &SceneInfo::_sceneComponents)
        .Field("_doors", &SceneInfo::_doors)
        .Field("_canUseLight", &SceneInfo::_canUseLight)
        .Field("_canSwitchRole", &SceneInfo::_canSwitchRole)
        .Field("LoadActionID", &SceneInfo::LoadActionID)
        .Method("ForceInitInput", &SceneInfo::ForceInitInput)
        .Method("DisablePlayerSwitch", &SceneInfo::DisablePlayerSwitch)
        .Method("EnablePlayerSwitch", &SceneInfo::EnablePlayerSwitch);
}

void SceneInfo::Create() {
    // Only marks the visit; OnCreate is called on the components from Update.
    _isCreating = true;
    PutOutAmbientLight();
}

void SceneInfo::Initialize() {
    // The talk of a level opens without a wait. A campaign may have no talk at all.
    if (!GameUI::IsShown(kDialoguePanel) &&
        engine::Resources().Exists<engine::Template>(
            fmt::format("{}/{}", GameUI::DefaultPath, kDialoguePanel))) {
        GameUI::InitUI(kDialoguePanel);
    }
    // The components' OnInitialize waits for Update, because the game may still be loading here.
    // The scene event below is therefore sent before those hooks run.
    _isInitializing = true;
    // The event level lives beside the current one and must not replace its run mode or camera
    // bound.
    if (!IsEventLevel()) {
        GameState::Flags().RunMode = _runMode;
        if (_defaultCameraBound) {
            _defaultCameraBound->UpdateBound();
        }
    }
    EventMgr::Send(EventList::TriggerSceneEvent, LoadActionID);
    MainGame::Clear();
}

void SceneInfo::Destroy() {
    engine::Destroy(Owner());
}

std::optional<engine::Rect> SceneInfo::Bounds() const {
    std::optional<engine::Rect> bounds;
    const auto cover = [&](const engine::Rect& rect) {
        bounds = bounds ? bounds->Union(rect) : rect;
    };
    for (const auto& bound :
         Owner().GetComponentsInChildren<CameraBound>(engine::Inactive::Include)) {
        // A camera bound's rectangle is relative to its object: at origin (10, 0), corners (-5,
        // -3) and (5, 3) become (5, -3) and (15, 3). Collider bounds are used as they come.
        const engine::Vec2 origin = bound->GetTransform().Position();
        cover({origin + bound->Rect().min, origin + bound->Rect().max});
    }
    for (const auto& collider : Owner().GetComponentsInChildren<engine::Collider>()) {
        cover(collider->Bounds());
    }
    return bounds;
}

// Passes over null doors, and returns the first match if several objects share the name.
engine::Ref<SceneDoor> SceneInfo::FindDoor(std::string_view name) const {
    const auto found = std::ranges::find_if(
        _allDoors, [&](const auto& door) { return door && door->Owner().Name() == name; });
    return found == _allDoors.end() ? nullptr : *found;
}

// Takes its strings by value, so OnLoadAfter can pass the members that are assigned here.
void SceneInfo::PlayBackground(std::string eventPath, std::string paramName, float value) {
    constexpr int kColorStyle = 3;

    _background = std::move(eventPath);
    _param = std::move(paramName);
    _value = value;
    SoundMgr::Instance().PlayBackground(_background, _param, _value);
    Log::Info(fmt::format("设置背景音乐:{0} {1}=>{2}", _background, _param, _value), nullptr,
              kColorStyle);
}

void SceneInfo::ForceInitInput() {
    GameState::Flags().IsLoading = false;
    GameState::ForceEnabledControl();
}

void SceneInfo::DisablePlayerSwitch(const std::string& token) {
    GameState::DisableSwitchRole(token);
}

void SceneInfo::EnablePlayerSwitch(const std::string& token) {
    GameState::EnableSwitchRole(token);
}

bool SceneInfo::RefreshScene() {
    // Done in its own statement so that both refreshes run; inside the || a changed registry would
    // skip the doors.
    const bool doorsChanged = RefreshDoors();
    return _registry.Refresh(Owner()) || doorsChanged;
}

void SceneInfo::Save(CommonData& data) {
    // Update clears the flag when it calls OnCreate. A level saved before that still gets the call
    // after loading, and one saved later does not get it again.
    data.SetValue("_isCreating", _isCreating);
}

void SceneInfo::OnSaveAfter(CommonData& data) {
    _registry.Save(data);
    // The event level has no music of its own to keep, so its record has no such keys and
    // OnLoadAfter does not look for them.
    if (!IsEventLevel()) {
        data.SetValue("Background", _background);
        data.SetValue("BackgroundParam", _param);
        data.SetValue("BackgroundValue", _value);
    }
}

void SceneInfo::Load(const CommonData& data) {
    _isCreating = data.GetBool("_isCreating", _isCreating);
}

void SceneInfo::OnLoadAfter(const CommonDataPtr& data) {
    if (!data) {
        return;
    }
    _registry.Load(*data);
    if (!IsEventLevel()) {
        // Remembered even while other music is kept, or the next save would lose the level's own.
        _background = data->GetString("Background");
        _param = data->GetString("BackgroundParam");
        _value = data->GetFloat("BackgroundValue");
        if (GameManager::Instance().GetGlobalState(kKeepMusicState) != 1) {
            PlayBackground(_background, _param, _value);
        }
    }
    PutOutAmbientLight();
}

void SceneInfo::OnFieldsSet() {
    // Rebuilt from the listed fields, which stay as they were. Doors listed in the template take
    // precedence; with an empty list, all doors below the level are taken, inactive ones included.
    _registry = SceneRegistry(Owner(), _sceneComponents);
    _allDoors = _doors.empty() ? DoorsBelow(Owner()) : _doors;
}

void SceneInfo::OnEnable() {
    // The slow transition may already be showing before the listeners below exist, so its show
    // event would be missed; it is entered by hand.
    if (GameUI::IsShown(kSlowTransitionPanel)) {
        _disableDiaUIs.push_back(GameUI::FindUI(kSlowTransitionPanel));
    }
    using Panel = engine::Ref<BaseUI>;
    AddGlobalEvent(EventList::OnUIShow,
                   EventCallback::Of<Panel>([this](Panel panel) { OnUIShow(panel); }));
    AddGlobalEvent(EventList::OnUIHide,
                   EventCallback::Of<Panel>([this](Panel panel) { OnUIHide(panel); }));
}

void SceneInfo::Update() {
    PutOutAmbientLight();
    // Flags set by Create and Initialize stay pending through this return, so no hook is lost
    // while the game is loading or disabled.
    if (!GameState::IsEnabledGame() || GameState::Flags().IsLoading) {
        return;
    }
    // In the first running frame of a new level the order is OnCreate, OnInitialize, OnUpdate,
    // each for all components before the next begins.
    if (std::exchange(_isCreating, false)) {
        _registry.CallAll(&BaseSceneComponent::OnCreate);
    }
    if (std::exchange(_isInitializing, false)) {
        _isInitialized = true;
        _registry.CallAll(&BaseSceneComponent::OnInitialize);
        EventMgr::Send(EventList::UpdatePlayerTrigger);
    }
    if (_isInitialized) {
        _registry.CallAll(&BaseSceneComponent::OnUpdate);
    }
}

void SceneInfo::OnDestroy() {
    // Takes down the dialogue panel that Initialize may have opened ahead of time.
    GameUI::Destroy(kDialoguePanel);
    BaseMono::OnDestroy();
}

bool SceneInfo::IsEventLevel() const {
    // A level without a config counts as an ordinary one, so SetConfig has to come before
    // Initialize, saving and loading.
    return _config && _config->id == kEventLevelId;
}

bool SceneInfo::RefreshDoors() {
    const std::size_t removed = std::erase(_allDoors, nullptr);
    for (std::size_t i = 0; i < removed; ++i) {
        Log::Info("删除门");
    }
    // Counted after the removal, so a swap is noticed: of three doors one goes and one is new,
    // giving 1 removed, 2 kept and 3 at the end. Comparing only the totals would show no change.
    const std::size_t kept = _allDoors.size();
    for (const engine::Ref<SceneDoor>& door : DoorsBelow(Owner())) {
        if (std::ranges::count(_allDoors, door) == 0) {
            _allDoors.push_back(door);
            Log::Info(fmt::format("添加门:{0}", door->DebugName()));
        }
    }
    return removed > 0 || _allDoors.size() > kept;
}

void SceneInfo::OnUIShow(engine::Ref<BaseUI> panel) {
    if (panel && HidesBubbles(*panel)) {
        _disableDiaUIs.push_back(panel);
    }
}

void SceneInfo::OnUIHide(engine::Ref<BaseUI> panel) {
    // Panels that do not hide bubbles are simply not found. One hide removes one entry, matching
    // the one that a show adds.
    if (const auto found = std::ranges::find(_disableDiaUIs, panel);
        found != _disableDiaUIs.end()) {
        _disableDiaUIs.erase(found);
    }
}

}  // namespace game
