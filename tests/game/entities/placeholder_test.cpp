/*
 * Bumps loose junk with the player's role and reads the velocity it gets, then checks an object
 * that brings an entity into the scene and removes it again. AddJunk builds the body and BumpAgain
 * stages a fresh contact, so each test can tell a new push from an old flight. Cooldowns are
 * measured in played time, which is why one test pauses the game between bumps.
 */
#include "engine/object/scene.h"
#include "engine/physics/rigidbody.h"
#include "game/entities/props/entity_proxy.h"
#include "game/entities/props/junk_object.h"
#include "role_test.h"

namespace game {
namespace {

class PlaceholderTest : public RoleTest {
protected:
    // The given fields are set between the braces of the JunkObject entry. Gravity is off, so an
    // upward speed comes from the push and does not fade by falling.
    engine::Rigidbody& AddJunk(std::string_view fields) {
        return *Spawn(fmt::format(R"(
            position: [1, 0.2]
            components:
              - Rigidbody: {{gravityScale: 0, mass: 0.5}}
              - BoxCollider: {{trigger: true, size: [0.3, 0.3]}}
              - JunkObject: {{{}}})",
                                  fields))
                    .GetComponent<engine::Rigidbody>();
    }

    /// Takes the junk out of reach and puts it back at Brask's feet.
    void BumpAgain(engine::Rigidbody& junk) {
        // The old speed is cleared first, or what is left of the last flight would pass for a new
        // push.
        junk.SetVelocity({});
        junk.SetPosition({10.0f, 0.2f});
        // These frames let the contact end while the junk is far away, so that its return counts
        // as a new one.
        RunFrames(2);
        junk.SetPosition({X(Brask()), 0.2f});
        RunFrames(2);
    }
};

TEST_F(PlaceholderTest, JunkFliesAwayFromTheRoleAndRestsForPlayedTimeBeforeItFliesAgain) {
    engine::Rigidbody& junk = AddJunk("_type: Relative, _force: [2, 2, 0], _cooldown: 1");
    Steer(1.0f);
    while (junk.Velocity().x == 0.0f) {
        RunFrames();
    }
    Steer(0.0f);
    EXPECT_GT(junk.Velocity().x, 0.0f) << "away from the role, which came from the left";
    EXPECT_GT(junk.Velocity().y, 0.0f) << "and up, as it lies above the role's feet";

    BumpAgain(junk);
    EXPECT_EQ(junk.Velocity(), engine::Vec2()) << "it is resting";
    const Token pause = GameState::CreateToken();
    GameState::PauseGame(pause);
    // Two seconds are twice the cooldown, so if paused time counted, the next bump would make it
    // fly.
    RunSeconds(2.0f);
    GameState::ResumeGame(pause);
    BumpAgain(junk);
    EXPECT_EQ(junk.Velocity(), engine::Vec2()) << "a pause does not count";

    RunSeconds(1.0f);
    BumpAgain(junk);
    EXPECT_NE(junk.Velocity(), engine::Vec2());
}

TEST_F(PlaceholderTest, RandomJunkWithEqualBoundsAlwaysFliesTheSame) {
    engine::Rigidbody& junk =
        AddJunk("_randomForceX: [-1, -1], _randomForceY: [0.5, 0.5], _cooldown: 0");
    for (int bump = 0; bump < 3; ++bump) {
        BumpAgain(junk);
        // The force is divided by the mass of 0.5, so -1 gives a speed of -2 and 0.5 gives 1.
        EXPECT_NEAR(junk.Velocity().x, -2.0f, 0.05f);
        EXPECT_NEAR(junk.Velocity().y, 1.0f, 0.05f);
    }
}

TEST_F(PlaceholderTest, APlaceholderMakesItsEntityThereAndTakesItAlongWhenItGoes) {
    EntityProxy& proxy = *Spawn("{position: [2, 0], components: [EntityProxy: {_entityId: 101}]}")
                              .GetComponent<EntityProxy>();
    RunFrames(2);
    // A Ref turns empty when its object is gone, which the last check relies on.
    const engine::Ref<EntityComponent> entity = proxy.Entity();
    ASSERT_TRUE(entity);
    EXPECT_EQ(entity->EntityId, kVelmorId);
    EXPECT_NEAR(entity->GetTransform().Position().x, 2.0f, 0.01f);
    EXPECT_FALSE(TheWorld().FindEntityInstance(kVelmorId)) << "the world does not keep it";

    // Only the placeholder is destroyed here; the entity has to follow by itself.
    engine::Destroy(proxy.Owner());
    RunFrames(2);
    EXPECT_FALSE(entity);
}

}  // namespace
}  // namespace game
