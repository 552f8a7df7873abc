#pragma once

#include <filesystem>
#include <vector>

#include "engine/math/vector.h"
#include "engine/object/signal.h"

namespace engine {

enum class WindowMode { Windowed, FullScreen };

struct Monitor {
    /// Offers the usual 16:9 resolutions that fit, and its own.
    static Monitor OfSize(Vec2i size);

    Vec2i size;
    std::vector<Vec2i> resolutions;  ///< Smallest first.
};

/// The service through which the game says how it wants to be shown. The host makes its window
/// follow after each frame; without a window everything reads back just the same.
///
/// The monitor's own mode never changes: full screen is a window as large as the desktop, showing
/// a picture of the chosen resolution. `Screen` is that picture, and is always 16:9.
class Display {
public:
    static constexpr Vec2i kDefaultDesktop{1920, 1080};

    /// A window of the screen's present size.
    Display();

    Vec2i DesktopSize() const { return _monitor.size; }
    const std::vector<Vec2i>& Resolutions() const { return _monitor.resolutions; }

    WindowMode Mode() const { return _mode; }
    /// Keeps the resolution.
    void SetMode(WindowMode mode) { SetResolution(_resolution, mode); }

    /// As it was asked for. Neither the window nor the picture is ever larger than the desktop.
    Vec2i Resolution() const { return _resolution; }
    /// One that is too small to play in, such as the (0, 0) of an unset setting, changes the mode
    /// alone.
    void SetResolution(Vec2i resolution, WindowMode mode);

    /// The most frames in a second; 0 for no limit.
    int FrameCap() const { return _frameCap; }
    void SetFrameCap(int framesPerSecond) { _frameCap = std::max(framesPerSecond, 0); }

    /// Whether the screen saver is kept away.
    bool NeverSleeps() const { return _neverSleeps; }
    void SetNeverSleep(bool neverSleeps) { _neverSleeps = neverSleeps; }

    /// The system's pointer, while it is over the window.
    bool IsPointerVisible() const { return _pointerVisible; }
    void SetPointerVisible(bool visible) { _pointerVisible = visible; }

    /// Moves the system's pointer to a point of the screen. That does not count as using the mouse.
    void WarpPointer(Vec2 position);

    // For the host.

    static constexpr Vec2i kSmallestWindow{320, 180};

    void SetMonitor(Monitor monitor);

    /// In pixels. The player can make it differ from the resolution by dragging the frame.
    Vec2i WindowSize() const { return _windowSize; }
    void SetWindowSize(Vec2i size);

    /// Whether a mode or a resolution has been asked for since the last call.
    bool TakeRequest() { return std::exchange(_requested, false); }

    Signal<Vec2> pointerWarped;

private:
    Monitor _monitor = Monitor::OfSize(kDefaultDesktop);
    WindowMode _mode = WindowMode::Windowed;
    Vec2i _resolution;
    Vec2i _windowSize;
    int _frameCap = 60;
    bool _neverSleeps = false;
    bool _pointerVisible = true;
    bool _requested = false;
};

/// Draws the screen as it is now into a PNG file. Logs an error and returns false if it cannot.
bool SaveScreenshot(const std::filesystem::path& file);

}  // namespace engine
