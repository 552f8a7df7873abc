#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/math/vector.h"
#include "engine/object/component.h"

namespace engine {
class ComputeBuffer;
class ComputeKernel;
class ComputeShader;
class RawImage;
class RenderTarget;
}  // namespace engine

namespace game {

/// Sand poured with the left mouse button into a tray of square cells, which a compute shader lets
/// fall and heap up a step at a time, and paints into a texture that a raw image shows. The tray is
/// laid out 1024 pixels wide from pixel (448, 28) of the 1920 x 1080 picture, whatever the image's
/// own rectangle; a tray whose floor stands higher than the grid's bottom row says so with its
/// `_floor`. Where compute shaders do not run it says so, once, and the sand stands still.
class SandSimulate final : public engine::Component {
public:
    /// A cell as the shader has it: 28 bytes.
    struct ParticleData {
        engine::Vec2 Velocity;
        std::array<float, 4> Color{};  ///< Straight.
        std::int32_t HasParticle = 0;
    };

    static void Describe(engine::Type<SandSimulate>& type);

    SandSimulate();
    ~SandSimulate() override;

    /// Null before it starts and once it is destroyed.
    const std::shared_ptr<engine::RenderTarget>& Render() const { return _render; }
    const std::shared_ptr<engine::ComputeBuffer>& Buffer() const { return _buffer; }
    /// The steps that the shader has run.
    int Steps() const { return _steps; }

    /// The cell that a point of the 1920 x 1080 picture pours into, as the shader's "Point".
    engine::Vec4 PointAt(engine::Vec2 screen) const;

private:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void CreateTray();
    void Pour();
    void Step();
    void Release();

    engine::Asset<engine::ComputeShader> _compute;
    engine::Ref<engine::RawImage> _image;
    float _speed = 0.1f;  ///< Seconds a step.
    int _size = 256;      ///< Cells a side.
    int _floor = 0;       ///< Rows under the tray's floor, which hold no sand.
    std::shared_ptr<engine::RenderTarget> _render;
    std::shared_ptr<engine::ComputeBuffer> _buffer;
    std::vector<ParticleData> _datas;
    float _duration = 0.0f;

    std::unique_ptr<engine::ComputeKernel> _kernel;
    int _steps = 0;
    bool _stands = false;  ///< It has said that it cannot run.
};

}  // namespace game
