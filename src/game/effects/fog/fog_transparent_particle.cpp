/*
 * Recolours the fog particles that the system reports as inside or leaving its trigger. Awake
 * remembers the system's start colour; each trigger callback then fetches both lists, gets an
 * alpha from AlphaAt for those inside, and writes the lists back. _Player is set from outside, and
 * without it the particles inside keep their alpha.
 */
#include "game/effects/fog/fog_transparent_particle.h"

#include "engine/object/describe.h"

namespace game {

namespace {

constexpr float kByte = 255.0f;

int AlphaByte(const engine::Color& color) {
    return engine::RoundToInt(std::clamp(color.a, 0.0f, 1.0f) * kByte);
}

}  // namespace

void FogTransparentParticle::Describe(engine::Type<FogTransparentParticle>& type) {
    type.Field("_transparency", &FogTransparentParticle::_transparency)
        .Field("TransparentRange", &FogTransparentParticle::TransparentRange)
        .Field("MinTransparentRange", &FogTransparentParticle::MinTransparentRange);
}

std::optional<int> FogTransparentParticle::AlphaAt(float distance, int defaultAlpha,
                                                   int transparency, float range, float minRange) {
    // Negated so that a NaN distance also yields no value.
    if (!(distance < range)) {
        return std::nullopt;
    }
    // With no span between the two ranges the whole of it is clear; dividing would give no number.
    if (!(range > minRange)) {
        return transparency;
    }
    // Linear from transparency at minRange to defaultAlpha at range; anything nearer counts as
    // minRange. With transparency 10, default 255 and ranges 0.5 and 3, a distance of 1.75 gives
    // 1.25 * 245 / 2.5 + 10 = 132.5, cut to 132.
    const float alpha = (std::max(distance, minRange) - minRange) *
                            static_cast<float>(defaultAlpha - transparency) / (range - minRange) +
                        static_cast<float>(transparency);
    return std::clamp(static_cast<int>(alpha), 0, 255);
}

void FogTransparentParticle::Awake() {
    ps = Owner().GetComponent<engine::ParticleSystem>();
    if (ps) {
        // Read once: a later change of the system's start colour does not reach the fade.
        DefaultColor = ps->StartColor();
    }
}

void FogTransparentParticle::OnParticleTrigger() {
    if (!ps) {
        return;
    }
    ps->GetTriggerParticles(engine::ParticleTrigger::Inside, Inside);
    ps->GetTriggerParticles(engine::ParticleTrigger::Exit, exit);
    const int defaultAlpha = AlphaByte(DefaultColor);
    for (engine::Particle& particle : Inside) {
        int alpha = AlphaByte(particle.color);
        if (_Player) {
            const float distance =
                engine::Distance(engine::Vec2(_Player->Position()), particle.position);
            alpha = AlphaAt(distance, defaultAlpha, std::clamp(_transparency, 0, 255),
                            TransparentRange, MinTransparentRange)
                        .value_or(alpha);
        }
        particle.color = DefaultColor.WithAlpha(static_cast<float>(alpha) / kByte);
    }
    for (engine::Particle& particle : exit) {
        particle.color = DefaultColor;
    }
    // The lists hold copies, so the new colours count only once they are written back.
    ps->SetTriggerParticles(engine::ParticleTrigger::Inside, Inside);
    ps->SetTriggerParticles(engine::ParticleTrigger::Exit, exit);
}

}  // namespace game
