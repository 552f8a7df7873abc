#pragma once

#include "game/scene/actions/action_list.h"
#include "game/scene/base_scene_component.h"
#include "game/scene/triggers/blockable_trigger.h"

namespace game {

class SceneItem;

/// Opens when it is operated and closes when the role walks away. Nothing of it is saved.
class BoxTrigger final : public BaseSceneComponent, public BlockableTrigger {
public:
    static void Describe(engine::Type<BoxTrigger>& type);

    void OnInitialize() override;

    void OnEnter() override;
    void OnExit() override;
    void DoOperation(engine::Ref<RoleController> role) override;
    bool CanOperation() const override;

    bool IsPlayerEnter() const { return _isPlayerEnter; }

private:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    engine::Ref<SceneItem> _sceneItem;
    bool _useTips = true;
    int _tipsId = 0;
    int _tipsTitle = 0;
    bool _useOutline = true;
    ActionList _open;
    ActionList _close;

    bool _isOpen = false;
    bool _isPlayerEnter = false;
};

/// Runs one list when the first pushable box comes into its area, and another when none is left.
class BoxCheck final : public engine::Component, public engine::TriggerListener {
public:
    static void Describe(engine::Type<BoxCheck>& type);

private:
    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    ActionList _onEnter;
    ActionList _onExit;
    std::vector<engine::InstanceId> _boxCount;
};

}  // namespace game
