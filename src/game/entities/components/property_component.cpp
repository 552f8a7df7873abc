/*
 * Stores a character's speeds and exposes them for tuning by field name. PhysicComponent copies
 * the walking and running speeds when it wakes and writes them back at each step, so a lasting
 * change has to reach that copy too.
 */
#include "game/entities/components/property_component.h"

#include "engine/object/describe.h"
#include "game/entities/components/physic_component.h"

namespace game {

void PropertyComponent::Describe(engine::Type<PropertyComponent>& type) {
    type.Field("_moveSpeed", &PropertyComponent::_moveSpeed)
        .Field("_runSpeed", &PropertyComponent::_runSpeed)
        .Field("_fastMoveSpeed", &PropertyComponent::_fastMoveSpeed)
        .Field("_pushBoxSpeed", &PropertyComponent::_pushBoxSpeed)
        .Field("_jumpSpeed", &PropertyComponent::_jumpSpeed)
        .Field("_climbLadderSpeed", &PropertyComponent::_climbLadderSpeed)
        .Field("_minLadderDistance", &PropertyComponent::_minLadderDistance)
        .Field("_climbWallSpeed", &PropertyComponent::_climbWallSpeed)
        .Field("_climbStairsSpeed", &PropertyComponent::_climbStairsSpeed)
        .Field("_downhillSpeed", &PropertyComponent::_downhillSpeed);
}

void PropertyComponent::ChangeMainMoveSpeed(float speed) {
    _moveSpeed = speed;
    if (const auto physic = Owner().GetComponent<PhysicComponent>()) {
        // Otherwise the next step would put the old walking speed back.
        physic->PCMovespeed = speed;
    }
}

}  // namespace game
