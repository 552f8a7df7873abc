/*
 * Stores a level's values in a list searched from the front, so the first match wins when an id or
 * a name occurs twice. Setting goes through one private step that writes the value and then tells
 * listeners, while loading writes the values directly and tells nobody.
 */
#include "game/scene/scene_state.h"

#include "engine/object/describe.h"
#include "game/core/game_util.h"
#include "game/data/records/common_data.h"

namespace game {

void SceneState::State::Describe(engine::Type<State>& type) {
    type.Field("_id", &State::_id)
        .Field("_name", &State::_name)
        .Field("_value", &State::_value)
        .Field("_comment", &State::_comment);
}

void SceneState::Describe(engine::Type<SceneState>& type) {
    type.Base<BaseSceneComponent>()
        .Field("_states", &SceneState::_states)
        .Field("_stateId", &SceneState::_stateId);
}

SceneState::State* SceneState::FindState(int id) {
    // The result points into the vector, so it is good only until `_states` grows or shrinks.
    const auto found = std::ranges::find(_states, id, &State::_id);
    return found == _states.end() ? nullptr : &*found;
}

SceneState::State* SceneState::FindState(std::string_view name) {
    const auto found = std::ranges::find(_states, name, &State::_name);
    return found == _states.end() ? nullptr : &*found;
}

void SceneState::SetState(std::string_view name, int value) {
    Set(FindState(name), std::string(name), value);
}

void SceneState::OnSave(CommonData& data) {
    const CommonDataPtr values = CommonData::Create();
    for (const State& state : _states) {
        // The id is the key, so renaming a state does not lose its saved value.
        values->SetValue(std::to_string(state._id), state._value);
    }
    data.SetValue("states", values);
}

void SceneState::OnLoad(const CommonData& data) {
    if (const CommonDataPtr values = data.GetObject("states")) {
        for (State& state : _states) {
            // A state whose id is not in the save keeps its present value.
            state._value = values->GetInt(std::to_string(state._id), state._value);
        }
    }
}

void SceneState::Set(State* state, const EventParam& key, int value) {
    if (state) {
        // Stored before either announcement, so a listener that reads the state back gets the new
        // value. `key` is the id or the name, whichever the caller used.
        state->_value = value;
        OnStateChanged.Emit(*state);
        EventMgr::Send(EventList::OnSceneStateChanged,
                       GameUtil::CreateParams(engine::Ref(*this), key, value));
    }
}

}  // namespace game
