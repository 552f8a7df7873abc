#pragma once

#include "game/data/records/save_hooks.h"
#include "game/scene/base_scene_component.h"
#include "game/scene/triggers/blockable_trigger.h"

namespace game {

class SceneItem;

/// Starts one conversation the first time and another ever after. Only the first has a prompt.
class SceneDialogTrigger final : public BaseSceneComponent,
                                 public BlockableTrigger,
                                 public ICustomSave {
public:
    static void Describe(engine::Type<SceneDialogTrigger>& type);

    void OnEnter() override;
    void OnExit() override;
    void DoOperation(engine::Ref<RoleController> role) override;
    bool CanOperation() const override { return !IsBlocked() && !_isRunning; }

    void Save(CommonData& data) override;
    void Load(const CommonData& data) override;

private:
    std::string _title;  ///< Its caption in a level editor.
    int _dialog = 0;
    int _dialog2 = 0;
    bool _useTips = false;
    int _tipsIcon = 0;
    int _tipsTitle = 0;
    bool _useOutline = true;
    engine::Ref<SceneItem> _sceneItem;

    bool _isFirst = true;
    bool _isRunning = false;
};

}  // namespace game
