/*
 * Shifts background layers against a main layer in two independent ways. Parallax sorts its
 * children into one main layer and the followers, has each follower work out its end positions
 * once, and then blends between those ends by how far the target has crossed the main layer.
 * ParallaxEx keeps no ends: it sets each layer's position from the camera's offset, the layer's
 * depth and the camera's depth. Both do nothing without a main layer or a camera.
 */
#include "game/effects/parallax.h"

#include "engine/object/describe.h"
#include "engine/render/camera.h"
#include "game/core/main_context.h"

namespace game {

using engine::Vec2;

void ParallaxLayer::Describe(engine::Type<ParallaxLayer>& type) {
    type.Field("_isMainLayer", &ParallaxLayer::_isMainLayer)
        .Field("_layerRect", &ParallaxLayer::_layerRect)
        .Field("_col", &ParallaxLayer::_col)
        .Field("_leftPos", &ParallaxLayer::_leftPos)
        .Field("_rightPos", &ParallaxLayer::_rightPos)
        .Field("_topPos", &ParallaxLayer::_topPos)
        .Field("_bottomPos", &ParallaxLayer::_bottomPos);
}

void ParallaxLayer::InitOffset(const engine::Rect& mainRect, Vec2 mainPosition) {
    // Solves position + own edge = main position + main edge. With the main layer at 0 spanning x
    // 0 to 100 and this one spanning 0 to 60, the left position is 0 and the right one 40.
    const Vec2 atMin = mainPosition + mainRect.min - _layerRect.min;
    const Vec2 atMax = mainPosition + mainRect.max - _layerRect.max;
    _leftPos = atMin.x;
    _rightPos = atMax.x;
    _topPos = atMin.y;
    _bottomPos = atMax.y;
}

void Parallax::Describe(engine::Type<Parallax>& type) {
    type.Field("_showDebug", &Parallax::_showDebug)
        .Field("_customTarget", &Parallax::_customTarget);
}

void Parallax::SetCustomTarget(engine::Ref<engine::Transform> target) {
    _customTarget = target;
    // Before Awake there is no main layer yet, so the target is just stored; Awake picks it up
    // through UpdateTarget.
    if (_mainLayer) {
        UpdateTarget();
        ResetScene();
    }
}

void Parallax::UpdateTarget() {
    _targetTrans = _customTarget;
    // A custom target goes before the camera. With neither, the target is null and Update leaves
    // the layers where they are.
    if (!_targetTrans && _followCamera) {
        _targetTrans = _followCamera->GetTransform();
    }
}

void Parallax::ResetScene() {
    // Needs a main layer: the callers here check for one first.
    for (const engine::Ref<ParallaxLayer>& layer : _followLayer) {
        layer->InitOffset(_mainLayer->LayerRect(), _mainLayerPosition);
    }
}

void Parallax::ResetCamera() {
    constexpr float kCameraZ = -500.0f;
    _followCamera = MainContext::Instance().GameCamera();
    if (_followCamera) {
        // Half the view's width puts the view's left edge at x = 0: with an aspect of 2 and a half
        // height of 5 the camera stands at x = 10 and sees 0 to 20.
        _followCamera->GetTransform().SetPosition(
            engine::Vec3(_followCamera->Aspect() * _followCamera->HalfHeight(), 0.0f, kCameraZ));
    }
    UpdateTarget();
}

void Parallax::Awake() {
    for (const engine::Ref<engine::SceneObject>& child : Owner().Children()) {
        if (const auto layer = child->GetComponent<ParallaxLayer>();
            layer && layer->IsMainLayer()) {
            // If several children are marked as main, the last one found is used and the others
            // are not moved.
            _mainLayer = layer;
        } else if (layer) {
            _followLayer.push_back(layer);
        }
    }
    if (_mainLayer) {
        _followCamera = MainContext::Instance().GameCamera();
        // A local position, because the followers are siblings of the main layer and are placed by
        // SetLocalPosition. It is read once, so the end positions don't follow a main layer that
        // moves later.
        _mainLayerPosition = _mainLayer->GetTransform().LocalPosition();
        ResetScene();
        UpdateTarget();
    }
}

void Parallax::Update() {
    if (!_mainLayer || !_targetTrans || !_followCamera) {
        return;
    }
    // A main layer no wider (or taller) than the view has nothing to cross: the share is then 0.
    const Vec2 halfView = _followCamera->HalfHeight() * Vec2(_followCamera->Aspect(), 1.0f);
    // The target's range is cut by half a view at both ends, so that the view stays within the
    // main layer. For x from 0 to 100 and a half view of 10 it is 10 to 90; a target at 50 gives
    // 0.5, and a follower with ends 0 and 40 goes to 20.
    const Vec2 first = _mainLayer->LayerRect().min + halfView;
    const Vec2 last = _mainLayer->LayerRect().max - halfView;
    const Vec2 target = _targetTrans->Position() - _mainLayer->GetTransform().Position();
    const float across = engine::InverseLerp(first.x, last.x, target.x);
    const float up = engine::InverseLerp(first.y, last.y, target.y);
    for (const engine::Ref<ParallaxLayer>& layer : _followLayer) {
        layer->GetTransform().SetLocalPosition(
            Vec2(engine::Lerp(layer->LeftPos(), layer->RightPos(), across),
                 engine::Lerp(layer->BottomPos(), layer->TopPos(), up)));
    }
}

void ParallaxEx::ParallaxData::Describe(engine::Type<ParallaxData>& type) {
    type.Field("_target", &ParallaxData::Target).Field("_depth", &ParallaxData::Depth);
}

void ParallaxEx::Describe(engine::Type<ParallaxEx>& type) {
    type.Field("_cameraDepth", &ParallaxEx::_cameraDepth)
        .Field("_mainLayer", &ParallaxEx::_mainLayer)
        .Field("_datas", &ParallaxEx::_datas)
        .Field("_debugPoint", &ParallaxEx::_debugPoint);
}

void ParallaxEx::Awake() {
    if (const engine::Ref<engine::Camera> camera = MainContext::Instance().GameCamera()) {
        // The transform is looked up just here, so without a game camera at this point LateUpdate
        // moves nothing.
        _cameraTrans = camera->GetTransform();
    }
}

void ParallaxEx::LateUpdate() {
    if (_mainLayer && _cameraTrans) {
        PlaceLayers(Vec2(_cameraTrans->Position()) - Vec2(_mainLayer->Position()));
    }
}

void ParallaxEx::DebugRefresh() {
    if (_mainLayer) {
        PlaceLayers(_debugPoint);
    }
}

void ParallaxEx::PlaceLayers(Vec2 cameraOffset) {
    const Vec2 origin = _mainLayer->Position();
    // A camera at depth 0 moves no layer, rather than throwing them to infinity.
    const float share = _cameraDepth == 0.0f ? 0.0f : -1.0f / std::abs(_cameraDepth);
    for (const ParallaxData& layer : _datas) {
        if (layer.Target) {
            // Worked out afresh from the main layer, so no error builds up over frames. With a
            // camera depth of 10 and an offset of 8, a layer of depth -5 moves by 8 * -5 * -0.1 =
            // 4, and one of depth 5 by -4. Depth has two parts, so x and y can move by different
            // shares.
            layer.Target->SetPosition(origin + cameraOffset * layer.Depth * share);
        }
    }
}

}  // namespace game
