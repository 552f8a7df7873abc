/*
 * Holds the parts of `SingleMono` that do not depend on its template argument: a call by method
 * name, and the step from a `type_info` to a live component, which searches the scene before it
 * makes an object.
 */
#include "game/core/singles/single_mono.h"

#include "engine/object/describe.h"

namespace game {

void SingleMonoBase::Invoke(std::string_view method, const std::any& argument) {
    engine::CallMethod(*this, method, argument);
}

engine::Component& SingleMonoBase::FindOrCreate(const std::type_info& type) {
    const engine::TypeInfo* described = engine::Service<engine::TypeRegistry>().Find(type);
    if (!described) {
        throw std::logic_error(fmt::format("{} is not registered", engine::ReadableName(type)));
    }
    for (const engine::Ref<SingleMonoBase>& single : engine::FindComponents<SingleMonoBase>()) {
        // The test is `IsA`, not equality, so a component of a derived class also serves as the
        // instance.
        if (single->GetType().IsA(*described)) {
            return *single;
        }
    }
    engine::SceneObject& object = engine::CreateObject(described->Name());
    object.KeepAcrossLevels();
    return object.AddComponent(*described);
}

}  // namespace game
