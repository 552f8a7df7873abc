/*
 * Names the photo levels for the engine, and saves and loads a photo's fields by key.
 */
#include "game/world/photo_data.h"

#include "engine/object/describe.h"
#include "game/data/records/common_data.h"

namespace game {

void DescribeEnum(engine::Enum<PhotoLevelEnum>& type) {
    // In the order of the enumerators.
    type.Sequence({"Invalid", "valid", "Low", "Middle", "High"});
}

void PhotoData::Save(CommonData& data) {
    data.SetValue("_isNew", _isNew);
    data.SetValue("_id", _id);
    data.SetValue("_level", _level);
}

void PhotoData::Load(const CommonData& data) {
    // The current value is passed as the fallback.
    _isNew = data.GetValue("_isNew", _isNew);
    _id = data.GetValue("_id", _id);
    _level = data.GetValue("_level", _level);
}

}  // namespace game
