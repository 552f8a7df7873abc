/*
 * Reads scene templates from YAML into small component types and checks the objects that come out,
 * or the complaints when the text is wrong. The types cover the kinds of field a template can
 * fill: plain values, nested structs, lists, polymorphic parts, references, assets and call lists.
 * Most tests write a resource or spawn text directly, then follow references between the copies.
 * The tests for mistakes share a helper that loads a faulty file under one fixed name and returns
 * what was reported.
 */
#include "engine/assets/asset.h"
#include "engine/object/call_list.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

enum class Tide { Ebb, Flood };

void DescribeEnum(Enum<Tide>& type) {
    // The names follow the order of the enumerators, so Ebb stands for 0 and Flood for 1.
    type.Sequence({"Ebb", "Flood"});
}

struct Step {
    static void Describe(Type<Step>& type) { type.Field("wait", &Step::wait); }
    virtual ~Step() = default;
    bool wait = true;
};

struct Tagged {
    // Being virtual and listed first among Delay's bases, this part pushes Step to a later
    // address, so a Delay pointer has to be converted, not just reinterpreted, to become a Step
    // pointer.
    virtual ~Tagged() = default;
    int tag = 0;
};

/// Its `Step` part does not lie at its own address.
struct Delay : Tagged, Step {
    static void Describe(Type<Delay>& type) {
        // Through the base, wait can be set on a Delay as if it were its own field.
        type.Base<Step>().Field("seconds", &Delay::seconds).Field("who", &Delay::who);
    }
    float seconds = 1.5f;
    Ref<SceneObject> who;
};

struct LongDelay : Delay {
    // Changes an inherited default, so reading 60 back proves that the bare name in a list built
    // this type and not a plain Delay.
    LongDelay() { seconds = 60.0f; }
};

struct Berth {
    static void Describe(Type<Berth>& type) {
        type.Field("depth", &Berth::depth).Field("tides", &Berth::tides);
    }
    int depth = 3;
    std::vector<Tide> tides;
};

struct Dock : Component {
    static void Describe(Type<Dock>& type) {
        type.Field("id", &Dock::id)
            .Field("color", &Dock::color)
            .Field("swell", &Dock::swell)
            .Field("berth", &Dock::berth)
            .Field("steps", &Dock::steps)
            .Field("next", &Dock::next)
            .Field("boat", &Dock::boat)
            .Field("onOpen", &Dock::onOpen)
            .Method("Ring", &Dock::Ring)
            .Method("SetDepth", &Dock::SetDepth)
            .Method("SetNext", &Dock::SetNext)
            .Check(&Dock::FindMistake)
            .Unique("id");
    }
    // Tells live objects from those inside a template or on an inactive object, which have not
    // woken.
    void Awake() override { woke = true; }
    void Ring() { ++rings; }
    void SetDepth(int depth) { berth.depth = depth; }
    void SetNext(Ref<Dock> dock) { next = dock; }
    // An empty text means that nothing is wrong.
    std::string FindMistake() const { return berth.depth < 0 ? "the berth is above water" : ""; }

    std::string id;
    Color color;
    Curve swell;
    Berth berth;
    std::vector<std::shared_ptr<Step>> steps;
    Ref<Dock> next;
    Asset<Template> boat;
    CallList onOpen;
    int rings = 0;
    bool woke = false;
};

/// Says each of its mistakes apart.
struct Slip : Component {
    static void Describe(Type<Slip>& type) {
        type.Field("length", &Slip::length).Field("width", &Slip::width).Check(&Slip::FindMistakes);
    }
    // One entry for each mistake, where Dock's check can return only one text; both forms are
    // accepted by Check.
    std::vector<std::string> FindMistakes() const {
        std::vector<std::string> mistakes;
        if (length <= 0) {
            mistakes.emplace_back("its length is not above 0");
        }
        if (width > length) {
            mistakes.emplace_back("it is wider than it is long");
        }
        return mistakes;
    }
    float length = 10.0f;
    float width = 2.0f;
};

class Templates : public EngineTest {
protected:
    // Needed before any text is read, since components and steps are looked up by these names.
    Templates() { Types().Add<Dock, Delay, LongDelay, Slip>(); }

    std::vector<std::string> MistakesOf(std::string_view yaml) {
        WriteResource("Bad.yaml", yaml);
        // The file is rewritten under the same name on each call, so the store must let go of the
        // earlier one first.
        Resources().UnloadUnused();
        EXPECT_FALSE(Resources().Load<Template>("Bad")) << yaml;
        // Taking the complaints also clears them, so one call does not see those of the call
        // before.
        return TakeComplaints();
    }
};

TEST_F(Templates, ReadAndCopyEveryKindOfValue) {
    // A template may refer to itself through an asset field; only including itself as a child or
    // base is a mistake.
    WriteResource("Boat.yaml", "components: [Dock: {id: boat, boat: Boat}]");
    SceneObject& root = Spawn(R"(
tag: Quay
layer: 0x0D
components:
  - Dock:
      color: "#FF000080"
      swell: [[0, 0], [2, 4]]
      berth: {tides: [Flood, Ebb]}
      boat: Boat
      steps:
        - Delay: {wait: false, who: Far}
        - ~
        - LongDelay
      next: Far:Dock#2
children:
  - {name: Far, components: [Dock, Dock: {id: second}]}
)");
    const Dock& dock = *root.GetComponent<Dock>();
    EXPECT_EQ(root.Tag(), "Quay");
    // Hexadecimal 0x0D is 13.
    EXPECT_EQ(root.Layer(), 13);
    EXPECT_EQ(dock.color.ToRgba(), 0xFF000080u);
    // The keys (0, 0) and (2, 4) make a slope of 2, so 0.5 gives 1.
    EXPECT_FLOAT_EQ(dock.swell.Evaluate(0.5f), 1.0f);
    // The text sets only the tides, and the depth keeps its default.
    EXPECT_EQ(dock.berth.depth, 3);
    EXPECT_THAT(dock.berth.tides, ElementsAre(Tide::Flood, Tide::Ebb));
    // 'Far:Dock#2' counts from 1, so it means index 1 here.
    EXPECT_EQ(dock.next, root.Find("Far")->GetComponents<Dock>()[1]);

    ASSERT_EQ(dock.steps.size(), 3u);
    const auto& delay = dynamic_cast<const Delay&>(*dock.steps[0]);
    EXPECT_FALSE(delay.wait);
    EXPECT_EQ(delay.seconds, 1.5f);
    EXPECT_EQ(delay.who, root.Find("Far"));
    EXPECT_EQ(dock.steps[1], nullptr);
    EXPECT_EQ(dynamic_cast<const LongDelay&>(*dock.steps[2]).seconds, 60.0f);
    // A copy gets steps of its own instead of sharing the pointers of the object it was made from.
    EXPECT_NE(Instantiate(root).GetComponent<Dock>()->steps[0], dock.steps[0]);

    const Ref<Dock> unwoken = dock.boat->Root().GetComponent<Dock>();
    EXPECT_EQ(unwoken->id, "boat");
    // The template's own objects do not wake and cannot be found in the scene, even when inactive
    // objects are included.
    EXPECT_FALSE(unwoken->woke || FindObject("Boat", Inactive::Include));
    EXPECT_EQ(Instantiate(unwoken->boat->Root()).Name(), "Boat(Clone)");
}

TEST_F(Templates, NestedOnesTakeOverridesAndKeepTheirOwnReferences) {
    // The leading slash starts at the root of the file it is written in, so '/Head/End' stays
    // inside each Jetty wherever it is nested.
    WriteResource("Props/Jetty.yaml", R"(
position: [1, 1, 7]
components: [Dock: {berth: {depth: 9, tides: [Ebb, Ebb]}, next: /Head/End}]
children: [{name: Head, children: [{name: End, components: [Dock]}]}]
)");
    SceneObject& root = Spawn(R"(
children:
  - template: Props/Jetty
  - name: East
    template: Props/Jetty
    position: [5, 0]
    components: [Dock: {berth: {tides: [Flood]}}, Dock: {id: added}]
    children:
      - {name: Head/End, active: false, components: [Dock: {next: /Jetty}]}
      - {name: Flag}
)");
    const Ref<Dock> plain = root.Find("Jetty")->GetComponent<Dock>();
    // The plain copy points to its own End, not to the one below East.
    EXPECT_EQ(plain->next->Owner().Path(), root.Path() + "/Jetty/Head/End");
    EXPECT_EQ(plain->berth.tides.size(), 2u);

    const Ref<SceneObject> east = root.Find("East");
    const auto docks = east->GetComponents<Dock>();
    ASSERT_EQ(docks.size(), 2u);
    // Only x and y are overridden, so z keeps the 7 from Jetty.
    EXPECT_EQ(east->GetTransform().LocalPosition(), Vec3(5, 0, 7));
    // Overrides merge field by field, so the depth of 9 stays; a list is replaced as a whole,
    // which leaves one tide instead of two.
    EXPECT_EQ(docks[0]->berth.depth, 9);
    EXPECT_THAT(docks[0]->berth.tides, ElementsAre(Tide::Flood));
    // Its object was made inactive by the 'Head/End' entry, so it did not wake.
    EXPECT_FALSE(docks[0]->next->woke);
    // Written in the outer file, '/Jetty' means the plain neighbour and not East's own root.
    EXPECT_EQ(docks[0]->next->next, plain);
    // Head and Flag: 'Head/End' named an existing object and added none.
    EXPECT_EQ(east->ChildCount(), 2);
}

TEST_F(Templates, CallListsReachTheCopyAndSurviveTheirTargets) {
    SceneObject& root = Spawn(R"(
components:
  - Dock:
      onOpen:
        - {target: Gone, method: Ring}
        - {target: Far, method: SetDepth}
        - {target: Far, method: SetNext, argument: .}
        - {target: Far, method: SetActive, argument: false}
children: [{name: Far, components: [Dock]}, {name: Gone, components: [Dock]}]
)");
    const Ref<Dock> dock = root.GetComponent<Dock>();
    const Ref<Dock> far = root.Find("Far")->GetComponent<Dock>();
    // The entry for Gone loses its target here, and invoking the list then skips it without a
    // complaint.
    Destroy(root.Find("Gone"));
    RunFrames();
    // SetDepth has no argument in the text and none is given here, so it is reported, but the
    // entries after it still run.
    dock->onOpen.Invoke();
    EXPECT_THAT(TakeComplaints(), ElementsAre(HasSubstr("Dock.SetDepth was called without")));
    EXPECT_EQ(far->next, dock);
    EXPECT_FALSE(far->Owner().IsActiveSelf());
    // The value given to Invoke fills in the argument that the SetDepth entry lacks, and the call
    // reaches Far although it is inactive by now.
    dock->onOpen.Invoke(12);
    EXPECT_EQ(far->berth.depth, 12);

    // Called from code, Ring puts up with an argument it does not take; in a template the same
    // thing is a mistake.
    EXPECT_TRUE(CallMethod(*far, "Ring", 1) && CallMethod(*far, "SetDepth", 4));
    EXPECT_FALSE(CallMethod(*far, "Sink"));
    // One ring plus a depth of 4.
    EXPECT_EQ(far->rings + far->berth.depth, 5);
}

TEST_F(Templates, EachMistakeNamesItsFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"components: [Dokc]", "unknown type 'Dokc'; did you mean 'Dock'?"},
        {"components: [Dock: {colour: 1}]", "no field 'colour'; did you mean 'color'?"},
        {"positon: [1, 2]", "did you mean 'position'?"},
        {"position: [1, .nan]", "'.nan' is not a number"},
        {"position: [1]", "expected [x, y]"},
        {"layer: 32", "there is no layer 32"},
        {"layer: 99999999999", "not a whole number that fits"},
        {"active: maybe", "expected true or false"},
        {"components: [Dock: {color: red}]", "expected a colour"},
        {"components: [Dock: {berth: {tides: [Flod]}}]", "did you mean 'Flood'?"},
        {"components: [Dock: {berth: {depth: -1}}]", "Dock: the berth is above water"},
        {"components: [Dock: {next: Nowhere}]", "there is no object 'Nowhere'"},
        {"components: [Dock: {next: '.:Dock#2'}]", "Dock at '.:Dock#2'"},
        {"components: [Dock: {steps: [Dock]}]", "Dock is not a kind of Step"},
        {"components: [Delay]", "Delay is not a kind of Component"},
        {"components: [Dock: {boat: ../Secret}]", "leads out of the content"},
        {"components: [Dock: {onOpen: [{target: ., method: Rign}]}]", "did you mean 'Ring'?"},
        {"components: [Dock: {onOpen: [{target: ., method: Ring, argument: 1}]}]", "no argument"},
        {"components: [Dock: {id: a}, Dock: {id: a}]", "the id 'a' of"},
        {"children: [{name: Head/End}]", "names no object to override"},
        {"children: [{template: Missing}]", "there is no resource 'Missing'"},
        {"children: [{template: Bad}]", "includes itself"},
        {"children: 3", "expected a list"},
        {"name: Twice", "the key 'name' is repeated"},
        {"tag: a: b", "mapping values are not allowed"},
        {"tag: \xFF", "invalid leading UTF-8"},
        {"tag: *nothing", "there is no anchor"},
        {"<<: 3", "takes a map"},
    };
    for (const auto [line, message] : cases) {
        EXPECT_THAT(MistakesOf(fmt::format("name: Bad\n{}\n", line)),
                    ElementsAre(AllOf(StartsWith("error: Bad.yaml:2: "), HasSubstr(message))));
    }
    // Reading goes on after a mistake, so one load reports the bad layer, scale and component
    // together.
    EXPECT_EQ(MistakesOf("layer: x\nscale: y\ncomponents: [Z]").size(), 3u);
}

TEST_F(Templates, ACheckMaySaySeveralMistakesEachOnItsOwnLine) {
    // A length of 0 breaks both rules at once, as the default width of 2 is also greater than it.
    EXPECT_THAT(MistakesOf("name: Bad\ncomponents:\n  - Slip: {length: 0}\n"),
                ElementsAre("error: Bad.yaml:3: Slip: its length is not above 0",
                            "error: Bad.yaml:3: Slip: it is wider than it is long"));
    WriteResource("Good.yaml", "components: [Slip: {length: 3}]");
    EXPECT_TRUE(Resources().Load<Template>("Good"));
}

TEST_F(Templates, HostileFilesAreRefused) {
    EXPECT_THAT(MistakesOf("children: " + std::string(100'000, '[')),
                ElementsAre(HasSubstr("nested too deeply")));

    std::string bomb = "a0: &a0 [x, x]\n";
    for (int i = 1; i < 40; ++i) {
        // Each line holds the one before it twice, so the last would unfold to 2 to the power of
        // 40 values from 40 short lines. Loading must stop long before that.
        bomb += fmt::format("a{0}: &a{0} [*a{1}, *a{1}]\n", i, i - 1);
    }
    EXPECT_THAT(MistakesOf(bomb), ElementsAre(HasSubstr("too large")));

    WriteResource("Other.yaml", "\nchildren: [{template: Bad}]");
    EXPECT_THAT(MistakesOf("template: Other"),
                ElementsAre(HasSubstr("Other.yaml:2: the template 'Bad' includes itself"),
                            HasSubstr("Bad.yaml:1: the template 'Other' has mistakes")));
}

}  // namespace
}  // namespace engine
