/*
 * Gives a script control of the machine around the game, such as its language, desktop size,
 * window and focus, and lets it look at the result through screenshots, pixels and display
 * settings. Verbs that set up the machine pass their value straight to `play`, while those that
 * read the screen or a service call play.Start() first. Pictures come from Graphics::Capture, and
 * points outside them are clamped to the nearest edge pixel.
 */
#include "engine/host/display.h"
#include "engine/render/graphics.h"
#include "engine/render/screen.h"
#include "playtest/locate.h"
#include "playtest/verbs/verbs.h"

namespace playtest {

using namespace engine;

namespace {

void SetDesktopSize(Play& play, Vec2i size) {
    // The clamp works on width and height separately, so the size comes back unchanged only if
    // both lie within the limits, bounds included.
    if (glm::clamp(size, Display::kSmallestWindow, Vec2i(Image::kLongestSide)) != size) {
        throw std::invalid_argument(fmt::format("no desktop is {} x {}", size.x, size.y));
    }
    play.SetDesktopSize(size);
}

void TakeScreenshot(Play& play, std::filesystem::path file) {
    play.Start();
    // The extension is appended, not replaced: "shot" becomes "shot.png" and "shot.jpg" becomes
    // "shot.jpg.png".
    if (file.extension() != ".png") {
        file += ".png";
    }
    if (!SaveScreenshot(std::filesystem::absolute(file))) {
        throw std::runtime_error(fmt::format("cannot write {}", file.string()));
    }
}

/// What the screen shows at a point or at an object's middle, each channel from 0 to 255.
Record PixelAt(Play& play, const Target& at) {
    play.Start();
    const Image picture = Service<Graphics>().Capture();
    // The last valid index is the size minus 1, so in a picture 1920 wide an x of 1920.0 reads
    // column 1919, and -0.5 floors to -1 and reads column 0.
    const Vec2i point = glm::clamp(Vec2i(glm::floor(AimAt(at))), Vec2i(0), picture.Size() - 1);
    const std::uint32_t rgba = picture.Pixel(point).ToRgba();
    // Red is the top byte and alpha the lowest, which is left out: 0xFF8000FF gives r 255, g 128,
    // b 0.
    return {
        {"r", int(rgba >> 24)}, {"g", int((rgba >> 16) & 0xFFu)}, {"b", int((rgba >> 8) & 0xFFu)}};
}

/// How near to white the screen comes in a rectangle given in pixels from the bottom left: the
/// highest of its pixels' lowest channel, from 0 to 255. One picture, however large the rectangle.
int WhitestIn(Play& play, float left, float bottom, float right, float top) {
    play.Start();
    const Image picture = Service<Graphics>().Capture();
    const Vec2i last = picture.Size() - 1;
    const Vec2i from = glm::clamp(Vec2i(glm::floor(Vec2(left, bottom))), Vec2i(0), last);
    // Rounding outwards takes in pixels that are partly covered, and the loops include both ends:
    // left 10.4 and right 12.2 read columns 10 to 13. If left exceeds right the loop may not run,
    // and the result is then 0.
    const Vec2i to = glm::clamp(Vec2i(glm::ceil(Vec2(right, top))), Vec2i(0), last);
    std::uint32_t whitest = 0;
    for (int y = from.y; y <= to.y; ++y) {
        for (int x = from.x; x <= to.x; ++x) {
            const std::uint32_t rgba = picture.Pixel({x, y}).ToRgba();
            // The lowest channel measures whiteness: pure red (255, 0, 0) counts as 0 and a grey
            // of 200 as 200, so a bright colour does not pass for white.
            whitest = std::max(whitest,
                               std::min({rgba >> 24, (rgba >> 16) & 0xFFu, (rgba >> 8) & 0xFFu}));
        }
    }
    return int(whitest);
}

}  // namespace

void DefineMachineVerbs(Script& script, Play& play) {
    script.Define("system_language", [&](SystemLanguage language) { play.SetLanguage(language); });
    script.Define("browser", [&](bool available) { play.SetBrowser(available); });
    script.Define("window", [&](int width, int height) { SetDesktopSize(play, {width, height}); });
    script.Define("resize_window", [&](int width, int height) {
        play.Start();
        Service<Display>().SetWindowSize({width, height});
        play.Step();
    });
    script.Define("restart", [&] {
        // Starting first means that there is a run to end, even at the top of a script. Afterwards
        // the game is not running, which is the state that damage_save requires.
        play.Start();
        play.EndRun();
    });

    script.Define("focus", [&](bool focused) {
        play.Perform([&](VirtualDevices& devices) { devices.SetFocus(focused); });
    });
    script.Define("close_window", [&] { play.Perform(&VirtualDevices::CloseWindow); });

    script.Define("has_quit", [&] { return play.HasQuit(); });
    script.Define("is_phone", [&] { return play.IsPhone(); });
    script.Define("opened_urls", [&] {
        play.Start();
        return Service<Platform>().OpenedUrls();
    });
    script.Define("saved", [&](const std::string& file) {
        play.Start();
        return std::filesystem::is_regular_file(Service<Platform>().DataFolder() / file);
    });
    script.Define("screen_size", [&] {
        play.Start();
        return Vec2(Screen::Size());
    });
    script.Define("display", [&] {
        play.Start();
        const Display& display = Service<Display>();
        // A number, not a boolean: in Lua 0 counts as true, so a script has to compare `windowed`
        // with 1.
        return Record{{"windowed", display.Mode() == WindowMode::Windowed ? 1 : 0},
                      {"width", display.Resolution().x},
                      {"height", display.Resolution().y},
                      {"frame_cap", display.FrameCap()}};
    });
    script.Define("screenshot", [&](const std::string& name) { TakeScreenshot(play, name); });
    script.Define("pixel", [&](const Target& at) { return PixelAt(play, at); });
    script.Define("whitest", [&](float left, float bottom, float right, float top) {
        return WhitestIn(play, left, bottom, right, top);
    });
}

}  // namespace playtest
