#include "engine/ui/events/pointer_handlers.h"

#include "engine/render/camera.h"

namespace engine {

// Without a camera, screen pixels serve as world coordinates, which matches Canvas::ScreenToWorld
// for a canvas drawn over all cameras.
Vec2 UiPointerEvent::WorldPosition() const {
    return camera ? camera->ScreenToWorld(position) : position;
}

Vec2 UiPointerEvent::LocalPosition(const SceneObject& object) const {
    return object.GetTransform().InverseTransformPoint(WorldPosition());
}

}  // namespace engine
