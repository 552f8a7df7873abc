/*
 * Turns device events into the started, performed and cancelled signals of input actions and
 * checks their exact order. The fixture loads a set of four actions, listens to each and plugs in
 * two pads of different schemes. Frame posts events, runs one frame and hands back the notes the
 * listeners took during it, so a test sees just what that frame caused. Disabling, focus loss,
 * unplugging and mistakes in the files are covered as well.
 */
#include "engine/input/input.h"
#include "engine/input/input_actions.h"
#include "engine/input/types.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre, testing::HasSubstr, testing::IsEmpty;

struct Console : Component {
    // The YAML key is "_key", with the underscore, though the member has none.
    static void Describe(Type<Console>& type) { type.Field("_key", &Console::key); }

    InputAction key;
};

class ActionTest : public EngineTest {
protected:
    ActionTest() {
        RegisterInputTypes(Types());
        Types().Add<Console>();
        // "Pad/" binds a control on either pad, "PS/" only on a pad of that scheme. Pad/South is
        // bound twice on purpose of the order test: one press feeds both Use and Confirm.
        WriteResource("Keys.input.yaml", R"(
Use: {bindings: [Key/E, Pad/South, PS/RightTrigger]}
Confirm: {bindings: [Key/Return, Pad/South]}
Page: {kind: Axis, bindings: [{negative: Key/Q, positive: Key/R}, Mouse/Wheel]}
Move:
  kind: Vector2
  deadZone: 0.5
  bindings: [{up: Key/W, down: Key/S, left: Key/A, right: Key/D}, Pad/LeftStick]
)");
        actions = Spawn("components: [InputActions: {actions: Keys}]").GetComponent<InputActions>();
        for (const char* name : {"Use", "Confirm", "Page", "Move"}) {
            Watch(name, *actions->FindAction(name));
        }
        // Plugs in the pads after the listeners are connected; whatever they note is taken out and
        // dropped here, so tests begin with an empty list.
        Frame({PadPlugged{kXbox, Scheme::Xbox}, PadPlugged{kPs, Scheme::PS}});
    }

    /// Notes "+Name x y" for started, "=Name x y" for performed and "-Name x y" for cancelled.
    void Watch(std::string name, InputAction& action) {
        // The listeners hold a copy of the shared pointer and not the fixture, whose own members
        // are destroyed before its EngineTest base.
        const auto note = [name, heard = heard](char phase) {
            return [=](const InputAction& it) {
                // "{:.2}" keeps two significant digits, so 0.7071 is noted as 0.71 and 1.0 as 1. A
                // button or axis has its value in x and 0 in y.
                heard->push_back(
                    fmt::format("{}{} {:.2} {:.2}", phase, name, it.Vector().x, it.Vector().y));
            };
        };
        action.started.Connect(note('+'));
        action.performed.Connect(note('='));
        action.cancelled.Connect(note('-'));
    }

    // Events are handled in the order given. The exchange empties the list, so a call whose result
    // is unused also discards its notes.
    std::vector<std::string> Frame(std::initializer_list<DeviceEvent> events = {}) {
        for (const DeviceEvent& event : events) {
            Devices().Post(event);
        }
        RunFrames();
        return std::exchange(*heard, {});
    }

    static constexpr PadId kXbox = 1, kPs = 2;
    Ref<InputActions> actions;
    /// Shared, because actions are cancelled as the application ends.
    std::shared_ptr<std::vector<std::string>> heard = std::make_shared<std::vector<std::string>>();
};

TEST_F(ActionTest, AButtonIsHeldWhileAnyOfItsControlsIs) {
    // Pressed and released within one frame, the button still goes through its whole cycle.
    EXPECT_THAT(Frame({KeyChanged{Key::E, true}, KeyChanged{Key::E, false}}),
                ElementsAre("+Use 1 0", "=Use 1 0", "-Use 0 0"));
    Frame({KeyChanged{Key::E, true}});
    // The trigger takes over before the key is let go, and at 0.55 it still counts as held, so the
    // action sees no gap and nothing is noted.
    EXPECT_THAT(Frame({PadAxisMoved{kPs, PadAxis::RightTrigger, 0.7f}, KeyChanged{Key::E, false},
                       PadAxisMoved{kPs, PadAxis::RightTrigger, 0.55f}}),
                IsEmpty());
    // Unplugging the pad releases the last control that held the action. The other pad's trigger
    // then does nothing, as only the one under PS is bound.
    EXPECT_THAT(Frame({PadUnplugged{kPs}}), ElementsAre("-Use 0 0"));
    EXPECT_THAT(Frame({PadAxisMoved{kXbox, PadAxis::RightTrigger, 1.0f}}), IsEmpty());
}

TEST_F(ActionTest, TheSchemeChangesFirstAndOneControlFeedsActionsInTheFilesOrder) {
    // Writes to the same list as the action listeners, which makes the order between the two
    // visible.
    actions->schemeChanged.Connect([&](std::string_view name) { heard->emplace_back(name); });
    EXPECT_THAT(Frame({PadButtonChanged{kPs, PadButton::South, true}}),
                ElementsAre("PS", "+Use 1 0", "=Use 1 0", "+Confirm 1 0", "=Confirm 1 0"));
    EXPECT_EQ(actions->FindAction("Dance"), nullptr);
}

TEST_F(ActionTest, AVectorIsPerformedAtEachChange) {
    EXPECT_THAT(Frame({KeyChanged{Key::A, true}}), ElementsAre("+Move -1 0", "=Move -1 0"));
    // Left and up together have length 1.41, so the vector is brought back to length 1: -0.71 and
    // 0.71.
    EXPECT_THAT(Frame({KeyChanged{Key::W, true}}), ElementsAre("=Move -0.71 0.71"));
    // The two events are taken one by one: letting go of W leaves -1 0, then D cancels out A, and
    // a zero vector ends the action.
    EXPECT_THAT(Frame({KeyChanged{Key::W, false}, KeyChanged{Key::D, true}}),
                ElementsAre("=Move -1 0", "-Move 0 0"));
}

TEST_F(ActionTest, AStickHasADeadZoneOnEachAxisAndMovesAsOne) {
    // Sends both axes in one frame. A single note for the pair shows that the stick is read once,
    // not after each axis.
    const auto push = [&](float x, float y) {
        return Frame(
            {PadAxisMoved{kXbox, PadAxis::LeftX, x}, PadAxisMoved{kXbox, PadAxis::LeftY, y}});
    };
    EXPECT_THAT(push(0.4f, -0.4f), IsEmpty());
    EXPECT_THAT(push(1.0f, -1.0f), ElementsAre("+Move 0.71 -0.71", "=Move 0.71 -0.71"));
    // Beyond the dead zone the rest of the way is stretched to 0..1: (0.75 - 0.5) / (1 - 0.5) =
    // 0.5. The other axis, at 0.4, stays at zero on its own.
    EXPECT_THAT(push(0.75f, -0.4f), ElementsAre("=Move 0.5 0"));
    EXPECT_THAT(Frame({FocusChanged{false}}), ElementsAre("-Move 0 0"));
}

// A wheel has no release, so its value lasts for one frame. Another turn in the next frame first
// cancels the old press and then starts a new one; a frame without a turn only cancels.
TEST_F(ActionTest, EachFrameOfTheWheelIsANewPress) {
    EXPECT_THAT(Frame({WheelTurned{{0, -1}}}), ElementsAre("+Page -1 0", "=Page -1 0"));
    EXPECT_THAT(Frame({WheelTurned{{0, -1}}}),
                ElementsAre("-Page 0 0", "+Page -1 0", "=Page -1 0"));
    EXPECT_THAT(Frame(), ElementsAre("-Page 0 0"));
}

TEST_F(ActionTest, DisablingCancelsAndAHeldButtonDoesNotFireAgain) {
    Frame({KeyChanged{Key::R, true}});
    // Connected after the fixture's listener, so "+Use" is noted before the set is disabled. Use
    // is then cancelled without having been performed, and Page, held by R, goes with it.
    actions->FindAction("Use")->started.Connect([&](auto&) { actions->SetEnabled(false); });
    EXPECT_THAT(Frame({KeyChanged{Key::E, true}}),
                ElementsAre("+Use 1 0", "-Use 0 0", "-Page 0 0"));
    actions->SetEnabled(true);
    // Page is an axis and takes up the key that is still down. Use is a button: E was down when
    // the set was enabled, but that does not count as a new press.
    EXPECT_THAT(Frame({KeyChanged{Key::E, false}}), ElementsAre("+Page 1 0", "=Page 1 0"));
}

TEST_F(ActionTest, AnActionCanBeAFieldAndCanEndInItsOwnListener) {
    const auto console =
        Spawn("components: [Console: {_key: {bindings: [Key/Backquote]}}]").GetComponent<Console>();
    Watch("Console", console->key);
    // An action that is a field hears nothing until Enable is called.
    EXPECT_THAT(Frame({KeyChanged{Key::Backquote, true}, KeyChanged{Key::Backquote, false}}),
                IsEmpty());
    console->key.Enable();

    // The copy takes the binding but not the listeners: "+Console" is noted once, although both
    // actions start.
    auto copy = std::make_unique<InputAction>(console->key);
    copy->Enable();
    // Destroys the action while it is still sending its own signal, which it must survive.
    copy->started.Connect([&](auto&) { copy.reset(); });
    EXPECT_THAT(Frame({KeyChanged{Key::Backquote, true}}),
                ElementsAre("+Console 1 0", "=Console 1 0"));
    EXPECT_EQ(copy, nullptr);
}

TEST_F(ActionTest, MistakesInASetAreAllReported) {
    WriteResource("Bad.input.yaml", R"(A: {bindings: [Key/Escpe]}
B: {bindings: [Joystick/A]}
C: {bindings: [Pad/LeftStick]}
D: {kind: Vector2, bindings: [{up: Pad/Dpad}]}
E: {kind: Axis, deadZone: 1}
F: {kind: Axis, bindings: [{negative: Key/Q, up: Key/W}]}
)");
    EXPECT_EQ(Resources().Load<ActionSet>("Bad"), nullptr);
    const std::string report = fmt::format("{}", fmt::join(TakeComplaints(), "\n"));
    for (const char* expected :
         {":1: unknown control 'Key/Escpe'; did you mean 'Escape'?", ":2: 'Joystick/A' does not",
          "binding 1 has two dimensions", ":4: 'up' must be a key", "'deadZone' must", ":6: "}) {
        EXPECT_THAT(report, HasSubstr(expected));
    }
}

}  // namespace
}  // namespace engine
