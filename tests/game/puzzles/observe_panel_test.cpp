#include "game/puzzles/evidence/observe_panel.h"

#include "engine/ui/controls/scroll_view.h"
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
        // The type has to be known before a template that names it is loaded.
        Types().Add<TalkCover>();
        WriteResource("UI/DialogueSkins/DialoguePanel.yaml", "components: [TalkCover]");
        // The picture is 2400 wide in a window of 800, so there are 1600 pixels to pan across.
        WritePuzzle(kPicture, "Picture", R"(
components:
  - RectTransform: {anchors: Stretch}
  - GbserveLittleGame: {_scrollRect: View}
children:
  - name: View
    components:
      - RectTransform: {size: [800, 400]}
      - ScrollView: {viewport: Window, content: Window/Picture, horizontal: true}
      - KeyScroll: {_speed: 0.5}
    children:
      - name: Window
        components: [RectTransform: {anchors: Stretch}, RectMask, UiImage: {alpha: 0}]
        children:
          - {name: Picture, components: [RectTransform: {anchors: TopLeft, pivot: [0, 1], size: [2400, 1200]}, UiImage]}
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

    // With the talk gone the same key closes the picture, which shows that the talk alone was
    // holding it.
    GameUI::Destroy(GbserveLittleGame::kDialoguePanel);
    RunSeconds(0.5f);
    PressKey(engine::Key::Escape, 1.0f);
    EXPECT_FALSE(picture && picture->Owner().IsActiveInHierarchy());
}

TEST_F(ObservePanelTest, AHeldDirectionPansThePictureUntilItIsLetGoOrReachesTheEdge) {
    const auto picture = Open<GbserveLittleGame>(kPicture);
    auto& view = Part<engine::ScrollView>(*picture, "View");
    const engine::Vec2 start = view.Position();
    Press(KeyType::Move, {1.0f, 0.0f}, KeyState::Down);
    RunSeconds(0.5f);
    const float moved = view.Position().x;
    // The position is a share of the way, not pixels: a speed of 0.5 for 0.5 seconds gives 0.25.
    // The tolerance allows for a few frames either way.
    EXPECT_NEAR(moved - start.x, 0.25f, 0.05f);
    EXPECT_FLOAT_EQ(view.Position().y, start.y);
    Press(KeyType::Move, {}, KeyState::Up);
    RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(view.Position().x, moved);

    Press(KeyType::Move, {1.0f, 0.0f}, KeyState::Down);
    // Three seconds at 0.5 would add 1.5, more than the whole way, so the position must stop at 1.
    RunSeconds(3.0f);
    EXPECT_NEAR(view.Position().x, 1.0f, 1e-4f);
}

}  // namespace
}  // namespace game
