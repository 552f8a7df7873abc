/*
 * Passes the finished picture to the connected callbacks, and keeps the resolution each owner
 * asked for, of which the largest counts. Adding a callback enables the component at once, while
 * removing the last one leaves it to the next update to disable it.
 */
#include "game/core/camera/post_camera.h"

#include "engine/render/graphics.h"

namespace game {

void PostCamera::AddOnRenderImageCallback(const engine::Object& owner, Callback callback,
                                          float resolution) {
    _onRenderImage.Connect(owner, std::move(callback));
    // An owner that adds itself again gets its new resolution in place of the old one.
    std::erase_if(_resolutions, [&](const auto& it) { return it.first == owner.GetInstanceId(); });
    _resolutions.emplace_back(owner.GetInstanceId(), resolution);
    SetEnabled(true);
}

void PostCamera::RemoveOnRenderImageCallback(const engine::Object& owner) {
    _onRenderImage.Disconnect(owner);
    std::erase_if(_resolutions, [&](const auto& it) { return it.first == owner.GetInstanceId(); });
}

float PostCamera::Resolution() const {
    float largest = 0.0f;
    for (const auto& [owner, resolution] : _resolutions) {
        largest = std::max(largest, resolution);
    }
    // Requests of 0.25 and 0.5 give 0.5.
    return _resolutions.empty() ? 1.0f : largest;
}

void PostCamera::OnRenderImage(const engine::Texture& source,
                               const engine::RenderTarget& destination) {
    if (_onRenderImage.HasListeners()) {
        _onRenderImage.EmitOrThrow(source, destination);
    } else {
        engine::Service<engine::Graphics>().Blit(source, destination);
    }
}

}  // namespace game
