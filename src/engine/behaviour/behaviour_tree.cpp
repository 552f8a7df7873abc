/*
 * Loads a behaviour tree from YAML and checks the variables that its tasks name. The tree being
 * read is held in a file-wide pointer, through which `CheckTreeVariable` finds the declarations.
 */
#include "engine/behaviour/behaviour_tree.h"

#include "engine/object/scope_exit.h"
#include "engine/object/types/codecs.h"

namespace engine {

namespace {

/// The tree whose file is being read, whose variables its tasks may name.
const BehaviourTree* gReadingTree = nullptr;

}  // namespace

std::shared_ptr<BehaviourTree> BehaviourTree::Load(ResourceFile& file) {
    Reader& reader = file.reader;
    const Node root = file.ParseYaml();
    auto tree = std::make_shared<BehaviourTree>();
    // A file of the wrong shape gives a tree without a root, not null.
    if (!reader.ExpectMap(root, {"floats", "bools", "root"})) {
        return tree;
    }
    // The variables come before the root, because reading the tasks already looks their names up
    // in these maps.
    reader.ReadOptional(root, "floats", tree->floats);
    reader.ReadOptional(root, "bools", tree->bools);
    // Puts the earlier pointer back on every way out, so a load within a load returns to the outer
    // tree.
    const ScopeExit done(
        [previous = std::exchange(gReadingTree, tree.get())] { gReadingTree = previous; });
    if (reader.ReadRequired(root, "root", tree->root) && !tree->root) {
        reader.Error(*root.Find("root"), "a tree needs a task at its root");
    }
    return tree;
}

void detail::CheckTreeVariable(Reader& reader, const Node& node, std::string_view name,
                               const std::type_info& type) {
    if (!gReadingTree) {
        return;
    }
    // Any type other than bool is looked up among the floats.
    const bool isBool = type == typeid(bool);
    const bool declared =
        isBool ? gReadingTree->bools.contains(name) : gReadingTree->floats.contains(name);
    if (!declared) {
        reader.Error(node, "the tree declares no {} '{}' among its {}", isBool ? "bool" : "float",
                     name, isBool ? "bools" : "floats");
    }
}

}  // namespace engine
