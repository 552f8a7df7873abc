#include "engine/host/display.h"
#include "engine/render/screen.h"
#include "playtest/verbs/verbs.h"

namespace playtest {

using namespace engine;

namespace {

void SetDesktopSize(Play& play, Vec2i size) {
    if (glm::clamp(size, Display::kSmallestWindow, Vec2i(Image::kLongestSide)) != size) {
        throw std::invalid_argument(fmt::format("no desktop is {} x {}", size.x, size.y));
    }
    play.SetDesktopSize(size);
}

void TakeScreenshot(Play& play, std::filesystem::path file) {
    play.Start();
    if (file.extension() != ".png") {
        file += ".png";
    }
    if (!SaveScreenshot(std::filesystem::absolute(file))) {
        throw std::runtime_error(fmt::format("cannot write {}", file.string()));
    }
}

}  // namespace

void DefineMachineVerbs(Script& script, Play& play) {
    script.Define("system_language", [&](SystemLanguage language) { play.SetLanguage(language); });
    script.Define("window", [&](int width, int height) { SetDesktopSize(play, {width, height}); });
    script.Define("resize_window", [&](int width, int height) {
        play.Start();
        Service<Display>().SetWindowSize({width, height});
        play.Step();
    });
    script.Define("restart", [&] {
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
        return Record{{"windowed", display.Mode() == WindowMode::Windowed ? 1 : 0},
                      {"width", display.Resolution().x},
                      {"height", display.Resolution().y},
                      {"frame_cap", display.FrameCap()}};
    });
    script.Define("screenshot", [&](const std::string& name) { TakeScreenshot(play, name); });
}

}  // namespace playtest
