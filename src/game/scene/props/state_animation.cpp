/*
 * Plays the animation of the first listed state whose condition holds. Refresh makes that choice
 * on enabling and after a change that one of the states reads, and FixedUpdate watches for the
 * end. With _disableInput, input is off from the start of the clip until the animator is in none
 * of the listed states or the component is disabled.
 */
#include "game/scene/props/state_animation.h"

#include "engine/animation/animator.h"
#include "engine/object/describe.h"
#include "game/core/game_state.h"
#include "game/core/game_util.h"
#include "game/scene/scene_state.h"

namespace game {

void StateAnimation::State::Describe(engine::Type<State>& type) {
    type.Base<StateCondition>().Field("_animation", &State::_animation);
}

void StateAnimation::Describe(engine::Type<StateAnimation>& type) {
    type.Field("_states", &StateAnimation::_states)
        .Field("_disableInput", &StateAnimation::_disableInput);
}

void StateAnimation::Awake() {
    _animator = Owner().GetComponent<engine::Animator>();
}

// Refreshing here also catches up with changes made while it was disabled and not listening.
void StateAnimation::OnEnable() {
    // `Start` refreshes once more, for the level's saved states are loaded after it has woken.
    Refresh();
    AddGlobalEvent(EventList::OnSceneStateChanged,
                   [this](const EventParam& param) { OnSceneStateChanged(param); });
    AddGlobalEvent(EventList::OnStateValueChanged,
                   [this](const EventParam& param) { OnGlobalStateChanged(param); });
}

void StateAnimation::FixedUpdate() {
    const auto isPlayed = [this](const State& it) { return _animator->IsInState(it._animation); };
    // Only the exact names count here, so moving from open to open_def ends the playing, unless
    // open_def is listed too.
    if (_isPlaying && _animator && std::ranges::none_of(_states, isPlayed)) {
        _isPlaying = false;
        GameState::EnabledInput(*this);
    }
}

void StateAnimation::OnDisable() {
    RemoveGlobalEvent();
    // A disabled component no longer watches for the end of the clip, so input must be given back
    // here.
    GameState::EnabledInput(*this);
}

// The casts throw if the parameter is not a list or its first element is not a scene state, so
// senders must keep that shape.
void StateAnimation::OnSceneStateChanged(const EventParam& param) {
    // Only the first element is read: the second is an id or a name.
    const auto states = std::any_cast<engine::Ref<SceneState>>(
        std::any_cast<const GameUtil::ParamArray&>(param).at(0));
    if (std::ranges::any_of(_states, [&](const State& it) { return it.Reads(states); })) {
        Refresh();
    }
}

void StateAnimation::OnGlobalStateChanged(const EventParam& param) {
    int id = 0;
    int value = 0;
    if (GameUtil::GetParams(param, id, value) &&
        std::ranges::any_of(_states, [id](const State& it) { return it.ReadsGlobal(id); })) {
        Refresh();
    }
}

void StateAnimation::Refresh() {
    // List order is priority. A state named open counts as reached in open or open_def, and the
    // animator is then left alone.
    const auto state = std::ranges::find_if(_states, &State::DoCondition);
    if (state == _states.end() || !_animator || _animator->IsInState(state->_animation) ||
        _animator->IsInState(state->_animation + "_def")) {
        return;
    }
    _isPlaying = true;
    _animator->Play(state->_animation);
    if (_disableInput) {
        GameState::DisabledInput(*this);
    }
}

}  // namespace game
