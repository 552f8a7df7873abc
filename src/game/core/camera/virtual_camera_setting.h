#pragma once

#include "game/core/base_mono.h"

namespace engine {
class CameraConfiner;
class CameraRig;
template <class E>
class Enum;
}  // namespace engine

namespace game {

enum class CameraConfigType { None, Current, Custom };
void DescribeEnum(engine::Enum<CameraConfigType>& type);

/// Has the virtual camera beside it take up the game camera's target, preset and bound.
class VirtualCameraSetting final : public BaseMono {
public:
    static void Describe(engine::Type<VirtualCameraSetting>& type);

private:
    void Awake() override;

    void FollowTarget();
    void FollowPreset();
    void FollowBound();

    bool _followPlayer = false;
    CameraConfigType _useConfig = CameraConfigType::None;
    int _cameraConfig = 0;  ///< The preset for `Custom`.
    bool _useBound = false;
    engine::Ref<engine::CameraRig> _virtual;
    engine::Ref<engine::CameraConfiner> _confiner;
};

/// Marks a level's virtual camera.
class VirtualCamera final : public engine::Component {
public:
    static void Describe(engine::Type<VirtualCamera>& type);

private:
    bool _useVirtual = false;
};

}  // namespace game
