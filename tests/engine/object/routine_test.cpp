/*
 * Checks when coroutines started on a component begin, wait, resume and end. A Routine does
 * nothing until it is started or awaited; StartRoutine then runs it to its first wait and returns
 * a handle that turns false once it is over. Most tests run Steps and read its notes, where
 * "freed" marks the destruction of the coroutine's frame. Ending a routine also ends those it is
 * awaiting, since each inner one lives inside the outer one's frame.
 */
#include "engine/object/routine_scheduler.h"
#include "engine/object/scope_exit.h"
#include "probe.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Worker : Component {
    Routine ReadOwnField(std::function<void(int)> report) {
        co_await WaitSeconds(1.0f);
        report(*value);
    }
    // Kept on the heap, so reading it works only while the component's destructor has not run.
    std::unique_ptr<int> value = std::make_unique<int>(9);
};

class Routines : public ProbeTest {
protected:
    // The guards of routines still waiting write into this fixture.
    ~Routines() override { host.StopAllRoutines(); }

    /// Notes "before", runs `midway`, notes "after", waits, notes "resumed"; "freed" in any case.
    Routine Steps(Wait wait, std::function<void()> midway = [] {}) {
        const ScopeExit guard([this] { Note("freed"); });
        Note("before");
        midway();
        Note("after");
        co_await wait;
        Note("resumed");
    }

    // Delays the start of `inner` by a frame. By then StartRoutine has returned, so code inside
    // `inner` can use the handle.
    Routine AfterAFrame(Routine inner) {
        co_await NextFrame();
        co_await inner;
        Note("outer");
    }

    Routine Join(RoutineHandle other) {
        co_await other;
        Note("joined");
    }

    int FramesUntilOver(Routine routine) {
        const RoutineHandle handle = host.StartRoutine(std::move(routine));
        int frames = 0;
        // The limit ends the count for routines that never finish; one that ends inside
        // StartRoutine gives 0.
        for (; handle && frames < 100; ++frames) {
            RunFrames();
        }
        return frames;
    }

    Worker& host = CreateObject("Host").AddComponent<Worker>();
};

TEST_F(Routines, RunToTheFirstWaitAndGiveANullHandleIfThatIsTheEnd) {
    EXPECT_TRUE(host.StartRoutine(Steps(NextFrame())));
    EXPECT_EQ(TakeCalls(), "before after");
    // The condition already holds, so the routine does not suspend and is over before a handle
    // could be of use.
    EXPECT_FALSE(host.StartRoutine(Steps(WaitUntil([] { return true; }))));
    EXPECT_EQ(TakeCalls(), "before after resumed freed");
}

TEST_F(Routines, WaitOnTheirOwnClocks) {
    EXPECT_EQ(FramesUntilOver(Steps(WaitSeconds(0.5f))), 30);
    EXPECT_EQ(FramesUntilOver(Steps(WaitSeconds(0.0f))), 1);
    // The two waits above took 30 + 1 frames, so frame 40 is 9 further on.
    EXPECT_EQ(FramesUntilOver(Steps(WaitUntil([] { return Time::Frame() == 40; }))), 9);
    Time::SetScale(0.0f);
    EXPECT_EQ(FramesUntilOver(Steps(NextFrame())), 1);
    EXPECT_EQ(FramesUntilOver(Steps(WaitSecondsUnscaled(0.5f))), 30);
    // Scaled time stands still, so this one runs into the limit of 100.
    EXPECT_EQ(FramesUntilOver(Steps(WaitSeconds(0.1f))), 100);
}

TEST_F(Routines, ResumeBetweenTheUpdatesOfALaterFrameOrAtTheEndOfThisOne) {
    AddProbe("A");
    On("A.Update", [this] {
        host.StartRoutine(Steps(NextFrame()));
        host.StartRoutine(Steps(EndOfFrame()));
        // Drops the notes made up to here. The trace then shows the second routine resuming at the
        // end of this frame and the first after the next Update.
        TakeCalls();
    });
    RunFrames(2, 0.0f);
    EXPECT_EQ(TakeCalls(), "A.LateUpdate resumed freed A.Update resumed freed A.LateUpdate");
}

TEST_F(Routines, AwaitEachOtherWithoutLosingAFrame) {
    // Frame 1 starts the inner routine and frame 2 ends it; the outer one goes on in that same
    // frame.
    EXPECT_EQ(FramesUntilOver(AfterAFrame(Steps(NextFrame()))), 2);
    EXPECT_EQ(TakeCalls(), "before after resumed freed outer");

    const RoutineHandle other = host.StartRoutine(Steps(WaitSeconds(9.0f)));
    host.StartRoutine(Join(other));
    RunFrames();
    // A stopped routine counts as finished for those awaiting it, so Join continues instead of
    // hanging.
    other.Stop();
    RunFrames();
    EXPECT_EQ(TakeCalls(), "before after freed joined");
}

TEST_F(Routines, DieWithTheObjectsActivityButNotWithTheComponentsSwitch) {
    const RoutineHandle handle = host.StartRoutine(AfterAFrame(Steps(WaitSeconds(9.0f))));
    host.SetEnabled(false);
    RunFrames();
    EXPECT_EQ(TakeCalls(), "before after");

    host.Owner().SetActive(false);
    EXPECT_EQ(TakeCalls(), "freed");
    EXPECT_FALSE(handle);

    // Refused with a complaint and a null handle. The body never runs, so not even "before" is
    // noted.
    EXPECT_FALSE(host.StartRoutine(Steps(NextFrame())));
    EXPECT_THAT(TakeComplaints(), ElementsAre(HasSubstr("inactive object (Host:Worker)")));
    host.Owner().SetActive(true);
    RunSeconds(10.0f);
    EXPECT_EQ(TakeCalls(), "");
}

TEST_F(Routines, OneThatEndsItselfRunsOnToItsNextWait) {
    RoutineHandle self;
    Ref<Worker> worker;
    const std::function<void()> endings[] = {
        [&] { self.Stop(); },
        [&] { worker->StopAllRoutines(); },
        [&] { worker->Owner().SetActive(false); },
        [&] { Destroy(worker); },
        [&] { Destroy(worker->Owner()); },
    };
    for (const auto& ending : endings) {
        worker = CreateObject("Worker").AddComponent<Worker>();
        // The ending runs inside the routine it ends. That code cannot be cut off midway, so
        // "after" still appears; the frame is freed at the next wait, without "resumed" or
        // "outer".
        self = worker->StartRoutine(AfterAFrame(Steps(NextFrame(), ending)));
        RunFrames(3);
        EXPECT_EQ(TakeCalls(), "before after freed") << &ending - endings;
    }
    EXPECT_EQ(Service<RoutineScheduler>().RunningCount(), 0);
}

TEST_F(Routines, OneMayStopAnotherThatIsDueInTheSameFrame) {
    RoutineHandle second;
    // Both are due in the same frame. The first to start resumes first and stops the second, whose
    // "freed" therefore falls between "before" and "after".
    host.StartRoutine(AfterAFrame(Steps(WaitSeconds(9.0f), [&] { second.Stop(); })));
    second = host.StartRoutine(Steps(NextFrame()));
    TakeCalls();
    RunFrames();
    EXPECT_EQ(TakeCalls(), "before freed after");
}

TEST_F(Routines, AnExceptionEndsTheRoutineAndThoseAwaitingItOnly) {
    // Returns bool so that it can serve both as a step and inside a wait condition.
    const auto fail = []() -> bool { throw std::runtime_error("broken"); };
    int asked = 0;
    host.StartRoutine(AfterAFrame(Steps(NextFrame(), fail)));
    // StartRoutine asks once and gets false, so the throw comes from the scheduler's check a frame
    // later.
    host.StartRoutine(Steps(WaitUntil([&] { return ++asked > 1 && fail(); })));
    host.StartRoutine(Steps(NextFrame()));
    TakeCalls();
    RunFrames(2);
    EXPECT_EQ(TakeCalls(), "before freed freed resumed freed");
    EXPECT_EQ(TakeComplaints(), std::vector<std::string>(2, "exception: broken (Host:Worker)"));
}

TEST_F(Routines, AMemberRoutineOnAnotherHostKeepsItsOwnObjectReadable) {
    struct Job : std::enable_shared_from_this<Job> {
        Routine ReadOwnField(std::function<void(int)> report) {
            co_await NextFrame();
            report(value);
        }
        int value = 4;
    };
    int sum = 0;
    Worker& other = CreateObject("Other").AddComponent<Worker>();
    host.StartRoutine(other.ReadOwnField([&](int value) { sum += value; }));
    // The temporary pointer is gone after this statement, so only the routine can keep the Job
    // alive. The result is 9 from the destroyed Worker plus 4 from here.
    host.StartRoutine(std::make_shared<Job>()->ReadOwnField([&](int value) { sum += value; }));
    Destroy(other.Owner());
    RunSeconds(1.0f);
    EXPECT_EQ(sum, 13);
}

}  // namespace
}  // namespace engine
