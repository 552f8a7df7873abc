#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/audio/bus_tree.h"
#include "engine/audio/sound_clip.h"
#include "engine/math/curve.h"
#include "engine/math/vector.h"

namespace engine {

template <class T>
class Type;

/// A number that the game sets on an instance. Each curve turns it into a factor.
struct SoundParameter {
    static void Describe(Type<SoundParameter>& type);

    float initial = 0.0f;
    Curve volume = Curve::Constant(1.0f);
    Curve pitch = Curve::Constant(1.0f);
};

/// What there is to hear when the game plays an event path.
struct SoundEvent {
    static void Describe(Type<SoundEvent>& type);
    std::string Check() const;

    std::vector<Asset<SoundClip>> clips;  ///< Each start picks one, not the last one again.
    bool loop = false;
    Asset<SoundClip> ending;  ///< Takes over from the loop on a cue.
    float volume = 1.0f;
    float pitch = 1.0f;
    float pitchVariation = 0.0f;  ///< The most by which a start's pitch differs, either way.
    float fadeOut = 0.1f;
    std::optional<Vec2> range;  ///< The distances at which it begins to fade, and is silent.
    std::map<std::string, SoundParameter, std::less<>> parameters;

    int bus = BusTree::kNone;
};

/// Events by path, all on one bus. A game may have any number of banks, anywhere.
struct SoundBank {
    static constexpr std::string_view kExtension = ".bank.yaml";
    static std::shared_ptr<SoundBank> Load(ResourceFile& file);

    std::map<std::string, SoundEvent> events;
};

}  // namespace engine
