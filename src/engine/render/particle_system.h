#pragma once

#include "engine/math/curve.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace engine {

class Collider;
class ParticleSystem;

/// A handle on a system's emission, to switch it and set its rate from elsewhere. It does nothing
/// once the system is gone.
class ParticleEmission {
public:
    ParticleEmission() = default;
    explicit ParticleEmission(Ref<ParticleSystem> system) : _system(system) {}

    bool IsEnabled() const;
    void SetEnabled(bool enabled);
    float Rate() const;
    void SetRate(float rate);

private:
    Ref<ParticleSystem> _system;
};

struct Particle {
    Vec2 position;  ///< In the world or in the object's space, as its system simulates.
    Vec2 velocity;
    Color color;        ///< Before the system's fade.
    float size = 0.0f;  ///< Its width, before the system's growth.
    float angle = 0.0f;
    float spin = 0.0f;
    float age = 0.0f;
    float lifetime = 0.0f;
    bool inTrigger = false;  ///< Inside one of its system's trigger colliders at the last update.
};

/// Which of a system's particles a trigger report is about.
enum class ParticleTrigger {
    Inside,  ///< Those inside a trigger collider now.
    Exit,    ///< Those that were inside at the update before, and are no longer.
};

/// A component beside a particle system that hears, after each of its updates, which particles are
/// inside its trigger colliders and which have left them. It reads and writes them back through
/// `ParticleSystem::GetTriggerParticles` and `SetTriggerParticles`.
class ParticleTriggerListener {
public:
    virtual void OnParticleTrigger() = 0;

protected:
    ~ParticleTriggerListener() = default;
};

/// A value that each particle draws anew. Content writes one number or `[least, most]`.
struct Spread {
    float least = 0.0f;
    float most = 0.0f;

    float Draw() const;
};

template <>
struct Codec<Spread> {
    static void Read(Reader& reader, const Node& node, Spread& value);
};

/// Emits and moves small sprites. A play gives a burst and then emits at a rate, for its duration
/// or for ever; the particles live on after it. Disabling the system removes them.
class ParticleSystem final : public Renderer {
public:
    static void Describe(Type<ParticleSystem>& type);

    /// These also reach the systems below its object. `Play` leaves a running play alone.
    void Play();
    void Stop();
    void Clear();

    /// Whether a play is under way; its particles may outlast it.
    bool IsPlaying() const { return _playing; }

    /// Makes particles now, as far as there is room.
    void Emit(int count);

    /// While it is off, a play goes on but makes no particles.
    bool IsEmitting() const { return _emitting; }
    void SetEmitting(bool emitting) { _emitting = emitting; }

    /// Particles a second.
    float Rate() const { return _rate; }
    void SetRate(float rate) { _rate = rate; }

    ParticleEmission Emission() { return ParticleEmission(*this); }

    Color StartColor() const { return _startColor; }
    void SetStartColor(Color color) { _startColor = color; }

    /// Whether particles stay behind when the object moves. Those alive keep their places.
    bool IsWorldSpace() const { return _worldSpace; }
    void SetWorldSpace(bool worldSpace);

    /// The live ones, oldest first, to read or change in place. Good until the next emission.
    std::span<Particle> Particles() { return _particles; }

    // Triggers: while they are on, each update tells the system's `ParticleTriggerListener`s which
    // particles are inside these colliders (enabled ones, triggers or not) and which have left.

    bool TriggersEnabled() const { return _triggers; }
    void SetTriggersEnabled(bool enabled) { _triggers = enabled; }
    /// A collider that is gone counts no more.
    void AddTriggerCollider(Ref<Collider> collider);
    const std::vector<Ref<Collider>>& TriggerColliders() const { return _triggerColliders; }

    /// Copies those of the last report into `particles`, and says how many there are.
    int GetTriggerParticles(ParticleTrigger kind, std::vector<Particle>& particles) const;
    /// Writes those of the last report back, changed, in the order given by `GetTriggerParticles`.
    /// Good until the system's next update; extra ones are left out.
    void SetTriggerParticles(ParticleTrigger kind, std::span<const Particle> particles);

    void Draw(DrawList& list) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void Begin();
    void Advance(float seconds);
    void Move(float seconds);
    void EmitOverTime(float seconds);
    Particle NewParticle() const;
    void ReportTriggers();

    // The play
    bool _playOnEnable = true;
    bool _looping = true;
    bool _prewarm = false;
    bool _emitting = true;
    bool _unscaledTime = false;
    bool _worldSpace = false;
    float _duration = 1.0f;
    float _rate = 10.0f;
    int _burst = 0;
    int _maxParticles = 500;

    // A new particle
    Vec2 _area;
    Spread _lifetime{1.0f, 1.0f};
    Spread _speed;
    Spread _direction{0.0f, 360.0f};
    Spread _size{0.1f, 0.1f};
    Spread _angle;
    Spread _spin;
    Color _startColor;

    // Its life
    Vec2 _gravity;
    float _drag = 0.0f;
    Curve _sizeOverLife = Curve::Constant(1.0f);
    Curve _alphaOverLife = Curve::Constant(1.0f);
    Asset<Sprite> _sprite;

    bool _playing = false;
    bool _fresh = false;  ///< No frame has advanced this play yet.
    bool _burstDue = false;
    float _elapsed = 0.0f;
    float _owed = 0.0f;  ///< The fraction of a particle that the rate has built up.
    std::vector<Particle> _particles;

    bool _triggers = false;
    std::vector<Ref<Collider>> _triggerColliders;
    std::vector<std::size_t> _inside;  ///< Of the last report, by place in `_particles`.
    std::vector<std::size_t> _exit;
};

}  // namespace engine
