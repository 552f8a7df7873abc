#pragma once

#include <string>
#include <vector>

#include "engine/assets/resource_store.h"
#include "engine/input/input_action.h"

namespace engine {

/// Actions by name, as a resource. `InputActions` brings them to life.
struct ActionSet {
    static constexpr std::string_view kExtension = ".input.yaml";
    static std::shared_ptr<ActionSet> Load(ResourceFile& file);

    struct Entry {
        std::string name;
        InputAction action;
    };

    /// In the file's order, which is the order in which those that share a control fire.
    std::vector<Entry> entries;
};

}  // namespace engine
