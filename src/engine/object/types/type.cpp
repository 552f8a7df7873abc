/*
 * Keeps the type descriptions and finds them by class or by name. NewType makes a description
 * known by its class at once, while the name is taken only when AddName is called for it.
 */
#include "engine/object/types/type.h"

namespace engine {
namespace {

// Drops the outermost scope and then an anonymous namespace, so "game::Door::Key" becomes
// "Door::Key".
std::string ContentName(const std::type_info& type) {
    constexpr std::string_view kAnonymous = "(anonymous namespace)::";
    std::string name = ReadableName(type);
    if (const std::size_t scope = name.find("::"); scope != std::string::npos) {
        name.erase(0, scope + 2);
    }
    if (name.starts_with(kAnonymous)) {
        name.erase(0, kAnonymous.size());
    }
    return name;
}

}  // namespace

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    const auto found = _byName.find(name);
    return found == _byName.end() ? nullptr : found->second;
}

const TypeInfo* TypeRegistry::Find(const std::type_info& type) const {
    const auto found = _byClass.find(type);
    return found == _byClass.end() ? nullptr : found->second;
}

std::vector<std::string_view> TypeRegistry::NamesOf(const TypeInfo& base) const {
    std::vector<std::string_view> names;
    for (const auto& [name, type] : _byName) {
        if (type->IsA(base)) {
            names.push_back(name);
        }
    }
    std::ranges::sort(names);
    return names;
}

TypeInfo& TypeRegistry::NewType(std::size_t slot, const std::type_info& type) {
    // Growing the list moves only the owning pointers, so references to descriptions stay valid.
    // That matters because building one type can ask for its bases and come back here.
    _types.resize(std::max(_types.size(), slot + 1));
    _types[slot] = std::make_unique<TypeInfo>();
    _types[slot]->_name = ContentName(type);
    _byClass.emplace(type, _types[slot].get());
    return *_types[slot];
}

void TypeRegistry::AddName(const TypeInfo& type) {
    // If the name is taken, emplace keeps the old entry and returns it. Adding the same type twice
    // therefore passes, and only a different type throws.
    if (_byName.emplace(type.Name(), &type).first->second != &type) {
        throw std::logic_error(fmt::format("two types are named {}", type.Name()));
    }
}

}  // namespace engine
