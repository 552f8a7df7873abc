#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/object/transform.h"
#include "engine/object/types/type.h"

namespace engine {

/// Whether a search also looks at inactive objects.
enum class Inactive { Skip, Include };

/// Which pose an object keeps when it gets a new parent.
enum class KeepPose { World, Local };

/// One bit for each of the 32 layers.
using LayerMask = std::uint32_t;
constexpr int kLayerCount = 32;
constexpr LayerMask kAllLayers = ~LayerMask{0};

/// A named node of the scene with a transform, ordered children and components. Make one with
/// `CreateObject` or `Instantiate`, and end it with `Destroy` (all in scene.h).
///
/// Component searches take a class, a base class or an interface.
class SceneObject final : public Object {
public:
    static void Describe(Type<SceneObject>& type);

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    /// Empty for an untagged object.
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }

    int Layer() const { return _layer; }
    /// Throws for a layer outside 0..31.
    void SetLayer(int layer);
    bool IsInLayers(LayerMask mask) const { return (mask >> _layer & 1) != 0; }

    Transform& GetTransform() const { return *_transform; }

    /// The names from the root down, joined by "/".
    std::string Path() const;
    std::string DebugName() const override { return Path(); }

    // Activity

    bool IsActiveSelf() const { return _activeSelf; }
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    /// True when it or an ancestor will be destroyed at the end of this frame.
    bool IsDoomed() const;

    /// False for an object of a template, which can be read and copied but never wakes.
    bool IsInScene() const { return _inScene; }

    /// Lets it and its descendants survive level swaps; a swap makes it a root if it must.
    void KeepAcrossLevels() { _keptAcrossLevels = true; }

    // Hierarchy

    Ref<SceneObject> Parent() const { return _parent; }
    SceneObject& Root();

    /// Makes it the last child of `parent`, or a root for null. Throws if that would put it
    /// below itself or move it between a template and the scene.
    void SetParent(Ref<SceneObject> parent, KeepPose keep = KeepPose::World);

    /// True for the object itself too.
    bool IsChildOf(const SceneObject& ancestor) const;

    /// A destroyed child is counted until the end of the frame.
    int ChildCount() const { return static_cast<int>(_children.size()); }
    /// Throws for an index out of range.
    SceneObject& Child(int index) const;
    /// A snapshot, safe to walk while children come and go.
    std::vector<Ref<SceneObject>> Children() const;

    int SiblingIndex() const;
    /// The index is clamped.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    /// The descendant at a path such as "Glass/Glow", active or not. ".." is the parent; "." and
    /// the empty path are the object itself.
    Ref<SceneObject> Find(std::string_view path) const;

    // Components

    /// On an active object, its `Awake` and `OnEnable` run before this returns.
    template <std::derived_from<Component> T>
    T& AddComponent() {
        return static_cast<T&>(AddComponent(TypeOf<T>()));
    }
    Component& AddComponent(const TypeInfo& type);

    /// In the order they were added, the transform first. Do not add one while walking it.
    const std::vector<Pin<Component>>& Components() const { return _components; }

    template <class T>
    Ref<T> GetComponent() const {
        for (const auto& component : _components) {
            if (T* match = dynamic_cast<T*>(component.Get())) {
                return match;
            }
        }
        return nullptr;
    }

    template <class T>
    T& GetOrAddComponent() {
        const Ref<T> existing = GetComponent<T>();
        return existing ? *existing : AddComponent<T>();
    }

    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        std::vector<Ref<T>> found;
        CollectComponents(found);
        return found;
    }

    /// Searches the object itself, active or not, then its descendants depth first.
    template <class T>
    Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        Ref<T> found;
        Search(inactive, [&](SceneObject& it) { return bool(found = it.GetComponent<T>()); });
        return found;
    }

    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<Ref<T>> found;
        Search(inactive, [&](SceneObject& it) { return it.CollectComponents(found), false; });
        return found;
    }

    /// Searches the object itself, then its ancestors, active or not.
    template <class T>
    Ref<T> GetComponentInParent() const {
        Ref<T> found;
        for (const SceneObject* it = this; it && !found; it = it->_parent) {
            found = it->GetComponent<T>();
        }
        return found;
    }

    /// Visits the object, then its descendants depth first, until `visit` returns true. Passes
    /// over destroyed descendants. `visit` must not change the hierarchy.
    template <class Visit>
    bool Search(Inactive inactive, Visit&& visit) const {
        if (visit(const_cast<SceneObject&>(*this))) {
            return true;
        }
        for (const auto& child : _children) {
            if (child->IsSearched(inactive) && child->Search(inactive, visit)) {
                return true;
            }
        }
        return false;
    }

private:
    friend class Copier;
    friend class Scene;
    friend class Transform;

    using Siblings = std::vector<Pin<SceneObject>>;

    explicit SceneObject(std::string name);

    template <class T>
    void CollectComponents(std::vector<Ref<T>>& found) const {
        for (const auto& component : _components) {
            if (T* match = dynamic_cast<T*>(component.Get())) {
                found.emplace_back(match);
            }
        }
    }

    bool IsSearched(Inactive inactive) const {
        return !_doomed && (_activeSelf || inactive == Inactive::Include);
    }

    /// Visits the object and all its descendants, root before children.
    template <class Visit>
    void ForSubtree(Visit&& visit) {
        visit(*this);
        for (const auto& child : _children) {
            child->ForSubtree(visit);
        }
    }

    /// Its `OnDestroy` hooks have begun.
    bool IsFinished() const { return _transform->_finished; }

    /// The list that holds this object; null for the root of a template.
    Siblings* FindSiblings() const;
    void Link(SceneObject* parent);
    void Unlink();
    void Notify(void (Component::*notice)());
    void NotifyParent();
    void AnnounceNewParent(KeepPose kept);

    /// Brings `_activeInHierarchy` up to date below here, then runs the hooks that are due.
    void RefreshActivity();
    void SpreadActivity(std::vector<Pin<Component>>& affected);

    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _inScene = false;
    bool _doomed = false;
    bool _keptAcrossLevels = false;
    Transform* _transform = nullptr;
    SceneObject* _parent = nullptr;
    std::vector<Pin<Component>> _components;
    Siblings _children;
    std::string _name;
    std::string _tag;
};

}  // namespace engine
