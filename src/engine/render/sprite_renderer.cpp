/*
 * Places a sprite in the world and hands it to the draw list. LocalArea gives the picture's
 * rectangle around the pivot and PictureToWorld carries it over with the flips applied; Bounds,
 * Draw and OpaqueArea all build on these two, so they agree on where the picture is. Draw drops
 * what is out of view or hidden before it builds vertices, then picks a path by draw mode, margin
 * and opaque part.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/object/describe.h"

namespace engine {

void DescribeEnum(Enum<SpriteDrawMode>& type) {
    type.Sequence({"Simple", "Sliced", "Tiled"});
}

void SpriteRenderer::Describe(Type<SpriteRenderer>& type) {
    type.Base<Renderer>()
        .Field("sprite", &SpriteRenderer::_sprite)
        .Field("color", &SpriteRenderer::_color)
        .Property("alpha", &SpriteRenderer::Alpha, &SpriteRenderer::SetAlpha)
        .Field("flipX", &SpriteRenderer::_flipX)
        .Field("flipY", &SpriteRenderer::_flipY)
        .Field("drawMode", &SpriteRenderer::_drawMode)
        .Field("size", &SpriteRenderer::_size);
}

Rect SpriteRenderer::Bounds() const {
    return PictureToWorld().TransformBounds(_sprite ? LocalArea(*_sprite) : Rect());
}

void SpriteRenderer::Draw(DrawList& list) {
    const Sprite* sprite = _sprite.Get().get();
    if (!sprite || _color.a <= 0.0f) {
        return;
    }
    Paint paint{sprite->GetTexture().get(), GetMaterial()};
    const float margin = paint.material ? paint.material->Margin() : 0.0f;
    const Affine toWorld = PictureToWorld();
    const Rect area = LocalArea(*sprite);
    const Rect bounds = toWorld.TransformBounds(area);
    // The margin is in world units and widens the test, or a material's effect around the sprite
    // would vanish as soon as the sprite itself left the view.
    const Rect reach{bounds.min - margin, bounds.max + margin};
    if (!list.Visible().Overlaps(reach) || list.IsHidden(reach)) {
        return;
    }
    if (margin > 0.0f) {
        paint.region = sprite->Uv();
    }

    if (_drawMode == SpriteDrawMode::Simple && margin > 0.0f) {
        list.AddQuad(paint, Grown(sprite->Stretched(area, _color), margin), toWorld);
        return;
    }
    const Rect& opaque = sprite->Opaque();
    // With no opaque part to set apart, the rectangle goes to the list directly and no quad is
    // built here.
    if (_drawMode == SpriteDrawMode::Simple && opaque.IsEmpty()) {
        list.AddRect(paint, sprite->StretchedArea(area), sprite->Uv(), _color, toWorld);
        return;
    }
    if (_drawMode == SpriteDrawMode::Simple) {
        list.AddQuadsOver(paint, sprite->Stretched(area, _color), opaque, toWorld);
        return;
    }
    // Shared and kept for its memory: a renderer of its own would be larger, and a crowd's are
    // read on every frame.
    thread_local std::vector<Vertex> quads;
    quads.clear();
    const float pixelSize = 1.0f / sprite->PixelsPerUnit();
    if (_drawMode == SpriteDrawMode::Sliced) {
        sprite->AppendSliced(quads, area, pixelSize, _color);
    } else {
        sprite->AppendTiled(quads, area, pixelSize, _color);
    }
    list.AddQuadsOver(paint, quads, opaque, toWorld);
}

// The stage hides what lies behind this area, so it may claim too little but not too much. A
// material, a colour below full alpha, or a sliced or tiled layout, which moves the opaque part,
// gives none.
std::optional<Rect> SpriteRenderer::OpaqueArea() const {
    const Sprite* sprite = _sprite.Get().get();
    if (!sprite || sprite->Opaque().IsEmpty() || _drawMode != SpriteDrawMode::Simple ||
        _color.a < 1.0f || GetMaterial()) {
        return std::nullopt;
    }
    const Affine toWorld = PictureToWorld();
    // Under a rotation or skew the bounds are larger than the picture and would hide things at its
    // corners. Quarter turns are refused too.
    if (toWorld.xAxis.y != 0.0f || toWorld.yAxis.x != 0.0f) {
        return std::nullopt;
    }
    const Rect& uv = sprite->Uv();
    const Rect& opaque = sprite->Opaque();
    const Rect shown = sprite->StretchedArea(LocalArea(*sprite));
    // Turns texture coordinates into fractions of the part shown: with Uv from 0.5 to 1, an opaque
    // edge at 0.6 lies at 0.2.
    return toWorld.TransformBounds({shown.PointAt((opaque.min - uv.min) / uv.Size()),
                                    shown.PointAt((opaque.max - uv.min) / uv.Size())});
}

bool SpriteRenderer::MayBeCached() const {
    const Sprite* sprite = _sprite.Get().get();
    // A renderer without a sprite passes, as it draws nothing.
    return !GetMaterial() && GetMasking() == Masking::None &&
           (!sprite || (sprite->GetTexture() && sprite->GetTexture()->IsFixed()));
}

Rect SpriteRenderer::LocalArea(const Sprite& sprite) const {
    return _drawMode == SpriteDrawMode::Simple ? sprite.Bounds()
                                               : Rect::FromSize(-sprite.Pivot() * _size, _size);
}

Affine SpriteRenderer::PictureToWorld() const {
    const Affine& world = GetTransform().LocalToWorld();
    // The pivot lies at the local origin, so negating an axis and keeping the origin mirrors about
    // the pivot.
    return {_flipX ? -world.xAxis : world.xAxis, _flipY ? -world.yAxis : world.yAxis, world.origin};
}

Quad SpriteRenderer::Grown(Quad quad, float margin) const {
    const Affine& world = GetTransform().LocalToWorld();
    const Rect area{quad[0].position, quad[2].position};
    const Rect uv{quad[0].uv, quad[2].uv};
    const Vec2 sizeInWorld = area.Size() * Vec2(Length(world.xAxis), Length(world.yAxis));
    // The lower limit caps the growth at 100 times the size and avoids a division by zero for a
    // sprite scaled to nothing. The margin must be above 0, as Draw ensures.
    const Vec2 growth = margin / glm::max(sizeInWorld, Vec2(margin * 0.01f));
    return MakeQuad({area.PointAt(-growth), area.PointAt(1.0f + growth)},
                    {uv.PointAt(-growth), uv.PointAt(1.0f + growth)}, _color);
}

}  // namespace engine
