// The box-pushing puzzle: its board on its own (moves, pushes, the goal, the shortest solution),
// and its view on its own fixture, pressed through real hit-testing.
#include <gtest/gtest.h>

#include "rooms/room14/SockBoard.h"

using namespace travelume;

TEST(SockBoard, TheStartIsSolvableInFiftyOneSteps) {
    auto moves = SockBoard::shortestSolution();
    ASSERT_TRUE(moves);
    EXPECT_EQ(moves->size(), 51u);
    SockBoard b;
    for (auto m : *moves) EXPECT_TRUE(b.step(m));
    EXPECT_TRUE(b.solved());
}
