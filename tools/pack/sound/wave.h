#pragma once

#include <filesystem>
#include <vector>

namespace pack {

/// A mono or stereo sound in the making. What fails is thrown as a `std::runtime_error`.
struct Wave {
    static constexpr int kRate = 44100;
    static constexpr int kLongestSeconds = 180;

    /// Longer clips are music or ambience, which stay in memory the whole time that they play.
    static constexpr double kLongestLosslessSeconds = 8.0;

    /// Also reads what `WriteClip` writes.
    static Wave ReadWav(const std::filesystem::path& file);
    /// In floats, as sox reads them.
    void WriteWav(const std::filesystem::path& file) const;
    /// How the store keeps a clip: up to `kLongestLosslessSeconds` as sixteen-bit FLAC, about a
    /// quarter of the floats; a longer one as Ogg Vorbis of high quality, a quarter of that again.
    void WriteClip(const std::filesystem::path& file) const;

    std::size_t Frames() const { return samples.size() / channels; }

    /// Mixes another in from that time on. This one grows, and turns stereo, as needed.
    void Add(const Wave& other, double at);

    /// Gives it that length exactly, and mixes what rang on beyond it into its beginning.
    void Wrap(double seconds);

    int channels = 1;
    std::vector<float> samples;

private:
    void Write(const std::filesystem::path& file, int format, double compression = 0.0) const;
};

}  // namespace pack
