#include "engine/render/particle_system.h"
#include "support/render_test.h"

namespace engine {
namespace {

class ParticleTest : public RenderTest {
protected:
    ParticleSystem& Make(std::string_view fields, Ref<SceneObject> parent = nullptr) {
        return *Spawn(fmt::format("components: [ParticleSystem: {{{}}}]", fields), parent)
                    .GetComponent<ParticleSystem>();
    }
};

TEST_F(ParticleTest, EmitsByRateBurstAndDuration) {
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
        const int slack = count / 25;  // Exact below 25.
        EXPECT_NEAR(system.Particles().size(), count, slack) << fields;
    }
}

TEST_F(ParticleTest, PlayingAndStoppingReachChildrenAndLetParticlesLiveOut) {
    ParticleSystem& parent = Make("playOnEnable: false");
    ParticleSystem& child = Make("playOnEnable: false, burst: 4, rate: 0", parent.Owner());
    parent.Play();
    RunFrames();
    parent.Play();
    RunFrames();
    parent.Stop();
    RunSeconds(0.9f);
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
    Time::SetScale(0);
    RunSeconds(1.0f);
    system.GetTransform().SetPosition(Vec2(0, 5));
    EXPECT_THAT(ColorAt({4, 5}), IsColor({0, 1, 0}));

    system.SetWorldSpace(true);
    system.GetTransform().SetPosition(Vec2(0, -5));
    EXPECT_THAT(ColorAt({4, 5}), IsColor({0, 1, 0}));
    EXPECT_THAT(ColorAt({4, -5}), IsColor(kBlack));
}

}  // namespace
}  // namespace engine
