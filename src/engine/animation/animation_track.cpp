/*
 * Reads the tracks of a clip and works out their values at a given time. Numbers, vectors and
 * colours all become channels of one `Vec4`, so that a single interpolation serves them; a field
 * of another type has no channels, and its keys hold assignments instead. The reader settles the
 * field first, then its channels, then the keys, as each step depends on the one before. Sampling
 * relies on what reading ensures: at least one key, in order of time.
 */
#include "engine/animation/animation_track.h"

#include <type_traits>

#include "engine/object/describe.h"

namespace engine {
namespace {

// Channels that the type lacks stay zero, and a plain number goes into x. `FromChannels` is the
// reverse and ignores the surplus ones.
template <class V>
Vec4 ToChannels(const V& value) {
    Vec4 channels{};
    if constexpr (std::is_arithmetic_v<V>) {
        channels.x = value;
    } else if constexpr (std::is_same_v<V, Color>) {
        channels = {value.r, value.g, value.b, value.a};
    } else {
        for (int channel = 0; channel < V::length(); ++channel) {
            channels[channel] = value[channel];
        }
    }
    return channels;
}

template <class V>
V FromChannels(Vec4 channels) {
    if constexpr (std::is_arithmetic_v<V>) {
        return channels.x;
    } else if constexpr (std::is_same_v<V, Color>) {
        return {channels.x, channels.y, channels.z, channels.w};
    } else {
        V value{};
        for (int channel = 0; channel < V::length(); ++channel) {
            value[channel] = channels[channel];
        }
        return value;
    }
}

// The place of a letter is the index of its channel and of its bit in a track's mask.
template <class V>
constexpr FloatChannels ChannelsOf(std::string_view letters) {
    return {
        letters,
        [](const FieldInfo& field, const void* self) {
            // The cast is unchecked. It holds because `FloatChannels::Of` picks a table only after
            // the field has matched its type.
            return ToChannels(static_cast<const TypedField<V>&>(field).Get(self));
        },
        [](const FieldInfo& field, void* self, Vec4 value) {
            static_cast<const TypedField<V>&>(field).Set(self, FromChannels<V>(value));
        },
        [](Reader& reader, const Node& node, Vec4& channels) {
            V value{};
            const bool wasRead = reader.Read(node, value);
            channels = ToChannels(value);
            return wasRead;
        },
    };
}

// The count of letters is the count of channels, so a number needs one, though it has no name.
constexpr FloatChannels kNumber = ChannelsOf<float>(" ");
constexpr FloatChannels kVec2 = ChannelsOf<Vec2>("xy");
constexpr FloatChannels kVec3 = ChannelsOf<Vec3>("xyz");
constexpr FloatChannels kColor = ChannelsOf<Color>("rgba");

/// Takes the text before the first separator, and the separator, off the front.
std::string_view TakeWord(std::string_view& text, char separator) {
    // "position.x" gives "position" and leaves "x". Without a separator the whole text is the
    // word, and the minimum keeps the removal from passing the end.
    const std::string_view word = text.substr(0, text.find(separator));
    text.remove_prefix(std::min(text.size(), word.size() + 1));
    return word;
}

// Wraps a part of a key as a node, so that the reader can parse it like a value and report
// mistakes at the line it came from.
Node ScalarAt(const Node& place, std::string_view text) {
    return {.kind = Node::Kind::Scalar, .line = place.line, .text = std::string(text)};
}

/// Reads one entry of a clip's tracks. Its key is "[+][Type.]field[.channel]", where the fields
/// of the transform and of the object itself need no type.
class TrackReader {
public:
    TrackReader(Reader& reader, const Node& node, AnimationTrack& track)
        : _reader(reader), _node(node), _track(track), _name(node.key) {}

    bool Read(Ease defaultEase) {
        _track.isOffset = _name.starts_with('+');
        _name.remove_prefix(_track.isOffset ? 1 : 0);
        if (!ReadField() || !ReadChannels()) {
            return false;
        }
        if (!_node.IsMap()) {
            // A value that is not a map makes a track of a single key.
            return ReadValue(_node, _track.keys.emplace_back());
        }
        if (_node.items.empty()) {
            _reader.Error(_node, "'{}' has no keys", _node.key);
            return false;
        }
        bool allRead = true;
        for (const Node& entry : _node.items) {
            // Not a short circuit: the remaining keys are still read after a bad one, so their
            // mistakes are reported too.
            allRead &= ReadKey(entry, defaultEase);
        }
        return allRead;
    }

private:
    bool ReadField() {
        std::string_view word = TakeWord(_name, '.');
        if (TypeOf<SceneObject>().FindField(word)) {
            // The object's own fields go before those of the transform, and only then is the word
            // taken for a type. A lone unknown word counts as a field of the transform, so the
            // error below can suggest names from there.
            _track.type = &TypeOf<SceneObject>();
        } else if (TypeOf<Transform>().FindField(word) || _name.empty()) {
            _track.type = &TypeOf<Transform>();
        } else {
            _track.type = ResolveType(_reader, _node, word, TypeOf<Component>());
            word = TakeWord(_name, '.');
        }
        _track.field = _track.type ? _track.type->FindField(word) : nullptr;
        if (_track.type && !_track.field) {
            _reader.Error(_node, "{} has no field '{}'{}", _track.type->Name(), word,
                          SuggestName(word, _track.type->FieldNames()));
        }
        return _track.field != nullptr;
    }

    bool ReadChannels() {
        _track.channels = FloatChannels::Of(*_track.field);
        if (!_track.channels && _track.isOffset) {
            _reader.Error(_node, "'{}' is not made of numbers to add to", _track.field->Name());
            return false;
        }
        if (_name.empty()) {
            // Without a channel in the key all are meant: three letters give 0b111. A field
            // without channels gets 1.
            _track.channelMask = _track.channels ? (1u << _track.channels->letters.size()) - 1 : 1;
            return true;
        }
        const std::string_view letters = _track.channels ? _track.channels->letters : "";
        // For a field without channels the letters are empty, so naming a channel is an error
        // there. For "position.y" the index is 1 and the mask 0b010.
        if (_name.size() != 1 || letters.find(_name) == std::string_view::npos) {
            _reader.Error(_node, "'{}' has no channel '{}'", _track.field->Name(), _name);
            return false;
        }
        _track.channelMask = 1u << letters.find(_name);
        return true;
    }

    bool ReadKey(const Node& entry, Ease defaultEase) {
        // Taken before the new key is added, for after that the last key would be the new one.
        const float earliest = _track.keys.empty() ? 0.0f : _track.keys.back().time;
        AnimationTrack::Key& key =
            _track.keys.emplace_back(AnimationTrack::Key{.ease = defaultEase});
        // The key's text is a time and, after a space, an optional ease: "0.5" alone keeps the
        // default.
        std::string_view ease = entry.key;
        if (!_reader.Read(ScalarAt(entry, TakeWord(ease, ' ')), key.time) ||
            (!ease.empty() && !_reader.Read(ScalarAt(entry, ease), key.ease))) {
            return false;
        }
        if (key.time < earliest) {
            _reader.Error(entry, "keys go in order of time, from 0 on");
            return false;
        }
        return ReadValue(entry, key);
    }

    bool ReadValue(const Node& node, AnimationTrack::Key& key) {
        constexpr unsigned kXy = 0b011;
        if (!_track.channels) {
            return (key.assign = _track.field->ReadAssignment(_reader, node)) != nullptr;
        }
        if (_track.channels == &kVec3 && _name.empty() &&
            (node.IsScalar() || node.items.size() == 2)) {
            // A single number or a pair has no z, so the mask leaves z out. The mask belongs to
            // the track, so one such key narrows it for all of them.
            _track.channelMask = kXy;
        }
        // One number serves a single channel, or both axes of a scale.
        if (!_name.empty() || (node.IsScalar() && _track.field->Name() == "scale")) {
            float number = 0.0f;
            const bool wasRead = _reader.Read(node, number);
            // The number fills all four channels, and the mask says which count: 3 for
            // "position.y" is stored as (3, 3, 3, 3) with the mask 0b010.
            key.value = Vec4(number);
            return wasRead;
        }
        return _track.channels->read(_reader, node, key.value);
    }

    Reader& _reader;
    const Node& _node;
    AnimationTrack& _track;
    std::string_view _name;  ///< What is still unread of the entry's key.
};

}  // namespace

// Gives the address of one of the tables above, or null for other types. `ReadValue` recognises a
// `Vec3` by that address.
const FloatChannels* FloatChannels::Of(const FieldInfo& field) {
    if (field.As<float>()) {
        return &kNumber;
    }
    if (field.As<Vec2>()) {
        return &kVec2;
    }
    if (field.As<Vec3>()) {
        return &kVec3;
    }
    return field.As<Color>() ? &kColor : nullptr;
}

std::optional<AnimationTrack> AnimationTrack::Read(Reader& reader, const Node& node,
                                                   std::string path, Ease defaultEase) {
    AnimationTrack track{.path = std::move(path)};
    if (!TrackReader(reader, node, track).Read(defaultEase)) {
        return std::nullopt;
    }
    return track;
}

// Gives the last key at or before the time, or the first if the time is earlier than all. With
// keys at 0, 1 and 2, a time of 1 gives index 1, and 5 gives 2. Of keys with equal times the later
// one wins.
std::size_t AnimationTrack::KeyAt(float time) const {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    return next == keys.begin() ? 0 : next - keys.begin() - 1;
}

// The ease is that of the key being approached. From 0 at time 0 to 10 at time 2, linear, a time
// of 0.5 is a quarter of the way and gives 2.5. From the last key on, both ends are the same key,
// so its value holds.
Vec4 AnimationTrack::ValueAt(float time) const {
    const std::size_t index = KeyAt(time);
    const Key& from = keys[index];
    const Key& to = keys[std::min(index + 1, keys.size() - 1)];
    return LerpUnclamped(from.value, to.value,
                         Eased(to.ease, InverseLerp(from.time, to.time, time)));
}

// Null means that the object or a fitting component is missing. A track of the object's own fields
// gets the object itself; otherwise the first component of the type, or of one derived from it, is
// taken.
Object* AnimationTrack::FindTarget(const SceneObject& root) const {
    const Ref<SceneObject> object = root.Find(path);
    if (!object || type == &object->GetType()) {
        return object.Get();
    }
    const auto& components = object->Components();
    const auto found = std::ranges::find_if(
        components, [this](const auto& component) { return component->GetType().IsA(*type); });
    return found == components.end() ? nullptr : found->Get();
}

}  // namespace engine
