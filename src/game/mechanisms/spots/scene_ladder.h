#pragma once

#include <vector>

#include "engine/math/rect.h"
#include "game/mechanisms/spots/movement_spot.h"
#include "game/scene/actions/action_list.h"

namespace engine {
class Collider;
template <class E>
class Enum;
}  // namespace engine

namespace game {

/// A ladder: the rectangle that a role climbs, from its bottom to its top.
class SceneLadder final : public BaseMono {
public:
    static void Describe(engine::Type<SceneLadder>& type);

    /// Relative to the ladder.
    const engine::Rect& Rect() const { return _rect; }
    /// In the world.
    const engine::Rect& RealRect() const { return _realRect; }

private:
    void Awake() override { UpdateRealRect(); }
    void Update() override { UpdateRealRect(); }
    void UpdateRealRect();

    engine::Rect _rect{{0.0f, 0.0f}, {1.0f, 1.0f}};
    engine::Rect _realRect;
};

/// One end of a ladder, from which a role climbs to the other.
class SceneLadderHandle final : public MovementSpot {
public:
    enum class ClimbDirectionEnum { Up, Down };
    /// How the role faces when it gets off.
    enum class Setdir { left = -1, def = 0, right = 1 };

    static void Describe(engine::Type<SceneLadderHandle>& type);

    void DoOperation(engine::Ref<RoleController> role) override;
    bool CanOperation() const override;
    void OnEnter() override;
    void OnExit() override;

    engine::Ref<SceneLadder> Ladder() const { return _ladder; }
    /// Where a role climbs: the middle of the ladder.
    float TargetX() const;
    ClimbDirectionEnum ClimbDirection() const { return _climbDirection; }

    Setdir StopRight = Setdir::def;
    int StartID = 0;  ///< Scene events
    ActionList StartList;
    int StopID = 0;
    ActionList StopList;

private:
    void Awake() override;

    engine::Ref<SceneLadder> _ladder;
    ClimbDirectionEnum _climbDirection = ClimbDirectionEnum::Up;
    ActionList _fallAction;
    bool _useCollider = false;  ///< It works only while one of these touches its own.
    std::vector<engine::Ref<engine::Collider>> _enabledCollider;
    engine::Ref<engine::Collider> _collider;
    int _triggerTips = 0;
    int _triggerTipsTitle = 0;
};

void DescribeEnum(engine::Enum<SceneLadderHandle::ClimbDirectionEnum>& type);
void DescribeEnum(engine::Enum<SceneLadderHandle::Setdir>& type);

}  // namespace game
