#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

#include "engine/host/game_info.h"
#include "engine/host/log_file.h"
#include "engine/host/platform.h"
#include "engine/object/application.h"

namespace engine {

struct LogEntry;

namespace sdl {
class EventPump;
class Library;
class Window;
}  // namespace sdl

enum class Presentation {
    Window,          ///< Every frame is shown, in step with the monitor.
    UnsyncedWindow,  ///< Every frame is shown as soon as it is drawn.
    Headless,        ///< Needs no display, draws only on request and hears only `VirtualDevices`.
};

/// The store that the build puts beside the programs.
std::filesystem::path StoreBesideProgram();

/// Shows a warning, an error or an exception on the terminal.
void PrintComplaint(const LogEntry& entry);

struct RunSettings {
    std::filesystem::path store = StoreBesideProgram();
    Machine machine;
    std::uint64_t seed = 0;
    Vec2i headlessDesktop = Display::kDefaultDesktop;

    /// Gets every line of the log, as the log file does.
    std::function<void(const LogEntry&)> onLog = PrintComplaint;
};

/// Gives an `Application` its window, its devices and its platform, and steps it. What keeps the
/// game from starting is thrown as a `std::runtime_error` with one line for the player.
class Host {
public:
    Host(const GameInfo& game, Presentation presentation);
    ~Host();

    /// Ends the present run and starts an application with an empty scene.
    void BeginRun(const RunSettings& settings = {});
    void EndRun();
    bool IsRunning() const { return _application.has_value(); }

    /// Loads a level at once, before the run's first frame.
    void EnterLevel(std::string_view name);

    /// Reads the devices, runs one frame of that length and presents it. It never sleeps. Called
    /// frame after frame with no time to spare, it shows each one as the next first draws on the
    /// window.
    void RunFrame(float seconds);

    /// Runs frames in real time, under the frame cap, until the application quits.
    void RunUntilQuit();

private:
    void StartLog(const RunSettings& settings);
    void SetUpDisplay(const RunSettings& settings);
    void Present();

    GameInfo _game;
    bool _headless;
    /// Whether the frames run flat out, with no time to spare under the cap: then the one just
    /// drawn is shown only as the next one needs the window, and the driver fills its pixels
    /// meanwhile; otherwise it is shown at once.
    bool _flatOut = true;

    // Each needs those above it until its own end.
    std::unique_ptr<sdl::Library> _library;
    std::unique_ptr<sdl::Window> _window;
    std::unique_ptr<sdl::EventPump> _events;
    std::optional<LogFile> _logFile;
    std::optional<Application> _application;
};

/// Plays the game in a window on this machine, and gives the process's exit code.
int RunGame(const GameInfo& game);

}  // namespace engine
