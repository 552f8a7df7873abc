/*
 * Covers what the game saves between runs: profiles in numbered slots, and settings with the
 * screen sizes on offer. Both hand out a CommonData record in OnSaveData and take it back in
 * OnLoadData, so the tests pass that record to a fresh object and compare. Events sent on the way
 * are counted by the fixture.
 */
#include "engine/host/display.h"
#include "game/core/events/event_mgr.h"
#include "game/core/language/lang_mgr.h"
#include "game/data/records/common_data.h"
#include "game/data/saves/profile_data.h"
#include "game/data/saves/setting_data.h"
#include "game_support/game_test.h"

namespace game {
namespace {

using engine::Vec2i;
using testing::ElementsAre;
using testing::HasSubstr;

class PersistedData : public GameTest {
protected:
    void Count(EventList event) {
        // One counter serves all the events a test registers, so expectations give their sum.
        EventMgr::Register(event, [this] { ++heard; });
    }

    /// The ids in the first slots, with "-" for an empty one.
    static std::string Slots(const ProfileData& profiles) {
        std::string slots;
        for (int index = 0; index < 4; ++index) {
            const CommonDataPtr profile = profiles.FindProfileByIndex(index);
            slots += profile ? std::to_string(profile->GetInt("_id")) : "-";
        }
        return slots;
    }

    int heard = 0;
};

TEST_F(PersistedData, ProfilesKeepTheirSlotsAndNeverReuseAnId) {
    Count(EventList::OnProfileSelectChanged);
    ProfileData& profiles = ProfileData::Instance();
    profiles.CreateData();
    profiles.CreateProfile(3);
    profiles.CreateProfile();
    // CreateData puts id 0 in slot 0. The next profile, id 1, asks for slot 3, and id 2 then takes
    // the first free slot, 1.
    EXPECT_EQ(Slots(profiles), "02-1");
    EXPECT_FALSE(profiles.Select(0));
    EXPECT_FALSE(profiles.SelectByIndex(2));
    EXPECT_EQ(heard, 0);

    const CommonDataPtr world = CommonData::Create();
    EXPECT_TRUE(profiles.SelectByIndex(1));
    profiles.SetData("world_data", world);
    EXPECT_EQ(profiles.GetData("world_data"), world);
    // Slot 1 holds the selected profile, so its data must no longer be reachable after the delete.
    profiles.DeleteProfileByIndex(1);
    EXPECT_EQ(profiles.GetData("world_data"), nullptr);
    profiles.DeleteProfile(0);

    ProfileData loaded;
    loaded.OnLoadData(profiles.OnSaveData());
    EXPECT_THAT(TakeComplaints(), ElementsAre(HasSubstr("当前存档以损坏,重建存档!")));
    // The selected profile was deleted before saving. The load complains and settles on id 1, the
    // one left.
    EXPECT_EQ(Slots(loaded), "---1");
    EXPECT_EQ(loaded.SelectId(), 1);
    loaded.Rebuild();
    // The new profile gets id 3 although 0 and 2 are free again, so the next id to give out
    // survives saving and loading.
    EXPECT_EQ(Slots(loaded), "3---");
    EXPECT_EQ(heard, 3);
}

TEST_F(PersistedData, SettingsAnnounceChangesButNotLoading) {
    UseShipped("Configs");
    LangMgr::Initialize();
    Count(EventList::OnBackgroundVolumeChanged);
    Count(EventList::OnQuestViewVisible);
    SettingData& settings = SettingData::Instance();
    settings.CreateData();
    settings.SetBackgroundVolume(1.0f);
    settings.SetBackgroundVolume(0.5f);
    settings.SetIsFinishYS();
    // Three setter calls lead to two announcements, and the two loads below add none.
    EXPECT_EQ(heard, 2);

    const CommonDataPtr saved = settings.OnSaveData();
    EXPECT_EQ(saved->GetObject("_resolution")->GetInt("y"), 1080);
    EXPECT_TRUE(saved->GetBool("_IsFinishYS"));
    SettingData loaded;
    loaded.OnLoadData(saved);
    // An empty record has no keys, so values from the load before it stay.
    loaded.OnLoadData(CommonData::Create());
    EXPECT_EQ(loaded.BackgroundVolume(), 0.5f);
    EXPECT_TRUE(loaded.ShowMission());
    EXPECT_EQ(heard, 2);
    EXPECT_EQ(LangMgr::GetCurrentLanguage(), "en");
}

TEST_F(PersistedData, OnlyExactWideResolutionsAreOffered) {
    auto& display = engine::Service<engine::Display>();
    // A size must be exactly 16:9. 1366 * 9 = 12294 misses 768 * 16 = 12288, while 1280 * 9 and
    // 720 * 16 are both 11520.
    display.SetMonitor({{1366, 768}, {{1366, 768}, {1280, 720}, {1920, 1080}}});
    EXPECT_THAT(SettingData::ResolutionArray(), ElementsAre(Vec2i(1280, 720), Vec2i(1920, 1080)));
    // The monitor's own size is not on offer, so the default is one that fits inside it. With
    // nothing on offer it is 1920x1080.
    EXPECT_EQ(SettingData::DefaultResources(), Vec2i(1280, 720));
    display.SetMonitor({{1024, 768}, {{1024, 768}}});
    EXPECT_EQ(SettingData::DefaultResources(), Vec2i(1920, 1080));
}

}  // namespace
}  // namespace game
