/*
 * Lets a script check the game's sound by path: whether an event is playing, how loud it is, how
 * often it has played, and a bus's volume. Event verbs look the path up in the SoundLibrary
 * through RequireEvent, then ask the Mixer or read the entry itself.
 */
#include "engine/audio/mixer.h"
#include "engine/audio/sound_bus.h"
#include "playtest/verbs/verbs.h"

namespace playtest {

using namespace engine;

namespace {

const SoundLibrary::Entry& RequireEvent(Play& play, std::string_view path) {
    // Starting here, before the library is fetched, covers each verb that looks up an event;
    // bus_volume does not come this way and starts the game itself.
    play.Start();
    SoundLibrary& library = Service<SoundLibrary>();
    if (const SoundLibrary::Entry* entry = library.Find(path)) {
        return *entry;
    }
    throw std::runtime_error(library.DescribeMissing(path));
}

}  // namespace

void DefineSoundVerbs(Script& script, Play& play) {
    script.Define("playing", [&](const std::string& path) {
        const SoundEvent& event = *RequireEvent(play, path).event;
        return Service<Mixer>().IsPlaying(event);
    });
    script.Define("loudness", [&](const std::string& path) {
        const SoundEvent& event = *RequireEvent(play, path).event;
        return Service<Mixer>().Loudness(event);
    });
    script.Define("play_count",
                  [&](const std::string& path) { return RequireEvent(play, path).playCount; });
    script.Define("bus_volume", [&](const std::string& path) {
        play.Start();
        const SoundBus bus = SoundBus::Find(path);
        // An unknown path gives an invalid bus, not an exception, so it is checked before its
        // volume is read.
        if (!bus.IsValid()) {
            throw std::runtime_error(fmt::format("there is no bus '{}'", path));
        }
        return bus.Volume();
    });
}

}  // namespace playtest
