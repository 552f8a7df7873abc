/*
 * Steps one state machine for each layer of the controller, while ClipPlayer shows the poses and
 * fires the events. _states and _playheads run in parallel, and an empty _states means that the
 * start states are still due. Play, the queries and Advance call Prepare first, so they work
 * before the first frame too. Advance moves time on, shows the pose and then lets each layer take
 * at most one transition, judged by the names in _raised.
 */
#include "engine/animation/animator.h"

#include "engine/object/describe.h"

namespace engine {

void Animator::Describe(Type<Animator>& type) {
    type.Base<ClipPlayer>()
        .Method("Play", &Animator::PlayByName)
        .Method("SetTrigger", &Animator::SetTrigger)
        .Method("ResetTrigger", &Animator::ResetTrigger);
}

void Animator::Play(std::string_view state, int layer, std::optional<float> normalizedTime) {
    Play(NameHash(state), layer, normalizedTime);
}

void Animator::Play(int stateHash, int layer, std::optional<float> normalizedTime) {
    // With kAnyLayer the first layer that has the state takes it and the loop ends. A layer number
    // out of range matches no i, so nothing happens.
    for (int i = 0, count = Prepare(); i < count; ++i) {
        const bool isMeant = layer == i || layer == kAnyLayer;
        const State* state = isMeant ? Controller()->Layers()[i].FindState(stateHash) : nullptr;
        if (!state) {
            continue;
        }
        if (state != _states[i]) {
            Enter(i, *state, normalizedTime.value_or(0.0f));
        } else if (normalizedTime) {
            _playheads[i].Seek(*normalizedTime);
        }
        return;
    }
}

AnimatorState Animator::CurrentState(int layer) {
    if (layer < 0 || layer >= Prepare()) {
        return {};
    }
    const State& state = *_states[layer];
    const Playhead& playhead = _playheads[layer];
    return {state.name, state.hash, state.clip, playhead.NormalizedTime(), playhead.Length()};
}

bool Animator::IsInState(std::string_view state, int layer) {
    return layer >= 0 && layer < Prepare() && _states[layer]->name == state;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (!Controller() || !Controller()->HasBool(name)) {
        return;
    }
    if (value) {
        _raised.emplace(name);
    } else {
        _raised.erase(std::string(name));
    }
}

void Animator::SetTrigger(std::string_view name) {
    if (Controller() && Controller()->HasTrigger(name)) {
        _raised.emplace(name);
    }
}

void Animator::ResetTrigger(std::string_view name) {
    if (Controller() && Controller()->HasTrigger(name)) {
        _raised.erase(std::string(name));
    }
}

void Animator::OnEnable() {
    ClipPlayer::OnEnable();
    Prepare();
}

void Animator::OnDisable() {
    // Disabling the component alone keeps states and playheads, so enabling it again goes on from
    // there.
    if (!Owner().IsActiveInHierarchy()) {
        Reset();
    }
}

void Animator::Reset() {
    ClipPlayer::Reset();
    _states.clear();
    _raised.clear();
}

void Animator::Advance(float seconds) {
    for (int i = 0, count = Prepare(); i < count; ++i) {
        _playheads[i].Advance(seconds * _states[i]->speed);
    }
    // Before the transitions, so that a clip that is left at its end has shown its last frame.
    Present();

    bool hasEntered = false;
    // Reads the size of _states instead of reusing count, because an event fired by Present may
    // have reset this player and emptied it.
    for (int i = 0; i < std::ssize(_states); ++i) {
        hasEntered |= TakeTransition(i);
    }
    if (hasEntered) {
        Present();
    }
}

int Animator::Prepare() {
    if (_states.empty() && Controller()) {
        const auto& layers = Controller()->Layers();
        _states.resize(layers.size());
        _playheads.resize(layers.size());
        for (int i = 0; i < std::ssize(layers); ++i) {
            Enter(i, *layers[i].FindState(NameHash(layers[i].start)), 0.0f);
        }
    }
    return static_cast<int>(_states.size());
}

void Animator::Enter(int layer, const State& state, float normalizedTime) {
    const auto clip = Controller()->FindClip(state.clip);
    _states[layer] = &state;
    _playheads[layer].Begin(clip, clip && clip->Loops(), normalizedTime);
}

bool Animator::TakeTransition(int layer) {
    const AnimatorController::Layer& machine = Controller()->Layers()[layer];
    // Transitions from any state are tried before the state's own, each list in order, and the
    // first open one wins.
    for (const auto* transitions : {&machine.fromAnyState, &_states[layer]->transitions}) {
        for (const Transition& transition : *transitions) {
            // From any state, a bool that stays true would restart its state in every frame.
            const bool isRestart =
                transitions == &machine.fromAnyState && transition.to == _states[layer]->name;
            if (isRestart || !IsOpen(transition, layer)) {
                continue;
            }
            // ResetTrigger ignores bools, so only triggers are used up. Layers run in order, so a
            // trigger used by one layer is gone for the next.
            for (const AnimatorController::Condition& condition : transition.conditions) {
                ResetTrigger(condition.parameter);
            }
            Enter(layer, *machine.FindState(NameHash(transition.to)), 0.0f);
            // The first Advance after Begin does not move the playhead. Using it up here lets the
            // next frame move the clip on.
            _playheads[layer].Advance(0.0f);  // Its first frame is this one.
            return true;
        }
    }
    return false;
}

bool Animator::IsOpen(const Transition& transition, int layer) const {
    // A name missing from _raised counts as false, so "not moving" holds until moving is set.
    const auto holds = [this](const AnimatorController::Condition& condition) {
        return _raised.contains(condition.parameter) == condition.wanted;
    };
    return (!transition.exitTime || _playheads[layer].HasReached(*transition.exitTime)) &&
           std::ranges::all_of(transition.conditions, holds);
}

}  // namespace engine
