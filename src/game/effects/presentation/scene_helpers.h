#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/math/color.h"
#include "engine/object/component.h"

namespace engine {
class Camera;
class MeshRenderer;
class RenderTarget;
class Texture;
}  // namespace engine

namespace game {

/// Shows one of two objects: the one for phones on a phone, the other elsewhere.
class PlatformObject final : public engine::Component {
public:
    static void Describe(engine::Type<PlatformObject>& type);

    void ToMobile();
    void ToPC();

private:
    void Awake() override;

    engine::Ref<engine::SceneObject> _mobile;
    engine::Ref<engine::SceneObject> _pc;
};

/// Removes an effect once it has run for its time on the game's clock, which a pause stops.
class EffectAutoDestroy final : public engine::Component {
public:
    static void Describe(engine::Type<EffectAutoDestroy>& type);

    float CurTime() const { return _time; }

private:
    void Update() override;

    float _destroyTime = 0.0f;
    float _time = 0.0f;
};

/// A reflecting surface that the game does not draw: it hides itself as it wakes, and keeps its
/// settings for the art.
class Mirror final : public engine::Component {
public:
    static constexpr std::string_view MainTex = "_MainTex";
    static constexpr std::string_view Mask = "_Mask";
    static constexpr std::string_view ColorId = "_Color";
    static constexpr std::string_view Reflect = "_Reflect";
    static constexpr std::string_view ReflectIntensity = "_ReflectIntensity";

    static void Describe(engine::Type<Mirror>& type);

    /// The names of the sorting layers, from the back.
    static std::vector<std::string> GetSortLayer();

private:
    void Awake() override;

    engine::Color _color = engine::kWhite;
    engine::Asset<engine::Texture> _mask;
    engine::Asset<engine::Texture> _reflect;
    float _reflectIntensity = 0.0f;
    std::string _sortLayer = "Default";
    int _sortIndex = 0;
    engine::Ref<engine::MeshRenderer> _render;
    engine::Ref<engine::Camera> _camera;
    engine::Asset<engine::RenderTarget> _renderTexture;
};

/// A note for the level's designers.
class Remark final : public engine::Component {
public:
    static void Describe(engine::Type<Remark>& type);

private:
    std::string RemarkInfo;
};

/// Marks a head that a scene takes apart; it does nothing by itself.
class HeadDestoryControl final : public engine::Component {
public:
    static void Describe(engine::Type<HeadDestoryControl>& /*type*/) {}
};

/// Marks a cable of the scenery; it does nothing by itself.
class CableControl final : public engine::Component {
public:
    static void Describe(engine::Type<CableControl>& /*type*/) {}
};

}  // namespace game
