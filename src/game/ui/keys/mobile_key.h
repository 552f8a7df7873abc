#pragma once

#include "engine/object/component.h"
#include "engine/ui/events/pointer_handlers.h"
#include "game/core/input/key_event_data.h"
#include "game/ui/button_look.h"

namespace engine {
class RectTransform;
}

namespace game {

/// A key on a phone's screen, whose events travel like a device's. The Move key is a direction
/// button or, with the direction `Full`, a stick.
class MobileKey final : public engine::Component,
                        public engine::PointerPressHandler,
                        public engine::DragHandler {
public:
    enum class Direction { Up, Down, Left, Right, Full };

    static void Describe(engine::Type<MobileKey>& type);

    bool DontNeedInput = false;  ///< It works even while the player or input is disabled.

private:
    void Awake() override;
    void OnDisable() override;

    void OnPointerDown(engine::UiPointerEvent& event) override;
    void OnPointerUp(engine::UiPointerEvent& event) override;
    void OnDrag(engine::UiPointerEvent& event) override;

    bool IsStick() const { return _key == KeyType::Move && _direction == Direction::Full; }
    bool TakesTouches() const;
    engine::Vec2 ButtonVector() const;
    void Send(KeyState state, engine::Vec2 vector);
    void LetGo();
    std::string FindMistake() const;

    KeyType _key = KeyType::Move;
    Direction _direction = Direction::Up;
    engine::Ref<engine::UiImage> _target;
    engine::Asset<engine::Sprite> _def;
    engine::Asset<engine::Sprite> _press;
    engine::Ref<engine::RectTransform> _rect;    ///< The stick's area.
    engine::Ref<engine::RectTransform> _handle;  ///< Its knob.
    bool _isDown = false;                        ///< The stick is held.
    bool _isPressed = false;  ///< It has sent a Down that no Up has answered yet.
};

void DescribeEnum(engine::Enum<MobileKey::Direction>& type);

}  // namespace game
