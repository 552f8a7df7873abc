#include "game/core/camera/post_camera.h"

#include "engine/render/graphics.h"

namespace game {

void PostCamera::AddOnRenderImageCallback(const engine::Object& owner, Callback callback) {
    _onRenderImage.Connect(owner, std::move(callback));
    SetEnabled(true);
}

void PostCamera::RemoveOnRenderImageCallback(const engine::Object& owner) {
    _onRenderImage.Disconnect(owner);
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
