// The box-pushing puzzle: its board on its own (moves, pushes, the goal, the shortest solution),
// and its view on its own fixture, a host with the two children the cover switches, pressed
// through real hit-testing on the baked panel.
#include <gtest/gtest.h>

#include "app/FXSounds.h"
#include "engine/Harness.h"
#include "engine/Library.h"
#include "rooms/room14/Colorsock.h"
#include "rooms/room14/SockBoard.h"

using namespace travelume;

namespace {

using Move = SockBoard::Move;

// A layout written as rows of codes.
SockBoard::Map layout(std::initializer_list<std::array<const char*, 8>> rows) {
    // Filled as m[row][column] with the top row first, the same order as a Cell, so {1, 0} is the
    // leftmost cell of the second row. In the codes E is an empty cell, W a wall, P the player and
    // B1 and B2 the two plugs.
    SockBoard::Map m;
    int r = 0;
    for (auto& row : rows) {
        for (int c = 0; c < 8; ++c) m[r][c] = row[c];
        ++r;
    }
    return m;
}

}  // namespace

TEST(SockBoard, TheStartIsSolvableInFiftyOneSteps) {
    auto moves = SockBoard::shortestSolution();
    // Asserted before use, since the result is an optional and has no value when no solution
    // exists.
    ASSERT_TRUE(moves);
    EXPECT_EQ(moves->size(), 51u);
    SockBoard b;
    // Plays the solution on a new board. Being unsolved before each step shows that no step is
    // left over at the end, and a refused step would mean that the search and step() follow
    // different rules.
    for (size_t i = 0; i < moves->size(); ++i) {
        EXPECT_FALSE(b.solved()) << "solved early, after " << i << " steps";
        EXPECT_TRUE(b.step((*moves)[i])) << "step " << i << " is refused";
    }
    EXPECT_TRUE(b.solved());
}

TEST(SockBoard, MovesWalkPushOneAndStopAtWallsEdgesAndSecondPlugs) {
    // After the layout and the move come the expected answer of step() and then the cells of P, B1
    // and B2. The three pieces are present in each layout, even where a plug plays no part,
    // because find() is asked for all of them.
    struct Case { const char* what; SockBoard::Map from; Move move; bool moves; SockBoard::Cell p, b1, b2; };
    // In the pushing case the player at {1, 0} goes right into the plug at {1, 1}, so the plug
    // ends at {1, 2} and the player at {1, 1}. The refusing cases expect the pieces exactly where
    // the layout put them.
    const Case cases[] = {
        {"walks into an empty cell", layout({{"E", "E", "E", "E", "E", "E", "E", "E"}, {"P", "E", "E", "E", "E", "E", "E", "E"},
                                             {"B1", "E", "E", "E", "E", "E", "E", "E"}, {"E", "E", "E", "E", "E", "E", "E", "E"},
                                             {"B2", "E", "E", "E", "E", "E", "E", "E"}}),
         SockBoard::kRight, true, {1, 1}, {2, 0}, {4, 0}},
        {"the grid's edge refuses, with no wall there", layout({{"E", "E", "E", "E", "E", "E", "E", "E"}, {"P", "E", "E", "E", "E", "E", "E", "E"},
                                                               {"B1", "E", "E", "E", "E", "E", "E", "E"}, {"E", "E", "E", "E", "E", "E", "E", "E"},
                                                               {"B2", "E", "E", "E", "E", "E", "E", "E"}}),
         SockBoard::kLeft, false, {1, 0}, {2, 0}, {4, 0}},
        {"pushes a plug into an empty cell", layout({{"E", "E", "E", "E", "E", "E", "E", "E"}, {"P", "B1", "E", "E", "E", "E", "E", "E"},
                                                    {"E", "E", "E", "E", "E", "E", "E", "E"}, {"E", "E", "E", "E", "E", "E", "E", "E"},
                                                    {"B2", "E", "E", "E", "E", "E", "E", "E"}}),
         SockBoard::kRight, true, {1, 1}, {1, 2}, {4, 0}},
        {"a plug against a wall does not move", layout({{"E", "E", "E", "E", "E", "E", "E", "E"}, {"P", "B1", "W", "E", "E", "E", "E", "E"},
                                                       {"E", "E", "E", "E", "E", "E", "E", "E"}, {"E", "E", "E", "E", "E", "E", "E", "E"},
                                                       {"B2", "E", "E", "E", "E", "E", "E", "E"}}),
         SockBoard::kRight, false, {1, 0}, {1, 1}, {4, 0}},
        {"a plug never pushes the other", layout({{"E", "E", "E", "E", "E", "E", "E", "E"}, {"P", "B1", "B2", "E", "E", "E", "E", "E"},
                                                 {"E", "E", "E", "E", "E", "E", "E", "E"}, {"E", "E", "E", "E", "E", "E", "E", "E"},
                                                 {"E", "E", "E", "E", "E", "E", "E", "E"}}),
         SockBoard::kRight, false, {1, 0}, {1, 1}, {1, 2}},
        {"a plug is never pushed off the grid", layout({{"E", "E", "E", "E", "E", "E", "E", "B1"}, {"E", "E", "E", "E", "E", "E", "E", "P"},
                                                        {"E", "E", "E", "E", "E", "E", "E", "E"}, {"E", "E", "E", "E", "E", "E", "E", "E"},
                                                        {"E", "E", "E", "E", "E", "E", "E", "B2"}}),
         SockBoard::kUp, false, {1, 7}, {0, 7}, {4, 7}},
        {"walls refuse the player", layout({{"E", "E", "E", "E", "E", "E", "E", "E"}, {"P", "W", "E", "E", "E", "E", "E", "E"},
                                           {"B1", "E", "E", "E", "E", "E", "E", "E"}, {"E", "E", "E", "E", "E", "E", "E", "E"},
                                           {"B2", "E", "E", "E", "E", "E", "E", "E"}}),
         SockBoard::kRight, false, {1, 0}, {2, 0}, {4, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SockBoard b(c.from);
        // The cells are checked after a refused move too: step() must not move the player first
        // and then find that the plug is stuck.
        EXPECT_EQ(b.step(c.move), c.moves);
        EXPECT_EQ(b.find("P"), c.p);
        EXPECT_EQ(b.find("B1"), c.b1);
        EXPECT_EQ(b.find("B2"), c.b2);
    }
}

TEST(SockBoard, OnlyTheRightPlugInEachSocketSolvesIt) {
    // Puts the two plugs side by side at {1, 0} and {1, 1}, the sockets. Only these two cells
    // differ between the boards, so the results depend on which plug is in which socket.
    auto withPlugs = [](const char* left, const char* right) {
        return layout({{"W", "W", "E", "E", "E", "E", "E", "W"}, {left, right, "E", "E", "E", "E", "E", "W"},
                       {"W", "E", "W", "W", "W", "E", "W", "W"}, {"W", "E", "W", "E", "E", "E", "E", "W"},
                       {"W", "E", "E", "E", "P", "E", "E", "W"}});
    };
    EXPECT_TRUE(SockBoard(withPlugs("B1", "B2")).solved());
    EXPECT_FALSE(SockBoard(withPlugs("B2", "B1")).solved()) << "swapped";
    // A board that is already solved gives a list with no moves, which is different from the empty
    // optional that stands for no solution.
    EXPECT_TRUE(SockBoard::shortestSolution(withPlugs("B1", "B2"))->empty());
}

TEST(SockBoard, APlugPushedIntoACornerLeavesNoSolutionUntilReset) {
    // The blue plug in the bottom corner by the right wall: nothing can stand behind it any more.
    SockBoard corner(layout({{"W", "W", "E", "E", "E", "E", "E", "W"}, {"E", "E", "E", "E", "E", "E", "E", "W"},
                             {"W", "B1", "W", "W", "W", "E", "W", "W"}, {"W", "E", "W", "E", "E", "E", "P", "W"},
                             {"W", "E", "E", "E", "E", "E", "B2", "W"}}));
    // The plug is at {4, 6}. Pushing it left would need the player at {4, 7}, a wall, and pushing
    // it up would need him below the last row, so it stays there and the search ends without a
    // result.
    EXPECT_FALSE(SockBoard::shortestSolution(corner.map()));
    // Goes back to the puzzle's own start layout and not to the layout this board was constructed
    // with.
    corner.reset();
    EXPECT_EQ(corner.map(), SockBoard::startLayout());
    EXPECT_EQ(SockBoard::shortestSolution(corner.map())->size(), 51u);
}

namespace {

// The owner as the puzzle sees it: a view holding the box's closed and open pictures, counting reports.
class Host : public eng::Node, public GameReadyOwner {
public:
    // The open picture starts hidden and the closed one shown, so both switches made by the cover
    // can be observed.
    Host() : eng::Node("host") {
        auto closed = eng::makeNode("box_closed"), open = eng::makeNode("box_game");
        open->hide();
        addChild(closed);
        addChild(open);
    }
    // Counts the reports, because a solved puzzle must report once and not merely at some time.
    int ready = 0;
    void gameReady() override {
        // Counted before drop runs, as drop lets the game go that is making this very call.
        ++ready;
        // An empty std::function throws when called, so a host without a drop only counts.
        if (drop) drop();
    }
    std::function<void()> drop;
};

class ColorsockGame : public ::testing::Test {
protected:
    std::unique_ptr<eng::Harness> h;
    std::shared_ptr<Host> host;
    std::shared_ptr<Colorsock> game;

    void SetUp() override {
        // Sound state is shared by the whole program, so it is cleared both before and after each
        // test.
        FXSounds::reset();
        eng::HarnessOptions o;
        o.dataFolder = TRAVELUME_DATA_DIR;
        h = std::make_unique<eng::Harness>(o);
        host = std::make_shared<Host>();
        h->stage().root().addChild(host);
        // The host fills both roles: the view whose pictures the cover switches, and the owner
        // that receives the report.
        game = eng::make<Colorsock>(*host, *host);
        host->addChild(game);
        // The owner lets the game go from its report, as the chapter's close-up does.
        host->drop = [this] {
            // The game has two owners here, its parent and the fixture, and both references have
            // to go. A test that wants to look at the game afterwards must hold one of its own.
            game->removeFromParent();
            game.reset();
        };
        h->frames(1);
    }
    void TearDown() override {
        // Lets go of the nodes first and of the harness with its stage last, the reverse of the
        // order in which they were made.
        game.reset();
        host.reset();
        h.reset();
        FXSounds::reset();
    }
    int sounds(const std::string& name) { return h->audio().count(name); }
    // Gives the position of the drawn piece, so what is checked is the view and not only the board
    // behind it.
    eng::Point at(const std::string& piece) { return game->piece(piece).position(); }
};

}  // namespace

TEST_F(ColorsockGame, TheCoverOpensTheBoxAndLaysOutThePieces) {
    EXPECT_FALSE(game->playing());
    // The cover lies over the buttons: a press there reaches the cover, which opens.
    eng::Node& up = game->child("btn_up");
    // Asks what a finger at the button's origin would reach. The answer may be a part of the cover
    // and not the cover itself, so it is tested with contains().
    eng::Node* hit = h->stage().pick(up.localToGlobal({0, 0}));
    ASSERT_NE(hit, nullptr);
    EXPECT_TRUE(game->child("puzzleCover").contains(hit));
    h->tap("Colorsock/puzzleCover");
    EXPECT_FALSE(game->child("puzzleCover").visible());
    EXPECT_FALSE(host->child("box_closed").visible());
    EXPECT_TRUE(host->child("box_game").visible());
    EXPECT_EQ(sounds("DoorCreak"), 1);
    // The cover has a sound of its own and does not click like the buttons.
    EXPECT_EQ(sounds("Buttons"), 0);
    ASSERT_TRUE(game->playing());
    // Neighbouring cells lie 63 apart. B2 starts one column right of P and one row above it: 322 +
    // 63 = 385 and 393 - 63 = 330. B1 starts three columns left and two rows up, at 322 - 189 =
    // 133 and 393 - 126 = 267.
    EXPECT_EQ(at("P"), (eng::Point{322, 393}));
    EXPECT_EQ(at("B1"), (eng::Point{133, 267}));
    EXPECT_EQ(at("B2"), (eng::Point{385, 330}));
    // The pieces lie above the panel and leave the buttons to the finger.
    eng::Node& right = game->child("btn_right");
    // Here the button itself must be hit: a piece that took presses would block the controls.
    EXPECT_EQ(h->stage().pick(right.localToGlobal({0, 0})), &right);
}

TEST_F(ColorsockGame, EveryPressSoundsAndResetPutsThePiecesBack) {
    h->tap("Colorsock/puzzleCover");
    h->tap("Colorsock/btn_down");  // refused: the grid's bottom edge
    EXPECT_EQ(at("P"), (eng::Point{322, 393}));
    EXPECT_EQ(sounds("Buttons"), 1) << "a refused move still clicks";
    h->tap("Colorsock/btn_right");
    h->tap("Colorsock/btn_up");  // pushes the blue plug up
    // The step right takes P to x 385, below the plug. The step up then moves both by one row: P
    // from 393 to 330 and B2 from 330 to 267.
    EXPECT_EQ(at("P"), (eng::Point{385, 330}));
    EXPECT_EQ(at("B2"), (eng::Point{385, 267}));
    h->tap("Colorsock/btn_reset");
    // The refused step, the two moves and the reset each click once.
    EXPECT_EQ(sounds("Buttons"), 4);
    EXPECT_EQ(at("P"), (eng::Point{322, 393}));
    EXPECT_EQ(at("B2"), (eng::Point{385, 330}));
    // Checks the board as well as the drawn pieces, since reset has to bring back both.
    EXPECT_EQ(game->board().map(), SockBoard::startLayout());
}

TEST_F(ColorsockGame, TheShortestSolutionPressedThroughTheButtonsReportsOnce) {
    h->tap("Colorsock/puzzleCover");
    auto moves = SockBoard::shortestSolution();
    ASSERT_TRUE(moves);
    // The fixture's own pointer becomes null during the last press, so the later checks go through
    // this one. It stays valid only because keep also owns the game.
    Colorsock* raw = game.get();
    auto keep = game;  // to look at it after the owner has let it go
    for (Move m : *moves) {
        const char* b = m == SockBoard::kUp ? "btn_up" : m == SockBoard::kDown ? "btn_down" : m == SockBoard::kLeft ? "btn_left" : "btn_right";
        // Checked before each press, so a report that comes before the final move stops the test
        // at once.
        ASSERT_EQ(host->ready, 0);
        h->tap(std::string("Colorsock/") + b);
    }
    EXPECT_EQ(host->ready, 1);
    EXPECT_TRUE(raw->PuzzleComplete);
    EXPECT_EQ(sounds("Unlock"), 1);
    // One click for each of the 51 presses, the solving one included, which also plays Unlock.
    EXPECT_EQ(sounds("Buttons"), 51);
    // The pieces must be drawn on their goals by the time the report is made, as the owner may let
    // the game go right then.
    EXPECT_EQ(raw->piece("B1").position(), Colorsock::cellCorner(SockBoard::kGoal1));
    EXPECT_EQ(raw->piece("B2").position(), Colorsock::cellCorner(SockBoard::kGoal2));
    EXPECT_EQ(game, nullptr) << "dropped by its owner";
    // Presses after solving do nothing and play nothing (the game shown again on its own).
    host->addChild(keep);
    h->frames(1);
    h->tap("Colorsock/btn_reset");
    h->tap("Colorsock/btn_left");
    EXPECT_EQ(sounds("Buttons"), 51);
    EXPECT_EQ(host->ready, 1);
    // If the reset press had been obeyed, the board would be back at its start layout and no
    // longer solved.
    EXPECT_TRUE(keep->board().solved());
}
