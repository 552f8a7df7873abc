#pragma once

#include <string_view>

#include "game/data/records/save_hooks.h"

namespace game {

/// `CommonData::Load` for a record that comes from a save file. A damaged one is logged under
/// `name` and gives false; the object keeps whatever had been read by then.
bool TryLoad(const CommonDataPtr& record, ICustomSave& object, std::string_view name);

}  // namespace game
