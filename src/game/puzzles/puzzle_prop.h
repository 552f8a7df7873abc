#pragma once

#include "engine/object/component.h"

namespace game {

/// A puzzle in the level, such as a notebook on a desk, that a scene's call list opens:
/// `{target: ., method: Open, argument: <LittleGameConfig id>}`.
class PuzzleProp final : public engine::Component {
public:
    static void Describe(engine::Type<PuzzleProp>& type);

    void Open(int littleGameId);
};

}  // namespace game
