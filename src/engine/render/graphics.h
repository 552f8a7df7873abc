#pragma once

#include <memory>

#include "engine/render/texture.h"

namespace engine {

class Camera;
class ComputeBuffer;
class ComputeKernel;
class Material;
namespace gl {
class Painter;
}

struct GraphicsStats {
    int drawCalls = 0;   ///< Of the last frame or capture.
    int triangles = 0;   ///< Likewise.
    int dispatches = 0;  ///< Runs of compute shaders, likewise.
    int textures = 0;    ///< On the device now, render targets included.
    std::size_t textureBytes = 0;
    std::size_t bufferBytes = 0;  ///< Of compute buffers on the device now.
};

/// The service that draws. The host attaches it to an OpenGL ES 3.1 context and asks for frames;
/// without one every operation is harmless and every picture blank.
class Graphics {
public:
    Graphics();
    ~Graphics();

    /// Takes up the context that is current, which must stay so until `Detach` or the service's
    /// end. Throws `std::runtime_error`, with one line for the player, if it is not good enough.
    void Attach();

    /// Frees everything on the device. Resources stay valid and are uploaded again when needed.
    void Detach();
    bool IsAttached() const { return _painter != nullptr; }

    /// Draws the cameras and overlays into the context's window, which has that many pixels, at
    /// `Screen::ViewportIn`. It joins no phase by itself: the host calls it, then swaps buffers.
    void DrawFrame(Vec2i windowSize);

    /// Draws the screen afresh, away from the window, and gives it as an opaque picture.
    Image Capture();

    /// What has been drawn into a target.
    Image Read(const RenderTarget& target);
    /// What a buffer holds on the device; zeros without one.
    std::vector<std::byte> Read(const ComputeBuffer& buffer);

    /// Whether compute shaders run: there is a context, and it runs them.
    bool SupportsCompute() const;
    /// Runs a kernel on that many work groups at once, and makes what it writes visible to what
    /// draws or runs next. False, having done nothing, where compute shaders do not run or this one
    /// does not compile.
    bool Dispatch(const ComputeKernel& kernel, Vec3i groups);

    /// Replaces all of `destination` by `source`, drawn through one pass of a material if given.
    void Blit(const Texture& source, const RenderTarget& destination,
              const Material* material = nullptr, int pass = 0);

    /// A target with leftover pixels, from a pool that it returns to when it is let go.
    std::shared_ptr<const RenderTarget> Temporary(Vec2i size);

    GraphicsStats Stats() const;

    /// Lets go of the device's copies of the store's pictures that no frame drew for a second or
    /// so, such as those of a closed panel that is kept. A level change calls it, before the next
    /// level's pictures come in. Each comes back, decoded again, when it is drawn.
    void FreeIdlePictures();

private:
    friend class Camera;

    void Render(Camera& camera, const RenderTarget& target);

    std::unique_ptr<gl::Painter> _painter;
};

}  // namespace engine
