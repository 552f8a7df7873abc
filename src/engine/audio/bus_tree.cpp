/*
 * Flattens a nested YAML map into one list of buses, where each entry holds its full path and its
 * parent's index. A parent is pushed before its children, so following parents upward always ends
 * at kNone.
 */
#include "engine/audio/bus_tree.h"

namespace engine {
namespace {

void ReadBuses(Reader& reader, const Node& node, int parent, BusTree& tree) {
    if (!reader.ExpectMap(node)) {
        return;
    }
    // A copy, since the pushes below can reallocate the list that holds the parent's path. A top
    // entry "A" becomes "bus:/A", and "B" under it "bus:/A/B".
    const std::string above = parent == BusTree::kNone ? "bus:" : tree.buses[parent].path;
    for (const Node& entry : node.items) {
        tree.buses.push_back({fmt::format("{}/{}", above, entry.key), parent});
        ReadBuses(reader, entry, static_cast<int>(tree.buses.size()) - 1, tree);
    }
}

}  // namespace

std::shared_ptr<BusTree> BusTree::Load(ResourceFile& file) {
    if (file.path != kPath) {
        file.reader.Report(0, fmt::format("all buses belong in {}{}", kPath, kExtension));
    }
    auto tree = std::make_shared<BusTree>();
    ReadBuses(file.reader, file.ParseYaml(), kNone, *tree);
    return tree;
}

int BusTree::IndexOf(std::string_view path) const {
    const auto bus = std::ranges::find(buses, path, &Bus::path);
    return bus == buses.end() ? kNone : static_cast<int>(bus - buses.begin());
}

std::string BusTree::DescribeMissing(std::string_view path) const {
    std::vector<std::string_view> known;
    known.reserve(buses.size());
    for (const Bus& bus : buses) {
        known.push_back(bus.path);
    }
    return fmt::format("there is no bus '{}'{}", path, SuggestName(path, known));
}

}  // namespace engine
