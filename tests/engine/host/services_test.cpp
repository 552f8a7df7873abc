/*
 * Checks the services that connect the engine to its host: display, browser, preferences,
 * environment, frame pacing and log files. Tests that touch the disk work in temporary folders or
 * in the data folder of the test's platform, and those that depend on the environment put it back
 * through ScopeExit guards. Expected failures are collected with TakeComplaints.
 */
#include <cstdlib>

#include "engine/host/atomic_file.h"
#include "engine/host/display.h"
#include "engine/host/frame_pacer.h"
#include "engine/host/log_file.h"
#include "engine/host/platform.h"
#include "engine/host/preferences.h"
#include "engine/object/scope_exit.h"
#include "engine/render/screen.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre, testing::HasSubstr, testing::SizeIs;
using namespace std::chrono_literals;

using ServicesTest = EngineTest;

/// Null unsets it.
ScopeExit WithVariable(const char* name, const char* value) {
    const auto set = [name](const char* to) { to ? setenv(name, to, 1) : unsetenv(name); };
    const char* old = std::getenv(name);
    // Copied into a string because the text getenv returns may be changed or freed by the setenv
    // that follows.
    const auto saved = old ? std::optional<std::string>(old) : std::nullopt;
    set(value);
    // Captures by value, since the guard outlives this call. The name is kept only as a pointer
    // and must live as long as the guard; string literals do.
    return ScopeExit([=] { set(saved ? saved->c_str() : nullptr); });
}

TEST_F(ServicesTest, FullScreenShowsAResolutionOnTheWholeDesktop) {
    Display& display = Service<Display>();
    display.SetMonitor(Monitor::OfSize({1920, 1200}));
    EXPECT_THAT(display.Resolutions(),
                ElementsAre(Vec2i(960, 540), Vec2i(1280, 720), Vec2i(1600, 900), Vec2i(1920, 1080),
                            Vec2i(1920, 1200)));
    // The window may have the desktop's 16:10 shape while the screen stays 16:9: a width of 1536
    // gives 1536 * 9 / 16 = 864 lines. A full-screen window covers the desktop whatever resolution
    // is asked for, and a windowed size larger than the desktop is cut down to it. The rows run in
    // order on one display.
    const struct {
        Vec2i resolution;
        WindowMode mode;
        Vec2i window, screen;
    } cases[] = {
        {{1536, 960}, WindowMode::FullScreen, {1920, 1200}, {1536, 864}},
        {{0, 0}, WindowMode::Windowed, {1536, 960}, {1536, 864}},
        {{3840, 2160}, WindowMode::Windowed, {1920, 1200}, {1920, 1080}},
    };
    for (const auto& [resolution, mode, window, screen] : cases) {
        display.SetResolution(resolution, mode);
        EXPECT_EQ(display.WindowSize(), window);
        EXPECT_EQ(Screen::Size(), screen);
        EXPECT_EQ(display.DesktopSize(), Vec2i(1920, 1200));
    }
}

TEST_F(ServicesTest, OnlyWebAddressesReachTheBrowser) {
    std::vector<std::string> shown;
    // Stands in for the browser: it records the address and reports success, so the test sees
    // exactly what would have been opened.
    Platform platform(
        {.browser = [&](const std::string& url) { return shown.push_back(url), true; }});
    EXPECT_TRUE(platform.OpenUrl("https://example.org/privacy?a=1&b=$(c)"));
    // An empty text, another scheme, something that reads as a command option, a space and a line
    // break are each refused with one complaint. The accepted address above passes unchanged, even
    // with "&" and "$(" in it.
    for (const char* url : {"", "file:///etc/passwd", "--help", "https://a b", "https://a\nb"}) {
        EXPECT_FALSE(platform.OpenUrl(url)) << url;
    }
    EXPECT_THAT(shown, ElementsAre("https://example.org/privacy?a=1&b=$(c)"));
    EXPECT_THAT(TakeComplaints(), SizeIs(5));
}

TEST_F(ServicesTest, PreferencesOutlastARunAndADamagedLine) {
    const TemporaryFolder data;
    // The first line is no number and is reported with its place, while the second must still be
    // read.
    WriteWholeFile(data.Path() / "preferences.txt", "Run=yes\nSeen=-3\n");
    // The platform is replaced before Preferences is first asked for, so that they are read from
    // this folder. The same order is needed again after Restart.
    App().Provide<Platform>(Machine{.dataFolder = data.Path()});
    EXPECT_EQ(Service<Preferences>().Find("Run"), std::nullopt);
    EXPECT_THAT(TakeComplaints(), ElementsAre(HasSubstr("preferences.txt:1:")));
    Service<Preferences>().Set("Run", 1);

    Restart();
    App().Provide<Platform>(Machine{.dataFolder = data.Path()});
    EXPECT_EQ(Service<Preferences>().Find("Run"), 1);
    // Set wrote the file anew, so the entry it did not touch must have been carried over.
    EXPECT_EQ(Service<Preferences>().Find("Seen"), -3);
}

TEST_F(ServicesTest, AFailedWriteIsReportedAndLeavesNothingBehind) {
    const std::filesystem::path folder = Service<Platform>().DataFolder();
    // A folder in the place of the file makes the write fail.
    std::filesystem::create_directory(folder / "preferences.txt");
    Service<Preferences>().Set("Run", 1);
    EXPECT_THAT(TakeComplaints(), ElementsAre(HasSubstr("cannot write")));
    // The value still holds for the current run although it could not be stored.
    EXPECT_EQ(Service<Preferences>().Find("Run"), 1);
    // The one entry left is the folder made above, so no half-written file remains beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
}

TEST_F(ServicesTest, TheRealMachineFollowsTheEnvironment) {
    const TemporaryFolder home;
    WriteWholeFile(home.Path() / ".config/user-dirs.dirs",
                   "# Folders\nXDG_DESKTOP_DIR=\"$HOME/桌面\"\n");
    // The guards are declared after the temporary folder, so they restore the variables before it
    // is removed. With XDG_CONFIG_HOME unset the user's folders are looked up below ~/.config; the
    // data path is not absolute, so it is ignored in favour of ~/.local/share. The first entry of
    // LANGUAGE decides.
    const ScopeExit variables[] = {
        WithVariable("HOME", home.Path().c_str()),
        WithVariable("XDG_CONFIG_HOME", nullptr),
        WithVariable("XDG_DATA_HOME", "relative"),
        WithVariable("LANGUAGE", "zh_TW:en"),
    };
    const Machine machine = Machine::Real("game");
    EXPECT_EQ(machine.dataFolder, home.Path() / ".local/share/game");
    EXPECT_EQ(machine.desktopFolder, home.Path() / "桌面");
    EXPECT_EQ(machine.language, SystemLanguage::ChineseTraditional);
}

TEST(SystemLanguageTest, ReadsLocales) {
    using enum SystemLanguage;
    // A script outranks the region, so "zh-Hans-HK" is simplified although "zh_HK" is traditional.
    // Text after "." or "@" is not a region: the TW in "zh.EUC-TW" leaves plain Chinese. The
    // language code must match whole, so "zha" is not taken for "zh".
    const std::pair<const char*, SystemLanguage> cases[] = {
        {"zh_CN.UTF-8", ChineseSimplified},
        {"zh-Hans-HK", ChineseSimplified},
        {"zh_HK", ChineseTraditional},
        {"zh.EUC-TW", Chinese},
        {"ja_JP.UTF-8", Japanese},
        {"de@euro", German},
        {"C.UTF-8", English},
        {"zha", Unknown},
    };
    for (const auto& [locale, language] : cases) {
        EXPECT_EQ(LanguageOfLocale(locale), language) << locale;
    }
}

TEST(FramePacerTest, HoldsTheRateAndDoesNotRushAfterALongFrame) {
    const FramePacer::Instant start;
    FramePacer pacer(start);
    // A rate of 50 makes frames 20 ms long. Being 6 ms late at 26 still aims for 40, so small
    // delays do not add up.
    EXPECT_EQ(pacer.NextFrame(start + 3ms, 50), start + 20ms);
    EXPECT_EQ(pacer.NextFrame(start + 26ms, 50), start + 40ms);
    // More than a frame late: it goes on at once and counts from a newer point, so the next frame
    // waits until 520 instead of catching up on the frames missed. A rate of 0 means no waiting.
    EXPECT_EQ(pacer.NextFrame(start + 500ms, 50), start + 500ms);
    EXPECT_EQ(pacer.NextFrame(start + 501ms, 50), start + 520ms);
    EXPECT_EQ(pacer.NextFrame(start + 521ms, 0), start + 521ms);
}

TEST(LogFileTest, KeepsTheRunBeforeAndStopsGrowing) {
    const TemporaryFolder folder;
    // A temporary, closed at the end of this statement; opening the same path again then moves its
    // text to game.old.log.
    LogFile(folder.Path() / "game.log").Write("first run");
    LogFile log(folder.Path() / "game.log");
    // Four halves make twice the limit. The file may pass kMostBytes only by a little, for which
    // the check leaves 100 bytes.
    for (int i = 0; i < 4; ++i) {
        log.Write(std::string(LogFile::kMostBytes / 2, 'x'));
    }
    EXPECT_EQ(ReadWholeFile(folder.Path() / "game.old.log"), "first run\n");
    EXPECT_LT(file_size(folder.Path() / "game.log"), LogFile::kMostBytes + 100);
}

}  // namespace
}  // namespace engine
