#include "game/effects/camera/capture_sorting_layer.h"

#include "engine/object/describe.h"
#include "engine/object/log.h"
#include "engine/render/camera.h"

namespace game {

void CaptureSortingLayer::Describe(engine::Type<CaptureSortingLayer>& type) {
    type.Field("captureCamera", &CaptureSortingLayer::captureCamera)
        .Field("captureTexture", &CaptureSortingLayer::captureTexture);
}

void CaptureSortingLayer::OnEnable() {
    if (!captureCamera || !captureTexture) {
        engine::LogError("Camera or RenderTexture is not set.");
        return;
    }
    // A camera with a target draws into it after the others have drawn the scene, once a frame.
    captureCamera->SetTarget(captureTexture);
    captureCamera->SetEnabled(true);
    captureCamera->SetClearMode(engine::ClearMode::Nothing);
}

void CaptureSortingLayer::OnDisable() {
    if (captureCamera) {
        captureCamera->SetTarget(nullptr);
    }
}

}  // namespace game
