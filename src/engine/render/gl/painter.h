#pragma once

#include "engine/render/camera.h"
#include "engine/render/gl/backdrop.h"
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
    /// Renders once, outside the frame: what it shows small gets no half-size copies.
    void RenderOnce(Camera& camera, const RenderTarget& target);
    void Blit(const Texture& source, const Surface& destination, const Material* material = nullptr,
              int pass = 0);
    std::shared_ptr<const RenderTarget> Temporary(Vec2i size);

    Device& GetDevice() { return _device; }
    void DrawLess(bool on) {
        _list.SpareHiddenWork(on);
        _rest.SpareHiddenWork(on);
    }
    /// Lets go of the cameras' backdrops, which come back as they are drawn.
    void FreeBackdrops();

private:
    using Target = std::shared_ptr<const RenderTarget>;

    struct PooledTarget {
        Target target;
        int idleFrames = 0;
    };

    /// Lists the cameras and draws those that have targets.
    void BeginFrame();
    /// How many of `_cameras` there are up to the last one that draws on the screen with effects.
    std::size_t CamerasWithEffects() const;
    /// Draws the first `count` of `_cameras` that draw on the screen, with their effects, onto a
    /// picture of the screen's size, and gives what they leave: smaller if their effects were
    /// coarse.
    Target DrawCamerasAside(std::size_t count);
    /// The whole screen, overlays included, on a picture of its size.
    Target DrawScreenAside();
    void DrawOverlays(const Surface& surface);

    /// Draws over `picture`, and gives the target that holds the result of the camera's effects:
    /// smaller than `fullSize` if they were coarse.
    Target DrawFiltered(Camera& camera, Target picture, Vec2i fullSize, bool onScreen);
    /// Runs one effect at its resolution, and gives the picture that it leaves.
    Target Filter(const Component* owner, ImageEffect& effect, Target picture, Vec2i fullSize);
    /// The picture, or a copy of it stretched to that size.
    Target Stretched(Target picture, Vec2i size);
    void DrawCamera(Camera& camera, const Surface& surface, bool onScreen);

    /// Draws the list, with the lights and masks of those layers if it needs them.
    void DrawListed(const DrawList& list, const Surface& surface, const Affine& viewToWorld,
                    LayerMask layers);
    /// Draws those runs of the list, which the device holds, at that share of the surface's
    /// resolution onto a picture of their own, and lays it over the surface.
    void DrawCoarsely(const DrawList& list, std::size_t firstRun, std::size_t endRun,
                      float resolution, const Surface& surface, const Pass& pass);
    Target DrawLights(const DrawList& list, Vec2i size, const Pass& pass, LayerMask layers);
    Target DrawMasks(Vec2i size, const Pass& pass, LayerMask layers);

    Device _device;
    DrawList _list;
    DrawList _sideList;  ///< For lights, masks and copies.
    DrawList _rest;      ///< What a camera draws over its backdrop.
    std::unordered_map<InstanceId, Backdrop> _backdrops;  ///< By camera.
    Material _additive{nullptr, Blend::Additive};
    std::vector<Ref<Camera>> _cameras;
    std::vector<Ref<Camera>> _filtering;  ///< Those whose effects are running.
    std::vector<PooledTarget> _pool;
};

}  // namespace engine::gl
