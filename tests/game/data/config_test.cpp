/*
 * Feeds ConfigMgr tables as raw bytes and checks how rows are parsed, found by id, cached and
 * reported when damaged, ending with the shipped tables.
 */
#include "game/data/configs/config_mgr.h"
#include "game/data/configs/world_configs.h"
#include "game/data/records/byte_reader.h"
#include "game_support/game_test.h"
#include "hex.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class Tables : public GameTest {
protected:
    static ConfigMgr& Configs() { return ConfigMgr::Instance(); }
};

TEST_F(Tables, KeepTheirOrderAndTheFirstOfARepeatedId) {
    // Integers are little-endian and texts follow their length. The three rows are 6 "ab", 5 with
    // an empty name and 6 "c"; the last repeats an id, so it is reported and dropped.
    WriteResource("Configs/ChapterLoadingConfig.table",
                  Hex("03000000 06000000 02000000 6162 05000000 00000000 06000000 01000000 63"));
    const auto all = Configs().GetAllConfig<ChapterLoadingConfig>();
    EXPECT_THAT(TakeComplaints(), ElementsAre(HasSubstr("存在重复配置:id:6\n name:c")));
    ASSERT_EQ(all.size(), 2);
    EXPECT_EQ(all[0], Configs().GetConfig<ChapterLoadingConfig>(6));
    EXPECT_EQ(all[0]->name, "ab");
    EXPECT_EQ(all[0]->FindValue("id", 0), 6);
    EXPECT_EQ(all[0]->FindValue("other", 9), 9);
    // An unknown column gives the fallback, but a known one of another type throws.
    EXPECT_ANY_THROW(all[0]->FindValue("name", 0));
    EXPECT_EQ(Configs().GetConfig<ChapterLoadingConfig>(7), nullptr);
}

TEST_F(Tables, AreReadOnceEvenIfMissingOrDamaged) {
    EXPECT_TRUE(ConfigMgr::LoadConfigNoCache<QuestConfig>().Records().empty());
    EXPECT_EQ(Configs().GetConfig<QuestConfig>(1), nullptr);
    // The first count claims far more rows than follow, and the second row ends in a list of
    // 7FFFFFFF items with no bytes behind it.
    WriteResource("Configs/QuestConfig.table",
                  Hex("FFFFFF7F 01000000 00000000 07000000 00000000 01000000 02000000"
                      "02000000 00000000 07000000 00000000 FFFFFF7F"));
    // The miss was cached, so the table written meanwhile stays unseen until everything is
    // unloaded.
    EXPECT_EQ(Configs().GetConfig<QuestConfig>(1), nullptr);
    EXPECT_THAT(TakeComplaints(), ElementsAre(HasSubstr("加载失败:Configs/QuestConfig")));

    Configs().UnloadAllConfig();
    EXPECT_THAT([] { Configs().GetConfig<QuestConfig>(1); },
                ThrowsMessage<ReadFailure>(HasSubstr("Configs/QuestConfig")));
    // The failed load throws once. After that the row read before the damage is served from the
    // cache.
    EXPECT_EQ(Configs().GetConfigSize<QuestConfig>(), 1);
    EXPECT_THAT(Configs().GetConfig<QuestConfig>(1)->sub_quest, ElementsAre(2));
}

TEST_F(Tables, AllShipAndCanBeRead) {
    UseShipped("Configs");
    // Adding or removing a table changes this count.
    EXPECT_EQ(AllConfigInfos().size(), 43);
    for (const ConfigInfo* info : AllConfigInfos()) {
        EXPECT_NO_THROW(Configs().LoadConfig(*info)) << info->Name();
    }
}

}  // namespace
}  // namespace game
