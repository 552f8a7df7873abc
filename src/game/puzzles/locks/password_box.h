#pragma once

#include <vector>

#include "engine/assets/asset.h"
#include "game/data/configs/row_id.h"
#include "game/puzzles/kit/puzzle_ending.h"
#include "game/puzzles/little_game_panel.h"

namespace engine {
class Animator;
class RectTransform;
class SceneObject;
class Sprite;
class Transform;
class UiImage;
}  // namespace engine

namespace game {

struct DialogueConfig;
struct ItemConfig;
class KeyButton;
class NavigationButton;
class UINavigation;

/// A box of ten digit tiles on two tracks that cross: a row that slides with wrap-around and a
/// clock wheel that turns in eighths of a half turn. The tile on the crossing goes with whichever
/// track moves next. When the row reads the box's word, the wheel's digits become the clock's
/// code and the box asks for its key; the key opens it.
///
/// A tile is named "Btn_" and its digit, and keeps the digit in the z of its local scale too,
/// which a flat panel does not show.
class PasswordBox final : public LittleGamePanel {
public:
    /// The key is turned in the box, and the box opens what its own list says.
    static constexpr PuzzleEnding kEnding = PuzzleEnding::OwnList;

    /// The stages of the common state.
    static constexpr int kArranging = 0;
    static constexpr int kAwaitingKey = 1;
    static constexpr int kKeyUsed = 2;
    /// The global state that keeps the clock's code.
    static constexpr int kClockCodeState = 99999001;
    /// The row's word, from the left.
    static constexpr std::string_view kRowWord[] = {"Btn_6", "Btn_0", "Btn_8", "Btn_2"};
    /// Between two row tiles, in the row's space; and one row step, in the world.
    static constexpr float kRowSpacing = 170.0f;
    static constexpr float kRowStep = 0.3145f;
    /// One wheel step, in degrees.
    static constexpr float kWheelStep = 22.5f;
    /// A wheel tile above this, in the wheel's space, is out of the clock's view.
    static constexpr float kClockTop = 300.0f;
    static constexpr int kTiles = 10;

    static void Describe(engine::Type<PasswordBox>& type);

    void Close(bool useAnimation) override;

    engine::Routine ToMovePassword(bool IsRight);
    engine::Routine ToRotatePassword(bool IsRight);
    void CheckSuccess();
    engine::Routine Success();
    engine::Routine Usekey();

    const std::vector<engine::Ref<engine::RectTransform>>& Row() const { return MovePassword; }
    const std::vector<engine::Ref<engine::RectTransform>>& Wheel() const {
        return RotationPassword;
    }

protected:
    void OnCreate() override;
    void OnLoaded() override;
    void Update() override;

private:
    using Tile = engine::Ref<engine::RectTransform>;

    bool OnKey(const KeyEventData& key);
    void OnArrow(bool move, bool isRight);
    void StartUsekey();
    /// The shared tile joins the row when the row holds four or fewer.
    void RowTakesShared();
    void WheelTakesShared();
    static void MoveTile(std::vector<Tile>& from, std::vector<Tile>& to, std::size_t index,
                         engine::Transform& parent);
    /// The clock's code as the wheel shows it now.
    int ReadClockCode();
    void ShowClockCode(int code);
    static void StartDialogue(int id);
    engine::Routine WaitNoDialogue();
    engine::Routine PickKey(std::shared_ptr<std::pair<bool, int>> answer);
    void SetTips(bool shown);
    std::vector<std::string> FindMistakes() const;

    std::vector<Tile> RotationPassword;
    std::vector<Tile> MovePassword;
    engine::Ref<engine::SceneObject> Mask;
    engine::Ref<engine::Transform> RotationCenter;
    engine::Ref<engine::Transform> MoveCenter;
    float RotateTime = 1.0f;
    float MoveTime = 1.0f;
    engine::Ref<engine::Animator> clockAnim;
    engine::Ref<NavigationButton> RightButton;
    engine::Ref<NavigationButton> LeftButton;
    engine::Ref<NavigationButton> UpButton;
    engine::Ref<NavigationButton> DownButton;
    engine::Ref<engine::Transform> DownPosition;
    ActionList changeStateAction;
    RowId<ItemConfig> _checkID;
    RowId<DialogueConfig> _NotHaveDialog;
    RowId<DialogueConfig> _HaveDialog;
    RowId<DialogueConfig> _errorDialog;
    engine::Ref<engine::Animator> KeyAnim;
    engine::Ref<KeyButton> Tips;
    engine::Ref<NavigationButton> clockNav;
    engine::Ref<NavigationButton> clockNav2;
    engine::Ref<engine::UiImage> L1;
    engine::Ref<engine::UiImage> L2;
    engine::Ref<engine::UiImage> L4;
    engine::Ref<engine::UiImage> L5;
    engine::Ref<engine::Transform> ImageDeck;
    std::vector<engine::Asset<engine::Sprite>> Icon;
    engine::Ref<UINavigation> _uinav;

    bool InClose = false;
};

}  // namespace game
