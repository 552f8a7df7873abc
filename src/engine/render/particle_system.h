#pragma once

#include "engine/math/curve.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace engine {

struct Particle {
    Vec2 position;  ///< In the world or in the object's space, as its system simulates.
    Vec2 velocity;
    Color color;        ///< Before the system's fade.
    float size = 0.0f;  ///< Its width, before the system's growth.
    float angle = 0.0f;
    float spin = 0.0f;
    float age = 0.0f;
    float lifetime = 0.0f;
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

    Color StartColor() const { return _startColor; }
    void SetStartColor(Color color) { _startColor = color; }

    /// Whether particles stay behind when the object moves. Those alive keep their places.
    bool IsWorldSpace() const { return _worldSpace; }
    void SetWorldSpace(bool worldSpace);

    /// The live ones, oldest first, to read or change in place. Good until the next emission.
    std::span<Particle> Particles() { return _particles; }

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
};

}  // namespace engine
