/*
 * Packs tables written as CSV, together with templates that depend on them, and checks both the
 * rows that the game then reads and the wording and line of the mistakes. Pack builds the store
 * and then checks the content into one list, so a test must write its tables and resources, and
 * register the component types that its templates use, before it calls Pack. The lists of mistakes
 * are compared whole, in any order, so a valid row beside a wrong one also proves that it raises
 * no message.
 */
#include "pack/tables/tables.h"

#include "engine/host/types.h"
#include "game/data/configs/config_mgr.h"
#include "game/data/configs/language_configs.h"
#include "game/data/configs/world_configs.h"
#include "game/types.h"
#include "pack/packer.h"
#include "pack/sound/wave.h"
#include "support/engine_test.h"

namespace pack {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class TableBuilder : public engine::EngineTest {
protected:
    // Tables go under Configs, which is why their messages begin with that folder.
    void WriteSource(std::string_view file, std::string_view text) {
        engine::WriteWholeFile(_source.Path() / "Configs" / file, text);
    }
    /// Beside the tables, such as a panel or a dialogue that they name.
    void WriteResource(std::string_view file, std::string_view text) {
        engine::WriteWholeFile(_source.Path() / file, text);
    }
    std::filesystem::path SourcePath(std::string_view file) const { return _source.Path() / file; }

    /// As the packer does: all resources are checked before the tables.
    std::vector<std::string> Pack() {
        PackResult result = BuildStore(_source.Path(), StoreFolder());
        CheckContent(_source.Path(), result.problems);
        return result.problems.Lines();
    }

private:
    engine::TemporaryFolder _source;
};

TEST_F(TableBuilder, MergesFilesIntoWhatTheGameReads) {
    // The columns stand in another order than in A.csv, and the note and the empty line are no
    // rows. Blanks around the unquoted cell go, %1 becomes a comma, and the written \n becomes a
    // line break.
    WriteSource("LanguageConfig/B.csv", "en,id\n # A note\n\n  Ahoy%1 there\\n , 3");
    // A byte order mark and CRLF line ends must leave no trace. Quotes keep the leading blank and
    // the line break of a cell, and a doubled quote stands for one.
    WriteSource("LanguageConfig/A.csv", "\xEF\xBB\xBFid,cn,en\r\n9,灯,\" a, \"\"b\"\"\r\nc\"\r\n");
    // A list has blanks between its numbers. Rows 2 and 3 exist because sub_quest has to name rows
    // of this table.
    WriteSource("QuestConfig.csv", "id,sub_quest,content\n1,2 3,9\n2,,\n3,,");
    WriteSource("SavePointConfig.csv", "id,can_overlay,version\n1,true,-2");
    ASSERT_THAT(Pack(), IsEmpty());

    game::ConfigMgr& configs = game::ConfigMgr::Instance();
    const auto texts = configs.GetAllConfig<game::LanguageConfig>();
    ASSERT_EQ(texts.size(), 2);
    // A.csv comes first though it was written last, and its row 9 stands before row 3 of B.csv:
    // the rows are in order of files, not of ids.
    EXPECT_EQ(texts[0]->cn, "灯");
    EXPECT_EQ(texts[0]->en, " a, \"b\"\nc");
    EXPECT_EQ(texts[1]->en, "Ahoy, there\n");
    EXPECT_THAT(configs.GetConfig<game::QuestConfig>(1)->sub_quest, ElementsAre(2, 3));
    // Columns that the source leaves out read as empty, false or 0.
    EXPECT_EQ(
        configs.GetConfig<game::SavePointConfig>(1)->ToString(),
        "id:1\n name:\n is_obsolete:false\n remarks:\n can_overlay:true\n title:0\n version:-2");
    // A table without any source still gets a file.
    EXPECT_EQ(engine::ReadWholeFile(StoreFolder() / "Configs/ItemConfig.table"),
              std::string(4, '\0'));
}

TEST_F(TableBuilder, ReportsEveryMistakeWithItsLine) {
    WriteSource("ItemConfg.csv", "id");
    WriteSource("CameraConfig.csv", "name,size,size");
    WriteSource("LanguageConfig/A.csv",
                "id,en\n1,\"two\nlines\"\n2,a, b\n3,\"a\"b\n4,\xFF\n5,Art/Tip\n6,\"open");
    // An id must be unique across all files of a table, not just within one.
    WriteSource("LanguageConfig/B.csv", "id\n1\nx");
    // 1 is the row itself and passes; only 8 is missing. The unknown column does not keep the row
    // from being checked.
    WriteSource("QuestConfig.csv", "id,contents,sub_quest\n1,,1 8");
    // The image is the id of a text: 5 leads to 'Art/Tip' in A.csv, and that is looked up as a
    // sprite.
    WriteSource("LoadingConfig.csv", "id,title,image\n1,7,5");
    WriteSource("EntityConfig.csv", "id,path\n1,Nobody");
    EXPECT_THAT(
        Pack(),
        UnorderedElementsAre(
            "Configs/ItemConfg.csv:1: there is no table 'ItemConfg'; did you mean 'ItemConfig'?",
            HasSubstr("CameraConfig.csv:1: the column 'size' is repeated"),
            HasSubstr("CameraConfig.csv:1: the header row has no column 'id'"),
            HasSubstr("A.csv:4: the row has 3 cells, the header 2"),
            HasSubstr("A.csv:5: a cell goes on after its closing quote"),
            HasSubstr("A.csv:6: '\uFFFD' is not UTF-8"),
            HasSubstr("A.csv:8: a quote is never closed"),
            HasSubstr("B.csv:2: the id 1 is taken by Configs/LanguageConfig/A.csv:2"),
            HasSubstr("B.csv:3: 'x' is not a whole number"),
            HasSubstr("QuestConfig.csv:1: QuestConfig has no column 'contents'; did you mean"),
            HasSubstr("QuestConfig.csv:2: sub_quest: QuestConfig has no row 8"),
            HasSubstr("LoadingConfig.csv:2: title: LanguageConfig has no row 7"),
            HasSubstr("LoadingConfig.csv:2: image: there is no resource 'Art/Tip' (.sprite)"),
            HasSubstr("EntityConfig.csv:2: path: there is no resource 'Nobody' (.yaml)")));
}

TEST_F(TableBuilder, EveryPathOfARowMustNameWhatTheGameLoadsFromIt) {
    WriteResource("UI/Notebook.yaml", "name: Notebook");
    WriteResource("UI/Skins/Strip.yaml", "name: Strip");
    WriteResource("Dialogues/Quay/Gull.dialogue.yaml", "lines:\n  - {cn: 嘎, en: Caw}\n");
    // The event needs a bus, a clip and a bank without mistakes before a table can name it.
    WriteResource("Sound/Mix.buses.yaml", "Master:");
    Wave{.samples = {0.5f, -0.5f}}.WriteWav(SourcePath("Sound/Tick.wav"));
    WriteResource("Sound/UI.bank.yaml",
                  "bus: bus:/Master\nevents:\n  event:/UI/Tick: {clips: [Sound/Tick]}");
    // ui_name is looked up under UI, while asset_path below is the full path of a dialogue. In
    // each table but PhotoConfig a good row precedes the bad one, to show that a right path
    // passes.
    WriteSource("DialogueSkinConfig.csv", "id,ui_name\n1,Skins/Strip\n2,Skins/Stripe");
    WriteSource("DialogueConfig.csv",
                "id,asset_path,skin_id\n10,Dialogues/Quay/Gull,1\n11,Dialogues/Quay/Gul,1");
    WriteSource("LittleGameConfig.csv", "id,prefab_name\n20,Notebook\n21,Notebok");
    WriteSource("PhotoConfig.csv",
                "id,low_prefab,middle_prefab,high_prefab\n30,Notebook,Notebook,Lens");
    WriteSource("DialogueSoundConfig.csv",
                "id,sound_effect_event\n40,event:/UI/Tick\n41,event:/UI/Tock");
    EXPECT_THAT(
        Pack(),
        UnorderedElementsAre(
            "Configs/DialogueSkinConfig.csv:3: ui_name: there is no resource 'UI/Skins/Stripe' "
            "(.yaml); did you mean 'UI/Skins/Strip'?",
            "Configs/DialogueConfig.csv:3: asset_path: there is no resource "
            "'Dialogues/Quay/Gul' (.dialogue.yaml); did you mean 'Dialogues/Quay/Gull'?",
            "Configs/LittleGameConfig.csv:3: prefab_name: there is no resource 'UI/Notebok' "
            "(.yaml); did you mean 'UI/Notebook'?",
            HasSubstr("Configs/PhotoConfig.csv:2: high_prefab: there is no resource 'UI/Lens'"),
            "Configs/DialogueSoundConfig.csv:3: sound_effect_event: there is no sound event "
            "'event:/UI/Tock'; did you mean 'event:/UI/Tick'?"));
}

TEST_F(TableBuilder, APuzzleThatCouldNeverWorkOrNamesNoRowIsRefused) {
    engine::RegisterEngineTypes(Types());
    game::RegisterGameTypes(Types());
    WriteSource("ItemConfig.csv", "id\n90009\n90010\n90011");
    WriteResource("UI/Safe.yaml", R"(components:
  - S05_LionSafe:
      _lines: [L1, L2, L3, L4, L5, L6, L7]
      _buttons: [All]
children:
  - {name: All, components: [S05_LionSafeButton: {_number: [One, Two, Tree, Four, Five, Six, Sev, Eight]}]}
  - {name: L1, components: [Animator]}
  - {name: L2, components: [Animator]}
  - {name: L3, components: [Animator]}
  - {name: L4, components: [Animator]}
  - {name: L5, components: [Animator]}
  - {name: L6, components: [Animator]}
  - {name: L7, components: [Animator]}
)");
    // The missing item is reported at its own line, 8, but the wheel that no field names can only
    // be reported at the component's line, 2.
    WriteResource("UI/Box.yaml", R"(components:
  - ToolsBox:
      _up: Up
      _left: Left
      _password1: 3
      _password2: 5
      _password3: 2
      _itemUp: 90012
      _itemLeft: 90010
children:
  - {name: Up, components: [ToolsBoxCoin]}
  - {name: Left, components: [ToolsBoxCoin]}
)");
    EXPECT_THAT(Pack(), UnorderedElementsAre(
                            "UI/Safe.yaml:2: S05_LionSafe: it has 7 _lines, but the safe has 8",
                            "UI/Box.yaml:8: ItemConfig has no row 90012",
                            "UI/Box.yaml:2: ToolsBox: _right names no wheel, so the box can never "
                            "open"));
}

TEST_F(TableBuilder, ASluiceGateOfTooFewAnswersAndNoGateIsRefusedLineByLine) {
    engine::RegisterEngineTypes(Types());
    game::RegisterGameTypes(Types());
    WriteSource("SceneEventDefineConfig.csv", "id,name\n1,Dry");
    // A '.' names the object itself, so the gate finds its UINavigation beside it. The one
    // animator M may fill all four places; the faults are the lack of a fourth answer, the absent
    // _finish and the event 99.
    WriteResource("UI/Sluice.yaml", R"(components:
  - UINavigation: {_manualControl: true}
  - S03_SluiceGate:
      _buttons: [L0, L1]
      pwd: ["1,2", "2,1", "3,3"]
      _navigation: .
      _animators: [M, M, M, M]
      _anis: [M, M, M, M]
      _btnState: [1, 1]
      _successEvent: 99
children:
  - {name: L0, components: [NavigationButton]}
  - {name: L1, components: [NavigationButton]}
  - {name: M, components: [Animator]}
)");
    EXPECT_THAT(Pack(), UnorderedElementsAre(
                            "UI/Sluice.yaml:10: SceneEventDefineConfig has no row 99",
                            "UI/Sluice.yaml:3: S03_SluiceGate: pwd needs 4 answers, one for each "
                            "stage, has 3",
                            "UI/Sluice.yaml:3: S03_SluiceGate: _finish is not set"));
}

TEST_F(TableBuilder, TheOfficeLocksRefuseTemplatesThatCouldNeverWork) {
    engine::RegisterEngineTypes(Types());
    game::RegisterGameTypes(Types());
    std::string tiles;
    // Makes twenty blocks with the ids 0 to 19, so block 70 of the password cannot exist. A comma
    // goes before each one but the first.
    for (int id = 0; id < 20; ++id) {
        tiles += fmt::format("{}{{_id: {}}}", id == 0 ? "" : ", ", id);
    }
    // Six arrows of seven, a code tile that is not there, and rows that run upwards.
    WriteResource("UI/Box.yaml", fmt::format(R"(components:
  - MagicBox:
      _datas: [{}]
      _password: [4, 9, 2, 70]
      _parent: .
      _startPos: [-192, -256]
      _gridSize: [120, 120]
      _space: [8, 8]
      _vBtn1: A
      _vBtn2: A
      _vBtn3: A
      _vBtn4: A
      _hBtn1: A
      _hBtn2: A
children:
  - {{name: A, components: [NavAniButton]}}
)",
                                             tiles));
    // The quotes keep '10', '1' and '12' as text. Key 12 gets only the message about its name, and
    // not one about a glyph too.
    WriteResource("UI/Phone.yaml", R"(components:
  - S04_Phone:
      _datas: [{_pwd: '10'}]
      _nums: [., .]
      _btns: ['1', '12']
  - UiImage
children:
  - {name: '1', components: [S04_PhoneBtn]}
  - {name: '12', components: [S04_PhoneBtn]}
)");
    // With no symbols given and no children under '.', each row counts 0 and 0 against the 5
    // numbers of its Conversion list. Those of the third row are enough in count, but lack the 16.
    WriteResource("UI/Torch.yaml", R"(components:
  - S04_Torch:
      _nav: .
      _ButtonParents: [., ., .]
      Conversion1: [1, 2, 3, 4, 5]
      Conversion2: [6, 7, 8, 9, 10]
      Conversion3: [12, 13, 14, 15, 15]
  - UINavigation
)");
    EXPECT_THAT(
        Pack(),
        UnorderedElementsAre(
            "UI/Box.yaml:2: MagicBox: _password names block 70, which the box lacks",
            "UI/Box.yaml:2: MagicBox: _hBtn3 is not set",
            "UI/Box.yaml:2: MagicBox: rows must run downwards with y -324 between the bottom row "
            "and the cell below it",
            "UI/Phone.yaml:2: S04_Phone: _nums needs 3 display slots, has 2",
            "UI/Phone.yaml:2: S04_Phone: number \"10\" is not of 3 characters, so it is never "
            "dialled",
            "UI/Phone.yaml:2: S04_Phone: key \"1\" has no glyph of that name in _sprites",
            "UI/Phone.yaml:2: S04_Phone: key \"12\" must be named by the one character that it "
            "dials",
            "UI/Torch.yaml:2: S04_Torch: row 1 needs 5 symbols, buttons and numbers; has 0, 0 and "
            "5",
            "UI/Torch.yaml:2: S04_Torch: row 2 needs 5 symbols, buttons and numbers; has 0, 0 and "
            "5",
            "UI/Torch.yaml:2: S04_Torch: row 3 needs 5 symbols, buttons and numbers; has 0, 0 and "
            "5",
            "UI/Torch.yaml:2: S04_Torch: row 3 has no symbol numbered 16, so the right torch never "
            "lights"));
}

}  // namespace
}  // namespace pack
