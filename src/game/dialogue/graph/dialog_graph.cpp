/*
 * Searches, extends and re-ranks the node list of one dialogue. Ports hold indices into `_nodes`,
 * so a node can be appended freely, but sorting the list means renumbering the links. Re-ranking
 * first walks depth first from the start node, giving each node it reaches a row, and then sorts
 * by row. `NowCode` and `_finishNode` carry the state of that walk and keep their last values
 * after it.
 */
#include "game/dialogue/graph/dialog_graph.h"

#include <algorithm>

#include "engine/object/log.h"
#include "game/data/configs/config_links.h"

namespace game {

static_assert(links::kDialogue.extension == DialogGraph::kExtension,
              "the tables check dialogues where the game looks for them");

std::shared_ptr<StartNode> DialogGraph::FirstStartNode() const {
    for (const auto& node : _nodes) {
        if (auto start = std::dynamic_pointer_cast<StartNode>(node)) {
            return start;
        }
    }
    return nullptr;
}

// An index outside the list, or one that leads to something other than a chat node, is passed
// over, so the result can be shorter than the port's links.
std::vector<std::shared_ptr<ChatNode>> DialogGraph::Linked(const GraphPort& port) const {
    std::vector<std::shared_ptr<ChatNode>> linked;
    for (const int index : port.links) {
        if (index >= 0 && index < static_cast<int>(_nodes.size())) {
            if (auto chat = std::dynamic_pointer_cast<ChatNode>(_nodes[index])) {
                linked.push_back(std::move(chat));
            }
        }
    }
    return linked;
}

std::shared_ptr<ChatNode> DialogGraph::FindNode(std::string_view guid) const {
    for (const auto& node : _nodes) {
        if (auto chat = std::dynamic_pointer_cast<ChatNode>(node); chat && chat->_guid == guid) {
            return chat;
        }
    }
    return nullptr;
}

// Appending leaves the existing indices valid. The graph has to be owned by a `shared_ptr`, or
// `weak_from_this` gives the node an empty pointer.
void DialogGraph::Adopt(std::shared_ptr<GraphNode> node) {
    node->SetGraph(weak_from_this());
    _nodes.push_back(std::move(node));
}

std::shared_ptr<ChatNode> DialogGraph::CopyNode(const ChatNode& node) {
    auto copy = std::make_shared<ChatNode>(node);
    // The copied links would name the original's neighbours, which have no links back to the copy,
    // so it starts unconnected.
    copy->_inPort.links.clear();
    copy->_outPort.links.clear();
    copy->RebuildGUID();
    Adopt(copy);
    return copy;
}

void DialogGraph::ReRankNodes() {
    NowCode = 0;
    _finishNode.clear();
    const bool hasChats = std::ranges::any_of(
        _nodes, [](const auto& node) { return dynamic_cast<const ChatNode*>(node.get()); });
    if (!hasChats) {
        return;
    }
    if (!_nodes.empty() && !dynamic_cast<const StartNode*>(_nodes.front().get())) {
        engine::LogInfo("首个Node不为StartNode");
        const auto start = std::find_if(_nodes.begin() + 1, _nodes.end(), [](const auto& node) {
            return dynamic_cast<const StartNode*>(node.get()) != nullptr;
        });
        if (start != _nodes.end()) {
            std::iter_swap(_nodes.begin(), start);
        }
    }
    if (const auto start = FirstStartNode()) {
        DoNextNode(*start);
    }
    // Links are by place in the list, so a new order renumbers them.
    std::vector<int> order(_nodes.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i] = static_cast<int>(i);
    }
    // The sort is stable, so nodes of equal height keep their order, and nodes that the walk
    // missed sort by the height they had before.
    std::ranges::stable_sort(order, {}, [&](int index) { return _nodes[index]->y; });
    std::vector<int> newIndex(order.size());
    std::vector<std::shared_ptr<GraphNode>> sorted;
    for (std::size_t i = 0; i < order.size(); ++i) {
        // With heights 0, 120, 40, 80 the order is 0, 2, 3, 1, so `newIndex` is 0, 3, 1, 2 and a
        // link to 1 becomes a link to 3.
        newIndex[order[i]] = static_cast<int>(i);
        sorted.push_back(_nodes[order[i]]);
    }
    const auto renumber = [&](GraphPort& port) {
        for (int& link : port.links) {
            link = newIndex[link];
        }
    };
    for (const auto& node : sorted) {
        if (auto* start = dynamic_cast<StartNode*>(node.get())) {
            renumber(start->_outPort);
        } else if (auto* chat = dynamic_cast<ChatNode*>(node.get())) {
            renumber(chat->_inPort);
            renumber(chat->_outPort);
        }
    }
    _nodes = std::move(sorted);
}

void DialogGraph::DoNextNode(const GraphNode& node) {
    auto& visited = const_cast<GraphNode&>(node);
    visited.y = static_cast<float>(NowCode) * kRowHeight;
    const GraphPort* port = nullptr;
    if (const auto* start = dynamic_cast<const StartNode*>(&node)) {
        port = &start->_outPort;
    } else if (const auto* chat = dynamic_cast<const ChatNode*>(&node)) {
        port = &chat->_outPort;
    }
    if (!port) {
        return;
    }
    std::vector<std::shared_ptr<ChatNode>> children = Linked(*port);
    // Siblings are ranked by the height they have before their own visit. If the start leads to A
    // at 200 and B at 90, B gets 40, a child found only under B gets 80, and A gets 120.
    std::ranges::stable_sort(children, {}, &ChatNode::y);
    for (const auto& child : children) {
        if (std::ranges::find(_finishNode, child) == _finishNode.end()) {
            // Marked before the recursion, so a dialogue that loops back ends here, and a node
            // with several ways in keeps its first row.
            _finishNode.push_back(child);
            ++NowCode;
            DoNextNode(*child);
        }
    }
}

}  // namespace game
