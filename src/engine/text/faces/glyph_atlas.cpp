#include "engine/text/faces/glyph_atlas.h"

#include <utility>

#include "engine/render/screen.h"

namespace engine {

namespace {

/// The first page is small, so that the first frame has little to upload.
constexpr int kFirstPageSide = 1024;
/// Glyphs grow with the screen's height, and a page should hold a screen of text, so the later
/// pages are larger on a screen taller than this; a page that no text shows any more is let go.
constexpr int kTallestForSmallPages = 1080;
constexpr int kLargePageSide = 2048;
/// The largest glyph that a page of either size takes, with room to spare.
constexpr int kLargestGlyphSide = kFirstPageSide / 2;

int PageSide() {
    return Screen::Size().y > kTallestForSmallPages ? kLargePageSide : kFirstPageSide;
}

constexpr int kMargin = 1;
constexpr int kShelfStep = 4;
constexpr int kSolidSide = 4;

}  // namespace

std::size_t GlyphAtlas::KeyHash::operator()(const Key& key) const {
    const std::size_t look = key.size << 3 | key.shift << 1 | key.italic;
    return std::hash<const FontFace*>()(key.face) ^ (look << 16 | key.id);
}

GlyphAtlas::GlyphAtlas() {
    StartPage(kFirstPageSide);
}

GlyphAtlas::Picture GlyphAtlas::Find(const Key& key) {
    FollowLosses();
    if (const auto found = _pictures.find(key); found != _pictures.end()) {
        return found->second;
    }
    constexpr float kStep = 1.0f / kStepsPerPixel;
    const Picture picture =
        Add(key.face->Render(key.id, key.size * kStep, key.shift * kStep, key.italic));
    _pictures.emplace(key, picture);
    return picture;
}

Vec2 GlyphAtlas::SolidUv() {
    FollowLosses();
    return Vec2(kSolidSide / 2.0f) / Vec2(_page->Size());
}

void GlyphAtlas::StartPage(int side) {
    _page = Texture::WriteOnly(Vec2i(side), PixelFormat::Alpha);
    _pictures.clear();
    _shelves.clear();
    const std::vector<std::uint8_t> solid(kSolidSide * kSolidSide, 0xFF);
    _page->Write({*Reserve(Vec2i(kSolidSide + kMargin)), Vec2i(kSolidSide)}, solid);
}

void GlyphAtlas::FollowLosses() {
    if (_page->Losses() > 0) {
        StartPage(_page->Size().x);
    }
}

std::optional<Vec2i> GlyphAtlas::Reserve(Vec2i size) {
    const Vec2i room = _page->Size();
    const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
    auto shelf = std::ranges::find_if(_shelves, [&](const Shelf& it) {
        return it.height >= height && it.height <= height * 5 / 4 && it.next.x + size.x <= room.x;
    });
    if (shelf == _shelves.end()) {
        const int y = _shelves.empty() ? 0 : _shelves.back().next.y + _shelves.back().height;
        if (size.x > room.x || y + height > room.y) {
            return std::nullopt;
        }
        shelf = _shelves.insert(shelf, {.next = {0, y}, .height = height});
    }
    return std::exchange(shelf->next, shelf->next + Vec2i(size.x, 0));
}

GlyphAtlas::Picture GlyphAtlas::Add(const GlyphBitmap& bitmap) {
    const Vec2i size = bitmap.size + 2 * kMargin;
    if (bitmap.size.x == 0 || bitmap.size.y == 0 || std::max(size.x, size.y) > kLargestGlyphSide) {
        return {};
    }
    std::optional<Vec2i> place = Reserve(size);
    if (!place) {
        StartPage(PageSide());
        place = Reserve(size);
    }

    std::vector<std::uint8_t> rows;
    rows.reserve(bitmap.size.x * bitmap.size.y);
    for (int y = bitmap.size.y - 1; y >= 0; --y) {
        const std::uint8_t* row = bitmap.pixels + y * bitmap.pitch;
        rows.insert(rows.end(), row, row + bitmap.size.x);
    }
    _page->Write({*place + kMargin, bitmap.size}, rows);

    const Vec2 pageSize(_page->Size());
    const Vec2i bottomLeft = bitmap.topLeft - Vec2i(0, bitmap.size.y) - kMargin;
    return {.pixels = Rect::FromSize(bottomLeft, size),
            .uv = Rect::FromSize(Vec2(*place) / pageSize, Vec2(size) / pageSize)};
}

}  // namespace engine
