/*
 * Gathers the events of every listed sound bank into one map by path and answers lookups from it.
 * The constructor fills the map, and `CheckSoundEvent` turns a failed `Find` into the message that
 * `DescribeMissing` builds.
 */
#include "engine/audio/sound_library.h"

namespace engine {

SoundLibrary::SoundLibrary() {
    for (const std::string& path : Resources().List<SoundBank>()) {
        if (const auto bank = Resources().Load<SoundBank>(path)) {
            for (const auto& [eventPath, event] : bank->events) {
                // This pointer shares ownership of the bank but points at one event inside it, so
                // the event lives as long as its entry. If two banks have the same path, the one
                // listed later wins.
                _entries[eventPath].event = {bank, &event};
            }
        }
    }
}

SoundLibrary::Entry* SoundLibrary::Find(std::string_view eventPath) {
    const auto found = _entries.find(eventPath);
    return found == _entries.end() ? nullptr : &found->second;
}

std::string SoundLibrary::DescribeMissing(std::string_view eventPath) const {
    std::vector<std::string_view> known;
    for (const auto& [path, entry] : _entries) {
        known.push_back(path);
    }
    return fmt::format("there is no sound event '{}'{}", eventPath, SuggestName(eventPath, known));
}

std::string CheckSoundEvent(std::string_view eventPath) {
    if (eventPath.empty() || !Resources().IsChecking()) {
        return "";
    }
    SoundLibrary& library = Service<SoundLibrary>();
    return library.Find(eventPath) ? "" : library.DescribeMissing(eventPath);
}

}  // namespace engine
