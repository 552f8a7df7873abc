#pragma once

#include "engine/render/camera.h"
#include "engine/render/gl/device.h"
#include "engine/render/material.h"

namespace engine {
class ImageEffect;
}

namespace engine::gl {

/// Puts frames together: cameras with their lights, masks and effects, then the overlays.
class Painter {
public:
    void DrawFrame(Vec2i windowSize);
    Image Capture();
    void Render(Camera& camera, const RenderTarget& target);
    void Blit(const Texture& source, const Surface& destination, const Material* material = nullptr,
              int pass = 0);
    std::shared_ptr<const RenderTarget> Temporary(Vec2i size);

    Device& GetDevice() { return _device; }
    void DrawLess(bool on) { _list.SpareHiddenWork(on); }

private:
    using Target = std::shared_ptr<const RenderTarget>;

    struct PooledTarget {
        Target target;
        int idleFrames = 0;
    };

    /// Lists the cameras and draws those that have targets.
    void BeginFrame();
    bool ScreenHasEffects() const;
    Target DrawScreenAside();
    void DrawOverlays(const Surface& surface);

    /// Draws over `picture`, and gives the target that holds the result of the camera's effects.
    Target DrawFiltered(Camera& camera, Target picture, bool onScreen);
    /// Runs one effect at its resolution, and gives the picture that it leaves.
    Target Filter(const Component* owner, ImageEffect& effect, Target picture);
    void DrawCamera(Camera& camera, const Surface& surface, bool onScreen);

    /// Draws `_list`, with the lights and masks of those layers if it needs them.
    void DrawListed(const Surface& surface, const Affine& viewToWorld, LayerMask layers);
    Target DrawLights(Vec2i size, const Pass& pass, LayerMask layers);
    Target DrawMasks(Vec2i size, const Pass& pass, LayerMask layers);

    Device _device;
    DrawList _list;
    DrawList _sideList;  ///< For lights, masks and copies.
    Material _additive{nullptr, Blend::Additive};
    std::vector<Ref<Camera>> _cameras;
    std::vector<Ref<Camera>> _filtering;  ///< Those whose effects are running.
    std::vector<PooledTarget> _pool;
};

}  // namespace engine::gl
