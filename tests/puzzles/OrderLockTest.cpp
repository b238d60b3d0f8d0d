// Order locks: a fixed order with repeats, a dial whose lit letters only click, a set in any order.
#include <gtest/gtest.h>

#include "play/puzzles/OrderLock.h"
#include "Trees.h"

using namespace travelume;
using namespace std::chrono_literals;
using testing_support::stated;

namespace {

// Taps numbered buttons on the fixture's view and checks how an OrderLock counts right presses,
// restarts after a wrong one and opens. buttons() creates the nodes and returns their names in one
// step, so it can stand in the constructor call; a button's number is its place in that list, from
// 1. hooks() adds recording callbacks to a test's options, and count() supplies the callback that
// tallies openings.
class OrderLockTest : public testing_support::PuzzleFixture {
protected:
    int opened = 0;
    std::vector<std::string> heard;
    std::function<void()> count() {
        return [this] { ++opened; };
    }
    std::vector<std::string> buttons(const std::string& stem, int n) {
        std::vector<std::string> out;
        for (int k = 1; k <= n; ++k) {
            add(stated(stem + std::to_string(k), 45.f * k, 100, 0));
            out.push_back(stem + std::to_string(k));
        }
        return out;
    }
    OrderLock::Options hooks(OrderLock::Options o) {
        // The second number is the count of right presses: "right" includes the present press,
        // while "wrong" gives the count reached before it is lost, as in "wrong 1 2" after two
        // right ones.
        o.right = [this](int b, int c) { heard.push_back("right " + std::to_string(b) + " " + std::to_string(c)); };
        o.wrong = [this](int b, int c) { heard.push_back("wrong " + std::to_string(b) + " " + std::to_string(c)); };
        o.restarted = [this] { heard.push_back("restart"); };
        return o;
    }
};

}  // namespace

TEST_F(OrderLockTest, AnOrderWithARepeatedButtonAndAPauseAfterAWrongPress) {
    OrderLock lock(*view, buttons("btn_", 4), {4, 2, 3, 3},
                   hooks({.wrongPause = 300ms, .tapSound = "MetalRotate", .solvedSound = "Unlock"}), count());
    tap("btn_4");
    tap("btn_2");
    tap("btn_1");  // wrong at step 3
    EXPECT_TRUE(lock.pausing());
    tap("btn_4");
    EXPECT_EQ(sounds("MetalRotate"), 3) << "touches during the pause are ignored, silently";
    h->wait(0.3);
    EXPECT_FALSE(lock.pausing());
    EXPECT_EQ(lock.count(), 0);
    for (auto b : {"btn_4", "btn_2", "btn_3"}) tap(b);
    EXPECT_EQ(opened, 0);
    tap("btn_3");
    EXPECT_EQ(opened, 1) << "the repeated 3 counts twice";
    EXPECT_EQ(sounds("Unlock"), 1);
    EXPECT_EQ(heard, (std::vector<std::string>{"right 4 1", "right 2 2", "wrong 1 2", "restart", "right 4 1", "right 2 2",
                                               "right 3 3", "right 3 4"}));
    tap("btn_4");
    // Three presses before the pause and four after it; the tap during the pause and this last one
    // add nothing.
    EXPECT_EQ(sounds("MetalRotate"), 7) << "an open lock takes no more presses";
}

TEST_F(OrderLockTest, LitLettersOnlyClickAndAWrongPressPutsAllOut) {
    const std::vector<int> kOrder{12, 6, 10, 11, 8, 9, 7, 1, 5, 4, 3, 2};
    OrderLock dial(*view, buttons("b", 12), kOrder, hooks({.again = OrderLock::Again::Click, .tapSound = "Click"}), count());
    for (int k : {12, 6, 10, 11, 8}) tap("b" + std::to_string(k));
    // The next letter due is 9, so b6 would be a wrong press if it were not already lit.
    tap("b6");
    EXPECT_EQ(dial.count(), 5) << "a lit letter's button only clicks";
    tap("b1");
    EXPECT_EQ(dial.count(), 0);
    // The last entry is "restart", which follows at once as no pause is set here.
    EXPECT_EQ(heard[heard.size() - 2], "wrong 1 5");
    for (int k : kOrder) tap("b" + std::to_string(k));
    EXPECT_EQ(opened, 1);
    // Five right presses, one on a lit letter, one wrong, then the full twelve.
    EXPECT_EQ(sounds("Click"), 19);
    // The order names button 3 of a lock that has two.
    EXPECT_THROW(OrderLock(*view, buttons("x", 2), {1, 3}, {}, {}), std::invalid_argument);
}

TEST_F(OrderLockTest, ASetInAnyOrderWhoseCountedButtonsAreIgnoredAndWhoseResetIsSilent) {
    OrderLock symbols(*view, buttons("sym", 8), {2, 4, 8},
                      hooks({.anyOrder = true, .again = OrderLock::Again::Ignore, .wrongPause = 500ms, .tapSound = "Runes"}),
                      count());
    tap("sym8");
    tap("sym8");
    EXPECT_EQ(sounds("Runes"), 1) << "a counted symbol no longer answers";
    tap("sym3");
    h->wait(0.5);
    EXPECT_EQ(symbols.count(), 0) << "one wrong symbol clears the right ones";
    tap("sym4");
    symbols.reset();
    EXPECT_EQ(symbols.count(), 0);
    // sym4 counts again after the reset, and 4, 8, 2 opens a lock listed as 2, 4, 8.
    for (auto s : {"sym4", "sym8"}) tap(s);
    EXPECT_EQ(opened, 0);
    tap("sym2");
    EXPECT_EQ(opened, 1);
}
