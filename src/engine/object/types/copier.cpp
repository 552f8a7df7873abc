/*
 * Copying a subtree takes two passes. MirrorStructure builds the new objects and components and
 * pairs each with its original, then CopyFields fills in the described fields. The fields must
 * wait until the whole structure stands, because FindCopy can only answer for what has already
 * been paired.
 */
#include "engine/object/types/copier.h"

#include "engine/object/scene_object.h"

namespace engine {

Object* Copier::FindCopy(InstanceId original) const {
    const auto found = _copies.find(original);
    return found == _copies.end() ? nullptr : found->second;
}

void Copier::MirrorStructure(const SceneObject& original, SceneObject& copy) {
    Pair(original, copy);
    Pair(original.GetTransform(), copy.GetTransform());
    // The first component is left out because the transform, paired above, already exists on the
    // copy and must not be added again.
    for (const auto& component : std::span(original._components).subspan(1)) {
        if (!component->_doomed) {
            Component& added = copy.AddComponent(component->GetType());
            added._standIn = component->_standIn;
            Pair(*component, added);
        }
    }
    for (const auto& child : original._children) {
        if (!child->_doomed) {
            const Pin<SceneObject> childCopy = new SceneObject("");
            childCopy->Link(&copy);
            MirrorStructure(*child, *childCopy);
        }
    }
}

void Copier::Pair(const Object& original, Object& copy) {
    _pairs.emplace_back(&original, &copy);
    _copies.emplace(original.GetInstanceId(), &copy);
}

void Copier::CopyFields() const {
    for (const auto& [original, copy] : _pairs) {
        original->GetType().CopyFields(*this, Instance::Of(*original).address,
                                       Instance::Of(*copy).address);
    }
}

}  // namespace engine
