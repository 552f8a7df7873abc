#pragma once

#include <optional>

#include "engine/render/renderer.h"

namespace engine {

/// An object under a pointer, and how it is sorted when it is drawn.
struct PointerHit {
    Ref<SceneObject> object;
    Ref<Camera> camera;  ///< Null for what is drawn over all cameras.
    SortingLayer sortingLayer = SortingLayer::Default;
    int sortingOrder = 0;
    float z = 0.0f;
    InstanceId renderer = 0;  ///< Of two that are otherwise equal, the younger is on top.

    bool IsInFrontOf(const PointerHit& other) const;
};

/// A component that finds what is under a pointer: a canvas, or one that searches the world.
/// It adds itself to the `PointerRouter` while it is enabled.
class Raycaster {
public:
    /// Its topmost object at a point of the screen.
    virtual std::optional<PointerHit> Raycast(Vec2 screen) = 0;

protected:
    ~Raycaster() = default;
};

}  // namespace engine
