#pragma once

#include "engine/object/component.h"
#include "engine/object/routine.h"
#include "engine/object/types/enum.h"

namespace engine {
class Animator;
class Rigidbody;
class SortingGroup;
}  // namespace engine

namespace game {

class tramControl;

/// A passenger of a tram stop, which walks by its own body. Its model, the child "Model", is drawn
/// facing left.
class tramNPC final : public engine::Component {
public:
    enum class state { move, enter, idle, end, outMove, outMoveIdle };

    static void Describe(engine::Type<tramNPC>& type);

    /// Walks to that x, turned towards it.
    void SetX(float targetX);
    void SetRoleLayer(int order);

    int Code = 0;  ///< Its template's place among the stop's.
    engine::Ref<tramControl> TC;
    state NPCstate = state::move;

private:
    void Awake() override;
    void Update() override;

    bool HasArrived(float window) const;
    void Halt();
    void Play(std::string_view name) const;
    engine::Routine Pause();

    float _targetX = 0.0f;
    float _speed = 0.5f;
    engine::Ref<engine::Rigidbody> _rigidbody;
    engine::Ref<engine::SceneObject> _model;
    engine::Ref<engine::Animator> _animator;
    float _curSpeed = 0.0f;
    int _dir = 1;
    /// What draws it, whose order the stop changes.
    engine::Ref<engine::SortingGroup> _role;
    float _curOutTime = 0.0f;
    float OutIdleTime = 0.0f;  ///< Seconds of walking between rests, as it leaves.
};

void DescribeEnum(engine::Enum<tramNPC::state>& type);

}  // namespace game
