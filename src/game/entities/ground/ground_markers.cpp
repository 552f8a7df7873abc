/*
 * Exposes the private fields of the ground markers to the engine under their names; the classes
 * have no setters, so a field left out here would keep its default from the header.
 */
#include "game/entities/ground/ground_markers.h"

#include "engine/object/describe.h"

namespace game {

void SpacialGround::Describe(engine::Type<SpacialGround>& type) {
    type.Field("_moveExt", &SpacialGround::_moveExt)
        .Field("_idleExt", &SpacialGround::_idleExt)
        .Field("_runExt", &SpacialGround::_runExt)
        .Field("_obstruction", &SpacialGround::_obstruction)
        .Field("_obstruction2", &SpacialGround::_obstruction2);
}

void SoundMaterial::Describe(engine::Type<SoundMaterial>& type) {
    type.Field("_groundId", &SoundMaterial::_groundId);
}

void RoleLayerMaterial::Describe(engine::Type<RoleLayerMaterial>& type) {
    type.Field("_roleLayer", &RoleLayerMaterial::_roleLayer);
}

}  // namespace game
