#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/object/types/codecs.h"

namespace engine {

class Sprite;

/// The pictures that a rich text shows for `<sprite=N>`, such as keys and buttons.
struct SpriteSheet {
    static constexpr std::string_view kExtension = ".sprites.yaml";
    static void Describe(Type<SpriteSheet>& type);

    /// What a text without a sheet of its own uses, if the store has it.
    static constexpr std::string_view kDefaultPath = "Fonts/Default";

    std::vector<Asset<Sprite>> sprites;

    /// How tall each is drawn, in ems. Its width follows from its shape.
    float height = 1.1f;

    std::string FindMistake() const;
};

}  // namespace engine
