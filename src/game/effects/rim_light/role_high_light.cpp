/*
 * Exposes a character's rim settings to the engine and, through `mate`, sets its object up for the
 * lights' triggers.
 */
#include "game/effects/rim_light/role_high_light.h"

#include "engine/object/describe.h"
#include "engine/physics/collider_shapes.h"
#include "engine/physics/rigidbody.h"

namespace game {

namespace {
constexpr int kCharacterLayer = 8;
}

void Role_HighLight::Describe(engine::Type<Role_HighLight>& type) {
    type.Field("OffsetSet", &Role_HighLight::_OffsetSet)
        .Field("Intensity", &Role_HighLight::_Intensity)
        .Field("IgnoreEdge", &Role_HighLight::_IgnoreEdge)
        .Field("AttenuationIndex", &Role_HighLight::_AttenuationIndex)
        .Method("mate", &Role_HighLight::mate);
}

void Role_HighLight::mate() {
    engine::SceneObject& object = Owner();
    object.SetLayer(kCharacterLayer);
    object.SetTag("Player");
    // Only a missing box is added, as a trigger; one that is there keeps its own settings. The
    // body below is made kinematic even when it already existed.
    if (!object.GetComponent<engine::BoxCollider>()) {
        object.AddComponent<engine::BoxCollider>().SetTrigger(true);
    }
    object.GetOrAddComponent<engine::Rigidbody>().SetKinematic(true);
}

}  // namespace game
