#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/object/component.h"

namespace engine {

/// A started routine, with all that it is awaiting.
struct detail::RunningRoutine {
    Pin<Component> host;
    std::optional<Routine> outermost;
    Routine::Handle innermost;
    Wait wait;
    std::int64_t waitingSinceFrame = 0;
    bool executing = false;
    bool stopped = false;

    /// Frees the frames, unless they are executing: then they go at their next wait.
    void Stop();
};

/// The service that resumes routines, in the order they were started.
class RoutineScheduler {
public:
    RoutineHandle Start(Component& host, Routine routine);
    void StopAll(const Component& host);

    void ResumeAfterUpdate() { ResumeDue(false); }
    void ResumeAtEndOfFrame() { ResumeDue(true); }

    int RunningCount() const;

private:
    void ResumeDue(bool endOfFrame);
    static void Resume(detail::RunningRoutine& run);

    std::vector<std::shared_ptr<detail::RunningRoutine>> _runs;
};

}  // namespace engine
