/*
 * Brings objects into the scene, finds them, runs their components' hooks and destroys them.
 * Objects are built dormant and enter through `Adopt`, which links them and lets them wake.
 * Running components are enlisted for `Start` or for the phase lists that `RunPhase` walks. `Doom`
 * disables its target at once but only queues it; `Settle` later runs the `OnDestroy` hooks,
 * retires the queue and carries out a pending level swap. Hooks may change the scene at nearly any
 * point, which is why the walks go by index or over snapshots.
 */
#include "engine/object/scene.h"

#include <unordered_set>

#include "engine/object/log.h"

namespace engine {
namespace {

Scene::Dormant NamedCopy(const SceneObject& original) {
    Scene::Dormant copy = Scene::Copy(original);
    // The suffix piles up: a copy of "Lamp(Clone)" is named "Lamp(Clone)(Clone)".
    copy.Root().SetName(original.Name() + "(Clone)");
    return copy;
}

}  // namespace

SceneObject& CreateObject(std::string name, Ref<SceneObject> parent) {
    return Service<Scene>().Adopt(Scene::Dormant(std::move(name)), parent);
}

SceneObject& Instantiate(const SceneObject& original, Ref<SceneObject> parent) {
    return Service<Scene>().Adopt(NamedCopy(original), parent);
}

SceneObject& Instantiate(const SceneObject& original, Vec3 position, float angle,
                         Ref<SceneObject> parent) {
    Scene::Dormant copy = NamedCopy(original);
    // Held inactive through adoption, so that no component wakes before the pose is set. The last
    // `SetActive` wakes the copy, or leaves it asleep if the original is switched off itself.
    copy.Root().SetActive(false);
    SceneObject& object = Service<Scene>().Adopt(std::move(copy), parent);
    object.GetTransform().SetPosition(position);
    object.GetTransform().SetAngle(angle);
    object.SetActive(original.IsActiveSelf());
    return object;
}

void Destroy(Ref<Object> target) {
    if (const Ref<SceneObject> object = target.As<SceneObject>()) {
        Service<Scene>().Doom(*object);
    } else if (const Ref<Component> component = target.As<Component>()) {
        Service<Scene>().Doom(*component);
    }
}

Ref<SceneObject> FindObject(std::string_view path, Inactive inactive) {
    const std::size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? "" : path.substr(slash + 1);

    Ref<SceneObject> found;
    Service<Scene>().Search(inactive, [&](SceneObject& object) {
        // The search goes on when a name fits but the rest of the path does not. For "Lamp/Bulb"
        // with two objects called "Lamp", the second is used if the first has no "Bulb".
        const Ref<SceneObject> match = object.Name() == first ? object.Find(rest) : nullptr;
        // `Find` pays no heed to activity, so the object at the end of the path is checked here.
        if (match && (inactive == Inactive::Include || match->IsActiveInHierarchy())) {
            found = match;
        }
        return bool(found);
    });
    return found;
}

Ref<SceneObject> FindObjectWithTag(std::string_view tag, Inactive inactive) {
    Ref<SceneObject> found;
    Service<Scene>().Search(inactive, [&](SceneObject& object) {
        found = object.Tag() == tag ? &object : nullptr;
        return bool(found);
    });
    return found;
}

std::vector<Ref<SceneObject>> FindObjectsWithTag(std::string_view tag, Inactive inactive) {
    std::vector<Ref<SceneObject>> found;
    Service<Scene>().Search(inactive, [&](SceneObject& object) {
        if (object.Tag() == tag) {
            found.emplace_back(object);
        }
        return false;
    });
    return found;
}

Scene::Dormant::Dormant(std::string name) : _root(new SceneObject(std::move(name))) {}

Scene::Dormant::~Dormant() {
    if (_root) {
        // Objects that were not released are retired without `OnDestroy`, since they have never
        // been awake. The graveyard holds them until the whole subtree has been taken apart.
        Graveyard graveyard;
        Retire(*_root, graveyard);
    }
}

SceneObject& Scene::Adopt(Dormant objects, Ref<SceneObject> parent) {
    const Pin<SceneObject> root = objects.Release();
    // Marked before `Link`, which puts an object without a parent among the scene's roots only if
    // it is in the scene. Below a template's object the mark stays off and nothing wakes.
    if (!parent || parent->_inScene) {
        root->ForSubtree([](SceneObject& object) { object._inScene = true; });
    }
    root->Link(parent.Get());
    root->AnnounceNewParent(KeepPose::Local);
    return *root;
}

Scene::Dormant Scene::Copy(const SceneObject& original) {
    Dormant copy(original.Name());
    Copier copier;
    copier.MirrorStructure(original, copy.Root());
    copier.CopyFields();
    AnnounceFields(copy.Root());
    return copy;
}

void Scene::AnnounceFields(SceneObject& root) {
    root.ForSubtree([](SceneObject& object) { object.Notify(&Component::OnFieldsSet); });
}

std::vector<Ref<SceneObject>> Scene::Roots() const {
    std::vector<Ref<SceneObject>> roots;
    roots.reserve(_roots.size());
    for (const auto& root : _roots) {
        roots.emplace_back(*root);
    }
    return roots;
}

void Scene::Settle() {
    DestroyDoomed();
    // The request is cleared before anything of the swap runs, so one made by a hook or by `load`
    // itself is kept for the next `Settle`.
    if (const auto load = std::exchange(_pendingSwap, nullptr)) {
        UnloadLevel();
        Application::Current().GetClock().levelStart = Time::Now();
        Guarded(nullptr, load);
        // What was destroyed during loading goes in this frame too.
        DestroyDoomed();
    }
}

// The phases

void Scene::Enlist(Component& component) {
    // `RunStarts` enlists the component again once `_started` is set, and then it reaches the
    // phase lists.
    if (component.Uses(Component::kStart) && !component._started) {
        _unstarted.emplace_back(component);
        return;
    }
    // A component that stops and runs again before `DropLingerers` still stands in its lists; a
    // second entry would call its hooks twice per phase.
    if (component._listed) {
        return;
    }
    for (int phase = 0; phase < Component::kPhaseHooks; ++phase) {
        if (component.Uses(Component::Hook(phase))) {
            _phases[phase].push_back(&component);
            component._listed = true;
        }
    }
}

void Scene::DropLingerers() {
    if (!std::exchange(_hasLingerers, false)) {
        return;
    }
    for (std::vector<Component*>& components : _phases) {
        std::erase_if(components, [](Component* component) {
            // Whoever is dropped is unmarked as well, so that `Enlist` can take it back later.
            component->_listed = component->_running;
            return !component->_running;
        });
    }
}

void Scene::RunStarts() {
    // The list is taken out first: a component enlisted by one of these hooks lands in a fresh
    // list and starts with the next phase.
    for (const Ref<Component>& component : std::exchange(_unstarted, {})) {
        // The same component may be listed twice if it was enlisted again before its start;
        // `_started` lets the second entry pass.
        if (component && component->_running && !component->_started) {
            // Set before the call, so that a component which fails in `Start` is not started again
            // and still gets its phases.
            component->_started = true;
            Guarded(component.Get(), [&] { component->Start(); });
            if (component->_running) {
                Enlist(*component);
            }
        }
    }
}

void Scene::RunPhase(Component::Hook phase) {
    // Indexed by the phase, so the order must match the values of `Component::Hook`.
    constexpr void (Component::* kHooks[])() = {&Component::FixedUpdate, &Component::Update,
                                                &Component::LateUpdate};
    const auto hook = kHooks[phase];
    RunStarts();

    // Whoever joins during the walk waits for the next one.
    const std::vector<Component*>& components = _phases[phase];
    for (std::size_t i = 0, count = components.size(); i < count; ++i) {
        // A large scene does not fit the cache: fetch ahead what a hook is likely to touch.
        constexpr std::size_t kAhead = 32;
        // The component 64 places ahead is fetched now, so that 32 steps later its transform
        // pointer can be read cheaply to fetch the position. With 100 components this goes on
        // while `i` is below 36.
        if (i + 2 * kAhead < count) {
            __builtin_prefetch(components[i + 2 * kAhead]);
            __builtin_prefetch(&components[i + kAhead]->_transform->_position);
        }
        if (Component* component = components[i]; component->_running) {
            Guarded(component, [=] { (component->*hook)(); });
        }
    }
}

void Scene::SendFocus(bool focused) {
    // The list is a snapshot, so a component may be gone or disabled by an earlier hook when its
    // turn comes.
    for (const Ref<Component>& component : FindComponents<Component>()) {
        if (component && component->IsPresent()) {
            Guarded(component.Get(), [&] { component->OnApplicationFocus(focused); });
        }
    }
}

// Destruction

void Scene::Doom(SceneObject& object) {
    if (!object._inScene) {
        throw std::invalid_argument(fmt::format("{} belongs to a template", object.Path()));
    }
    // A second call finds the mark set and does not queue the object again.
    if (!std::exchange(object._doomed, true)) {
        _doomed.emplace_back(object);
        object.RefreshActivity();
    }
}

void Scene::Doom(Component& component) {
    // A transform goes only with its object, which relies on having one.
    if (!component.Owner()._inScene || &component == component._transform) {
        throw std::invalid_argument(fmt::format("{} cannot be destroyed", component.DebugName()));
    }
    if (!component._doomed) {
        component._doomed = true;
        _doomed.emplace_back(component);
        component.Reconcile();
    }
}

void Scene::DestroyDoomed() {
    // By index: what an `OnDestroy` destroys goes in this frame too.
    for (std::size_t i = 0; i < _doomed.size(); ++i) {
        if (const Ref<SceneObject> object = _doomed[i].As<SceneObject>()) {
            Finish(*object);
        } else if (const Ref<Component> component = _doomed[i].As<Component>()) {
            Finish(*component);
        }
    }
    // The phase lists hold plain pointers, so stopped components must leave them before any are
    // freed below.
    DropLingerers();
    if (_doomed.empty()) {
        return;
    }

    Graveyard graveyard;
    // Parents that lose a child, with null standing for the root list. A parent may itself be
    // retired in this round; the graveyard keeps it alive for the sweeps below.
    std::unordered_set<SceneObject*> bereft;
    for (const Ref<Object>& doomed : std::exchange(_doomed, {})) {
        if (const Ref<SceneObject> object = doomed.As<SceneObject>()) {
            // Noted before `Retire` clears the parent.
            bereft.insert(object->_parent);
            Retire(*object, graveyard);
        } else if (const Ref<Component> component = doomed.As<Component>()) {
            SceneObject& owner = component->Owner();
            Retire(*component, graveyard);
            std::erase_if(owner._components, [](const auto& it) { return !it.IsAlive(); });
        }
    }
    // In one sweep for each parent, or clearing a long list would take quadratic time.
    for (SceneObject* parent : bereft) {
        std::erase_if(parent ? parent->_children : _roots,
                      [](const auto& child) { return !child.IsAlive(); });
    }
    // Hooks run once all lists are swept, so none of them meets a retired child.
    for (SceneObject* parent : bereft) {
        if (parent && !parent->IsDestroyed()) {
            parent->Notify(&Component::OnChildrenChanged);
        }
    }
}

void Scene::UnloadLevel() {
    std::vector<Ref<SceneObject>> kept;
    Search(Inactive::Include, [&](SceneObject& object) {
        // The walk is depth first, so comparing with the last one kept is enough. If both "A" and
        // "A/B" are kept, "B" is passed over and travels with "A".
        if (object._keptAcrossLevels && (kept.empty() || !object.IsChildOf(*kept.back()))) {
            kept.emplace_back(object);
        }
        return false;
    });
    for (const Ref<SceneObject>& object : kept) {
        // Done after the search, which does not allow changes to the hierarchy.
        object->SetParent(nullptr);
    }
    // All are doomed before any is disabled, so that no hook takes another for a survivor.
    const std::vector<Ref<SceneObject>> roots = Roots();
    for (const Ref<SceneObject>& root : roots) {
        if (!root->_keptAcrossLevels && !std::exchange(root->_doomed, true)) {
            _doomed.emplace_back(root);
        }
    }
    for (const Ref<SceneObject>& root : roots) {
        root->RefreshActivity();
    }
    DestroyDoomed();
}

void Scene::DestroyEverything() {
    // A hook may bring new objects to life, and so may theirs, but not without end.
    constexpr int kMostRounds = 16;
    // Every root is doomed here, including those kept across levels.
    for (int round = 0; round < kMostRounds && !_roots.empty(); ++round) {
        for (const Ref<SceneObject>& root : Roots()) {
            Doom(*root);
        }
        DestroyDoomed();
    }
    _pendingSwap = nullptr;
}

void Scene::Finish(SceneObject& root) {
    // The transform comes first, so the object counts as finished, and `SetParent` ignores it,
    // before its other components' hooks run. The size is read anew each time to reach components
    // added by a hook.
    for (std::size_t i = 0; i < root._components.size(); ++i) {
        Finish(*root._components[i]);
    }
    for (const Ref<SceneObject>& child : root.Children()) {
        // A hook may have rescued it.
        if (child->_parent == &root) {
            Finish(*child);
        }
    }
}

void Scene::Finish(Component& component) {
    // A component doomed on its own and again through its object gets one `OnDestroy`.
    if (!component._finished) {
        component._finished = true;
        if (component._awake) {
            Guarded(&component, [&] { component.OnDestroy(); });
        }
    }
}

void Scene::Retire(SceneObject& root, Graveyard& graveyard) {
    if (root.IsDestroyed()) {
        return;
    }
    // Pinned before any list lets go of it, since that list may hold the last pin.
    graveyard.emplace_back(root);
    for (const auto& component : root._components) {
        Retire(*component, graveyard);
    }
    for (const auto& child : root._children) {
        Retire(*child, graveyard);
    }
    root.Object::Retire();
    root._components.resize(1);  // A pinned object keeps its transform.
    root._children.clear();
    root._parent = nullptr;
    // Whoever still pins the object must not reach a parent that may be freed.
    root._transform->_pose->parent = nullptr;
    root._transform->_isRoot = true;
    root._inScene = false;
}

void Scene::Retire(Component& component, Graveyard& graveyard) {
    graveyard.emplace_back(component);
    component.Object::Retire();
    component._transform = nullptr;
}

}  // namespace engine
