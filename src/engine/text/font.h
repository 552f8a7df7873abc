#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/object/types/codecs.h"

namespace engine {

/// A typeface that is installed on the system. Its regular and bold faces are opened on first use.
struct Font {
    static constexpr std::string_view kExtension = ".font.yaml";
    static void Describe(Type<Font>& type);

    /// What a text without a font of its own uses, if the store has it.
    static constexpr std::string_view kDefaultPath = "Fonts/Default";

    std::string family = "Noto Sans CJK SC";

    /// From one baseline to the next, in ems. None takes the typeface's own.
    std::optional<float> lineHeight;

    std::string FindMistake() const;
};

}  // namespace engine
