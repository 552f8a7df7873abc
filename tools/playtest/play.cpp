/*
 * Drives a headless game through one or more runs, frame by frame. What is set beforehand gathers
 * in `_settings` and `_prepareRun`, and `Start` puts it to use; stepping and gestures call `Start`
 * themselves, so the first of them begins the run. Each frame advances the clock, is checked for
 * failures and is then announced through `stepped`. The frame count, the log and the data folder
 * carry over from run to run.
 */
#include "playtest/play.h"

#include <cerrno>
#include <stdexcept>

#include <fcntl.h>

#include "engine/host/atomic_file.h"

namespace playtest {

using engine::Application;
using engine::Service;

namespace {

/// Fails the writes that a full disk or a folder that is only read would fail.
class PlayDisk final : public engine::Disk {
public:
    // Keeps a reference, so a change by `SetDisk` also reaches the run under way.
    explicit PlayDisk(const Play::DiskState& state) : _state(state) {}

    int Open(const std::filesystem::path& path, int flags) override {
        // `O_CREAT` counts as writing whatever the access mode, because it can add a file. Plain
        // reads still go through.
        const bool writes = (flags & (O_WRONLY | O_RDWR | O_CREAT)) != 0;
        return writes && _state == Play::DiskState::ReadOnly ? Refuse(EROFS)
                                                             : Disk::Open(path, flags);
    }
    std::ptrdiff_t Write(int descriptor, std::string_view bytes) override {
        return _state == Play::DiskState::Full ? Refuse(ENOSPC) : Disk::Write(descriptor, bytes);
    }

private:
    static int Refuse(int error) {
        // Fails as the system calls do, with -1 and the reason in `errno`.
        errno = error;
        return -1;
    }

    const Play::DiskState& _state;  ///< The play's, which outlives every run.
};

}  // namespace

Play::Play(const engine::GameInfo& game, const Options& options)
    : _firstLevel(game.firstLevel),
      _settings{.store = options.content,
                .machine = {.dataFolder = options.data, .isPhone = options.phone},
                .seed = options.seed,
                .onLog = [this](const engine::LogEntry& entry) { _log.Add(entry); }},
      _host(game, engine::Presentation::Headless) {
    if (options.data.empty()) {
        _settings.machine.dataFolder = _temporaryData.emplace().Path();
    }
}

void Play::SetFirstLevel(std::string level) {
    RequireNoRun("the first level");
    _firstLevel = std::move(level);
}

void Play::PrepareNextRun(std::function<void()> prepare) {
    RequireNoRun("the first level");
    _prepareRun.push_back(std::move(prepare));
}

void Play::SetLanguage(engine::SystemLanguage language) {
    RequireNoRun("the system's language");
    _settings.machine.language = language;
}

void Play::SetBrowser(bool available) {
    RequireNoRun("the browser");
    _settings.machine.browser = nullptr;
    if (!available) {
        _settings.machine.browser = [](const std::string&) { return false; };
    }
}

void Play::SetDesktopSize(engine::Vec2i size) {
    _settings.headlessDesktop = size;
    // The settings serve only later runs, so a run under way has to be told directly.
    if (IsRunning()) {
        Service<engine::Display>().SetMonitor(engine::Monitor::OfSize(size));
    }
}

void Play::Start() {
    if (IsRunning()) {
        return;
    }
    _quitWasNoticed = false;
    _log.BeginRun();
    _host.BeginRun(_settings);
    // Comes after `BeginRun`, which makes the run's application, and before the level, so that the
    // level already meets this disk.
    Application::Current().Provide<engine::Disk, PlayDisk>(_disk);
    _host.EnterLevel(_firstLevel);
    // The queue is emptied before the first call, so no preparation is repeated in a later run,
    // even if one throws.
    for (const auto& prepare : std::exchange(_prepareRun, {})) {
        prepare();
    }
    // `Step` calls `Start` again, which returns at once because the run is now under way.
    Step();
}

void Play::EndRun() {
    // Checked on both sides of the end, since ending the run can itself log an error. The question
    // about quitting needs the application, and so comes before `EndRun`.
    CheckProgress();
    if (IsRunning() && Application::Current().HasQuit() && !_quitWasNoticed) {
        throw std::runtime_error("the game has quit, and the script did not ask has_quit()");
    }
    _host.EndRun();
    CheckProgress();
}

void Play::Step(int frames) {
    // The run's first frame comes on top of those asked for: `Step(3)` without a run steps four.
    Start();
    for (int i = 0; i < frames; ++i) {
        if (!Application::Current().HasQuit()) {
            _host.RunFrame(1.0f / kFramesPerSecond);
        }
        // Counts even after the game has quit, so a script that waits for something still reaches
        // the time limit.
        ++_frames;
        CheckProgress();
        stepped.Emit();
    }
}

void Play::Perform(const std::function<void(engine::VirtualDevices&)>& gesture) {
    Start();
    gesture(_devices);
    Step();
}

bool Play::HasQuit() {
    Start();
    _quitWasNoticed = Application::Current().HasQuit();
    return _quitWasNoticed;
}

void Play::Finish() {
    // A script that never stepped a frame still gets one run. The count spans all runs, so nothing
    // is started anew after an earlier one has ended.
    if (_frames == 0) {
        Start();
    }
    // Before the run ends, so that there is still a screen to take a picture of.
    if (const std::optional<std::string> missing = _log.MissingError()) {
        throw std::runtime_error(fmt::format("the expected error '{}' never came", *missing));
    }
    EndRun();
}

void Play::RequireNoRun(std::string_view what) const {
    if (IsRunning()) {
        throw std::logic_error(
            fmt::format("{} can be chosen only at the top or right after restart()", what));
    }
}

/// Both failures last, so a script that catches one still fails.
void Play::CheckProgress() const {
    if (const std::optional<std::string>& line = _log.UnexpectedError()) {
        throw std::runtime_error(fmt::format("the log has an unexpected {}", *line));
    }
    // At the default limit of 600 s, frame 36000 still passes and frame 36001 throws.
    if (Seconds() > _timeLimit) {
        throw std::runtime_error(fmt::format("timed out: the play is over {} s long", _timeLimit));
    }
}

}  // namespace playtest
