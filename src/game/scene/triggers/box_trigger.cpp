/*
 * Runs action lists in answer to what enters and leaves an area. One component opens when operated
 * and closes when the focused role leaves, with `_isOpen` allowing one opening per visit; the
 * other counts boxes and acts as the count leaves or reaches zero. Both prepare their lists before
 * any contact or operation uses them.
 */
#include "game/scene/triggers/box_trigger.h"

#include "engine/object/describe.h"
#include "engine/physics/collider.h"
#include "game/scene/triggers/prompt.h"

namespace game {
namespace {

void SetUp(ActionList& list, engine::Component& owner) {
    list.BindTarget(owner);
    list.OnInitialize();
}

}  // namespace

void BoxTrigger::Describe(engine::Type<BoxTrigger>& type) {
    type.Base<BaseSceneComponent>()
        .Field("_isOpen", &BoxTrigger::_isOpen)
        .Field("_sceneItem", &BoxTrigger::_sceneItem)
        .Field("_priority", &BoxTrigger::_priority)
        .Field("_useTips", &BoxTrigger::_useTips)
        .Field("_tipsId", &BoxTrigger::_tipsId)
        .Field("_tipsTitle", &BoxTrigger::_tipsTitle)
        .Field("_useOutline", &BoxTrigger::_useOutline)
        .Field("_open", &BoxTrigger::_open)
        .Field("_close", &BoxTrigger::_close);
}

void BoxTrigger::OnInitialize() {
    SetUp(_open, *this);
    SetUp(_close, *this);
    // Only opening holds the player; the closing list runs while the role walks on.
    _open.LockPlayerWhilePlaying(*this);
}

void BoxTrigger::OnEnter() {
    Prompt{_useTips, _tipsId, _tipsTitle, _useOutline}.Show(_sceneItem, Prompt::OperateOnTap(this));
}

void BoxTrigger::OnExit() {
    Prompt::Hide(_sceneItem);
}

void BoxTrigger::DoOperation(engine::Ref<RoleController> /*role*/) {
    // The flag is set before the list runs, so a repeated call does nothing until the role's exit
    // clears it.
    if (!std::exchange(_isOpen, true)) {
        _open.DoAction();
    }
}

bool BoxTrigger::CanOperation() const {
    return !_open.IsPlaying() && !_close.IsPlaying() && !IsBlocked() && !_isOpen;
}

void BoxTrigger::OnTriggerEnter(engine::Collider& other) {
    // The base call keeps the list behind `IsBlocked`; without it boxes would never block this
    // trigger.
    BlockableTrigger::OnTriggerEnter(other);
    // Or-ed in, so that a box or another collider entering later does not clear the flag.
    _isPlayerEnter |= BelongsToFocusedRole(other);
}

void BoxTrigger::OnTriggerExit(engine::Collider& other) {
    BlockableTrigger::OnTriggerExit(other);
    if (BelongsToFocusedRole(other)) {
        _isPlayerEnter = false;
        // Leaving without having opened it runs nothing.
        if (std::exchange(_isOpen, false)) {
            _close.DoAction();
        }
    }
}

void BoxCheck::Describe(engine::Type<BoxCheck>& type) {
    type.Field("_onEnter", &BoxCheck::_onEnter).Field("_onExit", &BoxCheck::_onExit);
}

void BoxCheck::Awake() {
    SetUp(_onEnter, *this);
    SetUp(_onExit, *this);
}

void BoxCheck::OnTriggerEnter(engine::Collider& other) {
    if (BoxOf(other)) {
        _boxCount.push_back(other.GetInstanceId());
        // Only the step from 0 to 1 counts: a second box makes the size 2 and runs nothing.
        if (_boxCount.size() == 1) {
            _onEnter.DoAction();
        }
    }
}

void BoxCheck::OnTriggerExit(engine::Collider& other) {
    if (other.Owner().Tag() == kBoxTag) {
        std::erase(_boxCount, other.GetInstanceId());
        // With two boxes inside, the first to leave leaves one id and nothing runs; the second
        // empties the list and runs `_onExit`.
        if (_boxCount.empty()) {
            _onExit.DoAction();
        }
    }
}

}  // namespace game
