/*
 * Packs dialogue files into a store and checks the index of keys and the reported mistakes.
 * `Mistakes` builds the store and then checks it, adding to the same list of problems. `Keys`
 * reads the index back from the store, so it gives an empty text unless `Mistakes` has built one
 * first.
 */
#include "engine/assets/files.h"
#include "pack/packer.h"
#include "support/engine_test.h"

namespace pack {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class DialoguePacker : public engine::EngineTest {
protected:
    void WriteSource(std::string_view file, std::string_view text) {
        engine::WriteWholeFile(source.Path() / file, text);
    }
    std::vector<std::string> Mistakes() {
        PackResult result = BuildStore(source.Path(), StoreFolder());
        CheckStore(result.problems);
        return result.problems.Lines();
    }
    std::string Keys() const {
        return engine::ReadWholeFile(StoreFolder() / "ChatNodeManager.keys.yaml").value_or("");
    }

    engine::TemporaryFolder source;
};

TEST_F(DialoguePacker, KeysEveryLineByItsDialogueAndName) {
    WriteSource("Dialogues/Quay/Harbour.dialogue.yaml",
                "lines:\n  - {id: hello, cn: 你好, en: Hello}\n  - {cn: 再见, en: Bye}\n");
    WriteSource("Dialogues/Inn.dialogue.yaml", "lines:\n  - {id: 'a \"b\"', cn: 你好, en: Hi}\n");
    ASSERT_THAT(Mistakes(), IsEmpty());
    EXPECT_THAT(engine::ListFiles(StoreFolder()),
                ElementsAre(".manifest", "ChatNodeManager.keys.yaml", "Dialogues/Inn.dialogue.yaml",
                            "Dialogues/Quay/Harbour.dialogue.yaml"));
    const std::string keys = Keys();
    EXPECT_THAT(keys, HasSubstr("key: \"Quay/Harbour|hello\", dialogue: Dialogues/Quay/Harbour"));
    // The second line has no `id`, so its place, counted from 0, becomes its name.
    EXPECT_THAT(keys, HasSubstr("key: \"Quay/Harbour|1\""));
    // Quotes within an `id` must be escaped, as the key itself stands in quotes.
    EXPECT_THAT(keys, HasSubstr(R"(key: "Inn|a \"b\"")"));
}

TEST_F(DialoguePacker, ReportsDanglingLinksMissingTextsAndBrokenLuaWithTheirLines) {
    WriteSource("Dialogues/Broken.dialogue.yaml", R"(lines:
  - {id: a, cn: 你好, next: b}
  - {id: c, cn: 好, en: Good, if: 'GetGlobalState(1) =='}
  - cn: 好
    en: Good
    exit: 'for'
)");
    EXPECT_THAT(Mistakes(),
                ElementsAre(HasSubstr("Broken.dialogue.yaml:2: 'en' is missing"),
                            HasSubstr("Broken.dialogue.yaml:3: 'if' is no Lua"),
                            HasSubstr("Broken.dialogue.yaml:6: 'exit' is no Lua"),
                            HasSubstr("Broken.dialogue.yaml:2: there is no line called 'b'; "
                                      "did you mean 'a'?")));
}

}  // namespace
}  // namespace pack
