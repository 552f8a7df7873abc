#pragma once

#include "engine/assets/asset.h"
#include "engine/object/scene_object.h"
#include "engine/object/types/enum.h"
#include "engine/render/texture.h"

namespace engine {

/// What a camera does to its target before it draws.
enum class ClearMode { Color, Nothing };
void DescribeEnum(Enum<ClearMode>& type);

/// An orthographic view centred on its object and turned with it; scale and z do not matter.
/// Enabled cameras draw on every frame, lowest depth first, onto the screen or into their target.
///
/// A screen point is in pixels of the screen or target, a viewport point in fractions of it, both
/// from the bottom left.
class Camera final : public Component {
public:
    static void Describe(Type<Camera>& type);

    /// The first enabled camera whose object is tagged "MainCamera".
    static Ref<Camera> Main();

    /// The enabled cameras, in the order they draw.
    static std::vector<Ref<Camera>> All();

    float HalfHeight() const { return _halfHeight; }
    void SetHalfHeight(float halfHeight) { _halfHeight = halfHeight; }
    float Depth() const { return _depth; }
    void SetDepth(float depth) { _depth = depth; }
    ClearMode GetClearMode() const { return _clearMode; }
    void SetClearMode(ClearMode mode) { _clearMode = mode; }
    Color ClearColor() const { return _clearColor; }
    void SetClearColor(Color color) { _clearColor = color; }
    LayerMask Mask() const { return _mask; }
    void SetMask(LayerMask mask) { _mask = mask; }

    /// Null for the screen.
    const std::shared_ptr<const RenderTarget>& Target() const { return _target.Get(); }
    void SetTarget(Asset<RenderTarget> target) { _target = std::move(target); }

    Vec2i PixelSize() const;
    float Aspect() const;

    /// The smallest upright rectangle of the world around what it sees.
    Rect VisibleBounds() const;

    Vec2 WorldToScreen(Vec2 world) const;
    Vec2 ScreenToWorld(Vec2 screen) const;
    Vec2 WorldToViewport(Vec2 world) const;
    Vec2 ViewportToWorld(Vec2 viewport) const;

    /// Maps the square from (-1, -1) to (1, 1) onto what it would show on so many pixels.
    Affine ViewToWorld(Vec2i pixelSize) const;

    /// Draws now, enabled or not: into its own target, if it has one, or into the given one.
    void Render();
    void RenderInto(const RenderTarget& target);

private:
    void OnEnable() override;
    void OnDisable() override;

    float _halfHeight = 5.0f;
    float _depth = 0.0f;
    ClearMode _clearMode = ClearMode::Color;
    Color _clearColor = kBlack;
    LayerMask _mask = kAllLayers;
    Asset<RenderTarget> _target;
};

}  // namespace engine
