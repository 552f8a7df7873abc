#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/object/component.h"
#include "engine/render/renderer.h"

namespace engine {
class LineRenderer;
class MeshRenderer;
}  // namespace engine

namespace game {

/// A stretch of water whose surface runs in a sine wave: a line along its top, a quad under each
/// segment down to its depth, and a box under each segment that rises and falls with it, so that
/// what floats on it rides the waves.
class WaterSurfaceEffectControl final : public engine::Component {
public:
    static void Describe(engine::Type<WaterSurfaceEffectControl>& type);

    /// Puts the line's points on the surface.
    void drawline();
    /// Makes a quad under each segment.
    void Meshlnitialization();
    /// Makes a box under each segment.
    void createcolliders();
    /// Moves the boxes to the surface.
    void collidersfresh();
    /// Moves the quads' corners to the surface.
    void Meshrefresh();

    const std::vector<float>& Heights() const { return toppos; }

private:
    void OnEnable() override;
    void FixedUpdate() override;

    engine::Vec3 Origin() const;
    engine::Vec2 SurfacePoint(int i) const;
    void ClearMade();

    engine::Ref<engine::SceneObject> waterlevel;
    engine::Ref<engine::Transform> watertransform;
    engine::Ref<engine::LineRenderer> waterlinerenderer;
    float A = 0.0f;  ///< The waves' height.
    float f = 0.0f;  ///< How far the phase moves from one point to the next.
    float linewidth = 0.02f;
    int linenumber = 0;
    float eachlinelength = 0.1f;
    std::vector<float> toppos;
    float speed = 1.0f;
    std::vector<engine::Ref<engine::SceneObject>> meshobjects;
    std::vector<engine::Ref<engine::MeshRenderer>> meshes;
    float bottom = 0.5f;
    engine::Color color;
    std::vector<engine::Ref<engine::SceneObject>> colliderob;
    std::vector<float> velocitydown;
    // How the quads are drawn, which a level may set.
    engine::SortingLayer _sortingLayer = engine::SortingLayer::Front;
    int _sortingOrder = 0;
};

}  // namespace game
