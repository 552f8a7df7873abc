#pragma once

#include "engine/assets/resource_store.h"
#include "engine/object/scene.h"

namespace engine {

/// A tree of objects to make copies of: a prop, a panel, a level. docs/content.md has the format.
class Template {
public:
    static constexpr std::string_view kExtension = ".yaml";
    static constexpr bool kMayFormCycles = true;
    static std::shared_ptr<Template> Load(ResourceFile& file);

    explicit Template(Scene::Dormant objects) : _objects(std::move(objects)) {}

    /// To read, or to `Instantiate`. Its components never wake.
    const SceneObject& Root() const { return _objects.Root(); }

private:
    Scene::Dormant _objects;
};

}  // namespace engine
