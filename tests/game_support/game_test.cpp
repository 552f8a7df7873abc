/*
 * Sets up an application with the game's types, platform and log over a store that the test fills.
 * The constructor and Restart share SetUpGame, since a new application needs all of it again. Log
 * lines are kept for counting, and those tagged as warnings or errors also count as complaints.
 */
#include "game_support/game_test.h"

#include "engine/host/host.h"
#include "engine/host/types.h"
#include "engine/object/logger.h"
#include "game/core/log.h"
#include "game/data/configs/config_mgr.h"
#include "game/types.h"
#include "pack/tables/table_source.h"

namespace game {

GameTest::GameTest() {
    UseShipped("DefaultAssets");
    SetUpGame(engine::SystemLanguage::English);
}

void GameTest::Restart(engine::SystemLanguage language) {
    EngineTest::Restart();
    SetUpGame(language);
}

void GameTest::UseShipped(std::string_view path) {
    using std::filesystem::copy_options;
    const std::filesystem::path copy = StoreFolder() / path;
    // copy does not make missing parents, so "Art/Cursors" needs "Art" first.
    std::filesystem::create_directories(copy.parent_path());
    std::filesystem::copy(engine::StoreBesideProgram() / path, copy,
                          copy_options::recursive | copy_options::overwrite_existing);
}

void GameTest::WriteTable(std::string_view name, std::string_view csv) {
    const std::vector<const ConfigInfo*> infos = AllConfigInfos();
    const auto info = std::ranges::find(infos, name, &ConfigInfo::Name);
    // A failed ASSERT leaves just this function: no table is written, but the calling test runs
    // on.
    ASSERT_NE(info, infos.end()) << "there is no table " << name;

    pack::TableSource table(**info);
    engine::Problems problems;
    table.AddFile(std::string(name), csv, problems);
    ASSERT_THAT(problems.Lines(), testing::IsEmpty());
    WriteResource((*info)->Path().append(ConfigTable::kExtension), table.ToBinary());
}

int GameTest::TimesLogged(std::string_view text) const {
    // Counts lines, so a text that occurs twice in one line counts once.
    return static_cast<int>(std::ranges::count_if(
        *_lines, [text](const std::string& line) { return line.find(text) != std::string::npos; }));
}

void GameTest::SetUpGame(engine::SystemLanguage language) {
    App().Provide<engine::Platform>(
        engine::Machine{.dataFolder = DataFolder(), .language = language});
    engine::RegisterEngineTypes(Types());
    RegisterGameTypes(Types());

    Log::Settings() = {.EnabledInfo = true, .EnabledWaring = true, .EnabledError = true};
    // A new list for each set-up starts the counts again after a restart. The handler below shares
    // ownership, so its list lives as long as the handler does.
    _lines = std::make_shared<std::vector<std::string>>();
    engine::Service<engine::Logger>().written.Connect(
        [lines = _lines](const engine::LogEntry& entry) { lines->push_back(entry.message); });
    TreatAsComplaint([](std::string_view line) {
        return Log::HasTag(line, Log::kWaringTag) || Log::HasTag(line, Log::kErrorTag);
    });
}

}  // namespace game
