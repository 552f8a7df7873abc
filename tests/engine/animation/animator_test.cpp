/*
 * Drives animation controllers written as YAML text through spawned scene objects, then reads back
 * what the frames did to fields, transforms and event logs. The fixture registers the types,
 * writes the 'Puppet' controller and spawns an object with an Animator, a Lamp and a child Arm, in
 * that order, since each step needs the one before it. A test sets a state, a time or a parameter
 * and runs frames; clips write into Lamp and Arm, and clip events call back into Lamp, which logs
 * a letter. Later tests put the same controller under a skin and a skeleton, and check the
 * complaints that faulty files raise.
 */
#include "engine/animation/animator.h"

#include "engine/animation/skeleton_animation.h"
#include "engine/animation/types.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

struct Lamp : Component {
    static void Describe(Type<Lamp>& type) {
        // The controller text reaches a Lamp by these names: tracks say Lamp.color and Lamp.label,
        // events say Note.
        type.Field("color", &Lamp::color).Field("label", &Lamp::label).Method("Note", &Lamp::Note);
    }
    void Note(const std::string& text) {
        notes += text;
        if (onNote) {
            // The callback is moved out before it runs, so it fires once and lives in a temporary,
            // even if the call destroys this Lamp.
            std::exchange(onNote, nullptr)();
        }
    }
    Color color;
    std::string label = "rest";
    std::string notes;
    std::function<void()> onNote;
};

// In the tracks, '.' is the Animator's own object and 'Arm' its child, and a '+' adds the key to
// the resting value instead of replacing it. A state that names no clip plays the clip of its own
// name, as idle and walk do; no clip is called held, so that state has none. A clip such as open
// can also be played directly, without a state listed for it.
constexpr std::string_view kPuppet = R"(
bools: [moving]
triggers: [wave]
clips:
  idle: {length: 1, loop: true}
  walk:
    length: 1
    loop: true
    tracks:
      Arm: {+position.x: {0: 0, 0.5: 2}}
    events:
      - {time: 0, method: Note, argument: L}
      - {time: 0.5, method: Note, argument: R}
      - {time: 1, method: Note, argument: "|"}
  open:
    tracks:
      .: {Lamp.color.a: {0: 0, 1 InQuad: 1}, Lamp.label: {0: shut, 0.5: ajar}}
      Arm: {rotation: {0: 0, 1: 90}, active: false}
  glow:
    tracks: {.: {Lamp.color: "#FF0000"}}
states:
  idle: {transitions: [{to: walk, when: [moving]}]}
  walk: {transitions: [{to: idle, when: [not moving]}]}
  waving: {clip: open, speed: 2, next: held}
  held:
any: [{to: waving, when: [wave]}]
layers:
  - states: {dark: ~, lit: {clip: glow}}
)";

class Animators : public EngineTest {
protected:
    Animators() {
        RegisterAnimationTypes(Types());
        Types().Add<Lamp>();
        WriteResource("Puppet.anim.yaml", kPuppet);
        root = Spawn(R"(
components: [Animator: {controller: Puppet}, Lamp]
children: [{name: Arm, position: [5, 1]}]
)");
        animator = root->GetComponent<Animator>();
        lamp = root->GetComponent<Lamp>();
        arm = root->Find("Arm")->GetTransform();
    }

    // These are Refs because one test destroys root: they then test as false instead of dangling.
    Ref<SceneObject> root;
    Ref<Animator> animator;
    Ref<Lamp> lamp;
    Ref<Transform> arm;
};

TEST_F(Animators, KeyAnyFieldHoldTheLastFrameAndRestoreWhatTheNextClipLeavesOut) {
    // Halfway through, InQuad gives 0.5 * 0.5, hence the alpha of 0.25. The label cannot be
    // blended and takes the key reached at 0.5.
    animator->Play("open", 0, 0.5f);
    EXPECT_TRUE(animator->IsInState("open"));
    animator->Evaluate();
    EXPECT_EQ(lamp->color, kWhite.WithAlpha(0.25f));
    EXPECT_EQ(lamp->label, "ajar");
    EXPECT_FALSE(arm->Owner().IsActiveSelf());

    // The time goes on counting past the end of a clip that does not loop, 0.5 + 2.0, while the
    // pose stays at the last key.
    RunSeconds(2.0f);
    EXPECT_NEAR(animator->CurrentState().normalizedTime, 2.5f, 1e-3f);
    EXPECT_EQ(arm->LocalAngle(), 90.0f);

    // In a loop 1.75 means 0.75, halfway between the key of 2 at 0.5 and the first key of 0 at the
    // wrap. That adds 1 to the resting x of 5. The walk clip does not touch angle, label or
    // active, so they return to their resting values.
    animator->Play(NameHash("walk"), 0, 1.75f);
    // Without this, walk's own transition would lead to idle in the next frame.
    animator->SetBool("moving", true);
    RunFrames();
    EXPECT_EQ(arm->LocalPosition(), Vec3(6, 1, 0)) << "halfway back to the loop's first key";
    EXPECT_EQ(arm->LocalAngle(), 0.0f);
    EXPECT_EQ(lamp->label, "rest");
    EXPECT_TRUE(arm->Owner().IsActiveSelf());
}

TEST_F(Animators, PlayingTheCurrentOrAnUnknownStateChangesNothing) {
    animator->Play("open");
    // The first frame shows the start time itself, so 31 frames advance the clip by 30 steps, to
    // 0.5.
    RunFrames(31);
    animator->Play("open");
    animator->Play("nothing");
    // The state lit belongs to layer 1, so asking layer 0 for it finds nothing; layer 7 does not
    // exist at all.
    animator->Play("lit", 0);
    animator->Play("walk", 7);
    EXPECT_EQ(animator->CurrentState().name, "open");
    EXPECT_NEAR(animator->CurrentState().normalizedTime, 0.5f, 1e-4f);
    // Unlike the bare Play above, giving a time restarts the current state, and a NaN counts as 0.
    animator->Play("open", 0, std::nanf(""));
    EXPECT_EQ(animator->CurrentState().normalizedTime, 0.0f);
}

TEST_F(Animators, FollowBoolsTriggersAndExitTimes) {
    animator->SetBool("moving", true);
    RunFrames();
    EXPECT_TRUE(animator->IsInState("walk"));
    animator->SetBool("moving", false);
    RunFrames();
    EXPECT_TRUE(animator->IsInState("idle"));

    animator->SetTrigger("wave");
    // At speed 2 the clip of length 1 takes half a second, so 0.45 s is still inside it and the
    // next second passes into held.
    RunSeconds(0.45f);
    EXPECT_EQ(animator->CurrentState().clipName, "open");
    RunSeconds(1.0f);
    EXPECT_TRUE(animator->IsInState("held")) << "the trigger was used up";
    EXPECT_EQ(arm->LocalAngle(), 90.0f) << "a state without a clip holds the last frame";
}

TEST_F(Animators, ALaterLayerOverridesAnEarlierOne) {
    animator->Play("open");
    animator->Play("lit");
    // At 0.5 the clip open alone would leave the lamp at a quarter alpha; glow on layer 1 writes
    // the whole colour afterwards.
    RunSeconds(0.5f);
    EXPECT_TRUE(animator->IsInState("lit", 1));
    EXPECT_EQ(lamp->color, (Color{1, 0, 0, 1}));
}

TEST_F(Animators, EventsFireOnceForEachCrossingWhoeverMovesTheTime) {
    animator->SetBool("moving", true);
    animator->Play("walk");
    // The frames show 0, 0.3, 0.6 and so on up to 2.4. The step from 0.9 to 1.2 passes both the
    // event at the end and the one at the start, giving '|' and then 'L'.
    RunFrames(9, 0.3f);
    EXPECT_EQ(std::exchange(lamp->notes, ""), "LR|LR|L");

    // Held, run up to the end, set back to the start, wrapped, and stepped backwards.
    for (const float time : {0.0f, 0.0f, 0.3f, 0.5f, 0.5f, 0.5f, 0.9f, 1.0f, 1.0f, 0.0f, 0.1f, 0.9f,
                             0.1f, 0.6f, 0.4f}) {
        // Each frame shows just the time set here. Staying on 0.5 or 1.0 does not repeat an event,
        // 0.9 to 0.1 counts as a wrap and gives '|L', and 0.6 to 0.4 counts as a step back and
        // gives nothing.
        animator->Play("walk", 0, time);
        RunFrames(1, 0.3f);
    }
    EXPECT_EQ(lamp->notes, "LR|LR|LR");
}

TEST_F(Animators, AnEventMayPullTheRugFromUnderItsAnimator) {
    // Destroying root has to come last, because the earlier rounds go on using the animator and
    // the lamp.
    const std::function<void()> pulls[] = {
        [&] { animator->Play("open"), animator->Evaluate(); },
        [&] { animator->SetController(nullptr), Resources().UnloadUnused(); },
        [&] { Destroy(root); },
    };
    for (const auto& pull : pulls) {
        animator->SetController(Asset<AnimatorController>("Puppet"));
        animator->SetBool("moving", true);
        lamp->onNote = pull;
        // Entering walk fires its event at time 0, so the pull runs from inside the animator's own
        // update.
        RunFrames(2, 0.3f);
        EXPECT_TRUE(!animator || !animator->IsInState("walk"));
    }
}

TEST_F(Animators, DeactivationResetsButWhatIsPlayedWhileInactiveIsKept) {
    animator->Play("open");
    root->SetActive(false);
    EXPECT_TRUE(animator->IsInState("idle"));
    // Played while inactive, the state is stored but not shown: the angle stays 0 until the object
    // is active again.
    animator->Play("open", 0, 1.0f);
    RunFrames(3);
    EXPECT_EQ(arm->LocalAngle(), 0.0f);
    root->SetActive(true);
    RunFrames();
    EXPECT_EQ(arm->LocalAngle(), 90.0f);
}

TEST_F(Animators, RunAtScaleZeroOnlyOnUnscaledTime) {
    const auto unscaled = Spawn("components: [Animator: {controller: Puppet, unscaledTime: true}]")
                              .GetComponent<Animator>();
    Time::SetScale(0.0f);
    RunFrames(31);
    EXPECT_EQ(animator->CurrentState().normalizedTime, 0.0f);
    EXPECT_NEAR(unscaled->CurrentState().normalizedTime, 0.5f, 1e-4f);
}

TEST_F(Animators, ASkinSharesItsBasesClipsAndReplacesSome) {
    WriteResource("Skin.anim.yaml",
                  "{base: Puppet, clips: {open: {tracks: {Arm: {scale: {0: 1, 4: 3}}}}}}");
    // Puppet's own open turns the Arm to 90 first, so the later angle of 0 shows that the swap
    // undid the old clip.
    animator->Play("open", 0, 1.0f);
    RunFrames();
    animator->SetController(Asset<AnimatorController>("Skin"));
    // The state waving comes from the base but plays the skin's open. Half of its 4 seconds is 2,
    // where the scale is halfway from 1 to 3.
    animator->Play("waving", 0, 0.5f);
    RunFrames();
    EXPECT_EQ(arm->LocalScale(), Vec3(2, 2, 1));
    EXPECT_EQ(arm->LocalAngle(), 0.0f);
    // Still idle, walk, open and glow: the skin replaces open as a whole and adds no fifth clip.
    EXPECT_EQ(animator->Controller()->Clips().size(), 4u);
    EXPECT_EQ(animator->Controller()->FindClip("open")->Length(), 4.0f);
}

TEST_F(Animators, ASkeletonPlaysClipsByTrack) {
    SceneObject& spider = Spawn(R"(
components: [SkeletonAnimation: {controller: Puppet, animation: walk}]
children: [{name: Arm}]
)");
    const auto skeleton = spider.GetComponent<SkeletonAnimation>();
    // The last argument makes open loop here, though its file does not; unlooped, the angle would
    // end at 90.
    skeleton->SetAnimation(2, "open", true);
    skeleton->SetSpeed(0.5f);
    // 150 steps are 2.5 s, or 1.25 at half speed, which both tracks wrap to 0.25. Walk then adds 1
    // to x, and open has turned a quarter of 90 degrees.
    RunFrames(151);
    EXPECT_NEAR(spider.Child(0).GetTransform().LocalPosition().x, 1.0f, 1e-3f);
    EXPECT_NEAR(spider.Child(0).GetTransform().LocalAngle(), 22.5f, 1e-2f);

    skeleton->SetAnimation(0, "fly", true);
    EXPECT_EQ(skeleton->AnimationName(), "walk");
    EXPECT_THAT(TakeComplaints(), ElementsAre(HasSubstr("cannot play 'fly'")));
}

TEST_F(Animators, MistakesNameTheirFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"clips: {a: {tracks: {.: {positon: [0, 0]}}}}", "did you mean 'position'?"},
        {"clips: {a: {tracks: {.: {Lmap.color: 1}}}}", "did you mean 'Lamp'?"},
        {"clips: {a: {tracks: {.: {Lamp.color.x: 1}}}}", "no channel 'x'"},
        {"clips: {a: {tracks: {.: {+active: true}}}}", "not made of numbers"},
        {"clips: {a: {tracks: {.: {rotation: {1: 0, 0.5: 1}}}}}", "in order of time"},
        {"clips: {a: {tracks: {.: {rotation: {1 OutQaud: 0}}}}}", "did you mean 'OutQuad'?"},
        {"clips: {a: {length: 1, events: [{time: 2, method: M}]}}", "an event at 2"},
        {"states: {a: {next: b}}", "there is no state 'b'"},
        {"states: {a: {clip: b}}", "there is no clip 'b'"},
        {"states: {a: {transitions: [{to: a, when: [b]}]}}", "not among the bools"},
        {"clips: ~", "needs a clip or a state"},
    };
    for (const auto [line, message] : cases) {
        WriteResource("Bad.anim.yaml", fmt::format("\n{}", line));
        // Each case reuses the name Bad, so what the store holds under it is dropped before the
        // next load.
        Resources().UnloadUnused();
        EXPECT_FALSE(Resources().Load<AnimatorController>("Bad"));
        EXPECT_THAT(TakeComplaints(),
                    ElementsAre(AllOf(HasSubstr("Bad.anim.yaml:2: "), HasSubstr(message))));
    }

    Problems problems;
    // From here on, what loading finds goes into problems, including clip tracks that fit no
    // object of the template.
    Resources().CheckInto(problems);
    WriteResource("Armless.yaml", "components: [Animator: {controller: Puppet}]");
    Resources().Load<Template>("Armless");
    EXPECT_THAT(problems.Lines(), ElementsAre(HasSubstr("'walk' finds no Transform at 'Arm'")));
}

}  // namespace
}  // namespace engine
