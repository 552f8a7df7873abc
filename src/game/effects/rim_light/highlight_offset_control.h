#pragma once

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/object/component.h"

namespace engine {
class Material;
class SpriteRenderer;
}  // namespace engine

namespace game {

class HighlightOffsetPoint;

/// One of the three rim copies of a sprite: it shows the sprite's current picture just above it and
/// works out, after everything has moved, which way its rim faces and how strongly it shows.
class HighlightOffsetControl final : public engine::Component {
public:
    static void Describe(engine::Type<HighlightOffsetControl>& type);

    void ModifyAttribute(engine::Color color);

    engine::Ref<engine::SpriteRenderer> Target() const { return _Target; }
    engine::Ref<engine::SpriteRenderer> OwnSprite() const { return _sprite; }
    engine::Vec2 OffsetSide() const { return Zoffset; }
    int PositionCode() const { return NextPositionCode; }

    /// The rim's material, which only this copy uses; null without a renderer.
    engine::Material* RimMaterial() const;

private:
    friend class HighlightOffsetPoint;
    friend class ObjectHighLight;

    void Start() override;
    void LateUpdate() override;

    /// Takes the target's picture; false when there is none to show.
    bool FollowTarget();
    void FaceTheLight();
    void LightFromPoint(engine::Material& material, engine::Vec2 centre);
    void LightFromParallel(engine::Material& material, engine::Vec2 centre);
    float EdgeFactor(engine::Vec2 centre) const;
    bool AddsLight(const engine::Material& material) const;

    engine::Ref<HighlightOffsetPoint> _Point;
    engine::Ref<engine::SpriteRenderer> _Target;
    engine::Ref<engine::SpriteRenderer> _sprite;
    engine::Ref<engine::SceneObject> _Main;
    engine::Vec2 MaxOffset{-0.003f, -0.012f};  ///< One texel of the sprite's texture.
    engine::Vec2 NowMaxOffset;                 ///< How far one unit of side moves the copy.
    float HightLightLevel = 1.0f;
    float LightStrength = 1.0f;
    float TransparencySet = 1.0f;
    engine::Color HighLightColor;
    bool IsPlayer = true;  ///< A character's sprite below its root, which faces by itself.
    int NextPositionCode = 1;
    engine::Vec2 Zoffset;  ///< The copy's side, in units of `NowMaxOffset`.
    bool IgnoreEdge = false;
    bool IsTiled = false;
};

}  // namespace game
