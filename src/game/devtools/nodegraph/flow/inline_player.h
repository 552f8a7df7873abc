#pragma once

#include <memory>
#include <vector>

#include "game/devtools/nodegraph/flow/base_flow_node.h"
#include "game/devtools/nodegraph/graph.h"

namespace game {

/// Runs the flow nodes of a graph: a node that control reaches runs at once, depth first, and
/// one that keeps running is stepped by `OnUpdate` from the frame after.
class InlinePlayer {
public:
    void BindGraph(std::shared_ptr<Graph> graph);
    const std::shared_ptr<Graph>& CurGraph() const { return _curGraph; }

    /// Runs every root flow node of the graph, in order.
    void Test();
    /// Pulls the node's inputs, enters it, updates it and, unless it keeps running or fails,
    /// runs the nodes that its output leads to.
    void RunNode(BaseFlowNode& node);
    /// One step of the nodes that are running.
    void OnUpdate();

    /// Runs every node of that class, in order.
    template <class T>
    void InvokeNode() {
        for (const auto& node : FindNodeWithType<T>()) {
            RunNode(*node);
        }
    }
    /// All nodes of that class.
    template <class T>
    std::vector<std::shared_ptr<T>> FindNodeWithType() const {
        std::vector<std::shared_ptr<T>> found;
        if (!_curGraph) {
            return found;
        }
        for (const auto& node : _curGraph->Nodes()) {
            if (auto typed = std::dynamic_pointer_cast<T>(node)) {
                found.push_back(std::move(typed));
            }
        }
        return found;
    }

    const std::vector<std::shared_ptr<BaseFlowNode>>& Running() const { return _running; }

private:
    /// Whether control passes on from it.
    bool Enter(BaseFlowNode& node);
    void Exit(BaseFlowNode& node);
    /// Runs the nodes that the node's outputs lead to, depth first.
    void CallNext(BaseFlowNode& node);
    /// Those of its class, which it keeps.
    static const std::vector<const engine::FieldInfo*>& ValuePointsOf(Node& node);
    void Calculate(Node& node);
    void Carry(ValueLink& link);

    /// A node whose links are being followed, with the point and link to follow next.
    struct CallFrame {
        BaseFlowNode* node;
        std::size_t point = 0;
        std::size_t link = 0;
    };
    /// A node part way through its calculation.
    struct CalculationFrame {
        Node* node;
        const std::vector<const engine::FieldInfo*>* points;
        std::size_t point = 0;
        std::size_t link = 0;
        bool pulled = false;  ///< The other end of the current link has been calculated.
    };

    std::vector<std::shared_ptr<BaseFlowNode>> _running;
    std::vector<std::shared_ptr<BaseFlowNode>> _wantsRunning;
    std::vector<std::shared_ptr<BaseFlowNode>> _stepping;
    // The walks' storage, kept for the next; a walk that begins inside another has its own.
    std::vector<CallFrame> _calls;
    std::vector<CalculationFrame> _calculations;
    std::shared_ptr<Graph> _curGraph;
};

}  // namespace game
