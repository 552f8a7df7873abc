#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/sound_event.h"
#include "engine/math/hash.h"

namespace engine {

/// The service that knows the events of all banks. Clips load when they are first played.
class SoundLibrary {
public:
    struct Entry {
        std::shared_ptr<const SoundEvent> event;
        int playCount = 0;
        int lastPick = -1;
    };

    SoundLibrary();

    bool IsEmpty() const { return _entries.empty(); }

    /// Null if there is none. An entry lasts for the run.
    Entry* Find(std::string_view eventPath);

    /// For a report: says that there is no such event, and names the nearest one.
    std::string DescribeMissing(std::string_view eventPath) const;

private:
    StringMap<Entry> _entries;
};

/// For the `Check` of a type that names an event: while content is being checked, says what is
/// wrong with the path. An empty one is fine.
std::string CheckSoundEvent(std::string_view eventPath);

}  // namespace engine
