/*
 * Runs a graph of flow nodes. Enter pulls a node's inputs through Calculate and updates it once;
 * CallNext then follows the output links and enters each node they reach. A node that needs more
 * frames is parked, and OnUpdate steps it until it succeeds, which resumes CallNext from there, or
 * fails, which ends the branch. Both walks keep their own stack and mark the nodes on it, so a
 * loop is logged instead of running for ever.
 */
#include "game/devtools/nodegraph/flow/inline_player.h"

#include "engine/object/log.h"
#include "engine/object/types/codecs.h"
#include "game/devtools/nodegraph/flow/flow_graph.h"
#include "game/devtools/nodegraph/tev_node_context.h"

namespace game {
namespace {

// Shares the node's existing ownership, so the node must already be owned by a shared_ptr.
std::shared_ptr<BaseFlowNode> Held(BaseFlowNode& node) {
    return std::static_pointer_cast<BaseFlowNode>(node.shared_from_this());
}

}  // namespace

void InlinePlayer::BindGraph(std::shared_ptr<Graph> graph) {
    _curGraph = std::move(graph);
}

void InlinePlayer::Test() {
    if (!_curGraph) {
        return;
    }
    // Keeps the graph alive through the loop even if a node binds another one.
    const std::shared_ptr<Graph> graph = _curGraph;
    for (const auto& root : graph->FindRootNodes()) {
        if (BaseFlowNode* node = root->AsFlowNode()) {
            RunNode(*node);
        }
    }
}

void InlinePlayer::RunNode(BaseFlowNode& node) {
    const std::shared_ptr<BaseFlowNode> held = Held(node);
    if (Enter(node)) {
        CallNext(node);
    }
}

// Returns whether control moves on now: false for a failure and for a node that was parked.
bool InlinePlayer::Enter(BaseFlowNode& node) {
    Calculate(node);
    node.SetPlaying(true);
    node.OnEnter();
    const ExecuteTypeEnum execute = node.GetExecuteType();
    const bool delays = execute == ExecuteTypeEnum::ForceDelay ||
                        (execute == ExecuteTypeEnum::Delay && node.CanDelay());
    // The first update comes on entry, so a delaying node that is done at once costs no extra
    // frame.
    const BaseFlowNode::State state = node.OnUpdate();
    if (delays && state == BaseFlowNode::State::Running) {
        _wantsRunning.push_back(Held(node));
        return false;
    }
    Exit(node);
    // An immediate node that says it is still running has done all that it will.
    return state != BaseFlowNode::State::Failure;
}

void InlinePlayer::Exit(BaseFlowNode& node) {
    node.OnExit();
    node.SetPlaying(false);
}

void InlinePlayer::CallNext(BaseFlowNode& from) {
    // Depth first without recursion, so that a long chain cannot run out of stack.
    std::vector<CallFrame> spare;
    // A node may start another run from within its update; the shared stack is then in use and the
    // inner run takes its own.
    std::vector<CallFrame>& path = _calls.empty() ? _calls : spare;
    path.push_back({&from});
    from._isCalling = true;
    while (!path.empty()) {
        CallFrame& frame = path.back();
        const auto outputs = frame.node->GetOutputPoints();
        if (frame.point == outputs.size()) {
            // The mark covers only the current path. If A leads to B and C, and both lead to D,
            // then D runs twice without an error.
            frame.node->_isCalling = false;
            path.pop_back();
            continue;
        }
        const OutputPoint* output = outputs[frame.point].get();
        // An empty point or one whose links are used up moves on to the next point, starting at
        // its first link.
        if (!output || frame.link >= output->Links().size()) {
            ++frame.point;
            frame.link = 0;
            continue;
        }
        // The index advances before the node is entered, because the push below may move the
        // frames and leave this reference dangling.
        Link* link = output->Links()[frame.link++].get();
        const InputPoint* input = link->Input();
        BaseFlowNode* next = input && input->Owner() ? input->Owner()->AsFlowNode() : nullptr;
        if (!next) {
            continue;
        }
        link->OnPassed();
        if (next->_isCalling) {
            engine::LogError(
                "the flow of the graph comes back to {} '{}' before it has moved on "
                "from there; that branch stops",
                next->NodeType().Name(), next->Id());
            continue;
        }
        if (Enter(*next)) {
            next->_isCalling = true;
            // Its outputs are followed before the remaining links of the node that led here.
            path.push_back({next});
        }
    }
}

void InlinePlayer::OnUpdate() {
    if (_running.empty() && _wantsRunning.empty()) {
        return;
    }
    // Holds the graph for the whole step, as a node may bind another while it runs.
    const std::shared_ptr<Graph> graph = _curGraph;
    // Those that go on running are kept in order; the list's storage is reused.
    _stepping.swap(_running);
    for (const auto& node : _stepping) {
        // Inputs are not pulled again here; a waiting node works with the values it got on entry.
        const BaseFlowNode::State state = node->OnUpdate();
        if (state == BaseFlowNode::State::Running) {
            _running.push_back(node);
            continue;
        }
        Exit(*node);
        if (state == BaseFlowNode::State::Success) {
            CallNext(*node);
        }
    }
    _stepping.clear();
    // Newly parked nodes join behind those still running. One parked during this step is updated
    // in the next, while one parked by Test between steps is only moved here first and updated a
    // step later.
    std::ranges::move(_wantsRunning, std::back_inserter(_running));
    _wantsRunning.clear();
}

const std::vector<const engine::FieldInfo*>& InlinePlayer::ValuePointsOf(Node& node) {
    if (!node._valuePoints) {
        // Keeps a pointer to the list, which therefore has to outlive the node.
        node._valuePoints = &TevNodeContext::GetValuePoints(node.NodeType());
    }
    return *node._valuePoints;
}

void InlinePlayer::Calculate(Node& root) {
    // Each input pulls the node at the other end of each of its links, which is calculated first,
    // in turn; each output is worked out in its place.
    const auto& rootPoints = ValuePointsOf(root);
    if (rootPoints.empty()) {
        return;
    }
    const auto frameOf = [](Node& node, const std::vector<const engine::FieldInfo*>& points) {
        // Marks the node as being on the path, which is how a loop of value links is noticed.
        node._isCalculating = true;
        return CalculationFrame{&node, &points};
    };
    std::vector<CalculationFrame> spare;
    std::vector<CalculationFrame>& path = _calculations.empty() ? _calculations : spare;
    path.push_back(frameOf(root, rootPoints));
    while (!path.empty()) {
        CalculationFrame& frame = path.back();
        Node& node = *frame.node;
        if (frame.point == frame.points->size()) {
            node._isCalculating = false;
            path.pop_back();
            continue;
        }
        const engine::FieldInfo& point = *(*frame.points)[frame.point];
        if (point.Marker<ValuePointAttribute>()->_type == ValuePointType::Output) {
            // Points are taken in list order, so an output sees the new values of the inputs
            // listed before it.
            node.OnProcess(point.Name());
            ++frame.point;
            continue;
        }
        // The links found for this node and field, as `Graph::FindValueLinks` gives them.
        ValueLink* link = nullptr;
        while (frame.link < node._valueLinks.size() && !link) {
            ValueLink* each = node._valueLinks[frame.link];
            const bool found = (each->InputNode() == &node && each->InputField() == point.Name()) ||
                               (each->OutputNode() == &node && each->OutputField() == point.Name());
            if (found) {
                // Leaves frame.link on the match, so the second visit to this link finds it again.
                link = each;
            } else {
                ++frame.link;
            }
        }
        if (!link) {
            ++frame.point;
            frame.link = 0;
            continue;
        }
        Node* source = link->OutputNode();
        if (!frame.pulled && source) {
            // Each link is visited twice. If A takes a value from B, the first visit sets this
            // flag and pushes B; once B is popped, the second visit finds the flag set and carries
            // the value. It is set before the push, which may move the frames.
            frame.pulled = true;
            if (source->_isCalculating) {
                engine::LogError(
                    "the value links of the graph go round in a loop at {} '{}'; "
                    "its value is taken as it stands",
                    source->NodeType().Name(), source->Id());
            } else {
                path.push_back(frameOf(*source, ValuePointsOf(*source)));
                continue;
            }
        }
        // Several links into one input are carried in turn, so the last accepted value stands.
        Carry(*link);
        frame.pulled = false;
        ++frame.link;
    }
}

void InlinePlayer::Carry(ValueLink& link) {
    Node* source = link.OutputNode();
    Node* target = link.InputNode();
    // A link without both nodes and both fields carries nothing and reports nothing.
    if (!source || !target || !link._output || !link._input) {
        return;
    }
    // The node is viewed as the type that declares the field, which may be a base of its own
    // class.
    std::any value = link._output->GetAny(
        engine::Instance{source->Self(), &source->NodeType()}.As(link._output->Owner()));
    if (link._convert) {
        value = TevNodeContext::Convert(link._convert, value);
    }
    // Told before the assignment, so the link shows the converted value even if the target refuses
    // it.
    link.OnCarried(value);
    try {
        link._input->SetAny(
            engine::Instance{target->Self(), &target->NodeType()}.As(link._input->Owner()), value);
    } catch (const std::invalid_argument& refusal) {
        engine::LogError("the value link from '{}' to '{}' carries nothing: {}", source->Id(),
                         target->Id(), refusal.what());
    }
}

}  // namespace game
