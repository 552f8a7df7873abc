#include "engine/render/gl/painter.h"

#include "engine/object/log.h"
#include "engine/render/image_effect.h"
#include "engine/render/light.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/stage.h"

namespace engine::gl {

namespace {

const Rect kWholeView{Vec2(-1.0f), Vec2(1.0f)};

ImageEffect* AsRunningEffect(const Pin<Component>& component) {
    auto* effect = component->IsEnabled() ? dynamic_cast<ImageEffect*>(component.Get()) : nullptr;
    return effect && !effect->PassesThrough() ? effect : nullptr;
}

bool HasEffects(const Camera& camera) {
    return std::ranges::any_of(camera.Owner().Components(), AsRunningEffect);
}

bool DrawsOnScreen(const Ref<Camera>& camera) {
    return camera && camera->IsActiveAndEnabled() && !camera->Target();
}

bool IsLit(const DrawList::Run& run) {
    const Material* material = run.paint.material;
    return material && material->GetShader() && material->GetShader()->IsLit();
}

bool IsMasked(const DrawList::Run& run) {
    return run.masking != Masking::None;
}

}  // namespace

void Painter::DrawFrame(Vec2i windowSize) {
    BeginFrame();
    const Surface window(Screen::ViewportIn(windowSize), windowSize);
    _device.Clear({{{}, windowSize}, windowSize}, kBlack);
    if (window.viewport.size != Screen::Size() || ScreenHasEffects()) {
        Blit(*DrawScreenAside(), window);
        return;
    }
    for (const Ref<Camera>& camera : _cameras) {
        if (DrawsOnScreen(camera)) {
            DrawCamera(*camera, window, /*onScreen=*/true);
        }
    }
    DrawOverlays(window);
}

Image Painter::Capture() {
    BeginFrame();
    Image image = _device.Read(*DrawScreenAside());
    const std::span bytes = image.Bytes();
    for (std::size_t alpha = Image::kChannels - 1; alpha < bytes.size();
         alpha += Image::kChannels) {
        bytes[alpha] = 255;
    }
    return image;
}

void Painter::Render(Camera& camera, const RenderTarget& target) {
    const bool isFiltering = std::ranges::find(_filtering, Ref(camera)) != _filtering.end();
    if (isFiltering || !HasEffects(camera)) {
        DrawCamera(camera, target, /*onScreen=*/false);
        return;
    }
    Target picture = Temporary(target.Size());
    if (camera.GetClearMode() == ClearMode::Nothing) {
        Blit(target, *picture);
    }
    Blit(*DrawFiltered(camera, std::move(picture), /*onScreen=*/false), target);
}

void Painter::Blit(const Texture& source, const Surface& destination, const Material* material,
                   int pass) {
    _sideList.Begin(kWholeView, destination.viewport.size.y * 0.5f);
    _sideList.AddQuads({&source, material}, MakeQuad(kWholeView));
    _device.Draw(destination, _sideList, {.shaderPass = pass, .replaces = true});
}

Painter::Target Painter::Temporary(Vec2i size) {
    for (PooledTarget& pooled : _pool) {
        if (pooled.target.use_count() == 1 && pooled.target->Size() == size) {
            pooled.idleFrames = 0;
            return pooled.target;
        }
    }
    return _pool.emplace_back(std::make_shared<RenderTarget>(size)).target;
}

void Painter::BeginFrame() {
    if (!_filtering.empty()) {
        throw std::logic_error("an image effect cannot draw the screen");
    }
    constexpr int kLongestIdle = 3;
    for (PooledTarget& pooled : _pool) {
        ++pooled.idleFrames;
    }
    std::erase_if(_pool, [](const PooledTarget& it) { return it.idleFrames > kLongestIdle; });
    _device.BeginFrame();

    Service<Stage>().ListCameras(_cameras);
    for (const Ref<Camera>& camera : _cameras) {
        if (const Target target = camera ? camera->Target() : nullptr) {
            Render(*camera, *target);
        }
    }
}

bool Painter::ScreenHasEffects() const {
    return std::ranges::any_of(
        _cameras, [](const Ref<Camera>& it) { return DrawsOnScreen(it) && HasEffects(*it); });
}

Painter::Target Painter::DrawScreenAside() {
    Target picture = Temporary(Screen::Size());
    _device.Clear(*picture, kBlack);
    for (const Ref<Camera>& camera : _cameras) {
        if (DrawsOnScreen(camera)) {
            picture = DrawFiltered(*camera, std::move(picture), /*onScreen=*/true);
        }
    }
    DrawOverlays(*picture);
    return picture;
}

void Painter::DrawOverlays(const Surface& surface) {
    const Vec2 half = Vec2(surface.viewport.size) * 0.5f;
    _list.Begin({{}, half * 2.0f}, 1.0f);
    if (std::ranges::none_of(_cameras, DrawsOnScreen)) {  // A camera sorts as it draws.
        Service<Stage>().Sort();
    }
    Service<Stage>().DrawOverlays(_list);
    DrawListed(surface, {{half.x, 0.0f}, {0.0f, half.y}, half}, kAllLayers);
}

Painter::Target Painter::DrawFiltered(Camera& camera, Target picture, bool onScreen) {
    DrawCamera(camera, *picture, onScreen);
    _filtering.emplace_back(camera);
    const SceneObject& owner = camera.Owner();
    for (std::size_t i = 0; i < owner.Components().size(); ++i) {
        const Pin<Component> component = owner.Components()[i];
        if (ImageEffect* effect = AsRunningEffect(component)) {
            picture = Filter(component.Get(), *effect, std::move(picture));
        }
    }
    _filtering.pop_back();
    return picture;
}

Painter::Target Painter::Filter(const Component* owner, ImageEffect& effect, Target picture) {
    constexpr float kCoarsest = 1.0f / 16.0f;
    const Vec2i size = picture->Size();
    const float scale = std::clamp(effect.Resolution(), kCoarsest, 1.0f);
    const Vec2i drawnSize =
        scale == 1.0f ? size : glm::max(Vec2i(glm::round(Vec2(size) * scale)), 1);
    const bool overlays = effect.Overlays();
    Target drawn = Temporary(drawnSize);
    if (overlays) {
        _device.Clear(*drawn, kClear);
    }
    if (!Guarded(owner, [&] { effect.OnRenderImage(*picture, *drawn); })) {
        return picture;
    }
    if (overlays) {
        // Over the picture itself, which is this chain's own.
        _sideList.Begin(kWholeView, size.y * 0.5f);
        _sideList.AddQuads({drawn.get()}, MakeQuad(kWholeView));
        _device.Draw(*picture, _sideList, {});
        return picture;
    }
    if (drawnSize == size) {
        return drawn;
    }
    Target stretched = Temporary(size);
    Blit(*drawn, *stretched);
    return stretched;
}

void Painter::DrawCamera(Camera& camera, const Surface& surface, bool onScreen) {
    if (camera.GetClearMode() == ClearMode::Color) {
        _device.Clear(surface,
                      onScreen ? camera.ClearColor().WithAlpha(1.0f) : camera.ClearColor());
    }
    Stage& stage = Service<Stage>();
    stage.Sort();
    if (!(camera.HalfHeight() > 0.0f)) {
        return;
    }
    const Vec2i size = surface.viewport.size;
    const Affine viewToWorld = camera.ViewToWorld(size);
    _list.Begin(viewToWorld.TransformBounds(kWholeView), size.y * 0.5f / camera.HalfHeight());
    stage.DrawSeenBy(camera, _list);
    DrawListed(surface, viewToWorld, camera.Mask());
}

void Painter::DrawListed(const Surface& surface, const Affine& viewToWorld, LayerMask layers) {
    Pass pass{.worldToView = viewToWorld.Inverse()};
    const Vec2i size = surface.viewport.size;
    const Target lightMap =
        std::ranges::any_of(_list.Runs(), IsLit) ? DrawLights(size, pass, layers) : nullptr;
    const Target maskMap =
        std::ranges::any_of(_list.Runs(), IsMasked) ? DrawMasks(size, pass, layers) : nullptr;
    pass.lightMap = lightMap.get();
    pass.maskMap = maskMap.get();
    _device.Draw(surface, _list, pass);
}

Painter::Target Painter::DrawLights(Vec2i size, const Pass& pass, LayerMask layers) {
    constexpr int kCoarseness = 2;
    const Target map = Temporary(glm::max(size / kCoarseness, 1));
    const AmbientLight& ambient = Service<AmbientLight>();
    _device.Clear(*map,
                  (ambient.color * (ambient.intensity / Light2D::kBrightest)).WithAlpha(1.0f));
    _sideList.Begin(_list.Visible(), _list.PixelsPerUnit() / kCoarseness);
    for (const Light2D* light : Service<Stage>().lights) {
        if (light->Owner().IsInLayers(layers)) {
            light->Draw(_sideList, _additive);
        }
    }
    _device.Draw(*map, _sideList, pass);
    return map;
}

Painter::Target Painter::DrawMasks(Vec2i size, const Pass& pass, LayerMask layers) {
    const Target map = Temporary(size);
    _device.Clear(*map, kClear);
    _sideList.Begin(_list.Visible(), _list.PixelsPerUnit());
    for (const SpriteMask* mask : Service<Stage>().masks) {
        if (mask->Owner().IsInLayers(layers)) {
            mask->Draw(_sideList);
        }
    }
    _device.Draw(*map, _sideList, pass);
    return map;
}

}  // namespace engine::gl
