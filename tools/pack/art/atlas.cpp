#include "pack/art/atlas.h"

#include <set>

#include <stb_rect_pack.h>

#include "pack/art/drawing.h"

namespace pack {

namespace {

using engine::Image;
using engine::PixelRect;
using engine::Vec2;
using engine::Vec2i;

constexpr int kLongestPage = 4096;
/// Each picture's edge pixels are repeated this far out, so filtering never reaches a neighbour.
constexpr int kPadding = 2;

/// A drawing on its way into a page.
struct Piece {
    Drawing drawing;
    PixelRect kept;  ///< The part of its image that goes there.
};

struct Page {
    Vec2i size;
    std::vector<stbrp_rect> placed;  ///< Each `id` is the index of a piece.

    /// Holding more pieces comes first, then taking less memory.
    bool IsBetterThan(const Page& other) const {
        return placed.size() != other.placed.size() ? placed.size() > other.placed.size()
                                                    : size.x * size.y < other.size.x * other.size.y;
    }
};

/// Cuts off transparent margins but for one pixel, which lets the edges fade smoothly.
PixelRect Trim(const Image& image) {
    Vec2i low = image.Size();
    Vec2i high(0);
    const std::uint8_t* alpha = &image.Bytes()[Image::kChannels - 1];
    for (Vec2i at; at.y < image.Size().y; ++at.y) {
        for (at.x = 0; at.x < image.Size().x; ++at.x) {
            if (alpha[(at.y * image.Size().x + at.x) * Image::kChannels] != 0) {
                low = glm::min(low, at);
                high = glm::max(high, at + 1);
            }
        }
    }
    if (high.x == 0) {
        return {{}, {1, 1}};
    }
    return PixelRect{low - 1, high - low + 2}.Intersection({{}, image.Size()});
}

/// The largest upright rectangle of a part of a picture that shows nothing but opaque pixels, in
/// that part's pixels, however a renderer filters it: filtering (of the half-size copy too) reads
/// up to three pixels around a point, so the rectangle keeps that far from any other pixel. None
/// if it would be small: a renderer gains nothing from drawing such a picture in two parts.
std::optional<PixelRect> OpaqueInside(const Image& image, PixelRect area) {
    constexpr int kFilterReach = 3;
    constexpr int kLeastSide = 16;
    // For each row, how many opaque pixels stand in an unbroken column on each pixel of it; the
    // largest rectangle under that skyline, row by row, is the largest of all.
    std::vector<int> heights(area.size.x + 1, 0);
    std::vector<int> rising;  // Of columns, whose heights increase.
    PixelRect best;
    for (int y = 0; y < area.size.y; ++y) {
        for (int x = 0; x < area.size.x; ++x) {
            const Vec2i at = area.origin + Vec2i(x, y);
            const bool opaque =
                image.Bytes()[(at.y * image.Size().x + at.x) * Image::kChannels + 3] == 255;
            heights[x] = opaque ? heights[x] + 1 : 0;
        }
        rising.clear();
        for (int x = 0; x <= area.size.x; ++x) {
            while (!rising.empty() && heights[rising.back()] >= heights[x]) {
                const int height = heights[rising.back()];
                rising.pop_back();
                const int left = rising.empty() ? 0 : rising.back() + 1;
                if (height * (x - left) > best.size.x * best.size.y) {
                    best = {{left, y - height + 1}, {x - left, height}};
                }
            }
            rising.push_back(x);
        }
    }
    const PixelRect inner{best.origin + kFilterReach, best.size - 2 * kFilterReach};
    if (std::min(inner.size.x, inner.size.y) < kLeastSide) {
        return std::nullopt;
    }
    return inner;
}

Image Padded(const Image& image) {
    const Vec2i size = image.Size();
    Image padded(size + 2 * kPadding);
    padded.Paste(image, Vec2i(kPadding));
    const auto repeat = [&](PixelRect edge, Vec2i outward) {
        const Image strip = padded.Cropped(edge);
        for (int step = 1; step <= kPadding; ++step) {
            padded.Paste(strip, edge.origin + outward * step);
        }
    };
    repeat({{kPadding, 0}, {1, padded.Size().y}}, {-1, 0});
    repeat({{kPadding + size.x - 1, 0}, {1, padded.Size().y}}, {1, 0});
    repeat({{0, kPadding}, {padded.Size().x, 1}}, {0, -1});
    repeat({{0, kPadding + size.y - 1}, {padded.Size().x, 1}}, {0, 1});
    return padded;
}

Page FillPage(std::vector<stbrp_rect> waiting, int width) {
    stbrp_context packer;
    std::vector<stbrp_node> nodes(width);
    stbrp_init_target(&packer, width, kLongestPage, nodes.data(), width);
    stbrp_pack_rects(&packer, waiting.data(), static_cast<int>(waiting.size()));
    Page page;
    for (const stbrp_rect& rect : waiting) {
        if (rect.was_packed) {
            page.placed.push_back(rect);
            page.size = glm::max(page.size, Vec2i(rect.x + rect.w, rect.y + rect.h));
        }
    }
    return page;
}

/// Takes as many of the waiting rectangles as fit into one page, of the width that wastes least.
Page NextPage(std::vector<stbrp_rect>& waiting) {
    constexpr int kWidthStep = 64;
    Page best;
    for (int width = kWidthStep; width <= kLongestPage; width += kWidthStep) {
        if (Page page = FillPage(waiting, width); page.IsBetterThan(best)) {
            best = std::move(page);
        }
    }
    std::erase_if(waiting, [&](const stbrp_rect& rect) {
        return std::ranges::find(best.placed, rect.id, &stbrp_rect::id) != best.placed.end();
    });
    return best;
}

std::string Quoted(std::string_view text) {
    std::string quoted = "'";
    for (const char letter : text) {
        quoted.append(letter == '\'' ? 2 : 1, letter);
    }
    return quoted + "'";
}

void WriteSprite(JobContext& context, const Piece& piece, std::string_view texture, Vec2i origin) {
    const auto& [drawing, kept] = piece;
    const Vec2 start = Vec2(kept.origin) / Vec2(drawing.image.Size());
    const Vec2 extent = Vec2(kept.size) / Vec2(drawing.image.Size());
    std::string opaque;
    if (const std::optional<PixelRect> inside = OpaqueInside(drawing.image, kept)) {
        opaque = fmt::format("opaque: [{}, {}, {}, {}]\n", origin.x + inside->origin.x,
                             origin.y + inside->origin.y, inside->size.x, inside->size.y);
    }
    context.WriteOutput(
        drawing.path + std::string(engine::Sprite::kExtension),
        fmt::format("texture: {}\nregion: [{}, {}, {}, {}]\nsize: [{}, {}]\n"
                    "content: [{}, {}, {}, {}]\npivot: [{}, {}]\npixelsPerUnit: {}\n"
                    "border: [{}, {}, {}, {}]\n{}",
                    Quoted(texture), origin.x, origin.y, kept.size.x, kept.size.y, drawing.size.x,
                    drawing.size.y, start.x, start.y, extent.x, extent.y, drawing.pivot.x,
                    drawing.pivot.y, drawing.pixelsPerUnit, drawing.border.x, drawing.border.y,
                    drawing.border.z, drawing.border.w, opaque));
}

void WriteTexture(JobContext& context, const std::string& path, const Image& image) {
    context.WriteOutput(path + std::string(engine::Texture::kExtension), image.ToPng());
}

void WritePages(JobContext& context, std::string_view folder, const std::vector<Piece>& pieces) {
    std::vector<stbrp_rect> waiting;
    for (const Piece& piece : pieces) {
        const Vec2i size = piece.kept.size + 2 * kPadding;
        waiting.push_back({.id = static_cast<int>(waiting.size()),
                           .w = static_cast<stbrp_coord>(size.x),
                           .h = static_cast<stbrp_coord>(size.y)});
    }
    for (int number = 0; !waiting.empty(); ++number) {
        const Page page = NextPage(waiting);
        const std::string texture = fmt::format("{}_atlas{}", folder, number);
        Image image(page.size);
        for (const stbrp_rect& place : page.placed) {
            const Piece& piece = pieces[place.id];
            image.Paste(Padded(piece.drawing.image.Cropped(piece.kept)), {place.x, place.y});
            WriteSprite(context, piece, texture, Vec2i(place.x, place.y) + kPadding);
        }
        WriteTexture(context, texture, image);
    }
}

void BuildAtlas(JobContext& context, std::string_view folder,
                const std::vector<std::string>& files) {
    std::vector<Piece> pieces;
    std::set<std::string> paths;
    for (const std::string& file : files) {
        std::optional<Drawing> drawing =
            file.ends_with(kAttributesSuffix) ? std::nullopt : ReadDrawing(context, file);
        if (!drawing) {
            continue;
        }
        if (!paths.insert(drawing->path).second) {
            context.Problems().Add(file, 0, "a PNG of the same name makes this sprite already");
        } else if (drawing->inAtlas) {
            const PixelRect kept = Trim(drawing->image);
            pieces.push_back({std::move(*drawing), kept});
        } else {
            WriteTexture(context, drawing->path, drawing->image);
            WriteSprite(context, {*drawing, {{}, drawing->image.Size()}}, drawing->path, {});
        }
    }
    WritePages(context, folder, pieces);
}

/// Counts the changes to what is checked or made of drawings, so that a store made before one is
/// built again.
constexpr int kAtlasVersion = 3;

}  // namespace

std::vector<Job> PlanAtlases(const std::vector<std::string>& files) {
    const auto isArt = [&](std::string_view file) {
        if (file.ends_with(kAttributesSuffix)) {
            file.remove_suffix(kAttributesSuffix.size());
            return file.ends_with(".png") && std::ranges::binary_search(files, file);
        }
        return file.ends_with(".svg") || file.ends_with(".png");
    };
    std::map<std::string, std::vector<std::string>> byFolder;
    for (const std::string& file : files) {
        if (isArt(file)) {
            byFolder[file.substr(0, file.rfind('/') + 1)].push_back(file);
        }
    }
    std::vector<Job> jobs;
    jobs.reserve(byFolder.size());
    for (const auto& [folder, inputs] : byFolder) {
        jobs.push_back({
            .name = "atlas " + folder,
            .inputs = inputs,
            .version = kAtlasVersion,
            .run = [folder, inputs](JobContext& context) { BuildAtlas(context, folder, inputs); },
        });
    }
    return jobs;
}

}  // namespace pack
