#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/application.h"
#include "engine/object/scene_object.h"

namespace engine {

/// Makes an empty, active object at the origin of its parent.
SceneObject& CreateObject(std::string name, Ref<SceneObject> parent = nullptr);

/// Copies a subtree, live or of a template, into the scene as "<name>(Clone)" with the original's
/// local pose. References inside the subtree lead to the copies. It wakes before this returns.
SceneObject& Instantiate(const SceneObject& original, Ref<SceneObject> parent = nullptr);

/// The same at a place in the world, which the copy has before it wakes.
SceneObject& Instantiate(const SceneObject& original, Vec3 position, float angle = 0.0f,
                         Ref<SceneObject> parent = nullptr);

/// Disables an object or a component at once and destroys it at the end of the frame. Null, and
/// what is destroyed already, is ignored.
void Destroy(Ref<Object> target);

/// The service that owns the live objects and calls their hooks.
class Scene {
public:
    /// The objects of a template. They can be found and referred to, but never wake.
    class Dormant {
    public:
        explicit Dormant(std::string name);
        explicit Dormant(Pin<SceneObject> root) : _root(std::move(root)) {}
        Dormant(Dormant&&) = default;
        ~Dormant();

        SceneObject& Root() const { return *_root; }

        /// Gives up the objects, to whoever has linked them into another tree.
        Pin<SceneObject> Release() { return std::move(_root); }

    private:
        Pin<SceneObject> _root;
    };

    /// Makes the objects the last child of `parent`: they wake if it is in the scene or null, and
    /// stay dormant if it belongs to a template.
    SceneObject& Adopt(Dormant objects, Ref<SceneObject> parent);

    /// A dormant copy with the original's name.
    static Dormant Copy(const SceneObject& original);

    /// Calls `OnFieldsSet` throughout a subtree whose fields have been read or copied.
    static void AnnounceFields(SceneObject& root);

    std::vector<Ref<SceneObject>> Roots() const;

    /// Like `SceneObject::Search`, over all roots in order.
    template <class Visit>
    bool Search(Inactive inactive, Visit&& visit) const {
        for (const auto& root : _roots) {
            if (root->IsSearched(inactive) && root->Search(inactive, visit)) {
                return true;
            }
        }
        return false;
    }

    /// At the end of the frame, destroys every object that is not kept across levels and then
    /// calls `load`. A later request in the same frame replaces this one.
    void RequestSwap(std::function<void()> load) { _pendingSwap = std::move(load); }

    /// Carries out the pending destruction and level swap. Every frame ends with it; the host
    /// also calls it once before the first.
    void Settle();

private:
    friend class Application;
    friend class Component;
    friend class SceneObject;
    friend void Destroy(Ref<Object> target);

    void Enlist(Component& component);
    void DropLingerers();
    void RunStarts();
    void RunPhase(Component::Hook phase);
    void RunFixedUpdate() { RunPhase(Component::kFixedUpdate); }
    void RunUpdate() { RunPhase(Component::kUpdate); }
    void RunLateUpdate() { RunPhase(Component::kLateUpdate); }
    void SendFocus(bool focused);

    void Doom(SceneObject& object);
    void Doom(Component& component);
    void DestroyDoomed();
    void UnloadLevel();
    void DestroyEverything();

    // Destruction has two steps: every `OnDestroy` runs, and then everything is retired. What is
    // retired lies in a graveyard until the tree is whole again, since destructors may look at it.
    using Graveyard = std::vector<Pin<Object>>;
    static void Finish(SceneObject& root);
    static void Finish(Component& component);
    static void Retire(SceneObject& root, Graveyard& graveyard);
    static void Retire(Component& component, Graveyard& graveyard);

    std::vector<Pin<SceneObject>> _roots;
    std::array<std::vector<Component*>, Component::kPhaseHooks> _phases;
    bool _hasLingerers = false;  ///< A phase lists a component that has stopped running.
    std::vector<Ref<Component>> _unstarted;
    std::vector<Ref<Object>> _doomed;
    std::function<void()> _pendingSwap;
};

/// The first object of that name. With slashes, a path that begins at an object of the first name.
Ref<SceneObject> FindObject(std::string_view path, Inactive inactive = Inactive::Skip);

Ref<SceneObject> FindObjectWithTag(std::string_view tag, Inactive inactive = Inactive::Skip);
std::vector<Ref<SceneObject>> FindObjectsWithTag(std::string_view tag,
                                                 Inactive inactive = Inactive::Skip);

/// The first component in the scene of a class, a base class or an interface.
template <class T>
Ref<T> FindComponent(Inactive inactive = Inactive::Skip) {
    Ref<T> found;
    Service<Scene>().Search(inactive,
                            [&](SceneObject& it) { return bool(found = it.GetComponent<T>()); });
    return found;
}

template <class T>
std::vector<Ref<T>> FindComponents(Inactive inactive = Inactive::Skip) {
    std::vector<Ref<T>> found;
    Service<Scene>().Search(inactive, [&](SceneObject& it) {
        std::ranges::copy(it.GetComponents<T>(), std::back_inserter(found));
        return false;
    });
    return found;
}

}  // namespace engine
