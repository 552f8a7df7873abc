/*
 * Feeds arbitrary bytes through the path of a save file: unpack, parse into a record, write, copy,
 * print, then load as settings and as profiles. A ReadFailure counts as an orderly refusal and
 * ends the run with 0, while another exception escapes and stops the fuzzer.
 */
#include "game/data/records/common_data.h"
#include "game/data/saves/profile_data.h"
#include "game/data/saves/setting_data.h"
#include "game/data/saves/zip_helper.h"

namespace {

void UseAsTheGameDoes(const game::CommonDataPtr& record) {
    game::SettingData settings;
    game::CommonData::Load(record, settings);
    game::ProfileData profiles;
    game::CommonData::Load(record, profiles);
    // A refusal here does not end the run: the calls below must cope with whatever the load left
    // in the profiles.
    try {
        profiles.CheckLoaded();
    } catch (const game::ReadFailure&) {
    }
    profiles.SelectFirst();
    profiles.CreateProfile();

    record->GetArray<int>("a");
    record->GetValue<std::vector<engine::Vec3>>("l");
    record->GetValue<std::map<int, game::CommonDataPtr>>("d");
    record->GetValue<std::map<std::string, std::string>>("s");
}

}  // namespace

/// The input is a save file, or the record within one.
extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) try {
    const engine::Application application;
    const std::string_view input(data, size);
    // Bytes without the gzip signature go to the parser as they are, so inputs can reach it
    // without being valid archives.
    const std::string bytes =
        input.starts_with("\x1F\x8B") ? game::ZipHelper::Decompress(input) : std::string(input);

    game::ByteReader stream(bytes);
    const game::CommonDataPtr record = game::CommonData::Create();
    record->ReadStreamData(stream);

    // Whatever can be read can be written again.
    std::string written;
    record->WriteStreamData(written);
    record->CopyData()->ToString();
    UseAsTheGameDoes(record);
    return 0;
} catch (const game::ReadFailure&) {
    return 0;
}
