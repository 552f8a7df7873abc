#pragma once

#include <string_view>

#include "engine/object/types/reader.h"

namespace pack {

/// Reports the values of an SVG's attributes that its renderer would pass over without a word,
/// drawing something else: a colour that is none (`fill="blu"`, which draws black), and a number of
/// a path that is not finite (`d="M 0 0 L 1e400 0"`, `nan`, `inf`), which loses the shape. Colours
/// are read in `fill`, `stroke`, `stop-color`, `flood-color`, `lighting-color` and `color`, as
/// attributes or in a `style`, and in the `drop-shadow` of a `filter`; path numbers in `d` and
/// `points`.
void CheckSvgValues(engine::Reader& reader, std::string_view text);

/// Whether CSS takes the text as a colour: a name, `#RGB`, `#RGBA`, `#RRGGBB`, `#RRGGBBAA`,
/// `rgb()`, `rgba()`, `hsl()`, `hsla()`, `transparent` or `currentColor`. A paint may also be
/// `none`, `context-fill`, `context-stroke` or `url(#id)` with a colour to fall back on.
bool IsSvgColor(std::string_view text, bool isPaint);

}  // namespace pack
