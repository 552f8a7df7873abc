/*
 * Drives particle systems spawned from text through simulated time, then checks how many particles
 * live, where they are drawn and what a trigger listener sees. Tests that need exact positions or
 * colours set the rate to zero, emit by hand and write into Particles() directly. Trigger reports
 * reach Marker, which edits copies of the reported particles and hands them back to the system.
 * The last test keeps an emission handle beyond the life of its system.
 */
#include "engine/physics/collider_shapes.h"
#include "engine/physics/types.h"
#include "engine/render/particle_system.h"
#include "support/render_test.h"

namespace engine {
namespace {

class ParticleTest : public RenderTest {
protected:
    // The doubled braces become one literal pair around the fields. The returned reference belongs
    // to the spawned object and ends with it.
    ParticleSystem& Make(std::string_view fields, Ref<SceneObject> parent = nullptr) {
        return *Spawn(fmt::format("components: [ParticleSystem: {{{}}}]", fields), parent)
                    .GetComponent<ParticleSystem>();
    }
};

TEST_F(ParticleTest, EmitsByRateBurstAndDuration) {
    // Fractions do not make a particle: 11 a second for half a second gives 5. Bursts repeat with
    // each loop, at 0, 0.4 and 0.8 seconds, which makes 9. Prewarming starts with a full
    // lifetime's worth, 10.1 * 5, and births then replace deaths.
    const std::pair<std::string_view, int> afterOneSecond[] = {
        {"rate: 10.5", 10},
        {"rate: 1e30, maxParticles: 7", 7},
        {"rate: 11, looping: false, duration: 0.5", 5},
        {"rate: 0, burst: 3, duration: 0.4", 9},
        {"rate: 10.1, prewarm: true", 50},
        {"burst: 3, emitting: false", 0},
        {"burst: 3, playOnEnable: false", 0},
    };
    for (const auto& [fields, count] : afterOneSecond) {
        ParticleSystem& system = Make(fmt::format("lifetime: 5, {}", fields));
        RunSeconds(1.0f);
        // Integer division: a count of 50 allows 2 either way, and 10 allows none.
        const int slack = count / 25;  // Exact below 25.
        EXPECT_NEAR(system.Particles().size(), count, slack) << fields;
    }
}

TEST_F(ParticleTest, PlayingAndStoppingReachChildrenAndLetParticlesLiveOut) {
    ParticleSystem& parent = Make("playOnEnable: false");
    ParticleSystem& child = Make("playOnEnable: false, burst: 4, rate: 0", parent.Owner());
    parent.Play();
    RunFrames();
    // Playing what already plays must not burst again, or the child would hold 8 particles below.
    parent.Play();
    RunFrames();
    parent.Stop();
    RunSeconds(0.9f);
    // Stop ends emission but not the particles: all four are still there after 0.9 seconds and
    // have aged out 0.2 seconds later.
    EXPECT_EQ(child.Particles().size(), 4u);
    RunSeconds(0.2f);
    EXPECT_TRUE(child.Particles().empty());
}

TEST_F(ParticleTest, ParticlesCanBeRewrittenAndStayBehindInWorldSpace) {
    AddCamera();
    ParticleSystem& system = Make("rate: 0, size: 2, lifetime: 9, unscaledTime: true");
    system.Emit(1);
    system.Particles()[0].velocity = {4, 0};
    system.Particles()[0].color = {0, 1, 0};
    // With the time scale at zero, the movement of 4 units in one second comes from unscaledTime
    // alone.
    Time::SetScale(0);
    RunSeconds(1.0f);
    system.GetTransform().SetPosition(Vec2(0, 5));
    // In local space the particle travels with its system, from (4, 0) to (4, 5).
    EXPECT_THAT(ColorAt({4, 5}), IsColor({0, 1, 0}));

    // The switch itself must not move the particle; from here on, moving the system leaves it
    // behind.
    system.SetWorldSpace(true);
    system.GetTransform().SetPosition(Vec2(0, -5));
    EXPECT_THAT(ColorAt({4, 5}), IsColor({0, 1, 0}));
    EXPECT_THAT(ColorAt({4, -5}), IsColor(kBlack));
}

/// Fades what is inside the triggers, and paints green what has left them.
class Marker final : public Component, public ParticleTriggerListener {
public:
    static void Describe(Type<Marker>& /*type*/) {}

    int reports = 0;
    int inside = 0;
    int exits = 0;

private:
    // Works on copies, which take effect when set back under the same trigger kind. Both kinds
    // share one vector, so the inside ones must be set before the vector is filled with those that
    // left. The listener looks for the system on its own object.
    void OnParticleTrigger() override {
        ++reports;
        const Ref<ParticleSystem> system = Owner().GetComponent<ParticleSystem>();
        inside = system->GetTriggerParticles(ParticleTrigger::Inside, _particles);
        for (Particle& particle : _particles) {
            particle.color.a = 0.25f;
        }
        system->SetTriggerParticles(ParticleTrigger::Inside, _particles);
        exits = system->GetTriggerParticles(ParticleTrigger::Exit, _particles);
        for (Particle& particle : _particles) {
            particle.color = {0, 1, 0};
        }
        system->SetTriggerParticles(ParticleTrigger::Exit, _particles);
    }

    std::vector<Particle> _particles;
};

TEST_F(ParticleTest, TriggersReportParticlesInsideAndLeavingAndTakeTheirChanges) {
    // The types must be registered before an object that names them is spawned.
    RegisterPhysicsTypes(Types());
    Types().Add<Marker>();
    ParticleSystem& system = Make("rate: 0, lifetime: 99, color: '#FFFFFF', triggers: true");
    Marker& marker = system.Owner().AddComponent<Marker>();
    SceneObject& zone = Spawn("components: [BoxCollider: {trigger: true, size: [2, 2]}]");
    system.AddTriggerCollider(zone.GetComponent<Collider>());
    system.AddTriggerCollider(zone.GetComponent<Collider>());  // Once is enough.
    ASSERT_EQ(system.TriggerColliders().size(), 1u);

    system.Emit(3);
    // The zone reaches one unit each way from the origin, so the first two places are inside and
    // the third is outside.
    const Vec2 places[] = {{0, 0}, {0.5f, 0.5f}, {5, 0}};
    for (int i = 0; i < 3; ++i) {
        system.Particles()[i].position = places[i];
    }
    RunFrames();
    EXPECT_EQ(marker.inside, 2);
    EXPECT_EQ(marker.exits, 0);
    EXPECT_FLOAT_EQ(system.Particles()[1].color.a, 0.25f);
    EXPECT_FLOAT_EQ(system.Particles()[2].color.a, 1.0f) << "outside, untouched";

    // Moves a particle that was inside in the previous frame, so it counts as leaving.
    system.Particles()[1].position = {3, 0};
    RunFrames();
    EXPECT_EQ(marker.inside, 1);
    EXPECT_EQ(marker.exits, 1);
    EXPECT_EQ(system.Particles()[1].color, (Color{0, 1, 0}));
    RunFrames();
    EXPECT_EQ(marker.exits, 0) << "a particle leaves once";

    // A disabled collider holds nothing, a destroyed one counts no more, and off is off.
    zone.GetComponent<Collider>()->SetEnabled(false);
    RunFrames();
    EXPECT_EQ(marker.inside, 0);
    // Disabling the collider makes the one particle still inside leave.
    EXPECT_EQ(marker.exits, 1);
    Destroy(zone);
    RunFrames(2);
    EXPECT_TRUE(system.TriggerColliders().empty());
    const int reports = marker.reports;
    system.SetTriggersEnabled(false);
    RunFrames(3);
    EXPECT_EQ(marker.reports, reports);
}

TEST_F(ParticleTest, AnEmissionHandleSwitchesAndRatesItsSystemUntilItIsGone) {
    ParticleSystem& system = Make("rate: 0, lifetime: 99");
    ParticleEmission emission = system.Emission();
    emission.SetRate(20);
    emission.SetEnabled(false);
    RunSeconds(0.5f);
    EXPECT_TRUE(system.Particles().empty());
    emission.SetEnabled(true);
    RunSeconds(0.5f);
    // Twenty a second for half a second; the half second spent disabled is not made up for.
    EXPECT_NEAR(system.Particles().size(), 10, 1);
    EXPECT_TRUE(emission.IsEnabled());

    Destroy(system.Owner());
    RunFrames();
    // Once the system is gone, the handle ignores changes and answers with false and zero.
    emission.SetEnabled(true);
    EXPECT_FALSE(emission.IsEnabled());
    EXPECT_EQ(emission.Rate(), 0.0f);
}

}  // namespace
}  // namespace engine
