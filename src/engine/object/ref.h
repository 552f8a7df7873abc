#pragma once

#include <concepts>
#include <stdexcept>
#include <typeinfo>
#include <utility>

#include "engine/object/object.h"

namespace engine {

/// Thrown on using a `Ref`, `Pin` or `Asset` that refers to nothing.
class NullReference : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

namespace detail {

[[noreturn]] void ThrowNullReference(const std::type_info& pointerType, bool wasDestroyed);

/// The object behind a component or behind one of its interfaces.
template <class T>
const Object* AsObject(const T* target) {
    if constexpr (std::derived_from<T, Object>) {
        return target;
    } else {
        return dynamic_cast<const Object*>(target);
    }
}

}  // namespace detail

/// A weak reference to a scene object, a component or an interface of a component. It is false
/// once the target is destroyed, and using it then throws. `T` may be declared forward.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target) : Ref(&target) {}
    Ref(T* target) {
        if (const Object* object = detail::AsObject(target)) {
            _target = target;
            _handle = object->_handle;
        }
    }
    template <class Derived>
        requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>)
    Ref(const Ref<Derived>& other) : _target(other.Get()), _handle(other._handle) {}

    explicit operator bool() const { return _handle.IsAlive(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!*this) {
            detail::ThrowNullReference(typeid(T*), _handle.id != 0);
        }
        return *_target;
    }

    /// The target or null, for use on the spot. Never store it.
    T* Get() const { return *this ? _target : nullptr; }

    /// The same target as another class or interface; null if it is not one.
    template <class Other>
    Ref<Other> As() const {
        return dynamic_cast<Other*>(Get());
    }

    /// The id of what it was made from, even after that is destroyed.
    InstanceId Id() const { return _handle.id; }

    /// All null references are equal, whatever they once referred to.
    bool operator==(const Ref& other) const { return Get() == other.Get(); }

private:
    template <class Other>
    friend class Ref;

    T* _target = nullptr;
    detail::ObjectHandle _handle;
};

/// Keeps a component's memory, so that its plain fields can be read after it is destroyed. It
/// does not delay the destruction: hooks run and references go null as ever.
template <class T>
class Pin {
public:
    Pin() = default;
    Pin(T& target) : Pin(&target) {}
    Pin(const Ref<T>& target) : Pin(target.Get()) {}
    Pin(T* target) : _object(detail::AsObject(target)), _target(_object ? target : nullptr) {
        Hold();
    }
    Pin(const Pin& other) : _object(other._object), _target(other._target) { Hold(); }
    Pin(Pin&& other) noexcept
        : _object(std::exchange(other._object, nullptr)),
          _target(std::exchange(other._target, nullptr)) {}
    Pin& operator=(Pin other) noexcept {
        std::swap(_object, other._object);
        std::swap(_target, other._target);
        return *this;
    }
    ~Pin() {
        if (_object) {
            _object->Release();
        }
    }

    /// Whether it holds anything, destroyed or not.
    explicit operator bool() const { return _target != nullptr; }
    bool IsAlive() const { return _object && !_object->IsDestroyed(); }

    T* Get() const { return _target; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!_target) {
            detail::ThrowNullReference(typeid(T*), false);
        }
        return *_target;
    }

private:
    void Hold() const {
        if (_object) {
            _object->Hold();
        }
    }

    const Object* _object = nullptr;
    T* _target = nullptr;
};

}  // namespace engine
