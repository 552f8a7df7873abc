#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/rect.h"
#include "game/core/game_state.h"
#include "game/data/records/save_hooks.h"
#include "game/scene/scene_registry.h"

namespace game {

class BaseUI;
class CameraBound;
class SceneDoor;
struct SceneConfig;

/// The root of a level: its settings, its music, and the registry of its scripted objects.
///
/// The world gives it its row, then calls `Create` or loads its record with `CommonData::Load`,
/// then calls `Initialize`. The objects' hooks follow in the first frame in which the game runs.
class SceneInfo final : public BaseMono,
                        public ICustomSave,
                        public ISaveCallback,
                        public ILoadCallback {
public:
    using SceneData = game::SceneData;

    /// The level of global events, which lives beside the current one.
    static constexpr int kEventLevelId = 1000;

    static void Describe(engine::Type<SceneInfo>& type);

    /// Marks the first visit.
    void Create();
    void Initialize();
    void Destroy();

    const std::shared_ptr<const SceneConfig>& Config() const { return _config; }
    void SetConfig(std::shared_ptr<const SceneConfig> config) { _config = std::move(config); }

    engine::Ref<CameraBound> DefaultCameraBound() const { return _defaultCameraBound; }
    /// What the level covers: its camera bounds and its colliders. Absent if it has neither.
    std::optional<engine::Rect> Bounds() const;
    int CameraSizeId() const { return _cameraSizeId; }
    /// Where the player starts; may be null.
    engine::Ref<engine::Transform> CreatePosition() const { return _createPosition; }
    bool CanUseLight() const { return _canUseLight; }
    bool CanSwitchRole() const { return _canSwitchRole; }
    bool IsCreating() const { return _isCreating; }

    const std::vector<engine::Ref<SceneDoor>>& Doors() const { return _allDoors; }
    /// By the name of its object.
    engine::Ref<SceneDoor> FindDoor(std::string_view name) const;

    const std::vector<SceneData>& SceneComponents() const { return _registry.Entries(); }
    template <class T>
    engine::Ref<T> FindSceneComponent(std::string_view guid) const {
        return _registry.Find(guid).As<T>();
    }

    /// The shown panels during which the level's speech bubbles hide.
    int DisableDiaUICount() const { return static_cast<int>(_disableDiaUIs.size()); }
    bool DisableDia() const { return !_disableDiaUIs.empty(); }

    /// The level remembers its music, and plays it again when its record is loaded.
    void PlayBackground(std::string eventPath, std::string paramName, float value);

    void ForceInitInput();
    void DisablePlayerSwitch(const std::string& token);
    void EnablePlayerSwitch(const std::string& token);

    /// For a level editor: brings the doors and the registry up to date with the objects below,
    /// and returns whether anything changed.
    bool RefreshScene();

    void Save(CommonData& data) override;
    void OnSaveAfter(CommonData& data) override;
    void Load(const CommonData& data) override;
    void OnLoadAfter(const CommonDataPtr& data) override;

    int LoadActionID = 0;  ///< The scene event that every `Initialize` sends.

private:
    void OnFieldsSet() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override { RemoveGlobalEvent(); }
    void OnDestroy() override;

    bool IsEventLevel() const;
    bool RefreshDoors();
    void OnUIShow(engine::Ref<BaseUI> panel);
    void OnUIHide(engine::Ref<BaseUI> panel);

    engine::Ref<CameraBound> _defaultCameraBound;
    int _cameraSizeId = 1;
    GameState::RunModeEnum _runMode = GameState::RunModeEnum::None;
    engine::Ref<engine::Transform> _createPosition;
    bool _canUseLight = false;
    bool _canSwitchRole = false;

    // What the template lists is kept apart from what is derived, so that a level which starts
    // from another's template derives afresh.
    std::vector<SceneData> _sceneComponents;
    std::vector<engine::Ref<SceneDoor>> _doors;
    SceneRegistry _registry;
    std::vector<engine::Ref<SceneDoor>> _allDoors;

    std::shared_ptr<const SceneConfig> _config;
    bool _isCreating = false;
    bool _isInitializing = false;
    bool _isInitialized = false;
    std::vector<engine::Ref<BaseUI>> _disableDiaUIs;

    std::string _background;
    std::string _param;
    float _value = 0.0f;
};

}  // namespace game
