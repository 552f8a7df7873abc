/*
 * Applies type descriptions to live objects whose class is known only at run time. An Instance
 * pairs an address with its type, and As turns that into the address of a base part, which fields
 * and methods need because they cast back from a plain void pointer. Inherit gathers the fields
 * and methods of the bases into the derived type, so lookups search one flat list, while checks
 * stay with their own class and are reached by walking the bases.
 */
#include "engine/object/types/type_info.h"

#include <cstdlib>

#include <cxxabi.h>

namespace engine {

Instance Instance::Of(const Object& object) {
    // The cast to a void pointer yields the start of the whole object, whichever base the
    // reference came through. The upcasts in As count on that address matching the object's real
    // type.
    return {const_cast<void*>(dynamic_cast<const void*>(&object)), &object.GetType()};
}

// Searches the bases depth first, adjusting the address at each step because a base part may lie
// at an offset within the object. Gives null if the type is not a kind of `base`.
void* Instance::As(const TypeInfo& base) const {
    if (type == &base) {
        return address;
    }
    for (const TypeInfo::Base& direct : type->_bases) {
        if (void* part = Instance{direct.upcast(address), direct.type}.As(base)) {
            return part;
        }
    }
    return nullptr;
}

void MethodInfo::Call(Instance target, const std::any& argument) const {
    try {
        // The method may come from a base, so it gets the part of the object that belongs to the
        // class that described it.
        invoke(target.As(*owner), argument);
    } catch (const std::bad_any_cast&) {
        throw std::invalid_argument(
            fmt::format("{}.{} was called without the argument it takes", owner->Name(), name));
    }
}

bool TypeInfo::IsA(const TypeInfo& base) const {
    return this == &base ||
           std::ranges::any_of(_bases, [&](const Base& direct) { return direct.type->IsA(base); });
}

const FieldInfo* TypeInfo::FindField(std::string_view name) const {
    const auto found = std::ranges::find(_fields, name, &FieldInfo::Name);
    return found == _fields.end() ? nullptr : *found;
}

std::vector<std::string_view> TypeInfo::FieldNames() const {
    std::vector<std::string_view> names;
    names.reserve(_fields.size());
    for (const FieldInfo* field : _fields) {
        names.push_back(field->Name());
    }
    return names;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view name, bool withArgument) const {
    // From the back, where a class's own methods hide those of its bases.
    const auto found = std::find_if(_methods.rbegin(), _methods.rend(), [&](const MethodInfo& it) {
        return it.name == name && it.TakesArgument() == withArgument;
    });
    return found == _methods.rend() ? nullptr : &*found;
}

std::vector<std::string_view> TypeInfo::MethodNames() const {
    std::vector<std::string_view> names;
    names.reserve(_methods.size());
    // A name can appear more than once, since inherited methods stay in the list beside those that
    // hide them.
    for (const MethodInfo& method : _methods) {
        names.push_back(method.name);
    }
    return names;
}

void TypeInfo::ReadFields(Reader& reader, const Node& node, void* self) const {
    // Null passes this check and has no entries, so it leaves the fields as they are.
    if (!reader.ExpectMap(node)) {
        return;
    }
    for (const Node& entry : node.items) {
        if (const FieldInfo* field = FindField(entry.key)) {
            ReadField(reader, *field, entry, self);
        } else {
            reader.Error(entry, "{} has no field '{}'{}", _name, entry.key,
                         SuggestName(entry.key, FieldNames()));
        }
    }
}

void TypeInfo::ReadField(Reader& reader, const FieldInfo& field, const Node& node,
                         void* self) const {
    // A setter may refuse a value by throwing. The refusal becomes a report at the entry's line,
    // and ReadFields goes on with the next entry. Other kinds of exception are passed on.
    try {
        field.Read(reader, node, Instance{self, this}.As(field.Owner()));
    } catch (const std::invalid_argument& refusal) {
        reader.Report(node.line, refusal.what());
    }
}

void TypeInfo::CopyFields(const Copier& copier, const void* from, void* to) const {
    for (const FieldInfo* field : _fields) {
        // Both addresses must be of this very type. Each is led to the part that belongs to the
        // field's owner, as an inherited field knows only that class.
        field->Copy(copier, Instance{const_cast<void*>(from), this}.As(field->Owner()),
                    Instance{to, this}.As(field->Owner()));
    }
}

void TypeInfo::RunChecks(Reader& reader, int line, void* self) const {
    // Base checks come first and report under the base's own name. A base reached by two paths is
    // checked twice, but Problems keeps only one of two equal lines.
    for (const Base& base : _bases) {
        base.type->RunChecks(reader, line, base.upcast(self));
    }
    for (const auto& check : _checks) {
        for (const std::string& mistake : check(self)) {
            reader.Report(line, fmt::format("{}: {}", _name, mistake));
        }
    }
}

void TypeInfo::Inherit(Base base) {
    _bases.push_back(base);
    for (const FieldInfo* field : base.type->_fields) {
        // The same base can arrive by two paths, as Component does through a described base class.
        // Comparing pointers keeps its fields from being listed twice.
        if (std::ranges::find(_fields, field) == _fields.end()) {
            _fields.push_back(field);
        }
    }
    std::ranges::copy(base.type->_methods, std::back_inserter(_methods));
    std::ranges::copy(base.type->_unique, std::back_inserter(_unique));
}

void TypeInfo::AddField(std::unique_ptr<FieldInfo> field) {
    // Inherited fields are searched too, so a class cannot describe a name again that it already
    // has from a base.
    if (FindField(field->Name())) {
        throw std::logic_error(fmt::format("{} describes '{}' twice", _name, field->Name()));
    }
    // _ownFields owns the field and _fields only points to it. Derived types hold the same
    // pointer, so the field must live as long as they do.
    _fields.push_back(_ownFields.emplace_back(std::move(field)).get());
}

void TypeInfo::MarkUnique(std::string_view name) {
    const FieldInfo* field = FindField(name);
    // Uniqueness is a comparison of text, so a field of another value type is refused like a
    // missing one.
    if (!field || !field->As<std::string>()) {
        throw std::logic_error(fmt::format("{} has no text field '{}'", _name, name));
    }
    _unique.push_back(field->As<std::string>());
}

void TypeInfo::MarkLastField(std::any marker) {
    if (_ownFields.empty()) {
        throw std::logic_error(fmt::format("{} marks a field before describing one", _name));
    }
    // Takes the last field this class described itself, so a marker never lands on one inherited
    // from a base.
    _ownFields.back()->_markers.push_back(std::move(marker));
}

bool CallMethod(Object& target, std::string_view name, const std::any& argument) {
    const TypeInfo& type = target.GetType();
    // With an argument, a method that takes one is preferred, and one without a parameter is the
    // fallback, which drops the argument. Without an argument, a method that needs one is not
    // found and the result is false.
    const MethodInfo* method = argument.has_value() ? type.FindMethod(name, true) : nullptr;
    if (!method) {
        method = type.FindMethod(name, false);
    }
    if (method) {
        method->Call(Instance::Of(target), argument);
    }
    return method != nullptr;
}

std::string ReadableName(const std::type_info& type) {
    // The demangled name is allocated with malloc and so has to be released with free. If
    // demangling fails the pointer is null and the raw name is used.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    return name ? name.get() : type.name();
}

}  // namespace engine
