#pragma once

#include <array>

#include "engine/math/vector.h"
#include "engine/object/component.h"

namespace game {

class HighlightOffsetPoint;

/// Gives a piece of scenery the rim of one light for good: three copies of its sprite that the
/// light's copies work out as they do a character's.
class ObjectHighLight final : public engine::Component {
public:
    static constexpr int kCopies = 3;

    static void Describe(engine::Type<ObjectHighLight>& type);

    /// (Re)makes copy `code` + 1 (`code` 0 to 2).
    void MatchLight(int code);
    /// For editing tools: remakes all three copies.
    void lsMatch();
    /// For editing tools: binds the nearest light in the level.
    void GetLightPoint();

    engine::Ref<engine::SceneObject> CopyObject(int code) const;

private:
    void Start() override;
    void LateUpdate() override;

    engine::Ref<HighlightOffsetPoint> _LightPoint;
    std::array<engine::Ref<engine::SceneObject>, kCopies> _lightControl;
    engine::Vec2 OffsetSet{1.0f, 1.0f};
    float LightIntensitySet = 0.6f;
    float LightControl = 1.0f;
    bool IgnoreEdge = false;
};

}  // namespace game
