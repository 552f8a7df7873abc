/*
 * Posts keyboard, mouse and pad events and checks the key events, cursor and rumble that the
 * game's input manager makes of them. The fixture listens to the game's and the interface's key
 * events separately, so a test can tell which of the two received a press. Post runs a frame after
 * each device event, so that a press and its release fall into different frames.
 */
#include "engine/input/input.h"

#include "engine/input/input_actions.h"
#include "game/core/game_state.h"
#include "game/core/input/game_input_manager.h"
#include "game/core/input/motor_haptics_mono.h"
#include "game_support/entry_test.h"

namespace game {
namespace {

using engine::Key, engine::Vec2, testing::ElementsAre;
using enum KeyState;

class InputTest : public EntryTest {
protected:
    InputTest() {
        Listen(EventList::GameKeyEvent, [this](const auto& key) { _game.push_back(key); });
        Listen(EventList::UIKeyEvent, [this](const auto& key) { _ui.push_back(key); });
    }

    static void Listen(EventList event, std::function<void(const KeyEventData&)> listener) {
        EventMgr::Register(event, EventCallback::Of<KeyEventData>(listener));
    }

    void Post(engine::DeviceEvent event) {
        engine::Devices().Post(event);
        RunFrames();
    }
    void Set(Key key, bool down) { Post(engine::KeyChanged{.key = key, .down = down}); }

    // Keeps the order of arrival, so a test can compare the whole life of one key.
    static std::vector<KeyState> StatesOf(KeyType key, const std::vector<KeyEventData>& events) {
        std::vector<KeyState> states;
        for (const KeyEventData& event : events) {
            if (event.KeyId == key) {
                states.push_back(event.KeyState);
            }
        }
        return states;
    }

    GameInputManager& _input = GameInputManager::Instance();
    std::vector<KeyEventData> _game;
    std::vector<KeyEventData> _ui;
};

TEST_F(InputTest, EveryKeyHasAnAction) {
    // Actions are looked up by the enumerator's name, so a key added or renamed in the enum needs
    // an action of the same name.
    ASSERT_EQ(engine::EnumOf<KeyType>().Names().size(), kKeyTypeCount);
    for (const std::string_view name : engine::EnumOf<KeyType>().Names()) {
        EXPECT_TRUE(_input.Owner().GetComponent<engine::InputActions>()->FindAction(name)) << name;
    }
}

TEST_F(InputTest, AHeldKeyRepeatsWithItsValueEvenInAPause) {
    GameState::PauseGame("menu");
    // Neither the pause nor a time scale of 0 may stop the repeats, since menus are used in that
    // state.
    engine::Time::SetScale(0.0f);
    Set(Key::S, true);
    RunFrames(30);
    Set(Key::S, false);

    // Holding S for 31 frames gives two repeats, so Press does not come on each frame. AnyKey
    // reports its Down and neither repeats nor release.
    EXPECT_THAT(StatesOf(KeyType::Move, _game), ElementsAre(Down, UpdateValue, Press, Press, Up));
    EXPECT_THAT(StatesOf(KeyType::AnyKey, _game), ElementsAre(Down));
    // The same key drives two actions: Move carries its value in the vector, CameraMove in the
    // single number.
    EXPECT_THAT(_game, testing::IsSupersetOf({KeyEventData{{0, -1}, 0, Press, KeyType::Move},
                                              KeyEventData{{}, -1, Press, KeyType::CameraMove}}));
    EXPECT_TRUE(_input.UseKeyBoard);
    Post(engine::MouseMoved{.position = {5, 5}});
    EXPECT_FALSE(_input.UseKeyBoard);
}

TEST_F(InputTest, TheUiModeNests) {
    int changes = 0;
    EventMgr::Register(EventList::OnGameKeyModeChanged, [&] { ++changes; });
    // A removal without a mode to remove must not be counted, or the first SetUIMode below would
    // merely make up for it.
    _input.RemoveUIMode();
    _input.SetUIMode();
    _input.SetUIMode();
    _input.RemoveUIMode();
    Set(Key::E, true);
    // This removal matches the first SetUIMode and returns the keys to the game while E is still
    // down. The press therefore begins with the interface's listener and its Up goes to the
    // game's.
    _input.RemoveUIMode();
    Set(Key::E, false);

    EXPECT_EQ(changes, 2);
    EXPECT_THAT(StatesOf(KeyType::Trigger, _ui), ElementsAre(Down, UpdateValue));
    EXPECT_THAT(StatesOf(KeyType::Trigger, _game), ElementsAre(Up));
}

TEST_F(InputTest, OnePressOpensOrClosesOnePanel) {
    int panels = 0;
    Listen(EventList::GameKeyEvent, [&](const KeyEventData& key) {
        if (key.IsDown(KeyType::ShowExitMenu)) {
            // Opening happens inside the handling of a Down, so the mode changes in the middle of
            // a press. That press must not close one of the new panels as well.
            panels = 2;
            _input.SetUIMode();
            _input.SetUIMode();
        }
    });
    Listen(EventList::UIKeyEvent, [&](const KeyEventData& key) {
        // Escape stands for a different action depending on the panel on top: CloseArchive with
        // two open, CloseQuest with one.
        if (key.IsDown(panels == 2 ? KeyType::CloseArchive : KeyType::CloseQuest)) {
            --panels;
            _input.RemoveUIMode();
        }
    });
    for (const int expected : {2, 1, 0, 2}) {
        Set(Key::Escape, true);
        // Held for half a second, so that a second Down from the same press would show as a wrong
        // panel count.
        RunSeconds(0.5f);
        Set(Key::Escape, false);
        EXPECT_EQ(panels, expected);
    }
}

TEST_F(InputTest, APadMovesByStickAndDpadAndSteersTheCursor) {
    Post(engine::PadPlugged{1, engine::Scheme::PS});
    Post(engine::PadButtonChanged{1, engine::PadButton::Up, true});
    // Together with the frame that Post runs after the press, Up is held for 60 frames.
    RunFrames(59);
    Post(engine::PadButtonChanged{1, engine::PadButton::Up, false});
    EXPECT_EQ(_input.InputMode(), InputModeEnum::PS4);
    EXPECT_NEAR(_input.MousePosition().y, 500.0f, 1.0f);

    GameState::PauseGame("menu");
    Post(engine::PadAxisMoved{1, engine::PadAxis::LeftX, 1.0f});
    // During the pause the stick does not move the cursor, although it is pushed fully to the
    // right.
    EXPECT_EQ(_input.MousePosition().x, 0.0f);
    GameState::ResumeGame("menu");
    RunSeconds(4.0f);
    // The stick was never released, so the cursor moves once the pause ends, and it stops at the
    // right edge.
    EXPECT_EQ(_input.MousePosition().x, 1280.0f);
    // One Down comes from the directional button and one from the stick.
    EXPECT_EQ(std::ranges::count(StatesOf(KeyType::Move, _game), Down), 2);

    EventMgr::Send(EventList::OnLittleGameOpen, 3);
    EXPECT_EQ(_input.MousePosition(), Vec2(640, 360));
}

TEST_F(InputTest, RumbleEndsWhenClosedOrDestroyed) {
    Post(engine::PadPlugged{1, engine::Scheme::Xbox});
    const auto motor = Spawn("components: [MotorHapticsMono: {strengthLow: 0.5}]")
                           .GetComponent<MotorHapticsMono>();
    // Ends with the motor open, so that destroying it below has a rumble to stop.
    for (const bool open : {true, false, true}) {
        motor->Open = open;
        RunFrames();
        EXPECT_EQ(engine::Devices().RumbleOf(1).low, open ? 0.5f : 0.0f);
    }
    engine::Destroy(motor);
    RunFrames();
    EXPECT_EQ(engine::Devices().RumbleOf(1).low, 0.0f);
}

}  // namespace
}  // namespace game
