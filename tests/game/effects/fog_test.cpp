/*
 * Checks how fog particles thin near the main role, first through the pure alpha formula and then
 * in a running scene. There the fog control waits for an object with the role's name, hangs the
 * trigger template on it, and the trigger's component recolours the particles within reach. The
 * fixture supplies that template, the role and a fog bank, so a test chooses when the role
 * appears.
 */
#include "engine/render/particle_system.h"
#include "game/core/log.h"
#include "game/effects/fog/fog_transparent_control.h"
#include "game/effects/fog/fog_transparent_particle.h"
#include "game_support/game_test.h"

namespace game {
namespace {

using engine::Vec2;

// The result runs linearly from the least alpha at minRange to the particle's own at range, and is
// empty from range on, where the colour is left alone. At 1.75 it is 10 + 245 x 1.25 / 2.5 =
// 132.5, given as 132.
TEST(FogAlpha, ThinsWithClosenessBetweenTheRanges) {
    struct Case {
        float distance;
        float range;
        float minRange;
        std::optional<int> alpha;
    };
    const Case cases[] = {
        {0.0f, 3.0f, 0.5f, 10},
        {0.5f, 3.0f, 0.5f, 10},
        {1.75f, 3.0f, 0.5f, 132},
        {2.99f, 3.0f, 0.5f, 254},
        {3.0f, 3.0f, 0.5f, {}},
        {9.0f, 3.0f, 0.5f, {}},
        // Ranges that meet leave nothing to divide by: what is within is clear.
        {0.2f, 1.0f, 1.0f, 10},
        {1.0f, 1.0f, 1.0f, {}},
        {0.2f, 1.0f, 2.0f, 10},
    };
    for (const auto& [distance, range, minRange, alpha] : cases) {
        EXPECT_EQ(FogTransparentParticle::AlphaAt(distance, 255, 10, range, minRange), alpha)
            << distance << " in " << minRange << ".." << range;
    }
}

class FogTest : public GameTest {
protected:
    FogTest() {
        WriteResource("Halo.yaml",
                      "components: [CircleCollider: {trigger: true, radius: 4}, "
                      "FogTransparentParticle]");
        WriteResource("Roles/Velmor.yaml", "{}");
    }

    /// As an entity names its live object: "<id>:<template>(Clone)".
    static engine::SceneObject& Velmor() {
        // The control finds the role by its full name, so the check below fails here, and not
        // later as fog that never clears, if the naming changes.
        const auto velmor = engine::Resources().Load<engine::Template>("Roles/Velmor");
        engine::SceneObject& role = engine::Instantiate(velmor->Root());
        role.SetName("101:" + role.Name());
        EXPECT_EQ(role.Name(), FogTransparentControl::kMainRoleName);
        return role;
    }

    engine::SceneObject& Fog(std::string_view prefab = "_ParticleTriggerPrefab: Halo") {
        // A rate of 0 and a long lifetime leave just the particles that a test emits, alive
        // throughout. The alpha 80 in hexadecimal is 128.
        return Spawn(fmt::format(R"(
components: [FogTransparentControl: {{_Fog: [Bank], {}}}]
children:
  - name: Bank
    components: [ParticleSystem: {{rate: 0, lifetime: 99, color: "#FFFFFF80"}}]
)",
                                 prefab));
    }
};

TEST_F(FogTest, FogWaitsForVelmorAndThenClearsRoundHim) {
    engine::SceneObject& fog = Fog();
    const FogTransparentControl& control = *fog.GetComponent<FogTransparentControl>();
    RunFrames(5);
    EXPECT_TRUE(control.Particles().empty()) << "no Velmor yet";

    engine::SceneObject& role = Velmor();
    role.GetTransform().SetPosition(Vec2(2, 0));
    RunFrames(3);
    ASSERT_EQ(control.Particles().size(), 1u);
    EXPECT_EQ(control.Target().Get(), &role.GetTransform());
    ASSERT_EQ(role.Children().size(), 1u) << "the role carries the fog's trigger";

    engine::ParticleSystem& bank = *fog.Find("Bank")->GetComponent<engine::ParticleSystem>();
    // The particles' positions are compared with the role's, so they have to be in world space.
    EXPECT_TRUE(bank.IsWorldSpace());
    bank.Emit(3);
    // With the role at x = 2 these lie 0.25, 1.75 and 7 away: within the least range, between the
    // ranges, and beyond the trigger's radius of 4.
    const Vec2 places[] = {{2.25f, 0}, {3.75f, 0}, {9, 0}};
    for (int i = 0; i < 3; ++i) {
        bank.Particles()[i].position = places[i];
    }
    RunFrames();
    // The start colour's alpha is 128: at 1.75 from him, 10 + 1.25 x 118 / 2.5.
    EXPECT_EQ(engine::RoundToInt(bank.Particles()[0].color.a * 255), 10);
    EXPECT_EQ(engine::RoundToInt(bank.Particles()[1].color.a * 255), 69);
    EXPECT_FLOAT_EQ(bank.Particles()[2].color.a, 128 / 255.0f) << "outside the trigger";

    role.GetTransform().SetPosition(Vec2(20, 0));
    RunFrames();
    EXPECT_FLOAT_EQ(bank.Particles()[0].color.a, 128 / 255.0f) << "left, and given its colour back";
}

TEST_F(FogTest, FogWithoutItsTriggerSaysSo) {
    Log::Settings().EnabledError = true;
    // The argument replaces the default one that names the trigger template, so none is set.
    Fog("_transparency: 20");
    Velmor();
    RunFrames(3);
    const std::vector<std::string> complaints = TakeComplaints();
    // One complaint after three frames: it is not repeated each frame.
    ASSERT_EQ(complaints.size(), 1u);
    EXPECT_THAT(complaints[0], testing::HasSubstr("未分配碰撞体预设"));
}

}  // namespace
}  // namespace game
