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
        Draw();
    }

    static void Draw() {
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
    void TravelAndReturn(int changes, const std::vector<int>& levels = {kCellar, kShore},
                         int chapter = GameManager::kFirstChapter) {
        for (int change = 0; change < changes; ++change) {
            const int level = levels[change % levels.size()];
            Game().SwitchScene(level, {1.0f, 0.0f, 0.0f}, false);
            Settle();
            ASSERT_EQ(Level(), level);
        }
        Game().ExitToStartPanel(false);
        Settle();
        Game().StartWorld(chapter, true);
        Settle();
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

/// The shipped Workshop, whose rooms hold every kind of mechanism.
class WorkshopLeaks : public Leaks {
protected:
    static constexpr int kWorkshop = 190;

    WorkshopLeaks() {
        UseShipped("");
        Reboot();
        Draw();
    }
};

TEST_F(WorkshopLeaks, TravelAndReturnsToTheMenuLeaveNothingBehind) {
    constexpr int kReturns = 20;
    constexpr int kChangesBetweenReturns = 5;
    const std::vector<int> rooms = {1022, 1023, 1024, 1025, 1026, 1027, 1028, 1029, 1030, 1021};
    Game().StartWorld(kWorkshop, true);
    Settle();
    TravelAndReturn(static_cast<int>(rooms.size()), rooms, kWorkshop);
    const Census warm = Take();
    for (int round = 0; round < kReturns; ++round) {
        TravelAndReturn(kChangesBetweenReturns, rooms, kWorkshop);
    }
    EXPECT_EQ(Take(), warm);
}

}  // namespace
}  // namespace game
