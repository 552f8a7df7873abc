/*
 * Runs whole builds from a temporary source folder into the store folder of the engine's test
 * fixture, and judges them by the number of jobs run, the list of problems and the files left
 * behind. Each test writes its sources first and then builds. Faults in the content itself come
 * from CheckStore, which must follow the build and adds to the same list of problems.
 */
#include "pack/packer.h"

#include "engine/assets/asset.h"
#include "support/engine_test.h"

namespace pack {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Its one field refers to a template, which gives the check of the store a name to look up.
struct Spawner : engine::Component {
    static void Describe(engine::Type<Spawner>& type) { type.Field("what", &Spawner::what); }
    engine::Asset<engine::Template> what;
};

class Packer : public engine::EngineTest {
protected:
    void WriteSource(std::string_view file, std::string_view text) {
        engine::WriteWholeFile(source.Path() / file, text);
    }
    PackResult Build() { return BuildStore(source.Path(), StoreFolder()); }

    engine::TemporaryFolder source;
};

TEST_F(Packer, RedoesOnlyWhatChangedAndRemovesOnlyWhatItMade) {
    WriteSource("Props/Old Lamp.yaml", "tag: A");
    WriteSource("Pier.yaml", "tag: B");
    WriteResource("notes.txt", "not ours");
    EXPECT_EQ(Build().jobsRun, 2);
    EXPECT_EQ(Build().jobsRun, 0);

    WriteSource("Pier.yaml", "tag: C");
    EXPECT_EQ(Build().jobsRun, 1);
    EXPECT_EQ(engine::ReadWholeFile(StoreFolder() / "Pier.yaml"), "tag: C");

    // The output lost by hand must come back from its unchanged source, while the output of the
    // removed source must go, without either counting as a problem. notes.txt stays, since no
    // build made it.
    std::filesystem::remove(StoreFolder() / "Pier.yaml");
    std::filesystem::remove(source.Path() / "Props/Old Lamp.yaml");
    EXPECT_THAT(Build().problems.Lines(), IsEmpty());
    EXPECT_THAT(engine::ListFiles(StoreFolder()),
                ElementsAre(".manifest", "Pier.yaml", "notes.txt"));
}

TEST_F(Packer, ReportsAllMistakesInOneRun) {
    Types().Add<Spawner>();
    WriteSource("Lamp.yml", "");
    WriteSource("Boat.yaml", "\n\nlayer: deep");
    WriteSource("Pier.yaml", "components:\n  - Spawner: {what: Baot}");
    PackResult result = Build();
    CheckStore(result.problems);
    EXPECT_THAT(
        result.problems.Lines(),
        ElementsAre(HasSubstr("Lamp.yml:1: no kind of content ends in '.yml'"),
                    HasSubstr("Boat.yaml:3: 'deep' is not a whole number"),
                    "Pier.yaml:2: there is no resource 'Baot' (.yaml); did you mean 'Boat'?"));
}

TEST_F(Packer, RefusesEmptyLevelsAndLinksOutOfTheSources) {
    const engine::TemporaryFolder elsewhere;
    engine::WriteWholeFile(elsewhere.Path() / "Secret.yaml", "tag: A");
    WriteSource("Props/Lamp.yaml", "tag: B");
    // The target is relative to the link's own folder, so this one stays inside the sources and is
    // built like a file.
    std::filesystem::create_symlink("Lamp.yaml", source.Path() / "Props/Alias.yaml");
    std::filesystem::create_symlink(elsewhere.Path() / "Secret.yaml",
                                    source.Path() / "Props/Out.yaml");
    // A linked folder is reported once, as the link itself, and not for the file in it.
    std::filesystem::create_symlink(elsewhere.Path(), source.Path() / "Shared");
    WriteSource("Levels/Blank.yaml", "");
    WriteSource("Levels/Braces.yaml", "# Nothing yet.\n\n{}\n");
    WriteSource("Levels/Swap.yaml", "name: Swap");
    PackResult result = Build();
    CheckStore(result.problems);
    // The message gives the resolved path, and the temporary folder may itself lie behind a link.
    const std::string outside = std::filesystem::canonical(elsewhere.Path()).string();
    EXPECT_THAT(result.problems.Lines(),
                ElementsAre(fmt::format("Props/Out.yaml:1: it links to {}/Secret.yaml, outside "
                                        "the sources",
                                        outside),
                            fmt::format("Shared:1: it links to {}, outside the sources", outside),
                            "Levels/Blank.yaml:1: the level is empty",
                            "Levels/Braces.yaml:3: the level is empty"));
    EXPECT_EQ(engine::ReadWholeFile(StoreFolder() / "Props/Alias.yaml"), "tag: B");
    EXPECT_FALSE(std::filesystem::exists(StoreFolder() / "Props/Out.yaml"));
}

}  // namespace
}  // namespace pack
