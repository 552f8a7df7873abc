#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include <sndfile.h>

namespace engine::al {

/// Reads the samples of a sound file that lies in memory.
class Decoder {
public:
    /// Throws unless it is a mono or stereo sound of some length. The bytes must outlive it.
    explicit Decoder(std::string_view bytes);
    ~Decoder();
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;

    int Channels() const { return _info.channels; }
    int Rate() const { return _info.samplerate; }
    double Seconds() const { return static_cast<double>(_info.frames) / Rate(); }

    void Seek(double seconds);

    /// Returns how many samples it has filled in: fewer than all only at the end.
    std::size_t Read(std::span<float> samples);

private:
    std::string_view _bytes;
    sf_count_t _offset = 0;
    SF_INFO _info{};
    SNDFILE* _file = nullptr;
};

}  // namespace engine::al
