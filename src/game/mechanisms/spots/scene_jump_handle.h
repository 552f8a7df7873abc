#pragma once

#include <vector>

#include "engine/math/curve.h"
#include "game/core/game_util.h"
#include "game/mechanisms/spots/movement_spot.h"

namespace game {

/// Where a role jumps along a chain of arcs. It holds the arcs and what happens around the jump;
/// the role's jump action does the jumping.
class SceneJumpHandle final : public MovementSpot {
public:
    /// One arc, with its points relative to the spot.
    struct PathData {
        static void Describe(engine::Type<PathData>& type);

        /// The point at that time, 0 at take-off. The speed curve says how far along it is.
        engine::Vec2 Sample(float t) const;
        /// Measures `Distance`.
        void BuildPath();

        engine::Vec2 StartPoint{};
        engine::Vec2 EndPoint{1.0f, 0.0f};
        engine::Vec2 CenterPoint{0.5f, 1.0f};
        engine::Curve SpeedCurve = engine::Curve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
        float Distance = 0.0f;  ///< Of the arc.
        int MaxLength = 0;
    };

    static void Describe(engine::Type<SceneJumpHandle>& type);

    void DoOperation(engine::Ref<RoleController> role) override;
    bool CanOperation() const override;
    void OnEnter() override;
    void OnExit() override;

    /// Near the end of an arc: switches the objects that the landing opens and closes.
    void ReadyFinish();
    /// The jump is over, for the role that operated the spot.
    void Finish();

    const std::vector<PathData>& Datas() const { return _datas; }
    /// Whether the role of this entity may take the jump, leading or following.
    bool Allows(int entityId) const;
    engine::Ref<RoleController> Role() const { return _role; }
    bool IsStart() const { return _start; }  ///< From the start of a jump to its end.
    bool FinishJump = false;  ///< Until a scene action that waits for the landing takes it.

    // For a level editor.
    void AddPoint();
    void SwitchEditMode() { _isEdit = !_isEdit; }
    bool IsEdit() const { return _isEdit; }

private:
    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;
    bool Runs(const engine::Ref<RoleController>& role) const;
    engine::Routine StartWhenReady(engine::Ref<RoleController> role);
    static void Run(engine::Ref<engine::SceneObject> action, engine::Ref<RoleController> role);

    bool _useAllowRole = false;
    std::vector<int> _allowList;  ///< Entity ids.
    std::vector<PathData> _datas;
    GameUtil::Prefab _jumpTips;  ///< The landing marker.
    bool _isEdit = false;
    int _triggerTips = 0;
    int _triggerTipsTitle = 0;
    bool _CloseTips = false;  ///< No prompt, no marker, and no box blocks it.
    engine::Ref<engine::SceneObject> _nextAction;
    engine::Ref<engine::SceneObject> _StartAction;
    bool BanFollowAction = false;  ///< A follower's jump runs neither of those two.
    std::vector<engine::Ref<engine::SceneObject>> _openObject;
    std::vector<engine::Ref<engine::SceneObject>> _closeObject;

    bool _start = false;
    engine::Ref<engine::SceneObject> _endTips;
    engine::Ref<RoleController> _role;
};

}  // namespace game
