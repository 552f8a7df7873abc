#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/assets/resource_store.h"
#include "engine/behaviour/tree_task.h"

namespace engine {

/// A tree of tasks with the variables that they share, as a resource. A `BehaviourTreeRunner`
/// ticks a copy of it.
///
/// ```yaml
/// floats: {targetX: 0}
/// root:
///   bt::Sequence:
///     children:
///       - RandomTargetX: {_radius: 1, _resultX: {variable: targetX}}
///       - MoveToTargetX: {_targetX: {variable: targetX}, _speed: 0.5}
/// ```
struct BehaviourTree {
    static constexpr std::string_view kExtension = ".tree.yaml";
    static std::shared_ptr<BehaviourTree> Load(ResourceFile& file);

    template <class T>
    using ByName = std::map<std::string, T, std::less<>>;

    ByName<float> floats;
    ByName<bool> bools;
    std::shared_ptr<TreeTask> root;
};

namespace detail {
/// Reports a variable that the tree being read does not declare with that type.
void CheckTreeVariable(Reader& reader, const Node& node, std::string_view name,
                       const std::type_info& type);
}  // namespace detail

}  // namespace engine
