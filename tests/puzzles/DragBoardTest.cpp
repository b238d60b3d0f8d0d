// Drag boards through the stage's real press / move / release dispatch.
#include <gtest/gtest.h>

#include <memory>

#include "play/puzzles/DragBoard.h"
#include "Trees.h"

using namespace travelume;
using namespace std::chrono_literals;
using testing_support::stated;

namespace {

// Builds pieces on the fixture's view, drags them with simulated touches, and checks a DragBoard
// by where they end up, what it reports and how often its sounds play. A test adds its pieces
// first, builds the board from their names, then mostly drags through dragBy, which converts a
// point inside the piece to stage coordinates and checks that a press there reaches it. The
// handlers from listen() append to heard, so the order of events can be checked as well as their
// number.
class DragBoardTest : public testing_support::PuzzleFixture {
protected:
    std::unique_ptr<DragBoard> board;
    std::vector<std::string> heard;

    void TearDown() override {
        // The board's handlers sit on pieces of the fixture's view, so the board goes before the
        // base class tears down.
        board.reset();
        PuzzleFixture::TearDown();
    }
    // The number in a lock line is the target's place in the table, counted from 1: "lock b2 2" is
    // the second entry of kTriangles.
    DragBoard::Events listen() {
        return {.picked = [this](eng::Node& n) { heard.push_back("pick " + n.name()); },
                .dropped = [this](eng::Node& n) { heard.push_back("drop " + n.name()); },
                .locked = [this](eng::Node& n, int t) { heard.push_back("lock " + n.name() + " " + std::to_string(t)); }};
    }
    // Presses `grabAt` units inside the piece, moves by (dx, dy) in four steps, releases.
    void dragBy(const std::string& piece, float dx, float dy, eng::Point grabAt = {10, 10}) {
        // grabAt is in the piece's own space, so scale and rotation count: {10, 10} on a block
        // scaled 1.2 across lies 12 units to the right of its corner. dx and dy are added in stage
        // units.
        eng::Point from = at(piece).localToGlobal(grabAt);
        eng::Harness::expectReaches(h->stage(), at(piece), from);
        h->dragAt(from, {from.x + dx, from.y + dy}, 4);
    }
    eng::Point pos(const std::string& piece) { return at(piece).position(); }
    ::testing::AssertionResult lies(const std::string& piece, float x, float y) {
        eng::Point p = pos(piece);
        if (std::abs(p.x - x) < 0.01f && std::abs(p.y - y) < 0.01f) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << piece << " lies at " << p.x << "," << p.y << ", not " << x << "," << y;
    }
};

// Two pieces that share two targets, as a tangram's two large triangles do.
const std::vector<DragBoard::Target> kTriangles{
    {.at = {250.5f, 440.65f}, .tolerance = 30, .pieces = {"b1", "b2"}, .angles = 45},
    {.at = {268, 321.15f}, .tolerance = 30, .pieces = {"b1", "b2"}, .angles = 90},
};

}  // namespace

TEST_F(DragBoardTest, PiecesFollowTheFingerInsideTheLimitsAndLockOntoSharedTargets) {
    add(stated("b1", 300, 200, 0));
    add(stated("b2", 400, 200, 0));
    add(stated("b3", 500, 200, 0));
    board = std::make_unique<DragBoard>(
        *view, std::vector<std::string>{"b1", "b2", "b3"},
        DragBoard::Options{.limits = eng::Rect{100, 80, 700, 450}, .targets = kTriangles, .pickSound = "Click", .lockSound = "Click"},
        listen());

    dragBy("b3", 37, -21, {5, 30});
    EXPECT_TRUE(lies("b3", 537, 179)) << "the grab offset is kept";
    EXPECT_EQ(view->children().back(), view->child("b3").self()) << "the picked piece goes on top";
    // Without limits b3 would reach (937, 537). The limits start at (100, 80) and measure 700 by
    // 450, so its position stops at (800, 530); what is held is the piece's position, not its far
    // edge.
    dragBy("b3", 400, 358, {10, 2});
    EXPECT_TRUE(lies("b3", 800, 530)) << "held inside the limits";
    EXPECT_EQ(board->current(), &at("b3")) << "still the current piece after its drop";

    dragBy("b1", 250.5f - 300 + 10, 440.65f - 200 - 5);  // near the 45° target, at 0°
    EXPECT_FALSE(board->locked(at("b1"))) << "the wrong angle does not lock";
    // b1 was dropped (10, -5) from the target, about 11 units and inside the tolerance of 30, so
    // only the angle stood in the way. tryLock tests it again without a new drag.
    at("b1").setRotation(45);
    EXPECT_TRUE(board->tryLock(at("b1"))) << "turning it right locks it where it lies";
    EXPECT_TRUE(lies("b1", 250.5f, 440.65f)) << "exactly onto the target";
    EXPECT_EQ(board->current(), nullptr);

    at("b2").setRotation(45);
    dragBy("b2", 250.5f - 400, 440.65f - 200);
    EXPECT_FALSE(board->locked(at("b2"))) << "that target is taken";
    at("b2").setRotation(90);
    // b2 still lies at (250.5, 440.65), where the refused drop left it, and ends (-12, 8) from the
    // second target, about 14 units. Picked last, it lies above b1, so the press reaches it.
    dragBy("b2", 268 - 250.5f - 12, 321.15f - 440.65f + 8);
    EXPECT_TRUE(board->locked(at("b2")));
    EXPECT_EQ(board->lockedCount(), 2);

    eng::Point before = pos("b1");
    dragBy("b1", 100, 0);
    EXPECT_EQ(pos("b1"), before) << "a locked piece no longer moves";
    // A drop that locks reports "lock" in place of "drop", as b2's last drag shows. b1 has both
    // because its lock came later, through tryLock.
    EXPECT_EQ(heard, (std::vector<std::string>{"pick b3", "drop b3", "pick b3", "drop b3", "pick b1", "drop b1",
                                               "lock b1 1", "pick b2", "drop b2", "pick b2", "lock b2 2"}));
    EXPECT_EQ(sounds("Click"), 7);
}

TEST_F(DragBoardTest, BlocksCentredUnderTheFingerSnapIntoBoardCellsOrGoBack) {
    // Two 3 × 3 boards of 60 × 50 cells; blocks are 60 × 50 too.
    auto block = [&](const std::string& name, float x, float y) { add(stated(name, x, y, 0, 50)).setScaleX(1.2f); };
    block("b1", 50, 100);
    block("b2", 500, 100);
    block("b3", 500, 300);
    // Each area is 200 by 170 but its cells cover 180 by 150, which leaves a strip 20 wide at the
    // right and bottom that belongs to the board and to no cell.
    DragBoard::Options o{.grab = DragBoard::Grab::Centre,
                         .cells = {{.area = {50, 100, 200, 170}, .origin = {50, 100}, .pitch = {60, 50}, .columns = 3, .rows = 3},
                                   {.area = {500, 100, 200, 170}, .origin = {500, 100}, .pitch = {60, 50}, .columns = 3, .rows = 3}},
                         .clearance = 20,
                         .pickSound = "Buttons",
                         .dropSound = "Woodstump"};
    board = std::make_unique<DragBoard>(*view, std::vector<std::string>{"b1", "b2", "b3"}, o, listen());

    h->pressAt(at("b3").localToGlobal({5, 5}));
    h->stage().move({145, 230});  // the block's centre goes under the finger
    EXPECT_TRUE(lies("b3", 115, 205));
    // Column (145 - 50) / 60 rounds down to 1 and row (230 - 100) / 50 to 2, which gives (50 + 60,
    // 100 + 100).
    h->releaseAt({145, 230});
    EXPECT_TRUE(lies("b3", 110, 200)) << "into the cell under its centre: column 1, row 2";

    dragBy("b2", -480, 250);  // centre below both boards
    EXPECT_TRUE(lies("b2", 500, 100)) << "outside both boards: back to where it was picked up";
    dragBy("b2", 195, 145);  // centre (707, 255): just right of the right board
    EXPECT_TRUE(lies("b2", 500, 100));
    // (697 - 500) / 60 and (260 - 100) / 50 both round down to 3, one past the last index, so each
    // is held at 2: (500 + 120, 100 + 100).
    dragBy("b2", 185, 150);  // centre (697, 260): on the board, beyond its 3 × 3 cells
    EXPECT_TRUE(lies("b2", 620, 200)) << "the nearest edge cell";

    dragBy("b1", 90, 125);  // centre (150, 235): on the left board, within 20 of b3
    EXPECT_TRUE(lies("b1", 50, 100)) << "too near another block: back";
    // One drop of b3, three of b2 and one of b1: a drop that sends the block back sounds too.
    EXPECT_EQ(sounds("Woodstump"), 5);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "drop b2"), 3) << "every drop settles, returns included";
}

TEST_F(DragBoardTest, OneAxisACollisionRuleAndAGlideThatAPressStops) {
    add(stated("wall", 320, 100, 0, 80));
    add(stated("block", 0, 100, 0, 80));
    DragBoard::Options o{.axis = DragBoard::Axis::X,
                         .cells = {{.area = {0, 0, 960, 540}, .origin = {0, 100}, .pitch = {80, 80}, .columns = 10, .rows = 1}},
                         .glide = 100ms,
                         .glideSpeed = 200,
                         .constrain = [&](eng::Node&, eng::Point want) {
                             // The rule gets the position the board wants and returns the one it
                             // allows. With the wall at 320 and a block 80 wide, x stops at 240.
                             want.x = std::min(want.x, at("wall").x() - 80);  // flush against the wall at most
                             return want;
                         }};
    board = std::make_unique<DragBoard>(*view, std::vector<std::string>{"block"}, o, listen());

    dragBy("block", 500, 90, {40, 40});
    EXPECT_EQ(pos("block").y, 100) << "only along its axis";
    EXPECT_EQ(pos("block").x, 240) << "stopped flush against the wall";
    eng::Point heading;
    // make_unique finishes before the assignment destroys the old board, so for a moment two
    // boards are attached to the same block. The old one must take away only its own handlers, or
    // the new one would go deaf.
    board = std::make_unique<DragBoard>(*view, std::vector<std::string>{"block"}, o,
                                        DragBoard::Events{.settling = [&](eng::Node&, eng::Point to) { heading = to; }});
    dragBy("block", -130, 0, {40, 40});  // let go at 110: the nearest cell is at 80
    EXPECT_EQ(heading, (eng::Point{80, 100})) << "told where it is heading as it sets off";
    // The glide takes 30 / 200 = 0.15 s, so it is under way after 0.05 s and over after 0.25 s.
    h->wait(0.05);
    EXPECT_GT(pos("block").x, 80) << "gliding, not jumped";
    EXPECT_LT(pos("block").x, 110);
    h->wait(0.2);
    EXPECT_EQ(pos("block").x, 80) << "30 units at 200 a second";

    // Held back at the wall, the block comes away as soon as the finger turns back, when it
    // follows the finger's movements rather than the finger itself.
    for (auto grab : {DragBoard::Grab::KeepOffset, DragBoard::Grab::Relative}) {
        at("block").setX(160);
        o.grab = grab;
        board = std::make_unique<DragBoard>(*view, std::vector<std::string>{"block"}, o, listen());
        eng::Point from = at("block").localToGlobal({40, 40});
        h->pressAt(from);
        h->stage().move({from.x + 200, from.y});  // 80 of it reach the wall
        // KeepOffset now wants 160 + 150 = 310, still beyond the wall, so the block stays at 240.
        // Relative applies just the last step of -50 to where the block stands, which gives 190.
        h->stage().move({from.x + 150, from.y});
        EXPECT_EQ(pos("block").x, grab == DragBoard::Grab::Relative ? 190 : 240);
        h->releaseAt({from.x + 150, from.y});
        // Relative lets go at 190, between cells; the wait lets that glide end before the block is
        // placed by hand again.
        h->wait(0.5);
    }
    at("block").setX(80);

    dragBy("block", 70, 0, {40, 40});  // let go at 150, heading for 160
    h->wait(0.05);
    eng::Point midway = pos("block");
    EXPECT_GT(midway.x, 150);
    h->pressAt(at("block").localToGlobal({40, 40}));  // caught mid-glide
    h->wait(0.3);
    EXPECT_EQ(pos("block"), midway) << "the glide stops where it is";
    // A press and release without any movement still settles the piece, so the block sets off for
    // 160 again.
    h->releaseAt(at("block").localToGlobal({40, 40}));
    h->wait(0.3);
    EXPECT_EQ(pos("block").x, 160);
}

TEST_F(DragBoardTest, DragsAreCancelledWhenTheFingerLeavesTheViewClosesOrTheBoardGoes) {
    add(stated("p", 100, 100, 0));
    add(stated("q", 300, 100, 0));
    board = std::make_unique<DragBoard>(*view, std::vector<std::string>{"p", "q"}, DragBoard::Options{}, listen());

    h->pressAt({110, 110});
    h->stage().move({200, 200});
    EXPECT_TRUE(lies("p", 190, 190));
    h->stage().move({-5, 200});  // off the canvas
    EXPECT_TRUE(lies("p", 100, 100)) << "back where it was picked up";
    EXPECT_EQ(board->held(), nullptr);
    h->stage().move({400, 400});
    h->releaseAt({400, 400});
    EXPECT_TRUE(lies("p", 100, 100)) << "the rest of that touch does nothing";

    h->pressAt({110, 110});
    h->stage().move({250, 300});
    view->removeFromParent();  // the close-up closes mid-drag
    h->releaseAt({250, 300});
    EXPECT_TRUE(lies("p", 100, 100));
    h->stage().root().addChild(view);

    h->pressAt({110, 110});
    h->stage().move({150, 150});
    h->pressAt({310, 110});  // a second press with no release in between: the first drag is off
    EXPECT_TRUE(lies("p", 100, 100));
    EXPECT_EQ(board->held(), &at("q"));
    board->setEnabled(false);
    EXPECT_EQ(board->held(), nullptr) << "disabling cancels the drag";
    h->releaseAt({310, 110});
    dragBy("q", 50, 50);
    EXPECT_TRUE(lies("q", 300, 100)) << "a disabled board picks up nothing";
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "drop p"), 0) << "cancelled drags are not drops";

    // Dropped where it lies when the table says so; then the board goes mid-drag.
    board = std::make_unique<DragBoard>(*view, std::vector<std::string>{"p"}, DragBoard::Options{.leave = DragBoard::Leave::Drop},
                                        listen());
    h->pressAt({110, 110});
    h->stage().move({500, 300});
    // The point off the canvas is not applied: p keeps the place from the last move inside, (500 -
    // 10, 300 - 10).
    h->stage().move({970, 300});
    EXPECT_TRUE(lies("p", 490, 290));
    EXPECT_EQ(heard.back(), "drop p");
    h->pressAt({500, 300});
    // Destroying the board mid-drag leaves the piece where it lies, unlike a cancelled drag, which
    // would return it under the default options.
    board.reset();
    h->stage().move({600, 400});
    h->releaseAt({600, 400});
    EXPECT_TRUE(lies("p", 490, 290)) << "nothing follows the finger for a board that is gone";
    EXPECT_FALSE(at("p").hasHandlers());
}
