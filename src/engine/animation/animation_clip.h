#pragma once

#include <string>
#include <vector>

#include "engine/animation/animation_track.h"

namespace engine {

/// Calls a described method on every component of an object that has one of that name.
struct AnimationEvent {
    float time = 0.0f;
    std::string target;  ///< A path from the player's object.
    std::string method;
    std::optional<Node> argument;  ///< Read when it is fired: only the receiver knows its type.
};

/// A named stretch of keyed fields and events. `AnimatorController` files hold them.
class AnimationClip {
public:
    /// `node` is an entry of a file's clips; its key is the name.
    AnimationClip(Reader& reader, const Node& node);

    const std::string& Name() const { return _name; }
    float Length() const { return _length; }
    bool Loops() const { return _loops; }
    const std::vector<AnimationTrack>& Tracks() const { return _tracks; }

    /// In order of time.
    const std::vector<AnimationEvent>& Events() const { return _events; }

    /// Fires one of its events for a player on `root`. Without a receiver nothing happens.
    void Fire(const AnimationEvent& event, const SceneObject& root) const;

    /// Says which track or event would find nothing below `root`; "" if all would.
    std::string FindMisfit(const SceneObject& root) const;

private:
    void ReadTracks(Reader& reader, const Node& node, Ease defaultEase);
    void ReadEvents(Reader& reader, const Node& node);
    void ReadLength(Reader& reader, const Node& node);
    void CloseLoops();

    std::string _name;
    std::string _file;
    float _length = 0.0f;
    bool _loops = false;
    std::vector<AnimationTrack> _tracks;
    std::vector<AnimationEvent> _events;
};

}  // namespace engine
