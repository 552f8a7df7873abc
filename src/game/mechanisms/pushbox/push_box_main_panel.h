#pragma once

#include <vector>

#include "engine/object/routine.h"
#include "game/ui/panels/additive_ui.h"

namespace engine {
class Animator;
class Button;
class CanvasGroup;
class SceneObject;
class Transform;
}  // namespace engine

namespace game {

struct KeyEventData;

/// The HUD of a push-box scene game: the roles' portraits, the switch button, the focused role's
/// items and the control hints.
class PushBoxMainPanel final : public AdditiveUI {
public:
    static void Describe(engine::Type<PushBoxMainPanel>& type);

    bool ShowOrHideDisableInput() const override { return false; }

    /// Hands the focus to the other role, as the switch key does.
    void Switch();
    void EnableSwitch();
    void SwitchUI2();
    void RefreshItem();
    /// The icons of the item bar.
    const std::vector<engine::Ref<engine::SceneObject>>& ItemIcons() const { return _items; }

protected:
    void OnCreate() override;
    void OnShow() override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void OnGameKey(const KeyEventData& key);
    engine::Routine RunSwitch();

    std::vector<engine::Ref<engine::Animator>> _animators;
    engine::Ref<engine::Button> _switchBtn;
    engine::Ref<engine::SceneObject> _switchMain;
    engine::Ref<engine::Transform> _itemParent;
    std::vector<engine::Ref<engine::SceneObject>> _items;
    engine::Ref<engine::SceneObject> _itemMain;
    engine::Ref<engine::SceneObject> GameControlUI_1;
    engine::Ref<engine::SceneObject> GameControlUI_2;
    engine::Ref<engine::SceneObject> GameControlUI_All;
    std::vector<int> _listeners;
    engine::Ref<engine::CanvasGroup> _group;  ///< Of the whole panel, if it has one.
};

}  // namespace game
