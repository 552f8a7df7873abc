#include "game/mechanisms/pushbox/door.h"

#include "engine/animation/animator.h"
#include "engine/object/describe.h"
#include "engine/object/scene_object.h"

namespace game {

void Door::Describe(engine::Type<Door>& type) {
    type.Field("_isOpen", &Door::_isOpen).Method("Open", &Door::Open).Method("Close", &Door::Close);
}

void Door::Awake() {
    _animator = Owner().GetComponentInChildren<engine::Animator>();
}

void Door::Start() {
    // A door that a room's set-up opened or closed before its first frame rests as it was left.
    if (_animator && !IsWaitDoorAnimation()) {
        _animator->Play(_isOpen ? "open_def" : "close_def");
    }
}

void Door::Open() {
    if (!_isOpen) {
        if (_animator) {
            _animator->Play("open");
        }
        _isOpen = true;
    }
}

void Door::Close() {
    if (_isOpen) {
        if (_animator) {
            _animator->Play("close");
        }
        _isOpen = false;
    }
}

bool Door::IsWaitDoorAnimation() const {
    return _animator && !_animator->IsInState("open_def") && !_animator->IsInState("close_def");
}

}  // namespace game
