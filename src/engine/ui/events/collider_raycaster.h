#pragma once

#include "engine/object/scene_object.h"
#include "engine/ui/events/raycaster.h"

namespace engine {

/// Beside a camera, it lets the colliders that the camera sees take pointer events. One is as far
/// in front as the renderer on or below its object.
class ColliderRaycaster final : public Component, public Raycaster {
public:
    static void Describe(Type<ColliderRaycaster>& type);

    std::optional<PointerHit> Raycast(Vec2 screen) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    std::string FindMistake() const;

    LayerMask _mask = kAllLayers;
};

}  // namespace engine
