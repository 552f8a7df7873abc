#include "game/effects/parallax.h"

#include "engine/object/describe.h"
#include "engine/render/camera.h"
#include "game/core/main_context.h"

namespace game {

using engine::Vec2;

void ParallaxLayer::Describe(engine::Type<ParallaxLayer>& type) {
    type.Field("_isMainLayer", &ParallaxLayer::_isMainLayer)
        .Field("_layerRect", &ParallaxLayer::_layerRect);
}

void ParallaxLayer::InitOffset(const engine::Rect& mainRect, Vec2 mainPosition) {
    const Vec2 atMin = mainPosition + mainRect.min - _layerRect.min;
    const Vec2 atMax = mainPosition + mainRect.max - _layerRect.max;
    _leftPos = atMin.x;
    _rightPos = atMax.x;
    _topPos = atMin.y;
    _bottomPos = atMax.y;
}

void Parallax::Describe(engine::Type<Parallax>& type) {
    type.Field("_customTarget", &Parallax::_customTarget);
}

void Parallax::SetCustomTarget(engine::Ref<engine::Transform> target) {
    _customTarget = target;
    if (_mainLayer) {
        UpdateTarget();
        ResetScene();
    }
}

void Parallax::UpdateTarget() {
    _targetTrans = _customTarget;
    if (!_targetTrans && _followCamera) {
        _targetTrans = _followCamera->GetTransform();
    }
}

void Parallax::ResetScene() {
    for (const engine::Ref<ParallaxLayer>& layer : _followLayer) {
        layer->InitOffset(_mainLayer->LayerRect(), _mainLayerPosition);
    }
}

void Parallax::Awake() {
    for (const engine::Ref<engine::SceneObject>& child : Owner().Children()) {
        if (const auto layer = child->GetComponent<ParallaxLayer>();
            layer && layer->IsMainLayer()) {
            _mainLayer = layer;
        } else if (layer) {
            _followLayer.push_back(layer);
        }
    }
    if (_mainLayer) {
        _followCamera = MainContext::Instance().GameCamera();
        _mainLayerPosition = _mainLayer->GetTransform().LocalPosition();
        ResetScene();
        UpdateTarget();
    }
}

void Parallax::Update() {
    if (!_mainLayer || !_targetTrans) {
        return;
    }
    const Vec2 halfView = _followCamera->HalfHeight() * Vec2(_followCamera->Aspect(), 1.0f);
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
        .Check(&ParallaxEx::FindMistake);
}

void ParallaxEx::Awake() {
    _cameraTrans = MainContext::Instance().GameCamera()->GetTransform();
}

void ParallaxEx::LateUpdate() {
    if (!_mainLayer) {
        return;
    }
    const Vec2 origin = _mainLayer->Position();
    const Vec2 offset = Vec2(_cameraTrans->Position()) - origin;
    for (const ParallaxData& layer : _datas) {
        if (layer.Target) {
            layer.Target->SetPosition(origin + offset * layer.Depth / -std::abs(_cameraDepth));
        }
    }
}

std::string ParallaxEx::FindMistake() const {
    return _cameraDepth == 0.0f ? "_cameraDepth must not be 0" : "";
}

}  // namespace game
