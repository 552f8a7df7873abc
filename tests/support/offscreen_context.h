#pragma once

#include "engine/render/image.h"

namespace engine {

constexpr Vec2i kOffscreenWindowSize{400, 300};

/// Makes the process's one OpenGL ES context current. It needs no display; a buffer of
/// `kOffscreenWindowSize` stands in for the window. Throws if the driver cannot do it.
void MakeOffscreenContextCurrent();

/// What has been drawn into that window.
Image ReadOffscreenWindow();

}  // namespace engine
