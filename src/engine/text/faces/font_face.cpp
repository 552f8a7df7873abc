/*
 * Reads one face of a font file for two libraries at once: HarfBuzz shapes text with it and
 * FreeType draws its outlines, both from the same bytes. `Open` sets up the two. `Shape` turns
 * text into glyph ids with positions in ems, and `Render` takes such an id and makes its coverage
 * at a pixel size. Both are const yet reuse mutable library state, the shaping buffer and the
 * FreeType face, so calls on one face must not overlap.
 */
#include "engine/text/faces/font_face.h"

#include <limits>

#include <fcntl.h>
#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <hb.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

/// FreeType counts lengths in 64ths of a pixel, and factors in 65,536ths.
constexpr float kPixel = 64.0f;
constexpr FT_Fixed kOne = 0x10000;

// Moves each point right by a fifth of its height, so one 10 above the baseline shifts by 2 and
// the baseline stays put.
constexpr FT_Matrix kItalicSlant{kOne, kOne / 5, 0, kOne};

constexpr hb_feature_t Feature(hb_tag_t tag, bool on) {
    return {tag, on, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
}

/// The quotes of a Chinese typeface are a whole em wide unless it is asked for proportional ones.
constexpr hb_feature_t kWesternFeatures[] = {
    Feature(HB_TAG('l', 'i', 'g', 'a'), false),
    Feature(HB_TAG('c', 'l', 'i', 'g'), false),
    Feature(HB_TAG('p', 'w', 'i', 'd'), true),
};

/// The file mapped read-only, or null.
hb_blob_t* MapFile(const std::string& file) {
    const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        return nullptr;
    }
    struct stat status{};
    void* bytes = MAP_FAILED;
    // An empty file cannot be mapped, and a blob's length has to fit in `unsigned`.
    if (fstat(descriptor, &status) == 0 && status.st_size > 0 &&
        status.st_size <= std::numeric_limits<unsigned>::max()) {
        bytes = mmap(nullptr, status.st_size, PROT_READ, MAP_PRIVATE, descriptor, 0);
    }
    // The mapping stays valid without the descriptor.
    close(descriptor);
    if (bytes == MAP_FAILED) {
        return nullptr;
    }
    const auto length = static_cast<unsigned>(status.st_size);
    // The blob now owns the mapping and unmaps it when its last reference goes. The callback gets
    // a single pointer, while `munmap` needs address and length, hence the pair on the heap.
    return hb_blob_create(static_cast<const char*>(bytes), length, HB_MEMORY_MODE_READONLY,
                          new std::pair(bytes, std::size_t{length}), [](void* mapping) {
                              const auto* it = static_cast<std::pair<void*, std::size_t>*>(mapping);
                              munmap(it->first, it->second);
                              delete it;
                          });
}

}  // namespace

void FontFace::Closer::operator()(hb_font_t* font) const {
    hb_font_destroy(font);
}

void FontFace::Closer::operator()(hb_buffer_t* buffer) const {
    hb_buffer_destroy(buffer);
}

void FontFace::Closer::operator()(FT_FaceRec_* face) const {
    FT_Done_Face(face);
}

std::unique_ptr<FontFace> FontFace::Open(FT_LibraryRec_* library, const std::string& file,
                                         int index) {
    std::unique_ptr<FontFace> face(new FontFace);
    hb_blob_t* mapping = MapFile(file);
    if (!mapping) {
        // `_mapping` stays empty on this path, so `LetGoOfPages` does nothing: memory that is not
        // a plain file mapping might not come back after being dropped. A file that cannot be read
        // gives an empty blob, which FreeType then refuses.
        mapping = hb_blob_create_from_file(file.c_str());
    } else {
        unsigned length = 0;
        const char* data = hb_blob_get_data(mapping, &length);
        face->_mapping = std::span(reinterpret_cast<const std::uint8_t*>(data), length);
    }
    unsigned size = 0;
    const auto* bytes = reinterpret_cast<const FT_Byte*>(hb_blob_get_data(mapping, &size));
    hb_face_t* tables = hb_face_create(mapping, index);
    face->_shaper.reset(hb_font_create(tables));
    // The font holds the face and the face holds the blob, so these local references can go.
    // `bytes` stays valid for as long as `_shaper` lives.
    hb_face_destroy(tables);
    hb_blob_destroy(mapping);

    FT_Face outlines = nullptr;
    if (FT_New_Memory_Face(library, bytes, size, index, &outlines) != 0) {
        return nullptr;
    }
    face->_outlines.reset(outlines);
    face->_buffer.reset(hb_buffer_create());
    // A face with bitmaps alone is refused, as `Render` works on outlines.
    return FT_IS_SCALABLE(outlines) ? std::move(face) : nullptr;
}

float FontFace::Ascent() const {
    return static_cast<float>(_outlines->ascender) / _outlines->units_per_EM;
}

float FontFace::Descent() const {
    // FreeType gives the descender as negative below the baseline: -200 of 1,000 units becomes
    // 0.2.
    return static_cast<float>(-_outlines->descender) / _outlines->units_per_EM;
}

void FontFace::Shape(std::u32string_view text, Writing writing,
                     std::vector<ShapedGlyph>& glyphs) const {
    const bool western = writing == Writing::Western;
    const int length = static_cast<int>(text.size());
    hb_buffer_t* buffer = _buffer.get();
    // Clearing also forgets direction, script and language, so they are set again for each
    // stretch.
    hb_buffer_clear_contents(buffer);
    hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(text.data()), length, 0,
                        length);
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer, western ? HB_SCRIPT_LATIN : HB_SCRIPT_HAN);
    hb_buffer_set_language(buffer, hb_language_from_string(western ? "en" : "zh-hans", -1));
    hb_shape(_shaper.get(), buffer, kWesternFeatures, western ? std::size(kWesternFeatures) : 0);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
    // The font's scale is left at HarfBuzz's default, font units, so this turns positions into
    // ems: an advance of 500 in a face of 1,000 units is 0.5.
    const float unit = 1.0f / _outlines->units_per_EM;
    for (unsigned i = 0; i < count; ++i) {
        glyphs.push_back({.id = infos[i].codepoint,
                          .character = static_cast<int>(infos[i].cluster),
                          .advance = positions[i].x_advance * unit,
                          .offset = Vec2(positions[i].x_offset, positions[i].y_offset) * unit});
    }
}

GlyphBitmap FontFace::Render(std::uint32_t id, float pixelSize, float shift, bool italic) const {
    FT_Face face = _outlines.get();
    // The size is set again only when it changes: 12.5 pixels is 800. With a resolution of 0
    // FreeType assumes 72 dots per inch, which makes a point one pixel.
    if (const long size = RoundToInt(pixelSize * kPixel); size != _currentSize) {
        FT_Set_Char_Size(face, 0, size, 0, 0);
        _currentSize = size;
    }
    // Light hinting only moves edges up or down, so the glyph keeps the width it was laid out with.
    if (FT_Load_Glyph(face, id, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0) {
        return {};
    }
    FT_GlyphSlot glyph = face->glyph;
    if (italic) {
        FT_Outline_Transform(&glyph->outline, &kItalicSlant);
    }
    FT_Outline_Translate(&glyph->outline, RoundToInt(shift * kPixel), 0);
    const bool rendered = FT_Render_Glyph(glyph, FT_RENDER_MODE_LIGHT) == 0;
    // The bitmap is in FreeType's own memory, so the file's pages can go before it is returned.
    LetGoOfPages();
    if (!rendered) {
        return {};
    }
    return {.size = Vec2i(glyph->bitmap.width, glyph->bitmap.rows),
            .topLeft = Vec2i(glyph->bitmap_left, glyph->bitmap_top),
            .pixels = glyph->bitmap.buffer,
            .pitch = glyph->bitmap.pitch};
}

void FontFace::LetGoOfPages() const {
    if (_mapping.empty()) {
        return;
    }
    // `madvise` takes only addresses on a page boundary. With pages of 4,096 bytes, data at 8,200
    // gives a `before` of 8, and the range starts at 8,192.
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    // From the start of the page that the mapping begins in.
    const std::size_t before = reinterpret_cast<std::uintptr_t>(_mapping.data()) % page;
    auto* first = const_cast<char*>(reinterpret_cast<const char*>(_mapping.data())) - before;
    // The mapping is read-only, so what is dropped reads the same from the file when it is needed.
    madvise(first, _mapping.size() + before, MADV_DONTNEED);
}

}  // namespace engine
