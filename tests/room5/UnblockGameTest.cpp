// The sliding-block lock on its own: a host that counts `gameReady`, blocks dragged through real
// hit-testing (press, moves, release) on the baked block pictures.
#include <gtest/gtest.h>

#include <set>

#include "app/FXSounds.h"
#include "engine/Harness.h"
#include "rooms/room5/UnblockGame.h"

using namespace travelume;

namespace {

class Host : public eng::Node, public UnblockHost {
public:
    Host() : eng::Node("host") {}
    int ready = 0;
    void gameReady() override { ++ready; }
};

// An empty 7 × 7 grid with the exit in column 4 of the bottom row, and the given blocks.
UnblockLevel levelWith(std::vector<BlockEntry> blocks) { return {{4, 7, "v"}, std::move(blocks)}; }

class Unblock : public ::testing::Test {
protected:
    std::unique_ptr<eng::Harness> h;
    std::shared_ptr<Host> host;
    std::shared_ptr<UnblockGame> game;
    int hostPresses = 0;

    void SetUp() override {
        FXSounds::reset();
        eng::HarnessOptions o;
        o.dataFolder = TRAVELUME_DATA_DIR;
        h = std::make_unique<eng::Harness>(o);
    }
    void TearDown() override {
        game.reset();
        host.reset();
        h.reset();
        FXSounds::reset();
    }
    void start(const UnblockLevel& level = chestLevel()) {
        host = std::make_shared<Host>();
        host->on(eng::EventType::Press, [this](eng::Event&) { ++hostPresses; });
        h->stage().root().addChild(host);
        game = eng::make<UnblockGame>(*host, level);
        host->addChild(game);
        h->frames(1);
    }
    Block& block(const std::string& name) { return game->block(name); }
    eng::Point centre(Block& b) { return b.localToGlobal({b.size.width / 2, b.size.height / 2}); }
    // Press on the block, move by (dx, dy) in `steps` frames, release there.
    void drag(Block& b, float dx, float dy, int steps = 4) {
        eng::Point from = centre(b);
        eng::Harness::expectReaches(h->stage(), b, from);
        h->dragAt(from, {from.x + dx, from.y + dy}, steps);
    }
    void settle() { h->wait(0.5); }
    int sounds(const std::string& name) { return h->audio().count(name); }
    // Every block lies inside the grid and no cell holds two.
    ::testing::AssertionResult noOverlap() {
        std::set<std::pair<int, int>> taken;
        for (auto& b : game->blocks) {
            for (int i = 0; i < b->dataObj.length; ++i) {
                int c = b->horizontal() ? b->dataObj.x + i : b->dataObj.x;
                int r = b->horizontal() ? b->dataObj.y : b->dataObj.y + i;
                if (c < 1 || c > 7 || r < 1 || r > 7)
                    return ::testing::AssertionFailure() << b->name() << " is off the grid at " << c << "," << r;
                if (!taken.insert({c, r}).second)
                    return ::testing::AssertionFailure() << b->name() << " overlaps another block at " << c << "," << r;
            }
            eng::Point at{static_cast<float>(b->dataObj.x - 1) * Block::kCell, static_cast<float>(b->dataObj.y - 1) * Block::kCell};
            if (b->position() != at) return ::testing::AssertionFailure() << b->name() << " is not on its cell";
        }
        return ::testing::AssertionSuccess();
    }
};

}  // namespace

TEST(MathUtils, PointInQuadIsStrictlyInside) {
    struct Case { float x, y; bool inside; };
    const Case cases[] = {{40, 40, true}, {1, 1, true},   {79, 79, true},  {0, 40, false}, {80, 40, false},
                          {40, 0, false}, {40, 80, false}, {0, 0, false},  {-1, 40, false}, {81, 40, false}};
    for (const Case& c : cases) {
        // Corners in the order the blocks keep them, and the other way round.
        EXPECT_EQ(MathUtils::PntInQuad(c.x, c.y, 0, 0, 80, 0, 80, 80, 0, 80), c.inside) << c.x << "," << c.y;
        EXPECT_EQ(MathUtils::PntInQuad(c.x, c.y, 0, 0, 0, 80, 80, 80, 80, 0), c.inside) << c.x << "," << c.y;
    }
    EXPECT_EQ(MathUtils::Orientation(0, 0, 10, 0, 5, 3), 1);
    EXPECT_EQ(MathUtils::Orientation(0, 0, 10, 0, 5, -3), -1);
    EXPECT_EQ(MathUtils::Orientation(0, 0, 10, 0, 20, 0), 0);
}

TEST_F(Unblock, TheChestLevelIsBuiltInListOrder) {
    start();
    ASSERT_EQ(game->blocks.size(), 13u);
    EXPECT_EQ(game->gameState, "play");
    EXPECT_EQ(game->dynamite, game->blocks.back().get());
    EXPECT_EQ(game->block_holder->position(), (eng::Point{200, -20}));
    Block& b4 = block("block_4");
    EXPECT_EQ(b4.position(), (eng::Point{160, 80}));
    EXPECT_EQ(b4.mc->symbol(), "block_h_3");
    EXPECT_EQ(block("block_2").mc->symbol(), "block_v_2");
    EXPECT_EQ(game->dynamite->mc->symbol(), "DynamiteBlock_v");
    EXPECT_EQ(b4.boundaries.x3, 400);
    EXPECT_EQ(b4.boundaries.y3, 160);
    EXPECT_TRUE(noOverlap());
}

TEST_F(Unblock, PressAndReleaseInPlaceSoundsButReportsNoMove) {
    // The dynamite starts on the exit: only a reported move could solve the puzzle.
    start(levelWith({{"h", 2, 1, 2}, {"v", 1, 4, 7, true}}));
    eng::Point p = centre(*game->dynamite);
    h->pressAt(p);
    EXPECT_TRUE(game->dragging);
    EXPECT_EQ(hostPresses, 0) << "a press on a block goes no further";
    h->releaseAt(p);
    EXPECT_FALSE(game->dragging);
    EXPECT_EQ(sounds("Woodstump"), 1);
    h->wait(2.5);
    EXPECT_EQ(game->dynamite->dataObj.y, 7);
    EXPECT_EQ(game->gameState, "play");
    EXPECT_EQ(host->ready, 0);
    EXPECT_EQ(sounds("Unlock"), 0);
}

TEST_F(Unblock, AReleasedBlockSettlesInTheNearestCellAndHalfWayGoesRightOrDown) {
    struct Case { const char* type; float move; int cell; };
    // A horizontal block starts in column 3, a vertical one in row 3.
    const Case cases[] = {
        {"h", 39, 3}, {"h", 40, 4}, {"h", 41, 4}, {"h", -39, 3}, {"h", -40, 3}, {"h", -41, 2}, {"h", 120, 5},
        {"v", 39, 3}, {"v", 40, 4}, {"v", -40, 3}, {"v", -41, 2}, {"v", -120, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " moved " + std::to_string(c.move));
        TearDown();
        SetUp();
        bool horizontal = std::string(c.type) == "h";
        start(levelWith({{c.type, 2, 3, 3}}));
        Block& b = block("block_1");
        drag(b, horizontal ? c.move : 0, horizontal ? 0 : c.move);
        settle();
        EXPECT_EQ(horizontal ? b.dataObj.x : b.dataObj.y, c.cell);
        EXPECT_EQ(horizontal ? b.dataObj.y : b.dataObj.x, 3) << "the other axis never changes";
        EXPECT_TRUE(noOverlap());
    }
}

TEST_F(Unblock, SnapsTravelAt200PixelsASecondButNeverTakeLessThanATenth) {
    start(levelWith({{"h", 2, 2, 3}}));
    Block& b = block("block_1");
    drag(b, 30, 0);  // released at x 110: back to 80, 30 px in 0.15 s
    EXPECT_TRUE(b.snapping());
    EXPECT_EQ(b.dataObj.x, 2);
    h->wait(0.1);
    EXPECT_GT(b.x(), 80.5f);
    EXPECT_LT(b.x(), 100.f);
    h->wait(0.1);
    EXPECT_EQ(b.x(), 80);
    EXPECT_FALSE(b.snapping());
    drag(b, 4, 0);  // 4 px still takes 0.1 s
    h->wait(0.05);
    EXPECT_GT(b.x(), 80.2f);
    h->wait(0.07);
    EXPECT_EQ(b.x(), 80);
}

TEST_F(Unblock, BlocksStopFlushAndNeverLeaveTheGrid) {
    start();
    Block& b1 = block("block_1");
    Block& b4 = block("block_4");
    drag(b1, -500, 0);
    settle();
    EXPECT_EQ(b1.x(), 0) << "the grid's edge holds it";
    drag(b4, 1000, 0, 10);
    settle();
    EXPECT_EQ(b4.dataObj.x, 5);
    EXPECT_EQ(b4.boundaries.x2, 560);
    // However far the finger goes the block stays flush; moving back takes it back at once.
    eng::Point from = centre(b1);
    h->pressAt(from);
    h->stage().move({from.x + 1000, from.y + 300});
    EXPECT_EQ(b1.x(), 160) << "flush against block 4, the vertical movement ignored";
    EXPECT_EQ(b1.y(), 80);
    h->stage().move({from.x + 900, from.y});
    EXPECT_EQ(b1.x(), 60);
    h->releaseAt({from.x + 900, from.y});
    settle();
    EXPECT_EQ(b1.dataObj.x, 2);
    // An upright block between two others cannot move at all.
    Block& b3 = block("block_3");
    drag(b3, 0, -1000, 10);
    settle();
    drag(b3, 0, 1000, 10);
    settle();
    EXPECT_EQ(b3.dataObj.y, 5);
    EXPECT_TRUE(noOverlap());
}

TEST_F(Unblock, ASnappingBlockAlreadyHoldsTheCellItIsHeadingFor) {
    // Block 1 lies across the bottom of column 1; block 2 stands above it with one free row between.
    start(levelWith({{"h", 2, 1, 4}, {"v", 2, 1, 1}}));
    Block& across = block("block_1");
    Block& upright = block("block_2");
    drag(across, 35, 0);  // let go at x 35: it slides back to column 1 for 0.175 s
    ASSERT_TRUE(across.snapping());
    EXPECT_EQ(across.boundaries.x1, 0) << "the target cell is held from the start of the snap";
    EXPECT_EQ(across.boundaries.x2, 160);
    // While it slides, the upright block is dragged down hard: it stops above the target cell,
    // although its probe line (x 30) lies left of where the sliding block still is.
    drag(upright, 0, 160, 3);
    EXPECT_TRUE(across.snapping());
    settle();
    EXPECT_EQ(upright.dataObj.y, 2);
    EXPECT_EQ(across.dataObj.x, 1);
    EXPECT_TRUE(noOverlap());
}

TEST_F(Unblock, OnlyTheDynamiteOpensTheExit) {
    start();
    Block& bottom = block("block_11");
    drag(bottom, 80, 0);
    settle();
    ASSERT_EQ(bottom.dataObj.x, 2) << "it now covers the exit cell (4, 7)";
    h->wait(2.5);
    EXPECT_EQ(game->gameState, "play");
    EXPECT_EQ(host->ready, 0);
    EXPECT_EQ(sounds("Unlock"), 0);
}

TEST_F(Unblock, TheDynamiteOnTheExitSlidesOutAndTellsTheHostOnceASecondLater) {
    start(levelWith({{"h", 2, 1, 2}, {"v", 1, 4, 5, true}}));
    Block& dynamite = *game->dynamite;
    drag(dynamite, 0, 160);
    h->wait(0.15);  // the snap ends: the move is judged
    EXPECT_EQ(game->gameState, "over");
    EXPECT_EQ(sounds("Unlock"), 1);
    h->wait(0.7);
    EXPECT_EQ(host->ready, 0) << "not before a second has passed";
    EXPECT_GT(dynamite.y(), 480.f) << "sliding out";
    h->wait(0.3);
    EXPECT_EQ(host->ready, 1);
    EXPECT_EQ(dynamite.y(), 560) << "one length down, out of the grid";
    // Over: presses are ignored from now on.
    Block& other = block("block_1");
    eng::Point p = centre(other);
    h->pressAt(p);
    EXPECT_FALSE(game->dragging);
    h->stage().move({p.x + 200, p.y});
    h->releaseAt({p.x + 200, p.y});
    EXPECT_EQ(other.x(), 0);
    h->wait(3);
    EXPECT_EQ(host->ready, 1);
    EXPECT_EQ(sounds("Unlock"), 1);
}

TEST_F(Unblock, AnInterruptedSnapOntoTheExitIsNeverJudged) {
    start(levelWith({{"h", 2, 1, 2}, {"v", 1, 4, 5, true}}));
    Block& dynamite = *game->dynamite;
    drag(dynamite, 0, 140);  // let go at y 460: heading for the exit at 480
    ASSERT_TRUE(dynamite.snapping());
    EXPECT_EQ(dynamite.dataObj.y, 7);
    // Caught again mid-snap and let go where it is: the snap heads for the exit again, but the
    // cell it is compared with is the exit itself, so no move is reported.
    eng::Point p = centre(dynamite);
    h->pressAt(p);
    EXPECT_FALSE(dynamite.snapping());
    EXPECT_LT(dynamite.y(), 480.f);
    h->releaseAt(p);
    h->wait(2.5);
    EXPECT_EQ(dynamite.y(), 480) << "it rests on the exit";
    EXPECT_EQ(game->gameState, "play");
    EXPECT_EQ(host->ready, 0);
    // Off the exit and back on: now it counts.
    drag(dynamite, 0, -80);
    settle();
    EXPECT_EQ(dynamite.dataObj.y, 6);
    EXPECT_EQ(game->gameState, "play");
    drag(dynamite, 0, 80);
    h->wait(1.3);
    EXPECT_EQ(game->gameState, "over");
    EXPECT_EQ(host->ready, 1);
}

TEST_F(Unblock, TheChestLevelIsSolvedInFourteenSlides) {
    start();
    // Block, then its move in cells; the dynamite is block 13.
    struct Slide { const char* name; int dx, dy; };
    const Slide solution[] = {
        {"block_4", 2, 0},  {"block_5", 1, 0},  {"block_7", 1, 0},  {"block_3", 0, -2}, {"block_8", -1, 0},
        {"block_9", -1, 0}, {"block_2", 0, 1},  {"block_6", 1, 0},  {"block_10", 1, 0}, {"dynamite", 0, 3},
        {"block_6", -1, 0}, {"block_2", 0, -1}, {"block_9", 1, 0},  {"dynamite", 0, 3},
    };
    for (const Slide& s : solution) {
        SCOPED_TRACE(s.name);
        Block& b = block(s.name);
        int x = b.dataObj.x, y = b.dataObj.y;
        drag(b, static_cast<float>(s.dx) * Block::kCell, static_cast<float>(s.dy) * Block::kCell, 8);
        h->wait(0.2);
        ASSERT_EQ(b.dataObj.x, x + s.dx);
        ASSERT_EQ(b.dataObj.y, y + s.dy);
        if (game->gameState != "over") {
            ASSERT_TRUE(noOverlap());
        }
    }
    EXPECT_EQ(game->gameState, "over");
    h->wait(1.0);
    EXPECT_EQ(host->ready, 1);
}
