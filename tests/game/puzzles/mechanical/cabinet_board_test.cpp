#include "game/puzzles/mechanical/cabinet_board.h"

#include <array>
#include <map>
#include <optional>
#include <queue>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace game {
namespace {

using Direction = CabinetBoard::Direction;
using Grid = CabinetBoard::Grid;

constexpr std::array kSlides = {Direction::left, Direction::right, Direction::up, Direction::down};

struct Slide {
    int code;
    Direction direction;
};

/// The fewest single slides that open the cabinet from `start`, by a breadth-first search over
/// every board that the slides reach. Empty when the doors can never open.
std::optional<std::vector<Slide>> ShortestOpening(const CabinetBoard& start) {
    std::map<Grid, std::pair<Grid, Slide>> cameFrom;
    std::queue<CabinetBoard> open;
    cameFrom.emplace(start.Cells(), std::pair{start.Cells(), Slide{0, Direction::next}});
    open.push(start);
    while (!open.empty()) {
        const CabinetBoard board = open.front();
        open.pop();
        if (board.IsOpen()) {
            std::vector<Slide> slides;
            for (Grid at = board.Cells(); at != start.Cells(); at = cameFrom.at(at).first) {
                slides.insert(slides.begin(), cameFrom.at(at).second);
            }
            return slides;
        }
        for (int code = 1; code <= CabinetBoard::kBlocks; ++code) {
            for (const Direction direction : kSlides) {
                CabinetBoard next = board;
                if (next.Slide(code, direction) &&
                    cameFrom.emplace(next.Cells(), std::pair{board.Cells(), Slide{code, direction}})
                        .second) {
                    open.push(next);
                }
            }
        }
    }
    return std::nullopt;
}

TEST(CabinetBoardTest, ReadsTheShapesOfTheClosedCabinet) {
    const CabinetBoard board;
    using Shape = CabinetBoard::Shape;
    const std::array<Shape, 8> shapes = {Shape::None,   Shape::Single, Shape::Three, Shape::Pair,
                                         Shape::Single, Shape::Single, Shape::Pair,  Shape::Tall};
    for (int code = 0; code <= CabinetBoard::kBlocks; ++code) {
        EXPECT_EQ(board.ShapeOf(code), shapes[static_cast<std::size_t>(code)]) << "block " << code;
    }
    EXPECT_EQ(board.ShapeGrid(7)[0][0], 22);
    EXPECT_EQ(board.ShapeGrid(7)[1][0], 0);
    EXPECT_EQ(board.ShapeGrid(7)[2][0], -1);
    EXPECT_EQ(board.ShapeGrid(2)[0][0], 1);
    EXPECT_EQ(board.ShapeGrid(2)[0][2], 0);
}

TEST(CabinetBoardTest, SlidesIntoEmptyCellsOnlyAndLeavesTheBoardWhenRefused) {
    struct Case {
        int code;
        Direction direction;
        bool slides;
    };
    // Against the frame, against another block, and into a gap too narrow for the shape.
    const Case cases[] = {
        {1, Direction::left, false}, {1, Direction::up, false},   {2, Direction::right, false},
        {2, Direction::down, false}, {3, Direction::right, true}, {4, Direction::down, true},
        {4, Direction::left, true},  {5, Direction::right, true}, {7, Direction::right, true},
        {7, Direction::down, false}, {7, Direction::up, true},    {6, Direction::right, false},
        {3, Direction::down, false}, {5, Direction::down, false},
    };
    for (const Case& c : cases) {
        CabinetBoard board;
        const Grid before = board.Cells();
        EXPECT_EQ(board.CanSlide(c.code, c.direction), c.slides)
            << "block " << c.code << " way " << static_cast<int>(c.direction);
        EXPECT_EQ(board.Slide(c.code, c.direction), c.slides);
        if (!c.slides) {
            EXPECT_EQ(board.Cells(), before);
        }
    }
    CabinetBoard board;
    ASSERT_TRUE(board.Slide(7, Direction::right));
    EXPECT_EQ(board.ToString(), "1 2 2 2\n3 3 0 4\n5 0 0 7\n6 6 0 7\n");
    ASSERT_TRUE(board.Slide(6, Direction::right));
    EXPECT_EQ(board.ToString(), "1 2 2 2\n3 3 0 4\n5 0 0 7\n0 6 6 7\n");
}

TEST(CabinetBoardTest, OpensOnlyWhenNoBlockStraddlesTheSeam) {
    EXPECT_FALSE(CabinetBoard().IsOpen());
    // Every block kept to one door.
    const CabinetBoard open(Grid{{{1, 4, 0, 0}, {5, 0, 3, 3}, {2, 2, 2, 7}, {6, 6, 0, 7}}});
    EXPECT_TRUE(open.IsOpen());
    // The seam steps under row 2: its third cell is the left door's, the one below the right's.
    const CabinetBoard across(Grid{{{1, 4, 0, 0}, {5, 0, 3, 3}, {6, 6, 7, 0}, {0, 0, 7, 0}}});
    EXPECT_FALSE(across.IsOpen());
    const CabinetBoard straddling(Grid{{{1, 4, 4, 0}, {5, 0, 3, 3}, {2, 2, 2, 7}, {6, 6, 0, 7}}});
    EXPECT_FALSE(straddling.IsOpen());
    EXPECT_EQ(open.SideOf(2, 2), 1);
    EXPECT_EQ(open.SideOf(1, 2), 0);
    EXPECT_EQ(open.SideOf(0, 3), -1);
}

TEST(CabinetBoardTest, TheClosedCabinetCanBeOpened) {
    const auto slides = ShortestOpening(CabinetBoard());
    ASSERT_TRUE(slides.has_value());
    // The route that a play of the cabinet enters, block by block; a change to the layout or to
    // the slide rule shows here first.
    CabinetBoard board;
    std::string route;
    for (const Slide& slide : *slides) {
        ASSERT_TRUE(board.Slide(slide.code, slide.direction));
        route += std::to_string(slide.code) + "LRUD"[static_cast<int>(slide.direction)] + ' ';
    }
    EXPECT_TRUE(board.IsOpen());
    EXPECT_EQ(route, "3R 7R 3D 4L 4L 4L 2D ");
    EXPECT_EQ(board.ToString(), "1 0 0 0\n4 2 2 2\n5 3 3 7\n6 6 0 7\n");
}

TEST(CabinetBoardTest, FocusSearchFavoursTheRowAndWraps) {
    const CabinetBoard board;
    struct Case {
        int from;
        Direction direction;
        int to;
    };
    const Case cases[] = {
        {0, Direction::right, 1},  // nothing focused: the first block in reading order
        {1, Direction::right, 2}, {2, Direction::left, 1}, {4, Direction::left, 3},
        {1, Direction::left, 2},  // column 0 wraps to the row's rightmost other block
        {1, Direction::up, 6},    // row 0 wraps to row 3
        {6, Direction::down, 1},  // and row 3 to row 0
        {5, Direction::right, 7}, {7, Direction::down, 2}, {7, Direction::up, 3},
        {4, Direction::down, 7},  {2, Direction::down, 3}, {1, Direction::next, 2},
        {2, Direction::next, 3},  {5, Direction::next, 7}, {7, Direction::next, 6},
        {6, Direction::next, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(board.FindNextFocus(c.from, c.direction), c.to)
            << "from " << c.from << " way " << static_cast<int>(c.direction);
    }
}

}  // namespace
}  // namespace game
