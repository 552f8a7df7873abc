#pragma once

#include <map>

#include "engine/math/color.h"
#include "engine/object/types/enum.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace engine {

/// How what is drawn combines with what is there.
enum class Blend { Alpha, Additive, Multiply, Replace };
void DescribeEnum(Enum<Blend>& type);

/// A shader with values for its uniforms. A value that was never set is 0, or a white texture.
/// Those in the store are shared and constant: change a copy, such as `Renderer::OwnMaterial`.
class Material : public std::enable_shared_from_this<Material> {
public:
    static constexpr std::string_view kExtension = ".material.yaml";
    static std::shared_ptr<Material> Load(ResourceFile& file);

    /// Null stands for the plain shader.
    explicit Material(std::shared_ptr<const Shader> shader = nullptr, Blend blend = Blend::Alpha)
        : _shader(std::move(shader)), _blend(blend) {}

    const std::shared_ptr<const Shader>& GetShader() const { return _shader; }
    Blend GetBlend() const { return _blend; }
    void SetBlend(Blend blend) { _blend = blend; }

    /// How far beyond a sprite's picture the shader draws, in world units.
    float Margin() const { return _margin; }
    /// Any margin also keeps `Sample` from reading a neighbour's pixels in an atlas.
    void SetMargin(float margin) { _margin = margin; }

    /// The share of the picture's sides at which what it draws is drawn, above 0 and at most 1:
    /// below 1, for soft things such as fog, it goes onto a small picture of its own, which is
    /// then laid in its place over the rest, stretched and filtered. Only what blends by alpha or
    /// adds, and is neither lit nor masked, is drawn so; the rest ignores it.
    float Resolution() const { return _resolution; }
    void SetResolution(float resolution) {
        _resolution = std::isfinite(resolution) ? std::clamp(resolution, kCoarsest, 1.0f) : 1.0f;
    }
    static constexpr float kCoarsest = 1.0f / 16.0f;

    bool Has(std::string_view name) const;

    float GetFloat(std::string_view name) const { return GetVector(name).x; }
    void SetFloat(std::string_view name, float value) { SetVector(name, {value, 0, 0, 0}); }

    /// A uniform takes as many of the components as it has.
    Vec4 GetVector(std::string_view name) const;
    void SetVector(std::string_view name, Vec4 value);

    /// The shader gets it with straight alpha.
    Color GetColor(std::string_view name) const;
    void SetColor(std::string_view name, Color value);

    std::shared_ptr<const Texture> GetTexture(std::string_view name) const;
    void SetTexture(std::string_view name, std::shared_ptr<const Texture> texture);

private:
    std::shared_ptr<const Shader> _shader;
    Blend _blend;
    float _margin = 0.0f;
    float _resolution = 1.0f;
    std::map<std::string, Vec4, std::less<>> _vectors;
    std::map<std::string, std::shared_ptr<const Texture>, std::less<>> _textures;
};

}  // namespace engine
