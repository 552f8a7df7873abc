/*
 * Makes the quads of images. `UiImage` lays its sprite out stretched, sliced or tiled and then
 * cuts off what the fill amount leaves out, while `RawImage` makes a single quad from a texture or
 * a target. The colour is written into the vertices, so changing it makes the mesh again. For an
 * alpha test, `IsHitAt` goes the other way, from a point to a place in the sprite. Drawing and
 * that test both use `Area`, so they agree on where the sprite lies.
 */
#include "engine/ui/graphics/ui_image.h"

#include "engine/object/describe.h"
#include "engine/ui/graphics/quad_cutting.h"

namespace engine {

namespace {

/// Maps a length along a sliced image to a fraction of the sprite.
float UnsliceLength(float at, float length, float sprite, float low, float high, bool repeats) {
    // Borders that do not fit shrink together: two of 10 in a length of 10 give 0.5, so each takes
    // up 5. The small floor avoids dividing by zero when there are no borders.
    const float shrink = std::min(length / std::max(low + high, 1e-3f), 1.0f);
    if (at < low * shrink) {
        return at / shrink / sprite;
    }
    if (at > length - high * shrink) {
        return 1.0f - (length - at) / shrink / sprite;
    }
    const float middle = sprite - low - high;
    // Tiles step through the middle at its own size, and slices stretch it. With a sprite of 40,
    // borders of 10 and a length of 60, the point 40 maps to 0.5 when repeated and to 0.625 when
    // stretched.
    const float into = repeats && middle > 0.0f ? Repeat(at - low, middle)
                                                : middle * InverseLerp(low, length - high, at);
    return (low + into) / sprite;
}

}  // namespace

void DescribeEnum(Enum<ImageMode>& type) {
    type.Sequence({"Simple", "Sliced", "Tiled"});
}

void DescribeEnum(Enum<FillMode>& type) {
    type.Sequence(
        {"FromLeft", "FromRight", "FromBottom", "FromTop", "Clockwise", "CounterClockwise"});
}

void UiImage::Describe(Type<UiImage>& type) {
    type.Base<Graphic>()
        .Field("sprite", &UiImage::_sprite, &UiImage::InvalidateMesh)
        .Field("mode", &UiImage::_mode, &UiImage::InvalidateMesh)
        .Field("keepAspect", &UiImage::_keepAspect, &UiImage::InvalidateMesh)
        .Field("pixelSize", &UiImage::_pixelSize, &UiImage::InvalidateMesh)
        .Field("fillMode", &UiImage::_fillMode, &UiImage::InvalidateMesh)
        .Property("fillAmount", &UiImage::FillAmount, &UiImage::SetFillAmount)
        .Field("fillStart", &UiImage::_fillStart, &UiImage::InvalidateMesh)
        .Field("alphaHitThreshold", &UiImage::_alphaHitThreshold)
        .Method("SetFillAmount", &UiImage::SetFillAmount)
        .Method("SetNativeSize", &UiImage::SetNativeSize);
}

void UiImage::SetSprite(Asset<Sprite> sprite) {
    if (std::exchange(_sprite, sprite) != sprite) {
        InvalidateMesh();
    }
}

void UiImage::SetOverrideSprite(Asset<Sprite> sprite) {
    if (std::exchange(_overrideSprite, sprite) != sprite) {
        InvalidateMesh();
    }
}

void UiImage::SetMode(ImageMode mode) {
    _mode = mode;
    InvalidateMesh();
}

void UiImage::SetFillAmount(float amount) {
    if (std::exchange(_fillAmount, Clamp01(amount)) != Clamp01(amount)) {
        InvalidateMesh();
    }
}

void UiImage::SetFillMode(FillMode mode) {
    _fillMode = mode;
    InvalidateMesh();
}

void UiImage::SetNativeSize() {
    if (const Sprite* sprite = ShownSprite()) {
        GetRectTransform().SetSize(sprite->Size());
    }
}

bool UiImage::IsHitAt(Vec2 world) const {
    if (!Graphic::IsHitAt(world)) {
        return false;
    }
    // With no threshold or no sprite, the whole rectangle is hit, including the margins that
    // `keepAspect` leaves.
    const Sprite* sprite = _alphaHitThreshold > 0.0f ? ShownSprite() : nullptr;
    if (!sprite) {
        return true;
    }
    const Rect area = Area();
    // Measured from the corner of the drawn area, which need not be that of the rectangle.
    const Vec2 at = GetTransform().InverseTransformPoint(world) - area.min;
    if (_mode == ImageMode::Simple) {
        return sprite->AlphaAt(at / area.Size()) >= _alphaHitThreshold;
    }
    const auto unslice = [&](Axis axis, float low, float high) {
        // Dividing by the pixel size brings the point and the length into the sprite's units,
        // which the borders are in: at a pixel size of 2, 20 counts as 10.
        return UnsliceLength(at[axis] / _pixelSize, area.Size()[axis] / _pixelSize,
                             sprite->Size()[axis], low, high, _mode == ImageMode::Tiled);
    };
    const SpriteBorder& border = sprite->Border();
    return sprite->AlphaAt({unslice(kHorizontal, border.left, border.right),
                            unslice(kVertical, border.bottom, border.top)}) >= _alphaHitThreshold;
}

void UiImage::BuildMesh(Mesh& mesh) {
    // The mesh stays without parts, so nothing is drawn.
    if (_fillAmount <= 0.0f || Area().IsEmpty()) {
        return;
    }
    const Sprite* sprite = ShownSprite();
    // A null texture makes a plain coloured part. Only a partial fill is cut; at 1 the quads are
    // used as they are.
    mesh.push_back({sprite ? sprite->GetTexture() : nullptr,
                    _fillAmount < 1.0f ? FilledPart(WholeQuads()) : WholeQuads()});
}

const Sprite* UiImage::ShownSprite() const {
    // The override wins while it is set, and `_sprite` is kept for when it is cleared.
    return (_overrideSprite ? _overrideSprite : _sprite).Get().get();
}

Rect UiImage::Area() const {
    const RectTransform& rect = GetRectTransform();
    const Sprite* sprite = ShownSprite();
    if (!_keepAspect || !sprite) {
        return rect.LocalRect();
    }
    const Vec2 scales = rect.Size() / sprite->Size();
    // The smaller scale fits both ways: a sprite of 50 by 50 in 200 by 100 has scales 4 and 2, and
    // is shown at 100 by 100.
    const Vec2 size = sprite->Size() * std::min(scales.x, scales.y);
    // The pivot is the origin of local space, so it also decides how the spare room is shared: at
    // 0.5 the sprite is centred.
    return Rect::FromSize(-rect.Pivot() * size, size);
}

std::vector<Vertex> UiImage::WholeQuads() const {
    const Sprite* sprite = ShownSprite();
    std::vector<Vertex> quads;
    // A missing sprite is dealt with here whatever the mode, so the branches below can rely on
    // having one.
    if (!sprite || _mode == ImageMode::Simple) {
        const Quad quad = sprite ? sprite->Stretched(Area(), GetColor())
                                 : MakeQuad(Area(), kWholeTexture, GetColor());
        quads.assign(quad.begin(), quad.end());
    } else if (_mode == ImageMode::Sliced) {
        sprite->AppendSliced(quads, Area(), _pixelSize, GetColor());
    } else {
        sprite->AppendTiled(quads, Area(), _pixelSize, GetColor());
    }
    return quads;
}

std::vector<Vertex> UiImage::FilledPart(std::span<const Vertex> quads) const {
    const Rect area = Area();
    // Each straight fill uses one axis of these points. At 0.25 in an area from 0 to 8, `grown` is
    // at 2 for filling from the low side and `shrunk` at 6 for filling from the high side.
    const Vec2 grown = area.PointAt(Vec2(_fillAmount));
    const Vec2 shrunk = area.PointAt(Vec2(1.0f - _fillAmount));
    // `KeepSector` counts counter-clockwise from the right. This makes a fill start of 0 point up
    // and one of 90 point right.
    const float start = 90.0f - _fillStart;
    const float sweep = 360.0f * _fillAmount;
    switch (_fillMode) {
        case FillMode::FromLeft:
            return KeepSide(quads, grown, {-1.0f, 0.0f});
        case FillMode::FromRight:
            return KeepSide(quads, shrunk, {1.0f, 0.0f});
        case FillMode::FromBottom:
            return KeepSide(quads, grown, {0.0f, -1.0f});
        case FillMode::FromTop:
            return KeepSide(quads, shrunk, {0.0f, 1.0f});
        case FillMode::Clockwise:
            // The sector can only open counter-clockwise, so a clockwise fill is given from its
            // far end: a quarter from the top runs from 0 to 90 degrees.
            return KeepSector(quads, area.Center(), start - sweep, sweep);
        case FillMode::CounterClockwise:
            return KeepSector(quads, area.Center(), start, sweep);
    }
    return {};
}

void RawImage::Describe(Type<RawImage>& type) {
    type.Base<Graphic>()
        .Field("texture", &RawImage::_texture, &RawImage::InvalidateMesh)
        .Field("target", &RawImage::_target, &RawImage::InvalidateMesh)
        .Field("uv", &RawImage::_uv, &RawImage::InvalidateMesh);
}

std::shared_ptr<const Texture> RawImage::GetTexture() const {
    // A texture goes before a target when both are set.
    return _texture ? _texture.Get() : _target.Get();
}

void RawImage::SetTexture(Asset<Texture> texture) {
    _texture = std::move(texture);
    // Cleared so that setting a null texture does not bring the old target back through
    // `GetTexture`.
    _target = nullptr;
    InvalidateMesh();
}

void RawImage::SetUv(const Rect& uv) {
    _uv = uv;
    InvalidateMesh();
}

void RawImage::BuildMesh(Mesh& mesh) {
    // Covers the whole rectangle, whatever the proportions of the texture.
    const Quad quad = MakeQuad(GetRectTransform().LocalRect(), _uv, GetColor());
    mesh.push_back({GetTexture(), {quad.begin(), quad.end()}});
}

}  // namespace engine
