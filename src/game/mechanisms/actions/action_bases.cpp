/*
 * Shared groundwork for scene actions: tracking when requested work is done, places relative to an
 * owner, actions that run a nested list, and steps made from a function.
 */
#include "game/mechanisms/actions/action_bases.h"

#include "engine/object/describe.h"

namespace game {
namespace {

engine::Vec3 FromOwner(const BaseAction& action, engine::Vec3 offset) {
    return action.Target() ? action.Target()->GetTransform().Position() + offset : offset;
}

}  // namespace

// `_running` owns the flag and the callback only watches it. A second `Begin` replaces the flag,
// so the first callback then fails to lock and changes nothing, while the second still ends its
// run.
std::function<void()> Completion::Begin() {
    _running = std::make_shared<bool>(true);
    return [running = std::weak_ptr<bool>(_running)] {
        if (const auto run = running.lock()) {
            *run = false;
        }
    };
}

void PositionOneEditSceneAction::Describe(engine::Type<PositionOneEditSceneAction>& type) {
    type.Base<BaseAction>()
        .Field("_editorMode", &PositionOneEditSceneAction::_editorMode)
        .Field("_targetLocalPosition", &PositionOneEditSceneAction::_targetLocalPosition);
}

engine::Vec3 PositionOneEditSceneAction::TargetPosition() const {
    return FromOwner(*this, _targetLocalPosition);
}

void PositionTwoEditSceneAction::Describe(engine::Type<PositionTwoEditSceneAction>& type) {
    type.Base<BaseAction>()
        .Field("_editorMode", &PositionTwoEditSceneAction::_editorMode)
        .Field("_LocalPosition1", &PositionTwoEditSceneAction::_LocalPosition1)
        .Field("_LocalPosition2", &PositionTwoEditSceneAction::_LocalPosition2);
}

engine::Vec3 PositionTwoEditSceneAction::TargetPosition1() const {
    return FromOwner(*this, _LocalPosition1);
}

engine::Vec3 PositionTwoEditSceneAction::TargetPosition2() const {
    return FromOwner(*this, _LocalPosition2);
}

BaseAction::State BaseCompositionAction::DoAction() {
    _list = ActionList();
    InitActionList(_list);
    // `OnInitialize` on this action reached only the list just replaced, so the new one needs its
    // target and its own initialisation before it starts.
    _list.BindTarget(Target());
    _list.OnInitialize();
    _list.DoAction();
    return State::Success;
}

BaseAction::State BaseCompositionAction::OnUpdate() {
    if (_list.IsPlaying()) {
        return State::Running;
    }
    // An empty list takes the place of the finished one, so its steps are not kept until the next
    // run.
    _list = ActionList();
    return State::Success;
}

BaseAction::State CustomAction::DoAction() {
    // The constructor's default leaves the function empty, and calling an empty `std::function`
    // throws.
    if (DoActionImp) {
        DoActionImp();
    }
    return State::Success;
}

}  // namespace game
