#pragma once

#include "game/entities/base_component.h"

namespace engine {
class Animator;
class Material;
class SortingGroup;
class SpriteRenderer;
}  // namespace engine

namespace game {

/// Knows the parts of a character's look. That is one sprite, or a puppet of many whose body has a
/// `SortingGroup`.
class ModelComponent final : public BaseComponent, public ICustomSave {
public:
    static void Describe(engine::Type<ModelComponent>& type);

    /// The entity's, added if it has none. It knows its parts even if it is yet to wake.
    static ModelComponent& Of(EntityComponent& entity);

    engine::Ref<engine::Animator> Animator() const { return _animator; }
    /// What is mirrored to face left.
    engine::Ref<engine::SceneObject> Model() const { return _model; }
    /// What the camera follows, and what a clip moves to move the character.
    engine::Ref<engine::SceneObject> Body() const { return _body; }
    /// A puppet may have none.
    engine::Ref<engine::SpriteRenderer> View() const { return _view; }

    /// Of the puppet as a whole, or else of the view.
    int SortingOrder() const;
    void SetSortingOrder(int order);

    /// Gives a copy to the body's own sprite, and to the limbs of a puppet that have no material.
    void SetBodyMaterial(const engine::Material& material);

    void Save(CommonData& /*data*/) override {}
    void Load(const CommonData& /*data*/) override {}

private:
    void Awake() override;
    void FindParts();

    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::SceneObject> _model;
    engine::Ref<engine::SceneObject> _body;
    engine::Ref<engine::SpriteRenderer> _view;
    engine::Ref<engine::SortingGroup> _puppet;
};

}  // namespace game
