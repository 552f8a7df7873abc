/*
 * Builds the dormant object tree of a template from its YAML nodes. `MakeObject` and `Extend` call
 * each other down the tree, creating or matching objects and components and noting each beside its
 * node; only then does `Build` read the values from these notes and run the checks. Nested
 * templates come from the store and are copied before they are changed. The notes are raw
 * pointers, so the nodes and the objects must stay in place until `Build` returns.
 */
#include "engine/assets/template.h"

#include <unordered_set>

#include "engine/object/describe.h"

namespace engine {
namespace {

/// Reads one template file. All objects and components are made first and their values read
/// afterwards, so that a reference may point anywhere in the file.
class TemplateBuilder {
public:
    explicit TemplateBuilder(Reader& reader) : _reader(reader) {}

    Scene::Dormant Build(const Node& node, std::string defaultName) {
        Scene::Dormant objects = MakeObject(node);
        // Without a name in the file, the root takes the default even if it was copied from a
        // nested template that has a name of its own.
        if (!node.Find("name")) {
            objects.Root().SetName(std::move(defaultName));
        }
        for (const ObjectEntry& entry : _objects) {
            ReadObjectValues(*entry.object, *entry.node);
        }
        for (const ComponentEntry& entry : _components) {
            ReadComponentValues(entry);
        }
        Scene::AnnounceFields(objects.Root());
        CheckComponents();
        CheckUniqueFields(objects.Root());
        return objects;
    }

private:
    struct ObjectEntry {
        SceneObject* object;
        const Node* node;
    };
    struct ComponentEntry {
        Component* component;
        const Node* fields;
        int line;
    };

    Scene::Dormant MakeObject(const Node& node) {
        const Node* path = node.Find("template");
        const auto nested = path ? LoadNested(*path) : nullptr;
        // The store shares the nested template with all who ask for it, so the overrides go into a
        // copy. If it failed to load, a plain object stands in and reading goes on, which lets one
        // pass report further mistakes; the store discards the result anyway.
        Scene::Dormant objects = nested ? Scene::Copy(nested->Root()) : Scene::Dormant("Object");
        if (std::string name; _reader.ReadOptional(node, "name", name)) {
            // A child gets here only if its name matched no existing object. A name like
            // "Arm/Hand" was therefore a path that leads nowhere, and it cannot serve as the name
            // of a new object.
            if (name.empty() || name.find_first_of("/:") != std::string::npos) {
                _reader.Error(node, "'{}' names no object to override, and cannot name a new one",
                              name);
            }
            objects.Root().SetName(std::move(name));
        }
        Extend(objects.Root(), node);
        return objects;
    }

    std::shared_ptr<const Template> LoadNested(const Node& node) {
        ResourceStore& store = Resources();
        if (!_reader.ExpectScalar(node, "the path of a template")) {
            return nullptr;
        }
        // The existence and cycle checks come before `Load` so that the mistake is reported at
        // this node's line, in the file that includes the template.
        if (!store.Exists<Template>(node.text)) {
            _reader.Error(node, "{}", store.DescribeMissing(node.text, Template::kExtension));
            return nullptr;
        }
        if (store.IsLoading(node.text, Template::kExtension)) {
            _reader.Error(node, "the template '{}' includes itself", node.text);
            return nullptr;
        }
        auto nested = store.Load<Template>(node.text);
        // The nested file has published its own mistakes. This one goes to the including file's
        // reader, so that it is discarded as well and not built without the part.
        if (!nested) {
            _reader.Error(node, "the template '{}' has mistakes", node.text);
        }
        return nested;
    }

    /// Gives an object, new or from a nested template, the components and children of its entry.
    void Extend(SceneObject& object, const Node& node) {
        if (!_reader.ExpectMap(node, {"name", "tag", "layer", "active", "position", "rotation",
                                      "scale", "template", "components", "children"})) {
            return;
        }
        // Parents are noted before their children. If two entries override the same object, both
        // are noted, and the values of the later one hold because they are read last.
        _objects.push_back({&object, &node});
        if (const Node* list = node.Find("components"); list && _reader.ExpectList(*list)) {
            ExtendComponents(object, *list);
        }
        if (const Node* list = node.Find("children"); list && _reader.ExpectList(*list)) {
            ExtendChildren(object, *list);
        }
    }

    void ExtendComponents(SceneObject& object, const Node& list) {
        // A list of its own, from which each entry of the file claims at most one component. If
        // the object inherited two of a type and the file lists three, the first two entries
        // change the inherited ones in order and the third adds a new one.
        std::vector<Pin<Component>> unclaimed = object.Components();
        for (const Node& node : list.items) {
            const auto entry = ReadTypedEntry(_reader, node);
            const TypeInfo* type =
                entry ? ResolveType(_reader, node, entry->typeName, TypeOf<Component>()) : nullptr;
            if (!type) {
                continue;
            }
            // Only the very same type matches; a component of a derived type is not claimed by an
            // entry for its base.
            const auto inherited = std::ranges::find_if(
                unclaimed, [type](const auto& component) { return &component->GetType() == type; });
            if (inherited != unclaimed.end()) {
                (*inherited)->Declare();
                _components.push_back({inherited->Get(), entry->fields, node.line});
                unclaimed.erase(inherited);
            } else if (type->CanCreateComponent() && type != &TypeOf<Transform>()) {
                _components.push_back({&object.AddComponent(*type), entry->fields, node.line});
            } else {
                _reader.Error(node, "a {} cannot be added to an object", type->Name());
            }
        }
    }

    void ExtendChildren(SceneObject& object, const Node& list) {
        // Matched before any is added, so that two new children may share a name.
        std::vector<Ref<SceneObject>> overridden;
        for (const Node& node : list.items) {
            const Node* name = node.Find("name");
            const Ref<SceneObject> match = name ? object.Find(name->text) : nullptr;
            // The search may also give the object itself or one elsewhere, and neither may be
            // overridden from this list.
            const bool isBelow = match && match.Get() != &object && match->IsChildOf(object);
            overridden.push_back(isBelow ? match : nullptr);
        }
        for (std::size_t i = 0; i < list.items.size(); ++i) {
            const Node& node = list.items[i];
            if (!overridden[i]) {
                // `Extend` has noted pointers to the new objects by now, so adopting them must not
                // change their addresses.
                Service<Scene>().Adopt(MakeObject(node), object);
            } else if (node.Find("template")) {
                _reader.Error(node, "'{}' exists already, so it cannot take a template",
                              overridden[i]->Name());
            } else {
                Extend(*overridden[i], node);
            }
        }
    }

    void ReadObjectValues(SceneObject& object, const Node& node) {
        const TypeInfo& type = object.GetType();
        for (const Node& entry : node.items) {
            if (entry.key == "tag" || entry.key == "layer" || entry.key == "active") {
                // The result of `FindField` is used unchecked, here and in `ReadPose`, so the
                // names spelled out in this class must remain described fields of the object and
                // its transform.
                type.ReadField(_reader, *type.FindField(entry.key), entry, &object);
            } else if (entry.key == "position") {
                ReadPose(object, "position", entry);
            } else if (entry.key == "rotation") {
                // One key feeds two fields: a list is read as Euler angles, and anything else as
                // the rotation itself.
                ReadPose(object, entry.IsList() ? "eulerAngles" : "rotation", entry);
            } else if (entry.key == "scale" && entry.IsList()) {
                ReadPose(object, "scale", entry);
            } else if (float scale = 1.0f; entry.key == "scale" && _reader.Read(entry, scale)) {
                object.GetTransform().SetLocalScale(Vec2(scale));
            }
        }
    }

    void ReadPose(SceneObject& object, std::string_view field, const Node& node) {
        Transform& transform = object.GetTransform();
        const TypeInfo& type = transform.GetType();
        type.ReadField(_reader, *type.FindField(field), node, &transform);
    }

    void ReadComponentValues(const ComponentEntry& entry) {
        if (entry.fields) {
            const Instance instance = Instance::Of(*entry.component);
            // Components have different owners, so the origin is set anew before the fields of
            // each are read.
            _reader.SetOrigin(entry.component->Owner());
            instance.type->ReadFields(_reader, *entry.fields, instance.address);
        }
    }

    // Covers just the components that this file writes, once all values are in. Those it leaves as
    // inherited were checked when their own template was loaded.
    void CheckComponents() {
        for (const ComponentEntry& entry : _components) {
            const Instance instance = Instance::Of(*entry.component);
            instance.type->RunChecks(_reader, entry.line, instance.address);
        }
    }

    // Goes through the whole tree, inactive objects included, because two copies of one nested
    // template may clash although this file writes neither component.
    void CheckUniqueFields(const SceneObject& root) {
        std::map<std::pair<const FieldInfo*, std::string>, const Component*> owners;
        for (const auto& component : root.GetComponentsInChildren<Component>(Inactive::Include)) {
            for (const auto* field : component->GetType().UniqueFields()) {
                const std::string text = field->Get(Instance::Of(*component).As(field->Owner()));
                // The first component with a text becomes its owner, and `try_emplace` gives that
                // owner back to later ones. If A and B both hold "door", A is entered, B gets A
                // back, and the report goes to B's line. Empty texts may repeat, and equal texts
                // in different fields do not clash.
                const Component* first =
                    owners.try_emplace({field, text}, component.Get()).first->second;
                if (!text.empty() && first != component.Get()) {
                    _reader.Report(
                        LineOf(*component),
                        fmt::format("the {} '{}' of {} is also that of {}", field->Name(), text,
                                    component->DebugName(), first->DebugName()));
                }
            }
        }
    }

    /// Where this file writes the component, or else the nearest object above it.
    int LineOf(const Component& component) const {
        const auto own = std::ranges::find(_components, &component, &ComponentEntry::component);
        if (own != _components.end()) {
            return own->line;
        }
        // A component that came with a nested template has no entry here. The climb from its owner
        // then ends at the object whose entry included that template.
        for (Ref<SceneObject> object = component.Owner(); object; object = object->Parent()) {
            const auto entry = std::ranges::find(_objects, object.Get(), &ObjectEntry::object);
            if (entry != _objects.end()) {
                return entry->node->line;
            }
        }
        // Reached if not even the root was noted, as when its node was refused. The store also
        // uses 0 for mistakes that belong to no line.
        return 0;
    }

    Reader& _reader;
    std::vector<ObjectEntry> _objects;
    std::vector<ComponentEntry> _components;
};

}  // namespace

std::shared_ptr<Template> Template::Load(ResourceFile& file) {
    const Node root = file.ParseYaml();
    // "Props/Lamp" gives "Lamp". Without a slash, `npos + 1` wraps to 0 and the whole path is
    // taken.
    std::string fileName = file.path.substr(file.path.rfind('/') + 1);
    return std::make_shared<Template>(
        TemplateBuilder(file.reader).Build(root, std::move(fileName)));
}

}  // namespace engine
