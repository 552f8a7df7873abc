/*
 * Finds installed fonts through Fontconfig and keeps one result for each pair of family and
 * weight. `Face` answers from that cache, and on a first request has `Open` pick the nearest match
 * and hand its file to `FontFace::Open`. A match from another family is used with a warning, and
 * null means that nothing could be opened.
 */
#include "engine/text/faces/font_library.h"

#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>

#include "engine/object/log.h"

namespace engine {

namespace {

using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;

const FcChar8* AsBytes(const std::string& text) {
    return reinterpret_cast<const FcChar8*>(text.c_str());
}

Pattern FindNearest(FcConfig* installed, const std::string& family, bool bold) {
    const Pattern wanted(FcPatternCreate(), FcPatternDestroy);
    FcPatternAddString(wanted.get(), FC_FAMILY, AsBytes(family));
    FcPatternAddInteger(wanted.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddBool(wanted.get(), FC_SCALABLE, FcTrue);
    // Fontconfig expects both substitutions before a match: the configuration's rules first, then
    // defaults for what is still unset.
    FcConfigSubstitute(installed, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result = FcResultNoMatch;
    return {FcFontMatch(installed, wanted.get(), &result), FcPatternDestroy};
}

std::string TextOf(const Pattern& font, const char* property, int index = 0) {
    FcChar8* text = nullptr;
    const bool found = FcPatternGetString(font.get(), property, index, &text) == FcResultMatch;
    return found ? reinterpret_cast<const char*>(text) : "";
}

/// A font may have several names, as in several languages.
bool IsOfFamily(const Pattern& font, const std::string& family) {
    std::string name;
    // `TextOf` gives an empty string past the last name, which ends the loop.
    for (int i = 0; !(name = TextOf(font, FC_FAMILY, i)).empty(); ++i) {
        if (FcStrCmpIgnoreCase(AsBytes(name), AsBytes(family)) == 0) {
            return true;
        }
    }
    return false;
}

}  // namespace

FontLibrary::FontLibrary() : _installed(FcInitLoadConfigAndFonts()) {
    FT_Init_FreeType(&_freeType);
}

FontLibrary::~FontLibrary() {
    // The faces must go first, since `FT_Done_FreeType` frees what is still open and their closers
    // would then free it again.
    _faces.clear();
    FT_Done_FreeType(_freeType);
    if (_installed) {
        FcConfigDestroy(_installed);
    }
}

const FontFace* FontLibrary::Face(const std::string& family, bool bold) {
    // A failed opening stays in the cache as null, so its error is logged once and the font is not
    // searched for again. Bold and regular are separate entries.
    const auto [entry, isNew] = _faces.try_emplace({family, bold});
    if (isNew) {
        entry->second = Open(family, bold);
    }
    return entry->second.get();
}

std::unique_ptr<FontFace> FontLibrary::Open(const std::string& family, bool bold) {
    const Pattern font = FindNearest(_installed, family, bold);
    if (!font) {
        LogError("The font '{}' is not installed, nor is any other: its texts stay blank", family);
        return nullptr;
    }
    if (!IsOfFamily(font, family)) {
        LogWarning("The font '{}' is not installed; '{}' stands in for it", family,
                   TextOf(font, FC_FAMILY));
    }

    const std::string file = TextOf(font, FC_FILE);
    // A file may hold several faces. The first is taken if the match names none.
    int index = 0;
    FcPatternGetInteger(font.get(), FC_INDEX, 0, &index);
    std::unique_ptr<FontFace> face = FontFace::Open(_freeType, file, index);
    if (!face) {
        LogError("The font '{}' cannot be read from {}: its texts stay blank", family, file);
    }
    return face;
}

}  // namespace engine
