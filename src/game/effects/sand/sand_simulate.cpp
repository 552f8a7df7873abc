/*
 * Runs a falling-sand simulation on the graphics device and shows its texture in an image. `Start`
 * checks the grid's settings and builds the texture, cell buffer and kernel; a refused setting
 * leaves `_kernel` null, which `Update` takes as nothing to do. `Pour` hands the mouse to the
 * shader in every frame, while `Step` dispatches it only when `_speed` seconds have gathered.
 * `Release` lets go of it all when the component is destroyed.
 */
#include "game/effects/sand/sand_simulate.h"

#include "engine/input/input.h"
#include "engine/object/clock.h"
#include "engine/object/describe.h"
#include "engine/object/log.h"
#include "engine/render/compute.h"
#include "engine/render/graphics.h"
#include "engine/render/screen.h"
#include "engine/ui/graphics/ui_image.h"
#include "game/core/input/game_input_manager.h"

namespace game {

namespace {

// 8 bytes of velocity, 16 of colour and 4 for the flag. This is also the buffer's stride, so a
// field added here has to be added in the shader.
static_assert(sizeof(SandSimulate::ParticleData) == 28, "the shader reads 28 bytes a cell");

// Where the tray lies on the picture, which is laid out as 1920 x 1080.
constexpr engine::Vec2 kTrayOrigin{448.0f, 28.0f};
constexpr float kTrayWidth = 1024.0f;
constexpr float kPictureWidth = 1920.0f;
constexpr int kGroupSide = 8;  // The shader's work group is 8 x 8.

}  // namespace

void SandSimulate::Describe(engine::Type<SandSimulate>& type) {
    type.Field("_compute", &SandSimulate::_compute)
        .Field("_image", &SandSimulate::_image)
        .Field("_speed", &SandSimulate::_speed)
        .Field("_size", &SandSimulate::_size)
        .Field("_floor", &SandSimulate::_floor);
}

SandSimulate::SandSimulate() = default;
// Defined here, where `ComputeKernel` is complete: the header only declares it, and a `unique_ptr`
// needs the full type to delete it.
SandSimulate::~SandSimulate() = default;

engine::Vec4 SandSimulate::PointAt(engine::Vec2 screen) const {
    // Cells per picture pixel: 0.25 for 256 cells. The point (960, 540) then falls in cell (128,
    // 128), and the tray's origin in (0, 0). Nothing is clamped, so a point left of the tray or
    // below it gives negative cells.
    const float a = static_cast<float>(_size) / kTrayWidth;
    return {std::floor(screen.x * a - kTrayOrigin.x * a + 0.5f),
            std::floor(screen.y * a - kTrayOrigin.y * a + 0.5f), 0.0f, 0.0f};
}

void SandSimulate::Start() {
    constexpr int kLeastSize = kGroupSide;
    constexpr int kMostSize = 2048;
    // The side has to divide by 8 because `Step` dispatches whole groups; a remainder would leave
    // a strip of cells that no group reaches.
    if (_size < kLeastSize || _size > kMostSize || _size % kGroupSide != 0) {
        engine::LogError("{}: a sand tray of {} cells a side; it takes a multiple of {} up to {}",
                         Owner().Path(), _size, kGroupSide, kMostSize);
        return;
    }
    if (_floor < 0 || _floor >= _size) {
        engine::LogError("{}: a sand tray's floor at row {}; its rows are 0 to {}", Owner().Path(),
                         _floor, _size - 1);
        return;
    }
    CreateTray();
}

void SandSimulate::CreateTray() {
    _datas.assign(static_cast<std::size_t>(_size) * _size, ParticleData{});
    _render = std::make_shared<engine::RenderTarget>(engine::Vec2i(_size));
    // Keeps the cells hard-edged squares when the image is drawn larger than the grid.
    _render->SetPointFiltered(true);
    if (_image) {
        _image->SetTexture(std::shared_ptr<const engine::Texture>(_render));
    }
    _buffer = std::make_shared<engine::ComputeBuffer>(_size * _size,
                                                      static_cast<int>(sizeof(ParticleData)));
    _buffer->SetData(std::as_bytes(std::span(_datas)));
    _kernel = std::make_unique<engine::ComputeKernel>(_compute.Get());
    // These inputs hold for the tray's whole life and are bound once; "IsPut", "Point" and "Step"
    // are set as it runs.
    _kernel->SetTexture("Result", _render);
    _kernel->SetBuffer("Particle", _buffer);
    _kernel->SetInt("Size", _size);
    _kernel->SetInt("Floor", _floor);
}

void SandSimulate::Update() {
    if (!_kernel) {
        return;
    }
    Pour();
    _duration += engine::Time::Delta();
    if (_duration >= _speed) {
        // Time beyond the step is dropped, so a slow frame never runs several at once. At 0.1
        // seconds a step and 0.03 a frame, a step comes every fourth frame, 0.12 seconds apart.
        _duration = 0.0f;
        Step();
    }
}

void SandSimulate::Pour() {
    const bool held = engine::Devices().MouseButtons().IsHeld(engine::MouseButton::Left);
    _kernel->SetBool("IsPut", held);
    if (held) {
        // The mouse is in the screen's pixels; the tray's place is in those of a 1920 x 1080 one.
        const engine::Vec2 mouse = GameInputManager::Instance().MousePosition();
        // Both axes are scaled by the width alone: on a screen 2560 wide the factor is 0.75.
        const float toPicture = kPictureWidth / static_cast<float>(engine::Screen::Size().x);
        _kernel->SetVector("Point", PointAt(mouse * toPicture));
    }
}

void SandSimulate::Step() {
    auto& graphics = engine::Service<engine::Graphics>();
    if (!graphics.SupportsCompute() || !_compute) {
        if (!std::exchange(_stands, true)) {
            engine::LogWarning("{}: compute shaders do not run here, so the sand stands still",
                               Owner().Path());
        }
        return;
    }
    // The shader moves sand in blocks of 2 x 2 cells, which shift by one on every other step.
    _kernel->SetInt("Step", _steps);
    const int groups = _size / kGroupSide;
    // Counted only when the dispatch went through, so a failed one is tried again with the same
    // block shift.
    if (graphics.Dispatch(*_kernel, {groups, groups, 1})) {
        ++_steps;
    }
}

void SandSimulate::OnDestroy() {
    Release();
}

/// The texture and the buffer go with it, on the device too.
void SandSimulate::Release() {
    // The image is cleared only if it still shows this tray's texture; one given to it since then
    // stays.
    if (_image && _render && _image->GetTexture() == _render) {
        _image->SetTexture(nullptr);
    }
    _kernel.reset();
    _render.reset();
    _buffer.reset();
    _datas = {};
}

}  // namespace game
