#pragma once

#include "engine/object/types/codecs.h"
#include "game/scene/actions/action_list.h"
#include "game/scene/actions/conditions.h"

namespace game {

/// A list in which content may put only actions of one family, and the conditions that every list
/// may hold.
template <std::derived_from<BaseAction> T>
class ActionListOf : public ActionList {
public:
    int CurrentIndex = -1;  ///< For its owner; neither the list nor the runner touches it.
};

}  // namespace game

template <class T>
struct engine::Codec<game::ActionListOf<T>> : Codec<game::ActionList> {
    static void Read(Reader& reader, const Node& node, game::ActionListOf<T>& list) {
        Codec<game::ActionList>::Read(reader, node, list);
        for (const Node& item : node.items) {
            if (const auto entry = ReadTypedEntry(reader, item)) {
                const TypeInfo* type = Service<TypeRegistry>().Find(entry->typeName);
                if (!type || !type->IsA(TypeOf<game::BaseCondition>())) {
                    ResolveType(reader, item, entry->typeName, TypeOf<T>());
                }
            }
        }
    }
};
