#include "game/puzzles/evidence/observe_panel.h"

#include "game/ui/panels/game_ui.h"
#include "game/ui/panels/pop_ui.h"
#include "game_support/puzzle_test.h"

namespace game {
namespace {

constexpr int kPicture = 9506;

/// Stands in for a talk's panel.
struct TalkCover final : PopUI {};

class ObservePanelTest : public PuzzleTest {
protected:
    ObservePanelTest() {
        Types().Add<TalkCover>();
        WriteResource("UI/DialogueSkins/DialoguePanel.yaml", "components: [TalkCover]");
        WritePuzzle(kPicture, "Picture", R"(
components:
  - RectTransform: {anchors: Stretch}
  - GbserveLittleGame: {}
)");
        StartPuzzles();
    }
};

TEST_F(ObservePanelTest, EscClosesItButNeverOverATalk) {
    const auto picture = Open<GbserveLittleGame>(kPicture);
    GameUI::Show(GbserveLittleGame::kDialoguePanel);
    RunSeconds(0.5f);
    PressKey(engine::Key::Escape, 1.0f);
    EXPECT_TRUE(picture->Owner().IsActiveInHierarchy());

    GameUI::Destroy(GbserveLittleGame::kDialoguePanel);
    RunSeconds(0.5f);
    PressKey(engine::Key::Escape, 1.0f);
    EXPECT_FALSE(picture && picture->Owner().IsActiveInHierarchy());
}

}  // namespace
}  // namespace game
