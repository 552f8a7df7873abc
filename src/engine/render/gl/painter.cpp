#include "engine/render/gl/painter.h"

#include "engine/object/log.h"
#include "engine/object/scope_exit.h"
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

/// The share of the picture's sides at which the run is drawn: below 1 only for a material that
/// asks for it and whose pixels can be laid over the rest afterwards, as those that blend by alpha
/// or add can, being premultiplied.
float ResolutionOf(const DrawList::Run& run) {
    const Material* material = run.paint.material;
    if (!material || material->Resolution() >= 1.0f || IsLit(run) || IsMasked(run)) {
        return 1.0f;
    }
    const Blend blend = material->GetBlend();
    return blend == Blend::Alpha || blend == Blend::Additive ? material->Resolution() : 1.0f;
}

/// The pixels of the surface that the runs' triangles may touch, or none.
std::optional<PixelRect> PixelsCovered(const DrawList& list, std::span<const DrawList::Run> runs,
                                       const Affine& worldToView, const PixelRect& viewport) {
    std::optional<Rect> bounds;
    const std::span corners = list.Corners();
    const std::span indices = list.Indices();
    for (const DrawList::Run& run : runs) {
        for (const VertexIndex index : indices.subspan(run.firstIndex, run.indexCount)) {
            const Vec2 view = worldToView.TransformPoint(corners[index].position);
            bounds = bounds ? Rect{glm::min(bounds->min, view), glm::max(bounds->max, view)}
                            : Rect{view, view};
        }
    }
    if (!bounds) {
        return std::nullopt;
    }
    const auto toPixel = [&](Vec2 view) {
        return glm::clamp(view * 0.5f + 0.5f, 0.0f, 1.0f) * Vec2(viewport.size);
    };
    const Vec2i from = Vec2i(glm::floor(toPixel(bounds->min)));
    const Vec2i to = Vec2i(glm::ceil(toPixel(bounds->max)));
    const PixelRect covered{viewport.origin + from, to - from};
    return covered.IsEmpty() ? std::nullopt : std::optional(covered);
}

}  // namespace

void Painter::DrawFrame(Vec2i windowSize) {
    BeginFrame();
    const Surface window(Screen::ViewportIn(windowSize), windowSize);
    // Only once the frame first needs the window, which may still be showing the last one.
    _device.BeforeWindow(
        [this, windowSize] { _device.Clear({{{}, windowSize}, windowSize}, kBlack); });
    if (window.viewport.size != Screen::Size()) {
        Blit(*DrawScreenAside(), window);
        _device.RunBeforeWindow();
        return;
    }
    // The cameras up to the last one with effects draw aside, and what their effects leave is
    // stretched onto the window; those after it, such as the UI's, and the overlays draw straight
    // onto the window. That spares a pass over the screen, the copy of the finished picture (and
    // after coarse effects a second, the stretch to a picture of the screen's size).
    const std::size_t aside = CamerasWithEffects();
    if (aside > 0) {
        Blit(*DrawCamerasAside(aside), window);
    }
    for (std::size_t i = aside; i < _cameras.size(); ++i) {
        if (DrawsOnScreen(_cameras[i])) {
            DrawCamera(*_cameras[i], window, /*onScreen=*/true);
        }
    }
    DrawOverlays(window);
    _device.RunBeforeWindow();  // However little was drawn on it.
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
    Blit(*DrawFiltered(camera, std::move(picture), target.Size(), /*onScreen=*/false), target);
}

void Painter::Blit(const Texture& source, const Surface& destination, const Material* material,
                   int pass) {
    _sideList.Begin(kWholeView, destination.viewport.size.y * 0.5f);
    _sideList.AddQuads({&source, material}, MakeQuad(kWholeView));
    _device.Draw(destination, _sideList, {.shaderPass = pass, .replaces = true});
}

void Painter::RenderOnce(Camera& camera, const RenderTarget& target) {
    _device.MakeHalfSizeCopies(false);
    const ScopeExit makeThem([this] { _device.MakeHalfSizeCopies(true); });
    Render(camera, target);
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
    std::erase_if(_backdrops, [&](const auto& it) {
        return std::ranges::none_of(_cameras, [&](const Ref<Camera>& camera) {
            return camera && camera->GetInstanceId() == it.first;
        });
    });
    for (const Ref<Camera>& camera : _cameras) {
        if (const Target target = camera ? camera->Target() : nullptr) {
            Render(*camera, *target);
        }
    }
}

std::size_t Painter::CamerasWithEffects() const {
    std::size_t count = 0;
    for (std::size_t i = 0; i < _cameras.size(); ++i) {
        if (DrawsOnScreen(_cameras[i]) && HasEffects(*_cameras[i])) {
            count = i + 1;
        }
    }
    return count;
}

Painter::Target Painter::DrawCamerasAside(std::size_t count) {
    Target picture = Temporary(Screen::Size());
    _device.Clear(*picture, kBlack);
    for (std::size_t i = 0; i < count; ++i) {
        if (DrawsOnScreen(_cameras[i])) {
            picture =
                DrawFiltered(*_cameras[i], std::move(picture), Screen::Size(), /*onScreen=*/true);
        }
    }
    return picture;
}

Painter::Target Painter::DrawScreenAside() {
    Target picture = Stretched(DrawCamerasAside(_cameras.size()), Screen::Size());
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
    DrawListed(_list, surface, {{half.x, 0.0f}, {0.0f, half.y}, half}, kAllLayers);
}

Painter::Target Painter::DrawFiltered(Camera& camera, Target picture, Vec2i fullSize,
                                      bool onScreen) {
    // What an earlier camera's effects left coarse stays so, for the effects of a camera that only
    // filters, until something is drawn on it.
    if (camera.GetClearMode() == ClearMode::Color || Service<Stage>().SeesAny(camera)) {
        picture = Stretched(std::move(picture), fullSize);
    }
    DrawCamera(camera, *picture, onScreen);
    _filtering.emplace_back(camera);
    const SceneObject& owner = camera.Owner();
    for (std::size_t i = 0; i < owner.Components().size(); ++i) {
        const Pin<Component> component = owner.Components()[i];
        if (ImageEffect* effect = AsRunningEffect(component)) {
            picture = Filter(component.Get(), *effect, std::move(picture), fullSize);
        }
    }
    _filtering.pop_back();
    return picture;
}

Painter::Target Painter::Filter(const Component* owner, ImageEffect& effect, Target picture,
                                Vec2i fullSize) {
    constexpr float kCoarsest = 1.0f / 16.0f;
    const float scale = std::clamp(effect.Resolution(), kCoarsest, 1.0f);
    // An effect's picture is never finer than what it filters: the stretch that would make it so
    // costs a pass over the screen and adds no detail. One stretch at the end of the chain does.
    const Vec2i drawnSize =
        glm::min(glm::max(Vec2i(glm::round(Vec2(fullSize) * scale)), 1), picture->Size());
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
        _sideList.Begin(kWholeView, picture->Size().y * 0.5f);
        _sideList.AddQuads({drawn.get()}, MakeQuad(kWholeView));
        _device.Draw(*picture, _sideList, {});
        return picture;
    }
    return drawn;
}

Painter::Target Painter::Stretched(Target picture, Vec2i size) {
    if (picture->Size() == size) {
        return picture;
    }
    Target stretched = Temporary(size);
    Blit(*picture, *stretched);
    return stretched;
}

void Painter::DrawCamera(Camera& camera, const Surface& surface, bool onScreen) {
    const bool clears = camera.GetClearMode() == ClearMode::Color;
    const Color clear = onScreen ? camera.ClearColor().WithAlpha(1.0f) : camera.ClearColor();
    Stage& stage = Service<Stage>();
    stage.Sort();
    if (!(camera.HalfHeight() > 0.0f)) {
        if (clears) {
            _device.Clear(surface, clear);
        }
        return;
    }
    const Vec2i size = surface.viewport.size;
    const Affine viewToWorld = camera.ViewToWorld(size);
    _list.Begin(viewToWorld.TransformBounds(kWholeView), size.y * 0.5f / camera.HalfHeight());
    // A backdrop stands in for the clear, so only a camera that clears can have one.
    if (!clears || !_list.SparesHiddenWork()) {
        if (clears) {
            _device.Clear(surface, clear);
        }
        stage.DrawSeenBy(camera, _list);
        DrawListed(_list, surface, viewToWorld, camera.Mask());
        return;
    }
    Backdrop& backdrop = _backdrops[camera.GetInstanceId()];
    backdrop.List(camera, _list, clear, viewToWorld, size);
    if (!backdrop.IsReady()) {
        _device.Clear(surface, clear);
        DrawListed(_list, surface, viewToWorld, camera.Mask());
        return;
    }
    const int cached =
        backdrop.DrawInto(_device, surface, {.worldToView = viewToWorld.Inverse()},
                          [this](const Texture& picture, const Surface& on) { Blit(picture, on); });
    _device.CountCached(cached);
    backdrop.ListRest(_rest, _list);
    DrawListed(_rest, surface, viewToWorld, camera.Mask());
}

void Painter::FreeBackdrops() {
    for (auto& [camera, backdrop] : _backdrops) {
        backdrop.Free();
    }
}

void Painter::DrawListed(const DrawList& list, const Surface& surface, const Affine& viewToWorld,
                         LayerMask layers) {
    Pass pass{.worldToView = viewToWorld.Inverse()};
    const Vec2i size = surface.viewport.size;
    const Target lightMap =
        std::ranges::any_of(list.Runs(), IsLit) ? DrawLights(list, size, pass, layers) : nullptr;
    const Target maskMap =
        std::ranges::any_of(list.Runs(), IsMasked) ? DrawMasks(size, pass, layers) : nullptr;
    pass.lightMap = lightMap.get();
    pass.maskMap = maskMap.get();
    const std::span runs = list.Runs();
    if (std::ranges::all_of(runs, [](const auto& run) { return ResolutionOf(run) >= 1.0f; })) {
        _device.Draw(surface, list, pass);
        return;
    }
    // In order: the runs drawn as usual up to each stretch of coarse ones, then that stretch.
    _device.Send(list);
    std::size_t drawn = 0;
    for (std::size_t first = 0; first < runs.size();) {
        const float resolution = ResolutionOf(runs[first]);
        if (resolution >= 1.0f) {
            ++first;
            continue;
        }
        std::size_t end = first + 1;
        while (end < runs.size() && ResolutionOf(runs[end]) == resolution) {
            ++end;
        }
        _device.DrawRuns(surface, list, pass, drawn, first);
        DrawCoarsely(list, first, end, resolution, surface, pass);
        drawn = first = end;
    }
    _device.DrawRuns(surface, list, pass, drawn, runs.size());
}

void Painter::DrawCoarsely(const DrawList& list, std::size_t firstRun, std::size_t endRun,
                           float resolution, const Surface& surface, const Pass& pass) {
    const PixelRect& viewport = surface.viewport;
    const std::optional<PixelRect> covered = PixelsCovered(
        list, list.Runs().subspan(firstRun, endRun - firstRun), pass.worldToView, viewport);
    if (!covered) {
        return;
    }
    // The part of the view that the covered pixels show, in the view's and the small picture's
    // terms.
    const auto toView = [&](Vec2i pixel) {
        return Vec2(pixel - viewport.origin) / Vec2(viewport.size) * 2.0f - 1.0f;
    };
    const Rect part{toView(covered->origin), toView(covered->End())};
    const Vec2 scale = 2.0f / part.Size();
    const Affine viewToSmall{{scale.x, 0.0f}, {0.0f, scale.y}, -1.0f - part.min * scale};
    const Target small = Temporary(glm::max(Vec2i(glm::ceil(Vec2(covered->size) * resolution)), 1));
    _device.Clear(*small, kClear);
    _device.DrawRuns(*small, list, {.worldToView = viewToSmall * pass.worldToView}, firstRun,
                     endRun);
    // Laid over what is drawn so far: premultiplied, that is the same as drawing it there.
    _sideList.Begin(kWholeView, viewport.size.y * 0.5f);
    _sideList.AddQuads({small.get()}, MakeQuad(part));
    _device.Draw(surface, _sideList, {});
    _device.Send(list);
}

Painter::Target Painter::DrawLights(const DrawList& list, Vec2i size, const Pass& pass,
                                    LayerMask layers) {
    constexpr int kCoarseness = 2;
    const Target map = Temporary(glm::max(size / kCoarseness, 1));
    const AmbientLight& ambient = Service<AmbientLight>();
    _device.Clear(*map,
                  (ambient.color * (ambient.intensity / Light2D::kBrightest)).WithAlpha(1.0f));
    _sideList.Begin(list.Visible(), list.PixelsPerUnit() / kCoarseness);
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
