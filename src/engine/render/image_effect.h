#pragma once

namespace engine {

class RenderTarget;
class Texture;

/// For a component that filters the finished picture of the camera on its object, along with
/// whatever earlier cameras left under it. The enabled ones run in the order of their components,
/// each on the result of the one before, and only on frames that are drawn.
class ImageEffect {
public:
    /// Must fill `destination`, usually with `Graphics::Blit`. If it throws, it is passed over.
    virtual void OnRenderImage(const Texture& source, const RenderTarget& destination) = 0;

    /// The share of the screen's (or the camera's target's) width and height that `destination`
    /// has, such as 0.5 or 0.25 for an effect whose detail is coarse: each pixel drawn then costs
    /// a quarter or a sixteenth. It is never finer than `source`, which an earlier coarse effect
    /// may have left so: what the chain draws is stretched, filtered, over the full size once, at
    /// its end or before a camera draws on it. Clamped to 1/16..1.
    virtual float Resolution() const { return 1.0f; }

    /// Whether `destination` starts transparent and what the effect draws there goes over the
    /// picture, by its opacity, instead of replacing it: for a layer such as fog, which can be
    /// drawn coarsely while the picture under it stays sharp.
    virtual bool Overlays() const { return false; }

    /// Whether it would leave the picture as it is, for now, so that it need not run: a pass that
    /// only copies costs as much as any other.
    virtual bool PassesThrough() const { return false; }

protected:
    ~ImageEffect() = default;
};

}  // namespace engine
