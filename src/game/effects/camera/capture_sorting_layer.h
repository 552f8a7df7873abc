#pragma once

#include "engine/assets/asset.h"
#include "engine/object/component.h"
#include "engine/render/texture.h"

namespace engine {
class Camera;
}

namespace game {

/// Has a second camera draw what it sees into a texture, over what is there, on every frame while
/// this is enabled, for others to show.
class CaptureSortingLayer final : public engine::Component {
public:
    static void Describe(engine::Type<CaptureSortingLayer>& type);

private:
    void OnEnable() override;
    void OnDisable() override;

    engine::Ref<engine::Camera> captureCamera;
    engine::Asset<engine::RenderTarget> captureTexture;
};

}  // namespace game
