#pragma once

#include <cstdint>
#include <future>
#include <map>
#include <memory>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/audio/playback.h"
#include "engine/object/ref.h"

namespace engine {

class SoundListener;

/// The service behind the handles of instances and buses, which are what game code uses. It is
/// silent until it is given a device.
///
/// A path that leads nowhere is reported once, unless the store has no banks or no buses at all.
class Mixer {
public:
    static constexpr int kLoopbackRate = 44100;

    Mixer();
    ~Mixer();

    /// Opens the system's device in the background. Sounds that are under way join in once it is
    /// ready; if there is none, they go on unheard.
    void OpenSpeakers();

    /// Opens a device that mixes only on request: `Record` gives the next samples, left and right
    /// by turns.
    void OpenLoopback();
    std::vector<float> Record(int frames);

    /// 0 for a path that no bank has.
    std::uint64_t CreatePlayback(std::string_view eventPath);
    /// Null once it is freed. For use on the spot.
    Playback* FindPlayback(std::uint64_t id);
    std::size_t PlaybackCount() const { return _playbacks.size(); }

    bool IsPlaying(const SoundEvent& event) const;
    /// Of its loudest instance, with fades, distance and buses.
    float Loudness(const SoundEvent& event) const;

    int FindBus(std::string_view path);
    float BusVolume(int bus) const { return _busVolumes.at(bus); }
    void SetBusVolume(int bus, float volume) { _busVolumes.at(bus) = volume; }

    void AddListener(Ref<SoundListener> listener);
    void RemoveListener(Ref<SoundListener> listener);

private:
    void Step();
    void TakeOpenedDevice();
    float BusGain(int bus) const;
    std::optional<Vec2> Ear() const;
    bool IsFirstMiss(std::string_view path);

    std::shared_ptr<const BusTree> _busTree;
    std::vector<float> _busVolumes;
    std::vector<Ref<SoundListener>> _listeners;
    std::unordered_set<std::string> _missed;

    // Playbacks share voices with the device, and so must end before it.
    std::future<std::unique_ptr<al::Device>> _opening;
    std::unique_ptr<al::Device> _device;
    std::map<std::uint64_t, Playback> _playbacks;
    std::uint64_t _lastId = 0;
};

}  // namespace engine
