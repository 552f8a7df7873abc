#pragma once

#include "game/scene/base_scene_component.h"

namespace game {

/// A box that the roles can push. Its object is tagged `kBoxTag`.
// TODO: gripping, its goal points and its saved state.
class SceneBox final : public BaseSceneComponent {
public:
    static void Describe(engine::Type<SceneBox>& type);

    /// It blocks the triggers that it stands in, unless theirs is higher.
    int Priority() const { return _priority; }

private:
    int _priority = 0;
};

}  // namespace game
