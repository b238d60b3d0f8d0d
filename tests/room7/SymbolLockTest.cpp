// The gate's symbol lock on its own: the moves the key and the frames make, the key picture's
// turns, reset, and the shortest way open from the start.
#include <gtest/gtest.h>

#include <vector>

#include "rooms/room7/SymbolLock.h"

using namespace travelume;
using Move = SymbolLock::Move;
using Row = SymbolLock::Row;

namespace {

SymbolLock after(const std::vector<Move>& moves) {
    SymbolLock lock;
    for (Move m : moves) lock.apply(m);
    return lock;
}

}  // namespace

TEST(SymbolLock, StartsShut) {
    SymbolLock lock;
    EXPECT_EQ(lock.top(), (Row{1, 6, 1}));
    EXPECT_EQ(lock.bottom(), (Row{3, 6, 3}));
    EXPECT_EQ(lock.key(), 1);
    EXPECT_FALSE(lock.open());
}

TEST(SymbolLock, EachMoveFromTheStart) {
    struct Case { Move move; Row top, bottom; int key; };
    const Case cases[] = {
        {Move::KeyLeft, {6, 1, 1}, {3, 6, 3}, 6},     // left takes the middle's, the middle the right's, the right the old left's
        {Move::KeyRight, {1, 1, 6}, {3, 6, 3}, 4},    // the other way round
        {Move::SwapLeft, {3, 6, 1}, {1, 6, 3}, 1},
        {Move::SwapMiddle, {1, 6, 1}, {3, 6, 3}, 1},  // two tridents: nothing shows, still a move
        {Move::SwapRight, {1, 6, 3}, {3, 6, 1}, 1},
    };
    for (const Case& c : cases) {
        SymbolLock lock = after({c.move});
        EXPECT_EQ(lock.top(), c.top) << static_cast<int>(c.move);
        EXPECT_EQ(lock.bottom(), c.bottom) << static_cast<int>(c.move);
        EXPECT_EQ(lock.key(), c.key) << static_cast<int>(c.move);
    }
}

TEST(SymbolLock, TheKeyTurnsAThirdAtATimeAndComesRound) {
    SymbolLock lock;
    std::vector<int> left, right;
    for (int i = 0; i < 3; ++i) lock.apply(Move::KeyLeft), left.push_back(lock.key());
    EXPECT_EQ(left, (std::vector<int>{6, 4, 1}));
    EXPECT_EQ(lock.top(), SymbolLock::kStartTop);   // three slides bring the row back too
    for (int i = 0; i < 3; ++i) lock.apply(Move::KeyRight), right.push_back(lock.key());
    EXPECT_EQ(right, (std::vector<int>{4, 6, 1}));
}

TEST(SymbolLock, OpensOnMatchingColumnsWhateverTheirOrderAndTheKey) {
    // The plate's order, and the other three-move way (eagle, trident, shield), both open.
    EXPECT_TRUE(after({Move::KeyLeft, Move::SwapRight, Move::KeyRight}).open());
    SymbolLock other = after({Move::KeyRight, Move::SwapLeft, Move::KeyLeft});
    EXPECT_TRUE(other.open());
    EXPECT_EQ(other.top(), (Row{1, 6, 3}));
    // Matching columns with the key turned away still open.
    SymbolLock turned = after({Move::KeyLeft, Move::SwapRight, Move::KeyRight, Move::KeyLeft, Move::KeyLeft, Move::KeyLeft});
    EXPECT_TRUE(turned.open());
    EXPECT_FALSE(after({Move::KeyLeft, Move::SwapRight}).open());
}

TEST(SymbolLock, ResetBringsBackTheStart) {
    SymbolLock lock = after({Move::KeyLeft, Move::SwapLeft, Move::SwapRight});
    lock.reset();
    EXPECT_EQ(lock.top(), SymbolLock::kStartTop);
    EXPECT_EQ(lock.bottom(), SymbolLock::kStartBottom);
    EXPECT_EQ(lock.key(), 1);
}

TEST(SymbolLock, ShortestSolutionIsKeyLeftSwapRightKeyRight) {
    const std::vector<Move> path = SymbolLock::shortestSolution();
    EXPECT_EQ(path, (std::vector<Move>{Move::KeyLeft, Move::SwapRight, Move::KeyRight}));
    EXPECT_TRUE(after(path).open());
}
