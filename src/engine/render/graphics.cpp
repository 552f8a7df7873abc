#include "engine/render/graphics.h"

#include "engine/render/compute.h"
#include "engine/render/gl/painter.h"
#include "engine/render/screen.h"

namespace engine {

Graphics::Graphics() = default;
// Defined here because the header only declares the painter, and deleting it needs the whole type.
Graphics::~Graphics() = default;

void Graphics::Attach() {
    // The old painter goes before the new one is built, so two never hold device resources at
    // once.
    Detach();
    _painter = std::make_unique<gl::Painter>();
    _painter->DrawLess(_drawsLess);
}

void Graphics::Detach() {
    _painter.reset();
}

void Graphics::DrawFrame(Vec2i windowSize) {
    if (_painter && windowSize.x > 0 && windowSize.y > 0) {
        _painter->DrawFrame(windowSize);
    }
}

void Graphics::PresentLater(std::function<void()> present) {
    // With no device there is no later frame to wait for, so the callback runs at once.
    if (!_painter) {
        present();
        return;
    }
    gl::Device& device = _painter->GetDevice();
    device.Flush();
    device.BeforeWindow(std::move(present));
}

Image Graphics::Capture() {
    return _painter ? _painter->Capture() : Image(Screen::Size(), kBlack);
}

Image Graphics::Read(const RenderTarget& target) {
    Image image = _painter ? _painter->GetDevice().Read(target) : Image(target.Size());
    // The device's pixels have their colours multiplied by alpha, while an `Image` keeps them
    // plain.
    Unpremultiply(image.Bytes());
    return image;
}

std::vector<std::byte> Graphics::Read(const ComputeBuffer& buffer) {
    return _painter ? _painter->GetDevice().Read(buffer) : std::vector<std::byte>(buffer.Bytes());
}

bool Graphics::SupportsCompute() const {
    return _painter && _painter->GetDevice().SupportsCompute();
}

bool Graphics::Dispatch(const ComputeKernel& kernel, Vec3i groups) {
    return _painter && _painter->GetDevice().Dispatch(kernel, groups);
}

void Graphics::Blit(const Texture& source, const RenderTarget& destination,
                    const Material* material, int pass) {
    if (_painter) {
        _painter->Blit(source, destination, material, pass);
    }
}

bool Graphics::Supports(const Shader& shader, int pass) {
    return !_painter || _painter->GetDevice().Compiles(shader, pass);
}

std::shared_ptr<const RenderTarget> Graphics::Temporary(Vec2i size) {
    return _painter ? _painter->Temporary(size) : std::make_shared<RenderTarget>(size);
}

GraphicsStats Graphics::Stats() const {
    return _painter ? _painter->GetDevice().Stats() : GraphicsStats();
}

void Graphics::CountPixels(bool on) {
    if (_painter) {
        _painter->GetDevice().CountPixels(on);
    }
}

void Graphics::DrawLess(bool on) {
    _drawsLess = on;
    if (_painter) {
        _painter->DrawLess(on);
    }
}

void Graphics::FreeIdlePictures() {
    constexpr int kIdleFrames = 60;
    if (_painter) {
        _painter->FreeBackdrops();
        _painter->GetDevice().FreeIdle(kIdleFrames);
    }
}

void Graphics::Render(Camera& camera, const RenderTarget& target) {
    if (_painter) {
        _painter->RenderOnce(camera, target);
    }
}

}  // namespace engine
