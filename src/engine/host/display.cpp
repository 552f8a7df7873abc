/*
 * Holds the game's display choice apart from what is drawn. Mode and resolution are stored first;
 * `SetWindowSize` then works out the space for the picture and gives `Screen` the largest size
 * within it. A new monitor sends the stored choice down the same path again.
 */
#include "engine/host/display.h"

#include "engine/assets/files.h"
#include "engine/input/input.h"
#include "engine/render/graphics.h"
#include "engine/render/screen.h"

namespace engine {

namespace {

constexpr Vec2i kUsualResolutions[] = {{960, 540},   {1280, 720},  {1600, 900},
                                       {1920, 1080}, {2560, 1440}, {3840, 2160}};

bool FitsInto(Vec2i size, Vec2i space) {
    return size.x <= space.x && size.y <= space.y;
}

}  // namespace

Monitor Monitor::OfSize(Vec2i size) {
    Monitor monitor{.size = size};
    for (const Vec2i& resolution : kUsualResolutions) {
        // The monitor's own size is kept out here and added last, so it is listed once: 1366x768
        // gives 960x540, 1280x720, 1366x768.
        if (FitsInto(resolution, size) && resolution != size) {
            monitor.resolutions.push_back(resolution);
        }
    }
    monitor.resolutions.push_back(size);
    return monitor;
}

Display::Display() : _resolution(Screen::Size()), _windowSize(_resolution) {}

void Display::SetResolution(Vec2i resolution, WindowMode mode) {
    if (FitsInto(kSmallestWindow, resolution)) {
        _resolution = resolution;
    }
    _mode = mode;
    _requested = true;
    SetWindowSize(mode == WindowMode::Windowed ? glm::min(_resolution, DesktopSize())
                                               : DesktopSize());
}

void Display::WarpPointer(Vec2 position) {
    Devices().Post(MouseMoved{.position = position, .warped = true});
    pointerWarped.Emit(position);
}

void Display::SetMonitor(Monitor monitor) {
    _monitor = std::move(monitor);
    SetMode(_mode);
}

void Display::SetWindowSize(Vec2i size) {
    _windowSize = size;
    // A full-screen window fills the desktop, so the chosen resolution bounds the picture instead:
    // 1280x720 on a 1920x1080 desktop leaves a space of 1280x720.
    const Vec2i space = _mode == WindowMode::Windowed ? size : glm::min(_resolution, DesktopSize());
    Screen::SetSize(Screen::LargestWithin(space));
}

bool SaveScreenshot(const std::filesystem::path& file) {
    const std::string png = Service<Graphics>().Capture().ToPng();
    if (png.empty() || !WriteWholeFile(file, png)) {
        LogError("cannot write the screenshot {}", file.string());
        return false;
    }
    return true;
}

}  // namespace engine
