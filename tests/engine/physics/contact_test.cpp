/*
 * Steps the physics by fixed amounts and compares the whole list of contact events that an object
 * has heard, so an extra event fails as surely as a missing one. Objects are put so that they
 * overlap or fall onto each other, then moved, switched off or changed between steps. Reading a
 * log with EventsOf also empties it, so an expectation covers what came since the last read.
 */
#include "physics_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ContactTest : public PhysicsTest {
protected:
    SceneObject& PutZone(std::string_view name = "Zone") {
        return Put(name, {}, "BoxCollider: {trigger: true}");
    }
    SceneObject& PutGhost() {
        return Put("Ghost", {}, "Rigidbody: {type: Kinematic}, BoxCollider");
    }
};

TEST_F(ContactTest, APairHasOneEnterAStayOnEveryStepAndOneExit) {
    // The inner points lie 0.01 apart under a capsule 0.2 wide, so the walker rests on several
    // segments at once; they must still count as one contact.
    SceneObject& ground = Put(
        "Ground", {}, "EdgeCollider: {points: [[-1, 0], [-0.01, 0], [0, 0], [0.01, 0], [1, 0]]}");
    SceneObject& walker = PutWalker({0.0f, 0.2f});
    Step(20);
    const int before = WitnessOf(walker).stays;
    BodyOf(walker).SetGravityScale(0.0f);
    Step(100);
    EXPECT_EQ(WitnessOf(walker).stays - before, 100);
    EXPECT_THAT(WitnessOf(walker).normal, IsNear(0.0f, 1.0f, 0.15f));
    EXPECT_THAT(WitnessOf(ground).normal, IsNear(0.0f, -1.0f, 0.15f));
    EXPECT_TRUE(ColliderOf(ground).IsTouching(ColliderOf(walker)));

    // None of these parts them.
    walker.SetLayer(22);
    walker.GetTransform().SetLocalScale(Vec2(-1.0f, 1.0f));
    Step(2);
    // The log has not been read before, so a single hit covers all 122 steps: a contact dropped
    // and made anew by the changes would add a part and a second hit.
    EXPECT_THAT(EventsOf(walker), ElementsAre("hit Ground"));

    BodyOf(walker).SetVelocity({0.0f, 1.0f});
    Step(5);
    EXPECT_THAT(EventsOf(ground), ElementsAre("hit Walker", "part Walker"));
    EXPECT_FALSE(ColliderOf(ground).IsTouching(ColliderOf(walker)));
}

TEST_F(ContactTest, TriggersNeedABodyThatCanMove) {
    SceneObject& zone = PutZone();
    PutZone("Other");
    Put("Post", {}, "Rigidbody: {type: Static}, BoxCollider");
    SceneObject& ghost = PutGhost();
    Step(30);
    EXPECT_THAT(EventsOf(zone), ElementsAre("enter Ghost"));
    // Thirty stays in thirty steps: the step that enters counts as well. Other and Post overlap
    // the zone too but raise nothing, having no body that can move.
    EXPECT_EQ(WitnessOf(zone).stays, 30);

    BodyOf(ghost).SetKinematic(false);
    Step();
    EXPECT_THAT(EventsOf(zone), IsEmpty());
    zone.GetTransform().SetPosition(Vec2(5.0f, 0.0f));
    Step();
    EXPECT_THAT(EventsOf(zone), ElementsAre("exit Ghost"));
}

TEST_F(ContactTest, DisablingOrDestroyingEndsAContactAtOnce) {
    SceneObject& zone = PutZone();
    SceneObject& ghost = PutGhost();
    Step();
    ghost.SetActive(false);
    EXPECT_THAT(EventsOf(ghost), ElementsAre("enter Zone", "exit Zone"));
    ghost.SetActive(true);
    Step();
    EventsOf(zone);
    Destroy(zone);
    EXPECT_THAT(EventsOf(zone), IsEmpty());
    Step();
    EXPECT_THAT(EventsOf(ghost), ElementsAre("enter Zone", "exit Zone"));
}

TEST_F(ContactTest, ALevelThatIsUnloadedHearsNoExits) {
    PutGhost();
    const Pin<Witness> witness = WitnessOf(PutZone());
    Step();
    Service<Scene>().RequestSwap([] {});
    Step();
    EXPECT_THAT(witness->Take(), ElementsAre("enter Ghost"));
}

TEST_F(ContactTest, AListenerMayEndAnyContactOrThrow) {
    SceneObject& ghost = PutGhost();
    SceneObject& first = PutZone("First");
    SceneObject& second = PutZone("Second");
    // Ends the contact being told of, ends another that is yet to be told, then throws. First
    // still hears both enter and exit, Second hears nothing, and the exception becomes one
    // complaint.
    WitnessOf(ghost).onEnter = [&](Collider& other) {
        other.SetEnabled(false);
        second.SetActive(false);
        throw std::runtime_error("stumbled");
    };
    Step(2);
    EXPECT_THAT(EventsOf(ghost), ElementsAre("enter First", "exit First"));
    EXPECT_THAT(EventsOf(first), ElementsAre("enter Ghost", "exit Ghost"));
    EXPECT_THAT(EventsOf(second), IsEmpty());
    EXPECT_THAT(TakeComplaints(), ElementsAre(testing::HasSubstr("stumbled")));
}

TEST_F(ContactTest, BothTheColliderAndItsBodyHear) {
    PutZone();
    SceneObject& body = Put("Body", {}, "Rigidbody: {type: Kinematic}");
    SceneObject& hand = Put("Hand", {}, "CircleCollider", body);
    Step();
    // Without its parent the hand's collider has no body left, which ends the contact for both
    // objects.
    hand.SetParent(nullptr);
    Step();
    EXPECT_THAT(EventsOf(body), ElementsAre("enter Zone", "exit Zone"));
    EXPECT_THAT(EventsOf(hand), ElementsAre("enter Zone", "exit Zone"));
}

TEST_F(ContactTest, AColliderThatBecomesATriggerLetsGo) {
    SceneObject& ground = PutGround();
    SceneObject& walker = PutWalker({});
    Step(3);
    ColliderOf(ground).SetTrigger(true);
    Step(50);
    EXPECT_THAT(EventsOf(walker),
                ElementsAre("hit Ground", "part Ground", "enter Ground", "exit Ground"));
}

TEST_F(ContactTest, TheSettingsGiveGravityAndTheLayersThatIgnoreEachOther) {
    WriteResource("Settings/Physics.physics.yaml", "{gravity: [0, -1], ignoredLayers: {0: [22]}}");
    PutGround();
    PutZone();
    SceneObject& walker = PutWalker({});
    Step(3);
    EventsOf(walker);
    walker.SetLayer(22);
    Step(10);
    EXPECT_THAT(EventsOf(walker), ElementsAre("part Ground", "exit Zone"));
    // Gravity of -1 over 10 steps gives -0.2, so a step is 0.02 long and the fall began on the
    // first one after the change of layer.
    EXPECT_THAT(BodyOf(walker).Velocity(), IsAt(0.0f, -0.2f));
}

TEST_F(ContactTest, AnIgnoredPairPassesUntilToldOtherwise) {
    Collider& ground = ColliderOf(PutGround());
    SceneObject& walker = PutWalker({});
    ground.SetEnabled(false);
    ground.IgnoreCollision(ColliderOf(walker));
    ground.SetEnabled(true);
    Step(5);
    EXPECT_LT(BodyOf(walker).Position().y, -0.05f);
    // Asked for on the ground and taken back on the walker: the pair counts, not which side is
    // told. The walker has sunk into the ground by then and is pushed back up to its top.
    ColliderOf(walker).IgnoreCollision(ground, false);
    Step(30);
    EXPECT_THAT(BodyOf(walker).Position(), IsAt(0.0f, 0.0f));
}

}  // namespace
}  // namespace engine
