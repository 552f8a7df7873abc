/*
 * Feeds a water shader the view's height over the water's top. UpdatePosition does the work, run
 * once on enabling and again on each camera-moved event. It needs the renderer and camera that
 * Awake looks up, and does nothing without a renderer.
 */
#include "game/effects/water/scene_water.h"

#include "engine/object/describe.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/main_context.h"

namespace game {

void SceneWater::Describe(engine::Type<SceneWater>& type) {
    type.Field("_parent", &SceneWater::_parent)
        .Field("OffsetValue", &SceneWater::OffsetValue)
        .Method("UpdatePosition", &SceneWater::UpdatePosition);
}

void SceneWater::Awake() {
    _view = Owner().GetComponent<engine::SpriteRenderer>();
    if (const auto context = MainContext::Existing()) {
        _camera = context->GameCamera();
    }
}

void SceneWater::OnEnable() {
    // Clearing first keeps a second enabling from subscribing twice.
    RemoveGlobalEvent();
    AddGlobalEvent(EventList::OnCameraPositionChanged, [this] { UpdatePosition(); });
    UpdatePosition();
}

engine::Material* SceneWater::MaterialOf() {
    return _view ? &_view->OwnMaterial() : nullptr;
}

void SceneWater::UpdatePosition() {
    engine::Material* material = MaterialOf();
    if (!material) {
        return;
    }
    if (_parent) {
        // The parent may hear of the move after this one does.
        _parent->UpdatePosition();
        material->SetFloat(Offset, _parent->OffsetValue);
        return;
    }
    if (!_camera || _camera->HalfHeight() <= 0.0f) {
        return;
    }
    const engine::Transform& own = GetTransform();
    // Half the scale reaches the top only for a sprite one unit tall with its pivot in the middle.
    const float top = own.Position().y + own.LocalScale().y * 0.5f;
    // With the top at 2, the camera at 4.5 and a half-height of 5, the offset is (4.5 - 2) / 5 =
    // 0.5. It is negative when the view's centre is below the top.
    OffsetValue = (_camera->GetTransform().Position().y - top) / _camera->HalfHeight();
    material->SetFloat(Offset, OffsetValue);
}

}  // namespace game
