#pragma once

#include "game/core/base_mono.h"
#include "game/scene/actions/state_condition.h"

namespace engine {
class Animator;
}

namespace game {

/// Has the animator beside it follow states of the level or the world. A state's animation is the
/// change; the animator's state of that name with "_def" is the settled look, which is left alone.
class StateAnimation final : public BaseMono {
public:
    using OperationType = StateCondition::OperationType;

    struct State final : StateCondition {
        static void Describe(engine::Type<State>& type);

        std::string _animation;
    };

    static void Describe(engine::Type<StateAnimation>& type);

private:
    void Awake() override;
    void OnEnable() override;
    void Start() override { Refresh(); }
    void FixedUpdate() override;
    void OnDisable() override;

    void OnSceneStateChanged(const EventParam& param);
    void OnGlobalStateChanged(const EventParam& param);
    void Refresh();

    std::vector<State> _states;  ///< The first that holds is played.
    bool _disableInput = false;  ///< While a change plays.
    engine::Ref<engine::Animator> _animator;
    bool _isPlaying = false;
};

}  // namespace game
