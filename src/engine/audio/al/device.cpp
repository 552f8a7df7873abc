/*
 * Opens an OpenAL device, either the speakers or a loopback that renders into memory, and owns the
 * voices that play on it. Both ways pass through `Adopt`, which creates the context and makes it
 * current, as the voices need. `Update` then advances the voices and lets go of those that are
 * over.
 */
#include "engine/audio/al/device.h"

#include <cstdlib>

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <dlfcn.h>

#include "engine/audio/al/voice.h"

namespace engine::al {
namespace {

constexpr int kMostVoices = 128;

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

/// Having no sound card is no fault, but the libraries would fill the terminal with it. Whoever
/// wants to read that sets the log level.
void HushLibraries() {
    constexpr char kLogLevel[] = "ALSOFT_LOGLEVEL";
    if (std::getenv(kLogLevel)) {
        return;
    }
    setenv(kLogLevel, "0", 0);
    // Looked up at run time, so the program also starts where ALSA is not installed. The library
    // stays open, which keeps the handler in place.
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY);
    if (void* setHandler = alsa ? dlsym(alsa, "snd_lib_error_set_handler") : nullptr) {
        reinterpret_cast<int (*)(decltype(&IgnoreAlsaError))>(setHandler)(IgnoreAlsaError);
    }
}

}  // namespace

std::future<std::unique_ptr<Device>> Device::OpenSpeakers() {
    // Changes the environment, so it runs before the thread starts and before OpenAL reads the
    // variable.
    HushLibraries();
    return std::async(std::launch::async, [] { return Adopt(alcOpenDevice(nullptr), {}); });
}

std::unique_ptr<Device> Device::OpenLoopback(int rate) {
    // Pairs of name and value without the closing 0, which `Adopt` appends.
    std::unique_ptr<Device> device = Adopt(alcLoopbackOpenDeviceSOFT(nullptr),
                                           {ALC_FREQUENCY, rate, ALC_FORMAT_CHANNELS_SOFT,
                                            ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT});
    if (!device) {
        throw std::runtime_error("cannot open the loopback audio device");
    }
    return device;
}

Device::~Device() {
    // The voices go while their context is still current, and the context must no longer be
    // current when it is destroyed.
    _voices.clear();
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(_context);
    alcCloseDevice(_device);
}

std::shared_ptr<Voice> Device::AddVoice(std::shared_ptr<const SoundClip> clip, double from,
                                        bool looping) {
    ALuint source = 0;
    // At the limit, or if OpenAL has no source left, `source` stays 0 and the caller gets no
    // voice.
    if (_voices.size() < kMostVoices) {
        alGenSources(1, &source);
    }
    if (source == 0) {
        return nullptr;
    }
    return _voices.emplace_back(std::make_shared<Voice>(source, std::move(clip), from, looping));
}

void Device::Update(float seconds) {
    for (const std::shared_ptr<Voice>& voice : _voices) {
        voice->Update(seconds);
    }
    std::erase_if(_voices, [](const std::shared_ptr<Voice>& voice) { return voice->IsOver(); });
}

std::vector<float> Device::Render(int frames) {
    // Two samples per frame, in the stereo float format that `OpenLoopback` asks for: 480 frames
    // give 960 samples.
    std::vector<float> samples(2 * frames);
    alcRenderSamplesSOFT(_device, samples.data(), frames);
    return samples;
}

// Takes over the device: it is closed here if no context can be made. Null in gives null out, so a
// failed open needs no check before the call.
std::unique_ptr<Device> Device::Adopt(ALCdevice* device, std::vector<ALCint> attributes) {
    if (!device) {
        return nullptr;
    }
    // Plain panning: a filter for headphones would colour every sound.
    attributes.insert(attributes.end(), {ALC_HRTF_SOFT, ALC_FALSE, 0});
    ALCcontext* context = alcCreateContext(device, attributes.data());
    if (!context) {
        alcCloseDevice(device);
        return nullptr;
    }
    alcMakeContextCurrent(context);
    return std::unique_ptr<Device>(new Device(device, context));
}

}  // namespace engine::al
