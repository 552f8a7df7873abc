#pragma once

#include <filesystem>
#include <vector>

namespace pack {

/// A mono or stereo sound in the making. What fails is thrown as a `std::runtime_error`.
struct Wave {
    static constexpr int kRate = 44100;
    static constexpr int kLongestSeconds = 180;

    enum class Precision { Float, SixteenBits };

    static Wave ReadWav(const std::filesystem::path& file);
    void WriteWav(const std::filesystem::path& file, Precision precision) const;
    /// Sixteen bits, losslessly compressed to about a quarter: how the store keeps a clip.
    void WriteFlac(const std::filesystem::path& file) const;

    std::size_t Frames() const { return samples.size() / channels; }

    /// Mixes another in from that time on. This one grows, and turns stereo, as needed.
    void Add(const Wave& other, double at);

    /// Gives it that length exactly, and mixes what rang on beyond it into its beginning.
    void Wrap(double seconds);

    int channels = 1;
    std::vector<float> samples;

private:
    void Write(const std::filesystem::path& file, int format) const;
};

}  // namespace pack
