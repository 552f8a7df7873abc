#pragma once

#include "game/scene/base_scene_component.h"
#include "game/scene/triggers/blockable_trigger.h"

namespace game {

class SceneItem;

/// The base of small operated objects. It presents itself with the `SceneItem` beside it.
class SimpleSceneHandle : public BaseSceneComponent, public BlockableTrigger {
public:
    static void Describe(engine::Type<SimpleSceneHandle>& type);

    void OnEnter() override { ShowTips(_triggerTips, _triggerTipsTitle); }
    void OnExit() override { HideTips(); }
    void DoOperation(engine::Ref<RoleController> role) override;
    bool CanOperation() const override { return !IsBlocked(); }

    /// A tap on the bubble operates it without asking the role.
    void ShowTips(int tipsId, int title);
    void HideTips();

protected:
    virtual void OnOperation(engine::Ref<RoleController> /*role*/) {}

    /// An override must call it.
    void Awake() override;

private:
    int _triggerTips = 0;
    int _triggerTipsTitle = 0;
    engine::Ref<SceneItem> _sceneItem;
};

}  // namespace game
