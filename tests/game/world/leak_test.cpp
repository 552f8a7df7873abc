#include "engine/object/routine_scheduler.h"
#include "engine/render/graphics.h"
#include "game/core/events/event_mgr.h"
#include "game_support/world_test.h"
#include "support/offscreen_context.h"

namespace game {
namespace {

/// What a level change or a return to the menu must give back.
struct Census {
    int objects = 0;
    int listeners = 0;
    int routines = 0;
    int textures = 0;

    bool operator==(const Census&) const = default;
};

void PrintTo(const Census& census, std::ostream* out) {
    *out << fmt::format("{{objects {}, listeners {}, routines {}, textures {}}}", census.objects,
                        census.listeners, census.routines, census.textures);
}

class Leaks : public WorldTest {
protected:
    Leaks() {
        for (const char* path : {"UI/GamePanel.yaml", "UI/StartPanel.yaml", "Props", "Cursors"}) {
            UseShipped(path);
        }
        engine::MakeOffscreenContextCurrent();
        engine::Service<engine::Graphics>().Attach();
    }

    /// Draws first, since only drawing lets the device forget a texture that nobody holds.
    static Census Take() {
        engine::Graphics& graphics = engine::Service<engine::Graphics>();
        graphics.Capture();
        return {.objects = engine::LiveObjectCount(),
                .listeners = EventMgr::ListenerCount(),
                .routines = engine::Service<engine::RoutineScheduler>().RunningCount(),
                .textures = graphics.Stats().textures};
    }

    /// Goes to and fro between the two levels of the first chapter, then leaves for the menu and
    /// starts a new game, which lands back on the shore.
    void TravelAndReturn(int changes) {
        for (int change = 0; change < changes; ++change) {
            Game().SwitchScene(change % 2 == 0 ? kCellar : kShore, {1.0f, 0.0f, 0.0f}, false);
            Settle();
        }
        Game().ExitToStartPanel(false);
        Settle();
        StartGame();
    }
};

TEST_F(Leaks, TravelAndReturnsToTheMenuLeaveNothingBehind) {
    constexpr int kReturns = 20;
    constexpr int kChangesBetweenReturns = 5;
    StartGame();
    TravelAndReturn(kChangesBetweenReturns);
    const Census warm = Take();
    ASSERT_GT(warm.objects, 0);
    ASSERT_GT(warm.listeners, 0);

    for (int round = 0; round < kReturns; ++round) {
        TravelAndReturn(kChangesBetweenReturns);
    }
    EXPECT_EQ(Level(), kShore);
    EXPECT_EQ(Take(), warm);
}

}  // namespace
}  // namespace game
