/*
 * Simulates and draws particles. Each `Update` moves the living ones, emits new ones while the
 * system plays, and then sorts out which are inside trigger colliders before it tells the
 * listeners. Positions, velocities and sizes are kept in the world or in the object's space, as
 * `_worldSpace` says, and birth, movement, drawing and trigger tests all have to follow that flag.
 * Stopping ends emission only; what lives goes on until its lifetime is over.
 */
#include "engine/render/particle_system.h"

#include "engine/object/describe.h"
#include "engine/object/random.h"
#include "engine/physics/collider.h"

namespace engine {

// Equal ends give their value exactly and take nothing from the random generator.
float Spread::Draw() const {
    return least == most ? least : RandomRange(least, most);
}

// A list of two gives the ends, and a single number gives both: 3 becomes 3 to 3. The value is
// assigned only after a successful read, so a failed one leaves it as it was.
void Codec<Spread>::Read(Reader& reader, const Node& node, Spread& value) {
    if (Vec2 range; node.IsList() && reader.Read(node, range)) {
        value = {range.x, range.y};
    } else if (float only = 0.0f; !node.IsList() && reader.Read(node, only)) {
        value = {only, only};
    }
}

// A handle without a system reads as switched off with a rate of 0, and ignores what is set.
bool ParticleEmission::IsEnabled() const {
    return _system && _system->IsEmitting();
}

void ParticleEmission::SetEnabled(bool enabled) {
    if (_system) {
        _system->SetEmitting(enabled);
    }
}

float ParticleEmission::Rate() const {
    return _system ? _system->Rate() : 0.0f;
}

void ParticleEmission::SetRate(float rate) {
    if (_system) {
        _system->SetRate(rate);
    }
}

void ParticleSystem::Describe(Type<ParticleSystem>& type) {
    type.Base<Renderer>()
        .Field("playOnEnable", &ParticleSystem::_playOnEnable)
        .Field("looping", &ParticleSystem::_looping)
        .Field("prewarm", &ParticleSystem::_prewarm)
        .Field("emitting", &ParticleSystem::_emitting)
        .Field("unscaledTime", &ParticleSystem::_unscaledTime)
        .Field("worldSpace", &ParticleSystem::_worldSpace)
        .Field("duration", &ParticleSystem::_duration)
        .Field("rate", &ParticleSystem::_rate)
        .Field("burst", &ParticleSystem::_burst)
        .Field("maxParticles", &ParticleSystem::_maxParticles)
        .Field("area", &ParticleSystem::_area)
        .Field("lifetime", &ParticleSystem::_lifetime)
        .Field("speed", &ParticleSystem::_speed)
        .Field("direction", &ParticleSystem::_direction)
        .Field("size", &ParticleSystem::_size)
        .Field("angle", &ParticleSystem::_angle)
        .Field("spin", &ParticleSystem::_spin)
        .Field("color", &ParticleSystem::_startColor)
        .Field("gravity", &ParticleSystem::_gravity)
        .Field("drag", &ParticleSystem::_drag)
        .Field("sizeOverLife", &ParticleSystem::_sizeOverLife)
        .Field("alphaOverLife", &ParticleSystem::_alphaOverLife)
        .Field("sprite", &ParticleSystem::_sprite)
        .Field("triggers", &ParticleSystem::_triggers)
        .Field("triggerColliders", &ParticleSystem::_triggerColliders)
        .Method("Play", &ParticleSystem::Play)
        .Method("Stop", &ParticleSystem::Stop)
        .Method("Clear", &ParticleSystem::Clear)
        .Method("Emit", &ParticleSystem::Emit);
}

void ParticleSystem::Play() {
    for (const auto& system : Owner().GetComponentsInChildren<ParticleSystem>()) {
        // Does nothing to a system that is playing already, so calling `Play` again neither
        // restarts it nor repeats its burst.
        system->Begin();
    }
}

void ParticleSystem::Stop() {
    for (const auto& system : Owner().GetComponentsInChildren<ParticleSystem>()) {
        // The particles stay: `Advance` still moves and ages them when the system is not playing.
        system->_playing = false;
    }
}

void ParticleSystem::Clear() {
    for (const auto& system : Owner().GetComponentsInChildren<ParticleSystem>()) {
        system->_particles.clear();
    }
}

void ParticleSystem::Emit(int count) {
    // What goes beyond `_maxParticles` is dropped, not put off until there is room.
    for (; count > 0 && std::ssize(_particles) < _maxParticles; --count) {
        _particles.push_back(NewParticle());
    }
}

void ParticleSystem::AddTriggerCollider(Ref<Collider> collider) {
    if (collider && std::ranges::find(_triggerColliders, collider) == _triggerColliders.end()) {
        _triggerColliders.push_back(collider);
    }
}

int ParticleSystem::GetTriggerParticles(ParticleTrigger kind,
                                        std::vector<Particle>& particles) const {
    // The places are indices into `_particles`, written by the last `ReportTriggers`.
    const std::vector<std::size_t>& places = kind == ParticleTrigger::Inside ? _inside : _exit;
    particles.clear();
    for (const std::size_t place : places) {
        particles.push_back(_particles[place]);
    }
    return static_cast<int>(particles.size());
}

void ParticleSystem::SetTriggerParticles(ParticleTrigger kind,
                                         std::span<const Particle> particles) {
    const std::vector<std::size_t>& places = kind == ParticleTrigger::Inside ? _inside : _exit;
    for (std::size_t i = 0; i < std::min(places.size(), particles.size()); ++i) {
        // Matched by order, so the caller must keep the order that `GetTriggerParticles` gave. A
        // shorter list leaves the remaining particles alone, and extra entries are ignored.
        // Setting a particle's age to its lifetime makes the next `Move` remove it.
        _particles[places[i]] = particles[i];
    }
}

void ParticleSystem::SetWorldSpace(bool worldSpace) {
    if (std::exchange(_worldSpace, worldSpace) == worldSpace) {
        return;
    }
    const Affine& toWorld = GetTransform().LocalToWorld();
    // Carries living particles over to the new space, so that they stay where they are seen. The
    // flag has changed by now, so `worldSpace` is the space to go to.
    const Affine change = worldSpace ? toWorld : toWorld.Inverse();
    for (Particle& particle : _particles) {
        particle.position = change.TransformPoint(particle.position);
        particle.velocity = change.TransformVector(particle.velocity);
        particle.size *= Length(change.xAxis);
    }
}

void ParticleSystem::Draw(DrawList& list) {
    const Sprite* sprite = _sprite.Get().get();
    const Paint paint{sprite ? sprite->GetTexture().get() : nullptr, GetMaterial()};
    const Affine toWorld = _worldSpace ? Affine() : GetTransform().LocalToWorld();
    // Scaled to a width of 1, so that a particle's size is its width: a sprite of 2 by 1 becomes 1
    // by 0.5. The area below puts the pivot at the particle's position.
    const Vec2 shape = sprite ? sprite->Size() / sprite->Size().x : Vec2(1.0f);
    const Rect area = Rect::FromSize(-shape * (sprite ? sprite->Pivot() : Vec2(0.5f)), shape);
    for (const Particle& particle : _particles) {
        const float life = InverseLerp(0.0f, particle.lifetime, particle.age);
        const Vec2 across =
            Rotated({particle.size * _sizeOverLife.Evaluate(life), 0.0f}, particle.angle);
        // The second axis is the first turned by a right angle and equally long, so the picture is
        // turned and scaled but not skewed.
        const Affine place = toWorld * Affine{across, {-across.y, across.x}, particle.position};
        if (place.TransformBounds(area).Overlaps(list.Visible())) {
            const Color color =
                particle.color.WithAlpha(particle.color.a * Clamp01(_alphaOverLife.Evaluate(life)));
            list.AddQuads(
                paint,
                sprite ? sprite->Stretched(area, color) : MakeQuad(area, kWholeTexture, color),
                place);
        }
    }
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (_playOnEnable) {
        Begin();
    }
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    _playing = false;
    // Enabling the system again starts with no particles from before.
    _particles.clear();
}

void ParticleSystem::Update() {
    // The first burst and the prewarming wait until here: whoever made or started the system has
    // had the chance to move it and to switch its emission.
    if (std::exchange(_fresh, false) && _prewarm) {
        // Plays through the longest lifetime in advance, so that the first picture shows a system
        // already filled. A lifetime of 5 makes steps of 0.05 seconds. Both ends are compared
        // because a spread may be given with the larger one first. These steps count towards the
        // duration too.
        constexpr int kSteps = 100;
        for (int i = 0; i < kSteps; ++i) {
            Advance(std::max(_lifetime.least, _lifetime.most) / kSteps);
        }
    }
    Advance(_unscaledTime ? Time::UnscaledDelta() : Time::Delta());
    ReportTriggers();
}

void ParticleSystem::ReportTriggers() {
    // Emptied before anything else, so that switching triggers off leaves no places from an
    // earlier frame.
    _inside.clear();
    _exit.clear();
    // Colliders that are gone have to leave first, as the test below follows every reference.
    std::erase_if(_triggerColliders, [](const Ref<Collider>& collider) { return !collider; });
    if (!_triggers) {
        return;
    }
    const Affine toWorld = _worldSpace ? Affine() : GetTransform().LocalToWorld();
    for (std::size_t i = 0; i < _particles.size(); ++i) {
        Particle& particle = _particles[i];
        const Vec2 at = toWorld.TransformPoint(particle.position);
        const bool inside = std::ranges::any_of(_triggerColliders, [&](const auto& collider) {
            return collider->IsActiveAndEnabled() && collider->Contains(at);
        });
        if (inside) {
            // Reported on each update for as long as the particle stays inside, whereas leaving is
            // reported once, since the mark is renewed below. One that dies inside is not reported
            // as leaving: `Advance` has already removed it.
            _inside.push_back(i);
        } else if (particle.inTrigger) {
            _exit.push_back(i);
        }
        particle.inTrigger = inside;
    }
    if (_inside.empty() && _exit.empty()) {
        return;
    }
    // A listener may change the system, or end it: the places hold until the next update.
    for (const auto& listener : Owner().GetComponents<ParticleTriggerListener>()) {
        // Asked again for each one, because a listener called before it may have destroyed it.
        if (listener) {
            listener->OnParticleTrigger();
        }
    }
}

void ParticleSystem::Begin() {
    if (!_playing) {
        // The burst is only marked as due here; `Advance` emits it. Clearing `_owed` drops the
        // fraction of a particle left from the last run.
        _playing = _fresh = _burstDue = true;
        _elapsed = _owed = 0.0f;
    }
}

void ParticleSystem::Advance(float seconds) {
    // Moving comes before emitting, so that new particles are drawn where they were born and not a
    // step further on.
    Move(seconds);
    if (!_playing) {
        return;
    }
    // The mark is used up even while emission is off, so switching it on later does not bring back
    // the missed burst.
    if (std::exchange(_burstDue, false) && _emitting) {
        Emit(_burst);
    }
    // A system that does not loop emits only for what is left of its duration: at 0.9 of 1 second,
    // a step of 0.25 emits for 0.1.
    EmitOverTime(_looping ? seconds : Clamp(_duration - _elapsed, 0.0f, seconds));
    _elapsed += seconds;
    if (_elapsed >= _duration) {
        // At its end a looping system plays on with another burst due in the next step, and any
        // other stops. The overshoot is kept, so 5.2 of 5 seconds goes on from 0.2 and the rhythm
        // does not drift. A duration of 0 is kept away from `Repeat`.
        _playing = _burstDue = _looping;
        _elapsed = _duration > 0.0f ? Repeat(_elapsed, _duration) : 0.0f;
    }
}

void ParticleSystem::Move(float seconds) {
    // Gravity is given in world directions, so it is turned into the object's space when the
    // particles live there.
    const Vec2 gravity =
        _worldSpace ? _gravity : GetTransform().LocalToWorld().Inverse().TransformVector(_gravity);
    // Exponential, so that the drag does not depend on the frame rate: with a drag of 1, one step
    // of a second and two of half a second both leave 37% of the speed.
    const float slowing = std::exp(-_drag * seconds);
    for (Particle& particle : _particles) {
        particle.age += seconds;
        particle.velocity = (particle.velocity + gravity * seconds) * slowing;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
    }
    std::erase_if(_particles, [](const Particle& it) { return it.age >= it.lifetime; });
}

void ParticleSystem::EmitOverTime(float seconds) {
    if (_emitting && _rate > 0.0f) {
        // Collects fractions of particles over the steps. At a rate of 50, a step of 0.03 seconds
        // owes 1.5: one is emitted and 0.5 kept, so the next such step emits two. The whole part
        // is taken off even when `Emit` had no room for it.
        _owed += _rate * seconds;
        Emit(FloorToInt(_owed));
        _owed -= std::floor(_owed);
    }
}

// Draws a particle in the object's space first, at a random place in an area centred on the
// origin: a width of 4 gives -2 to 2. The velocity is a unit vector along the drawn direction
// until the speed is applied.
Particle ParticleSystem::NewParticle() const {
    Particle particle{
        .position = _area * Vec2{RandomRange(-0.5f, 0.5f), RandomRange(-0.5f, 0.5f)},
        .velocity = Rotated({1.0f, 0.0f}, _direction.Draw()),
        .color = _startColor,
        .size = _size.Draw(),
        .angle = _angle.Draw(),
        .spin = _spin.Draw(),
        .lifetime = _lifetime.Draw(),
    };
    particle.velocity *= _speed.Draw();
    // Converted once, at birth, so that the particle stays behind when the object moves on. One in
    // the object's space is converted at each drawing instead and follows the object.
    if (_worldSpace) {
        const Affine& toWorld = GetTransform().LocalToWorld();
        particle.position = toWorld.TransformPoint(particle.position);
        particle.velocity = toWorld.TransformVector(particle.velocity);
        particle.size *= Length(toWorld.xAxis);
    }
    return particle;
}

}  // namespace engine
