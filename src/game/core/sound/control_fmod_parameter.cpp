/*
 * Copies five float fields to an emitter's parameters in each update. Fields and parameters are
 * matched by position, not by name: `FmodParameter1` goes to the first parameter that the emitter
 * declares, and so on.
 */
#include "game/core/sound/control_fmod_parameter.h"

#include "engine/object/describe.h"

namespace game {

void ControlFmodParameter::Describe(engine::Type<ControlFmodParameter>& type) {
    type.Field("studioEventEmitter", &ControlFmodParameter::studioEventEmitter)
        .Field("ParameterLength", &ControlFmodParameter::ParameterLength)
        .Field("FmodParameter1", &ControlFmodParameter::FmodParameter1)
        .Field("FmodParameter2", &ControlFmodParameter::FmodParameter2)
        .Field("FmodParameter3", &ControlFmodParameter::FmodParameter3)
        .Field("FmodParameter4", &ControlFmodParameter::FmodParameter4)
        .Field("FmodParameter5", &ControlFmodParameter::FmodParameter5)
        .Check(&ControlFmodParameter::CheckEmitter);
}

std::string ControlFmodParameter::GetName(int index) const {
    if (!studioEventEmitter) {
        return "未配置控制目标";
    }
    const auto& parameters = studioEventEmitter->Parameters();
    // With two declared parameters, 0 and 1 give their names, while 2 and -1 give the placeholder
    // with the number in it.
    const bool isDeclared = index >= 0 && index < std::ssize(parameters);
    return isDeclared ? parameters[index].name : fmt::format("未知参数{}", index);
}

void ControlFmodParameter::Update() {
    if (!studioEventEmitter) {
        return;
    }
    const std::array values = {FmodParameter1, FmodParameter2, FmodParameter3, FmodParameter4,
                               FmodParameter5};
    const auto& parameters = studioEventEmitter->Parameters();
    // The shorter list sets the limit. An emitter with two parameters takes the first two fields,
    // and one with seven keeps its last two untouched.
    for (std::size_t i = 0; i < std::min(values.size(), parameters.size()); ++i) {
        studioEventEmitter->SetParameter(parameters[i].name, values[i]);
    }
}

std::string ControlFmodParameter::CheckEmitter() const {
    // A missing emitter is not reported here, since `Update` simply skips it.
    const bool hasNothingToSteer = studioEventEmitter && studioEventEmitter->Parameters().empty();
    return hasNothingToSteer ? "its emitter must declare at least one parameter" : "";
}

}  // namespace game
