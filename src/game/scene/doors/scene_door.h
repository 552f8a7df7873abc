#pragma once

#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "game/core/base_mono.h"
#include "game/scene/actions/action_list.h"
#include "game/scene/actions/conditions.h"

namespace engine {
class Animator;
template <class E>
class Enum;
}  // namespace engine

namespace game {

class CameraBound;
class RoleController;

/// A place where teleports begin and end, known by the name of its object. It saves nothing.
class SceneDoor final : public BaseMono {
public:
    /// How a role passes through it. A `Point` is a bare place, without clips of any kind.
    enum class DoorTypeEnum {
        Point,
        BackDoor,
        FrontDoor,
        StairsIn,
        StairsOut,
        LadderIn,
        LadderOut
    };
    /// The side from which an arriving role walks up to it.
    enum class EnterDirection { left, center, right };

    static void Describe(engine::Type<SceneDoor>& type);

    DoorTypeEnum DoorType() const { return _doorType; }
    bool IsPointType() const { return _doorType == DoorTypeEnum::Point; }

    // For a role that arrives here

    engine::Ref<CameraBound> CustomCameraBound() const { return _customCameraBound; }
    /// 0 keeps the level's.
    int CameraSizeId() const { return _cameraSizeId; }
    const ActionList& TeleportEvent() const { return _teleportEvent; }
    const ConditionGroupDirect& TeleportEventCondition() const { return _teleportEventConditions; }

    engine::Routine OpenDoor(bool isDirect);
    engine::Routine CloseDoor(bool isDirect, bool wait);
    void OpenDoorDirect();

    /// Once the screen has cleared, the focused role and its followers walk in from the side.
    engine::Routine AwakeWalk();

private:
    using Role = engine::Ref<RoleController>;

    void Awake() override;

    bool CanPlay(const std::string& clip) const {
        return !IsPointType() && _animator && !clip.empty();
    }
    /// -1 for the left, 1 for the right.
    float Side() const { return m_enterDirection == EnterDirection::left ? -1.0f : 1.0f; }
    engine::Vec3 WalkInStart() const;
    engine::Routine WalkIn(Role role, std::vector<Role> followers);

    DoorTypeEnum _doorType = DoorTypeEnum::FrontDoor;
    engine::Ref<engine::Animator> _animator;
    std::string _openAnimation = "open";
    std::string _closeAnimation = "close";
    std::string _openIdleAnimation = "open_idle";
    std::string _closeIdleAnimation = "close_idle";

    engine::Ref<CameraBound> _customCameraBound;
    int _cameraSizeId = 0;
    ConditionGroupDirect _teleportEventConditions;
    ActionList _teleportEvent;

    EnterDirection m_enterDirection = EnterDirection::center;
    bool UseRun = false;
    /// Where the walk starts, outwards from the door. An x of 0 asks for the usual distance.
    engine::Vec2 enterPosition;
    ActionList ToPointAction;                                ///< Runs after the walk.
    std::vector<engine::Ref<engine::SceneObject>> HideWall;  ///< Hidden during the walk.
    bool FollowEntityUp = true;                              ///< Followers start a little higher.
};

void DescribeEnum(engine::Enum<SceneDoor::DoorTypeEnum>& type);
void DescribeEnum(engine::Enum<SceneDoor::EnterDirection>& type);

}  // namespace game
