#pragma once

#include <vector>

#include "engine/math/rect.h"
#include "engine/object/component.h"

namespace engine {
class Camera;
}

namespace game {

/// One sheet of a `Parallax`, whose direct child it is.
class ParallaxLayer final : public engine::Component {
public:
    static void Describe(engine::Type<ParallaxLayer>& type);

    bool IsMainLayer() const { return _isMainLayer; }

    /// Its extent around its own position.
    const engine::Rect& LayerRect() const { return _layerRect; }

    /// Works out the positions at which its edges meet those of the main layer.
    void InitOffset(const engine::Rect& mainRect, engine::Vec2 mainPosition);
    float LeftPos() const { return _leftPos; }
    float RightPos() const { return _rightPos; }
    float TopPos() const { return _topPos; }
    float BottomPos() const { return _bottomPos; }

private:
    bool _isMainLayer = false;
    engine::Rect _layerRect{{0.0f, 0.0f}, {10.0f, 10.0f}};
    float _leftPos = 0.0f;
    float _rightPos = 0.0f;
    float _topPos = 0.0f;
    float _bottomPos = 0.0f;
};

/// As the camera or another target crosses the main layer, each other layer crosses its own extent.
class Parallax final : public engine::Component {
public:
    static void Describe(engine::Type<Parallax>& type);

    /// Null goes back to the camera.
    void SetCustomTarget(engine::Ref<engine::Transform> target);
    void UpdateTarget();
    void ResetScene();

private:
    void Awake() override;
    void Update() override;

    engine::Ref<ParallaxLayer> _mainLayer;
    std::vector<engine::Ref<ParallaxLayer>> _followLayer;
    engine::Ref<engine::Camera> _followCamera;
    engine::Vec3 _mainLayerPosition;
    engine::Ref<engine::Transform> _customTarget;
    engine::Ref<engine::Transform> _targetTrans;
};

/// Moves each layer by a share of the camera's offset from the main layer. A layer whose depth is
/// minus the camera's goes with the camera; one of depth 0 stands still.
class ParallaxEx final : public engine::Component {
public:
    struct ParallaxData {
        static void Describe(engine::Type<ParallaxData>& type);

        engine::Ref<engine::Transform> Target;
        engine::Vec2 Depth;
    };

    static void Describe(engine::Type<ParallaxEx>& type);

private:
    void Awake() override;
    void LateUpdate() override;
    std::string FindMistake() const;

    float _cameraDepth = 0.0f;
    engine::Ref<engine::Transform> _mainLayer;
    std::vector<ParallaxData> _datas;
    engine::Ref<engine::Transform> _cameraTrans;
};

}  // namespace game
