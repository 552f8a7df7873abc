/*
 * Draws a light as additive quads into a light map, in one of three ways by its shape, and keeps
 * the enabled lights listed in the Stage service. Enabling appends the light there and disabling
 * takes it out, which must happen before the object goes, as the list holds plain pointers. A
 * sprite light that has no sprite draws nothing.
 */
#include "engine/render/light.h"

#include "engine/object/describe.h"
#include "engine/render/stage.h"

namespace engine {

void DescribeEnum(Enum<LightShape>& type) {
    type.Sequence({"Point", "Sprite", "Global"});
}

void Light2D::Describe(Type<Light2D>& type) {
    type.Field("shape", &Light2D::_shape)
        .Field("color", &Light2D::_color)
        .Field("intensity", &Light2D::_intensity)
        .Field("innerRadius", &Light2D::_innerRadius)
        .Field("outerRadius", &Light2D::_outerRadius)
        .Field("sprite", &Light2D::_sprite)
        .Field("flipX", &Light2D::_flipX);
}

void Light2D::Draw(DrawList& list, const Material& additive) const {
    // White in the map stands for `kBrightest`, so white at intensity 1 is drawn as 0.5. The alpha
    // stays as it was set, whatever the intensity.
    const Color color = (_color * (_intensity / kBrightest)).WithAlpha(_color.a);
    if (_shape == LightShape::Global) {
        list.AddQuads({nullptr, &additive}, MakeQuad(list.Visible(), kWholeTexture, color));
    } else if (_shape == LightShape::Point) {
        DrawPoint(list, additive, color);
    } else if (_sprite) {
        const Affine flip{.xAxis = {_flipX ? -1.0f : 1.0f, 0.0f}};
        list.AddQuads({_sprite->GetTexture().get(), &additive},
                      _sprite->Stretched(_sprite->Bounds(), color),
                      GetTransform().LocalToWorld() * flip);
    }
}

void Light2D::DrawPoint(DrawList& list, const Material& additive, Color color) const {
    constexpr int kSectors = 32;
    constexpr int kRings = 8;
    const Affine& toWorld = GetTransform().LocalToWorld();
    if (!toWorld.TransformBounds({Vec2(-_outerRadius), Vec2(_outerRadius)})
             .Overlaps(list.Visible())) {
        return;
    }
    // Ring -1 is the centre and ring 0 the inner radius.
    const auto at = [&](Vec2 direction, int ring) {
        const float t = Clamp01(static_cast<float>(ring) / kRings);
        const float radius = ring < 0 ? 0.0f : Lerp(_innerRadius, _outerRadius, t);
        // Smoothstep, upside down: flat at both radii, so that no edge shows where the fade starts
        // or ends. Ring 4 has t = 0.5 and keeps half the alpha.
        const float fade = 1.0f - t * t * (3.0f - 2.0f * t);
        return Vertex{direction * radius, {}, color.WithAlpha(color.a * fade)};
    };
    for (int sector = 0; sector < kSectors; ++sector) {
        const Vec2 from = Rotated({1.0f, 0.0f}, sector * 360.0f / kSectors);
        // The remainder brings the last sector back to angle 0 exactly, so that it meets the first
        // without a seam.
        const Vec2 to = Rotated({1.0f, 0.0f}, (sector + 1) % kSectors * 360.0f / kSectors);
        for (int ring = -1; ring < kRings; ++ring) {
            // At ring -1 the first two corners are both the centre, which makes the quad a
            // triangle.
            const Quad quad{at(from, ring), at(to, ring), at(to, ring + 1), at(from, ring + 1)};
            list.AddQuads({nullptr, &additive}, quad, toWorld);
        }
    }
}

void Light2D::OnEnable() {
    Service<Stage>().lights.push_back(this);
}

void Light2D::OnDisable() {
    std::erase(Service<Stage>().lights, this);
}

}  // namespace engine
