/*
 * Finds the topmost collider under a screen point through the camera on the same object, and
 * answers the PointerRouter while it is enabled. Overlapping colliders are narrowed to one by
 * drawing order, each ranked by a renderer found on or below its object.
 */
#include "engine/ui/events/collider_raycaster.h"

#include "engine/object/describe.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/events/pointer_router.h"

namespace engine {

namespace {

PointerHit HitOn(SceneObject& object, Camera& camera) {
    PointerHit hit{.object = object, .camera = camera, .z = object.GetTransform().Position().z};
    // Without a renderer the hit stays in the default layer at order 0, where its z still sorts
    // it.
    if (const Ref<Renderer> renderer = object.GetComponentInChildren<Renderer>()) {
        hit.sortingLayer = renderer->GetSortingLayer();
        hit.sortingOrder = renderer->SortingOrder();
        hit.renderer = renderer.Id();
    }
    return hit;
}

}  // namespace

void ColliderRaycaster::Describe(Type<ColliderRaycaster>& type) {
    type.Field("mask", &ColliderRaycaster::_mask).Check(&ColliderRaycaster::FindMistake);
}

std::optional<PointerHit> ColliderRaycaster::Raycast(Vec2 screen) {
    const Ref<Camera> camera = Owner().GetComponent<Camera>();
    if (!camera || !camera->IsActiveAndEnabled() || camera->Target()) {
        return std::nullopt;
    }
    std::optional<PointerHit> topmost;
    // A collider has to be in the layers of both this component's mask and the camera's.
    for (const Ref<Collider>& collider :
         Physics::OverlapPoint(camera->ScreenToWorld(screen), _mask & camera->Mask())) {
        const PointerHit hit = HitOn(collider->Owner(), *camera);
        if (!topmost || hit.IsInFrontOf(*topmost)) {
            topmost = hit;
        }
    }
    return topmost;
}

void ColliderRaycaster::OnEnable() {
    Service<PointerRouter>().AddRaycaster(*this);
}

void ColliderRaycaster::OnDisable() {
    Service<PointerRouter>().RemoveRaycaster(*this);
}

std::string ColliderRaycaster::FindMistake() const {
    return Owner().GetComponent<Camera>() ? "" : "it needs a Camera on its object";
}

}  // namespace engine
