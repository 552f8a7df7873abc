/*
 * Maintains the tree of objects, their components and their activity, and tells components about
 * changes. A move goes through `Unlink`, `Link` and `AnnounceNewParent`, in that order. Whether an
 * object is active in the hierarchy is cached: `SpreadActivity` recomputes it from the object's
 * own flags and its parent's cached state, and `RefreshActivity` then lets the affected components
 * catch up.
 */
#include "engine/object/scene_object.h"

#include "engine/object/describe.h"
#include "engine/object/log.h"

namespace engine {

SceneObject::SceneObject(std::string name) : _name(std::move(name)) {
    _type = &TypeOf<SceneObject>();
    // Added before anything else, so the transform is component 0, on which finishing and retiring
    // rely.
    AddComponent<Transform>();
}

void SceneObject::Describe(Type<SceneObject>& type) {
    type.Field("name", &SceneObject::_name)
        .Field("tag", &SceneObject::_tag)
        .Property("layer", &SceneObject::Layer, &SceneObject::SetLayer)
        .Property("active", &SceneObject::IsActiveSelf, &SceneObject::SetActive)
        .Method("SetActive", &SceneObject::SetActive);
}

void SceneObject::SetLayer(int layer) {
    // `IsInLayers` shifts a 32-bit mask by this number, which is defined only for 0 to 31.
    if (layer < 0 || layer >= kLayerCount) {
        throw std::invalid_argument(fmt::format("there is no layer {}", layer));
    }
    if (std::exchange(_layer, layer) != layer) {
        Notify(&Component::OnLayerChanged);
    }
}

std::string SceneObject::Path() const {
    return _parent ? _parent->Path() + '/' + _name : _name;
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(_activeSelf, active) != active) {
        // Below an inactive parent no component wakes; the new flag counts once the parent becomes
        // active.
        RefreshActivity();
    }
}

bool SceneObject::IsDoomed() const {
    // `Doom` marks the object it is given and not the descendants, so the ancestors have to be
    // asked.
    return _doomed || (_parent && _parent->IsDoomed());
}

SceneObject& SceneObject::Root() {
    return _parent ? _parent->Root() : *this;
}

void SceneObject::SetParent(Ref<SceneObject> parent, KeepPose keep) {
    if (parent.Get() == _parent || IsFinished()) {
        return;
    }
    // `IsChildOf` holds for the object itself, so this also refuses making it its own parent.
    if (parent && parent->IsChildOf(*this)) {
        throw std::invalid_argument(fmt::format("{} cannot go below itself", Path()));
    }
    if (!_inScene || (parent && !parent->_inScene)) {
        throw std::invalid_argument(fmt::format("{} cannot enter or leave a template", Path()));
    }

    // The world pose has to be read while the old parent is still linked.
    const Vec3 position = _transform->Position();
    const float angle = _transform->Angle();
    const Vec3 scale = _transform->WorldScale();
    // `Unlink` erases the pin in the sibling list, which may be the last one.
    const Pin<SceneObject> self = this;
    Unlink();
    Link(parent.Get());
    if (keep == KeepPose::World) {
        _transform->SetWorldPose(position, angle, scale);
    }
    AnnounceNewParent(keep);
}

bool SceneObject::IsChildOf(const SceneObject& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsChildOf(ancestor));
}

SceneObject& SceneObject::Child(int index) const {
    if (index < 0 || index >= ChildCount()) {
        throw std::out_of_range(fmt::format("{} has no child {}", Path(), index));
    }
    return *_children[index];
}

std::vector<Ref<SceneObject>> SceneObject::Children() const {
    std::vector<Ref<SceneObject>> children;
    children.reserve(_children.size());
    for (const auto& child : _children) {
        children.emplace_back(*child);
    }
    return children;
}

int SceneObject::SiblingIndex() const {
    const Siblings* siblings = FindSiblings();
    // The root of a template stands in no list.
    if (!siblings) {
        return 0;
    }
    return static_cast<int>(std::ranges::find(*siblings, this, &Pin<SceneObject>::Get) -
                            siblings->begin());
}

void SceneObject::SetSiblingIndex(int index) {
    Siblings* siblings = FindSiblings();
    if (!siblings) {
        return;
    }
    const auto from = siblings->begin() + SiblingIndex();
    const auto to = siblings->begin() + Clamp(index, 0, static_cast<int>(siblings->size()) - 1);
    if (from == to) {
        return;
    }
    // Rotating shifts just the objects in between. In A B C D, moving A to index 2 gives B C A D,
    // and moving D to index 1 gives A D B C.
    if (from < to) {
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
    NotifyParent();
}

void SceneObject::SetAsLastSibling() {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

Ref<SceneObject> SceneObject::Find(std::string_view path) const {
    if (path.empty()) {
        return const_cast<SceneObject*>(this);
    }
    const std::size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? "" : path.substr(slash + 1);

    const SceneObject* next = nullptr;
    if (first == ".") {
        next = this;
    } else if (first == "..") {
        // Null at a root, which makes the whole path fail.
        next = _parent;
    } else {
        // The first child of that name decides. If two are called "Arm" and only the second has a
        // "Hand", "Arm/Hand" finds nothing.
        const auto child = std::ranges::find_if(
            _children, [first](const auto& it) { return it->_name == first && !it->_doomed; });
        next = child == _children.end() ? nullptr : child->Get();
    }
    return next ? next->Find(rest) : nullptr;
}

Component& SceneObject::AddComponent(const TypeInfo& type) {
    if (!type.CanCreateComponent()) {
        throw std::invalid_argument(fmt::format("{} cannot be made as a component", type.Name()));
    }
    if (_transform && &type == &_transform->GetType()) {
        throw std::invalid_argument(fmt::format("{} has a transform already", Path()));
    }

    Component& component = *_components.emplace_back(type._createComponent());
    // True just once, during construction, when the component made is the transform itself.
    if (!_transform) {
        _transform = static_cast<Transform*>(&component);
        _transform->_pose->owner = this;
    }
    // The type and transform must be in place before the hooks below run.
    component._type = &type;
    component._transform = _transform;
    // Once set by one component, this stays set when others are added.
    _transform->_observed |= component.Uses(Component::kTransformChanged);
    // In a template no hook runs here. `Scene::Copy` announces the fields of its copies, and
    // waking waits for adoption into the scene.
    if (_inScene) {
        Guarded(&component, [&] { component.OnFieldsSet(); });
        component.Reconcile();
    }
    return component;
}

SceneObject::Siblings* SceneObject::FindSiblings() const {
    if (_parent) {
        return &_parent->_children;
    }
    return _inScene ? &Service<Scene>()._roots : nullptr;
}

void SceneObject::Link(SceneObject* parent) {
    // Set first, since `FindSiblings` picks the list by it. Without a parent the object must
    // already be in the scene, or there is no list to join.
    _parent = parent;
    _transform->_pose->parent = parent ? parent->_transform : nullptr;
    _transform->_isRoot = !parent;
    if (parent) {
        parent->_transform->_hasChildren = true;
    }
    FindSiblings()->emplace_back(this);
    _transform->Invalidate();
}

void SceneObject::Unlink() {
    Siblings& siblings = *FindSiblings();
    siblings.erase(siblings.begin() + SiblingIndex());
    // `_parent` still names the old parent here, which is told after the child has left its list.
    // `Link` must follow to replace it.
    NotifyParent();
}

void SceneObject::Notify(void (Component::*notice)()) {
    // By index, as a hook may add a component and make the vector grow; the newcomer is notified
    // too.
    for (std::size_t i = 0; i < _components.size(); ++i) {
        Component& component = *_components[i];
        Guarded(&component, [&] { (component.*notice)(); });
    }
}

void SceneObject::NotifyParent() {
    if (_parent) {
        _parent->Notify(&Component::OnChildrenChanged);
    }
}

void SceneObject::AnnounceNewParent(KeepPose kept) {
    for (std::size_t i = 0; i < _components.size(); ++i) {
        Component& component = *_components[i];
        Guarded(&component, [&] { component.OnParentChanged(kept == KeepPose::World); });
    }
    ForSubtree([](SceneObject& object) { object.Notify(&Component::OnHierarchyChanged); });
    // Doomed anew, it gets its own entry in the queue that `Scene::DestroyDoomed` is still
    // walking.
    if (_parent && _parent->IsFinished()) {
        Destroy(this);  // It came too late for its new parent's round of `OnDestroy`.
    }
    // This also tells the new parent that its children have changed, and wakes or disables the
    // subtree as its new place demands.
    RefreshActivity();
}

void SceneObject::RefreshActivity() {
    // The whole subtree is marked first, so that a hook on its root finds active children.
    std::vector<Pin<Component>> affected;
    SpreadActivity(affected);
    NotifyParent();
    for (const auto& component : affected) {
        component->Reconcile();
    }
}

void SceneObject::SpreadActivity(std::vector<Pin<Component>>& affected) {
    const bool active =
        _inScene && _activeSelf && !_doomed && (!_parent || _parent->_activeInHierarchy);
    // An unchanged object ends the descent, because its children depend on nothing else above
    // them. When a parent is switched off, a child that was off already is skipped with all its
    // descendants.
    if (std::exchange(_activeInHierarchy, active) == active) {
        return;
    }
    // Added before the children's, so hooks run from the top of the subtree down.
    affected.insert(affected.end(), _components.begin(), _components.end());
    for (const auto& child : _children) {
        child->SpreadActivity(affected);
    }
}

}  // namespace engine
