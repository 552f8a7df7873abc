#pragma once

#include "engine/object/component.h"

namespace game {

/// Marks where the dialogue system stood in a level. It does nothing.
class DialogSystem final : public engine::Component {
public:
    static void Describe(engine::Type<DialogSystem>& type);
};

}  // namespace game
