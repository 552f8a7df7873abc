#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/vector.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;
struct hb_buffer_t;
struct hb_font_t;

namespace engine {

/// Whose conventions a stretch of text follows. They give quotes and dashes different shapes.
enum class Writing : std::uint8_t { Western, Chinese };

/// Lengths are in ems.
struct ShapedGlyph {
    std::uint32_t id = 0;
    int character = 0;  ///< The first of those that it stands for.
    float advance = 0.0f;
    Vec2 offset;
};

/// A glyph's coverage, top row first. It is good until the face renders another.
struct GlyphBitmap {
    Vec2i size;
    Vec2i topLeft;  ///< From the glyph's origin, y up.
    const std::uint8_t* pixels = nullptr;
    int pitch = 0;
};

/// One face of a font file, which is mapped into memory and never read whole.
class FontFace {
public:
    /// Null if the file holds no such scalable face.
    static std::unique_ptr<FontFace> Open(FT_LibraryRec_* library, const std::string& file,
                                          int index);

    /// In ems, both positive.
    float Ascent() const;
    float Descent() const;

    /// Appends the glyphs of a stretch of text, in order. Letters never join, so that each can be
    /// revealed and moved by itself.
    void Shape(std::u32string_view text, Writing writing, std::vector<ShapedGlyph>& glyphs) const;

    /// `shift` moves the glyph right by a fraction of a pixel. A broken glyph comes out empty.
    GlyphBitmap Render(std::uint32_t id, float pixelSize, float shift, bool italic) const;

private:
    struct Closer {
        void operator()(hb_font_t* font) const;
        void operator()(hb_buffer_t* buffer) const;
        void operator()(FT_FaceRec_* face) const;
    };

    FontFace() = default;

    /// A glyph is rendered once, for the atlas, and each reads its outline from somewhere else in
    /// the file, so the pages around it would otherwise stay resident for the whole run: a few
    /// megabytes of a Chinese font. Shaping brings back the few that it reads.
    void LetGoOfPages() const;

    std::unique_ptr<hb_font_t, Closer> _shaper;  ///< Owns the mapping, which `_outlines` reads too.
    std::unique_ptr<hb_buffer_t, Closer> _buffer;
    std::unique_ptr<FT_FaceRec_, Closer> _outlines;
    mutable long _currentSize = 0;
    std::span<const std::uint8_t> _mapping;  ///< The file's bytes, which `_shaper` owns.
};

}  // namespace engine
