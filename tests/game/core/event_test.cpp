/*
 * Checks the event manager's delivery rules, the subscriptions that components hold, and the two
 * kinds of single instance. Listeners append a letter to a shared string, and the fixture's Send
 * returns and empties it, so the order of calls reads as a word and each send starts afresh.
 */
#include "game/core/singles/single_mono.h"
#include "game/data/configs/world_configs.h"
#include "game/data/single_script.h"
#include "game_support/game_test.h"

namespace game {
namespace {

constexpr EventList kEvent = EventList::CheckGame;

class Events : public GameTest {
protected:
    // The letter is noted before `then` runs, so it is kept even when `then` removes the listener
    // itself.
    EventCallback Note(char name, std::function<void()> then = [] {}) {
        return [=, this] {
            calls += name;
            then();
        };
    }
    std::string Send(EventList event = kEvent) {
        EventMgr::Send(event);
        return std::exchange(calls, "");
    }

    std::string calls;
};

TEST_F(Events, EachListenerPresentFromStartToTurnIsCalledOnceNewestFirst) {
    const int a = EventMgr::Register(kEvent, Note('a'));
    EventMgr::Register(kEvent, Note('b'));
    // Declared before the registration because the listener needs its own id, which exists once
    // Register has returned.
    int c = 0;
    c = EventMgr::Register(kEvent, Note('c', [&] { EventMgr::RemoveSingle(c); }));
    EventMgr::Register(kEvent, Note('d', [&] {
                           EventMgr::RemoveSingle(a);
                           EventMgr::Register(kEvent, Note('e'));
                       }));
    // d runs first, removes a before its turn and adds e too late for this round; c removes itself
    // while running. The second send therefore meets e, d and b.
    EXPECT_EQ(Send(), "dcb");
    EXPECT_EQ(Send(), "edb");
}

TEST_F(Events, ATableRowGoesAsItsPlainId) {
    std::vector<int> ids;
    EventMgr::Register(kEvent, EventCallback::Of<int>([&](int id) { ids.push_back(id); }));
    EventMgr::Send(kEvent, RowId<SceneEventDefineConfig>(1046501));
    EXPECT_THAT(ids, testing::ElementsAre(1046501));
}

TEST_F(Events, SendSaysWhetherListenersRemainAndPassesExceptionsOn) {
    EXPECT_FALSE(EventMgr::Send(kEvent));
    EXPECT_EQ(EventMgr::Register(kEvent, nullptr), -1);

    int sum = 0;
    // The total of 7 is the 5 given at registration plus the 2 sent below, so the listener
    // receives both.
    EventMgr::Register(kEvent, EventCallback::Of<int>([&](int n) { sum += n; }), true, 5);
    EXPECT_TRUE(EventMgr::Send(kEvent, 2));
    EXPECT_EQ(sum, 7);
    EXPECT_THROW(EventMgr::Send(kEvent, 2.0f), std::bad_any_cast);

    // As the newest listener RemoveAll runs first, so the summing one is gone before its turn and
    // the total stays at 7.
    EventMgr::Register(kEvent, EventMgr::RemoveAll);
    EXPECT_FALSE(EventMgr::Send(kEvent, 2));
    EXPECT_EQ(sum, 7);
}

TEST_F(Events, AComponentFoundInactiveLosesAllItsSubscriptions) {
    BaseMono& mono = engine::CreateObject("A").AddComponent<BaseMono>();
    mono.AddGlobalEvent(kEvent, Note('g'));
    mono.AddGlobalEvent(static_cast<int>(EventList::StopMove), Note('u'));
    mono.SetEnabled(false);
    // The subscription made with a plain int still reaches the disabled component. The next send,
    // for the one made with the enum, finds the component inactive and drops both, so enabling it
    // again brings nothing back.
    EXPECT_EQ(Send(EventList::StopMove), "u");
    EXPECT_EQ(Send(), "");
    mono.SetEnabled(true);
    EXPECT_EQ(Send() + Send(EventList::StopMove), "");
}

TEST_F(Events, SubscriptionsEndWithTheirComponentEvenIfItNeverWoke) {
    engine::SceneObject& object = engine::CreateObject("A");
    object.AddComponent<BaseMono>().AddGlobalEvent(kEvent, Note('a'));
    object.SetActive(false);
    // Added to an inactive object, so this component never wakes.
    object.AddComponent<BaseMono>().AddGlobalEvent(static_cast<int>(kEvent), Note('b'));
    engine::Destroy(object);
    RunFrames();
    // One of the two subscriptions outlasts the destroyed object. The next send discards it
    // without calling it, which brings the count to 0.
    EXPECT_EQ(EventMgr::ListenerCount(), 1);
    EXPECT_EQ(Send(), "");
    EXPECT_EQ(EventMgr::ListenerCount(), 0);
}

struct Warden : SingleMono<Warden> {
    void OnAwake() override { wasInstanceOnAwake = &Instance() == this; }
    bool wasInstanceOnAwake = false;
};

struct Ledger : SingleScript<Ledger> {
    // Asks for the instance while it is still waking, which works because the instance is stored
    // beforehand.
    void Awake() override { ++Instance().wakings; }
    int wakings = 0;
};

TEST_F(Events, SingleInstancesAreStoredBeforeTheyWakeAndReplacedWhenDestroyed) {
    Types().Add<Warden>();
    const engine::Ref<Warden> first = Warden::Instance();
    EXPECT_TRUE(first->wasInstanceOnAwake);
    engine::Service<engine::Scene>().RequestSwap([] {});
    RunFrames();
    EXPECT_EQ(first->Owner().Name(), "Warden");

    engine::Destroy(first->Owner());
    RunFrames();
    EXPECT_NE(Warden::Instance().GetInstanceId(), first.Id());

    Ledger::Instance().wakings += 10;
    // One waking plus the 10 added. After Restart the value is 1 again, so a new instance was made
    // and woken.
    EXPECT_EQ(Ledger::Instance().wakings, 11);
    Restart();
    EXPECT_EQ(Ledger::Instance().wakings, 1);
}

}  // namespace
}  // namespace game
