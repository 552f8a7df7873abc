#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class TypeInfo;

/// Tells one object from every other that the process has ever made. 0 is no object.
using InstanceId = std::uint32_t;

/// Takes an id that no object has or will have, for things that need an identity of their own.
InstanceId NewInstanceId();

/// How many objects of the current application are alive, destroyed ones that a `Pin` still holds
/// included. Tests use it to find leaks.
int LiveObjectCount();

namespace detail {

/// Which object lives in each slot. The application owns it.
struct ObjectTable {
    std::vector<InstanceId> tenants;
    std::vector<std::uint32_t> freeSlots;
    int existing = 0;  ///< Objects constructed and not yet deleted.
};

extern constinit ObjectTable* objectTable;

/// The memory behind objects, which keeps those of one size side by side.
void* AllocatePooled(std::size_t size);
void FreePooled(void* memory, std::size_t size);

struct ObjectHandle {
    std::uint32_t slot = 0;
    InstanceId id = 0;

    bool IsAlive() const {
        return id != 0 && objectTable && slot < objectTable->tenants.size() &&
               objectTable->tenants[slot] == id;
    }
};

}  // namespace detail

/// What scene objects and components share: an identity, a described type and a lifetime that
/// `Ref` and `Pin` can follow.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    static void* operator new(std::size_t size);
    static void operator delete(void* memory, std::size_t size);

    InstanceId GetInstanceId() const { return _handle.id; }
    const TypeInfo& GetType() const { return *_type; }

    /// True once the frame that destroyed it has ended. Only a `Pin` can still reach it then.
    bool IsDestroyed() const { return !_handle.IsAlive(); }

    /// Names it for a log line: "Pier/Lamp", or "Pier/Lamp:Flicker" for a component.
    virtual std::string DebugName() const = 0;

protected:
    Object();
    virtual ~Object();

private:
    template <class T>
    friend class Ref;
    template <class T>
    friend class Pin;
    friend class Scene;
    friend class SceneObject;

    void Hold() const { ++_holders; }
    void Release() const;

    /// Makes every reference read as null.
    void Retire();

    detail::ObjectHandle _handle;
    const TypeInfo* _type = nullptr;
    mutable std::uint32_t _holders = 0;
};

}  // namespace engine
