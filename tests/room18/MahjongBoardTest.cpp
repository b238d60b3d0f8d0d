// The mahjong board's rules without pictures: which tiles cover which, what the taps do, and the
// orders that clear the board or leave it stuck.
#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

#include "rooms/room18/MahjongBoard.h"

using namespace travelume;
using Outcome = MahjongBoard::Outcome;

namespace {

using Pairs = std::vector<std::pair<int, int>>;

// One full order that clears the board.
const Pairs kClearingOrder{{1, 4},   {2, 9},   {3, 10},  {5, 13},  {6, 21},  {7, 14},  {8, 17},  {11, 25},
                           {12, 16}, {15, 20}, {18, 26}, {19, 29}, {22, 31}, {23, 30}, {24, 28}, {27, 32}};

// Plays pairs in order on a board with nothing selected: the first tap of a pair must select and
// the second must take both tiles, which leaves no selection for the next pair. The order matters,
// because a tile that is still covered is ignored and the assertion names the pair where the list
// went wrong. A failed ASSERT_EQ leaves only this helper; the calling test carries on with a
// half-played board, so its later failures can be mere consequences.
void take(MahjongBoard& b, const Pairs& pairs) {
    for (auto [x, y] : pairs) {
        ASSERT_EQ(b.tap(x), Outcome::Selected) << "m" << x;
        ASSERT_EQ(b.tap(y), Outcome::Paired) << "m" << x << " with m" << y;
    }
}

}  // namespace

TEST(MahjongBoard, EachUpperTileCoversExactlyTheTwoByTwoBlockBeneathIt) {
    // Lists for each lower tile the tiles of the next layer up that lie on it. The layers are m1
    // to m4, m5 to m14 in two rows of five, and m15 to m32 in three rows of six. An inner tile
    // such as m22 has four covers, 5, 6, 10 and 11; at the rim the block is cut short, so m21 has
    // two and m15 only one.
    const std::map<int, std::vector<int>> expected{
        {5, {1}},          {10, {1}},         {6, {1, 2}},       {11, {1, 2}},        {7, {2, 3}},         {12, {2, 3}},
        {8, {3, 4}},       {13, {3, 4}},      {9, {4}},          {14, {4}},           {15, {5}},           {16, {5, 6}},
        {17, {6, 7}},      {18, {7, 8}},      {19, {8, 9}},      {20, {9}},           {21, {5, 10}},       {22, {5, 6, 10, 11}},
        {23, {6, 7, 11, 12}}, {24, {7, 8, 12, 13}}, {25, {8, 9, 13, 14}}, {26, {9, 14}}, {27, {10}}, {28, {10, 11}},
        {29, {11, 12}},    {30, {12, 13}},    {31, {13, 14}},    {32, {14}}};
    for (int n = 1; n <= 4; ++n) EXPECT_TRUE(MahjongBoard::coveredBy(n).empty()) << "m" << n;
    for (auto& [n, by] : expected) EXPECT_EQ(MahjongBoard::coveredBy(n), by) << "m" << n;
    // Numbers past the last tile throw instead of giving an empty list, which would read as a free
    // tile.
    EXPECT_THROW(MahjongBoard::coveredBy(33), std::out_of_range);
}

TEST(MahjongBoard, StartsWithTheFacesOfTheTableAndOnlyTheTopLayerFree) {
    MahjongBoard b;
    std::map<int, int> perFace;
    for (int n = 1; n <= MahjongBoard::kTiles; ++n) {
        ++perFace[b.face(n)];
        EXPECT_TRUE(b.shown(n));
        EXPECT_EQ(b.free(n), n <= 4) << "m" << n;
    }
    // The counts add up to 32 and each is even. An odd count would leave one tile of that face
    // without a partner, and no order could clear the board.
    EXPECT_EQ(perFace, (std::map<int, int>{{1, 4}, {2, 4}, {3, 4}, {4, 4}, {5, 6}, {6, 4}, {7, 4}, {8, 2}}));
    // These samples pin the offset between layers: m1 at height 184 lies midway between the middle
    // rows at 103 and 265.
    EXPECT_EQ(MahjongBoard::position(1), (eng::Point{246, 184}));
    EXPECT_EQ(MahjongBoard::position(9), (eng::Point{537, 103}));
    EXPECT_EQ(MahjongBoard::position(10), (eng::Point{209, 265}));
    EXPECT_EQ(MahjongBoard::position(20), (eng::Point{587, 23}));
    EXPECT_EQ(MahjongBoard::position(27), (eng::Point{177, 349}));
    // the only pair among the top tiles is m1 with m4 (face 5)
    for (int x = 1; x <= 4; ++x)
        for (int y = x + 1; y <= 4; ++y) EXPECT_EQ(b.face(x) == b.face(y), x == 1 && y == 4) << x << "," << y;
}

TEST(MahjongBoard, TapsSelectDeselectMoveTheSelectionAndIgnoreCoveredTiles) {
    MahjongBoard b;
    EXPECT_EQ(b.tap(15), Outcome::Ignored) << "a covered tile";
    EXPECT_EQ(b.tap(1), Outcome::Selected);
    EXPECT_EQ(b.tap(1), Outcome::Deselected);
    // 0 stands for no selection, which works because tiles are numbered from 1.
    EXPECT_EQ(b.selected(), 0);
    EXPECT_EQ(b.tap(1), Outcome::Selected);
    EXPECT_EQ(b.tap(2), Outcome::Reselected) << "another face moves the selection";
    EXPECT_EQ(b.selected(), 2);
    // m5 still lies under m1. A tap on a covered tile must leave the current selection alone, not
    // drop it.
    EXPECT_EQ(b.tap(5), Outcome::Ignored);
    EXPECT_EQ(b.selected(), 2);
    EXPECT_EQ(b.remaining(), 32);
}

TEST(MahjongBoard, TheClearingOrderTakesEveryTile) {
    MahjongBoard b;
    take(b, kClearingOrder);
    EXPECT_TRUE(b.cleared());
    for (int n = 1; n <= MahjongBoard::kTiles; ++n) EXPECT_FALSE(b.shown(n));
    EXPECT_EQ(b.tap(1), Outcome::Ignored) << "a taken tile";
}

TEST(MahjongBoard, ABottomTileIsFreedOnlyWhenItsLastMiddleCoverGoes) {
    MahjongBoard b;
    // Each pair here frees a tile for a later one: m9 lies only under m4, m10 only under m1, and
    // m13 under m3 and m4. Of the covers of m22, m6 and m11 are now left.
    take(b, {{1, 4}, {2, 9}, {3, 10}, {5, 13}});   // the top layer is gone; m22 lies under m5, m6, m10, m11
    EXPECT_FALSE(b.free(22));
    take(b, {{6, 21}});
    EXPECT_FALSE(b.free(22)) << "m11 still covers it";
    // m11 has to wait for its partner: m25 lies under m8, m9, m13 and m14, and m8 in turn pairs
    // with m17, which m7 covered.
    take(b, {{7, 14}, {8, 17}, {11, 25}});
    EXPECT_TRUE(b.free(22));
    EXPECT_TRUE(b.free(16)) << "freed by m5 and m6 going, though neither was its pair";
}

TEST(MahjongBoard, AStuckOrderLeavesOnlyTheResetAndTheResetRestoresTheStart) {
    MahjongBoard b;
    // Seven legal pairs leave 18 tiles, of which only m6, m8, m10, m12 and m26 are free. No two of
    // them share a face, so hasMove must be false though the board is not cleared.
    take(b, {{1, 4}, {2, 9}, {14, 20}, {3, 32}, {5, 13}, {7, 15}, {11, 31}});
    EXPECT_FALSE(b.cleared());
    EXPECT_FALSE(b.hasMove());
    b.reset();
    EXPECT_EQ(b.remaining(), 32);
    EXPECT_EQ(b.selected(), 0);
    for (int n = 1; n <= MahjongBoard::kTiles; ++n) {
        EXPECT_TRUE(b.shown(n));
        EXPECT_EQ(b.free(n), n <= 4);
        EXPECT_EQ(b.face(n), MahjongBoard::startFace(n));
    }
    // Playing the whole order again shows that the reset also restored the covers and not only the
    // visible tiles.
    take(b, kClearingOrder);
    EXPECT_TRUE(b.cleared());
}

namespace {
// Depth-first over every pair that may be taken, on copies of the board: a clearing order, or none.
bool findClearing(const MahjongBoard& b, Pairs& order) {
    if (b.cleared()) return true;
    for (int x = 1; x <= MahjongBoard::kTiles; ++x) {
        if (!b.shown(x) || !b.free(x)) continue;
        // Starting above x tries each pair once; taking (x, y) or (y, x) leaves the same board.
        for (int y = x + 1; y <= MahjongBoard::kTiles; ++y) {
            if (!b.shown(y) || !b.free(y) || b.face(y) != b.face(x)) continue;
            // The taps go to a copy, so a branch that fails needs no undoing on b. Only the shared
            // order has to be put back, which pop_back does below.
            MahjongBoard next = b;
            next.tap(x);
            if (next.tap(y) != Outcome::Paired) continue;
            order.push_back({x, y});
            if (findClearing(next, order)) return true;
            order.pop_back();
        }
    }
    // Reached when no available pair leads to an empty board, either because there is none or
    // because each one ends stuck further down. The caller then drops its own pair and tries the
    // next.
    return false;
}
}  // namespace

TEST(MahjongBoard, ASearchFromTheStartFindsAClearingOrderThatThePlayedBoardAccepts) {
    Pairs order;
    ASSERT_TRUE(findClearing(MahjongBoard{}, order)) << "the laid-out board can be cleared";
    EXPECT_EQ(order.size(), static_cast<size_t>(MahjongBoard::kTiles / 2));
    MahjongBoard played;
    // The search skips taps that do not pair, whereas take asserts each outcome, so the replay on
    // a fresh board checks the found order strictly.
    take(played, order);
    EXPECT_TRUE(played.cleared());
}
