#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
struct ResourceFile;
}

namespace game {

class ChatNode;

/// Gives dialogue lines keys that last from build to build, by which the world records what was
/// said. A key names its dialogue before its first "|". The packer writes the table from the
/// dialogues' scripts, a binding a line: `- {key: "Quay|hello", dialogue: Dialogues/Quay, node:
/// GUID}`.
class ChatNodeManager {
public:
    static constexpr std::string_view kExtension = ".keys.yaml";
    static constexpr std::string_view kPath = "ChatNodeManager";
    static std::shared_ptr<ChatNodeManager> Load(engine::ResourceFile& file);

    struct ChatNodeBindingData {
        std::string Key;
        std::shared_ptr<const ChatNode> BindingNode;  ///< Null when its dialogue lacks it.
    };

    /// The store's table, or an empty one when it has none.
    static std::shared_ptr<const ChatNodeManager> Instance();
    /// Builds the lookups from the table: the first binding of a key wins, and a node bound twice
    /// keeps its first key.
    static void Initialize();

    static bool TryGetNode(std::string_view key, std::shared_ptr<const ChatNode>& node);
    static bool TryGetKey(const ChatNode& node, std::string& key);

    std::vector<ChatNodeBindingData> _chatNodes;
};

}  // namespace game
