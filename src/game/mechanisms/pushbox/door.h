#pragma once

#include "engine/object/component.h"

namespace engine {
class Animator;
}

namespace game {

/// An animated door of a push-box room, opened and closed by actions.
class Door final : public engine::Component {
public:
    static void Describe(engine::Type<Door>& type);

    bool IsOpen() const { return _isOpen; }
    void Open();
    void Close();
    /// Between its resting states.
    bool IsWaitDoorAnimation() const;

private:
    void Awake() override;
    void Start() override;

    bool _isOpen = false;
    engine::Ref<engine::Animator> _animator;
};

}  // namespace game
