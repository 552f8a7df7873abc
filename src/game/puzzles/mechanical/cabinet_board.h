#pragma once

#include <array>
#include <string>

namespace game {

/// The rules of the sliding-block cabinet, apart from its panel: a 4 x 4 board of cells covered by
/// seven blocks, and a zig-zag seam between the two doors that no block may straddle when the
/// cabinet opens. A cell holds 0 when empty, else the code (1 to 7) of the block on it.
class CabinetBoard {
public:
    static constexpr int kSize = 4;
    static constexpr int kBlocks = 7;
    /// The one vertical pair of the layout, which the focus search steps over when going down.
    static constexpr int kTallBlock = 7;
    /// The one run of three, whose focus is read from its second cell.
    static constexpr int kLongBlock = 2;

    enum class Direction { left = 0, right = 1, up = 2, down = 3, next = 4 };

    /// Block shapes, numbered as the block templates are listed.
    enum class Shape { None = 0, Single = 1, Pair = 2, Three = 3, Tall = 4 };

    struct Cell {
        int row = -1;
        int column = -1;
        bool operator==(const Cell&) const = default;
    };

    using Grid = std::array<std::array<int, kSize>, kSize>;

    /// The cabinet as it is closed up, before any slide.
    CabinetBoard();
    explicit CabinetBoard(const Grid& cells) : _cells(cells) {}

    const Grid& Cells() const { return _cells; }
    int At(int row, int column) const;

    /// The block's first cell in reading order, or {-1, -1} when no cell holds it.
    Cell FirstCell(int code) const;
    /// Its shape, read from the cells right of and below its first one.
    Shape ShapeOf(int code) const;
    /// The shape grid of the block: [0][0] holds its first cell as row x 10 + column, and the
    /// cells that it covers to the right and below hold 0; the rest -1.
    std::array<std::array<int, 3>, 3> ShapeGrid(int code) const;

    /// Whether the block can slide one cell that way.
    bool CanSlide(int code, Direction direction) const;
    /// Slides the block one cell that way when it can. True when it moved.
    bool Slide(int code, Direction direction);

    /// True when no block lies on both sides of the seam, so that the doors can open.
    bool IsOpen() const;
    /// 1 for a cell of the left door, 0 for the right, -1 for an empty cell.
    int SideOf(int row, int column) const;

    /// The block that the focus moves to from `code` that way (0 for no focused block), or 0 when
    /// the focus stays. The search favours the block's row, and wraps around the board's edges.
    int FindNextFocus(int code, Direction direction) const;

    /// One line for each row, as "1 2 2 2".
    std::string ToString() const;

private:
    int FindLeft(Cell from, int code) const;
    int FindRight(Cell from, int code) const;
    int FindUp(Cell from) const;
    int FindDown(Cell from) const;
    int FindNext(Cell from, int code) const;
    int FirstBlock() const;

    Grid _cells;
};

}  // namespace game
