/*
 * Exercises the resource store: how loaded resources are shared, counted and released, which paths
 * it refuses, and how one level replaces another. Sharing is tested with a small asset type that
 * can refer to another of its kind, giving the chain Sea, Bay and a missing Lost. Level changes
 * are requested first and take effect when a frame runs, so those checks come in two halves.
 */
#include "engine/assets/asset.h"
#include "engine/assets/levels.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Store = EngineTest;

struct Chart {
    // The store adds this to the name, so Sea as a Chart and Sea as a Template are different
    // files.
    static constexpr std::string_view kExtension = ".chart.yaml";
    static void Describe(Type<Chart>& type) { type.Field("inset", &Chart::inset); }
    Asset<Chart> inset;
};

TEST_F(Store, SharesWhatIsLoadedAndUnloadsWhatIsUnused) {
    WriteResource("Sea.chart.yaml", "inset: Bay");
    WriteResource("Bay.chart.yaml", "inset: Lost");
    auto sea = Resources().Load<Chart>("Sea");
    EXPECT_EQ(sea->inset.Get(), Resources().Load<Chart>("Bay"));
    EXPECT_FALSE(Resources().Load<Template>("Sea"));
    EXPECT_THAT(Resources().List<Template>(), testing::IsEmpty());

    EXPECT_FALSE(sea->inset->inset);
    EXPECT_THROW(*sea->inset->inset, NullReference);
    // One complaint in all: neither the failed Template lookup nor the second use of the missing
    // inset adds another.
    EXPECT_THAT(TakeComplaints(), ElementsAre(HasSubstr("Lost.chart.yaml is missing")));

    Resources().UnloadUnused();
    // Bay counts as used because Sea refers to it; once sea is let go, a single call frees both.
    EXPECT_EQ(Resources().LoadedCount(), 2u);
    sea.reset();
    Resources().UnloadUnused();
    EXPECT_EQ(Resources().LoadedCount(), 0u);
}

TEST_F(Store, RefusesPathsThatLeadOutOfIt) {
    WriteResource("Inner/Sea.chart.yaml", "");
    // The second path would end up at a file that exists, and the third hides a zero byte after a
    // valid name: 20 characters plus one. They are refused for their form.
    for (const std::string& path :
         {(StoreFolder() / "Inner/Sea").string(), std::string("Inner/../Inner/Sea"),
          std::string("Inner/Sea.chart.yaml\0", 21)}) {
        EXPECT_FALSE(Resources().Load<Chart>(path) || Resources().Exists<Chart>(path)) << path;
        EXPECT_THAT(TakeComplaints(), ElementsAre(HasSubstr("leads out of the store")));
    }
}

TEST_F(Store, ALevelSwapWaitsForTheEndOfTheFrameAndSparesWhatIsKept) {
    WriteResource("Levels/Pier.yaml",
                  "{position: [2, 0], children: [{name: Gull}, {name: Crate}]}");
    WriteResource("Levels/Town.yaml", "");
    LoadLevel("Pier");
    RunFrames();
    const Ref<SceneObject> gull = FindObject("Pier/Gull");
    const Ref<SceneObject> crate = FindObject("Pier/Crate");
    const Ref<SceneObject> loose = CreateObject("Loose");
    // Feather hangs below Gull and both are kept, so it must stay its child instead of becoming a
    // root.
    const Ref<SceneObject> feather = CreateObject("Feather", gull);
    gull->KeepAcrossLevels();
    feather->KeepAcrossLevels();

    EXPECT_TRUE(LoadLevel("Town"));
    // A failed request leaves the pending one alone: Town still arrives below.
    EXPECT_FALSE(LoadLevel("Nowhere"));
    EXPECT_THAT(TakeComplaints(), ElementsAre(HasSubstr("'Nowhere'")));
    EXPECT_TRUE(crate->IsActiveInHierarchy());
    EXPECT_EQ(CurrentLevel(), "Pier");

    RunFrames();
    EXPECT_EQ(CurrentLevel(), "Town");
    EXPECT_TRUE(FindObject("Town"));
    EXPECT_FALSE(crate || loose);
    EXPECT_EQ(feather->Path(), "Gull/Feather");
    // Pier stood at x 2, and Gull keeps that world position after losing its parent.
    EXPECT_EQ(gull->GetTransform().Position().x, 2.0f);
}

}  // namespace
}  // namespace engine
