#pragma once

#include "engine/object/component.h"
#include "engine/ui/graphics/graphic.h"

namespace game::Pame {

/// Bends a UI image or text into a fake perspective: every vertex is scaled by its depth in the
/// world, so that what lies further back looks smaller. An image is cut into a grid for it, so
/// that its inside bends too.
class UiPerspectiveFx final : public engine::Component, public engine::VertexModifier {
public:
    static void Describe(engine::Type<UiPerspectiveFx>& type);

    /// Scales a point of the object's space, about the object's origin, by its depth.
    void CalcPerspectiveScale(engine::Vec3& point) const;

    void ModifyVertices(const engine::Graphic& graphic,
                        std::vector<engine::Vertex>& quads) override;

    int subdivision = 2;  ///< Cells along each side of an image.
    float perspectiveScale = 1.0f;
    bool alwaysRefresh = true;  ///< Follows the object as it moves, at the cost of a rebuild.

private:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void Refresh();

    void ModifyImage(const engine::Graphic& graphic, std::vector<engine::Vertex>& quads) const;
    engine::Vec2 Scaled(engine::Vec2 point) const;
};

}  // namespace game::Pame
