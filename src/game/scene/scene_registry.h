#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/scene/base_scene_component.h"

namespace game {

struct SceneData {
    static void Describe(engine::Type<SceneData>& type);

    std::string _guid;
    engine::Ref<BaseSceneComponent> _target;
};

/// The scripted objects of a level or of a puzzle panel, by GUID. It passes over destroyed ones.
class SceneRegistry {
public:
    using Hook = void (BaseSceneComponent::*)();

    SceneRegistry() = default;
    /// Takes the entries that a template has listed or, if there are none, every component at or
    /// below `root` in template order. One without a GUID gets it from its path and class.
    explicit SceneRegistry(const engine::SceneObject& root, std::vector<SceneData> listed = {});

    const std::vector<SceneData>& Entries() const { return _entries; }
    engine::Ref<BaseSceneComponent> Find(std::string_view guid) const;

    /// An exception is logged and ends that component's call only.
    void CallAll(Hook hook) const;

    /// One nested record for each component. Loading leaves one that has none as it is.
    void Save(CommonData& data) const;
    void Load(const CommonData& data) const;

    /// Registers what is new below `root` and drops what is gone. Returns whether anything was.
    bool Refresh(const engine::SceneObject& root);

private:
    bool IsSoleHolderOfGuid(const BaseSceneComponent& component) const;

    std::vector<SceneData> _entries;
};

}  // namespace game
