/*
 * Describes the fields that a value link is stored with, and reads and copies links held by shared
 * pointers. Reading makes an object of the class that the current graph setting names and fills it
 * through that class's description; copying goes by the object's run-time type, so both keep a
 * derived link whole.
 */
#include "game/devtools/nodegraph/value_link.h"

#include "engine/object/types/codecs.h"
#include "game/devtools/nodegraph/graph.h"
#include "game/devtools/nodegraph/graph_setting.h"
#include "game/scene/guid.h"

namespace game {

void ValueLink::Describe(engine::Type<ValueLink>& type) {
    type.Field("_inputField", &ValueLink::_inputField)
        .Field("_inputNode", &ValueLink::_inputNode)
        .Field("_outputField", &ValueLink::_outputField)
        .Field("_outputNode", &ValueLink::_outputNode)
        .Field("_guid", &ValueLink::_guid);
}

}  // namespace game

namespace engine {

void Codec<std::shared_ptr<game::ValueLink>>::Read(Reader& reader, const Node& node,
                                                   std::shared_ptr<game::ValueLink>& value) {
    if (!reader.ExpectMap(node)) {
        return;
    }
    // An absent `_guid` is not reported here, since one is made further down.
    for (const std::string_view end :
         {"_outputNode", "_outputField", "_inputNode", "_inputField"}) {
        if (!node.Find(end)) {
            reader.Error(node, "the value link has no {}", end);
        }
    }
    const TypeInfo& type = game::SettingBeingRead().GetValueLinkType();
    const std::shared_ptr<void> whole = type.CreateShared();
    auto* link =
        static_cast<game::ValueLink*>(Instance{whole.get(), &type}.As(TypeOf<game::ValueLink>()));
    // Fields are read into the whole object with its own type; `link` is only its `ValueLink`
    // part.
    type.ReadFields(reader, node, whole.get());
    type.RunChecks(reader, node.line, whole.get());
    // This comes after the fields are read, so a stored guid is kept. The description is used
    // because `_guid` is private.
    if (link->Guid().empty()) {
        type.FindField("_guid")->As<std::string>()->Set(link, game::RandomGuid());
    }
    // The pointer shares ownership with `whole` but points at the `ValueLink` part.
    value = {whole, link};
}

void Codec<std::shared_ptr<game::ValueLink>>::Copy(const Copier& copier,
                                                   const std::shared_ptr<game::ValueLink>& from,
                                                   std::shared_ptr<game::ValueLink>& to) {
    if (!from) {
        to = nullptr;
        return;
    }
    const game::ValueLink& original = *from;
    // The cast to `const void*` gives the start of the most derived object, which must match the
    // type from `typeid`.
    to = std::static_pointer_cast<game::ValueLink>(detail::CopyInline(
        copier, dynamic_cast<const void*>(&original), typeid(original), TypeOf<game::ValueLink>()));
}

}  // namespace engine
