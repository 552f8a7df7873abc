/*
 * Redraws a web of lines over a particle system every frame, and counts who needs it. Show and
 * Hide share one instance: the first user activates it and the last one's Hide turns it off. Each
 * Update copies the particles, links them to neighbours and to the pointer, writes the copy back,
 * and turns off the pooled lines left over. UIParticleEffectController holds one share while
 * enabled and puts the camera's render target in its raw image.
 */
#include "game/ui/particles/ui_particle_effect.h"

#include "engine/object/clock.h"
#include "engine/object/describe.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "engine/ui/graphics/ui_image.h"
#include "game/core/game_util.h"
#include "game/core/input/game_input_manager.h"

namespace game {
namespace {

/// What the effect's users share.
struct SharedEffect {
    int _showCount = 0;
    engine::Ref<UIParticleEffect> _instance;
};

SharedEffect& Shared() {
    return engine::Service<SharedEffect>();
}

constexpr float kFarDistance = 999.0f;
constexpr float kThickest = 0.02f;
constexpr float kThinnest = 0.01f;

}  // namespace

void UIParticleEffect::Describe(engine::Type<UIParticleEffect>& type) {
    type.Field("_line", &UIParticleEffect::_line)
        .Field("_particle", &UIParticleEffect::_particle)
        .Field("_range", &UIParticleEffect::_range)
        .Field("_particleRange", &UIParticleEffect::_particleRange)
        .Field("_force", &UIParticleEffect::_force)
        .Field("_maxMouseLine", &UIParticleEffect::_maxMouseLine)
        .Field("_maxParticleLine", &UIParticleEffect::_maxParticleLine)
        .Method("ClearLine", &UIParticleEffect::ClearLine)
        .Method("ResetCacheIndex", &UIParticleEffect::ResetCacheIndex)
        .Check(&UIParticleEffect::FindMistake);
}

// GetLine uses the LineSegment of each copy without testing for it, so _line must have one.
std::string UIParticleEffect::FindMistake() const {
    if (!_line || !_particle) {
        return "the net needs a _line to copy and a _particle system";
    }
    return _line->GetComponent<engine::LineSegment>() ? "" : "its _line has no LineSegment";
}

engine::Ref<UIParticleEffect> UIParticleEffect::Show() {
    SharedEffect& shared = Shared();
    // The count rises even when null comes back, so every call wants its Hide. Only the step from
    // 0 to 1 makes or activates the object.
    if (++shared._showCount != 1) {
        return shared._instance;
    }
    if (!shared._instance) {
        if (const auto made = GameUtil::CreatePrefab(kPath, GameUtil::ObjectRef())) {
            shared._instance = made->GetComponent<UIParticleEffect>();
        }
    }
    if (shared._instance) {
        shared._instance->Owner().SetActive(true);
        shared._instance->Owner().KeepAcrossLevels();
    }
    return shared._instance;
}

void UIParticleEffect::Hide() {
    SharedEffect& shared = Shared();
    // An unmatched Hide must not take the count to -1: the next Show would then reach 0 instead of
    // 1 and activate nothing.
    if (shared._showCount == 0) {
        return;
    }
    --shared._showCount;
    if (shared._showCount == 0 && shared._instance) {
        shared._instance->Owner().SetActive(false);
    }
}

int UIParticleEffect::ShowCount() {
    return Shared()._showCount;
}

std::shared_ptr<const engine::RenderTarget> UIParticleEffect::GetRenderTexture() const {
    return _camera ? _camera->Target() : nullptr;
}

void UIParticleEffect::ClearLine() {
    for (int i = 0; i < _cacheIndex && i < static_cast<int>(_cache.size()); ++i) {
        if (_cache[i]) {
            _cache[i]->Owner().SetActive(false);
        }
    }
    _cacheIndex = 0;
}

void UIParticleEffect::Awake() {
    _camera = Owner().GetComponentInChildren<engine::Camera>();
}

void UIParticleEffect::Update() {
    _cacheIndex = 0;
    if (!_particle || !_line) {
        ClearUnUseLIne();
        return;
    }
    const std::span<engine::Particle> live = _particle->Particles();
    // Particles past the limit get no links and no pull: of 620 live ones, the last 120 stay as
    // they are.
    const int count = std::min(static_cast<int>(live.size()), kMaxParticles);
    std::copy_n(live.begin(), count, _pc->begin());
    LinkNeighbours(count);
    LinkToPointer(count, PointerInEffect());
    // LinkToPointer changes velocities in the copy only, so the pull reaches the particle system
    // through this write.
    std::copy_n(_pc->begin(), count, live.begin());
    ClearUnUseLIne();
}

/// The pointer where the effect's camera would see it, in the space of the particles and lines.
engine::Vec2 UIParticleEffect::PointerInEffect() const {
    engine::Vec2 screen = GameInputManager::Instance().MousePosition();
    if (!_camera) {
        return screen;
    }
    if (const auto& target = _camera->Target()) {
        // Turns screen pixels into pixels of the camera's target: on a 1920 by 1080 screen with a
        // 960 by 540 target, (800, 600) becomes (400, 300).
        screen *= engine::Vec2(target->Size()) / engine::Vec2(engine::Screen::Size());
    }
    return GetTransform().InverseTransformPoint(_camera->ScreenToWorld(screen));
}

// Measures every particle against every other, up to 500 times 500 distances a frame, so the cost
// grows with the square of kMaxParticles. Two that are each other's nearest get a line from each
// side, and each line counts towards the limit.
void UIParticleEffect::LinkNeighbours(int count) {
    int links = 0;
    for (int p = 0; p < count; ++p) {
        float nearest = kFarDistance;
        int neighbour = -1;
        for (int q = 0; q < count; ++q) {
            const float distance = glm::distance((*_pc)[p].position, (*_pc)[q].position);
            if (q != p && distance < nearest) {
                nearest = distance;
                neighbour = q;
            }
        }
        if (neighbour >= 0 && nearest < _particleRange) {
            DrawLine((*_pc)[p].position, (*_pc)[neighbour].position, nearest);
            if (++links > _maxParticleLine) {
                return;
            }
        }
    }
}

void UIParticleEffect::LinkToPointer(int count, engine::Vec2 pointer) {
    int links = 0;
    for (int p = 0; p < count; ++p) {
        engine::Particle& particle = (*_pc)[p];
        const float distance = glm::distance(particle.position, pointer);
        if (distance >= _range) {
            continue;
        }
        DrawLine(particle.position, pointer, distance);
        // The pull does not depend on the distance: with a _force of 10 and a frame of 0.02
        // seconds it adds 0.2 towards the pointer. Unscaled time keeps it going while game time
        // stands still.
        particle.velocity += engine::Normalized(pointer - particle.position) *
                             engine::Time::UnscaledDelta() * _force;
        if (++links > _maxMouseLine) {
            return;
        }
    }
}

void UIParticleEffect::DrawLine(engine::Vec2 from, engine::Vec2 to, float distance) {
    engine::LineSegment& line = GetLine();
    line.SetStartPoint(from);
    line.SetEndPoint(to);
    // The closer the ends, the thicker the line: with a _particleRange of 1, a distance of 0.5
    // gives 0.015. Pointer lines are measured against this range too, not against _range.
    line.SetThickness(engine::Lerp(kThickest, kThinnest, distance / _particleRange));
}

engine::LineSegment& UIParticleEffect::GetLine() {
    // The pool grows only when a frame needs more lines than it holds: after 12 lines and then 8,
    // entries 8 to 11 wait inactive for reuse.
    if (_cacheIndex >= static_cast<int>(_cache.size())) {
        engine::SceneObject& made = engine::Instantiate(*_line, Owner());
        _cache.push_back(made.GetComponent<engine::LineSegment>());
    }
    engine::LineSegment& line = *_cache[_cacheIndex++];
    line.Owner().SetActive(true);
    return line;
}

void UIParticleEffect::ClearUnUseLIne() {
    for (int i = _cacheIndex; i < static_cast<int>(_cache.size()); ++i) {
        if (_cache[i]) {
            _cache[i]->Owner().SetActive(false);
        }
    }
}

void UIParticleEffectController::Describe(engine::Type<UIParticleEffectController>& type) {
    type.Field("_image", &UIParticleEffectController::_image);
}

void UIParticleEffectController::Awake() {
    _image = Owner().GetComponent<engine::RawImage>();
}

void UIParticleEffectController::OnEnable() {
    const engine::Ref<UIParticleEffect> effect = UIParticleEffect::Show();
    // Set even when effect is null, because Show has counted this user anyway and OnDisable must
    // give that share back.
    _showing = true;
    if (effect && _image) {
        _image->SetTexture(std::shared_ptr<const engine::Texture>(effect->GetRenderTexture()));
    }
}

void UIParticleEffectController::OnDisable() {
    if (std::exchange(_showing, false)) {
        UIParticleEffect::Hide();
    }
}

}  // namespace game
