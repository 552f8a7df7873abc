#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/host/system_language.h"
#include "support/engine_test.h"

namespace game {

/// An application that knows all of the game's types but has not booted. Its store holds only
/// "DefaultAssets" until a test adds to it. The game's own warnings and errors count as complaints.
class GameTest : public engine::EngineTest {
protected:
    GameTest();

    /// Ends the application and starts another on the same store and data folder, on a machine
    /// that speaks that language.
    void Restart(engine::SystemLanguage language = engine::SystemLanguage::English);

    /// Copies a file or a folder of the shipped store, such as "Configs", into the test's.
    void UseShipped(std::string_view path);

    /// Puts a table, given as CSV, into the store. Call it before the table's first lookup.
    void WriteTable(std::string_view name, std::string_view csv);

    const std::filesystem::path& DataFolder() const { return _data.Path(); }

    /// Whether an information line of this run holds that text.
    bool WasLogged(std::string_view text) const { return TimesLogged(text) > 0; }
    /// How many lines of this run hold it.
    int TimesLogged(std::string_view text) const;

private:
    void SetUpGame(engine::SystemLanguage language);

    engine::TemporaryFolder _data;
    std::shared_ptr<std::vector<std::string>> _lines;
};

}  // namespace game
