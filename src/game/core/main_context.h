#pragma once

#include "game/core/singles/single_mono.h"

namespace engine {
class Camera;
class Canvas;
}  // namespace engine

namespace game {

/// The objects of the first level that the whole game works with. They last for the run.
class MainContext final : public SingleMono<MainContext> {
public:
    static void Describe(engine::Type<MainContext>& type);

    engine::Ref<engine::Camera> UICamera() const { return _uiCamera; }
    engine::Ref<engine::Camera> GameCamera() const { return _gameCamera; }
    /// For canvases that stand in the level.
    engine::Ref<engine::Camera> WorldUICamera() const { return _worldUiCamera; }
    engine::Ref<engine::Canvas> Canvas() const { return _canvas; }
    /// The parent of every panel.
    engine::Ref<engine::SceneObject> UiRoot() const { return _uiRoot; }

private:
    engine::Ref<engine::Camera> _uiCamera;
    engine::Ref<engine::Camera> _gameCamera;
    engine::Ref<engine::Camera> _worldUiCamera;
    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<engine::SceneObject> _uiRoot;
};

}  // namespace game
