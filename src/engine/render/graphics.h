#pragma once

#include <functional>
#include <memory>

#include "engine/render/texture.h"

namespace engine {

class Camera;
class ComputeBuffer;
class ComputeKernel;
class Material;
class Shader;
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
    /// The pixels that the last frame's draws covered, in whatever they drew on (targets, maps and
    /// copies too), and those of them that were blended with what lay beneath. Counted only while
    /// `Graphics::CountPixels` is on.
    double pixelsDrawn = 0.0;
    double pixelsBlended = 0.0;
    /// Of the last frame, those renderers that were shown from a backdrop drawn before.
    int cachedRenderers = 0;
};

/// The service that draws. The host attaches it to an OpenGL ES 3.1 context and asks for frames;
/// without one every operation is harmless and every picture blank.
class Graphics {
public:
    /// How many frames something must stay the same before it is drawn once and reused.
    static constexpr int kSettlingFrames = 20;

    Graphics();
    ~Graphics();

    /// Takes up the context that is current, which must stay so until `Detach` or the service's
    /// end. Throws `std::runtime_error`, with one line for the player, if it is not good enough.
    void Attach();

    /// Frees everything on the device. Resources stay valid and are uploaded again when needed.
    void Detach();
    bool IsAttached() const { return _painter != nullptr; }

    /// Draws the cameras and overlays into the context's window, which has that many pixels, at
    /// `Screen::ViewportIn`. It joins no phase by itself: the host calls it, then swaps buffers,
    /// or has `PresentLater` do it.
    void DrawFrame(Vec2i windowSize);
    /// Lets the driver start on the frame just drawn, and calls `present` only once the next
    /// frame first draws on the window: what comes before that in it, its updates and much of
    /// what it draws aside, runs while the driver is still filling the frame's pixels.
    void PresentLater(std::function<void()> present);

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

    /// Whether that pass of the shader compiles on the device; one that does not is logged, once,
    /// and drawn as the plain shader. Without a device nothing is drawn, and any shader will do.
    bool Supports(const Shader& shader, int pass = 0);

    /// A target with leftover pixels, from a pool that it returns to when it is let go.
    std::shared_ptr<const RenderTarget> Temporary(Vec2i size);

    GraphicsStats Stats() const;

    /// Has the frames that follow count the pixels that their draws cover, from the triangles
    /// clipped to where each draw may write: it costs the processor a little for each triangle.
    void CountPixels(bool on);

    /// On by default: the opaque parts of pictures are drawn without blending, what they hide is
    /// left out, and what a camera shows of the renderers that stand still is drawn once into a
    /// backdrop, which the frames after copy. Off, everything is drawn in full as painted on every
    /// frame, which shows the same picture: for comparing pictures and measuring what the saving
    /// is worth.
    void DrawLess(bool on);

    /// Lets go of the device's copies of the store's pictures that no frame drew for a second or
    /// so, such as those of a closed panel that is kept. A level change calls it, before the next
    /// level's pictures come in. Each comes back, decoded again, when it is drawn. The cameras'
    /// backdrops go too, and are drawn again, and so do the pixels of targets that nothing drew
    /// into or showed in that time, such as that of a camera that is off: a target comes back
    /// clear, and its camera draws it again before anything shows it.
    void FreeIdlePictures();

private:
    friend class Camera;

    void Render(Camera& camera, const RenderTarget& target);

    std::unique_ptr<gl::Painter> _painter;
    bool _drawsLess = true;
};

}  // namespace engine
