#pragma once

#include "game/mechanisms/spots/scene_jump_handle.h"

namespace engine {
template <class E>
class Enum;
}

namespace game {

/// A place on a wall where a role gets on, and gets off: back over the top, or by a jump.
class SceneWallHandle : public MovementSpot {
public:
    enum class EndTypeEnum { Normal, Jump };

    static void Describe(engine::Type<SceneWallHandle>& type);

    void DoOperation(engine::Ref<RoleController> role) override;
    void OnEnter() override;
    void OnExit() override;

    /// From the spot to where a role stands to get on or off.
    engine::Vec2 StartPosition() const;
    engine::Vec2 NavigationPosition() const { return _navigationPosition; }
    const SceneJumpHandle::PathData& Path() const { return _path; }
    EndTypeEnum EndType() const { return _endType; }
    bool IsNormal() const { return _endType == EndTypeEnum::Normal; }

protected:
    void Awake() override;

private:
    bool IsJump() const { return _endType == EndTypeEnum::Jump; }

    int _triggerTips = 0;
    int _triggerTipsTitle = 0;
    int _triggerExitTips = 0;
    int _triggerExitTipsTitle = 0;
    bool _isEdit = false;
    engine::Vec2 _navigationPosition{};
    GameUtil::Prefab _jumpTips;  ///< Where a jump off lands.
    SceneJumpHandle::PathData _path;
    engine::Ref<engine::SceneObject> _endTips;
    EndTypeEnum _endType = EndTypeEnum::Normal;
};

void DescribeEnum(engine::Enum<SceneWallHandle::EndTypeEnum>& type);

}  // namespace game
