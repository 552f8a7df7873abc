#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/graphics/graphic.h"

namespace engine {

enum class ImageMode {
    Simple,  ///< Stretched over the rectangle.
    Sliced,  ///< Likewise, but the sprite's borders keep their size.
    Tiled,   ///< What lies between the borders repeats.
};
void DescribeEnum(Enum<ImageMode>& type);

/// How an image is uncovered as its fill amount grows.
enum class FillMode { FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise };
void DescribeEnum(Enum<FillMode>& type);

/// Shows a sprite, one canvas unit to each of its pixels, or without one a plain rectangle.
class UiImage : public Graphic {
public:
    static void Describe(Type<UiImage>& type);

    const std::shared_ptr<const Sprite>& GetSprite() const { return _sprite.Get(); }
    void SetSprite(Asset<Sprite> sprite);

    /// Shown in place of the sprite while it is set. It is how a control shows its state.
    void SetOverrideSprite(Asset<Sprite> sprite);

    ImageMode Mode() const { return _mode; }
    void SetMode(ImageMode mode);

    /// How much of it shows, clamped to 0..1.
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);
    void SetFillMode(FillMode mode);

    /// The pointer passes through where the sprite is less opaque than this.
    void SetAlphaHitThreshold(float threshold) { _alphaHitThreshold = threshold; }

    /// Gives the rectangle the sprite's size, if there is a sprite.
    void SetNativeSize();

    bool IsHitAt(Vec2 world) const override;

private:
    void BuildMesh(Mesh& mesh) override;
    const Sprite* ShownSprite() const;
    Rect Area() const;
    std::vector<Vertex> WholeQuads() const;
    std::vector<Vertex> FilledPart(std::span<const Vertex> quads) const;

    Asset<Sprite> _sprite;
    Asset<Sprite> _overrideSprite;
    ImageMode _mode = ImageMode::Simple;
    bool _keepAspect = false;
    float _pixelSize = 1.0f;  ///< Of borders and tiles.
    FillMode _fillMode = FillMode::FromLeft;
    float _fillAmount = 1.0f;
    float _fillStart = 0.0f;  ///< Where a turning fill begins, in degrees clockwise from the top.
    float _alphaHitThreshold = 0.0f;
};

/// Shows a texture, such as a photograph or what a camera has drawn.
class RawImage : public Graphic {
public:
    static void Describe(Type<RawImage>& type);

    std::shared_ptr<const Texture> GetTexture() const;
    void SetTexture(Asset<Texture> texture);

    /// The part of the texture that shows.
    const Rect& Uv() const { return _uv; }
    void SetUv(const Rect& uv);

private:
    void BuildMesh(Mesh& mesh) override;

    Asset<Texture> _texture;
    Asset<RenderTarget> _target;  ///< Shown when there is no texture.
    Rect _uv = kWholeTexture;
};

}  // namespace engine
