/*
 * Reads a YAML map into a list of named actions, one for each key in the file's order; any other
 * root gives an empty set, not null.
 */
#include "engine/input/action_set.h"

#include "engine/object/types/codecs.h"

namespace engine {

std::shared_ptr<ActionSet> ActionSet::Load(ResourceFile& file) {
    auto set = std::make_shared<ActionSet>();
    const Node root = file.ParseYaml();
    if (file.reader.ExpectMap(root)) {
        set->entries.reserve(root.items.size());
        for (const Node& node : root.items) {
            set->entries.push_back({.name = node.key});
            file.reader.Read(node, set->entries.back().action);
        }
    }
    return set;
}

}  // namespace engine
