/*
 * Hands the game camera's target, preset and bound on to the rig and the confiner of its own
 * object, each in answer to its own global event and only if the matching setting asks for it. The
 * events carry no values, so each handler reads the present one when it is called.
 */
#include "game/core/camera/virtual_camera_setting.h"

#include "engine/object/describe.h"
#include "engine/physics/collider_shapes.h"
#include "engine/render/rigs/camera_confiner.h"
#include "engine/render/rigs/camera_rig.h"
#include "game/core/camera/game_camera.h"
#include "game/core/game_util.h"
#include "game/data/configs/config_mgr.h"
#include "game/data/configs/presentation_configs.h"

namespace game {

void DescribeEnum(engine::Enum<CameraConfigType>& type) {
    // The names follow the order of the enum's values, so a value added there needs its name at
    // the same place here.
    type.Sequence({"None", "Current", "Custom"});
}

void VirtualCameraSetting::Describe(engine::Type<VirtualCameraSetting>& type) {
    type.Field("_followPlayer", &VirtualCameraSetting::_followPlayer)
        .Field("_useConfig", &VirtualCameraSetting::_useConfig)
        .Field("_cameraConfig", &VirtualCameraSetting::_cameraConfig)
        .Field("_useBound", &VirtualCameraSetting::_useBound);
}

void VirtualCameraSetting::Awake() {
    _virtual = Owner().GetComponent<engine::CameraRig>();
    _confiner = Owner().GetComponent<engine::CameraConfiner>();
    AddGlobalEvent(EventList::OnCameraFollowChanged, [this] { FollowTarget(); }, true);
    AddGlobalEvent(EventList::OnCameraConfigChanged, [this] { FollowPreset(); }, true);
    AddGlobalEvent(EventList::OnCameraBoundChanged, [this] { FollowBound(); }, true);
}

void VirtualCameraSetting::FollowTarget() {
    if (_followPlayer && _virtual) {
        _virtual->SetFollow(GameCamera::Instance().FollowTarget());
    }
}

void VirtualCameraSetting::FollowPreset() {
    if (_useConfig == CameraConfigType::None) {
        return;
    }
    // A custom preset comes from its own row, but it too is applied only when the game camera's
    // preset is announced.
    const auto preset = _useConfig == CameraConfigType::Current
                            ? GameCamera::Instance().CameraConf()
                            : ConfigMgr::Instance().GetConfig<CameraConfig>(_cameraConfig);
    // The pointer is null when the preset's id has no row.
    GameUtil::ApplyVirtualCameraConfig(_virtual, preset.get());
}

void VirtualCameraSetting::FollowBound() {
    if (_useBound && _confiner) {
        const auto bound = GameCamera::Instance().MapBound();
        // An empty list replaces the points of the last bound, which would otherwise go on
        // confining the camera after CancelBound.
        _confiner->SetBound(bound ? bound->WorldPoints() : std::vector<engine::Vec2>());
    }
}

void VirtualCamera::Describe(engine::Type<VirtualCamera>& type) {
    type.Field("_useVirtual", &VirtualCamera::_useVirtual);
}

}  // namespace game
