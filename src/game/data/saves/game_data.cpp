/*
 * Wraps the loading, saving and creating of one data object in log lines, leaving the fields to
 * `CommonData` and the rest to the hooks of the class. A null record is logged and changes
 * nothing; `OnDataLoadFinish` is then not called.
 */
#include "game/data/saves/game_data.h"

#include "game/core/log.h"
#include "game/data/records/common_data.h"

namespace game {

std::string_view NameOf(GameDataType type) {
    // A further enumerator would get the name "SettingData" here, and with it the same cache entry
    // and file.
    return type == GameDataType::ProfileData ? "ProfileData" : "SettingData";
}

void GameDataBase::OnLoadData(const CommonDataPtr& data) {
    if (!data) {
        Log::Info(fmt::format("加载空的数据:{}", _className));
        return;
    }
    Log::Info(fmt::format("加载缓存数据:{}", _className));
    CommonData::Load(data, *this);
    OnDataLoadFinish();
}

CommonDataPtr GameDataBase::OnSaveData() {
    Log::Info(fmt::format("保存缓存数据:{}", _className));
    return CommonData::Save(*this);
}

void GameDataBase::CreateData() {
    Log::Info(fmt::format("创建数据:{}", _className));
    OnCreateData();
}

}  // namespace game
