#pragma once

#include <optional>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/object/routine.h"
#include "engine/object/scene_object.h"
#include "game/data/records/save_hooks.h"
#include "game/scene/actions/action_list.h"
#include "game/scene/base_scene_component.h"
#include "game/scene/props/scene_item.h"
#include "game/scene/triggers/player_scene_trigger.h"

namespace engine {
class BoxCollider;
class Template;
class Transform;
template <class E>
class Enum;
}  // namespace engine

namespace game {

class SceneBox;

/// The layer of what stops a pushed box: a wall that only boxes run into.
constexpr int kBoxObstacleLayer = 20;
constexpr engine::LayerMask kBoxObstacleMask = 1u << kBoxObstacleLayer;

/// A grip on one side of a box. Operating it puts the role into its push-box action.
class SceneBoxHandle final : public SceneItem, public IPlayerSceneTrigger {
public:
    /// The side of the box at which the role stands.
    enum class DirectionEnum { Left, Right };

    static void Describe(engine::Type<SceneBoxHandle>& type);

    engine::Ref<SceneBox> Box() const { return _box; }
    DirectionEnum Direction() const { return _direction; }
    /// The effect that a moving box raises.
    const engine::Asset<engine::Template>& Effect() const { return _effect; }
    /// The least and the most seconds between two effects.
    engine::Vec2 Range() const { return _range; }

    /// Whether the box, moving that way, is about to run into something that stops boxes.
    bool IsObstacle(float x) const;

    void OnEnter() override;
    void OnExit() override;
    void DoOperation(engine::Ref<RoleController> role) override;
    int GetPriority() const override { return _priority; }
    /// A grip needs room behind it for the role that pulls.
    bool CanOperation() const override;

private:
    engine::Ref<SceneBox> _box;
    DirectionEnum _direction = DirectionEnum::Left;
    int _priority = 2;
    int _triggerTips = 0;
    int _triggerTipsTitle = 0;
    engine::Asset<engine::Template> _effect;
    engine::Vec2 _range{0.1f, 0.5f};
    float _safeDistance = 0.3f;
    engine::Ref<RoleController> _current;  ///< Not used.
};

void DescribeEnum(engine::Enum<SceneBoxHandle::DirectionEnum>& type);

/// A box that the roles can push and pull by its grips (`SceneBoxHandle`). Its object is tagged
/// `kBoxTag`. A box that reaches one of its goals is finished: its finish list runs, its grips go
/// and `_trigger` is switched off.
class SceneBox final : public BaseSceneComponent, public ICustomSave {
public:
    static void Describe(engine::Type<SceneBox>& type);

    engine::Ref<engine::BoxCollider> Collider() const { return _collider; }
    /// It blocks the triggers that it stands in, unless theirs is higher.
    int Priority() const { return _priority; }
    /// The goals that are set, `_target` first.
    std::vector<engine::Ref<engine::Transform>> Targets() const;
    float Range() const { return _range; }
    float Distance() const { return _distance; }
    float Distance2() const { return _distance2; }
    bool AllowBrask() const { return _allowBrask; }
    int FailDialog() const { return _failDialog; }
    bool IsFinish() const { return _isFinish; }

    /// Where that role stands to grip it from that side. A role that is neither player stands at
    /// the box itself.
    float GetTargetX(SceneBoxHandle::DirectionEnum direction, int entityId) const;
    /// Keeps the box beside that role, which grips it from that side. Only the players move it.
    void FixedBox(SceneBoxHandle::DirectionEnum direction, engine::Vec3 position, int entityId);
    /// Runs the finish list to its end, then finishes the box.
    engine::Routine DoFinish();

    void Save(CommonData& data) override;
    void Load(const CommonData& data) override;

private:
    void Awake() override;
    void OnInitialize() override;

    /// The grip distance of that role, or none for a role that is neither player.
    std::optional<float> GripDistance(int entityId) const;
    void ShowFinished();

    engine::Ref<engine::BoxCollider> _collider;
    int _priority = 0;
    engine::Ref<engine::Transform> _target;
    engine::Ref<engine::Transform> _target2;
    float _range = 0.1f;
    ActionList _finishAction;
    engine::Ref<engine::SceneObject> _trigger;
    float _distance = 0.0f;   ///< Between the box and Velmor.
    float _distance2 = 0.0f;  ///< Between the box and Brask.
    bool _allowBrask = false;
    int _failDialog = 0;
    bool _isFinish = false;
};

}  // namespace game
