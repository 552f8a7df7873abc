#pragma once

#include <functional>

#include "engine/object/component.h"
#include "game/mechanisms/pushbox/push_box_action.h"
#include "game/scene/actions/action_list_of.h"
#include "game/scene/actions/conditions.h"

namespace engine {
class Collider;
}

namespace game {

class PlayerController;
class SceneItem;

/// The interactable of a push-box room. The focused role that stands in it selects it; the
/// interact key, or a tap on its bubble, runs its list, or its fail list where its condition does
/// not hold.
class Trigger final : public engine::Component {
public:
    static void Describe(engine::Type<Trigger>& type);

    int GetPriority() const { return 0; }
    bool CanOperation() const;
    void DoOperation(engine::Ref<PlayerController> role);
    void OnEnter();
    void OnExit();

    void DoTrigger();
    void ShowTips(std::function<void()> onTap);
    void HideTips();
    void ShowOutline();
    void HideOutline();

    bool IsSpent() const { return isOnce && _onlyOnce; }
    bool IsSelected() const { return _isEnterState; }

private:
    void Awake() override;
    void Update() override;

    static bool IsFocusedRoleFrozen();

    bool _useTips = true;
    int _tipsId = 0;
    int _tipsTitle = 0;
    bool _disableController = false;
    bool _useOutline = true;
    engine::Ref<SceneItem> _sceneItem;
    ConditionGroupDirect _condition;
    ActionListOf<PushBoxAction> _onTrigger;
    bool _hasFail = false;
    ActionListOf<PushBoxAction> _onFailTrigger;
    bool _onlyOnce = false;
    bool isOnce = false;
    bool _isEnterState = false;
    bool _TipOpen = false;
    bool banPlayer = false;
    bool forceClose = false;
    engine::Ref<engine::Collider> _collider;
};

}  // namespace game
