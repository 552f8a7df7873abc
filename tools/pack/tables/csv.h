#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/object/types/reader.h"

namespace pack {

struct CsvRow {
    int line = 0;  ///< Where it begins.
    std::vector<std::string> cells;
};

/// Cells are split at commas and lose the blanks around them. One in double quotes is taken as it
/// stands, with commas, line breaks, and "" for a quote. Empty lines and those that begin with "#"
/// are skipped, and so, once it is reported, is a malformed row.
std::vector<CsvRow> ParseCsv(std::string_view text, engine::Reader& reader);

}  // namespace pack
