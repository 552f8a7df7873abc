/*
 * Keeps a renderer on the stage while it is enabled, and manages its two materials: a shared one,
 * and a copy of its own that takes precedence once made.
 */
#include "engine/render/renderer.h"

#include "engine/object/describe.h"
#include "engine/render/camera.h"
#include "engine/render/stage.h"

namespace engine {

void DescribeEnum(Enum<SortingLayer>& type) {
    type.Sequence({"Sky", "Far", "Back", "Default", "Front", "Effects", "UI"});
}

void DescribeEnum(Enum<Masking>& type) {
    type.Sequence({"None", "Inside", "Outside"});
}

void Renderer::Describe(Type<Renderer>& type) {
    type.Field("sortingLayer", &Renderer::_sortingLayer)
        .Field("sortingOrder", &Renderer::_sortingOrder)
        .Field("masking", &Renderer::_masking)
        .Property("material", &Renderer::MaterialToCopy, &Renderer::SetMaterial);
}

void Renderer::SetMaterial(Asset<Material> material) {
    _sharedMaterial = std::move(material);
    // `GetMaterial` prefers the renderer's own copy, which would otherwise hide the new material.
    _ownMaterial = nullptr;
}

Material& Renderer::OwnMaterial() {
    if (!_ownMaterial) {
        _ownMaterial = std::make_shared<Material>(_sharedMaterial ? *_sharedMaterial : Material());
    }
    return *_ownMaterial;
}

Asset<Material> Renderer::MaterialToCopy() const {
    // A fresh copy, so that later changes through `OwnMaterial` here do not reach it.
    // `SetMaterial` stores it as the shared material of the renderer that receives it.
    return _ownMaterial ? Asset<Material>(std::make_shared<Material>(*_ownMaterial))
                        : _sharedMaterial;
}

void Renderer::OnEnable() {
    _layer = Owner().Layer();
    Service<Stage>().Add(*this);
}

void Renderer::OnLayerChanged() {
    _layer = Owner().Layer();
}

void Renderer::OnDisable() {
    Service<Stage>().Remove(*this);
}

}  // namespace engine
