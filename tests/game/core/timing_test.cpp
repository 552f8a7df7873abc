/*
 * Checks TimerManager's timers by seconds and by frames, and the LoadTask routine it drives, by
 * running frames of known length.
 */
#include "game/core/game_state.h"
#include "game/core/timing/load_task.h"
#include "game/core/timing/timer.h"
#include "game_support/game_test.h"

namespace game {
namespace {

using testing::ElementsAre, testing::HasSubstr;
using TimingTest = GameTest;

TEST_F(TimingTest, APauseStopsSecondsButNotFrames) {
    std::string calls;
    TimerManager& timers = TimerManager::Instance();
    timers.AddTimer(0.5f, nullptr, [&] { calls += 'S'; });
    const auto slot = timers.AddFrameTimer(2, [&] { calls += 'f'; }, [&] { calls += 'F'; });
    GameState::PauseGame("menu");
    // These 1.25 paused seconds must not count, or the 0.5 s timer would have put an S before the
    // check below.
    RunFrames(5, 0.25f);
    GameState::ResumeGame("menu");
    RunFrames(2, 0.25f);
    EXPECT_EQ(calls, "ffF");

    // The finished frame timer has freed its slot, and the next timer gets it. A slot kept beyond
    // its timer's end may therefore name another timer.
    EXPECT_EQ(timers.AddLoopTimer([&] { calls += 'l'; }), slot);
    RunFrames(2, 0.25f);
    EXPECT_EQ(calls, "ffFlSl");
}

engine::Routine Nap() {
    co_await engine::NextFrame();
}

TEST_F(TimingTest, ALoadTaskRunsAgainAfterOneHasThrown) {
    const auto tasks = std::make_shared<LoadTask>();
    std::vector<float> progress;
    int finished = 0;
    tasks->OnTaskLoading.Connect([&](float share) { progress.push_back(share); });
    tasks->OnTaskFinish.Connect([&] { ++finished; });

    tasks->AddTask([] { throw std::runtime_error("no oil"); });
    TimerManager::Instance().StartRoutine(tasks->StartTask());
    // No frame has run yet, so StartRoutine itself runs the routine up to its first wait and
    // reports what it throws.
    EXPECT_THAT(TakeComplaints(), ElementsAre(HasSubstr("no oil")));

    tasks->AddTask(Nap());
    tasks->AddTask([&] { tasks->AddTask([] { ADD_FAILURE() << "added during a run"; }); });
    for (int run = 0; run < 2; ++run) {
        TimerManager::Instance().StartRoutine(tasks->StartTask());
        RunFrames(3);
    }
    // Two tasks report 1/2 and 2/2 once. The second run therefore finds no tasks left, and the one
    // added during the run is dropped.
    EXPECT_THAT(progress, ElementsAre(0.5f, 1.0f));
    EXPECT_EQ(finished, 2);
}

}  // namespace
}  // namespace game
