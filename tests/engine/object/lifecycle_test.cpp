/*
 * Pins down when component hooks run, and what happens when a hook changes the objects being
 * processed. Probes append each hook to one list, and a reaction set with On runs inside the named
 * call, once, after the call was noted. The expected strings are therefore exact traces, including
 * changes made midway. Tests often run a frame of zero length first, which uses up Start without
 * causing a fixed step, and then clear the list.
 */
#include "engine/object/logger.h"
#include "engine/object/random.h"
#include "probe.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using Lifecycle = ProbeTest;

TEST_F(Lifecycle, WakesRootBeforeChildrenWithAllReferencesSet) {
    // R wakes first, yet its reference to B is set and B already counts as active and enabled,
    // though B's own Awake is still to come.
    On("R(Clone).Awake", [] {
        const Ref<Probe> last = FindComponent<Probe>()->friendProbe;
        EXPECT_EQ(last->Owner().Name(), "B");
        EXPECT_TRUE(last->IsActiveAndEnabled());
    });
    SceneObject& root = Spawn(R"(
name: R
components: [Probe: {friend: B}]
children:
  - {name: A, components: [Probe: {enabled: false}], children: [{name: A1, components: [Probe]}]}
  - {name: Off, active: false, components: [Probe]}
  - {name: B, components: [Probe]}
)");
    // Awake and OnEnable run object by object, not in two passes. A is disabled, so it wakes
    // without OnEnable, while its child A1 gets both.
    EXPECT_EQ(TakeCalls(),
              "R(Clone).Awake R(Clone).OnEnable A.Awake A1.Awake A1.OnEnable B.Awake B.OnEnable");

    const Ref<SceneObject> off = root.Find("Off");
    off->SetActive(true);
    off->SetActive(false);
    off->SetActive(true);
    EXPECT_EQ(TakeCalls(), "Off.Awake Off.OnEnable Off.OnDisable Off.OnEnable");
}

TEST_F(Lifecycle, AFrameRunsItsPhasesInOrder) {
    // Registered in the reverse of the expected order, so the trace shows that the phase decides
    // and not the order of registration.
    for (const auto [phase, name] : {std::pair(Phase::Draw, "draw"),
                                     {Phase::Animation, "animation"},
                                     {Phase::Physics, "physics"},
                                     {Phase::Input, "input"}}) {
        App().AddSystem(phase, [this, name] { Note(name); });
    }
    AddProbe("A");
    TakeCalls();
    // 0.04 seconds hold two fixed steps of 0.02, hence two rounds of FixedUpdate and physics
    // before the one Update.
    RunFrames(1, 0.04f);
    EXPECT_EQ(TakeCalls(),
              "A.Start input A.FixedUpdate physics A.FixedUpdate physics A.Update animation "
              "A.LateUpdate draw");
}

TEST_F(Lifecycle, StartComesOnceAndBeforeTheFirstUpdate) {
    Probe& a = AddProbe("A");
    // B wakes inside AddProbe and starts in the same frame, but gets no Update before A's
    // LateUpdate.
    On("A.Update", [this] { AddProbe("B"); });
    RunFrames();
    EXPECT_THAT(TakeCalls(), HasSubstr("A.Update B.Awake B.OnEnable B.Start A.LateUpdate"));

    a.SetEnabled(false);
    a.SetEnabled(true);
    RunFrames();
    EXPECT_THAT(TakeCalls(), AllOf(HasSubstr("A.Update"), Not(HasSubstr("Start"))));
}

TEST_F(Lifecycle, TimeScaleZeroStopsFixedStepsOnlyAndLongFramesAreCut) {
    AddProbe("A");
    RunFrames(1, 0.0f);
    TakeCalls();
    Time::SetScale(0.0f);
    // The frame of 5 seconds is cut to a third of a second, and the scale of zero then leaves no
    // time for fixed steps.
    RunFrames(1, 5.0f);
    EXPECT_EQ(TakeCalls(), "A.Update A.LateUpdate");
    EXPECT_EQ(Time::Delta(), 0.0f);
    EXPECT_FLOAT_EQ(Time::UnscaledDelta(), 1.0f / 3.0f);

    Time::SetScale(2.0f);
    int steps = 0;
    // Inside the physics phase Delta is the fixed step. One real second at scale 2 is two game
    // seconds, or 100 steps of 0.02.
    App().AddSystem(Phase::Physics, [&] { steps += Time::Delta() == Time::kFixedDelta; });
    RunSeconds(1.0f);
    EXPECT_EQ(steps, 100);
}

TEST_F(Lifecycle, DestroyDisablesAtOnceAndEndsWithTheFrame) {
    const Ref<Probe> parent = AddProbe("P");
    const Ref<Probe> child = AddProbe("C", parent->Owner());
    // Switched off before its probe is added, so that probe never wakes and must get neither
    // OnDisable nor OnDestroy.
    CreateObject("NeverWoken", parent->Owner()).SetActive(false);
    parent->Owner().Find("NeverWoken")->AddComponent<Probe>();
    TakeCalls();

    Destroy(parent->Owner());
    // A second Destroy of the same object has no effect: the trace shows each OnDisable once.
    Destroy(parent->Owner());
    EXPECT_EQ(TakeCalls(), "P.OnDisable C.OnDisable");
    // Until the frame ends the references still hold, although searches already pass the objects
    // over.
    EXPECT_TRUE(parent && child);
    EXPECT_FALSE(FindObject("P", Inactive::Include));

    On("C.OnDestroy", [&] { EXPECT_TRUE(parent); });
    RunFrames();
    EXPECT_EQ(TakeCalls(), "P.OnDestroy C.OnDestroy");
    EXPECT_FALSE(parent || child);
}

TEST_F(Lifecycle, DestroyingAComponentLeavesItsObject) {
    SceneObject& object = AddProbe("A").Owner();
    TakeCalls();
    Destroy(object.GetComponent<Probe>());
    RunFrames();
    EXPECT_EQ(TakeCalls(), "A.OnDisable A.OnDestroy");
    EXPECT_FALSE(object.GetComponent<Probe>());
    EXPECT_THROW(Destroy(object.GetTransform()), std::invalid_argument);
}

TEST_F(Lifecycle, ACallbackMayDestroyItsNeighboursAndItself) {
    std::vector<Ref<SceneObject>> objects;
    for (const char* name : {"A", "B", "C", "D"}) {
        objects.emplace_back(AddProbe(name).Owner());
    }
    RunFrames(1, 0.0f);
    TakeCalls();
    // C is disabled before its turn and so gets no Update, while D still does. A's OnDestroy then
    // adds D to the destruction in progress, which finishes D in the same frame.
    On("B.Update", [&] { std::for_each_n(objects.begin(), 3, Destroy); });
    On("A.OnDestroy", [&] { Destroy(objects[3]); });
    RunFrames(2, 0.0f);
    EXPECT_EQ(TakeCalls(),
              "A.Update B.Update A.OnDisable B.OnDisable C.OnDisable D.Update D.LateUpdate "
              "A.OnDestroy D.OnDisable B.OnDestroy C.OnDestroy D.OnDestroy");
}

TEST_F(Lifecycle, AHookMayReverseTheChangeThatCalledIt) {
    SceneObject& parent = CreateObject("P");
    parent.SetActive(false);
    parent.AddComponent<Probe>();
    AddProbe("C", parent);

    // Awake switches P off again, so its OnEnable is skipped and C does not wake. The next
    // activation goes on with OnEnable, as Awake is not repeated.
    On("P.Awake", [&] { parent.SetActive(false); });
    parent.SetActive(true);
    EXPECT_EQ(TakeCalls(), "P.Awake");

    parent.SetActive(true);
    // P is active again before the change reaches C, so C sees neither OnDisable nor OnEnable.
    On("P.OnDisable", [&] { parent.SetActive(true); });
    parent.SetActive(false);
    EXPECT_EQ(TakeCalls(), "P.OnEnable C.Awake C.OnEnable P.OnDisable P.OnEnable");
}

TEST_F(Lifecycle, ObjectsMayLeaveOrJoinATreeThatIsBeingDestroyed) {
    SceneObject& parent = AddProbe("P").Owner();
    const Ref<SceneObject> rescued = AddProbe("Rescued", parent).Owner();
    const Ref<SceneObject> late = AddProbe("Late").Owner();
    AddProbe("Last", parent);
    Destroy(parent);
    // Rescued was disabled by Destroy. Leaving the tree before its own turn enables it again and
    // saves it, while Late is destroyed for joining.
    On("P.OnDestroy", [&] { rescued->SetParent(nullptr); });
    On("Last.OnDestroy", [&] { late->SetParent(parent); });
    TakeCalls();
    Service<Scene>().Settle();
    EXPECT_EQ(TakeCalls(),
              "P.OnDestroy Rescued.OnEnable Last.OnDestroy Late.OnDisable Late.OnDestroy");
    EXPECT_TRUE(rescued);
    EXPECT_FALSE(late);
}

TEST_F(Lifecycle, AnExceptionInAnyHookIsLoggedWithThePathAndEndsThatCallOnly) {
    for (const char* hook : {"Awake", "OnEnable", "Start", "FixedUpdate", "Update", "LateUpdate",
                             "Blur", "OnDisable", "OnDestroy"}) {
        // The reaction is used up by its first call, so exactly one complaint is expected in each
        // round. The call is noted before the throw, which is why Bad.OnDestroy shows up even when
        // that hook fails.
        On(fmt::format("Bad.{}", hook), [] { throw std::runtime_error("broken"); });
        SceneObject& root = CreateObject("Root");
        AddProbe("Bad", root);
        AddProbe("Good", root);
        // One fixed step long, so that FixedUpdate runs as well.
        RunFrames(1, Time::kFixedDelta);
        App().SetFocused(false);
        App().SetFocused(true);
        Destroy(root);
        RunFrames(1, 0.0f);
        EXPECT_THAT(TakeComplaints(), ElementsAre("exception: broken (Root/Bad:Probe)")) << hook;
        EXPECT_THAT(TakeCalls(),
                    AllOf(HasSubstr(fmt::format("Good.{}", hook)), HasSubstr("Bad.OnDestroy")));
    }
}

TEST_F(Lifecycle, QuittingWaitsForTheEndOfTheFrame) {
    AddProbe("A");
    On("A.Update", [this] { App().Quit(); });
    On("A.LateUpdate", [this] { EXPECT_FALSE(App().HasQuit()); });
    RunFrames();
    EXPECT_THAT(TakeCalls(), HasSubstr("A.LateUpdate"));
    EXPECT_TRUE(App().HasQuit());
}

TEST_F(Lifecycle, ASecondStartInOneProcessBeginsAfresh) {
    struct Counter {
        int count = 0;
        std::function<void()> onEnd;
        ~Counter() {
            // A Counter made after the restart has no callback, and calling an empty std::function
            // throws, which would end the process from a destructor.
            if (onEnd) {
                onEnd();
            }
        }
    };
    const Ref<Probe> old = AddProbe("A");
    const Pin<Probe> pinned = old;
    const int firstDraw = RandomRange(0, 1 << 30);
    Service<Counter>().count = 5;
    Service<Counter>().onEnd = [this] { Note("service"); };
    // An object created during shutdown must go through its full life too, and before the services
    // go.
    On("A.OnDestroy", [this] { AddProbe("Revived"); });
    Time::SetScale(0.0f);
    RunFrames();
    TakeCalls();

    Restart();
    EXPECT_EQ(TakeCalls(),
              "A.OnDisable A.OnDestroy Revived.Awake Revived.OnEnable Revived.OnDisable "
              "Revived.OnDestroy service");
    // Ids continue across the restart, so an old reference cannot match a new object.
    EXPECT_GT(AddProbe("B").GetInstanceId(), old.Id());
    EXPECT_FALSE(old || pinned.IsAlive());
    EXPECT_EQ(Service<Counter>().count, 0);
    EXPECT_EQ(Time::Frame(), 0);
    EXPECT_EQ(Time::Scale(), 1.0f);
    EXPECT_EQ(RandomRange(0, 1 << 30), firstDraw);
}

struct IAnswer {
    virtual ~IAnswer() = default;
    virtual int Answer() const = 0;
};

// With IAnswer as the first base, the Probe part usually lies at another address than the object,
// so converting a reference between the two has to adjust the pointer.
struct Oracle : IAnswer, Probe {
    int Answer() const override { return answer; }
};

TEST_F(Lifecycle, AReferenceGoesNullAndThrowsEvenWhenItsSlotIsReused) {
    Oracle& oracle = CreateObject("A").AddComponent<Oracle>();
    oracle.answer = 42;
    const Ref<IAnswer> viaInterface = FindComponent<IAnswer>();
    const Ref<Probe> viaBase = viaInterface.As<Probe>();
    EXPECT_EQ(viaInterface->Answer(), 42);

    Destroy(oracle.Owner());
    RunFrames();
    // The new Oracle may take the place of the destroyed one; the old references must stay null
    // all the same.
    CreateObject("B").AddComponent<Oracle>();
    EXPECT_FALSE(viaInterface || viaBase);
    EXPECT_EQ(viaBase, nullptr);
    EXPECT_THROW(viaInterface->Answer(), NullReference);
    EXPECT_THROW(Ref<Probe>()->Owner(), NullReference);
}

TEST_F(Lifecycle, APinKeepsPlainFieldsButNotTheObject) {
    // The pin keeps the memory readable after destruction, so plain fields survive, while calls
    // that need the engine object throw.
    const Pin<Probe> pinned = AddProbe("A");
    pinned->answer = 7;
    Destroy(pinned->Owner());
    RunFrames();
    EXPECT_FALSE(pinned.IsAlive() || Ref<Probe>(*pinned));
    EXPECT_EQ(pinned->answer, 7);
    EXPECT_THROW(pinned->GetTransform(), NullReference);
}

TEST_F(Lifecycle, ASignalSurvivesWhateverItsListenersDo) {
    auto signal = std::make_unique<Signal<int>>();
    SceneObject& owner = CreateObject("Owner");
    // Captured by reference, because the id exists only after the first listener has been
    // connected.
    ListenerId dropped = 0;
    signal->Connect([&](int round) {
        Note("first");
        signal->Disconnect(dropped);
        // A listener added during an Emit waits for the next one: round 1 gives "first last",
        // round 2 "first last new".
        signal->Connect([&](int) { Note("new"); });
        if (round == 3) {
            // Destroys the signal inside its own Emit. Nothing after this may touch it, and the
            // remaining listeners are not called.
            signal.reset();
        }
    });
    dropped = signal->Connect([&](int) { Note("dropped"); });
    signal->Connect(owner, [](int) { throw std::runtime_error("broken"); });
    signal->Connect([&](int) { Note("last"); });

    signal->Emit(1);
    EXPECT_EQ(TakeCalls(), "first last");
    EXPECT_THAT(TakeComplaints(), ElementsAre("exception: broken (Owner)"));
    Destroy(owner);
    RunFrames();
    signal->Emit(2);
    EXPECT_EQ(TakeCalls(), "first last new");
    signal->Emit(3);
    EXPECT_EQ(TakeCalls(), "first");
}

TEST_F(Lifecycle, ALogListenerThatLogsDoesNotRecurse) {
    Service<Logger>().written.Connect([this](const LogEntry& entry) {
        Note(entry.message);
        // Logged from within the listener, so this entry must not come back to it.
        LogInfo("echo");
    });
    LogInfo("line {}", 1);
    Service<Logger>().SetEnabled(false);
    LogError("unheard");
    EXPECT_EQ(TakeCalls(), "line 1");
}

}  // namespace
}  // namespace engine
