#pragma once

#include <vector>

#include "engine/math/color.h"
#include "game/mechanisms/spots/movement_spot.h"
#include "game/scene/actions/action_list.h"
#include "game/world/travel/role_visible_state.h"
#include "game/world/travel/teleport_request.h"

namespace engine {
class SpriteRenderer;
template <class E>
class Enum;
}  // namespace engine

namespace game {

/// A flight of stairs, between a bottom point and a top point. Climbing it may lead into another
/// level, and after a climb it rests for a moment.
class SceneStairs final : public BaseMono {
public:
    static void Describe(engine::Type<SceneStairs>& type);

    /// Rests for half a second, in which its ends start no climb.
    void StartCd();
    bool HasCd() const { return _duration > 0.0f; }

    engine::Ref<engine::Transform> UpPoint() const { return _upPoint; }
    engine::Ref<engine::Transform> DownPoint() const { return _downPoint; }
    engine::Ref<engine::SpriteRenderer> View() const { return _view; }
    float UpDistance() const { return _upDistance; }
    float DownDistance() const { return _downDistance; }
    bool UseTel() const { return _useTel; }
    int SceneId() const { return _sceneId; }
    const std::string& TargetDoorName() const { return _targetDoorName; }
    float MoveTime() const { return _moveTime; }
    bool DisableBlackInOut() const { return _disableBlackInOut; }
    engine::Color Color() const { return _color; }
    bool UseLoading() const { return _useLoading; }
    RoleVisibleState State() const { return _state; }
    int ChapterLoadingId() const { return _ChapterLoadingId; }
    float ChapterLoadingTime() const { return _setChapterLoadingTime; }

    // For level templates and animations: which of its sheets are before the role.
    void UpdateViewStart();
    void UpdateBackgroundViewStart();
    void UpdateBackgroundViewEnd();
    void UpdateLayer();
    static void SetView(engine::Ref<engine::SpriteRenderer> view, int order);

private:
    void FixedUpdate() override;

    engine::Ref<engine::Transform> _upPoint;
    engine::Ref<engine::Transform> _downPoint;
    engine::Ref<engine::SpriteRenderer> _view;
    std::vector<engine::Ref<engine::SpriteRenderer>> _subView;
    std::vector<engine::Ref<engine::SpriteRenderer>> _backgroundView;
    float _upDistance = 0.5f;     ///< From the top point to where a climb begins or ends.
    float _downDistance = -0.5f;  ///< Likewise from the bottom point.
    bool _useTel = false;
    int _sceneId = 0;
    std::string _targetDoorName;
    float _moveTime = 2.0f;  ///< Seconds of climbing before the level changes.
    bool _disableBlackInOut = false;
    engine::Color _color = engine::kBlack;
    bool _useLoading = false;
    RoleVisibleState _state = RoleVisibleState::Role_01;
    bool _useChapterLoading = false;
    int _ChapterLoadingId = -1;
    float _setChapterLoadingTime = TeleportRequest::kUsualChapterTime;
    float _duration = 0.0f;  ///< Of the rest.
};

/// One end of a flight of stairs, from which a role climbs to the other.
class SceneStairsHandle final : public MovementSpot {
public:
    enum class ClimbDirectionEnum { Up, Down };

    static void Describe(engine::Type<SceneStairsHandle>& type);

    void DoOperation(engine::Ref<RoleController> role) override;
    void OnEnter() override;
    void OnExit() override;
    /// The role has walked off the stairs.
    void Finish();

    engine::Ref<SceneStairs> Stairs() const { return _stairs; }
    ClimbDirectionEnum ClimbDirection() const { return _climbDirection; }
    /// The first step and the last.
    engine::Transform& StartPoint() const;
    engine::Transform& EndPoint() const;
    /// Where the role stands before the climb and after it.
    float StartNavigationPos() const;
    float EndNavigationPos() const;

private:
    void Awake() override;
    bool IsDown() const { return _climbDirection == ClimbDirectionEnum::Down; }
    void Climb(RoleController& role);

    engine::Ref<SceneStairs> _stairs;
    ClimbDirectionEnum _climbDirection = ClimbDirectionEnum::Up;
    ActionList startAction;
    ActionList finishAction;
    int _triggerTips = 0;
    int _triggerTipsTitle = 0;
};

void DescribeEnum(engine::Enum<SceneStairsHandle::ClimbDirectionEnum>& type);

}  // namespace game
