#pragma once

namespace engine {

template <class E>
class Enum;

/// How a change is spread over its time. `In` starts gently, `Out` ends gently, `Back` overshoots,
/// and `Step` holds the start until the time is over.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
    Step,
};

void DescribeEnum(Enum<Ease>& type);

/// Exactly 0 up to the start and exactly 1 from the end on.
float Eased(Ease ease, float t);

}  // namespace engine
