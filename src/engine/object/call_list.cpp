/*
 * Runs a stored list of method calls, and reads and copies such lists. Reading resolves each entry
 * to a target and a method, so that invoking needs no search by name. Copying then redirects the
 * calls to copied targets.
 */
#include "engine/object/call_list.h"

#include "engine/object/describe.h"
#include "engine/object/log.h"

namespace engine {
namespace {

/// The named component, or else the object and all its components.
std::vector<Object*> CandidateTargets(Object& target) {
    // The object comes before its components, so its own method wins when names clash.
    std::vector<Object*> candidates{&target};
    if (const auto* object = dynamic_cast<SceneObject*>(&target)) {
        for (const auto& component : object->Components()) {
            candidates.push_back(component.Get());
        }
    }
    return candidates;
}

// With an argument in the data, only a method that takes one will do. Without, a method that takes
// none is preferred; otherwise one that takes an argument is fed the value passed to Invoke.
const MethodInfo* FindCallable(const TypeInfo& type, std::string_view name, bool hasArgument) {
    const MethodInfo* method = type.FindMethod(name, hasArgument);
    return method || hasArgument ? method : type.FindMethod(name, true);
}

void ReportUnknownMethod(Reader& reader, const Node& node, std::string_view name, Object& target) {
    std::vector<std::string_view> known;
    for (const Object* candidate : CandidateTargets(target)) {
        std::ranges::copy(candidate->GetType().MethodNames(), std::back_inserter(known));
    }
    // FindCallable tries both forms when there is no argument, so a known name fails only because
    // one was given.
    if (std::ranges::find(known, name) != known.end()) {
        reader.Error(node, "the method '{}' takes no argument", name);
    } else {
        reader.Error(node, "{} has no method '{}'{}", target.DebugName(), name,
                     SuggestName(name, known));
    }
}

}  // namespace

void CallList::Invoke(const std::any& value) const {
    // A copy: a call may replace this list, or destroy what holds it.
    for (const Call& call : std::vector(_calls)) {
        // Tested just before each call, because an earlier call in the list may have destroyed
        // this target.
        if (!call.target) {
            continue;
        }
        Guarded(call.target.Get(), [&] {
            // An argument stored with the call wins over the value passed in.
            const std::any& argument = call.argument.has_value() ? call.argument : value;
            call.method->Call(Instance::Of(*call.target), argument);
        });
    }
}

void Codec<CallList>::Read(Reader& reader, const Node& node, CallList& list) {
    if (!reader.ExpectList(node)) {
        return;
    }
    // Cleared only once the node is known to be a list; otherwise the old calls stay.
    list._calls.clear();
    for (const Node& entry : node.items) {
        Ref<Object> target;
        std::string name;
        // A bad entry is skipped alone and the others still load. The last test is for a target
        // that was read but is null.
        if (!reader.ExpectMap(entry, {"target", "method", "argument"}) ||
            !reader.ReadRequired(entry, "target", target) ||
            !reader.ReadRequired(entry, "method", name) || !target) {
            continue;
        }

        const Node* argument = entry.Find("argument");
        CallList::Call call;
        for (Object* candidate : CandidateTargets(*target)) {
            call.method = FindCallable(candidate->GetType(), name, argument != nullptr);
            if (call.method) {
                // This may be a component of the object that the entry names, since the method is
                // called on its actual owner.
                call.target = candidate;
                break;
            }
        }
        if (!call.method) {
            ReportUnknownMethod(reader, entry, name, *target);
            continue;
        }
        if (argument) {
            call.argument = call.method->readArgument(reader, *argument);
        }
        list._calls.push_back(std::move(call));
    }
}

void Codec<CallList>::Copy(const Copier& copier, const CallList& from, CallList& to) {
    to._calls = from._calls;
    for (CallList::Call& call : to._calls) {
        // A target without a copy is kept, so both lists then call the same object.
        if (Object* copy = copier.FindCopy(call.target.Id())) {
            call.target = copy;
        }
        if (call.argument.has_value()) {
            call.argument = call.method->copyArgument(copier, call.argument);
        }
    }
}

}  // namespace engine
