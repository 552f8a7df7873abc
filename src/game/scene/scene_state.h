#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/object/signal.h"
#include "game/data/records/save_hooks.h"
#include "game/scene/base_scene_component.h"

namespace game {

/// A level's own small table of numbers, saved with it. A state that it lacks reads as 0, and
/// setting one does nothing.
class SceneState final : public BaseSceneComponent, public ICustomSave {
public:
    struct State {
        static void Describe(engine::Type<State>& type);

        int _id = 0;
        std::string _name = "新状态";
        int _value = 0;
        std::string _comment;
    };

    static void Describe(engine::Type<SceneState>& type);

    const std::vector<State>& States() const { return _states; }
    /// For use on the spot.
    State* FindState(int id);
    State* FindState(std::string_view name);

    int GetState(int id) { return ValueOf(FindState(id)); }
    int GetState(std::string_view name) { return ValueOf(FindState(name)); }

    /// Both announce the value, even if it is the same.
    void SetState(int id, int value) { Set(FindState(id), id, value); }
    void SetState(std::string_view name, int value);

    void OnSave(CommonData& data) override;
    void OnLoad(const CommonData& data) override;
    void Save(CommonData& /*data*/) override {}
    void Load(const CommonData& /*data*/) override {}

    engine::Signal<const State&> OnStateChanged;

private:
    static int ValueOf(const State* state) { return state ? state->_value : 0; }
    void Set(State* state, const EventParam& key, int value);

    std::vector<State> _states;
    int _stateId = 0;  ///< The id that a level editor gives the next new state.
};

}  // namespace game
