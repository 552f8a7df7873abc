#pragma once

#include <future>
#include <memory>
#include <vector>

#include <AL/alc.h>

namespace engine {
struct SoundClip;
}

namespace engine::al {

class Voice;

/// An open output, and the voices that sound on it. There is one at a time.
class Device {
public:
    /// A sound server can take long to answer. The result is null if there is no device.
    static std::future<std::unique_ptr<Device>> OpenSpeakers();

    /// Stereo. Throws if the library cannot do it.
    static std::unique_ptr<Device> OpenLoopback(int rate);

    ~Device();

    /// Null while all voices are busy. The device keeps its share until the voice is over.
    std::shared_ptr<Voice> AddVoice(std::shared_ptr<const SoundClip> clip, double from,
                                    bool looping);

    void Update(float seconds);

    /// For the loopback device only.
    std::vector<float> Render(int frames);

private:
    Device(ALCdevice* device, ALCcontext* context) : _device(device), _context(context) {}

    static std::unique_ptr<Device> Adopt(ALCdevice* device, std::vector<ALCint> attributes);

    ALCdevice* _device;
    ALCcontext* _context;
    std::vector<std::shared_ptr<Voice>> _voices;
};

}  // namespace engine::al
