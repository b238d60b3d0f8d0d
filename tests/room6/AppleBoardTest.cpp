// The apple puzzle's board without pictures: the starting board, which cell a press lands in,
// the rules of a press, when the sides count as swapped, and the shortest solution.
#include <gtest/gtest.h>

#include "rooms/room6/AppleBoard.h"

using namespace travelume;
using Outcome = AppleBoard::Outcome;

namespace {

constexpr int W = AppleBoard::kWall, F = AppleBoard::kFree;

TEST(AppleBoard, StartsWithApplesLeftPearsRightAndAPlusShapedGap) {
    const int expected[3][7] = {{1, 2, W, F, W, 7, 8}, {3, 4, F, F, F, 9, 10}, {5, 6, W, F, W, 11, 12}};
    AppleBoard b;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 7; ++c) EXPECT_EQ(b.at({c, r}), expected[r][c]) << c << "," << r;
    EXPECT_FALSE(b.selected());
    EXPECT_FALSE(b.sidesSwapped());
    EXPECT_EQ(b.at({-1, 0}), W);
    EXPECT_EQ(b.at({7, 1}), W);
    // Pieces stand 30 into their cell below the board's top at y 90.
    EXPECT_FLOAT_EQ(AppleBoard::pieceX(b.cellOf(8)), 119 * 6 + 30);
    EXPECT_FLOAT_EQ(AppleBoard::pieceY(b.cellOf(8)), 120);
    EXPECT_FLOAT_EQ(AppleBoard::pieceY(b.cellOf(11)), 119 * 2 + 120);
}

TEST(AppleBoard, APressLandsInTheCellByItsUpperAndRightEdges) {
    struct Case {
        float x, y;
        std::optional<Cell> cell;
    } cases[] = {
        {1, 91, Cell{0, 0}},       {119, 209, Cell{0, 0}},   // a cell runs up to and including its edge
        {119.5f, 209.5f, Cell{1, 1}}, {833, 447, Cell{6, 2}},
        {0, 150, std::nullopt},    {-20, 150, std::nullopt}, // left of the board
        {400, 90, std::nullopt},   {400, 40, std::nullopt},  // above it, where the goal sign is
        {834, 150, std::nullopt},  {400, 448, std::nullopt}, // right of it, below it (the reset button)
    };
    for (const Case& c : cases) {
        std::optional<Cell> got = AppleBoard::cellAt(c.x, c.y);
        ASSERT_EQ(got.has_value(), c.cell.has_value()) << c.x << "," << c.y;
        if (got) EXPECT_EQ(*got, *c.cell) << c.x << "," << c.y;
    }
}

TEST(AppleBoard, SelectingDeselectingAndMovingTheSelection) {
    AppleBoard b;
    EXPECT_EQ(b.press({3, 1}), Outcome::Nothing);   // a free cell with nothing selected
    EXPECT_EQ(b.press({2, 0}), Outcome::Nothing);   // a wall
    EXPECT_FALSE(b.selected());
    EXPECT_EQ(b.press({1, 1}), Outcome::Selected);
    EXPECT_EQ(b.press({1, 1}), Outcome::Deselected);
    EXPECT_FALSE(b.selected());
    EXPECT_EQ(b.press({1, 1}), Outcome::Selected);
    EXPECT_EQ(b.press({5, 1}), Outcome::Reselected);
    EXPECT_EQ(b.selected(), (Cell{5, 1}));
}

TEST(AppleBoard, TheSelectedPieceStepsOnlyIntoAnAdjacentFreeCell) {
    AppleBoard b;
    b.press({5, 1});
    // Two free cells away, a wall, a diagonal free cell: nothing happens and the selection stays.
    for (Cell c : {Cell{3, 1}, Cell{4, 0}, Cell{4, 2}}) {
        EXPECT_EQ(b.press(c), Outcome::Nothing) << c.col << "," << c.row;
        EXPECT_EQ(b.selected(), (Cell{5, 1}));
    }
    // It walks on, one press a step, still selected.
    EXPECT_EQ(b.press({4, 1}), Outcome::Moved);
    EXPECT_EQ(b.press({3, 1}), Outcome::Moved);
    EXPECT_EQ(b.press({3, 0}), Outcome::Moved);
    EXPECT_EQ(b.selected(), (Cell{3, 0}));
    EXPECT_EQ(b.at({3, 0}), 9);
    EXPECT_EQ(b.at({5, 1}), F);
    EXPECT_EQ(b.at({4, 1}), F);
    // Diagonally from (3, 0) lies free (2, 1): still not a step.
    EXPECT_EQ(b.press({2, 1}), Outcome::Nothing);

    b.reset();
    EXPECT_EQ(b.at({5, 1}), 9);
    EXPECT_EQ(b.at({3, 0}), F);
    EXPECT_FALSE(b.selected());
}

// Plays the steps as a player would: a press on the piece unless it is the one selected, then a
// press on the cell it goes to. Fails at the first step the rules refuse.
void play(AppleBoard& b, const std::vector<AppleBoard::Step>& steps) {
    for (size_t i = 0; i < steps.size(); ++i) {
        const auto& s = steps[i];
        if (b.selected() != s.from) ASSERT_NE(b.press(s.from), Outcome::Nothing) << "step " << i;
        ASSERT_EQ(b.press(s.to), Outcome::Moved) << "step " << i;
    }
}

TEST(AppleBoard, TheShortestSolutionTakesAHundredStepsAndSolvesTheBoard) {
    AppleBoard b;
    const std::vector<AppleBoard::Step> steps = b.shortestSolution();
    EXPECT_EQ(steps.size(), 100u);
    play(b, steps);
    EXPECT_TRUE(b.sidesSwapped());
    EXPECT_TRUE(b.solved());
    EXPECT_FALSE(b.selected());
    // Solved, it takes no more presses.
    EXPECT_EQ(b.press(b.cellOf(7)), Outcome::Nothing);
    EXPECT_FALSE(b.selected());
    // From a solved board there is nothing left to do; the sides' order does not matter.
    EXPECT_TRUE(b.shortestSolution().empty());
}

TEST(AppleBoard, TheSearchStartsFromTheBoardAsItIs) {
    AppleBoard b;
    b.press({5, 1});
    b.press({4, 1});                  // one pear into the gap: now 101 or 99 steps, not 100
    const auto steps = b.shortestSolution();
    ASSERT_FALSE(steps.empty());
    EXPECT_NE(steps.size(), 100u);
    EXPECT_EQ(steps.size() % 2, 1u);  // every step changes the parity of the free cells' sum
    play(b, steps);
    EXPECT_TRUE(b.solved());
}

}  // namespace
