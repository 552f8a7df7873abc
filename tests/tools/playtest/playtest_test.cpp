/*
 * Plays Lua scripts against a tiny game and checks what the tool reports. Play writes the script
 * beside a small store in a temporary folder, runs the tool's Main with a game that knows the
 * component Guest, and returns the report, which is empty for a pass. Guest turns function keys
 * into failures and calls to the engine and logs what reaches it, so a script presses a key and
 * then looks at the log or the state of the devices. The folder is the current one during a test,
 * so relative paths land there.
 */
#include "playtest/playtest.h"

#include <sstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/host/display.h"
#include "engine/host/platform.h"
#include "engine/host/preferences.h"
#include "engine/input/input.h"
#include "engine/object/describe.h"
#include "engine/object/random.h"
#include "engine/render/image.h"
#include "game/core/log.h"

namespace engine {
namespace {

using testing::AllOf, testing::HasSubstr;

/// A game that does a thing for each function key, and logs what it sees.
class Guest : public Component {
    void Awake() override {
        // The count is stored, so it tells whether a new run sees the data of an earlier one.
        const int run = Service<Preferences>().Find("Runs").value_or(0) + 1;
        Service<Preferences>().Set("Runs", run);
        LogInfo("run {} in {}", run, EnumName(Service<Platform>().Language()));
        // A random place lets a script see through position() what the seed decided.
        GetTransform().SetPosition(Vec2(RandomRange(0.0f, 1.0f), 0.0f));
    }

    void Update() override {
        for (const Keystroke& stroke : Devices().Keystrokes()) {
            if (stroke.key == Key::None) {
                // Typed text may come in pieces; logging the sum lets a script look for the whole
                // of it.
                LogInfo("typed '{}'", _typed += stroke.text);
            } else {
                // The full stop keeps 'key F1.' from matching 'key F10.'. The line must come
                // before Obey, which may throw.
                LogInfo("key {}.", EnumName(stroke.key));
                Obey(stroke.key);
            }
        }
        for (const PointerEvent& event : Devices().PointerEvents()) {
            if (event.kind == PointerEvent::Kind::Pressed) {
                LogInfo("pressed at {:.0f} {:.0f}", event.position.x, event.position.y);
            }
        }
    }

    // After F3 this throws only when the game is torn down, past the last line of the script, and
    // the failure must still count.
    void OnDestroy() override {
        if (_failsAtTheEnd) {
            throw std::runtime_error("a bad end");
        }
    }

    void Obey(Key key) {
        switch (key) {
            case Key::F1:
                throw std::runtime_error("the wick broke");
            case Key::F2:
                return Application::Current().Quit();
            case Key::F3:
                _failsAtTheEnd = true;
                return;
            case Key::F4:
                // Kept in a member so that the entry lasts beyond this call, until type_text can
                // use it.
                _entry = Devices().BeginTextEntry();
                return;
            case Key::F5:
                Service<Platform>().OpenUrl("https://example.org/");
                return;
            case Key::F6:
                return Devices().SetRumble({1.0f, 0.0f});
            case Key::F7:
                return Devices().PauseRumble();
            case Key::F8:
                return Service<Display>().SetResolution({640, 480}, WindowMode::FullScreen);
            case Key::F9:
                return Service<Display>().WarpPointer({12.0f, 34.0f});
            case Key::F10:
                return LogWarning("the oil is low");
            case Key::F11:
                game::Log::Settings().EnabledError = true;
                return game::Log::Error("the lens is cracked");
            default:
                return;
        }
    }

    std::string _typed;
    ScopeExit _entry;
    bool _failsAtTheEnd = false;
};

class PlaytestTest : public testing::Test {
protected:
    PlaytestTest() {
        std::filesystem::current_path(_folder.Path());
        WriteWholeFile("store/Levels/First.yaml", R"(
components: [Camera: {clearColor: "#FF0000"}]
children:
  - {name: Guest, components: [Guest]}
  - {name: Far, position: [99, 0]}
  - {name: Hidden, active: false}
)");
    }
    // Leaves the folder before the members are destroyed, since some systems cannot remove the
    // current folder.
    ~PlaytestTest() override { std::filesystem::current_path(_startedIn); }

    /// What the tool reported. It is empty exactly when the play passed.
    std::string Play(std::string_view lua, std::vector<std::string> arguments = {}) {
        WriteWholeFile("play.lua", lua);
        // The test's own arguments come last, so 'other.lua' is a second script and a second
        // --content follows the first.
        arguments.insert(arguments.begin(), {"--content", "store", "play.lua"});
        const GameInfo game{.title = "Guest",
                            .fileName = "guest",
                            .firstLevel = "First",
                            .registerTypes = [](TypeRegistry& types) { types.Add<Guest>(); }};
        std::ostringstream report;
        const int exitCode = playtest::Main(game, arguments, report);
        EXPECT_EQ(exitCode, report.str().empty() ? 0 : 1);
        return report.str();
    }

private:
    std::filesystem::path _startedIn = std::filesystem::current_path();
    TemporaryFolder _folder;
};

TEST_F(PlaytestTest, AFailureLeavesItsLineTheLogAndAPicture) {
    EXPECT_THAT(Play("key('Q')\nassert(false, 'no light')"),
                AllOf(HasSubstr("no light"), HasSubstr("play.lua:2"), HasSubstr("key Q.")));
    const auto picture = Image::FromPng(ReadWholeFile("play-failure.png").value_or(""));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Size(), Vec2i(1280, 720));
    // Red from the camera's clear colour, with alpha in the lowest byte.
    EXPECT_EQ(picture->Pixel({5, 5}).ToRgba(), 0xFF0000FFu);
}

TEST_F(PlaytestTest, WhatFailsAPlay) {
    // Catching an error with pcall does not save a play: the game's failure and the time limit
    // still end it. 0/0 is not a number and compares false with both bounds, yet must count as out
    // of range. Allowing a warning does not excuse an error with the same words.
    const std::pair<const char*, const char*> cases[] = {
        {"key(", "play.lua:1:"},
        {"key('Retrun')", "did you mean 'Return'?"},
        {"frames(1, 2)", "too many arguments"},
        {"stick(0/0, 0)", "out of range"},
        {"begin('Nowhere')", "Nowhere"},
        {"frames() begin('First')", "only at the top"},
        {"click('Gull')", "no object 'Gull'"},
        {"click('Hidden')", "is not active"},
        {"click('Far')", "off the screen"},
        {"type_text('a')", "nothing is taking"},
        {"unplug()", "no pad"},
        {"pcall(key, 'F1')", "the wick broke"},
        {"key('F10')", "the oil is low"},
        {"key('F11')", "the lens is cracked"},
        {"key('F3')", "a bad end"},
        {"expect_error('oil')", "'oil' never came"},
        {"allow_warning('lens') key('F11')", "the lens is cracked"},
        {"allow_warning('oil') key('F10') key('F11')", "the lens is cracked"},
        {"key('F2')", "the game has quit"},
        {"wait_for(function() return false end, 1)", "timed out after waiting"},
        {"while true do end", "timed out"},
        {"while true do pcall(function() while true do end end) end", "timed out"},
        {"time_limit(1) while true do pcall(frames) end", "timed out"},
    };
    for (const auto& [lua, complaint] : cases) {
        // A small desktop keeps the pictures cheap.
        EXPECT_THAT(Play(fmt::format("window(320, 180) {}", lua)), HasSubstr(complaint)) << lua;
    }
}

TEST_F(PlaytestTest, ABadCommandLineGetsTheUsage) {
    const std::vector<std::string> cases[] = {
        {"--seed"}, {"--seed", "x"}, {"--fast"}, {"other.lua"}, {"--content", "nowhere"}};
    for (const std::vector<std::string>& arguments : cases) {
        EXPECT_THAT(Play("", arguments), HasSubstr("usage:")) << arguments.front();
    }
}

TEST_F(PlaytestTest, RunsShareTheDataFolderAndPlaysOnlyWhenToldTo) {
    constexpr const char* kTwoRuns = R"(
        assert(logged("run 1 in English"))
        restart()
        system_language("Chinese")
        assert(logged("run 2 in Chinese") and not logged("run 1")))";
    // A play without --data leaves nothing in 'saves', so the second play begins at run 1 too. Its
    // two runs stay there, which makes the next play run 3.
    EXPECT_EQ(Play(kTwoRuns), "");
    EXPECT_EQ(Play(kTwoRuns, {"--data", "saves"}), "");
    EXPECT_EQ(Play("assert(logged('run 3'))", {"--data", "saves"}), "");
    EXPECT_THAT(ReadWholeFile("saves/guest.log").value_or(""), HasSubstr("run 3"));
}

TEST_F(PlaytestTest, TheSeedDecidesEverything) {
    const auto outcome = [&](const char* seed) {
        // error() carries the values into the report, where they can be compared: one random
        // number drawn by the game and one by the script.
        return Play("window(320, 180) error(position('Guest') .. ' ' .. math.random())",
                    {"--seed", seed});
    };
    EXPECT_EQ(outcome("7"), outcome("7"));
    EXPECT_NE(outcome("7"), outcome("8"));
}

TEST_F(PlaytestTest, TheGameAndTheScriptHearEachOther) {
    // allow_warning passes whether or not the warning comes, unlike expect_error. After F2 the
    // script asks has_quit() and passes, although a lone key('F2') fails a play above.
    EXPECT_EQ(Play(R"(
        expect_error("the wick broke")
        key("F1")
        allow_warning("oil")
        allow_warning("never comes")
        key("F10")

        for _, name in ipairs({"Z", "0", "9", "F12", "Keypad0", "KeypadEnter", "Down", "Slash", "RightAlt"}) do
            key(name)
            assert(logged("key " .. name .. "."), name)
        end
        key("F4")
        type_text("a 灯塔")
        assert(logged("typed 'a 灯塔'") and logged("key Space."))

        key("F5")
        assert(opened_urls()[1] == "https://example.org/")

        plug("PS")
        key("F6")
        assert(rumble() == 1)
        key("F7")
        assert(rumble() == 0)

        key_down("F9")
        pad("South")
        assert(pointer() == 12 and scheme() == "PS")

        window(1280, 1024)
        key("F8")
        click(100.2, 50.2)
        assert(screen_size() == 640 and logged("pressed at 100 50"))

        screenshot("shot")
        local seen = pixel(320, 180)
        assert(seen.r == 255 and seen.g == 0 and seen.b == 0)
        key("F2")
        assert(has_quit()))"),
              "");
    // The picture has the 16:9 view and not all 480 rows: 640 * 9 / 16 = 360.
    EXPECT_EQ(Image::SizeOfPng(ReadWholeFile("shot.png").value_or("")), Vec2i(640, 360));
}

}  // namespace
}  // namespace engine
