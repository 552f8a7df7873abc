#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/dialogue/graph/chat_node.h"

namespace engine {
class Reader;
struct ResourceFile;
}  // namespace engine

namespace game {

struct DialogueConfig;

/// One dialogue: its start and its lines, as a writer wrote them in a `.dialogue.yaml` script
/// (docs/content.md says how). Loads of one graph share it.
class DialogGraph final : public std::enable_shared_from_this<DialogGraph> {
public:
    static constexpr std::string_view kExtension = ".dialogue.yaml";
    static constexpr std::string_view kFolder = "Dialogues/";
    /// How far apart lines stand, top to bottom, where a graph is laid out.
    static constexpr float kRowHeight = 40.0f;

    /// A node that the writer named, or that is named by its place.
    struct Label {
        std::string name;  ///< "hello", or "3.choices.1" for the second choice of the fourth line.
        std::string guid;
    };

    static std::shared_ptr<DialogGraph> Load(engine::ResourceFile& file);
    /// Reads a script without the running game, as the packer does. `labels` gets the name of
    /// every line, in the order written.
    static std::shared_ptr<DialogGraph> Parse(std::string_view path, std::string_view text,
                                              engine::Reader& reader,
                                              std::vector<Label>* labels = nullptr);

    /// The dialogue that started it last. Its nodes' once-flags belong to that dialogue.
    mutable std::shared_ptr<const DialogueConfig> Config;
    int NowCode = 0;
    std::vector<std::shared_ptr<ChatNode>> _finishNode;

    /// The file's name without its folder: history graphs begin with "R".
    const std::string& Name() const { return _name; }
    const std::string& Path() const { return _path; }

    const std::vector<std::shared_ptr<GraphNode>>& Nodes() const { return _nodes; }
    std::shared_ptr<StartNode> FirstStartNode() const;
    /// The lines and choices at the far end of a port, in the order of its links.
    std::vector<std::shared_ptr<ChatNode>> Linked(const GraphPort& port) const;
    std::shared_ptr<ChatNode> FindNode(std::string_view guid) const;

    // For writing tools, which edit a graph of their own.

    /// Adds a copy with an identity of its own.
    std::shared_ptr<ChatNode> CopyNode(const ChatNode& node);
    /// Lays siblings out top to bottom in the order of a walk from the start.
    void ReRankNodes();

private:
    void Adopt(std::shared_ptr<GraphNode> node);
    void DoNextNode(const GraphNode& node);

    std::string _path;
    std::string _name;
    std::vector<std::shared_ptr<GraphNode>> _nodes;
};

}  // namespace game
