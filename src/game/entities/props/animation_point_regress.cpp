/*
 * Two independent components: one restores a stored position when it is disabled, the other
 * chooses in Awake which of two objects is active.
 */
#include "game/entities/props/animation_point_regress.h"

#include "engine/object/describe.h"
#include "engine/object/scene_object.h"
#include "engine/physics/rigidbody.h"
#include "game/boot/main_game.h"

namespace game {

void AnimationPointRegress::Describe(engine::Type<AnimationPointRegress>& type) {
    type.Field("Point", &AnimationPointRegress::Point)
        .Field("ClearSpeed", &AnimationPointRegress::ClearSpeed)
        .Method("Anchor", &AnimationPointRegress::Anchor);
}

void AnimationPointRegress::Anchor() {
    // Until this is called, OnDisable uses the Point set through the described field, or zero by
    // default.
    Point = GetTransform().Position();
}

void AnimationPointRegress::OnDisable() {
    GetTransform().SetPosition(Point);
    if (ClearSpeed) {
        if (const auto body = Owner().GetComponent<engine::Rigidbody>()) {
            // Otherwise a body switched on again could move off with its old speed.
            body->SetVelocity({});
        }
    }
}

void HXControl::Describe(engine::Type<HXControl>& type) {
    type.Field("HX", &HXControl::HX).Field("Normal", &HXControl::Normal);
}

void HXControl::Awake() {
    const auto main = MainGame::Existing();
    // With no MainGame present this is false, and Normal is shown.
    const bool inHX = main && main->InHX();
    if (HX) {
        HX->SetActive(inHX);
    }
    if (Normal) {
        Normal->SetActive(!inHX);
    }
}

}  // namespace game
