/*
 * Drives a Stage with canvas points and checks which node takes a touch and which handlers hear
 * it. Tests put boxes on the fixture's stage, press, move or release, then read the names, counts
 * or positions left behind. Handlers belong to a node and can be lost with it, so several tests
 * drop or detach nodes part-way.
 */
#include <gtest/gtest.h>

#include "engine/Stage.h"
#include "engine/Timeline.h"
#include "Fixtures.h"

using namespace eng;
using testing_support::box;

namespace {

struct StageFixture : ::testing::Test {
    Timeline timeline;
    Stage stage;
    std::vector<std::string> heard;
    void listen(Node& n, EventType t = EventType::Press) {
        // The node is captured by reference, so it must outlive the events it listens for.
        n.on(t, [this, &n](Event&) { heard.push_back(n.name()); });
    }
    void tapAt(Point p) { stage.press(p); stage.release(p); }
};

}  // namespace

TEST_F(StageFixture, HitTestingFollowsVisibilityTouchSwitchesAndClips) {
    auto back = box("back", 0, 0, 960, 540);
    auto panel = box("panel", 100, 100, 200, 200);
    auto button = box("button", 50, 50, 40, 40);  // canvas 150..190
    panel->addChild(button);
    stage.root().addChild(back);
    stage.root().addChild(panel);

    EXPECT_EQ(stage.pick({160, 160}), button.get()) << "the deepest node takes the touch";
    EXPECT_EQ(stage.pick({110, 110}), panel.get());
    EXPECT_EQ(stage.pick({10, 10}), back.get());

    button->setAlpha(0);
    EXPECT_EQ(stage.pick({160, 160}), button.get()) << "alpha does not matter, visibility does";
    button->hide();
    EXPECT_EQ(stage.pick({160, 160}), panel.get());
    button->show();

    button->setTouchEnabled(false);
    EXPECT_EQ(stage.pick({160, 160}), panel.get()) << "a touch-disabled node lets the touch through";
    button->setTouchEnabled(true);

    panel->setTouchChildren(false);
    EXPECT_EQ(stage.pick({160, 160}), panel.get()) << "touchChildren off: the container takes it";
    panel->setTouchEnabled(false);
    EXPECT_EQ(stage.pick({160, 160}), back.get()) << "neither the container nor its children";
    panel->setTouchEnabled(true);
    panel->setTouchChildren(true);

    // The clip is in the panel's own coordinates, so 165 lies inside the button's 150..190 but
    // past the clip's edge at 100 + 60 = 160.
    panel->setClip(Rect{0, 0, 60, 60});  // canvas 100..160
    EXPECT_EQ(stage.pick({165, 165}), back.get()) << "clipped-away parts take no touches";
    EXPECT_EQ(stage.pick({155, 155}), button.get());

    // A quarter turn about the panel's origin takes local (x, y) to canvas (100 - y, 100 + x), so
    // the point (30, 170) picked below is local (70, 70), inside the button but beyond the 60-unit
    // clip, which has to go first.
    panel->setRotation(90);  // the button's square now covers canvas x 10..50, y 150..190
    panel->setClip(std::nullopt);
    EXPECT_EQ(stage.pick({30, 170}), button.get()) << "rotated frames are honoured";
}

TEST_F(StageFixture, TapNeedsPressAndReleaseOverTheSameNode) {
    auto a = box("a", 0, 0, 100, 100), b = box("b", 200, 0, 100, 100);
    stage.root().addChild(a);
    stage.root().addChild(b);
    listen(*a, EventType::Tap);
    listen(*b, EventType::Tap);
    tapAt({50, 50});
    stage.press({50, 50});
    stage.release({250, 50});
    EXPECT_EQ(heard, std::vector<std::string>{"a"});
}

TEST_F(StageFixture, ALostTouchIsAReleaseButNeverATap) {
    auto a = box("a", 0, 0, 100, 100);
    stage.root().addChild(a);
    listen(*a, EventType::Tap);
    int releases = 0;
    stage.onStage(*a, EventType::Release, [&](Event&) { ++releases; });
    stage.press({50, 50});
    stage.cancelTouch();
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(releases, 1);
    EXPECT_FALSE(stage.touching());
    // With no touch under way this adds no release, while the plain release after it does count,
    // and without a press it gives no tap.
    stage.cancelTouch();
    stage.release({50, 50});
    EXPECT_EQ(releases, 2) << "no second release for a touch already lost; a later lift is its own";
    EXPECT_TRUE(heard.empty());
}

TEST_F(StageFixture, EventsBubbleAndTreeChangesDuringDispatchAreSafe) {
    auto parent = box("parent", 0, 0, 300, 300);
    auto child = box("child", 10, 10, 50, 50);
    parent->addChild(child);
    stage.root().addChild(parent);
    auto late = box("late", 0, 0, 10, 10);
    // The child's handler removes the child and its parent and adds a new node; the parent's
    // handler must still run once, on a node that is still alive.
    child->on(EventType::Press, [&](Event& e) {
        heard.push_back("child");
        child->removeFromParent();
        parent->removeFromParent();
        stage.root().addChild(late);
        // The tree has already let the child go, so this drops the test's last reference while the
        // child's own handler is running; the dispatch has to keep the node alive until it
        // returns.
        child.reset();
    });
    parent->on(EventType::Press, [&](Event& e) {
        heard.push_back("parent");
        EXPECT_EQ(e.current, parent.get());
        // A handler that removes itself and another handler during dispatch.
        parent->offAll(EventType::Press);
    });
    // Registered after the handler that calls offAll, so it is still due when that runs; its name
    // missing from the log shows that removal counts within the same dispatch.
    int second = parent->on(EventType::Press, [&](Event&) { heard.push_back("removed"); });
    (void)second;
    stage.press({20, 20});
    EXPECT_EQ(heard, (std::vector<std::string>{"child", "parent"}));
    EXPECT_EQ(stage.root().children().back(), late);
}

TEST_F(StageFixture, StageListenersHearEveryTouchWhileTheirOwnerLives) {
    auto owner = makeNode("owner");
    int moves = 0;
    // The owner is never added to the tree: it sets how long the listener lives, not where it
    // hears touches.
    stage.onStage(*owner, EventType::Move, [&](Event&) { ++moves; });
    stage.move({1, 1});
    stage.move({2, 2});
    owner.reset();
    stage.move({3, 3});
    EXPECT_EQ(moves, 2);
}

TEST_F(StageFixture, DraggingStaysInsideItsLimits) {
    auto block = box("block", 100, 100, 20, 20);
    stage.root().addChild(block);
    stage.press({105, 105});
    // The limits allow x from 50 to 150 and hold y at 100, so moves to 400 and 45 are clamped to
    // the two ends.
    stage.startDrag(*block, Rect{50, 100, 100, 0});
    stage.move({400, 300});
    EXPECT_EQ(block->position(), (Point{150, 100}));
    stage.move({45, 105});
    EXPECT_EQ(block->position(), (Point{50, 100}));
    stage.stopDrag();
    // 120 is inside the limits, so the block stays at 50 because the drag has ended, not because
    // of clamping.
    stage.move({120, 105});
    EXPECT_EQ(block->position(), (Point{50, 100}));
}

// The safe point after a touch: the hook hears each touch once its handlers have all run, only
// while its owner lives, and a touch sent from inside a handler settles with the outer one.
TEST_F(StageFixture, AfterDeliveryRunsOnceEachTouchIsHandled) {
    auto back = box("back", 0, 0, 960, 540);
    stage.root().addChild(back);
    auto owner = std::make_shared<Node>("owner");
    std::vector<std::string> log;
    back->on(EventType::Press, [&](Event&) {
        log.push_back(stage.delivering() ? "press handled while delivering" : "press outside");
        // The inner move returns while the press is still being handled, so the hook must wait:
        // "press done" is logged before the one "settled".
        stage.move({20, 20});  // a touch sent from a handler
        log.push_back("press done");
    });
    stage.afterDelivery(*owner, [&] { log.push_back(stage.delivering() ? "settled too soon" : "settled"); });
    stage.press({10, 10});
    EXPECT_EQ(log, (std::vector<std::string>{"press handled while delivering", "press done", "settled"}));
    log.clear();
    owner.reset();
    stage.release({10, 10});
    EXPECT_TRUE(log.empty()) << "the hook went with its owner";
    EXPECT_FALSE(stage.delivering());
}
