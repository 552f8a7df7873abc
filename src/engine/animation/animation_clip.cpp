/*
 * Reads a clip from its node and delivers its events to the components of an object. Tracks and
 * events are read first, and each pushes the length up to its last time; only then can a stated
 * length be checked against them, and only with the final length can loops be closed. Firing an
 * event and checking a clip against an object use the same search for receivers and the same
 * reading of arguments.
 */
#include "engine/animation/animation_clip.h"

#include "engine/object/describe.h"
#include "engine/object/log.h"

namespace engine {
namespace {

struct Receiver {
    Ref<Component> component;
    const MethodInfo* method;
};

// Gives at most one method for each component, in the order of the object's components. Whether
// the event has an argument is part of the lookup. A target that is not found gives an empty list,
// not an error.
std::vector<Receiver> FindReceivers(const AnimationEvent& event, const SceneObject& root) {
    std::vector<Receiver> receivers;
    if (const Ref<SceneObject> object = root.Find(event.target)) {
        for (const auto& component : object->Components()) {
            const TypeInfo& type = component->GetType();
            if (const MethodInfo* method = type.FindMethod(event.method, bool(event.argument))) {
                receivers.push_back({*component, method});
            }
        }
    }
    return receivers;
}

/// Throws if the method cannot take it.
std::any ReadArgument(const AnimationEvent& event, const Receiver& receiver, std::string file) {
    if (!event.argument) {
        return {};
    }
    Problems problems;
    Reader reader(std::move(file), problems);
    reader.SetOrigin(receiver.component->Owner());
    std::any argument = receiver.method->readArgument(reader, *event.argument);
    if (reader.HasErrors()) {
        // Only the first problem goes into the exception, and `FindMisfit` returns that text as
        // its answer.
        throw std::invalid_argument(problems.Lines().front());
    }
    return argument;
}

}  // namespace

AnimationClip::AnimationClip(Reader& reader, const Node& node)
    : _name(node.key), _file(reader.File()) {
    if (!reader.ExpectMap(node, {"length", "loop", "ease", "tracks", "events"})) {
        return;
    }
    // Read before the tracks, because it is the default for every key that names no ease of its
    // own.
    Ease ease = Ease::Linear;
    reader.ReadOptional(node, "ease", ease);
    reader.ReadOptional(node, "loop", _loops);
    if (const Node* tracks = node.Find("tracks"); tracks && reader.ExpectMap(*tracks)) {
        ReadTracks(reader, *tracks, ease);
    }
    if (const Node* events = node.Find("events"); events && reader.ExpectList(*events)) {
        ReadEvents(reader, *events);
    }
    ReadLength(reader, node);
    if (_loops) {
        CloseLoops();
    }
}

void AnimationClip::Fire(const AnimationEvent& event, const SceneObject& root) const {
    // The argument is read anew for each receiver, since each method may want another type. A
    // failure to read it is thrown inside the guarded call.
    for (const Receiver& receiver : FindReceivers(event, root)) {
        Guarded(receiver.component.Get(), [&] {
            receiver.method->Call(Instance::Of(*receiver.component),
                                  ReadArgument(event, receiver, _file));
        });
    }
}

std::string AnimationClip::FindMisfit(const SceneObject& root) const {
    for (const AnimationTrack& track : _tracks) {
        if (!track.FindTarget(root)) {
            return fmt::format("the clip '{}' finds no {} at '{}'", _name, track.type->Name(),
                               track.path);
        }
    }
    for (const AnimationEvent& event : _events) {
        const std::vector<Receiver> receivers = FindReceivers(event, root);
        if (receivers.empty()) {
            return fmt::format("the clip '{}' finds no method '{}' to call", _name, event.method);
        }
        try {
            ReadArgument(event, receivers.front(), _file);
        } catch (const std::invalid_argument& mistake) {
            return mistake.what();
        }
    }
    return "";
}

void AnimationClip::ReadTracks(Reader& reader, const Node& node, Ease defaultEase) {
    for (const Node& object : node.items) {
        if (!reader.ExpectMap(object)) {
            continue;
        }
        for (const Node& field : object.items) {
            if (auto track = AnimationTrack::Read(reader, field, object.key, defaultEase)) {
                // A track that was read has at least one key, and its keys are in order, so the
                // last one is the latest.
                _length = std::max(_length, track->keys.back().time);
                _tracks.push_back(std::move(*track));
            }
        }
    }
}

void AnimationClip::ReadEvents(Reader& reader, const Node& node) {
    for (const Node& entry : node.items) {
        AnimationEvent event;
        if (!reader.ExpectMap(entry, {"time", "target", "method", "argument"}) ||
            !reader.ReadRequired(entry, "time", event.time) ||
            !reader.ReadRequired(entry, "method", event.method)) {
            continue;
        }
        // Equal times are allowed. A misplaced event is reported but kept, so the next is compared
        // with it: of 0.5, 0.2 and 0.3 only 0.2 is reported.
        if (event.time < (_events.empty() ? 0.0f : _events.back().time)) {
            reader.Error(entry, "events go in order of time, from 0 on");
        }
        reader.ReadOptional(entry, "target", event.target);
        if (const Node* argument = entry.Find("argument")) {
            event.argument = *argument;
        }
        _length = std::max(_length, event.time);
        _events.push_back(std::move(event));
    }
}

void AnimationClip::ReadLength(Reader& reader, const Node& node) {
    // Until here the length is the time of the last key or event. With that at 1.5, a stated
    // length of 2 leaves a pause at the end, and 1 is an error.
    const float lastKey = _length;
    if (reader.ReadOptional(node, "length", _length) && _length < lastKey) {
        reader.Error(*node.Find("length"), "the clip has a key or an event at {}", lastKey);
    }
}

// Gives a track that ends early a copy of its first key at the clip's end, so that it is back at
// its first value when the loop restarts. Keys at 0 and 0.5 in a clip of length 1 get a third at
// 1. The copy keeps the first key's ease, which shapes the way back. Tracks without channels have
// nothing to blend and stay as they are.
void AnimationClip::CloseLoops() {
    for (AnimationTrack& track : _tracks) {
        if (track.channels && track.keys.back().time < _length) {
            track.keys.push_back(track.keys.front());
            track.keys.back().time = _length;
        }
    }
}

}  // namespace engine
