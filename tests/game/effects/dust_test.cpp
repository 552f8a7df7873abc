/*
 * Builds trigger zones, probes and a feedback box from YAML, moves bodies or emitters about, runs
 * frames and reads which particle systems emit or play. A shared fixture supplies the dust
 * template, a zone with one walking point and two probe points, and the marked characters that
 * cross it. Positions are set first and frames run after, because the components react during the
 * frames and the checks read the state they leave.
 */
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "game/effects/dust/particle_open_feedback.h"
#include "game/effects/dust/touch_npc_marker.h"
#include "game/effects/dust/touch_occur_particle.h"
#include "game_support/game_test.h"

namespace game {
namespace {

using engine::Vec2;

class DustTest : public GameTest {
protected:
    DustTest() {
        // With playOnEnable off, a system that later plays or emits was started by the zone and
        // not by its own creation.
        WriteResource("Dust.yaml", "components: [ParticleSystem: {rate: 20, playOnEnable: false}]");
    }

    /// A zone 4 wide round the origin, whose probes look for layer 8.
    TouchOccurParticle& Zone(std::string_view fields,
                             std::string_view dust = "WalkParticle: Dust, RunParticle: Dust") {
        // PlayerLayer is a bit mask: 256 is 1 << 8, layer 8. The probes stand at x = 1 (A) and x =
        // -1 (C), both within the zone's reach from -2 to 2.
        return *Spawn(fmt::format(R"(
components:
  - BoxCollider: {{trigger: true, size: [4, 2]}}
  - TouchOccurParticle: {{WalkPoint: Walk, PlayerLayer: 256, {}, {}}}
children:
  - name: Walk
  - name: A
    children: [{{name: P, position: [1, 0]}}]
  - name: C
    children: [{{name: P, position: [-1, 0]}}]
)",
                                  dust, fields))
                    .GetComponent<TouchOccurParticle>();
    }

    /// A marked character, moving as told, on a body so that triggers notice it.
    engine::SceneObject& Walker(Vec2 at, std::string_view mode) {
        return Spawn(fmt::format(
            "position: [{}, {}]\ncomponents: [Rigidbody: {{type: Kinematic}}, BoxCollider: "
            "{{size: [0.2, 0.2]}}, Touch_NPCMarker: {{RunMode: {}}}]",
            at.x, at.y, mode));
    }

    // An empty reference counts as silent, so a false result does not prove that the slot exists.
    static bool Emits(const engine::Ref<engine::ParticleSystem>& system) {
        return system && system->IsEmitting();
    }
};

TEST_F(DustTest, MarkedCharactersRaiseDustOnlyInSlotsPreparedAndNoneOnceTheyLeave) {
    TouchOccurParticle& zone = Zone("_npcState: LittleNPC");
    ASSERT_EQ(zone.NpcSlots(), 5);
    EXPECT_EQ(Vec2(zone.NpcWalkEmitter(0)->GetTransform().Position()),
              Vec2(TouchOccurParticle::kParked));

    std::vector<engine::Ref<engine::SceneObject>> walkers;
    for (int i = 0; i < 6; ++i) {
        // They stand from x = -1.5 to 1.0, all inside the zone, and take their slots in this
        // order; the second walks, the others run.
        walkers.push_back(Walker({-1.5f + 0.5f * i, 0}, i == 1 ? "Walk" : "Run"));
    }
    RunFrames(3);
    // The zone lists all six, though its slots end at index 4.
    ASSERT_EQ(zone.Npcs().size(), 6u);
    EXPECT_TRUE(Emits(zone.NpcRunEmitter(0)));
    EXPECT_FALSE(Emits(zone.NpcWalkEmitter(0)));
    EXPECT_TRUE(Emits(zone.NpcWalkEmitter(1)));
    EXPECT_FALSE(Emits(zone.NpcRunEmitter(1)));
    // Slot 2 belongs to the third walker, at -1.5 + 0.5 x 2 = -0.5: its emitter has come from the
    // parking place to its feet.
    EXPECT_EQ(Vec2(zone.NpcRunEmitter(2)->GetTransform().Position()), Vec2(-0.5f, 0));
    EXPECT_FALSE(zone.NpcRunEmitter(5)) << "a sixth has no slot";

    walkers[2]->GetComponent<Touch_NPCMarker>()->IsMove = false;
    RunFrames();
    EXPECT_FALSE(Emits(zone.NpcRunEmitter(2))) << "standing";

    // All but one leave in the same step: every free slot falls silent, not only the first.
    for (int i = 1; i < 6; ++i) {
        walkers[i]->GetTransform().SetPosition(Vec2(10, 0));
    }
    RunFrames(3);
    ASSERT_EQ(zone.Npcs().size(), 1u);
    EXPECT_TRUE(Emits(zone.NpcRunEmitter(0)));
    for (int slot = 1; slot < 5; ++slot) {
        EXPECT_FALSE(Emits(zone.NpcRunEmitter(slot)) || Emits(zone.NpcWalkEmitter(slot))) << slot;
    }
    // Destroyed while still inside, it never moves out of the zone.
    engine::Destroy(walkers[0]);
    RunFrames(2);
    EXPECT_TRUE(zone.Npcs().empty()) << "a destroyed one is forgotten";
    EXPECT_FALSE(Emits(zone.NpcRunEmitter(0)));
}

TEST_F(DustTest, ZonesWithoutBothTemplatesOrWithTheDustOffMakeNone) {
    EXPECT_EQ(Zone("MoveEff: false").NpcSlots(), 0);
    // The walking template alone is given, and even the walking emitter is not made.
    EXPECT_FALSE(Zone("", "WalkParticle: Dust").WalkEmitter(0));
    EXPECT_TRUE(Zone("").WalkEmitter(2));
    EXPECT_EQ(Zone("").NpcSlots(), 1) << "even with no characters of that kind, one slot";
}

TEST_F(DustTest, AProbePlaysOnceForEachPassAfterItsRecovery) {
    TouchOccurParticle& zone = Zone(
        "TouchEffectsNumber: 2, TriggerParticleA: Dust, TriggerPointA: [A/P], RecoveryTimeA: 0.5,"
        "TriggerParticleC: Dust, TriggerPointC: [C/P]");
    // With a number of 2 the groups at index 0 and 1 count; C is index 2, though its particle and
    // point are both set.
    ASSERT_FALSE(zone.ProbeParticle(2, 0)) << "group C is beyond the number";
    const engine::Ref<engine::ParticleSystem> puff = zone.ProbeParticle(0, 0);
    ASSERT_TRUE(puff);
    engine::SceneObject& body = Spawn("layer: 8\ncomponents: [BoxCollider: {size: [0.2, 0.2]}]");
    const auto pass = [&](float x, int frames) {
        body.GetTransform().SetPosition(Vec2(x, 0));
        RunFrames(frames);
    };
    // The body is on the probe from the first frame, so the probe has not yet seen itself free.
    pass(1, 2);
    EXPECT_FALSE(puff->IsPlaying()) << "never free yet";
    pass(5, 2);
    pass(1, 1);
    EXPECT_TRUE(puff->IsPlaying());
    // Stopped by hand, so that a later IsPlaying can only come from a new start.
    puff->Stop();
    pass(5, 10);  // Free for less than the recovery time.
    pass(1, 1);
    EXPECT_FALSE(puff->IsPlaying());
    pass(5, 40);
    pass(1, 1);
    EXPECT_TRUE(puff->IsPlaying());
    pass(-1, 60);  // Through C, which is not counted.
}

TEST_F(DustTest, AFeedbackBoxLetsSystemsEmitInsideTheBoundsItTookWhenItWoke) {
    engine::SceneObject& box = Spawn(R"(
position: [1, 1]
components:
  - BoxCollider: {trigger: true, size: [2, 2], offset: [1, 0]}
  - ParticleOpenFeedback: {_Particle: [In, Out]}
children:
  - {name: In, position: [1.5, 0.5], components: [ParticleSystem]}
  - {name: Out, position: [-0.5, 0], components: [ParticleSystem]}
)");
    const ParticleOpenFeedback& feedback = *box.GetComponent<ParticleOpenFeedback>();
    // The bounds were taken at (1, 1) with the offset (1, 0): x from 1 to 3, y from 0 to 2 in the
    // world. The box moves before its children, which it would otherwise carry along; then 2.5
    // lies inside and 3.5 outside.
    box.GetTransform().SetPosition(Vec2(50, 50));
    box.Find("In")->GetTransform().SetPosition(Vec2(2.5f, 1.5f));
    box.Find("Out")->GetTransform().SetPosition(Vec2(3.5f, 1.5f));
    RunFrames();
    EXPECT_TRUE(box.Find("In")->GetComponent<engine::ParticleSystem>()->IsEmitting());
    EXPECT_FALSE(box.Find("Out")->GetComponent<engine::ParticleSystem>()->IsEmitting());
    EXPECT_TRUE(feedback.InBox(1.5f, 0.5f));
    EXPECT_FALSE(feedback.InBox(1.0f, 0.5f)) << "the edge is outside";
}

}  // namespace
}  // namespace game
