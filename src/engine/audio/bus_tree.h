#pragma once

#include <string>
#include <vector>

#include "engine/assets/resource_store.h"

namespace engine {

/// The game's buses, written as nested names. A game has one, at `kPath`.
struct BusTree {
    static constexpr std::string_view kExtension = ".buses.yaml";
    static constexpr std::string_view kPath = "Sound/Mix";
    static std::shared_ptr<BusTree> Load(ResourceFile& file);

    static constexpr int kNone = -1;

    struct Bus {
        std::string path;
        int parent = kNone;
    };

    int IndexOf(std::string_view path) const;

    /// For a report: says that there is no such bus, and names the nearest one.
    std::string DescribeMissing(std::string_view path) const;

    std::vector<Bus> buses;
};

}  // namespace engine
