#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/math/vector.h"
#include "engine/object/ref.h"
#include "engine/object/routine.h"
#include "engine/object/scope_exit.h"
#include "game/puzzles/kit/puzzle_ending.h"
#include "game/puzzles/little_game_panel.h"

namespace engine {
class RectTransform;
class SceneObject;
class Sprite;
}  // namespace engine

namespace game {

class NavAniButton;
class UINavigation;

/// A box of picture blocks, four columns by five rows. A column rolls down by a cell, its bottom
/// block coming round to the top; one of the three middle rows rolls left, its first block
/// coming round to the end. The box opens when the middle row shows the code, left to right.
/// Every new box starts from the blocks' authored order.
class MagicBox final : public LittleGamePanel {
public:
    /// The box plays its own opening, then goes at once so that the level's answer plays
    /// with nothing over it.
    static constexpr PuzzleEnding kEnding = PuzzleEnding::CloseThenSuccess;

    static constexpr int kColumns = 4;
    static constexpr int kRows = 5;
    /// The row that must show the code.
    static constexpr int kCodeRow = 2;
    /// A block of the bottom row that slides down to this anchored y comes round to the top.
    static constexpr float kWrapY = -324.0f;

    /// One block: its picture and its id, and the image that shows it.
    struct Data {
        static void Describe(engine::Type<Data>& type);

        engine::Asset<engine::Sprite> _sprite;
        int _id = 0;
        engine::Ref<engine::RectTransform> Instance;
    };

    static void Describe(engine::Type<MagicBox>& type);

    /// A new block with the next id, for whoever lays out the box.
    void Add();

    engine::Routine VerticalRoll(int x);
    engine::Routine HorizontalRoll(int y);
    /// Puts every block's image at its cell.
    void RefreshView();

    /// The id of the block at a cell now, or 0 off the grid.
    int BlockAt(int column, int row) const;
    bool IsPlaying() const { return _isPlaying; }

protected:
    void OnCreate() override;
    void OnLoaded() override;

private:
    engine::RectTransform& CreateObject(const Data& data);
    engine::Vec2 CellPosition(int column, int row) const;
    Data& Block(int column, int row);
    /// Marks a move as under way, and gives the player's close back when it ends. A move that
    /// dies midway (its panel hidden by a scene action) leaves its blocks at their cells.
    engine::ScopeExit BeginMove();
    engine::Routine WatchWrap(engine::Ref<engine::RectTransform> bottom);
    engine::Routine Slide(std::vector<engine::Ref<engine::RectTransform>> images,
                          engine::Vec2 step);
    engine::Routine SnapAll();
    engine::Routine CheckSuccess();
    std::vector<std::string> FindMistakes() const;

    std::vector<Data> _datas;
    int _id = 0;
    std::vector<int> _password;
    engine::Ref<engine::SceneObject> _parent;
    std::array<std::array<Data, kRows>, kColumns> _blocks{};
    engine::Vec2 _startPos{};
    engine::Vec2 _gridSize{};
    engine::Vec2 _space{};
    std::string _moveSound_V;
    std::string _moveSound_H;
    engine::Ref<NavAniButton> _hBtn1;
    engine::Ref<NavAniButton> _hBtn2;
    engine::Ref<NavAniButton> _hBtn3;
    engine::Ref<NavAniButton> _vBtn1;
    engine::Ref<NavAniButton> _vBtn2;
    engine::Ref<NavAniButton> _vBtn3;
    engine::Ref<NavAniButton> _vBtn4;
    bool _isPlaying = false;
    engine::Ref<engine::RectTransform>
        _spare;  ///< The second image of a rolling row's first block.
    engine::Ref<UINavigation> _navigation;
};

}  // namespace game
