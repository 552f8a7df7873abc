#pragma once

#include <string_view>

#include "engine/object/types/reader.h"

namespace engine {

/// Parses one YAML document. Mistakes go to the reader, and a syntax error gives a null node.
/// An alias is a copy of its anchor; tags are ignored; a repeated key is a mistake.
Node ParseYaml(std::string_view text, Reader& reader);

}  // namespace engine
