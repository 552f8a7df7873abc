/*
 * Gives each object its identity: a unique id and a slot in the application's table. A handle is
 * alive while its slot still holds its id, so clearing one entry turns every reference null at
 * once, without finding them.
 */
#include "engine/object/object.h"

#include "engine/object/application.h"
#include "engine/object/ref.h"
#include "engine/object/types/type_info.h"

namespace engine {

constinit detail::ObjectTable* detail::objectTable = nullptr;

InstanceId NewInstanceId() {
    // Outlives the application, so that a reference from one run stays null in the next.
    static constinit InstanceId last = 0;
    // Increments first, so ids begin at 1 and 0 stays free to mean no object.
    return ++last;
}

int LiveObjectCount() {
    return detail::objectTable ? detail::objectTable->existing : 0;
}

Object::Object() {
    Application::Current();  // Throws without one.
    detail::ObjectTable& table = *detail::objectTable;
    ++table.existing;
    _handle.id = NewInstanceId();
    if (table.freeSlots.empty()) {
        _handle.slot = static_cast<std::uint32_t>(table.tenants.size());
        table.tenants.push_back(_handle.id);
    } else {
        _handle.slot = table.freeSlots.back();
        table.freeSlots.pop_back();
        // The slot is reused but the id is new, so old handles to this slot stay dead.
        table.tenants[_handle.slot] = _handle.id;
    }
}

Object::~Object() {
    Retire();
    if (detail::objectTable) {
        --detail::objectTable->existing;
    }
}

void Object::Release() const {
    if (--_holders == 0) {
        delete this;
    }
}

void Object::Retire() {
    // Runs again from the destructor for an object retired earlier. The check keeps its slot from
    // entering the free list twice, which would give two objects one slot.
    if (_handle.IsAlive()) {
        detail::objectTable->tenants[_handle.slot] = 0;
        detail::objectTable->freeSlots.push_back(_handle.slot);
    }
}

void detail::ThrowNullReference(const std::type_info& pointerType, bool wasDestroyed) {
    std::string name = ReadableName(pointerType);
    // Drops the star that ends a pointer type's name. Callers pass `typeid(T*)` because `T` itself
    // may only be declared forward.
    name.pop_back();
    throw NullReference(fmt::format("used a {} {}", wasDestroyed ? "destroyed" : "null", name));
}

}  // namespace engine
