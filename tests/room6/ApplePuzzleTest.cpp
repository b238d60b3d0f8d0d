// The apple puzzle on its own: the press's tray view from the library, an owner that counts what
// it hears, and every press through real hit-testing on the baked pieces and board.
#include <gtest/gtest.h>

#include "app/FXSounds.h"
#include "engine/Harness.h"
#include "engine/Library.h"
#include "rooms/room6/ApplePuzzle.h"

using namespace travelume;

namespace {

class Owner : public ApplePuzzleOwner {
public:
    int updates = 0, completes = 0;
    void updatePositions() override { ++updates; }
    void puzzleComplete() override { ++completes; }
};

class ApplePuzzleView : public ::testing::Test {
protected:
    std::unique_ptr<eng::Harness> h;
    eng::NodePtr press;   // the close-up the tray view belongs to
    Owner owner;
    std::shared_ptr<ApplePuzzle> puzzle;

    void SetUp() override {
        FXSounds::reset();
        eng::HarnessOptions o;
        o.dataFolder = TRAVELUME_DATA_DIR;
        h = std::make_unique<eng::Harness>(o);
        press = eng::createSymbol("CloseupRoom6_2");
        h->stage().root().addChild(press);
        view().show();
        puzzle = eng::make<ApplePuzzle>(view(), owner);
        view().addChild(puzzle);
        h->frames(1);
    }
    void TearDown() override {
        puzzle.reset();
        press.reset();
        h.reset();
        FXSounds::reset();
    }
    eng::Node& view() { return press->child("subcam2"); }
    eng::Node& piece(int n) { return puzzle->piece(n); }
    int heard(const std::string& name) { return h->audio().count(name); }
    int heardAny() { return heard("Squish") + heard("Woodstump") + heard("MechLever"); }
    // A tap on the middle of a cell, checked to land on the tray view.
    void tapCell(Cell c) {
        const eng::Point p = view().localToGlobal({c.col * 119.f + 59.5f, 90 + c.row * 119.f + 59.5f});
        eng::Harness::expectReaches(h->stage(), view(), p);
        h->tapAt(p);
        h->frames(1);
    }
    void tapPiece(int n) {
        h->tap(piece(n));
        h->frames(1);
    }
    void tapReset() {
        h->tap(view().child("resetBtn"));
        h->frames(1);
    }
    void expectAt(int n, Cell c) {
        EXPECT_FLOAT_EQ(piece(n).x(), AppleBoard::pieceX(c)) << "item" << n;
        EXPECT_FLOAT_EQ(piece(n).y(), AppleBoard::pieceY(c)) << "item" << n;
    }
    void expectStartingBoard() {
        const AppleBoard start;
        for (int n = 1; n <= 12; ++n) {
            expectAt(n, start.cellOf(n));
            EXPECT_EQ(piece(n).state(), 1) << "item" << n;
        }
        EXPECT_FALSE(puzzle->board().selected());
    }
};

TEST_F(ApplePuzzleView, SetUpLaysOutTheStartingBoardWithoutASound) {
    expectStartingBoard();
    EXPECT_EQ(owner.updates, 1);
    EXPECT_EQ(heardAny(), 0);
    EXPECT_FLOAT_EQ(ApplePuzzle::gridStart.x, 0);
    EXPECT_FLOAT_EQ(ApplePuzzle::gridStart.y, 90);
}

TEST_F(ApplePuzzleView, SelectingDeselectingAndReselectingEachSquishOnce) {
    tapPiece(4);
    EXPECT_EQ(piece(4).state(), 2);
    EXPECT_EQ(heard("Squish"), 1);
    tapPiece(4);
    EXPECT_EQ(piece(4).state(), 1);
    EXPECT_FALSE(puzzle->board().selected());
    EXPECT_EQ(heard("Squish"), 2);
    tapPiece(4);
    tapPiece(10);
    EXPECT_EQ(piece(4).state(), 1);
    EXPECT_EQ(piece(10).state(), 2);
    EXPECT_EQ(heard("Squish"), 4);
    // With nothing selected, a free cup and a wall do nothing.
    puzzle->deselectCell();
    EXPECT_EQ(piece(10).state(), 1);
    tapCell({3, 1});
    tapCell({2, 0});
    EXPECT_FALSE(puzzle->board().selected());
    EXPECT_EQ(heardAny(), 4);
    // The same through the public operation.
    puzzle->selectCell({6, 2});
    EXPECT_EQ(piece(12).state(), 2);
}

TEST_F(ApplePuzzleView, OnlyAStepIntoAnAdjacentFreeCupMovesAndTheLiftedFruitWalksOn) {
    tapPiece(9);
    const int sounds = heardAny();
    for (Cell c : {Cell{3, 1}, Cell{4, 0}, Cell{4, 2}}) tapCell(c);   // two away, a wall, a diagonal
    EXPECT_EQ(heardAny(), sounds);
    expectAt(9, {5, 1});
    EXPECT_EQ(piece(9).state(), 2);

    const int updates = owner.updates;
    tapCell({4, 1});
    tapCell({3, 1});
    tapCell({3, 0});
    expectAt(9, {3, 0});
    EXPECT_EQ(piece(9).state(), 2);
    EXPECT_EQ(heard("Woodstump"), 3);
    EXPECT_EQ(owner.updates, updates + 3);
    // Where it stands now, a tap puts it down.
    tapPiece(9);
    EXPECT_EQ(piece(9).state(), 1);
}

TEST_F(ApplePuzzleView, TheResetButtonPutsEveryPieceBackAndClearsTheSelection) {
    tapPiece(9);
    tapCell({4, 1});
    tapPiece(4);
    tapCell({2, 1});
    tapReset();
    EXPECT_EQ(heard("MechLever"), 1);
    expectStartingBoard();
    // Hidden and shown again, the view keeps whatever board it had.
    tapPiece(9);
    tapCell({4, 1});
    view().hide();
    h->frames(1);
    view().show();
    h->frames(1);
    expectAt(9, {4, 1});
    EXPECT_EQ(piece(9).state(), 2);
}

TEST_F(ApplePuzzleView, TheShortestSolutionThroughRealTapsSolvesItAndReportsOnceASecondLater) {
    const auto steps = AppleBoard().shortestSolution();
    ASSERT_EQ(steps.size(), 100u);
    for (const auto& s : steps) {
        if (puzzle->board().selected() != s.from) tapPiece(puzzle->board().at(s.from));
        tapCell(s.to);
    }
    ASSERT_TRUE(puzzle->board().solved());
    EXPECT_EQ(heard("Woodstump"), 100);
    for (int n = 1; n <= 12; ++n) EXPECT_EQ(piece(n).state(), 1) << "the selection is cleared";
    for (int n = 1; n <= 6; ++n) EXPECT_GE(puzzle->board().cellOf(n).col, 5);
    for (int n = 7; n <= 12; ++n) EXPECT_LE(puzzle->board().cellOf(n).col, 1);

    h->wait(0.9);
    EXPECT_EQ(owner.completes, 0);
    h->wait(0.2);
    EXPECT_EQ(owner.completes, 1);
    // Solved, it takes no more presses, not even the reset button's.
    const int sounds = heardAny();
    tapPiece(7);
    tapReset();
    h->wait(1.5);
    EXPECT_EQ(heardAny(), sounds);
    EXPECT_EQ(piece(7).state(), 1);
    EXPECT_EQ(owner.completes, 1);
}

}  // namespace
