#pragma once

#include "game/core/base_mono.h"

namespace engine {
class Camera;
class Material;
class SpriteRenderer;
}  // namespace engine

namespace game {

/// The face of a body of water whose shader follows the view: on every move of the game's camera
/// it tells the shader, as "_Offset", how far the view's centre stands above the water's top, in
/// half-heights of the view. A water with a parent copies the parent's offset instead.
class SceneWater final : public BaseMono {
public:
    /// The shader's property.
    static constexpr std::string_view Offset = "_Offset";

    static void Describe(engine::Type<SceneWater>& type);

    void UpdatePosition();

    float OffsetValue = 0.0f;

private:
    void Awake() override;
    void OnEnable() override;
    /// The renderer's own material, which lives and dies with it.
    engine::Material* MaterialOf();

    engine::Ref<SceneWater> _parent;
    engine::Ref<engine::SpriteRenderer> _view;
    engine::Ref<engine::Camera> _camera;
};

}  // namespace game
