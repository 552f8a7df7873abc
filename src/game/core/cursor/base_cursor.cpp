/*
 * Places a cursor on the canvas where the input manager's pointer is, and swaps its sprite with
 * its state.
 */
#include "game/core/cursor/base_cursor.h"

#include "engine/object/describe.h"
#include "engine/ui/graphics/canvas.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/layout/rect_transform.h"
#include "game/core/input/game_input_manager.h"
#include "game/core/main_context.h"

namespace game {

void BaseCursor::UpdatePosition() {
    const engine::Canvas& canvas = *MainContext::Instance().Canvas();
    // The pointer goes from the screen to the world and from there into the canvas's own space, in
    // which the anchored position is set.
    const engine::Vec2 world = canvas.ScreenToWorld(GameInputManager::Instance().MousePosition());
    const engine::Vec2 position = canvas.GetTransform().InverseTransformPoint(world);
    // A pointer at rest leaves the rectangle untouched.
    if (position != _rectTransform->AnchoredPosition()) {
        _rectTransform->SetAnchoredPosition(position);
    }
}

void BaseCursor::Awake() {
    _rectTransform = engine::RectTransform::Of(Owner());
}

void ImageCursor::Describe(engine::Type<ImageCursor>& type) {
    type.Field("_normal", &ImageCursor::_normal)
        .Field("_press", &ImageCursor::_press)
        .Field("_image", &ImageCursor::_image);
}

void ImageCursor::SetState(State state) {
    if (_image) {
        _image->SetSprite(state == State::OnPress ? _press : _normal);
    }
}

void ImageCursor::Awake() {
    // The base looks up the rectangle that UpdatePosition dereferences, so an override must not
    // leave this call out.
    BaseCursor::Awake();
    if (!_image) {
        _image = Owner().GetComponent<engine::UiImage>();
    }
}

}  // namespace game
