#pragma once

#include <vector>

#include "engine/math/color.h"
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
    void SetLayerRect(const engine::Rect& rect) { _layerRect = rect; }

    /// Works out the positions at which its edges meet those of the main layer.
    void InitOffset(const engine::Rect& mainRect, engine::Vec2 mainPosition);
    float LeftPos() const { return _leftPos; }
    float RightPos() const { return _rightPos; }
    float TopPos() const { return _topPos; }
    float BottomPos() const { return _bottomPos; }

private:
    bool _isMainLayer = false;
    engine::Rect _layerRect{{0.0f, 0.0f}, {10.0f, 10.0f}};
    engine::Color _col{0.7f, 0.71f, 0.96f, 0.2f};  ///< What editing views outline it in.
    float _leftPos = 0.0f;
    float _rightPos = 0.0f;
    float _topPos = 0.0f;
    float _bottomPos = 0.0f;
};

/// As the camera or another target crosses the main layer, each other layer crosses its own extent.
class Parallax final : public engine::Component {
public:
    static void Describe(engine::Type<Parallax>& type);

    bool ShowDebug() const { return _showDebug; }

    /// Null goes back to the camera.
    void SetCustomTarget(engine::Ref<engine::Transform> target);
    void UpdateTarget();
    void ResetScene();
    /// Follows the game camera again and puts it where the main layer's left edge is in view: a
    /// tool's operation, which nothing in the game calls.
    void ResetCamera();

private:
    void Awake() override;
    void Update() override;

    engine::Ref<ParallaxLayer> _mainLayer;
    std::vector<engine::Ref<ParallaxLayer>> _followLayer;
    engine::Ref<engine::Camera> _followCamera;
    bool _showDebug = false;
    engine::Vec3 _mainLayerPosition;
    engine::Ref<engine::Transform> _customTarget;
    engine::Ref<engine::Transform> _targetTrans;
};

/// Moves each layer by a share of the camera's offset from the main layer. A layer whose depth is
/// minus the camera's goes with the camera; one of depth 0 stands still, as does every layer when
/// the camera's depth is 0.
class ParallaxEx final : public engine::Component {
public:
    struct ParallaxData {
        static void Describe(engine::Type<ParallaxData>& type);

        engine::Ref<engine::Transform> Target;
        engine::Vec2 Depth;
    };

    static void Describe(engine::Type<ParallaxEx>& type);

    /// Places the layers as if the camera stood at `_debugPoint` from the main layer: an editing
    /// aid, which nothing in the game calls.
    void DebugRefresh();

private:
    void Awake() override;
    void LateUpdate() override;
    void PlaceLayers(engine::Vec2 cameraOffset);

    float _cameraDepth = 0.0f;
    engine::Ref<engine::Transform> _mainLayer;
    std::vector<ParallaxData> _datas;
    engine::Vec2 _debugPoint;
    engine::Ref<engine::Transform> _cameraTrans;
};

}  // namespace game
