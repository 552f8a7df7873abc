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

    /// Whether it would leave the picture as it is, for now, so that it need not run: a pass that
    /// only copies costs as much as any other.
    virtual bool PassesThrough() const { return false; }

protected:
    ~ImageEffect() = default;
};

}  // namespace engine
