// The swap board: selecting, swapping, letting go, shuffling, on real taps.
#include <gtest/gtest.h>

#include <algorithm>

#include "play/puzzles/SwapBoard.h"
#include "Trees.h"

using namespace travelume;
using testing_support::stated;

namespace {

// Plays a swap board through taps on the fixture's view and checks selection, piece states, sounds
// and the solved callback. The pieces are laid out first, because the board is given names to find
// in the view, not nodes. Each board gets a callback that raises one counter, so a test with two
// boards sees a running total. Option sets decide when the solved test runs and which states count
// as right.
class SwapBoardTest : public testing_support::PuzzleFixture {
protected:
    int opened = 0;
    std::function<void()> count() {
        return [this] { ++opened; };
    }
    // Pieces puz_1 … puz_n of n states each, in a row, piece k showing `states[k − 1]`.
    void pieces(std::vector<int> states) {
        int n = static_cast<int>(states.size());
        for (int k = 1; k <= n; ++k) add(stated("puz_" + std::to_string(k), 50.f * k, 100, n)).gotoAndStop(states[k - 1]);
    }
};

}  // namespace

TEST_F(SwapBoardTest, SelectThenSwapWithTheHighlightAndLettingGoOfTheSelectedPiece) {
    pieces({2, 1, 3, 4});
    add(stated("yellow_highlight", 0, 0, 0, 10));
    SwapBoard board(*view, SwapBoard::row("puz_", 4),
                    {.highlight = "yellow_highlight", .highlightOffset = {13, -11}, .selectSound = "HeavySlide",
                     .swapSound = "HeavySlide", .solvedSound = "Woodstump"},
                    count());
    EXPECT_FALSE(at("yellow_highlight").visible());
    tap("puz_3");
    EXPECT_EQ(board.selected(), 3);
    EXPECT_TRUE(at("yellow_highlight").visible());
    // The offset is added to the selected piece's position: puz_3 stands at (150, 100), so 150 +
    // 13 = 163 and 100 - 11 = 89.
    EXPECT_EQ(at("yellow_highlight").position(), (eng::Point{163, 89}));
    tap("puz_3");
    EXPECT_EQ(board.selected(), 0) << "the selected piece tapped again is let go";
    EXPECT_FALSE(at("yellow_highlight").visible());
    EXPECT_EQ(board.state(3), 3) << "and nothing is exchanged";

    board.setEnabled(false);
    tap("puz_1");
    EXPECT_EQ(board.selected(), 0) << "a disabled board ignores taps";
    board.setEnabled(true);

    tap("puz_2");
    tap("puz_1");
    EXPECT_EQ(board.state(1), 1);
    EXPECT_EQ(board.state(2), 2);
    EXPECT_EQ(opened, 1);
    // Four taps count here: puz_3 twice, then puz_2 and puz_1. The tap on the disabled board made
    // no sound.
    EXPECT_EQ(sounds("HeavySlide"), 4);
    EXPECT_EQ(sounds("Woodstump"), 1);
    tap("puz_4");
    EXPECT_EQ(board.selected(), 0) << "a solved board takes no more taps";
}

TEST_F(SwapBoardTest, WhenTheTestRunsAndWhatTheTargetsAre) {
    pieces({1, 2, 3});
    SwapBoard once(*view, SwapBoard::row("puz_", 3), {.testOnSelect = false}, count());
    // The row already reads 1, 2, 3, so this tap would open the board if selecting ran the test.
    tap("puz_2");
    EXPECT_EQ(opened, 0) << "a board that starts right is told only after a second tap";
    tap("puz_2");
    EXPECT_EQ(opened, 1);

    view->removeAllChildren();
    pieces({3, 1, 3});
    // Pieces 1 and 2 may each show 1 or 3 and piece 3 must show 3, so the row 3, 1, 3 is right
    // without a swap. The counter carries on from 1.
    SwapBoard twins(*view, SwapBoard::row("puz_", 3), {.targets = {{1, 3}, {1, 3}, 3}}, count());
    tap("puz_3");
    EXPECT_EQ(opened, 2) << "tested on selecting, against the table's targets";
    EXPECT_THROW(SwapBoard(*view, SwapBoard::row("puz_", 3), {.targets = {1, 2}}, {}), std::invalid_argument);
    add(stated("flat", 0, 300, 2));
    EXPECT_THROW(SwapBoard(*view, {"puz_1", "flat", "puz_2"}, {}, {}), eng::LookupError) << "two states for three pieces";
}

TEST_F(SwapBoardTest, ShuffleExchangesStatesOnly) {
    std::vector<int> start;
    for (int k = 1; k <= 16; ++k) start.push_back(k);
    pieces(start);
    SwapBoard board(*view, SwapBoard::row("puz_", 16), {}, count());
    board.shuffle();
    std::vector<int> now;
    for (int k = 1; k <= 16; ++k) now.push_back(board.state(k));
    EXPECT_NE(now, start);
    // Sorting takes the order away, so equality with 1 to 16 proves that no state was lost or
    // doubled.
    std::sort(now.begin(), now.end());
    EXPECT_EQ(now, start) << "every picture piece is still there once";
    EXPECT_EQ(opened, 0);
}
