// The mahjong board on its own: its baked picture over a bare host, kept in a slot as close-up 2
// keeps it, every tap through real hit-testing.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "app/FXSounds.h"
#include "engine/Harness.h"
#include "play/puzzles/MiniGame.h"
#include "rooms/room18/MajongPuzzle.h"

using namespace travelume;

namespace {

// Shows the puzzle on a plain host node that serves both as its parent and as its owner. Taps go
// through the harness to the tile nodes, and the tests compare what is drawn and heard with the
// rules in MahjongBoard. The slot owns the puzzle across hide and open, so tests can ask for the
// same object again.
class MajongPuzzleView : public ::testing::Test {
protected:
    std::unique_ptr<eng::Harness> h;
    eng::NodePtr host;
    GameSlot<MajongPuzzle> slot;

    void SetUp() override {
        FXSounds::reset();
        eng::HarnessOptions o;
        o.dataFolder = TRAVELUME_DATA_DIR;
        h = std::make_unique<eng::Harness>(o);
        host = eng::makeNode("host");
        h->stage().root().addChild(host);
        ASSERT_NE(slot.open(*host, *host), nullptr);
        h->frames(1);
    }
    void TearDown() override {
        // The puzzle goes first, while its host and the harness still exist, then the host, then
        // the harness. FXSounds is reset before and after each test, so no sound state passes from
        // one test to the next.
        slot.drop();
        host.reset();
        h.reset();
        FXSounds::reset();
    }
    MajongPuzzle& game() { return *slot.get(); }
    eng::Node& tile(int n) { return game().tile(n); }
    int heard(const std::string& s) { return h->audio().count(s); }
    void tap(int n) {
        h->tap(tile(n));
        h->frames(1);
    }
    // Does not check the outcomes: a pair in the wrong order goes unnoticed here and shows only in
    // later checks on the board or the click count.
    void take(const std::vector<std::pair<int, int>>& pairs) {
        for (auto [x, y] : pairs) {
            tap(x);
            tap(y);
        }
    }
};

const std::vector<std::pair<int, int>> kClearingOrder{{1, 4},   {2, 9},   {3, 10},  {5, 13},  {6, 21},  {7, 14},
                                                      {8, 17},  {11, 25}, {12, 16}, {15, 20}, {18, 26}, {19, 29},
                                                      {22, 31}, {23, 30}, {24, 28}, {27, 32}};

}  // namespace

TEST_F(MajongPuzzleView, LaysOutTheTilesWithTheirFacesAndShowsThePlankAndTheReset) {
    for (int n = 1; n <= MahjongBoard::kTiles; ++n) {
        EXPECT_EQ(tile(n).position(), MahjongBoard::position(n)) << "m" << n;
        EXPECT_EQ(tile(n).state(), MahjongBoard::startFace(n)) << "m" << n;
    }
    EXPECT_FALSE(game().child("highlight").visible());
    EXPECT_TRUE(game().child("woodplank").visible());
    EXPECT_TRUE(game().child("btn_reset").visible());
}

TEST_F(MajongPuzzleView, TheHighlightFollowsTheSelectionAndCoveredTilesStaySilent) {
    tap(15);   // its uncovered corner takes the touch, but it is not free
    EXPECT_EQ(heard("Click"), 0);
    tap(1);
    eng::Node& hl = game().child("highlight");
    EXPECT_TRUE(hl.visible());
    // m1 lies at 246, 184, so the highlight sits 5 to the right of and 3 below its tile's
    // position.
    EXPECT_EQ(hl.position(), (eng::Point{251, 187}));
    tap(2);
    EXPECT_EQ(hl.position(), (eng::Point{333, 187})) << "another face: the selection moves";
    tap(2);
    EXPECT_FALSE(hl.visible());
    // One click each for selecting m1, moving to m2 and putting m2 down; the covered m15 added
    // none.
    EXPECT_EQ(heard("Click"), 3);
    take({{1, 4}});
    EXPECT_FALSE(tile(1).visible());
    EXPECT_FALSE(tile(4).visible());
    EXPECT_EQ(game().board().remaining(), 30);
}

TEST_F(MajongPuzzleView, ClearingTheBoardDropsThePlankAfterHalfASecond) {
    take(kClearingOrder);
    EXPECT_FALSE(game().child("btn_reset").visible());
    EXPECT_TRUE(game().child("woodplank").visible());
    // The two waits bracket the delay: nothing may have fallen at about 0.4 seconds, and the plank
    // must be gone by about 0.6. The reset button, by contrast, disappears with the last pair.
    h->wait(0.4);
    EXPECT_EQ(heard("DoorCreak"), 0);
    h->wait(0.2);
    EXPECT_EQ(heard("DoorCreak"), 1);
    EXPECT_FALSE(game().child("woodplank").visible());
    // One click for each of the 32 taps; the falling plank has a sound of its own.
    EXPECT_EQ(heard("Click"), 32);
    // closed and opened again: the same empty board, nothing left to tap
    EXPECT_TRUE(slot.hide());
    // Comparing addresses proves that hide kept the puzzle. A newly built one would show the tiles
    // and the plank again.
    ASSERT_EQ(slot.open(*host, *host), &game());
    h->frames(1);
    EXPECT_FALSE(game().child("woodplank").visible());
    EXPECT_FALSE(game().child("btn_reset").visible());
    for (int n = 1; n <= MahjongBoard::kTiles; ++n) EXPECT_FALSE(tile(n).visible());
}

TEST_F(MajongPuzzleView, TheResetButtonRestoresTheStartButNotThePlank) {
    take({{1, 4}, {2, 9}, {14, 20}, {3, 32}, {5, 13}, {7, 15}, {11, 31}});   // stuck
    EXPECT_FALSE(game().board().hasMove());
    // m6 is free at this point because its covers, m1 and m2, went with the first two pairs.
    tap(6);   // a selection, to see the reset clear it
    h->tap(game().child("btn_reset"));
    h->frames(1);
    // Fourteen taps for the seven pairs, one for m6 and one for the reset button.
    EXPECT_EQ(heard("Click"), 16);
    EXPECT_FALSE(game().child("highlight").visible());
    EXPECT_EQ(game().board().selected(), 0);
    for (int n = 1; n <= MahjongBoard::kTiles; ++n) EXPECT_TRUE(tile(n).visible());
    EXPECT_TRUE(game().child("woodplank").visible());
    // The board must be fully playable after a reset, down to the delayed fall of the plank, which
    // the stuck first attempt never set off.
    take(kClearingOrder);
    h->wait(0.6);
    EXPECT_FALSE(game().child("woodplank").visible());
}
