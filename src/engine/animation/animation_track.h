#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/ease.h"
#include "engine/math/vector.h"
#include "engine/object/types/reader.h"

namespace engine {

class FieldInfo;
class TypeInfo;

/// Reaches a field of one to four floats as a `Vec4`: a number, a vector or a colour.
struct FloatChannels {
    std::string_view letters;  ///< "xyz", "rgba"; one space for a plain number.
    Vec4 (*get)(const FieldInfo&, const void* self);
    void (*set)(const FieldInfo&, void* self, Vec4 value);
    bool (*read)(Reader&, const Node&, Vec4& value);

    /// Null for any other field.
    static const FloatChannels* Of(const FieldInfo& field);
};

/// The keys of one field of one object in a clip. Floats are interpolated; all else steps.
struct AnimationTrack {
    struct Key {
        float time = 0.0f;
        Ease ease = Ease::Linear;  ///< Of the way to this key.
        Vec4 value;
        std::function<void(void*)> assign;  ///< In place of `value`, in a track that steps.
    };

    /// Reads an entry such as `Image.color.a: {0: 0, 0.2 OutCubic: 1}`.
    static std::optional<AnimationTrack> Read(Reader& reader, const Node& node, std::string path,
                                              Ease defaultEase);

    /// The last key that is not after `time`, or else the first.
    std::size_t KeyAt(float time) const;
    Vec4 ValueAt(float time) const;

    /// The object or component that it animates for a player on `root`, or null.
    Object* FindTarget(const SceneObject& root) const;

    std::string path;
    const TypeInfo* type = nullptr;
    const FieldInfo* field = nullptr;
    const FloatChannels* channels = nullptr;  ///< Null in a track that steps.
    unsigned channelMask = 1;                 ///< One bit for each channel that it writes.
    bool isOffset = false;                    ///< Its values are added to the field's rest value.
    std::vector<Key> keys;                    ///< In order of time, and never empty.
};

}  // namespace engine
