#include "game/data/configs/row_id.h"

#include "engine/assets/resource_store.h"
#include "engine/assets/yaml.h"
#include "engine/object/types/codecs.h"
#include "game/data/configs/dialogue_configs.h"
#include "game/data/configs/world_configs.h"
#include "support/engine_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Chest {
    static void Describe(engine::Type<Chest>& type) {
        type.Field("key", &Chest::key).Field("notes", &Chest::notes);
    }
    // The default differs from the ids in the tests, so a field left untouched can be told from
    // one that was read.
    RowId<ItemConfig> key = 7;
    std::vector<RowId<DialogueConfig>> notes;
};

/// Items 90009 and 90010 and dialogue 5; it counts how often it is asked.
class TwoTables final : public TableRows {
public:
    bool HasRow(const ConfigInfo& table, int id) const override {
        ++lookups;
        // Tables are told apart by the address of their info, so the same id can exist in one and
        // be missing from another.
        if (&table == &InfoOf<ItemConfig>()) {
            return id == 90009 || id == 90010;
        }
        return &table == &InfoOf<DialogueConfig>() && id == 5;
    }
    mutable int lookups = 0;
};

class RowIds : public engine::EngineTest {
protected:
    RowIds() : rows(App().Provide<TableRows, TwoTables>()) {}

    /// The chest that the text gives, and what was wrong with it.
    std::pair<Chest, std::vector<std::string>> Read(std::string_view yaml) {
        // Mistakes are gathered instead of thrown, so a test sees the partly read chest together
        // with its problems.
        engine::Problems problems;
        engine::Reader reader("Chest.yaml", problems);
        Chest chest;
        reader.Read(engine::ParseYaml(yaml, reader), chest);
        return {chest, problems.Lines()};
    }

    TwoTables& rows;
};

TEST_F(RowIds, NameARowWhileContentIsChecked) {
    engine::Problems checked;
    // Turns checking on; without this call no row is looked up, as the last test shows.
    engine::Resources().CheckInto(checked);

    auto [chest, mistakes] = Read("key: 90009\nnotes: [5, 0]");
    EXPECT_THAT(mistakes, IsEmpty());
    EXPECT_EQ(chest.key, 90009);
    EXPECT_THAT(chest.notes, ElementsAre(5, 0));
    EXPECT_EQ(rows.lookups, 2) << "0 is none, and is not looked up";

    std::tie(chest, mistakes) = Read("key: 0");
    EXPECT_THAT(mistakes, IsEmpty());
    EXPECT_EQ(chest.key, 0);

    std::tie(chest, mistakes) = Read("key: 90012\nnotes:\n  - 5\n  - 90009\n");
    // 90009 exists as an item but not as a dialogue. The line reported is that of the list entry,
    // 4, not that of "notes".
    EXPECT_THAT(mistakes, ElementsAre("Chest.yaml:1: ItemConfig has no row 90012",
                                      "Chest.yaml:4: DialogueConfig has no row 90009"));

    std::tie(chest, mistakes) = Read("key: ninety");
    EXPECT_THAT(mistakes,
                ElementsAre("Chest.yaml:1: 'ninety' is not a whole number that fits here"));
    // A text that is no number leaves the field at its default.
    EXPECT_EQ(chest.key, 7);
}

TEST_F(RowIds, AreNotLookedUpByTheRunningGame) {
    const auto [chest, mistakes] = Read("key: 90012\nnotes: [8]");
    EXPECT_THAT(mistakes, IsEmpty());
    EXPECT_EQ(chest.key, 90012);
    EXPECT_THAT(chest.notes, ElementsAre(8));
    // Neither 90012 nor 8 exists, yet both are accepted without a single lookup.
    EXPECT_EQ(rows.lookups, 0);
}

}  // namespace
}  // namespace game
