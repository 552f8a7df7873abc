/*
 * Names the values of both alignment enums, in the same order as their enumerators.
 */
#include "engine/text/text_style.h"

namespace engine {

void DescribeEnum(Enum<TextAlignment>& type) {
    type.Sequence({"Left", "Center", "Right", "Justified"});
}

void DescribeEnum(Enum<VerticalAlignment>& type) {
    type.Sequence({"Top", "Middle", "Bottom"});
}

}  // namespace engine
