/*
 * Sets up how renderers and UI graphics are drawn, through their materials or their sorting.
 * Mask2Control finds its target's own material through OwnMaterialOf and writes its fields there
 * on every late update. MaterialControl replaces a renderer's material when CreatMaterial is
 * called. MeshRenderEditor applies a sorting layer and an order on enabling, and again whenever
 * Change is called.
 */
#include "game/effects/presentation/material_setters.h"

#include "engine/object/describe.h"
#include "engine/object/log.h"
#include "engine/render/renderer.h"
#include "engine/ui/graphics/graphic.h"

namespace game {

namespace {
constexpr float kStartingEdgeWidth = 12.0f;
}

engine::Material* OwnMaterialOf(engine::Ref<engine::Component> drawn) {
    if (const auto renderer = drawn.As<engine::Renderer>()) {
        return &renderer->OwnMaterial();
    }
    if (const auto graphic = drawn.As<engine::Graphic>()) {
        return &graphic->OwnMaterial();
    }
    return nullptr;
}

void Mask2Control::Describe(engine::Type<Mask2Control>& type) {
    type.Field("_Target", &Mask2Control::_Target)
        .Field("EdgeWidth", &Mask2Control::EdgeWidth)
        .Field("PosX", &Mask2Control::PosX)
        .Field("PosY", &Mask2Control::PosY)
        .Field("Alpha", &Mask2Control::Alpha);
}

void Mask2Control::Awake() {
    Write(kStartingEdgeWidth);
}

void Mask2Control::OnEnable() {
    // Writes the fixed starting width, whatever EdgeWidth holds; the next LateUpdate puts
    // EdgeWidth in its place.
    Write(kStartingEdgeWidth);
}

void Mask2Control::LateUpdate() {
    // Written without checking for a change, so fields that an animation drives reach the
    // material.
    Write(EdgeWidth);
}

void Mask2Control::Write(float edgeWidth) {
    if (engine::Material* material = OwnMaterialOf(_Target)) {
        material->SetFloat("_EdgeWidth", edgeWidth);
        material->SetFloat("_PosX", PosX);
        material->SetFloat("_PosY", PosY);
        material->SetFloat("_Alpha", Alpha);
    }
}

void MaterialControl::Describe(engine::Type<MaterialControl>& type) {
    type.Field("_Renderer", &MaterialControl::_Renderer)
        .Field("_shader", &MaterialControl::_shader)
        .Method("CreatMaterial", &MaterialControl::CreatMaterial);
}

void MaterialControl::CreatMaterial() {
    if (!_Renderer) {
        _Renderer = Owner().GetComponent<engine::Renderer>();
    }
    if (!_Renderer) {
        return;
    }
    // The shader has to be read before the material is taken away below. It is then kept in
    // _shader, so later calls use the same one.
    if (!_shader) {
        const engine::Material* current = _Renderer->GetMaterial();
        _shader = current ? current->GetShader() : nullptr;
    }
    _Renderer->SetMaterial(nullptr);
    // The new material is built from the shader alone, so values set on the old one are not
    // carried over.
    _Renderer->OwnMaterial() = engine::Material(_shader.Get());
}

void MeshRenderEditor::Describe(engine::Type<MeshRenderEditor>& type) {
    type.Field("renderer", &MeshRenderEditor::renderer)
        .Field("sortingLayerName", &MeshRenderEditor::sortingLayerName)
        .Field("sortingOrder", &MeshRenderEditor::sortingOrder)
        .Method("Change", &MeshRenderEditor::Change);
}

void MeshRenderEditor::OnEnable() {
    Change();
}

void MeshRenderEditor::Change() {
    if (!renderer) {
        renderer = Owner().GetComponent<engine::Renderer>();
    }
    if (!renderer) {
        return;
    }
    const auto layer = engine::ParseEnum<engine::SortingLayer>(sortingLayerName);
    if (!layer) {
        // An unknown name leaves the renderer on its present layer, but the order below is still
        // applied.
        engine::LogWarning("{}: there is no sorting layer \"{}\"", Owner().Path(),
                           sortingLayerName);
    } else {
        renderer->SetSortingLayer(*layer);
    }
    renderer->SetSortingOrder(sortingOrder);
}

}  // namespace game
