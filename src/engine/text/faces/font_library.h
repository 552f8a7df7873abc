#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/text/faces/font_face.h"

struct _FcConfig;

namespace engine {

/// The service that finds the system's fonts and keeps the faces in use open for the whole run.
class FontLibrary {
public:
    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    /// For a family that is not installed it warns once and gives the system's nearest. Null,
    /// after an error, if the system has no usable font at all.
    const FontFace* Face(const std::string& family, bool bold);

private:
    std::unique_ptr<FontFace> Open(const std::string& family, bool bold);

    _FcConfig* _installed = nullptr;
    FT_LibraryRec_* _freeType = nullptr;
    std::map<std::pair<std::string, bool>, std::unique_ptr<FontFace>> _faces;
};

}  // namespace engine
