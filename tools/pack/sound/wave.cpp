/*
 * Holds samples as interleaved floats, mixes them, and moves them to and from files through
 * libsndfile. Mixing may take a sum beyond 1, since the peak is tested only when a wave is
 * written, be it as a clip or as input for sox. Times come in as seconds and are turned into
 * frames at one common rate.
 */
#include "pack/sound/wave.h"

#include <sndfile.hh>

namespace pack {
namespace {

std::size_t FramesIn(double seconds) {
    if (seconds > Wave::kLongestSeconds) {
        throw std::runtime_error(fmt::format("it is longer than {} s", Wave::kLongestSeconds));
    }
    return std::lround(seconds * Wave::kRate);
}

std::vector<float> Doubled(const std::vector<float>& mono) {
    std::vector<float> stereo(2 * mono.size());
    for (std::size_t i = 0; i < stereo.size(); ++i) {
        stereo[i] = mono[i / 2];
    }
    return stereo;
}

}  // namespace

Wave Wave::ReadWav(const std::filesystem::path& file) {
    SndfileHandle wav(file.c_str());
    if (wav.channels() != 1 && wav.channels() != 2) {
        throw std::runtime_error("a sound has one channel or two");
    }
    if (wav.frames() >= kLongestSeconds * kRate) {
        throw std::runtime_error(
            fmt::format("it does not end within {} s; give 'synth' a length", kLongestSeconds));
    }
    Wave wave{wav.channels(), std::vector<float>(wav.frames() * wav.channels())};
    wav.read(wave.samples.data(), std::ssize(wave.samples));
    return wave;
}

void Wave::WriteWav(const std::filesystem::path& file) const {
    Write(file, SF_FORMAT_WAV | SF_FORMAT_FLOAT);
}

void Wave::WriteClip(const std::filesystem::path& file) const {
    // Of 0 (best) to 1; 0.4 is Vorbis's quality 6, about 190 kbit/s for music in stereo.
    constexpr double kVorbisCompression = 0.4;
    // The bound is 8 * 44100 = 352,800 frames, and a clip of just that length is still FLAC.
    if (static_cast<double>(Frames()) <= kLongestLosslessSeconds * kRate) {
        Write(file, SF_FORMAT_FLAC | SF_FORMAT_PCM_16);
    } else {
        Write(file, SF_FORMAT_OGG | SF_FORMAT_VORBIS, kVorbisCompression);
    }
}

void Wave::Write(const std::filesystem::path& file, int format, double compression) const {
    float peak = 0.0f;
    for (const float sample : samples) {
        peak = std::max(peak, std::abs(sample));
    }
    // Also true of a wave without samples.
    if (peak == 0.0f) {
        throw std::runtime_error("it is silent");
    }
    // A peak of 2.0 is reported as 6.0 dB.
    if (peak > 1.0f) {
        throw std::runtime_error(fmt::format("it clips by {:.1f} dB", 20.0f * std::log10(peak)));
    }
    SndfileHandle sound(file.c_str(), SFM_WRITE, format, channels, kRate);
    if (compression > 0.0) {
        sound.command(SFC_SET_COMPRESSION_LEVEL, &compression, sizeof(compression));
    }
    if (sound.write(samples.data(), std::ssize(samples)) != std::ssize(samples)) {
        throw std::runtime_error(fmt::format("cannot write {}", file.string()));
    }
}

void Wave::Add(const Wave& other, double at) {
    // Whichever side is mono is doubled first, so that the samples line up. The call recurs once
    // at most, as the copy has this wave's channels.
    if (other.channels < channels) {
        return Add({channels, Doubled(other.samples)}, at);
    }
    if (channels < other.channels) {
        *this = {other.channels, Doubled(samples)};
    }
    // An index into interleaved samples: 0.5 s in stereo is 22050 * 2 = 44100. The resize fills a
    // gap before it with zeros.
    const std::size_t first = FramesIn(at) * channels;
    samples.resize(std::max(samples.size(), first + other.samples.size()));
    for (std::size_t i = 0; i < other.samples.size(); ++i) {
        samples[first + i] += other.samples[i];
    }
}

void Wave::Wrap(double seconds) {
    // At least one frame, or the modulo below would divide by zero. As the length is a whole
    // number of frames, `i % length` keeps each sample in its channel. With a length of 4, sample
    // 9 is added to sample 1, so a long tail wraps more than once.
    const std::size_t length = std::max<std::size_t>(FramesIn(seconds), 1) * channels;
    for (std::size_t i = length; i < samples.size(); ++i) {
        samples[i % length] += samples[i];
    }
    samples.resize(length);
}

}  // namespace pack
