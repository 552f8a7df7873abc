#include "engine/input/input_actions.h"
#include "engine/object/scene.h"
#include "playtest/locate.h"
#include "playtest/verbs/verbs.h"

namespace playtest {

using namespace engine;

namespace {

const InputAction& RequireAction(std::string_view name) {
    for (const Ref<InputActions>& actions : FindComponents<InputActions>()) {
        if (const InputAction* action = actions->FindAction(name)) {
            return *action;
        }
    }
    throw std::runtime_error(fmt::format("there is no input action '{}'", name));
}

}  // namespace

void DefineSceneVerbs(Script& script, Play& play) {
    script.Define("exists", [&](const std::string& path) {
        play.Start();
        return bool(FindByPath(path));
    });
    script.Define("active", [&](const std::string& path) {
        play.Start();
        const Ref<SceneObject> object = FindByPath(path);
        return object && object->IsActiveInHierarchy();
    });
    script.Define("position", [&](const std::string& path) {
        play.Start();
        return Vec2(RequireObject(path).GetTransform().Position());
    });
    script.Define("screen_position", [&](const std::string& path) {
        play.Start();
        return ScreenPointOf(RequireObject(path));
    });
    script.Define("action", [&](const std::string& name) {
        play.Start();
        return RequireAction(name).Vector();
    });
}

}  // namespace playtest
