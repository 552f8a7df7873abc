/*
 * Gives the game camera a level's rectangle as its bound, moved by the object's position when
 * `UpdateBound` is called.
 */
#include "game/core/camera/camera_bound.h"

#include "engine/object/describe.h"
#include "game/core/camera/game_camera.h"

namespace game {

void CameraBound::Describe(engine::Type<CameraBound>& type) {
    type.Field("_rect", &CameraBound::_rect).Method("UpdateBound", &CameraBound::UpdateBound);
}

void CameraBound::UpdateBound() {
    const engine::Vec2 origin = GetTransform().Position();
    // With the object at (10, 5), a minimum of (-2, -1) becomes (8, 4).
    GameCamera::Instance().SetBound({origin + _rect.min, origin + _rect.max});
}

}  // namespace game
