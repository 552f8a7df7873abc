#pragma once

#include "engine/behaviour/state_value.h"
#include "engine/object/call_list.h"

namespace engine::fsm {

/// Finishes after some seconds of scaled time.
class Wait final : public StateAction {
public:
    static void Describe(Type<Wait>& type);

private:
    void OnEnter() override { _elapsed = 0.0f; }
    void OnUpdate() override;

    StateValue<float> _seconds;
    float _elapsed = 0.0f;
};

/// Makes its calls and finishes.
class Call final : public StateAction {
public:
    static void Describe(Type<Call>& type);

private:
    void OnEnter() override;

    CallList _calls;
};

}  // namespace engine::fsm
