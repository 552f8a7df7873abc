/*
 * Loads banks of events from YAML and checks their values. The bank's one bus is resolved to an
 * index first, and each event is then read and given that index. Faults are reported through the
 * reader and loading goes on, so an event with a bad path is still stored.
 */
#include "engine/audio/sound_event.h"

#include "engine/math/hash.h"
#include "engine/object/describe.h"

namespace engine {
namespace {

constexpr std::string_view kEventPrefix = "event:/";

/// The file that defines each event, to notice one that two banks have.
struct EventHomes {
    StringMap<std::string> files;
};

int ReadBus(Reader& reader, const Node& bank) {
    std::string path;
    if (!reader.ReadRequired(bank, "bus", path)) {
        return BusTree::kNone;
    }
    const Node& node = *bank.Find("bus");
    // The mixer loads its tree from the same path, which is what makes an index found here fit its
    // list of volumes.
    const auto tree = Resources().Load<BusTree>(BusTree::kPath);
    if (!tree) {
        reader.Error(node, "there are no buses without {}{}", BusTree::kPath, BusTree::kExtension);
        return BusTree::kNone;
    }
    const int bus = tree->IndexOf(path);
    if (bus == BusTree::kNone) {
        reader.Error(node, "{}", tree->DescribeMissing(path));
    }
    return bus;
}

void ClaimEventPath(Reader& reader, const Node& entry) {
    if (!entry.key.starts_with(kEventPrefix)) {
        reader.Error(entry, "the path '{}' must begin with '{}'", entry.key, kEventPrefix);
    }
    // An existing entry is kept, so the first file to claim a path remains its home. Loading that
    // file again finds its own name and reports nothing.
    const auto home = Service<EventHomes>().files.emplace(entry.key, reader.File()).first;
    if (home->second != reader.File()) {
        reader.Error(entry, "'{}' is in {} already", entry.key, home->second);
    }
}

}  // namespace

void SoundParameter::Describe(Type<SoundParameter>& type) {
    type.Field("initial", &SoundParameter::initial)
        .Field("volume", &SoundParameter::volume)
        .Field("pitch", &SoundParameter::pitch);
}

void SoundEvent::Describe(Type<SoundEvent>& type) {
    type.Field("clips", &SoundEvent::clips)
        .Field("loop", &SoundEvent::loop)
        .Field("ending", &SoundEvent::ending)
        .Field("volume", &SoundEvent::volume)
        .Field("pitch", &SoundEvent::pitch)
        .Field("pitchVariation", &SoundEvent::pitchVariation)
        .Field("fadeOut", &SoundEvent::fadeOut)
        .Field("range", &SoundEvent::range)
        .Field("parameters", &SoundEvent::parameters)
        .Check(&SoundEvent::Check);
}

std::string SoundEvent::Check() const {
    if (clips.empty()) {
        return "an event needs 'clips'";
    }
    if (volume < 0.0f || volume > 1.0f) {
        return "'volume' must lie between 0 and 1";
    }
    // Keeps each start's pitch above 0: a pitch of 1 with a variation of 0.2 goes down to 0.8,
    // while equal values could reach 0.
    if (pitchVariation < 0.0f || pitch <= pitchVariation) {
        return "'pitch' must be above 'pitchVariation', which cannot be negative";
    }
    if (fadeOut < 0.0f) {
        return "'fadeOut' cannot be negative";
    }
    // The two must differ, because the fade over distance divides by their difference. The far one
    // is also the divisor for the pan, and this keeps it above 0.
    if (range && (range->x < 0.0f || range->y <= range->x)) {
        return "'range' is two distances, the nearer one first";
    }
    // An ending is reached only by a cue, which does nothing on a sound that is not looping.
    if (!loop && !ending.Path().empty()) {
        return "only a loop can have an 'ending'";
    }
    return "";
}

std::shared_ptr<SoundBank> SoundBank::Load(ResourceFile& file) {
    auto bank = std::make_shared<SoundBank>();
    Reader& reader = file.reader;
    const Node root = file.ParseYaml();
    if (!reader.ExpectMap(root, {"bus", "events"})) {
        // An empty bank, not null.
        return bank;
    }
    const int bus = ReadBus(reader, root);
    if (const Node* events = root.Find("events"); events && reader.ExpectMap(*events)) {
        for (const Node& entry : events->items) {
            ClaimEventPath(reader, entry);
            SoundEvent& event = bank->events[entry.key];
            reader.Read(entry, event);
            // The bus is no field of the event in the file. If the bank's bus was not found this
            // is kNone, and the events play without a fader.
            event.bus = bus;
        }
    }
    return bank;
}

}  // namespace engine
