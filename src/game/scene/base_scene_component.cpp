/*
 * Gives scene components a GUID and a common form of log line. `Error`, `Waring` and `Info` build
 * the text in `LogLine` and pass it on with the owning object.
 */
#include "game/scene/base_scene_component.h"

#include "engine/object/describe.h"
#include "game/core/log.h"
#include "game/scene/guid.h"

namespace game {

void BaseSceneComponent::Describe(engine::Type<BaseSceneComponent>& type) {
    type.Field("_guid", &BaseSceneComponent::_guid).Unique("_guid");
}

void BaseSceneComponent::RebuildGuid() {
    // From here on `Guid()` returns this one, even if a derived GUID is set.
    _guid = RandomGuid();
}

void BaseSceneComponent::Error(std::string_view message, std::string_view title) const {
    Log::Error(LogLine(message, title), &Owner());
}

void BaseSceneComponent::Waring(std::string_view message, std::string_view title) const {
    Log::Waring(LogLine(message, title), &Owner());
}

void BaseSceneComponent::Info(std::string_view message, std::string_view title) const {
    Log::Info(LogLine(message, title), &Owner());
}

std::string BaseSceneComponent::LogLine(std::string_view message, std::string_view title) const {
    // A title replaces both names: "Door" and "stuck" give "[SceneObject] [Door] stuck".
    return title.empty() ? fmt::format("[SceneObject] [{0}] [{1}] {2}", Owner().Name(),
                                       GetType().Name(), message)
                         : fmt::format("[SceneObject] [{0}] {1}", title, message);
}

}  // namespace game
