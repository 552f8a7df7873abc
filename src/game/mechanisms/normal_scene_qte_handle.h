#pragma once

#include "engine/assets/asset.h"
#include "game/scene/actions/action_list.h"
#include "game/scene/props/scene_item.h"
#include "game/scene/triggers/blockable_trigger.h"

namespace engine {
class Animator;
class Template;
template <class E>
class Enum;
}  // namespace engine

namespace game {

class SceneEventDefineComponent;
class TriggerFMOD;

/// A lighter timing device: the role's own timing action (`SceneQTEAction`) works it. On success it
/// sends its scene events and disappears; let go, it can be worked again after a moment.
class NormalSceneQTEHandle final : public SceneItem, public BlockableTrigger {
public:
    /// The side that the role faces when it lets go; `def` leaves it as it is.
    enum class Setdir { left = -1, def = 0, right = 1 };

    static constexpr float kCooldown = 0.5f;

    static void Describe(engine::Type<NormalSceneQTEHandle>& type);

    void OnEnter() override;
    void OnExit() override;
    void DoOperation(engine::Ref<RoleController> role) override;
    bool CanOperation() const override { return !IsBlocked() && _cd <= 0.0f; }

    float Navigation() const { return _navigation; }
    const std::string& RoleQteName() const { return _roleQTEName; }
    float Duration() const { return _duration; }
    int TriggerTipsTitle() const { return _triggerTipsTitle; }
    const engine::Asset<engine::Template>& OverEffect() const { return _overEffect; }
    engine::Ref<TriggerFMOD> QTEtriggerFMOD() const { return _qteTriggerFMOD; }

    /// On the device's own animator, if it has one.
    void Play(std::string_view state) const;
    /// Turns the role that works it to `StopRight`.
    void SetDir() const;
    /// Success.
    void DoAction();
    /// Let go.
    void DoCancel();

private:
    void Awake() override;
    void FixedUpdate() override;
    void HidePrompt();

    engine::Ref<engine::Animator> _animator;
    int _triggerTips = 0;
    int _triggerTipsTitle = 0;
    float _duration = 1.0f;
    float _navigation = 0.1f;
    std::string _roleQTEName;
    engine::Asset<engine::Template> _overEffect;
    Setdir StopRight = Setdir::def;
    int _finishSceneEventId = 0;
    engine::Ref<SceneEventDefineComponent> _sceneEvent;
    ActionList _cancel;
    float _cd = 0.0f;
    engine::Ref<TriggerFMOD> _qteTriggerFMOD;  ///< The sound of the work, if any.
    engine::Ref<RoleController> _curRole;
};

void DescribeEnum(engine::Enum<NormalSceneQTEHandle::Setdir>& type);

}  // namespace game
