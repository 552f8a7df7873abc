/*
 * Runs an action list as an event, under a condition and, with `_triggerOnce`, until one run has
 * ended. `InitializeEvent` connects the list's start and end to `OnStarted` and `OnEnded`, which
 * take and give back the player's control under `_token`. `OnEnded` also marks the event as
 * triggered, and that mark is what the save carries.
 */
#include "game/scene/events/base_scene_event_data.h"

#include "engine/object/describe.h"
#include "game/core/log.h"
#include "game/data/records/common_data.h"

namespace game {

void BaseSceneEventData::Describe(engine::Type<BaseSceneEventData>& type) {
    type.Field("_name", &BaseSceneEventData::_name)
        .Field("_triggerOnce", &BaseSceneEventData::_triggerOnce)
        .Field("_disablePlayerOperation", &BaseSceneEventData::_disablePlayerOperation)
        .Field("_disablePlayerCloseLittleGame", &BaseSceneEventData::_disablePlayerCloseLittleGame)
        .Field("_condition", &BaseSceneEventData::_condition)
        .Field("_actions", &BaseSceneEventData::_actions);
}

void BaseSceneEventData::InitializeEvent(std::function<void()> onStart,
                                         std::function<void(bool)> onEnd,
                                         engine::Component& target) {
    _actions.BindTarget(target);
    // `shared_from_this` needs a `shared_ptr` that already owns the event, so this can't be called
    // from a constructor.
    _actions.SetHolder(shared_from_this());
    _actions.OnActionStart().Connect([this] { OnStarted(); });
    _actions.OnActionEnd().Connect([this](bool) { OnEnded(); });
    if (onStart) {
        _actions.OnActionStart().Connect(target, std::move(onStart));
    }
    if (onEnd) {
        _actions.OnActionEnd().Connect(target, std::move(onEnd));
    }
}

void BaseSceneEventData::OnInitialize() {
    // The list may have been started before this call, so the hold is taken here as well if it is
    // already playing.
    if (_disablePlayerOperation && IsPlaying()) {
        GameState::DisabledPlayer(_token);
    }
    _actions.OnInitialize();
}

void BaseSceneEventData::OnDestroy() {
    // Not tied to the flag or to a finished run, so an event destroyed while playing gives the
    // player back.
    GameState::EnabledPlayer(_token);
}

bool BaseSceneEventData::DoCondition() const {
    return !(_triggerOnce && _isTriggered) && _condition.DoCondition();
}

bool BaseSceneEventData::DoAction() {
    // The mark is set at the end of a run, so during the first one it is the test of `IsPlaying`
    // that prevents a second start.
    if (IsPlaying() || !DoCondition()) {
        return false;
    }
    _actions.DoAction();
    return true;
}

void BaseSceneEventData::OnSave(CommonData& data) {
    data.SetValue("_actions", CommonData::Create());
    data.SetValue("_self", CommonData::Save(*this));
}

void BaseSceneEventData::OnLoad(const CommonData& data) {
    CommonData::Load(data.GetObject("_self"), *this);
}

void BaseSceneEventData::Save(CommonData& data) {
    data.SetValue("_isTriggered", _isTriggered);
}

void BaseSceneEventData::Load(const CommonData& data) {
    _isTriggered = data.GetBool("_isTriggered", _isTriggered);
}

void BaseSceneEventData::OnStarted() {
    constexpr int kColorStyle = 5;

    Log::Info("[事件] [" + ToString() + "] 开始执行.", nullptr, kColorStyle);
    if (_disablePlayerOperation) {
        GameState::DisabledPlayer(_token);
    }
    if (_disablePlayerCloseLittleGame) {
        GameState::DisabledCloseLittleGame(_token);
    }
}

void BaseSceneEventData::OnEnded() {
    // Set whatever the list reports, so a run that fails uses up a `_triggerOnce` event too. A
    // save made during the first run still records false.
    _isTriggered = true;
    if (_disablePlayerOperation) {
        GameState::EnabledPlayer(_token);
    }
    if (_disablePlayerCloseLittleGame) {
        GameState::EnabledCloseLittleGame(_token);
    }
}

}  // namespace game
