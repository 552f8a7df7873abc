/*
 * Posts raw device events and checks the state that Input offers for the frame: keys, pointer
 * events, typed text, touches, pads, the current scheme and rumble. Events are queued first and
 * take effect when the frame runs, so one call of Frame can hold a whole press and release. What
 * went down or up lasts for that frame only, while held keys, plugged pads and the scheme carry
 * over to the next. The tables in these tests rely on that and must keep their order.
 */
#include "engine/input/input.h"

#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre, testing::FieldsAre, testing::IsEmpty, testing::_;
using enum PointerEvent::Kind;

class InputTest : public EngineTest {
protected:
    void Frame(std::initializer_list<DeviceEvent> events = {}) {
        for (const DeviceEvent& event : events) {
            input.Post(event);
        }
        RunFrames();
    }

    Input& input = Devices();
};

TEST_F(InputTest, ATapShorterThanAFrameIsNotLost) {
    // The key ends the frame released, yet both edges are seen. The pointer events keep their
    // order and the position each had at its time: pressed at 5, released at 9.
    Frame({KeyChanged{Key::E, true}, KeyChanged{Key::E, false}, MouseMoved{{5, 5}},
           MouseButtonChanged{MouseButton::Left, true}, MouseMoved{{9, 5}},
           MouseButtonChanged{MouseButton::Left, false}});
    EXPECT_TRUE(input.Keys().WentDown(Key::E) && input.Keys().WentUp(Key::E));
    EXPECT_FALSE(input.Keys().IsHeld(Key::E));
    EXPECT_THAT(
        input.PointerEvents(),
        ElementsAre(FieldsAre(Moved, kMousePointer, Vec2(5, 5), _, _),
                    FieldsAre(Pressed, _, Vec2(5, 5), _, _), FieldsAre(Moved, _, Vec2(9, 5), _, _),
                    FieldsAre(Released, _, Vec2(9, 5), _, _)));
    Frame();
    EXPECT_FALSE(input.Keys().WentDown(Key::E) || input.AnyWentDown());
    EXPECT_THAT(input.PointerEvents(), IsEmpty());
}

TEST_F(InputTest, AnyKeyIsAPressOnAnyDeviceButNoRepeatOrMovement) {
    // Rows build on each other. The second press of the same key is a repeat because it was never
    // released, and the button of pad 2 does not count because only pad 1 was plugged in.
    const std::pair<DeviceEvent, bool> cases[] = {
        {PadPlugged{1}, false},
        {KeyChanged{Key::Other, true}, true},
        {KeyChanged{Key::Other, true}, false},
        {MouseMoved{{1, 1}}, false},
        {MouseButtonChanged{MouseButton::Right, true}, true},
        {TouchChanged{1, TouchPhase::Began}, true},
        {PadButtonChanged{1, PadButton::Start, true}, true},
        {PadButtonChanged{2, PadButton::South, true}, false},
        {PadAxisMoved{1, PadAxis::LeftX, 1.0f}, false},
    };
    for (const auto& [event, counts] : cases) {
        Frame({event});
        EXPECT_EQ(input.AnyWentDown(), counts) << "event of kind " << event.index();
    }
}

TEST_F(InputTest, TypingKeepsItsOrderAndTextComesOnlyWhenWanted) {
    // Text is accepted for as long as this guard holds; RunNow ends it early.
    ScopeExit entry = input.BeginTextEntry();
    Frame({TextTyped{"灯"}, KeyChanged{Key::Backspace, true}, KeyChanged{Key::LeftControl, true},
           KeyChanged{Key::Backspace, true}});
    // Text and editing keys share one list in the order typed. The last field tells that Control
    // is held, so the two Backspaces differ; the "_" is the press of Control itself.
    EXPECT_THAT(input.Keystrokes(), ElementsAre(FieldsAre("灯", Key::None, false, false),
                                                FieldsAre("", Key::Backspace, false, false), _,
                                                FieldsAre("", Key::Backspace, false, true)));
    entry.RunNow();
    Frame({TextTyped{"x"}});
    EXPECT_THAT(input.Keystrokes(), IsEmpty());
}

TEST_F(InputTest, LosingTheFocusReleasesEverythingWithoutAClick) {
    Frame({PadPlugged{1}, PadAxisMoved{1, PadAxis::LeftX, 1.0f}, KeyChanged{Key::W, true},
           TouchChanged{7, TouchPhase::Began}, MouseButtonChanged{MouseButton::Right, true}});
    // The focus goes first, so the button's release comes after it has already been let go. It
    // must appear as Cancelled and not as Released, or it would act as a click.
    Frame({FocusChanged{false}, MouseButtonChanged{MouseButton::Right, false}});
    EXPECT_FALSE(App().IsFocused());
    EXPECT_TRUE(input.Keys().WentUp(Key::W));
    EXPECT_FALSE(input.MouseButtons().AnyIsHeld());
    EXPECT_THAT(input.Touches(), IsEmpty());
    EXPECT_EQ(input.CurrentPad()->Axis(PadAxis::LeftX), 0.0f);
    // The touch is cancelled under a pointer of its own, the mouse under kMousePointer.
    EXPECT_THAT(input.PointerEvents(),
                ElementsAre(FieldsAre(Cancelled, testing::Ne(kMousePointer), _, _, _),
                            FieldsAre(Cancelled, kMousePointer, _, MouseButton::Right, _)));
}

TEST_F(InputTest, TheSchemeFollowsDeliberateUseOnly) {
    // Each row starts from the scheme of the row before. Plugging in a pad, a slight push of 0.25
    // and a warped mouse change nothing, while a push to 0.9 or a mouse moved by one unit does. A
    // stick going back from 0.9 to 0.5 is not a new use. Unplugging matters only for the pad in
    // use, after which the scheme returns to Pc.
    const std::pair<DeviceEvent, Scheme> cases[] = {
        {PadPlugged{1, Scheme::PS}, Scheme::Pc},
        {PadAxisMoved{1, PadAxis::LeftX, 0.25f}, Scheme::Pc},
        {PadAxisMoved{1, PadAxis::LeftX, 0.9f}, Scheme::PS},
        {MouseMoved{.position = {50, 50}, .warped = true}, Scheme::PS},
        {MouseMoved{{51, 50}}, Scheme::Pc},
        {PadAxisMoved{1, PadAxis::LeftX, 0.5f}, Scheme::Pc},
        {PadPlugged{2, Scheme::Xbox}, Scheme::Pc},
        {PadButtonChanged{2, PadButton::South, true}, Scheme::Xbox},
        {PadUnplugged{1}, Scheme::Xbox},
        {PadUnplugged{2}, Scheme::Pc},
    };
    for (int row = 0; const auto& [event, scheme] : cases) {
        Frame({event});
        EXPECT_EQ(input.CurrentScheme(), scheme) << "row " << row++;
    }
}

TEST_F(InputTest, APadThatComesOrGoesIsToldOnceAfterTheSchemeHasFollowed) {
    std::vector<std::string> told;
    input.padPlugged.Connect([&](PadId pad) { told.push_back(fmt::format("+{}", pad)); });
    input.padUnplugged.Connect([&](PadId pad) {
        // Reads the scheme inside the listener, so the note shows what it was at the moment of the
        // signal.
        told.push_back(fmt::format("-{} {}", pad, EnumName(input.CurrentScheme())));
    });
    // Plugging in the same pad twice is told once, and unplugging one that was never there is not
    // told.
    Frame({PadPlugged{1, Scheme::PS}, PadPlugged{1, Scheme::PS}, PadUnplugged{2}});
    // The button first makes the scheme PS; the listener must already see Pc when the pad has
    // gone.
    Frame({PadButtonChanged{1, PadButton::South, true}, PadUnplugged{1}, PadUnplugged{1}});
    EXPECT_THAT(told, ElementsAre("+1", "-1 Pc"));
}

TEST_F(InputTest, OnlyTheCurrentPadRumbles) {
    constexpr Rumble kStill, kStrong{1.0f, 0.5f};
    // Pressing a button makes pad 1 the current one; plugging in pad 2 later does not take that
    // away.
    Frame({PadPlugged{1}, PadButtonChanged{1, PadButton::South, true}, PadPlugged{2}});
    // Each strength is limited to 1, so 3.0 becomes the 1.0 of kStrong.
    input.SetRumble({3.0f, 0.5f});
    EXPECT_EQ(input.RumbleOf(1), kStrong);
    EXPECT_EQ(input.RumbleOf(2), kStill);

    input.PauseRumble();
    EXPECT_EQ(input.RumbleOf(1), kStill);
    input.ResumeRumble();
    // Resumed, but without the focus no pad may rumble.
    Frame({FocusChanged{false}});
    EXPECT_EQ(input.RumbleOf(1), kStill);

    // The strength belongs to the input, not to a pad, so it moves to pad 2 when that becomes the
    // current one. Unplugging pad 2 does not hand it back to pad 1.
    Frame({FocusChanged{true}, PadButtonChanged{2, PadButton::South, true}});
    EXPECT_EQ(input.RumbleOf(1), kStill);
    EXPECT_EQ(input.RumbleOf(2), kStrong);
    Frame({PadUnplugged{2}});
    EXPECT_EQ(input.RumbleOf(1), kStill);
}

}  // namespace
}  // namespace engine
