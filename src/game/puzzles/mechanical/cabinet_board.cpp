#include "game/puzzles/mechanical/cabinet_board.h"

#include <cmath>
#include <utility>
#include <vector>

namespace game {

namespace {

constexpr int kLast = CabinetBoard::kSize - 1;

bool Inside(int row, int column) {
    return row >= 0 && row < CabinetBoard::kSize && column >= 0 && column < CabinetBoard::kSize;
}

float Distance(CabinetBoard::Cell a, CabinetBoard::Cell b) {
    return std::hypot(static_cast<float>(a.row - b.row), static_cast<float>(a.column - b.column));
}

}  // namespace

CabinetBoard::CabinetBoard() : _cells{{{1, 2, 2, 2}, {3, 3, 0, 4}, {5, 0, 7, 0}, {6, 6, 7, 0}}} {}

int CabinetBoard::At(int row, int column) const {
    return Inside(row, column) ? _cells[row][column] : 0;
}

CabinetBoard::Cell CabinetBoard::FirstCell(int code) const {
    for (int row = 0; row < kSize; ++row) {
        for (int column = 0; column < kSize; ++column) {
            if (code != 0 && _cells[row][column] == code) {
                return {row, column};
            }
        }
    }
    return {};
}

std::array<std::array<int, 3>, 3> CabinetBoard::ShapeGrid(int code) const {
    std::array<std::array<int, 3>, 3> grid{};
    for (auto& row : grid) {
        row.fill(-1);
    }
    const Cell first = FirstCell(code);
    if (first.row < 0) {
        return grid;
    }
    const auto [r, c] = first;
    grid[0][0] = r * 10 + c;
    // Only a first cell from which the run could still fit is followed a second step.
    if (At(r + 1, c) == code) {
        grid[1][0] = 0;
        if (r <= 1 && At(r + 2, c) == code) {
            grid[2][0] = 0;
        }
    }
    if (At(r, c + 1) == code) {
        grid[0][1] = 0;
        if (c <= 1 && At(r, c + 2) == code) {
            grid[0][2] = 0;
        }
    }
    return grid;
}

CabinetBoard::Shape CabinetBoard::ShapeOf(int code) const {
    const auto grid = ShapeGrid(code);
    if (grid[0][0] < 0) {
        return Shape::None;
    }
    if (grid[0][1] == 0) {
        return grid[0][2] == 0 ? Shape::Three : Shape::Pair;
    }
    return grid[1][0] == 0 ? Shape::Tall : Shape::Single;
}

bool CabinetBoard::CanSlide(int code, Direction direction) const {
    const Shape shape = ShapeOf(code);
    if (shape == Shape::None) {
        return false;
    }
    const auto [r, c] = FirstCell(code);
    const auto empty = [this](int row, int column) {
        return Inside(row, column) && _cells[row][column] == 0;
    };
    switch (direction) {
        case Direction::left:
            if (c == 0) {
                return false;
            }
            return shape == Shape::Tall ? empty(r, c - 1) && empty(r + 1, c - 1) : empty(r, c - 1);
        case Direction::right:
            switch (shape) {
                case Shape::Tall:
                    return c < 3 && empty(r, c + 1) && empty(r + 1, c + 1);
                case Shape::Single:
                    return c < 3 && empty(r, c + 1);
                case Shape::Pair:
                    return c < 2 && empty(r, c + 2);
                case Shape::Three:
                    return c < 1 && empty(r, c + 3);
                case Shape::None:
                    return false;
            }
            return false;
        case Direction::up:
            if (r == 0) {
                return false;
            }
            switch (shape) {
                case Shape::Three:
                    return empty(r - 1, c) && empty(r - 1, c + 1) && empty(r - 1, c + 2);
                case Shape::Pair:
                    return empty(r - 1, c) && empty(r - 1, c + 1);
                default:
                    return empty(r - 1, c);
            }
        case Direction::down:
            switch (shape) {
                case Shape::Tall:
                    return r < 2 && empty(r + 2, c);
                case Shape::Single:
                    return r < 3 && empty(r + 1, c);
                case Shape::Pair:
                    return r < 3 && empty(r + 1, c) && empty(r + 1, c + 1);
                case Shape::Three:
                    return r < 3 && empty(r + 1, c) && empty(r + 1, c + 1) && empty(r + 1, c + 2);
                case Shape::None:
                    return false;
            }
            return false;
        case Direction::next:
            return false;
    }
    return false;
}

bool CabinetBoard::Slide(int code, Direction direction) {
    if (!CanSlide(code, direction)) {
        return false;
    }
    const int dr = direction == Direction::up ? -1 : direction == Direction::down ? 1 : 0;
    const int dc = direction == Direction::left ? -1 : direction == Direction::right ? 1 : 0;
    std::vector<Cell> covered;
    for (int row = 0; row < kSize; ++row) {
        for (int column = 0; column < kSize; ++column) {
            if (_cells[row][column] == code) {
                covered.push_back({row, column});
                _cells[row][column] = 0;
            }
        }
    }
    for (const Cell cell : covered) {
        _cells[cell.row + dr][cell.column + dc] = code;
    }
    return true;
}

int CabinetBoard::SideOf(int row, int column) const {
    if (At(row, column) == 0) {
        return -1;
    }
    static constexpr std::array<int, kSize> kLeftColumns = {2, 1, 3, 2};
    return column < kLeftColumns[row] ? 1 : 0;
}

bool CabinetBoard::IsOpen() const {
    static constexpr std::array<std::pair<Cell, Cell>, 8> kAcrossSeam = {{
        {{0, 1}, {0, 2}},
        {{1, 0}, {1, 1}},
        {{2, 2}, {2, 3}},
        {{3, 1}, {3, 2}},
        {{0, 1}, {1, 1}},
        {{1, 1}, {2, 1}},
        {{1, 2}, {2, 2}},
        {{2, 2}, {3, 2}},
    }};
    for (const auto& [a, b] : kAcrossSeam) {
        const int code = _cells[a.row][a.column];
        if (code != 0 && code == _cells[b.row][b.column]) {
            return false;
        }
    }
    return true;
}

int CabinetBoard::FirstBlock() const {
    for (const auto& row : _cells) {
        for (const int code : row) {
            if (code != 0) {
                return code;
            }
        }
    }
    return 0;
}

int CabinetBoard::FindNextFocus(int code, Direction direction) const {
    if (code == 0) {
        return FirstBlock();
    }
    Cell from = FirstCell(code);
    if (from.row < 0) {
        return 0;
    }
    // The run of three is aimed from its middle.
    if (code == kLongBlock) {
        from.column += 1;
    }
    switch (direction) {
        case Direction::left:
            return FindLeft(from, code);
        case Direction::right:
            return FindRight(from, code);
        case Direction::up:
            return FindUp(from);
        case Direction::down:
            return FindDown(from);
        case Direction::next:
            return FindNext(from, code);
    }
    return 0;
}

namespace {

/// The block in the listed cell nearest to `from`; an earlier cell wins a tie. 0 for none.
int Nearest(const CabinetBoard& board, CabinetBoard::Cell from,
            const std::vector<CabinetBoard::Cell>& cells) {
    int found = 0;
    float best = 0.0f;
    for (const CabinetBoard::Cell cell : cells) {
        const int code = board.At(cell.row, cell.column);
        if (code == 0) {
            continue;
        }
        const float distance = Distance(cell, from);
        if (found == 0 || distance < best) {
            found = code;
            best = distance;
        }
    }
    return found;
}

/// The first block other than `code` along the row, from `first` to `last` either way.
int ScanRow(const CabinetBoard& board, int row, int first, int last, int code) {
    const int step = first <= last ? 1 : -1;
    for (int column = first; Inside(row, column) && column != last + step; column += step) {
        const int found = board.At(row, column);
        if (found != 0 && found != code) {
            return found;
        }
    }
    return 0;
}

std::vector<CabinetBoard::Cell> Row(int row) {
    std::vector<CabinetBoard::Cell> cells;
    for (int column = 0; column < CabinetBoard::kSize; ++column) {
        cells.push_back({row, column});
    }
    return cells;
}

}  // namespace

int CabinetBoard::FindLeft(Cell from, int code) const {
    const auto [row, column] = from;
    const int start = column == 0 ? kLast : column;
    if (const int found = ScanRow(*this, row, start, 0, code)) {
        return found;
    }
    if (row < kLast && At(row, start) == At(row + 1, start)) {
        if (const int found = ScanRow(*this, row + 1, start - 1, 0, code)) {
            return found;
        }
    }
    std::vector<Cell> cells;
    const int nearest = start - (code == kLongBlock ? 2 : 1);
    for (int r = 0; r < kSize; ++r) {
        for (int c = nearest; c >= 0; --c) {
            cells.push_back({r, c});
        }
    }
    return Nearest(*this, from, cells);
}

int CabinetBoard::FindRight(Cell from, int code) const {
    const auto [row, column] = from;
    const bool wide = code == kLongBlock || code == 3;
    const int edge = column == kLast ? -1 : column;
    const int start = edge == 2 && wide ? 0 : edge + 1;
    if (const int found = ScanRow(*this, row, start, kLast, code)) {
        return found;
    }
    if (row < kLast && At(row, column) == At(row + 1, column)) {
        if (const int found = ScanRow(*this, row + 1, column + 1, kLast, code)) {
            return found;
        }
        if (column == kLast) {
            if (const int found = ScanRow(*this, row + 1, 0, kLast, code)) {
                return found;
            }
        }
    }
    std::vector<Cell> cells;
    const int nearest = wide ? start + 1 : edge + 1;
    for (int r = 0; r < kSize; ++r) {
        for (int c = nearest; c < kSize; ++c) {
            cells.push_back({r, c});
        }
    }
    return Nearest(*this, from, cells);
}

int CabinetBoard::FindUp(Cell from) const {
    const auto [row, column] = from;
    const int above = row == 0 ? kLast : row - 1;
    if (const int found = At(above, column)) {
        return found;
    }
    if (const int found = Nearest(*this, from, Row(above))) {
        return found;
    }
    if (row > 0) {
        std::vector<Cell> cells;
        for (int r = 0; r < row; ++r) {
            for (const Cell cell : Row(r)) {
                cells.push_back(cell);
            }
        }
        return Nearest(*this, from, cells);
    }
    return 0;
}

int CabinetBoard::FindDown(Cell from) const {
    const auto [row, column] = from;
    // The tall block is left from its lower cell.
    const int bottom = At(row, column) == kTallBlock ? row + 1 : row;
    const int below = bottom == kLast ? 0 : bottom + 1;
    if (const int found = At(below, column)) {
        return found;
    }
    if (const int found = Nearest(*this, from, Row(below))) {
        return found;
    }
    if (bottom < kLast) {
        std::vector<Cell> cells;
        for (int r = kLast; r > bottom; --r) {
            for (const Cell cell : Row(r)) {
                cells.push_back(cell);
            }
        }
        return Nearest(*this, from, cells);
    }
    return 0;
}

int CabinetBoard::FindNext(Cell from, int code) const {
    const auto fits = [this, code](int row, int column) {
        const int found = At(row, column);
        return found != 0 && found != code && (row == 0 || At(row - 1, column) != found);
    };
    for (int index = from.row * kSize + from.column; index < kSize * kSize; ++index) {
        if (fits(index / kSize, index % kSize)) {
            return At(index / kSize, index % kSize);
        }
    }
    for (int index = 0; index < kSize * kSize; ++index) {
        if (fits(index / kSize, index % kSize)) {
            return At(index / kSize, index % kSize);
        }
    }
    return 0;
}

std::string CabinetBoard::ToString() const {
    std::string text;
    for (const auto& row : _cells) {
        for (int column = 0; column < kSize; ++column) {
            text += std::to_string(row[column]);
            text += column == kLast ? '\n' : ' ';
        }
    }
    return text;
}

}  // namespace game
