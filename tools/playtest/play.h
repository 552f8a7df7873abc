#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/host/host.h"
#include "engine/host/virtual_devices.h"
#include "playtest/log_watch.h"
#include "playtest/options.h"

namespace playtest {

/// The game under a script's hands: runs on one save folder, stepped by a fixed clock. Whatever
/// fails the play is thrown as a `std::exception`.
///
/// A run starts only when the script first needs it, so that the script can set the stage before.
class Play {
public:
    static constexpr int kFramesPerSecond = 60;

    Play(const engine::GameInfo& game, const Options& options);

    // The stage. The first four throw while a run is under way.

    void SetFirstLevel(std::string level);
    /// Calls `prepare` in the next run only, once its first level has woken, after those given
    /// before it.
    void PrepareNextRun(std::function<void()> prepare);
    void SetLanguage(engine::SystemLanguage language);
    /// Without one, every web page that the game opens fails to show.
    void SetBrowser(bool available);
    void SetDesktopSize(engine::Vec2i size);
    void SetTimeLimit(float seconds) { _timeLimit = seconds; }
    bool IsPhone() const { return _settings.machine.isPhone; }
    const std::filesystem::path& DataFolder() const { return _settings.machine.dataFolder; }

    /// What the disk does with writes, in this run and the later ones.
    enum class DiskState { Works, Full, ReadOnly };
    void SetDisk(DiskState state) { _disk = state; }

    /// Starts a run and steps its first frame, unless one is under way.
    void Start();
    void EndRun();
    bool IsRunning() const { return _host.IsRunning(); }

    /// Once the game has quit, only the clock goes on.
    void Step(int frames = 1);

    /// Works the devices of a running game, and steps the frame that hears of it.
    void Perform(const std::function<void(engine::VirtualDevices&)>& gesture);

    /// Game time, over all runs.
    float Seconds() const { return static_cast<float>(_frames) / kFramesPerSecond; }

    /// A game that quits without the script ever hearing so from this call fails the play.
    bool HasQuit();

    /// Ends the last run, and checks what can only be checked then.
    void Finish();

    const engine::VirtualDevices& Hands() const { return _devices; }
    LogWatch& Log() { return _log; }

    engine::Signal<> stepped;

private:
    void RequireNoRun(std::string_view what) const;
    void CheckProgress() const;

    std::string _firstLevel;
    std::vector<std::function<void()>> _prepareRun;
    engine::RunSettings _settings;
    float _timeLimit = 600.0f;
    DiskState _disk = DiskState::Works;
    int _frames = 0;
    bool _quitWasNoticed = false;

    // The host writes to these until its end.
    std::optional<engine::TemporaryFolder> _temporaryData;
    LogWatch _log;

    engine::Host _host;
    engine::VirtualDevices _devices;
};

}  // namespace playtest
