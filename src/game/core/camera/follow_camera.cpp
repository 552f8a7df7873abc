/*
 * Copies a leader's position plus a fixed offset to its own object in every update; the leader is
 * the game camera's object or one looked up by name at the start.
 */
#include "game/core/camera/follow_camera.h"

#include "engine/object/describe.h"
#include "engine/object/scene.h"
#include "game/core/camera/game_camera.h"

namespace game {

void FollowCamera::Describe(engine::Type<FollowCamera>& type) {
    type.Field("_offset", &FollowCamera::_offset).Field("_lockMain", &FollowCamera::_lockMain);
}

void FollowCamera::Start() {
    _camera = engine::FindObject("GameCamera");
}

void FollowCamera::Update() {
    const engine::SceneObject& leader = _lockMain ? *_camera : GameCamera::Instance().Owner();
    GetTransform().SetPosition(leader.GetTransform().Position() + _offset);
}

}  // namespace game
