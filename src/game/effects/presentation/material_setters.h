#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/object/component.h"

namespace engine {
class Material;
class Renderer;
class Shader;
}  // namespace engine

namespace game {

/// The material that a renderer or a UI graphic draws with, its own copy; null for anything else.
engine::Material* OwnMaterialOf(engine::Ref<engine::Component> drawn);

/// Keeps the values of a soft-edged mask up to date on what draws with it.
class Mask2Control final : public engine::Component {
public:
    static void Describe(engine::Type<Mask2Control>& type);

private:
    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;
    void Write(float edgeWidth);

    /// A renderer or a UI graphic; its own copy of its material gets the values.
    engine::Ref<engine::Component> _Target;
    float EdgeWidth = 12.0f;
    float PosX = 0.0f;
    float PosY = 0.0f;
    float Alpha = 0.0f;
};

/// Gives a renderer a material of its own, of a chosen shader or of the one it has.
class MaterialControl final : public engine::Component {
public:
    static void Describe(engine::Type<MaterialControl>& type);

    void CreatMaterial();

private:
    engine::Ref<engine::Renderer> _Renderer;
    engine::Asset<engine::Shader> _shader;
};

/// Puts a renderer on a sorting layer named in the template, at an order.
class MeshRenderEditor final : public engine::Component {
public:
    static void Describe(engine::Type<MeshRenderEditor>& type);

    void Change();

private:
    void OnEnable() override;

    engine::Ref<engine::Renderer> renderer;
    std::string sortingLayerName;
    int sortingOrder = 0;
};

}  // namespace game
