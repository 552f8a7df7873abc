#pragma once

#include "engine/assets/asset.h"
#include "engine/object/component.h"
#include "engine/object/types/enum.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"

namespace engine {

/// The service that holds the light that is everywhere. Only lit materials take it.
struct AmbientLight {
    Color color = kWhite;
    float intensity = 1.0f;
};

enum class LightShape {
    Point,   ///< Full within the inner radius, fading to nothing at the outer one.
    Sprite,  ///< The sprite's picture is the light.
    Global,  ///< The same everywhere.
};
void DescribeEnum(Enum<LightShape>& type);

/// Brightens what has a lit material; the plain material ignores it. Lights add up, with the
/// ambient light, to at most `kBrightest` times a picture's own colour.
class Light2D final : public Component {
public:
    static constexpr float kBrightest = 2.0f;

    static void Describe(Type<Light2D>& type);

    /// Its alpha dims the light, as the intensity does.
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Intensity() const { return _intensity; }
    void SetIntensity(float intensity) { _intensity = intensity; }

    /// Mirrors a sprite light about its pivot.
    bool FlipX() const { return _flipX; }
    void SetFlipX(bool flip) { _flipX = flip; }

    /// Adds itself to a camera's light map, on which white stands for `kBrightest`.
    void Draw(DrawList& list, const Material& additive) const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void DrawPoint(DrawList& list, const Material& additive, Color color) const;

    LightShape _shape = LightShape::Point;
    Color _color;
    float _intensity = 1.0f;
    float _innerRadius = 0.0f;
    float _outerRadius = 1.0f;
    bool _flipX = false;
    Asset<Sprite> _sprite;
};

}  // namespace engine
