/*
 * Reads a row id and, while content is being checked, reports one that its table lacks.
 */
#include "game/data/configs/row_id.h"

#include "engine/assets/resource_store.h"
#include "engine/object/types/codecs.h"

namespace game {

bool detail::ReadRowId(engine::Reader& reader, const engine::Node& node, const ConfigInfo& table,
                       int& id) {
    if (!reader.Read(node, id)) {
        return false;
    }
    // 0 means no row, and without an application there are no services to ask.
    if (id == 0 || !engine::Application::Exists()) {
        return true;
    }
    const engine::Application& application = engine::Application::Current();
    const auto* store = application.FindService<engine::ResourceStore>();
    const auto* rows = application.FindService<TableRows>();
    if (store && store->IsChecking() && rows && !rows->HasRow(table, id)) {
        // The id has already been stored in the caller's variable, even though the read counts as
        // failed.
        reader.Error(node, "{} has no row {}", table.Name(), id);
        return false;
    }
    return true;
}

}  // namespace game
