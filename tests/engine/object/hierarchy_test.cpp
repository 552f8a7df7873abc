/*
 * Builds small object trees, mostly from YAML text given to Spawn, changes them and checks what
 * lookups, transforms and probes then report. World poses and effective activity both derive from
 * the ancestors, so most tests change a parent and read a child. Expected hook calls come from the
 * fixture's script, which TakeCalls empties; a test calls it once after setup to drop the calls
 * made by creation itself.
 */
#include "probe.h"

namespace engine {
namespace {

using testing::SizeIs;
using Hierarchy = ProbeTest;

std::string ChildNames(const SceneObject& parent) {
    std::string names;
    for (const Ref<SceneObject>& child : parent.Children()) {
        names += child->Name();
    }
    return names;
}

// Converts to Vec2 first, so z is ignored and tests that care about depth compare it separately.
MATCHER_P(IsNear, expected, "") {
    return Distance(Vec2(arg), Vec2(expected)) < 1e-4f;
}

TEST_F(Hierarchy, FindsByNameTagTypeAndPath) {
    SceneObject& root = Spawn(R"(
children:
  - name: Off
    active: false
    tag: Box
    children: [{name: Lamp, components: [Probe]}]
  - name: On
    children: [{name: Lamp, tag: Box, components: [Probe]}]
)");
    const Ref<SceneObject> hidden = root.Find("Off/Lamp");
    // The path climbs from Lamp to Off to the root, then descends to On; "." stays where it is.
    const Ref<SceneObject> shown = hidden->Find("../../On/./Lamp");
    EXPECT_EQ(FindObject("Lamp"), shown);
    EXPECT_EQ(FindObject("Lamp", Inactive::Include), hidden);
    // The root has no parent, so ".." gives null rather than an error.
    EXPECT_FALSE(FindObject("Off/Lamp") || root.Find("On/Nothing") || root.Find(".."));
    EXPECT_EQ(FindObjectWithTag("Box"), shown);
    EXPECT_THAT(FindObjectsWithTag("Box", Inactive::Include), SizeIs(2));
    EXPECT_EQ(root.GetComponentInChildren<Probe>(), shown->GetComponent<Probe>());
    EXPECT_THAT(root.GetComponentsInChildren<Probe>(Inactive::Include), SizeIs(2));
    EXPECT_THAT(FindComponents<Probe>(), SizeIs(1));
    // Glow has no Probe, so the search climbs to Lamp and accepts it although Off makes it
    // inactive.
    EXPECT_EQ(CreateObject("Glow", hidden).GetComponentInParent<Probe>(),
              hidden->GetComponent<Probe>());
}

TEST_F(Hierarchy, SiblingsKeepTheOrderTheyAreGiven) {
    SceneObject& root = Spawn("children: [{name: A}, {name: B}, {name: C}, {name: D}]");
    // The index counts after removal: without A the list is BCD, and inserting at 2 gives BCAD.
    // Below, -5 is clamped to the front.
    root.Find("A")->SetSiblingIndex(2);
    EXPECT_EQ(ChildNames(root), "BCAD");
    root.Find("D")->SetSiblingIndex(-5);
    root.Find("B")->SetAsLastSibling();
    EXPECT_EQ(ChildNames(root), "DCAB");
    EXPECT_EQ(root.Find("A")->SiblingIndex(), 2);
    EXPECT_THROW(root.SetParent(root.Find("A")), std::invalid_argument);
}

TEST_F(Hierarchy, ReparentingKeepsTheWorldPoseUnderTurnedAndMirroredParents) {
    // Each parent scales both axes by the same magnitude. Unequal ones would shear the turned
    // child, which a position, an angle and a scale cannot express.
    for (const char* pose : {"rotation: 90, scale: 2", "rotation: 30, scale: [-2, 2]",
                             "rotation: [0, 180, 20], scale: 0.5"}) {
        SceneObject& parent = Spawn(fmt::format("{{position: [3, 1, 2], {}}}", pose));
        SceneObject& child = Spawn("{position: [1, 2, 5], rotation: 40, scale: [1, 3]}");
        const Transform& transform = child.GetTransform();
        // A point away from the origin also exposes errors in scale, not just in position.
        const Vec2 corner = transform.TransformPoint({1, 1});

        child.SetParent(parent);
        EXPECT_THAT(transform.TransformPoint({1, 1}), IsNear(corner)) << pose;
        EXPECT_NEAR(transform.Angle(), 40.0f, 1e-3f) << pose;
        EXPECT_EQ(transform.Position().z, 5.0f);

        const Vec3 local = transform.LocalPosition();
        child.SetParent(nullptr, KeepPose::Local);
        EXPECT_EQ(transform.Position(), local);
    }
}

TEST_F(Hierarchy, WorldPosesFollowTheirAncestors) {
    SceneObject& root = Spawn("children: [{name: A, children: [{name: B, position: [1, 0]}]}]");
    Transform& leaf = root.Find("A/B")->GetTransform();
    EXPECT_THAT(leaf.Position(), IsNear(Vec2(1, 0)));
    // -270 degrees equals 90, which turns (1, 0) into (0, 1); the move by 5 then gives (5, 1). The
    // angle is read back as 90.
    root.GetTransform().SetAngle(-270.0f);
    root.GetTransform().Translate({5, 0});
    EXPECT_THAT(leaf.Position(), IsNear(Vec2(5, 1)));
    EXPECT_EQ(leaf.Angle(), 90.0f);

    // A zero scale cannot be inverted, so no local position would reach (9, 9) and the old one
    // stays.
    root.GetTransform().SetLocalScale(Vec2(0.0f));
    leaf.SetPosition(Vec2(9, 9));
    EXPECT_EQ(leaf.LocalPosition(), Vec3(1, 0, 0));
}

TEST_F(Hierarchy, AnObserverHearsOfAMoveAgainOnceThePoseWasRead) {
    struct Observer : Component {
        void OnTransformChanged() override { ++notices; }
        int notices = 0;
    };
    SceneObject& parent = CreateObject("P");
    const Observer& observer = CreateObject("C", parent).AddComponent<Observer>();
    for (int round = 1; round <= 2; ++round) {
        // Reading the pose arms the next notice. The two turns that follow share one, because
        // nothing reads in between.
        observer.GetTransform().Position();
        parent.GetTransform().SetLocalAngle(10.0f);
        parent.GetTransform().SetLocalAngle(20.0f);
        EXPECT_EQ(observer.notices, round);
    }
}

TEST_F(Hierarchy, MovingUnderAnInactiveParentDisables) {
    SceneObject& off = CreateObject("Off");
    off.SetActive(false);
    SceneObject& object = AddProbe("A").Owner();
    TakeCalls();
    object.SetParent(off);
    EXPECT_TRUE(object.IsActiveSelf());
    object.SetParent(nullptr);
    EXPECT_EQ(TakeCalls(), "A.OnDisable A.OnEnable");
}

TEST_F(Hierarchy, ACopyOfALiveSubtreeRemapsOnlyTheReferencesInsideIt) {
    SceneObject& root = Spawn(R"(
children:
  - name: Pair
    components: [Probe: {friend: Inner}]
    children: [{name: Inner, components: [Probe: {friend: /Outer}]}, {name: Gone}]
  - {name: Outer, components: [Probe]}
)");
    // Gone still awaits the end of the frame when Pair is copied, yet the copy must leave it out.
    Destroy(root.Find("Pair/Gone"));
    // Registered before Instantiate because Awake runs inside that call; the position must already
    // be set by then.
    On("Pair(Clone).Awake",
       [] { EXPECT_EQ(FindObject("Pair(Clone)")->GetTransform().Position(), Vec3(4, 5, 0)); });
    SceneObject& copy = Instantiate(*root.Find("Pair"), Vec3(4, 5, 0));

    EXPECT_THAT(TakeCalls(), testing::HasSubstr("Pair(Clone).Awake"));
    EXPECT_EQ(ChildNames(copy), "Inner");
    const Ref<Probe> inner = copy.GetComponent<Probe>()->friendProbe;
    EXPECT_EQ(inner->Owner().Parent().Get(), &copy);
    EXPECT_EQ(inner->friendProbe, root.Find("Outer")->GetComponent<Probe>());
}

}  // namespace
}  // namespace engine
