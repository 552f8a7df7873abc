/*
 * Finds the objects and components that make up a character's look and gives other components one
 * place to reach them. FindParts does the search, run by Awake or earlier by Of, and the sorting
 * and material methods then work on either the puppet or the single view.
 */
#include "game/entities/components/model_component.h"

#include "engine/animation/animator.h"
#include "engine/object/describe.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"
#include "game/entities/entity_component.h"

namespace game {

namespace {

template <class T>
engine::Ref<T> ComponentAt(const engine::SceneObject& parent, std::string_view path) {
    const auto child = parent.Find(path);
    return child ? child->GetComponent<T>() : nullptr;
}

}  // namespace

void ModelComponent::Describe(engine::Type<ModelComponent>& type) {
    type.Field("_animator", &ModelComponent::_animator)
        .Field("_model", &ModelComponent::_model)
        .Field("_body", &ModelComponent::_body)
        .Field("_view", &ModelComponent::_view);
}

ModelComponent& ModelComponent::Of(EntityComponent& entity) {
    ModelComponent& model = *entity.GetComponentFast<ModelComponent>(true);
    // Another component may ask for the model in its own Awake, before this one has woken. Awake
    // then runs the search a second time, which keeps a model, body and animator already set.
    if (!model.IsAwake()) {
        model.FindParts();
    }
    return model;
}

int ModelComponent::SortingOrder() const {
    if (_puppet) {
        return _puppet->SortingOrder();
    }
    return _view ? _view->SortingOrder() : 0;
}

void ModelComponent::SetSortingOrder(int order) {
    if (_puppet) {
        _puppet->SetSortingOrder(order);
    } else if (_view) {
        _view->SetSortingOrder(order);
    }
}

void ModelComponent::SetBodyMaterial(const engine::Material& material) {
    if (!_body) {
        return;
    }
    // One copy for all, so that the limbs still share a draw call.
    const auto copy = std::make_shared<engine::Material>(material);
    for (const auto& sprite :
         _body->GetComponentsInChildren<engine::SpriteRenderer>(engine::Inactive::Include)) {
        // For a single sprite only the body's own renderer changes. In a puppet, limbs that bring
        // their own material keep it.
        if (&sprite->Owner() == _body.Get() || (_puppet && !sprite->GetMaterial())) {
            sprite->SetMaterial(copy);
        }
    }
}

void ModelComponent::Awake() {
    BaseComponent::Awake();
    FindParts();
}

void ModelComponent::FindParts() {
    // Model and body are looked up together, so a model that is already set means that the body is
    // not searched for either.
    if (!_model) {
        _model = Owner().Find("Model");
        _body = Owner().Find("Model/Body");
    }
    if (!_model) {
        return;
    }
    if (_model->Find("View")) {
        _view = ComponentAt<engine::SpriteRenderer>(*_model, "View");
    }
    // The sprite under "View" comes first; the one on "Body" serves when there is none.
    if (!_view) {
        _view = ComponentAt<engine::SpriteRenderer>(*_model, "Body");
    }
    if (!_animator) {
        _animator = _model->GetComponent<engine::Animator>();
    }
    _puppet = _body ? _body->GetComponent<engine::SortingGroup>() : nullptr;
}

}  // namespace game
