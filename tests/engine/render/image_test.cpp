/*
 * Checks how images are written to and read from PNG, how they are flattened and shrunk, and how
 * broken resource files are reported. PNG stores its top row first while Image keeps its bottom
 * row first, so the reading tests check that flip along with the pixels. Chunk and zlib build PNG
 * files by hand, to reach filters and chunk layouts that the image's own writer need not produce.
 */
#include <zlib.h>

#include "engine/render/material.h"
#include "support/render_test.h"

namespace engine {
namespace {

using ImageTest = EngineTest;

TEST_F(ImageTest, SurvivesPngAndRefusesWhatIsNone) {
    Image image({3, 2});
    image.SetPixel({2, 0}, Color::FromRgba(0x10203040));
    const std::string png = image.ToPng();
    EXPECT_THAT(Image::FromPng(png)->Bytes(), testing::ElementsAreArray(image.Bytes()));
    EXPECT_FALSE(Image::FromPng(png.substr(0, png.size() / 2)));
    EXPECT_FALSE(Image::FromPng("GIF89a"));
    // Columns run from 0 to 2, so 3 is the first one outside.
    EXPECT_THROW(image.Pixel({3, 0}), std::out_of_range);
}

TEST_F(ImageTest, ReadsAPngInStripsFromTheTop) {
    Image image({2, 5});
    for (int y = 0; y < 5; ++y) {
        // The factor reaches 5 at most, which gives 0x50, 0xA0 and 0xF0, so no channel carries
        // into its neighbour and each row has its own colour.
        image.SetPixel({y % 2, y}, Color::FromRgba(0x10203000u * (y + 1) | 0xFF));
    }
    const std::string png = image.ToPng();
    std::vector<std::pair<int, std::size_t>> strips;
    std::vector<std::uint8_t> bytes(image.Bytes().size());
    const std::size_t rowBytes = 2 * Image::kChannels;
    // Strips arrive from the top of the picture, but `first` is the lowest row of the strip
    // counted from the bottom, and the rows within it run upwards. Copying each to first *
    // rowBytes therefore rebuilds the image's own layout.
    EXPECT_TRUE(Image::ReadPng(png, 2, [&](int first, std::span<std::uint8_t> rows) {
        strips.emplace_back(first, rows.size() / rowBytes);
        std::ranges::copy(rows, bytes.begin() + static_cast<std::ptrdiff_t>(first * rowBytes));
    }));
    // Five rows in strips of two: rows 3 and 4, then 1 and 2, then row 0 alone.
    EXPECT_THAT(strips, testing::ElementsAre(testing::Pair(3, 2), testing::Pair(1, 2),
                                             testing::Pair(0, 1)));
    EXPECT_THAT(bytes, testing::ElementsAreArray(image.Bytes()));
    // The closing IEND chunk takes 12 bytes, so a cut of 20 also damages the chunk before it.
    EXPECT_FALSE(Image::ReadPng(png.substr(0, png.size() - 20), 2, [](int, auto) {}));
}

// Builds one PNG chunk: the data's length in big-endian order, the type, the data, and a checksum.
std::string Chunk(std::string_view type, std::string_view data) {
    std::string chunk;
    for (const std::uint32_t word : {static_cast<std::uint32_t>(data.size())}) {
        chunk += {char(word >> 24), char(word >> 16), char(word >> 8), char(word)};
    }
    chunk.append(type).append(data);
    // The checksum covers the type and the data but not the four bytes of length.
    const auto* bytes = reinterpret_cast<const Bytef*>(chunk.data() + 4);
    const auto check = static_cast<std::uint32_t>(crc32(0, bytes, chunk.size() - 4));
    return chunk + std::string{char(check >> 24), char(check >> 16), char(check >> 8), char(check)};
}

TEST_F(ImageTest, ReadsEveryFilterOfAPngRowByRow) {
    // Rows of three pixels, the topmost first, each written with the next of the five filters.
    constexpr int kWidth = 3;
    constexpr int kRows = 5;
    constexpr int kDepth = Image::kChannels;
    std::vector<std::vector<int>> rows(kRows, std::vector<int>(kWidth * kDepth));
    for (int y = 0; y < kRows; ++y) {
        for (int i = 0; i < kWidth * kDepth; ++i) {
            rows[y][i] = (y * 67 + i * 151 + 13) % 256;
        }
    }
    std::string filtered;
    for (int y = 0; y < kRows; ++y) {
        // Each row starts with its filter's number: 0 none, 1 left, 2 up, 3 average, 4 Paeth.
        filtered += char(y);
        for (int i = 0; i < kWidth * kDepth; ++i) {
            // Neighbours beyond the left or top edge count as zero, as the PNG filters require.
            const int left = i >= kDepth ? rows[y][i - kDepth] : 0;
            const int up = y > 0 ? rows[y - 1][i] : 0;
            const int corner = y > 0 && i >= kDepth ? rows[y - 1][i - kDepth] : 0;
            const int guess = left + up - corner;
            // The Paeth choice, where ties go to left, then up. For y = 4 and i = 4, left is 25,
            // up 50 and corner 214, so the guess is -139 and left is nearest; the value 117 is
            // written as 92.
            const int nearest = std::abs(guess - left) <= std::abs(guess - up) &&
                                        std::abs(guess - left) <= std::abs(guess - corner)
                                    ? left
                                : std::abs(guess - up) <= std::abs(guess - corner) ? up
                                                                                   : corner;
            const int predictions[] = {0, left, up, (left + up) / 2, nearest};
            // The difference wraps modulo 256, and the reader undoes it by adding with the same
            // wrap.
            filtered += char(rows[y][i] - predictions[y]);
        }
    }
    std::string packed(compressBound(filtered.size()), '\0');
    // compress2 takes the room available in `size` and leaves the length used there, hence the
    // resize after it.
    uLongf size = packed.size();
    compress2(reinterpret_cast<Bytef*>(packed.data()), &size,
              reinterpret_cast<const Bytef*>(filtered.data()), filtered.size(), 9);
    packed.resize(size);
    // Width and height as big-endian words, then 8 bits a channel, colour type 6 (RGBA), and no
    // interlacing.
    const std::string header{0, 0, 0, kWidth, 0, 0, 0, kRows, 8, 6, 0, 0, 0};
    // The picture's data in two chunks, split mid-row.
    const std::string png = "\x89PNG\r\n\x1a\n" + Chunk("IHDR", header) +
                            Chunk("IDAT", packed.substr(0, 7)) + Chunk("tEXt", "a\0b") +
                            Chunk("IDAT", packed.substr(7)) + Chunk("IEND", "");

    const std::optional<Image> image = Image::FromPng(png);
    ASSERT_TRUE(image);
    for (int y = 0; y < kRows; ++y) {
        // Row 0 of the file is the image's last row, which begins at byte 4 * 12 = 48.
        const std::span pixels =
            image->Bytes().subspan((kRows - 1 - y) * kWidth * kDepth, kWidth * kDepth);
        EXPECT_THAT(pixels, testing::ElementsAreArray(rows[y])) << "filter " << y;
    }
    std::string unknownFilter = filtered;
    // Filters end at 4. The data is packed again with valid checksums, so the filter number is the
    // sole reason left to refuse it.
    unknownFilter[0] = 5;
    packed.assign(compressBound(unknownFilter.size()), '\0');
    size = packed.size();
    compress2(reinterpret_cast<Bytef*>(packed.data()), &size,
              reinterpret_cast<const Bytef*>(unknownFilter.data()), unknownFilter.size(), 9);
    packed.resize(size);
    EXPECT_FALSE(Image::FromPng("\x89PNG\r\n\x1a\n" + Chunk("IHDR", header) +
                                Chunk("IDAT", packed) + Chunk("IEND", "")));
}

TEST_F(ImageTest, AnOpaquePngShowsItOverBlack) {
    Image image({3, 2}, kWhite);
    image.SetPixel({1, 0}, Color::FromRgba(0xFF000080));
    const std::optional<Image> opaque = Image::FromPng(image.ToOpaquePng());
    // Red at alpha 0x80 over black becomes 0x80 red at full opacity.
    image.SetPixel({1, 0}, Color::FromRgba(0x800000FF));
    EXPECT_THAT(opaque->Bytes(), testing::ElementsAreArray(image.Bytes()));
}

TEST_F(ImageTest, ShrinkingAveragesByOpacity) {
    Image image({2, 1});
    image.SetPixel({0, 0}, kWhite);
    // The transparent pixel gives no colour, just its missing opacity: white at half alpha, not a
    // darkened grey.
    EXPECT_THAT(image.Resized({1, 1}).Pixel({}), IsColor(kWhite.WithAlpha(0.5f)));
}

// The leading newlines in the files move the faulty entry down, so the line numbers in the
// complaints can be told from a constant 1. Complaints are expected in the order of the loads.
TEST_F(ImageTest, BrokenResourcesAreNullAndNamed) {
    WriteResource("Bad.png", "not a picture");
    WriteResource("Bad.sprite", "texture: ~");
    WriteResource("Bad.target.yaml", "\nsize: [0, 5]");
    WriteResource("Bad.material.yaml", "values:\n  _Far: [1, 2, 3, 4, 5]");
    WriteResource("Sharp.material.yaml", "\n\nresolution: 2");
    EXPECT_FALSE(Resources().Load<Texture>("Bad"));
    EXPECT_FALSE(Resources().Load<Sprite>("Bad"));
    EXPECT_FALSE(Resources().Load<RenderTarget>("Bad"));
    EXPECT_FALSE(Resources().Load<Material>("Bad"));
    EXPECT_FALSE(Resources().Load<Material>("Sharp"));
    using testing::HasSubstr;
    EXPECT_THAT(
        TakeComplaints(),
        testing::ElementsAre(HasSubstr("Bad.png"), HasSubstr("Bad.sprite:1"),
                             HasSubstr("Bad.target.yaml:2"), HasSubstr("Bad.material.yaml:2"),
                             HasSubstr("Sharp.material.yaml:3: the resolution is a share")));
}

}  // namespace
}  // namespace engine
