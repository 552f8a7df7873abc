#pragma once

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace engine {

enum class SpriteDrawMode {
    Simple,  ///< At the sprite's own size.
    Sliced,  ///< Stretched to `Size`, but for its borders.
    Tiled,   ///< Repeated over `Size`.
};
void DescribeEnum(Enum<SpriteDrawMode>& type);

/// Shows a sprite with its pivot at the object's origin.
class SpriteRenderer : public Renderer {
public:
    static void Describe(Type<SpriteRenderer>& type);

    const std::shared_ptr<const Sprite>& GetSprite() const { return _sprite.Get(); }
    void SetSprite(Asset<Sprite> sprite) { _sprite = std::move(sprite); }

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }

    /// Mirrors the picture about its pivot.
    bool FlipX() const { return _flipX; }
    void SetFlipX(bool flip) { _flipX = flip; }
    bool FlipY() const { return _flipY; }
    void SetFlipY(bool flip) { _flipY = flip; }

    SpriteDrawMode DrawMode() const { return _drawMode; }
    void SetDrawMode(SpriteDrawMode mode) { _drawMode = mode; }

    /// In local units, for a sliced or tiled sprite.
    Vec2 Size() const { return _size; }
    void SetSize(Vec2 size) { _size = size; }

    /// In the world, transparent margins included. Without a sprite it is the object's position.
    Rect Bounds() const;

    void Draw(DrawList& list) override;
    std::optional<Rect> OpaqueArea() const override;
    bool MayBeCached() const override;

private:
    Rect LocalArea(const Sprite& sprite) const;
    Affine PictureToWorld() const;
    Quad Grown(Quad quad, float margin) const;

    // What drawing reads lies together, before the sprite's path and the spare room.
    Color _color;
    bool _flipX = false;
    bool _flipY = false;
    SpriteDrawMode _drawMode = SpriteDrawMode::Simple;
    Vec2 _size{1.0f};
    Asset<Sprite> _sprite;
};

}  // namespace engine
