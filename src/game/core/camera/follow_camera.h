#pragma once

#include "engine/math/vector.h"
#include "engine/object/component.h"

namespace game {

/// Keeps its object at an offset from the main virtual camera.
class FollowCamera final : public engine::Component {
public:
    static void Describe(engine::Type<FollowCamera>& type);

private:
    void Start() override;
    void Update() override;

    engine::Vec3 _offset;
    bool _lockMain = false;  ///< It goes with the real camera instead, through shakes and blends.
    engine::Ref<engine::SceneObject> _camera;
};

}  // namespace game
