/*
 * Keeps the playbacks by id and moves them on once per audio phase. Each step takes over a device
 * that has finished opening, advances the playbacks, sends them to the device if there is one,
 * drops the spent ones and then updates the device. Ids count up from 1, which leaves 0 for no
 * playback.
 */
#include "engine/audio/mixer.h"

#include "engine/audio/al/device.h"
#include "engine/audio/sound_listener.h"
#include "engine/object/log.h"
#include "engine/object/transform.h"

namespace engine {
namespace {

bool IsSpent(const Playback& playback) {
    // Both halves matter: an unreleased playback stays after its sound ends so that it can start
    // again, and a released one stays until it falls silent.
    return playback.released && !playback.IsPlaying();
}

}  // namespace

Mixer::Mixer() : _busTree(Resources().Load<BusTree>(BusTree::kPath)) {
    Service<SoundLibrary>();
    // Runs parallel to the tree's buses, so a bus index works for both. Without a tree it is
    // empty.
    _busVolumes.resize(_busTree ? _busTree->buses.size() : 0, 1.0f);
    Application::Current().AddSystem(Phase::Audio, [this] { Step(); });
}

Mixer::~Mixer() = default;

void Mixer::OpenSpeakers() {
    _opening = al::Device::OpenSpeakers();
}

void Mixer::OpenLoopback() {
    _device = al::Device::OpenLoopback(kLoopbackRate);
}

std::vector<float> Mixer::Record(int frames) {
    if (!_device) {
        throw std::logic_error("only the loopback device can be recorded");
    }
    return _device->Render(frames);
}

std::uint64_t Mixer::CreatePlayback(std::string_view eventPath) {
    SoundLibrary& library = Service<SoundLibrary>();
    if (SoundLibrary::Entry* entry = library.Find(eventPath)) {
        _playbacks.emplace(++_lastId, *entry);
        return _lastId;
    }
    if (!library.IsEmpty() && IsFirstMiss(eventPath)) {
        LogWarning("{}", library.DescribeMissing(eventPath));
    }
    return 0;
}

Playback* Mixer::FindPlayback(std::uint64_t id) {
    const auto found = _playbacks.find(id);
    // A spent playback is hidden at once, even though it stays in the map until the next step
    // erases it.
    return found == _playbacks.end() || IsSpent(found->second) ? nullptr : &found->second;
}

bool Mixer::IsPlaying(const SoundEvent& event) const {
    return std::ranges::any_of(_playbacks, [&](const auto& entry) {
        return &entry.second.Event() == &event && entry.second.IsPlaying();
    });
}

float Mixer::Loudness(const SoundEvent& event) const {
    float loudest = 0.0f;
    for (const auto& [id, playback] : _playbacks) {
        if (&playback.Event() == &event) {
            loudest = std::max(loudest, playback.Loudness(Ear()));
        }
    }
    return loudest * BusGain(event.bus);
}

int Mixer::FindBus(std::string_view path) {
    if (!_busTree) {
        return BusTree::kNone;
    }
    const int bus = _busTree->IndexOf(path);
    if (bus == BusTree::kNone && IsFirstMiss(path)) {
        LogWarning("{}", _busTree->DescribeMissing(path));
    }
    return bus;
}

void Mixer::AddListener(Ref<SoundListener> listener) {
    _listeners.push_back(listener);
}

void Mixer::RemoveListener(Ref<SoundListener> listener) {
    std::erase(_listeners, listener);
}

void Mixer::Step() {
    TakeOpenedDevice();
    const std::optional<Vec2> ear = Ear();
    for (auto& [id, playback] : _playbacks) {
        playback.Advance(Time::UnscaledDelta());
        if (_device) {
            playback.SendTo(*_device, BusGain(playback.Event().bus), ear);
        }
    }
    std::erase_if(_playbacks, [](const auto& entry) { return IsSpent(entry.second); });
    // Comes after the loop, so that a voice added there has its gain, pitch and pan before it
    // first sounds.
    if (_device) {
        _device->Update(Time::UnscaledDelta());
    }
}

void Mixer::TakeOpenedDevice() {
    // The zero wait only polls, so a slow open never holds up a frame. Taking the result leaves
    // the future invalid, and the branch runs once per opening.
    if (_opening.valid() &&
        _opening.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        _device = _opening.get();
        LogInfo("{}", _device ? "the audio device is open" : "there is no audio device");
    }
}

float Mixer::BusGain(int bus) const {
    // Multiplies up to the root: a bus at 0.5 under one at 0.8 gives 0.4. An event without a bus
    // gets 1.
    return bus == BusTree::kNone ? 1.0f : _busVolumes[bus] * BusGain(_busTree->buses[bus].parent);
}

std::optional<Vec2> Mixer::Ear() const {
    if (_listeners.empty()) {
        return std::nullopt;
    }
    // The listener added last is the ear; when it is removed, the one before it takes over again.
    return Vec2(_listeners.back()->GetTransform().Position());
}

bool Mixer::IsFirstMiss(std::string_view path) {
    return _missed.emplace(path).second;
}

}  // namespace engine
