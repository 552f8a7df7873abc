/*
 * Converts an event's screen position to world space through its camera, and from there to an
 * object's local space.
 */
#include "engine/ui/events/pointer_event.h"

#include "engine/render/camera.h"

namespace engine {

Vec2 PointerEvent::WorldPosition() const {
    return camera ? camera->ScreenToWorld(position) : position;
}

Vec2 PointerEvent::LocalPosition(const SceneObject& object) const {
    return object.GetTransform().InverseTransformPoint(WorldPosition());
}

}  // namespace engine
