#pragma once

#include <span>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/math/vector.h"
#include "engine/object/component.h"

namespace engine {
class Camera;
class LineSegment;
class Template;
}  // namespace engine

namespace game {

/// A chain of joints that reaches for the mouse while its button is held, solved by forward and
/// backward reaching, and drawn as a line between each joint and the next.
class Fabirk final : public engine::Component {
public:
    static void Describe(engine::Type<Fabirk>& type);

    /// Moves the joints toward the target, keeping the first at its place and the lengths between.
    static void Solve(std::span<engine::Vec2> points, engine::Vec2 target);

    /// Hides the lines in use.
    void ClearLine();
    void ResetCacheIndex() { _cacheIndex = 0; }

private:
    void Awake() override;
    void Update() override;

    void Reach();
    void DrawLines();
    engine::Ref<engine::LineSegment> NextLine();

    engine::Ref<engine::Transform> _points;
    engine::Asset<engine::Template> _line;
    std::vector<engine::Ref<engine::Transform>> _allPoints;
    std::vector<engine::Ref<engine::LineSegment>> _cache;
    int _cacheIndex = 0;
    engine::Ref<engine::Camera> _camera;
};

}  // namespace game
