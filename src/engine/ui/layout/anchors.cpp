/*
 * Reads anchors and insets from content nodes. A scalar is taken as a preset name for anchors and
 * as one number for insets; any other node goes through the shared ReadTwoPoints, which fills a
 * low and a high corner. An unknown name or a wrong count of numbers is reported and leaves the
 * target as it was.
 */
#include "engine/ui/layout/anchors.h"

#include "engine/object/describe.h"

namespace engine {

namespace {

struct Preset {
    std::string_view name;
    float minX, minY, maxX, maxY;
};

constexpr Preset kPresets[] = {
    {"TopLeft", 0, 1, 0, 1},
    {"Top", 0.5f, 1, 0.5f, 1},
    {"TopRight", 1, 1, 1, 1},
    {"Left", 0, 0.5f, 0, 0.5f},
    {"Center", 0.5f, 0.5f, 0.5f, 0.5f},
    {"Right", 1, 0.5f, 1, 0.5f},
    {"BottomLeft", 0, 0, 0, 0},
    {"Bottom", 0.5f, 0, 0.5f, 0},
    {"BottomRight", 1, 0, 1, 0},
    {"Stretch", 0, 0, 1, 1},
    {"StretchTop", 0, 1, 1, 1},
    {"StretchMiddle", 0, 0.5f, 1, 0.5f},
    {"StretchBottom", 0, 0, 1, 0},
    {"StretchLeft", 0, 0, 0, 1},
    {"StretchCenter", 0.5f, 0, 0.5f, 1},
    {"StretchRight", 1, 0, 1, 1},
};

void ReadPreset(Reader& reader, const Node& node, Anchors& anchors) {
    std::vector<std::string_view> names;
    for (const Preset& preset : kPresets) {
        if (preset.name == node.text) {
            anchors = {{preset.minX, preset.minY}, {preset.maxX, preset.maxY}};
            return;
        }
        // Collected only to suggest a name in the error; a match returns before they are used.
        names.push_back(preset.name);
    }
    reader.Error(node, "unknown anchors '{}'{}", node.text, SuggestName(node.text, names));
}

/// Reads four numbers into two points, or two numbers into both.
void ReadTwoPoints(Reader& reader, const Node& node, Vec2& first, Vec2& second) {
    std::vector<float> numbers;
    if (!reader.Read(node, numbers)) {
        return;
    }
    if (numbers.size() != 2 && numbers.size() != 4) {
        reader.Error(node, "expected two or four numbers");
        return;
    }
    first = {numbers[0], numbers[1]};
    // With two numbers the last two are also the first two, so [10, 5] gives (10, 5) twice. With
    // four, [1, 2, 3, 4] gives (1, 2) and (3, 4).
    second = {numbers[numbers.size() - 2], numbers.back()};
}

}  // namespace

void DescribeEnum(Enum<Axis>& type) {
    type.Sequence({"Horizontal", "Vertical"});
}

void Codec<Anchors>::Read(Reader& reader, const Node& node, Anchors& anchors) {
    if (node.IsScalar()) {
        ReadPreset(reader, node, anchors);
    } else {
        ReadTwoPoints(reader, node, anchors.min, anchors.max);
    }
}

void Codec<Insets>::Read(Reader& reader, const Node& node, Insets& insets) {
    if (!node.IsScalar()) {
        ReadTwoPoints(reader, node, insets.low, insets.high);
    } else if (float all = 0.0f; reader.Read(node, all)) {
        insets = {Vec2(all), Vec2(all)};
    }
}

}  // namespace engine
