#include "engine/audio/al/voice.h"

#include <AL/alext.h>

#include "engine/math/scalar.h"

namespace engine::al {
namespace {

constexpr int kChunkFrames = 16384;
constexpr int kChunkCount = 8;

/// A start decodes this many chunks only, and so does each later frame.
constexpr int kChunksPerUpdate = 2;

/// The device ramps to a new gain during its next mix, which has come by then.
constexpr float kCutSeconds = 0.1f;

/// Where the device takes its two speakers to stand.
constexpr float kSpeakerAngle = 30.0f * kDegreesToRadians;

}  // namespace

Voice::Voice(ALuint source, std::shared_ptr<const SoundClip> clip, double from, bool looping)
    : _source(source),
      _clip(std::move(clip)),
      _decoder(_clip->bytes),
      _buffers(kChunkCount),
      _looping(looping) {
    alGenBuffers(kChunkCount, _buffers.data());
    _idleBuffers = _buffers;
    _decoder.Seek(from);
    alSourcei(_source, AL_DIRECT_CHANNELS_SOFT, _decoder.Channels() == 2);
}

Voice::~Voice() {
    alDeleteSources(1, &_source);
    alDeleteBuffers(kChunkCount, _buffers.data());
}

void Voice::Set(float gain, float pitch, float pan) {
    alSourcef(_source, AL_GAIN, gain);
    alSourcef(_source, AL_PITCH, pitch);
    const float angle = pan * kSpeakerAngle;
    alSource3f(_source, AL_POSITION, std::sin(angle), 0.0f, -std::cos(angle));
}

void Voice::Cut() {
    alSourcef(_source, AL_GAIN, 0.0f);
    _cutLeft = kCutSeconds;
}

void Voice::Update(float seconds) {
    if (_cutLeft) {
        _over = (*_cutLeft -= seconds) <= 0.0f;
        return;
    }
    // Asked first: a source that stops in between would play its old chunks again.
    const bool wasPlaying = SourceValue(AL_SOURCE_STATE) == AL_PLAYING;
    ReclaimBuffers();
    for (int i = 0; i < kChunksPerUpdate && QueueChunk(); ++i) {
    }
    _over = _idleBuffers.size() == _buffers.size();
    if (!wasPlaying && !_over) {
        alSourcePlay(_source);
    }
}

void Voice::ReclaimBuffers() {
    for (int count = SourceValue(AL_BUFFERS_PROCESSED); count > 0; --count) {
        alSourceUnqueueBuffers(_source, 1, &_idleBuffers.emplace_back());
    }
}

bool Voice::QueueChunk() {
    if (_idleBuffers.empty()) {
        return false;
    }
    std::vector<float> samples(kChunkFrames * _decoder.Channels());
    std::size_t count = _decoder.Read(samples);
    for (std::size_t more = 1; _looping && more > 0 && count < samples.size(); count += more) {
        _decoder.Seek(0.0);
        more = _decoder.Read(std::span(samples).subspan(count));
    }
    if (count == 0) {
        return false;
    }
    const ALenum format =
        _decoder.Channels() == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32;
    alBufferData(_idleBuffers.back(), format, samples.data(),
                 static_cast<ALsizei>(count * sizeof(float)), _decoder.Rate());
    alSourceQueueBuffers(_source, 1, &_idleBuffers.back());
    _idleBuffers.pop_back();
    return true;
}

int Voice::SourceValue(ALenum name) const {
    ALint value = 0;
    alGetSourcei(_source, name, &value);
    return value;
}

}  // namespace engine::al
