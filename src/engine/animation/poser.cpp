/*
 * Binds each layer's clip to fields below the root and writes the values for the layer's present
 * time into them. `Show` takes in all bindings and times first, stops if none changed, puts back
 * what replaced clips leave behind, and only then writes the layers from first to last. Layers
 * share one `Target` for each pair of object and field, and with it one rest value.
 */
#include "engine/animation/poser.h"

#include "engine/object/types/type_info.h"

namespace engine {
namespace {

// The largest `std::size_t`, unequal to any real key's index, so the first write of a stepped
// track assigns.
constexpr std::size_t kNoKey = -1;

}  // namespace

void Poser::Show(const SceneObject& root, std::span<const Playhead> playheads) {
    _layers.resize(std::max(_layers.size(), playheads.size()));

    // A write may call back into the player, so its playheads are all read before the first.
    bool hasMoved = false;
    std::vector<std::pair<std::shared_ptr<const Binding>, std::size_t>> replaced;
    for (std::size_t i = 0; i < _layers.size(); ++i) {
        Layer& layer = _layers[i];
        if (i >= playheads.size() || !playheads[i].Clip()) {
            layer.assignedKeys.clear();
            continue;
        }
        auto binding = Bind(root, playheads[i].Clip());
        // A layer left without a clip keeps its binding but not its keys, so the sizes differ when
        // the clip returns, and its steps are made again.
        if (binding != layer.binding || layer.assignedKeys.size() != binding->targets.size()) {
            layer.assignedKeys.assign(binding->targets.size(), kNoKey);
            replaced.emplace_back(std::exchange(layer.binding, std::move(binding)), i);
            hasMoved = true;
        }
        const float time = playheads[i].ClipTime();
        hasMoved |= std::exchange(layer.time, time) != time;
    }
    if (!hasMoved) {
        return;
    }

    // Restoring comes before the first write, or a rest value could wipe out what another layer
    // has just written.
    for (const auto& [earlier, i] : replaced) {
        if (earlier) {
            RestoreUnkeyed(*earlier, *_layers[i].binding);
        }
    }
    for (Layer& layer : _layers) {
        Write(layer);
    }
}

std::shared_ptr<const Poser::Binding> Poser::Bind(
    const SceneObject& root, const std::shared_ptr<const AnimationClip>& clip) {
    // The binding holds the clip, so the address that serves as key cannot pass to another clip
    // while the entry lasts.
    std::shared_ptr<const Binding>& known = _bindings[clip.get()];
    if (!known) {
        Binding binding{clip};
        for (const AnimationTrack& track : clip->Tracks()) {
            binding.targets.push_back(FindOrAddTarget(root, track));
        }
        known = std::make_shared<const Binding>(std::move(binding));
    }
    return known;
}

Poser::Target* Poser::FindOrAddTarget(const SceneObject& root, const AnimationTrack& track) {
    Object* object = track.FindTarget(root);
    if (!object) {
        return nullptr;
    }
    const auto known = std::ranges::find_if(_targets, [&](const Target& target) {
        return target.object.Get() == object && target.field == track.field;
    });
    if (known != _targets.end()) {
        return &*known;
    }

    void* self = Instance::Of(*object).As(track.field->Owner());
    // A deque does not move its elements when it grows at the end, so the pointers in bindings
    // stay valid, even after `Rebind`.
    Target& target = _targets.emplace_back(object, track.field, self);
    if (track.channels) {
        target.rest = track.channels->get(*track.field, self);
    } else {
        target.restoreRest = track.field->Remember(self);
    }
    return &target;
}

void Poser::RestoreUnkeyed(const Binding& earlier, const Binding& later) {
    for (std::size_t i = 0; i < earlier.targets.size(); ++i) {
        const AnimationTrack& track = earlier.clip->Tracks()[i];
        const Target* target = earlier.targets[i];
        unsigned unkeyed = track.channelMask;
        for (std::size_t j = 0; j < later.targets.size(); ++j) {
            // Takes away the channels that a later track keys on the same target: 0b0111 against
            // 0b0011 leaves 0b0100, so only channel 2 goes back to rest.
            unkeyed &= later.targets[j] == target ? ~later.clip->Tracks()[j].channelMask : ~0u;
        }
        if (unkeyed == 0 || !target || !target->object) {
            continue;
        }
        if (track.channels) {
            WriteChannels(*target, *track.channels, unkeyed, target->rest);
        } else {
            target->restoreRest(target->self);
        }
    }
}

void Poser::Write(Layer& layer) {
    for (std::size_t i = 0; i < layer.assignedKeys.size(); ++i) {
        const AnimationTrack& track = layer.binding->clip->Tracks()[i];
        const Target* target = layer.binding->targets[i];
        if (!target || !target->object) {
            continue;
        }
        if (track.channels) {
            // An offset counts from rest, not from the present value, so it does not add up over
            // frames: at rest 5, a value of 2 gives 7 each time.
            const Vec4 value = track.ValueAt(layer.time) + (track.isOffset ? target->rest : Vec4());
            WriteChannels(*target, *track.channels, track.channelMask, value);
        } else if (const std::size_t key = track.KeyAt(layer.time);
                   std::exchange(layer.assignedKeys[i], key) != key) {
            track.keys[key].assign(target->self);
        }
    }
}

void Poser::WriteChannels(const Target& target, const FloatChannels& channels, unsigned mask,
                          Vec4 value) {
    // Channels outside the mask keep what they hold, and the setter is not called when nothing
    // would change.
    const Vec4 before = channels.get(*target.field, target.self);
    for (int channel = 0; channel < Vec4::length(); ++channel) {
        value[channel] = (mask >> channel & 1) != 0 ? value[channel] : before[channel];
    }
    if (value != before) {
        channels.set(*target.field, target.self, value);
    }
}

}  // namespace engine
