/*
 * Builds a controller from a YAML document and answers lookups by name or hash. Load parses the
 * file and hands the root node to ControllerReader, which copies the base, then adds names, clips
 * and layers on top of it. That order matters, since each step checks its names against what
 * earlier steps have stored. Mistakes are reported to the reader and reading goes on, so one load
 * can report several of them.
 */
#include "engine/animation/animator_controller.h"

#include "engine/object/describe.h"

namespace engine {

class ControllerReader {
public:
    ControllerReader(Reader& reader, AnimatorController& controller)
        : _reader(reader), _controller(controller) {}

    void Read(const Node& node) {
        if (!_reader.ExpectMap(
                node, {"base", "clips", "bools", "triggers", "start", "states", "any", "layers"})) {
            return;
        }
        // Must come first: it overwrites the whole controller, so whatever had been read before it
        // would be lost.
        ReadBase(node);
        // Bools and triggers are needed before the layers, because ReadCondition looks its names
        // up in them.
        ReadNames(node, "bools", _controller._bools);
        ReadNames(node, "triggers", _controller._triggers);
        for (const Node& clip : Entries(node, "clips")) {
            ReadClip(clip);
        }
        // The top level of the document is itself layer 0; entries under "layers" count from 1.
        // They extend the base's layer of the same index, if there is one.
        ReadLayer(node, 0);

        std::size_t index = 0;
        for (const Node& layer : Items(node, "layers")) {
            if (_reader.ExpectMap(layer, {"start", "states", "any"})) {
                ReadLayer(layer, ++index);
            }
        }
    }

private:
    using Layer = AnimatorController::Layer;
    using State = AnimatorController::State;
    using Transition = AnimatorController::Transition;

    // A missing key and a value of the wrong kind both give an empty span, so callers can loop
    // without a check. The span points into the node, which must outlive it.
    std::span<const Node> Entries(const Node& node, std::string_view key) {
        const Node* map = node.Find(key);
        return map && _reader.ExpectMap(*map) ? map->items : std::span<const Node>();
    }

    std::span<const Node> Items(const Node& node, std::string_view key) {
        const Node* list = node.Find(key);
        return list && _reader.ExpectList(*list) ? list->items : std::span<const Node>();
    }

    void ReadBase(const Node& node) {
        std::string path;
        if (!_reader.ReadOptional(node, "base", path)) {
            return;
        }
        if (const auto base = Resources().Load<AnimatorController>(path)) {
            _controller = *base;
            // The base's clips stay in _clips, but FindMisfit is to check only those that this
            // file writes itself.
            _controller._ownClips.clear();
        } else if (Resources().Exists<AnimatorController>(path)) {
            _reader.Error(*node.Find("base"), "the base '{}' has mistakes", path);
        } else {
            _reader.Error(*node.Find("base"), "{}",
                          Resources().DescribeMissing(path, AnimatorController::kExtension));
        }
    }

    // Adds to the names copied from the base.
    void ReadNames(const Node& node, std::string_view key, std::vector<std::string>& names) {
        for (const Node& name : Items(node, key)) {
            _reader.Read(name, names.emplace_back());
        }
    }

    /// A new clip is also a state of the first layer.
    void ReadClip(const Node& node) {
        const auto clip = std::make_shared<const AnimationClip>(_reader, node);
        auto& clips = _controller._clips;
        // A clip with a known name takes the old one's place in the list. If the base has Idle and
        // Run, a new Run lands at index 1, and inherited states that name Run now play it. The
        // base itself keeps its own clip, as only this copy's pointer changes.
        const auto replaced = std::ranges::find(clips, clip->Name(), &AnimationClip::Name);
        (replaced == clips.end() ? clips.emplace_back() : *replaced) = clip;
        _controller._ownClips.push_back(clip);
        DeclareState(_controller._layers[0], clip->Name());
    }

    // Finds or adds a state, and gives it the clip of the same name if it has none yet. Adding may
    // move the vector, so a State reference must not be held across the declaration of a new name.
    State& DeclareState(Layer& layer, const std::string& name) {
        const auto known = std::ranges::find(layer.states, name, &State::name);
        State& state =
            known == layer.states.end() ? layer.states.emplace_back(name, NameHash(name)) : *known;
        if (state.clip.empty() && _controller.FindClip(name)) {
            state.clip = name;
        }
        return state;
    }

    void ReadLayer(const Node& node, std::size_t index) {
        // Never shrinks, so layers inherited from the base survive. The reference is taken after
        // the resize, which may move the layers.
        _controller._layers.resize(std::max(_controller._layers.size(), index + 1));
        Layer& layer = _controller._layers[index];
        const std::span<const Node> states = Entries(node, "states");
        // All states are declared before any is read, so a transition may name a state written
        // further down, and the vector no longer grows while ReadState holds a reference.
        for (const Node& state : states) {
            DeclareState(layer, state.key);
        }
        if (layer.states.empty()) {
            _reader.Error(node, "a layer needs a clip or a state");
            return;
        }

        for (const Node& state : states) {
            ReadState(state, layer);
        }
        for (const Node& transition : Items(node, "any")) {
            // Appended after the inherited ones, which are therefore tried first.
            layer.fromAnyState.push_back(ReadTransition(transition, layer));
        }
        if (const Node* start = node.Find("start")) {
            // An explicit start beats the inherited one. With neither, the first state is used,
            // which in layer 0 without a base is the first clip, since clips are declared before
            // states.
            layer.start = ReadStateName(*start, layer);
        } else if (layer.start.empty()) {
            layer.start = layer.states.front().name;
        }
    }

    void ReadState(const Node& node, Layer& layer) {
        if (!_reader.ExpectMap(node, {"clip", "speed", "next", "transitions"})) {
            return;
        }
        State& state = DeclareState(layer, node.key);
        if (_reader.ReadOptional(node, "clip", state.clip) && !state.clip.empty() &&
            !_controller.FindClip(state.clip)) {
            _reader.Error(node, "there is no clip '{}'", state.clip);
        }
        // Playhead::Advance treats negative time as 0, so a negative speed would only freeze the
        // clip. Zero is allowed and holds it.
        if (_reader.ReadOptional(node, "speed", state.speed) && state.speed < 0.0f) {
            _reader.Error(node, "a state cannot run backwards");
        }
        // Writing a state again replaces its inherited transitions, even if the new entry lists
        // none.
        state.transitions.clear();
        for (const Node& transition : Items(node, "transitions")) {
            state.transitions.push_back(ReadTransition(transition, layer));
        }
        if (const Node* next = node.Find("next")) {
            // "next" is short for a transition without conditions at normalised time 1, the end of
            // the first pass. Being last, it yields to the listed transitions.
            state.transitions.push_back({.to = ReadStateName(*next, layer), .exitTime = 1.0f});
        }
    }

    Transition ReadTransition(const Node& node, const Layer& layer) {
        Transition transition;
        if (_reader.ExpectMap(node, {"to", "when", "exitTime"}) &&
            _reader.ReadRequired(node, "to", transition.to)) {
            // Called only for its check that the state exists in this layer; the name is already
            // in transition.to.
            ReadStateName(*node.Find("to"), layer);
            _reader.ReadOptional(node, "exitTime", transition.exitTime);
            for (const Node& condition : Items(node, "when")) {
                transition.conditions.push_back(ReadCondition(condition));
            }
            // With neither, IsOpen would be true in every frame.
            if (transition.conditions.empty() && !transition.exitTime) {
                _reader.Error(node, "a transition needs 'when' or 'exitTime'");
            }
        }
        return transition;
    }

    /// "moving" or "not moving".
    AnimatorController::Condition ReadCondition(const Node& node) {
        constexpr std::string_view kNot = "not ";
        const bool negated = node.text.starts_with(kNot);
        // "not moving" loses its first 4 characters and gives {moving, false}; "moving" gives
        // {moving, true}.
        const std::string name = node.text.substr(negated ? kNot.size() : 0);
        if (!_controller.HasBool(name) && !_controller.HasTrigger(name)) {
            _reader.Error(node, "'{}' is not among the bools or the triggers", name);
        }
        return {name, !negated};
    }

    // Returns the text even when the state is unknown; the reported error is the only sign of
    // that.
    std::string ReadStateName(const Node& node, const Layer& layer) {
        if (_reader.ExpectScalar(node, "a state's name") && !layer.FindState(NameHash(node.text))) {
            std::vector<std::string_view> known;
            std::ranges::transform(layer.states, std::back_inserter(known), &State::name);
            _reader.Error(node, "there is no state '{}'{}", node.text,
                          SuggestName(node.text, known));
        }
        return node.text;
    }

    Reader& _reader;
    AnimatorController& _controller;
};

// Returns a controller even after mistakes, which stay in file.reader. If parsing fails, it is
// left with its one default layer, without states.
std::shared_ptr<AnimatorController> AnimatorController::Load(ResourceFile& file) {
    auto controller = std::make_shared<AnimatorController>();
    if (const Node node = file.ParseYaml(); !file.reader.HasErrors()) {
        ControllerReader(file.reader, *controller).Read(node);
    }
    return controller;
}

// The pointer leads into the states vector and is valid only while that is unchanged. Animator
// keeps such pointers while it plays.
const AnimatorController::State* AnimatorController::Layer::FindState(int hash) const {
    const auto found = std::ranges::find(states, hash, &State::hash);
    return found == states.end() ? nullptr : &*found;
}

std::shared_ptr<const AnimationClip> AnimatorController::FindClip(std::string_view name) const {
    const auto found = std::ranges::find(_clips, name, &AnimationClip::Name);
    return found == _clips.end() ? nullptr : *found;
}

bool AnimatorController::HasBool(std::string_view name) const {
    return std::ranges::find(_bools, name) != _bools.end();
}

bool AnimatorController::HasTrigger(std::string_view name) const {
    return std::ranges::find(_triggers, name) != _triggers.end();
}

// Stops at the first clip that does not fit.
std::string AnimatorController::FindMisfit(const SceneObject& root) const {
    for (const auto& clip : _ownClips) {
        if (std::string misfit = clip->FindMisfit(root); !misfit.empty()) {
            return misfit;
        }
    }
    return "";
}

}  // namespace engine
