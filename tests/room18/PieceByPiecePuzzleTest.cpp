// The rabbit puzzle on its own: the baked pieces over a bare owner that counts its reports, each
// piece dragged and turned through real input.
#include <gtest/gtest.h>

#include <cmath>

#include "app/FXSounds.h"
#include "engine/Harness.h"
#include "play/puzzles/MiniGame.h"
#include "rooms/room18/PieceByPiecePuzzle.h"

using namespace travelume;
using P = PieceByPiecePuzzle;

namespace {

// The spot and the angle at which a piece is to be laid. The angle is one that fits, not always
// the only one: the head is also accepted at -90 and 180.
struct Place {
    eng::Point at;
    float angle;
};
constexpr Place kHaunch{{250.5f, 440.65f}, 45}, kBack{{268, 321.15f}, 90}, kChest{{352.65f, 299.45f}, -90},
    kPaw{{355.95f, 358.2f}, 90}, kHead{{364.5f, 201.95f}, 0}, kEar{{241.2f, 126.75f}, 45};

// Counts the reports instead of reacting to them, so a test can tell a missing report from a
// repeated one.
class Owner : public GameReadyOwner {
public:
    int ready = 0;
    void gameReady() override { ++ready; }
};

// Opens the puzzle with the host as parent and the counting owner as the receiver of its report.
// turnTo and dragTo act through real taps and drags, and place joins them in that order, so a
// piece arrives at its spot already turned. The slot is dropped first in TearDown, while the host
// and owner it was opened with are still there.
class RabbitPuzzle : public ::testing::Test {
protected:
    std::unique_ptr<eng::Harness> h;
    eng::NodePtr host;
    Owner owner;
    GameSlot<P> slot;

    void SetUp() override {
        FXSounds::reset();
        eng::HarnessOptions o;
        o.dataFolder = TRAVELUME_DATA_DIR;
        h = std::make_unique<eng::Harness>(o);
        host = eng::makeNode("host");
        h->stage().root().addChild(host);
        ASSERT_NE(slot.open(*host, owner), nullptr);
        h->frames(1);
    }
    void TearDown() override {
        slot.drop();
        host.reset();
        h.reset();
        FXSounds::reset();
    }
    P& game() { return *slot.get(); }
    eng::Node& piece(int n) { return game().piece(n); }
    int heard(const std::string& s) { return h->audio().count(s); }
    // Drags piece n so that its origin comes to `to` (the puzzle lies at the canvas origin).
    void dragTo(int n, eng::Point to) {
        eng::Node& p = piece(n);
        // The touch point need not be the piece's origin, so the finger is moved by the distance
        // the origin has to travel. Dragging straight to the target would leave the piece off by
        // the gap between the two.
        const eng::Point grab = h->touchPoint(p);
        h->dragAt(grab, {grab.x + to.x - p.x(), grab.y + to.y - p.y()});
        h->frames(1);
    }
    void rotate() {
        h->tap(game().child("rotate"));
        h->frames(1);
    }
    // Makes n the current piece (a tap picks it up and drops it where it lies) and turns it to `deg`.
    void turnTo(int n, float deg) {
        h->tap(piece(n));
        h->frames(1);
        // From an off-grid start the first turn reaches the grid and at most seven more reach the
        // wanted angle, so nine tries are enough. The limit keeps a piece that does not turn from
        // hanging the test.
        for (int i = 0; i < 9 && !Angles::same(piece(n).rotation(), deg); ++i) rotate();
        ASSERT_TRUE(Angles::same(piece(n).rotation(), deg)) << "b" << n;
    }
    void place(int n, Place where) {
        turnTo(n, where.angle);
        // An offset of 8 and 6 puts the piece 10 away from its place, so the exact positions
        // checked later can only come from snapping.
        dragTo(n, {where.at.x + 8, where.at.y - 6});   // near enough, never exact
    }
    bool green(int n) { return piece(n).overlay() == eng::Overlay{P::kLockedTint, 1}; }
};

}  // namespace

TEST(RabbitPuzzleRules, ATurnAddsFortyFiveAndRestsOnTheGrid) {
    // Off the grid, the sum is cut towards zero to a multiple of 45: 30 + 45 = 75 rests at 45, and
    // -170 + 45 = -125 at -90. Past the half circle, 180 + 45 = 225 is the same angle as -135.
    const std::vector<std::pair<float, float>> turns{{0, 45},   {45, 90},   {90, 135},    {135, 180}, {180, -135},
                                                     {-135, -90}, {-90, -45}, {-45, 0},  {30, 45},   {-170, -90}};
    for (auto [from, to] : turns) EXPECT_TRUE(Angles::same(P::turned(from), to)) << from << " gave " << P::turned(from);
}

TEST_F(RabbitPuzzle, AWrongAngleAtThePlaceDoesNotLockTurningItRightLocksItThere) {
    turnTo(6, 0);
    dragTo(6, {kEar.at.x + 10, kEar.at.y + 5});
    EXPECT_FALSE(game().locked(6));
    // No drag follows: the fit must be tested after a turn as well as after a drop, or a piece
    // turned in place would never lock.
    rotate();   // 0 → 45
    EXPECT_TRUE(game().locked(6));
    EXPECT_EQ(piece(6).position(), kEar.at) << "snapped exactly onto its place";
    EXPECT_TRUE(green(6));
    EXPECT_EQ(game().childIndex(piece(6)), P::kLockedDepth);
    // With no current piece left, a further press on rotate cannot turn the locked one out of its
    // place.
    EXPECT_EQ(game().current(), nullptr);
    EXPECT_EQ(game().partsComplete(), 1);
    const int clicks = heard("Click");
    h->tap(piece(6));
    EXPECT_EQ(heard("Click"), clicks) << "a locked piece no longer answers";
}

TEST_F(RabbitPuzzle, TheTwinTrianglesTakeWhicheverPlaceTheirAngleFits) {
    place(2, kBack);     // b2 first, at the back's angle
    EXPECT_TRUE(game().locked(2));
    EXPECT_EQ(piece(2).position(), kBack.at);
    // The angle is right but b2 already holds the back, so b1 stays loose and can still be picked
    // up for the haunch.
    place(1, kBack);     // the back is taken now
    EXPECT_FALSE(game().locked(1));
    place(1, kHaunch);
    EXPECT_TRUE(game().locked(1));
    place(4, kChest);
    place(3, kPaw);
    EXPECT_EQ(piece(4).position(), kChest.at);
    EXPECT_EQ(piece(3).position(), kPaw.at);
}

TEST_F(RabbitPuzzle, TheHeadFitsAtAnyRightAngleTheEarOnlyAtFortyFive) {
    // 135 is a quarter turn from the ear's 45 and must be refused, while the same quarter turn is
    // accepted for the head below.
    place(6, {kEar.at, 135});
    EXPECT_FALSE(game().locked(6));
    place(5, {kHead.at, -90});
    EXPECT_TRUE(game().locked(5));
    EXPECT_EQ(piece(5).position(), kHead.at);
}

TEST_F(RabbitPuzzle, TheSixthLockReportsOnceASecondLaterWhateverTheSpareDoes) {
    place(7, {kHead.at, 0});   // the spare, even on a free place at a fitting angle
    EXPECT_FALSE(game().locked(7));
    for (auto [n, where] : {std::pair{1, kHaunch}, {2, kBack}, {3, kChest}, {4, kPaw}, {5, {kHead.at, 180}}}) {
        // The spare still lies on the head's place from the first step, so it is moved aside
        // before b5 arrives.
        if (n == 5) dragTo(7, {600, 480});   // out of the head's way
        place(n, where);
        ASSERT_TRUE(game().locked(n)) << "b" << n;
    }
    place(6, kEar);
    EXPECT_EQ(game().partsComplete(), 6);
    // Checks just before and just after the one-second mark, then two seconds more to show that
    // the report is not repeated.
    h->wait(0.9);
    EXPECT_EQ(owner.ready, 0);
    h->wait(0.2);
    EXPECT_EQ(owner.ready, 1);
    h->wait(2);
    EXPECT_EQ(owner.ready, 1);
    for (int n = 1; n <= 6; ++n) EXPECT_TRUE(green(n)) << "b" << n;
}

TEST_F(RabbitPuzzle, RotateWithoutAPieceOnlyRustlesAndTheTintFollowsTheCurrentPiece) {
    const float before = piece(5).rotation();
    rotate();
    EXPECT_EQ(heard("Paper"), 1);
    EXPECT_EQ(heard("Click"), 0);
    // Exact comparison is right here, since an untouched piece keeps the very same value.
    EXPECT_EQ(piece(5).rotation(), before);
    h->tap(piece(5));
    h->frames(1);
    EXPECT_EQ(piece(5).overlay(), (eng::Overlay{P::kCurrentTint, P::kCurrentAmount}));
    rotate();
    EXPECT_TRUE(Angles::same(piece(5).rotation(), 45)) << "30 rests on the grid after one turn";
    h->tap(piece(3));
    h->frames(1);
    EXPECT_EQ(piece(5).overlay().amount, 0);
    EXPECT_EQ(piece(3).overlay().amount, P::kCurrentAmount);
    place(6, kEar);
    // Making another piece current clears the tint of the one before. b6 was current until it
    // locked, so this shows that its green is not cleared along with it.
    h->tap(piece(3));
    h->frames(1);
    EXPECT_TRUE(green(6)) << "a locked piece keeps its green";
}

TEST_F(RabbitPuzzle, AHeldPieceStaysInsideTheLimits) {
    dragTo(1, {60, 500});
    // Only x is held back, from 60 to 100; the height of 500 is within the limits and stays as
    // asked.
    EXPECT_EQ(piece(1).position(), (eng::Point{100, 500}));
}
