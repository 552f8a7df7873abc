#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/animation/clip_player.h"

namespace engine {

/// What one layer of an animator is playing.
struct AnimatorState {
    std::string name;
    int hash = 0;  ///< `NameHash` of the name.
    std::string clipName;
    float normalizedTime = 0.0f;  ///< Grows past 1, whether the clip loops or not.
    float length = 0.0f;          ///< In seconds.
};

/// Runs a controller's state machine. Everything works on an inactive object too, and takes effect
/// when it is activated; deactivating the object puts the machine back to its start.
class Animator final : public ClipPlayer {
public:
    static void Describe(Type<Animator>& type);

    /// The layer that stands for the first one that has the state.
    static constexpr int kAnyLayer = -1;

    /// Without a time, the state that is playing goes on. An unknown state changes nothing.
    void Play(std::string_view state, int layer = kAnyLayer,
              std::optional<float> normalizedTime = {});
    void Play(int stateHash, int layer = kAnyLayer, std::optional<float> normalizedTime = {});

    /// Empty without a controller or such a layer.
    AnimatorState CurrentState(int layer = 0);
    bool IsInState(std::string_view state, int layer = 0);

    /// Names that the controller does not declare are ignored.
    bool GetBool(std::string_view name) const { return _raised.contains(name); }
    void SetBool(std::string_view name, bool value);

    /// A trigger stays set until a transition uses it.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);

private:
    using State = AnimatorController::State;
    using Transition = AnimatorController::Transition;

    void OnEnable() override;
    void OnDisable() override;
    void Reset() override;
    void Advance(float seconds) override;

    void PlayByName(std::string_view state) { Play(state); }

    /// Enters the start states if that is still due, and returns the number of layers.
    int Prepare();
    void Enter(int layer, const State& state, float normalizedTime);
    bool TakeTransition(int layer);
    bool IsOpen(const Transition& transition, int layer) const;

    std::vector<const State*> _states;           ///< One for each layer, in the controller.
    std::set<std::string, std::less<>> _raised;  ///< The bools that are true, the triggers set.
};

}  // namespace engine
