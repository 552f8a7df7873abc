/*
 * Ties string keys to dialogue nodes, in both directions. Load reads the bindings from a YAML list
 * and resolves each one to a node of its graph; Initialize then turns them into two lookups, which
 * TryGetNode and TryGetKey search. Nothing is found until Initialize has run.
 */
#include "game/dialogue/graph/chat_node_manager.h"

#include <map>

#include "engine/assets/resource_store.h"
#include "engine/object/application.h"
#include "engine/object/types/codecs.h"
#include "game/dialogue/graph/dialog_graph.h"

namespace game {
namespace {

/// The lookups that `Initialize` builds, for the run.
struct NodeKeys {
    // std::less<> lets `find` take a string_view without building a string.
    std::map<std::string, std::shared_ptr<const ChatNode>, std::less<>> _keyCache;
    std::map<std::string, std::string, std::less<>> _valueCache;  ///< By the node's identity.
};

NodeKeys& Keys() {
    return engine::Service<NodeKeys>();
}

}  // namespace

std::shared_ptr<ChatNodeManager> ChatNodeManager::Load(engine::ResourceFile& file) {
    auto manager = std::make_shared<ChatNodeManager>();
    const engine::Node root = file.ParseYaml();
    if (!file.reader.ExpectList(root)) {
        // A file that isn't a list gives an empty manager, not null.
        return manager;
    }
    for (const engine::Node& entry : root.items) {
        std::string key;
        std::string dialogue;
        std::string node;
        if (!file.reader.ExpectMap(entry, {"key", "dialogue", "node"}) ||
            !file.reader.ReadRequired(entry, "key", key) ||
            !file.reader.ReadRequired(entry, "dialogue", dialogue) ||
            !file.reader.ReadRequired(entry, "node", node)) {
            // A faulty entry is skipped alone, and the rest still load.
            continue;
        }
        const auto graph = engine::Resources().Load<DialogGraph>(dialogue);
        if (!graph) {
            file.reader.Error(entry, "there is no dialogue '{}'", dialogue);
        }
        // An entry whose dialogue is missing is kept with a null node, so its key stays known.
        manager->_chatNodes.push_back({std::move(key), graph ? graph->FindNode(node) : nullptr});
    }
    return manager;
}

std::shared_ptr<const ChatNodeManager> ChatNodeManager::Instance() {
    const auto manager = engine::Resources().Load<ChatNodeManager>(kPath);
    return manager ? manager : std::make_shared<const ChatNodeManager>();
}

void ChatNodeManager::Initialize() {
    NodeKeys& keys = Keys();
    // Must be cleared first, since try_emplace below never replaces an entry and old bindings
    // would win.
    keys = {};
    const auto manager = Instance();
    for (const ChatNodeBindingData& binding : manager->_chatNodes) {
        // The first binding wins. If one node is bound to "a" and then "b", both keys find it, but
        // TryGetKey answers "a".
        keys._keyCache.try_emplace(binding.Key, binding.BindingNode);
        if (binding.BindingNode) {
            keys._valueCache.try_emplace(binding.BindingNode->_guid, binding.Key);
        }
    }
}

bool ChatNodeManager::TryGetNode(std::string_view key, std::shared_ptr<const ChatNode>& node) {
    const auto& cache = Keys()._keyCache;
    const auto found = cache.find(key);
    if (found == cache.end()) {
        return false;
    }
    // May be null even though the result is true, so callers must test the node as well. When the
    // key is unknown, `node` is left untouched.
    node = found->second;
    return true;
}

bool ChatNodeManager::TryGetKey(const ChatNode& node, std::string& key) {
    const auto& cache = Keys()._valueCache;
    // Matches by identity and not by address, so a copy with the same _guid finds the key too.
    const auto found = cache.find(node._guid);
    if (found == cache.end()) {
        return false;
    }
    key = found->second;
    return true;
}

}  // namespace game
