#pragma once

#include <unordered_map>

#include "engine/object/types/reader.h"

namespace engine {

/// Copies described fields, leading references into the copied subtree to its copy.
class Copier {
public:
    template <class T>
    void Copy(const T& from, T& to) const {
        if constexpr (requires { Codec<T>::Copy(*this, from, to); }) {
            Codec<T>::Copy(*this, from, to);
        } else {
            to = from;
        }
    }

    /// The copy of an object or component, or null if it lies outside the subtree.
    Object* FindCopy(InstanceId original) const;

private:
    friend class Scene;

    void MirrorStructure(const SceneObject& original, SceneObject& copy);
    void Pair(const Object& original, Object& copy);
    void CopyFields() const;

    std::vector<std::pair<const Object*, Object*>> _pairs;
    std::unordered_map<InstanceId, Object*> _copies;
};

}  // namespace engine
