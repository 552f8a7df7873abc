#pragma once

#include <concepts>
#include <typeindex>

#include "engine/math/hash.h"
#include "engine/object/application.h"
#include "engine/object/component.h"
#include "engine/object/types/type_info.h"

namespace engine {

template <class T>
const TypeInfo& TypeOf();

namespace detail {

template <class V>
class AssignableField : public TypedField<V> {
public:
    using TypedField<V>::TypedField;

    std::function<void(void*)> ReadAssignment(Reader& reader, const Node& node) const final {
        V value{};
        return reader.Read(node, value) ? Assignment(std::move(value)) : nullptr;
    }
    std::function<void(void*)> Remember(const void* self) const final {
        return Assignment(this->Get(self));
    }

private:
    std::function<void(void*)> Assignment(V value) const {
        return [this, value = std::move(value)](void* self) { this->Set(self, value); };
    }
};

/// Reaches a value through a data member.
template <class T, class V>
class MemberField final : public AssignableField<V> {
public:
    MemberField(std::string name, const TypeInfo& owner, V T::* member, void (T::*changed)())
        : AssignableField<V>(std::move(name), owner), _member(member), _changed(changed) {}

    V Get(const void* self) const override { return static_cast<const T*>(self)->*_member; }
    void Set(void* self, const V& value) const override {
        static_cast<T*>(self)->*_member = value;
        Changed(self);
    }
    void Read(Reader& reader, const Node& node, void* self) const override {
        reader.Read(node, static_cast<T*>(self)->*_member);
        Changed(self);
    }
    void Copy(const Copier& copier, const void* from, void* to) const override {
        copier.Copy(static_cast<const T*>(from)->*_member, static_cast<T*>(to)->*_member);
        Changed(to);
    }

private:
    void Changed(void* self) const {
        if (_changed) {
            (static_cast<T*>(self)->*_changed)();
        }
    }

    V T::* _member;
    void (T::*_changed)();
};

/// Reaches a value through a getter and a setter.
template <class T, class V, class Getter, class Setter>
class PropertyField final : public AssignableField<V> {
public:
    PropertyField(std::string name, const TypeInfo& owner, Getter get, Setter set)
        : AssignableField<V>(std::move(name), owner), _get(get), _set(set) {}

    V Get(const void* self) const override {
        return std::invoke(_get, *static_cast<const T*>(self));
    }
    void Set(void* self, const V& value) const override {
        std::invoke(_set, *static_cast<T*>(self), value);
    }
    void Read(Reader& reader, const Node& node, void* self) const override {
        if (V value = Get(self); reader.Read(node, value)) {
            Set(self, value);
        }
    }
    void Copy(const Copier& copier, const void* from, void* to) const override {
        V value{};
        copier.Copy(Get(from), value);
        Set(to, value);
    }

private:
    Getter _get;
    Setter _set;
};

/// The class whose `Describe` a class has, be it its own or an inherited one.
template <class Describer>
Describer* DescriberOf(void (*)(Type<Describer>&));

}  // namespace detail

/// What a class's `static void Describe(Type<T>&)` fills in. Loading, copying, checking, animated
/// fields and calls by name all follow from it. A class that adds nothing to its base needs no
/// `Describe`; the value types that fields may have are listed in codecs.h.
template <class T>
class Type {
public:
    /// Inherits what a base class describes, and lets `T` stand where that class is expected.
    /// Call it first. `Component` goes without saying.
    template <class B>
    Type& Base() {
        static_assert(std::derived_from<T, B> && !std::same_as<T, B>);
        _info.Inherit({&TypeOf<B>(),
                       [](void* self) -> void* { return static_cast<B*>(static_cast<T*>(self)); }});
        return *this;
    }

    /// `changed` is called after content, a copy or an animation has written the member.
    template <class V, class Class>
    Type& Field(std::string name, V Class::* member, void (T::*changed)() = nullptr) {
        _info.AddField(
            std::make_unique<detail::MemberField<T, V>>(std::move(name), _info, member, changed));
        return *this;
    }

    /// The setter also runs on components that have not woken, and on those of templates. One
    /// that throws `std::invalid_argument` has its message reported as a mistake in the content.
    template <class Getter, class Setter>
    Type& Property(std::string name, Getter get, Setter set) {
        using V = std::remove_cvref_t<std::invoke_result_t<Getter, const T&>>;
        _info.AddField(std::make_unique<detail::PropertyField<T, V, Getter, Setter>>(
            std::move(name), _info, get, set));
        return *this;
    }

    /// A method that returns a `Routine` is started on the component; other results are dropped.
    template <class Result, class Class>
    Type& Method(std::string name, Result (Class::*method)()) {
        _info._methods.push_back({std::move(name), &_info, [method](void* self, const std::any&) {
                                      Invoke(*static_cast<T*>(self), method);
                                  }});
        return *this;
    }

    template <class Result, class Class, class Parameter>
    Type& Method(std::string name, Result (Class::*method)(Parameter)) {
        using Plain = std::remove_cvref_t<Parameter>;
        using V = std::conditional_t<std::same_as<Plain, std::string_view>, std::string, Plain>;
        _info._methods.push_back({
            std::move(name),
            &_info,
            [method](void* self, const std::any& argument) {
                Invoke(*static_cast<T*>(self), method, std::any_cast<const V&>(argument));
            },
            [](Reader& reader, const Node& node) {
                V value{};
                return reader.Read(node, value) ? std::any(std::move(value)) : std::any();
            },
            [](const Copier& copier, const std::any& from) {
                V value{};
                copier.Copy(std::any_cast<const V&>(from), value);
                return std::any(std::move(value));
            },
        });
        return *this;
    }

    /// `check` says in a sentence what is wrong with a loaded value, or gives "" if nothing is.
    Type& Check(std::string (T::*check)() const) {
        _info._checks.push_back([check](const void* self) {
            std::string mistake = (static_cast<const T*>(self)->*check)();
            return mistake.empty() ? std::vector<std::string>{}
                                   : std::vector<std::string>{std::move(mistake)};
        });
        return *this;
    }

    /// Or a sentence for each mistake, each reported on a line of its own; none if all is well.
    Type& Check(std::vector<std::string> (T::*check)() const) {
        _info._checks.push_back(
            [check](const void* self) { return (static_cast<const T*>(self)->*check)(); });
        return *this;
    }

    /// Gives the field described last a marker: a value of any class that says more of the field
    /// to the code that looks for it with `FieldInfo::Marker`, such as a tool's label for it.
    template <class M>
    Type& Mark(M marker) {
        _info.MarkLastField(std::move(marker));
        return *this;
    }

    /// Gives the type itself a marker, which `TypeInfo::Marker` finds. Subclasses do not inherit
    /// it.
    template <class M>
    Type& MarkType(M marker) {
        _info._markers.push_back(std::move(marker));
        return *this;
    }

    /// No two components of one template may have the same text in that field, unless it is empty.
    Type& Unique(std::string_view field) {
        _info.MarkUnique(field);
        return *this;
    }

private:
    friend class TypeRegistry;

    explicit Type(TypeInfo& info) : _info(info) {}

    template <class Method, class... Args>
    static void Invoke(T& self, Method method, const Args&... args) {
        if constexpr (std::same_as<decltype((self.*method)(args...)), Routine>) {
            self.StartRoutine((self.*method)(args...));
        } else {
            (self.*method)(args...);
        }
    }

    static void Build(TypeInfo& info) {
        Type type(info);
        if constexpr (std::derived_from<T, Component>) {
            if constexpr (!std::same_as<T, Component>) {
                type.template Base<Component>();
            }
            if constexpr (requires { new T(); }) {
                info._createComponent = []() -> Component* {
                    Component* component = new T();
                    component->_hooks = Component::HooksOf<T>();
                    return component;
                };
            }
        } else if constexpr (std::is_default_constructible_v<T>) {
            info._createShared = []() -> std::shared_ptr<void> { return std::make_shared<T>(); };
        }

        if constexpr (requires { T::Describe(type); }) {
            T::Describe(type);
        } else if constexpr (requires { detail::DescriberOf(&T::Describe); }) {
            type.template Base<
                std::remove_pointer_t<decltype(detail::DescriberOf(&T::Describe))>>();
        }
    }

    TypeInfo& _info;
};

/// The service that holds the descriptions, and knows by name the types that content may use.
class TypeRegistry {
public:
    /// Lets content name these types. Throws if another type has taken one of the names.
    template <class... Types>
    void Add() {
        (AddName(Get<Types>()), ...);
    }

    const TypeInfo* Find(std::string_view name) const;

    /// The description of an added type, or of one that has been asked for; else null.
    const TypeInfo* Find(const std::type_info& type) const;

    /// The names of the added types that are a kind of `base`, sorted.
    std::vector<std::string_view> NamesOf(const TypeInfo& base) const;

    template <class T>
    const TypeInfo& Get() {
        const std::size_t slot = detail::TypeSlot<T>();
        if (slot < _types.size() && _types[slot]) {
            return *_types[slot];
        }
        TypeInfo& info = NewType(slot, typeid(T));
        Type<T>::Build(info);
        return info;
    }

private:
    TypeInfo& NewType(std::size_t slot, const std::type_info& type);
    void AddName(const TypeInfo& type);

    std::vector<std::unique_ptr<TypeInfo>> _types;
    std::unordered_map<std::type_index, const TypeInfo*> _byClass;
    StringMap<const TypeInfo*> _byName;
};

template <class T>
const TypeInfo& TypeOf() {
    return Service<TypeRegistry>().Get<T>();
}

}  // namespace engine
