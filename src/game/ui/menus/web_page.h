#pragma once

#include <string>

#include "engine/object/ref.h"

namespace game {

class LangTextMesh;

/// Shows a page in the system's browser. Where there is none that can show it, `unavailable` is
/// shown in its place: a line of the panel, hidden until then, that says so and gives the page's
/// address as its "{0}". Returns whether the page was shown.
bool OpenWebPage(const std::string& address, const engine::Ref<LangTextMesh>& unavailable);

}  // namespace game
