#pragma once

#include <any>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/types/copier.h"

namespace engine {

class Component;
class TypeInfo;

/// A class's name as C++ writes it.
std::string ReadableName(const std::type_info& type);

/// A value whose type is known only at run time.
struct Instance {
    void* address = nullptr;
    const TypeInfo* type = nullptr;

    static Instance Of(const Object& object);

    /// The address of its part of a base type, or null if it has no such base.
    void* As(const TypeInfo& base) const;
};

template <class V>
class TypedField;

/// One described field. `self` is the address that `Instance::As(field.Owner())` gives.
class FieldInfo {
public:
    FieldInfo(std::string name, const TypeInfo& owner) : _name(std::move(name)), _owner(owner) {}
    virtual ~FieldInfo() = default;

    const std::string& Name() const { return _name; }
    const TypeInfo& Owner() const { return _owner; }

    virtual void Read(Reader& reader, const Node& node, void* self) const = 0;
    virtual void Copy(const Copier& copier, const void* from, void* to) const = 0;

    /// Reads a value now that can be assigned later, any number of times. Empty on a mistake.
    virtual std::function<void(void* self)> ReadAssignment(Reader& reader,
                                                           const Node& node) const = 0;

    /// An assignment of the value that the field has now.
    virtual std::function<void(void* self)> Remember(const void* self) const = 0;

    /// Access by value, or null if the field is not exactly a `V`.
    template <class V>
    const TypedField<V>* As() const {
        return dynamic_cast<const TypedField<V>*>(this);
    }

    /// The type of its value, and access to it when that is known only at run time: the `any`
    /// holds exactly that type. `SetAny` throws `std::invalid_argument` for any other.
    virtual const std::type_info& ValueType() const = 0;
    virtual std::any GetAny(const void* self) const = 0;
    virtual void SetAny(void* self, const std::any& value) const = 0;

    /// The marker of that class that `Describe` gave the field, or null.
    template <class M>
    const M* Marker() const {
        for (const std::any& marker : _markers) {
            if (const M* found = std::any_cast<M>(&marker)) {
                return found;
            }
        }
        return nullptr;
    }

private:
    friend class TypeInfo;

    std::string _name;
    const TypeInfo& _owner;
    std::vector<std::any> _markers;
};

template <class V>
class TypedField : public FieldInfo {
public:
    using FieldInfo::FieldInfo;

    virtual V Get(const void* self) const = 0;
    virtual void Set(void* self, const V& value) const = 0;

    const std::type_info& ValueType() const final { return typeid(V); }
    std::any GetAny(const void* self) const final { return Get(self); }
    void SetAny(void* self, const std::any& value) const final {
        const V* typed = std::any_cast<V>(&value);
        if (!typed) {
            throw std::invalid_argument(fmt::format("{} holds a {}, not a {}", Name(),
                                                    ReadableName(typeid(V)),
                                                    ReadableName(value.type())));
        }
        Set(self, *typed);
    }
};

/// A method that content and scripts may call by name, with no argument or one.
struct MethodInfo {
    std::string name;
    const TypeInfo* owner = nullptr;

    std::function<void(void* self, const std::any& argument)> invoke;

    /// Both are null for a method without an argument.
    std::any (*readArgument)(Reader&, const Node&) = nullptr;
    std::any (*copyArgument)(const Copier&, const std::any&) = nullptr;

    bool TakesArgument() const { return readArgument != nullptr; }

    /// Throws `std::invalid_argument` when the argument is missing or not exactly of its type.
    void Call(Instance target, const std::any& argument = {}) const;
};

/// What a class's `Describe` said of it. Get one with `TypeOf` or from the `TypeRegistry`.
class TypeInfo {
public:
    /// The class's name without the outermost namespace: "Flicker", "role::BaseAction".
    const std::string& Name() const { return _name; }

    /// True for the type itself too.
    bool IsA(const TypeInfo& base) const;

    /// Inherited fields come first.
    const std::vector<const FieldInfo*>& Fields() const { return _fields; }
    const FieldInfo* FindField(std::string_view name) const;
    std::vector<std::string_view> FieldNames() const;

    const MethodInfo* FindMethod(std::string_view name, bool withArgument) const;
    std::vector<std::string_view> MethodNames() const;

    /// The marker of that class that `Describe` gave the type itself, or null. A subclass does not
    /// inherit it.
    template <class M>
    const M* Marker() const {
        for (const std::any& marker : _markers) {
            if (const M* found = std::any_cast<M>(&marker)) {
                return found;
            }
        }
        return nullptr;
    }

    /// Text fields whose value no two components of one template may share.
    const std::vector<const TypedField<std::string>*>& UniqueFields() const { return _unique; }

    bool CanCreateComponent() const { return _createComponent != nullptr; }

    /// A new value with its constructor's defaults; null for a component or an abstract class.
    std::shared_ptr<void> CreateShared() const { return _createShared ? _createShared() : nullptr; }

    /// Reads the entries of a map into the fields that they name.
    void ReadFields(Reader& reader, const Node& node, void* self) const;
    void ReadField(Reader& reader, const FieldInfo& field, const Node& node, void* self) const;
    void CopyFields(const Copier& copier, const void* from, void* to) const;

    /// Reports, at `line`, what the checks of the type and its bases find wrong with a value.
    void RunChecks(Reader& reader, int line, void* self) const;

private:
    template <class T>
    friend class Type;
    friend class SceneObject;
    friend class TypeRegistry;
    friend struct Instance;

    struct Base {
        const TypeInfo* type;
        void* (*upcast)(void*);
    };

    void Inherit(Base base);
    void AddField(std::unique_ptr<FieldInfo> field);
    void MarkUnique(std::string_view field);
    void MarkLastField(std::any marker);

    std::string _name;
    std::vector<Base> _bases;
    std::vector<std::unique_ptr<FieldInfo>> _ownFields;
    std::vector<const FieldInfo*> _fields;
    std::vector<const TypedField<std::string>*> _unique;
    std::vector<MethodInfo> _methods;
    std::vector<std::any> _markers;
    std::vector<std::function<std::vector<std::string>(const void*)>> _checks;
    Component* (*_createComponent)() = nullptr;
    std::shared_ptr<void> (*_createShared)() = nullptr;
};

/// Calls a described method of an object, if it has one of that name, and says whether it had.
/// With an argument, a method that takes one is preferred; one that takes none will do.
bool CallMethod(Object& target, std::string_view name, const std::any& argument = {});

}  // namespace engine
