/*
 * Draws a chain of image effects over a camera's picture, with the settings of the volume that was
 * enabled first. Volumes join a list on the stage when enabled and leave it when disabled, and a
 * layer looks there afresh on each call. It keeps one renderer for each class of settings, made on
 * first use.
 */
#include "engine/render/post_stack.h"

#include "engine/object/describe.h"
#include "engine/render/graphics.h"
#include "engine/render/stage.h"

namespace engine {

void PostEffectSettings::Describe(Type<PostEffectSettings>& type) {
    type.Field("active", &PostEffectSettings::active);
}

void PostVolume::Describe(Type<PostVolume>& type) {
    type.Field("settings", &PostVolume::_settings);
}

PostVolume* PostVolume::FirstActive() {
    const std::vector<PostVolume*>& volumes = Service<Stage>().volumes;
    return volumes.empty() ? nullptr : volumes.front();
}

void PostVolume::OnEnable() {
    Service<Stage>().volumes.push_back(this);
}

void PostVolume::OnDisable() {
    // The rest keep their order, so when the first volume goes, the one enabled next after it
    // takes over.
    std::erase(Service<Stage>().volumes, this);
}

void PostLayer::Describe(Type<PostLayer>& /*type*/) {}

std::vector<const PostEffectSettings*> PostLayer::Running() {
    std::vector<const PostEffectSettings*> running;
    if (const PostVolume* volume = PostVolume::FirstActive()) {
        for (const std::shared_ptr<PostEffectSettings>& settings : volume->Settings()) {
            if (settings && settings->active) {
                running.push_back(settings.get());
            }
        }
    }
    return running;
}

bool PostLayer::PassesThrough() const {
    return Running().empty();
}

void PostLayer::OnRenderImage(const Texture& source, const RenderTarget& destination) {
    Graphics& graphics = Service<Graphics>();
    const std::vector<const PostEffectSettings*> running = Running();
    if (running.empty()) {
        graphics.Blit(source, destination);
        return;
    }
    // Each effect but the last draws into a temporary, which the next one reads.
    std::shared_ptr<const RenderTarget> held;
    const Texture* picture = &source;
    for (std::size_t i = 0; i < running.size(); ++i) {
        const bool isLast = i + 1 == running.size();
        std::shared_ptr<const RenderTarget> next =
            isLast ? nullptr : graphics.Temporary(destination.Size());
        RendererFor(*running[i]).Render(*running[i], *picture, isLast ? destination : *next);
        if (!isLast) {
            // `held` keeps alive the target that `picture` points to. With three effects, the
            // second reads A and draws into B; only then is A let go, and the third reads B.
            held = std::move(next);
            picture = held.get();
        }
    }
}

PostEffectRenderer& PostLayer::RendererFor(const PostEffectSettings& settings) {
    // `typeid` gives the actual class of the settings, so two entries of one class share a
    // renderer. A new slot starts out null.
    std::unique_ptr<PostEffectRenderer>& renderer = _renderers[typeid(settings)];
    if (!renderer) {
        renderer = settings.CreateRenderer();
        if (!renderer) {
            throw std::logic_error("an effect of the stack made no renderer");
        }
        renderer->Init();
    }
    return *renderer;
}

}  // namespace engine
