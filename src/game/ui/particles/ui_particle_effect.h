#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/component.h"
#include "engine/render/particle_system.h"
#include "game/ui/panels/sub_view_ui.h"

namespace engine {
class Camera;
class LineSegment;
class RawImage;
class RenderTarget;
}  // namespace engine

namespace game {

/// A net of drifting points behind a panel: each is joined to its nearest neighbour when they are
/// close, and those near the pointer are joined to it and drawn towards it. Its own camera draws it
/// into a picture. The game shares one, shown for as long as anybody needs it.
class UIParticleEffect final : public engine::Component {
public:
    static constexpr std::string_view kPath = "DefaultAssets/UIParticleEffect";
    static constexpr int kMaxParticles = 500;

    static void Describe(engine::Type<UIParticleEffect>& type);

    /// The shared one, made on the first call; each call wants a `Hide`.
    static engine::Ref<UIParticleEffect> Show();
    static void Hide();
    /// How many have asked for it.
    static int ShowCount();

    std::shared_ptr<const engine::RenderTarget> GetRenderTexture() const;

    void ClearLine();
    void ResetCacheIndex() { _cacheIndex = 0; }

    /// The lines that the last frame drew.
    int LinesInUse() const { return _cacheIndex; }

private:
    std::string FindMistake() const;
    void Awake() override;
    void Update() override;

    engine::Vec2 PointerInEffect() const;
    void LinkNeighbours(int count);
    void LinkToPointer(int count, engine::Vec2 pointer);
    engine::LineSegment& GetLine();
    void DrawLine(engine::Vec2 from, engine::Vec2 to, float distance);
    void ClearUnUseLIne();

    engine::Ref<engine::SceneObject> _line;
    engine::Ref<engine::ParticleSystem> _particle;
    float _range = 0.1f;
    float _particleRange = 1.0f;
    float _force = 10.0f;
    int _maxMouseLine = 10;
    int _maxParticleLine = 20;

    engine::Ref<engine::Camera> _camera;
    std::vector<engine::Ref<engine::LineSegment>> _cache;
    int _cacheIndex = 0;
    std::unique_ptr<std::array<engine::Particle, kMaxParticles>> _pc =
        std::make_unique<std::array<engine::Particle, kMaxParticles>>();
};

/// Where a panel shows the net of points: while it is enabled, the shared effect runs and its raw
/// image shows the effect's picture. A panel has the effect by holding one in its template.
class UIParticleEffectController final : public SubViewUI {
public:
    static void Describe(engine::Type<UIParticleEffectController>& type);

    void OnShow() override { SubViewUI::OnShow(); }

protected:
    void OnHideOrClose() override { SubViewUI::OnHideOrClose(); }

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    engine::Ref<engine::RawImage> _image;
    bool _showing = false;
};

}  // namespace game
