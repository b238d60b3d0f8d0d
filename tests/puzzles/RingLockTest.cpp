// Turning rings on hand-built views: real taps, the stepped clock, tweens that outlive a closed view.
#include <gtest/gtest.h>

#include <memory>

#include "play/puzzles/RingLock.h"
#include "Trees.h"

using namespace travelume;
using namespace std::chrono_literals;
using testing_support::stated;

namespace {

// Three circles on their buttons, as in a temple: circles 1 and 3 turn by 90° over 0.5 s, circle
// 2 by 45° over 0.3 s; the scene's model of the puzzle copies them.
const std::vector<RingLock::Ring> kCircles{
    {.path = "c1", .step = 90, .time = 500ms, .target = 90, .button = "btn1"},
    {.path = "c2", .step = 45, .time = 300ms, .target = -135, .button = "btn2"},
    {.path = "c3", .step = 90, .time = 500ms, .target = -90, .button = "btn3"},
};

class RingLockTest : public testing_support::PuzzleFixture {
protected:
    int opened = 0;
    eng::NodePtr model;
    std::unique_ptr<RingLock> lock;

    void SetUp() override {
        PuzzleFixture::SetUp();
        model = eng::makeNode("miniPuzzle");
        for (int i = 1; i <= 3; ++i) {
            auto n = std::to_string(i);
            add(stated("c" + n, 100.f * i, 100, 0, 60));
            add(stated("btn" + n, 100.f * i, 300, 0));
            model->addChild(stated("c" + n, 0, 0, 0));
        }
    }
    void TearDown() override {
        lock.reset();
        PuzzleFixture::TearDown();
    }
    void build(std::vector<RingLock::Ring> rings = kCircles, RingLock::Options o = {.tapSound = "HeavySlide"}) {
        lock = std::make_unique<RingLock>(*view, std::move(rings), o, [this] { ++opened; });
        lock->mirrorTo(*model);
    }
    // Taps a button and lets its turn end.
    void turn(int button, int times = 1) {
        for (int i = 0; i < times; ++i) {
            tap("btn" + std::to_string(button));
            h->wait(0.55);
        }
    }
};

}  // namespace

TEST_F(RingLockTest, CirclesTurnByTheirStepsTheModelJumpsAheadAndTheTestWaitsForTheTurnsEnd) {
    build();
    tap("btn1");
    EXPECT_FLOAT_EQ(model->child("c1").rotation(), 90) << "the scene's copy shows the final angle at once";
    h->wait(0.25);
    EXPECT_GT(lock->angle(1), 45) << "quadratic ease-out: past half-way at half time";
    EXPECT_LT(lock->angle(1), 90);
    tap("btn2");
    tap("btn1");
    EXPECT_EQ(sounds("HeavySlide"), 1) << "taps while a circle turns are ignored, silently";
    h->wait(0.3);
    EXPECT_FLOAT_EQ(lock->angle(1), 90);
    EXPECT_FALSE(lock->turning());

    turn(2, 5);
    EXPECT_FLOAT_EQ(lock->angle(2), -135) << "225° reads −135°";
    turn(3, 2);
    tap("btn3");  // 270° reads −90°: every circle is right, but only once the turn has ended
    EXPECT_EQ(opened, 0);
    h->wait(0.55);
    EXPECT_EQ(opened, 1);
    EXPECT_FLOAT_EQ(lock->angle(3), -90);
    turn(1);
    EXPECT_FLOAT_EQ(lock->angle(1), 90) << "an open lock no longer turns";
    EXPECT_EQ(opened, 1);
}

TEST_F(RingLockTest, ResetPutsEverythingBackAtOnceAndWholeTurnsCountTheSame) {
    build();
    tap("btn3");
    h->wait(0.2);
    lock->reset();
    EXPECT_FLOAT_EQ(lock->angle(3), 0) << "a running turn stops at the start angle";
    EXPECT_FLOAT_EQ(model->child("c3").rotation(), 0);
    EXPECT_FALSE(lock->turning());
    h->wait(0.5);
    EXPECT_FLOAT_EQ(lock->angle(3), 0) << "the stopped turn does not come back";

    turn(1, 5);   // 450°
    turn(2, 13);  // 585°
    EXPECT_EQ(opened, 0);
    turn(3, 3);
    EXPECT_EQ(opened, 1) << "450° and 585° stand right as 90° and −135°";
}

TEST_F(RingLockTest, ATurnRunsToItsEndWhileTheViewIsClosedAndDiesWithTheLock) {
    build();
    turn(1);
    turn(2, 5);
    turn(3, 2);
    tap("btn3");
    h->wait(0.1);
    view->removeFromParent();  // the player leaves the close-up mid-turn, which cancels its work
    eng::Timeline::current().cancelAll(*view);
    h->wait(0.6);
    EXPECT_FLOAT_EQ(lock->angle(3), -90) << "no circle is left half-way";
    EXPECT_EQ(opened, 1) << "and the test was not skipped";

    // A lock dropped mid-turn leaves nothing running.
    opened = 0;
    h->stage().root().addChild(view);
    build();
    tap("btn1");
    h->wait(0.1);
    float at = view->child("c1").rotation();
    lock.reset();
    h->wait(1);
    EXPECT_FLOAT_EQ(view->child("c1").rotation(), at);
    EXPECT_EQ(opened, 0);
    EXPECT_FALSE(view->child("btn1").hasHandlers());
}

TEST_F(RingLockTest, ButtonsTurningSeveralRingsAtOnceFromAnOffsetStart) {
    // Four rings that start 45° × k beyond their drawing; button k turns rings k to 4 by 45°.
    std::vector<RingLock::Ring> rings;
    for (int k = 1; k <= 4; ++k) {
        auto n = std::to_string(k);
        add(stated("spin" + n, 60.f * k, 400, 0));
        add(stated("b" + n, 60.f * k, 480, 0));
        rings.push_back({.path = "spin" + n, .step = 45, .time = 0ms, .target = 0, .startTurn = 45.f * k,
                         .touchable = false});
    }
    lock = std::make_unique<RingLock>(*view, rings, RingLock::Options{.tapSound = "MetalRotate"}, [this] { ++opened; });
    for (int k = 1; k <= 4; ++k) {
        std::vector<int> turned;
        for (int r = k; r <= 4; ++r) turned.push_back(r);
        lock->control("b" + std::to_string(k), turned);
    }
    EXPECT_FLOAT_EQ(lock->angle(4), 180);
    tap("b4");
    EXPECT_FLOAT_EQ(lock->angle(4), -135) << "180° + 45° reads −135°";
    EXPECT_FALSE(lock->turning()) << "no tween: the turn is done at once";
    tap("spin1");
    EXPECT_FLOAT_EQ(lock->angle(1), 45) << "the rings themselves do not answer";
    // Seven presses of every button, in any order, and no fewer.
    for (int k : {2, 3, 1}) for (int i = 0; i < 7; ++i) tap("b" + std::to_string(k));
    for (int i = 0; i < 5; ++i) tap("b4");
    EXPECT_EQ(opened, 0);
    tap("b4");
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(sounds("MetalRotate"), 28);
    EXPECT_THROW(lock->control("b1", {5}), std::out_of_range);
}

TEST_F(RingLockTest, SettlingTimeAndTouchesThatFinishTheRunningTurn) {
    build(kCircles, {.settle = 400ms, .tapSound = "HeavySlide"});
    tap("btn1");
    h->wait(0.55);
    EXPECT_TRUE(lock->turning()) << "the circle has stopped; touches still wait";
    eng::Timeline::current().cancelAll(*view);  // the view's own work is not the lock's
    tap("btn1");
    EXPECT_EQ(sounds("HeavySlide"), 1);
    h->wait(0.4);
    EXPECT_FALSE(lock->turning());

    lock.reset();
    view->child("c1").setRotation(0);
    build(kCircles, {.ignoreWhileTurning = false});
    tap("btn2");
    h->wait(0.1);
    tap("btn2");  // the first turn jumps to 45°, the second runs on from there
    h->wait(0.05);
    EXPECT_GT(lock->angle(2), 45);
    h->wait(0.4);
    EXPECT_FLOAT_EQ(lock->angle(2), 90) << "angles never drift between steps";
}
