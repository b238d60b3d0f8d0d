/*
 * Checks a Timeline's tweens, delayed calls, timers, visual-state animation and sequences. Time
 * moves only when a test calls frame() with an absolute time in milliseconds, so the order of
 * those calls and the gaps between them decide what runs. Work is tied to the node it was
 * scheduled on, optionally under a key by which it can be cancelled, and it ends when that node
 * dies. Sequences chain the same calls, waits and tweens, and several of their tests share one
 * script that logs its steps.
 */
#include <gtest/gtest.h>

#include <type_traits>

#include "engine/Timeline.h"

using namespace eng;
using namespace std::chrono_literals;

// A bare number has no unit, so it must not pass for a time.
static_assert(!std::is_convertible_v<double, Duration>);
static_assert(!std::is_convertible_v<int, Duration>);

TEST(Ease, EndsAndMiddle) {
    // The middle value tells the curves apart: QuadIn gives 0.5 squared = 0.25, QuadOut the mirror
    // image, 1 - 0.25 = 0.75.
    struct { Ease e; float t, v; } cases[] = {
        {Ease::Linear, 0, 0},  {Ease::Linear, .5f, .5f},   {Ease::Linear, 1, 1},
        {Ease::QuadIn, 0, 0},  {Ease::QuadIn, .5f, .25f},  {Ease::QuadIn, 1, 1},
        {Ease::QuadOut, 0, 0}, {Ease::QuadOut, .5f, .75f}, {Ease::QuadOut, 1, 1},
    };
    for (auto c : cases) EXPECT_FLOAT_EQ(ease(c.e, c.t), c.v) << static_cast<int>(c.e) << " at " << c.t;
}

TEST(Timeline, TweenStepsEndsOnceAndReachesTarget) {
    Timeline tl;
    auto n = makeNode("n");
    int ends = 0;
    tl.tweenTo(*n, Prop::X, 100, 1s, Ease::QuadOut, [&] { ++ends; });
    // Half of the second has passed, and QuadOut is at 0.75 there, so X has gone 75 of its 100.
    tl.frame(500);
    EXPECT_FLOAT_EQ(n->x(), 75);
    tl.frame(2000);
    tl.frame(3000);
    EXPECT_FLOAT_EQ(n->x(), 100);
    EXPECT_EQ(ends, 1);
}

TEST(Timeline, StopAndFinishTweens) {
    Timeline tl;
    auto n = makeNode("n");
    int ends = 0;
    tl.tweenTo(*n, Prop::Alpha, 0, 1000ms, Ease::Linear, [&] { ++ends; });
    tl.frame(250);
    // Stopping freezes alpha where the frame at 250 left it, 1 - 0.25, and drops the end callback;
    // finishTweens below jumps to the target and runs it without a frame.
    tl.stopTweens(*n);
    tl.frame(2000);
    EXPECT_FLOAT_EQ(n->alpha(), .75f);
    EXPECT_EQ(ends, 0);
    tl.tweenTo(*n, Prop::Alpha, 0, 1000ms, Ease::Linear, [&] { ++ends; });
    tl.finishTweens(*n);
    EXPECT_FLOAT_EQ(n->alpha(), 0);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(tl.hasTweens(*n));
}

TEST(Timeline, DelayedCallCancelledByItsKeyAndOrderKept) {
    Timeline tl;
    auto n = makeNode("n");
    std::vector<std::string> ran;
    // Scheduled first but due last: calls run by due time, not in the order they were made.
    tl.after(*n, 0.5s, [&] { ran.push_back("b"); });
    tl.after(*n, 200ms, [&] { ran.push_back("a"); });
    tl.after(*n, 300ms, [&] { ran.push_back("cancelled"); }, "showText");
    tl.cancel(*n, "showText");
    EXPECT_FALSE(tl.pending(*n, "showText"));
    EXPECT_DOUBLE_EQ(tl.nextDue(), 200);
    tl.frame(499);
    EXPECT_EQ(ran, (std::vector<std::string>{"a"})) << "0.5s is 500 ms";
    tl.frame(1000);
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b"}));
}

TEST(Timeline, KeysBelongToTheirNodeEvenWhenNamesMatch) {
    Timeline tl;
    auto a = makeNode("view"), b = makeNode("view");
    std::vector<std::string> ran;
    tl.after(*a, 100ms, [&] { ran.push_back("a"); }, "showText");
    tl.after(*b, 100ms, [&] { ran.push_back("b"); }, "showText");
    tl.cancel(*a, "showText");
    EXPECT_FALSE(tl.pending(*a, "showText"));
    EXPECT_TRUE(tl.pending(*b, "showText"));
    EXPECT_FALSE(tl.pending(*b, "other"));
    tl.frame(200);
    EXPECT_EQ(ran, (std::vector<std::string>{"b"}));
    EXPECT_FALSE(tl.pending(*b, "showText")) << "a call that ran is no longer pending";
}

TEST(Timeline, CancelAllDropsTheNodesCallsAndTimersButLeavesItsTweens) {
    Timeline tl;
    auto n = makeNode("n"), other = makeNode("other");
    int calls = 0, otherCalls = 0;
    tl.after(*n, 100ms, [&] { ++calls; }, "k");
    tl.after(*n, 100ms, [&] { ++calls; });
    // Both callbacks add to calls, so cancelAll dropping the timer must also keep its completion
    // from running.
    int timer = tl.every(*n, 50ms, 0, [&](int) { ++calls; }, [&] { ++calls; });
    tl.after(*other, 100ms, [&] { ++otherCalls; });
    tl.tweenTo(*n, Prop::X, 100, 200ms);
    tl.frame(10);
    tl.cancelAll(*n);
    EXPECT_FALSE(tl.timerRunning(timer));
    tl.frame(100);
    tl.frame(200);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(otherCalls, 1);
    EXPECT_FLOAT_EQ(n->x(), 100) << "the tween ran on";
}

TEST(Timeline, TimerRunsItsRepeatCountThenCompletes) {
    Timeline tl;
    auto n = makeNode("n");
    std::vector<int> ticks;
    bool done = false;
    int id = tl.every(*n, 100ms, 3, [&](int c) { ticks.push_back(c); }, [&] { done = true; });
    // Steps of 16 ms never land on 100, 200 or 300, so each tick runs on the first frame past its
    // due time.
    for (double t = 0; t <= 1000; t += 16) tl.frame(t);
    EXPECT_EQ(ticks, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(done);
    EXPECT_FALSE(tl.timerRunning(id));
}

TEST(Timeline, EverythingDiesWithItsNode) {
    Timeline tl;
    auto n = makeNode("n");
    int calls = 0;
    tl.after(*n, 100ms, [&] { ++calls; });
    tl.every(*n, 50ms, 0, [&](int) { ++calls; });
    tl.tween(*n, 0, 1, 100ms, Ease::Linear, [&](float) { ++calls; });
    tl.onFrame(*n, [&] { ++calls; });
    // This was the last reference, so the four kinds of work above must go with the node;
    // frame(500) is later than their due times.
    n.reset();
    tl.frame(500);
    EXPECT_EQ(calls, 0);
}

TEST(Timeline, VisualStatesPlayAtFrameRateAndHold) {
    Timeline tl;
    auto n = makeNode("anim");
    for (int i = 0; i < 27; ++i) n->addChild(std::make_shared<Node>("", NodeKind::State));
    n->gotoAndPlay(1, 27);
    // Ten states at 30 per second, plus 1 ms to be clear of rounding: from state 1 that shows
    // state 11.
    tl.frame(1000.0 / 30 * 10 + 1);
    EXPECT_EQ(n->state(), 11);
    tl.frame(5000);
    EXPECT_EQ(n->state(), 27);
    EXPECT_FALSE(n->playing());
    n->gotoAndPlay(26);  // no hold: wraps
    // Two states on from 26: 27 is the last, so the next is 1.
    tl.frame(5000 + 1000.0 / 30 * 2 + 1);
    EXPECT_EQ(n->state(), 1);
}

namespace {
NodePtr animation(int states) {
    auto n = makeNode("anim");
    for (int i = 0; i < states; ++i) n->addChild(std::make_shared<Node>("", NodeKind::State));
    return n;
}
constexpr double kStateMs = 1000.0 / 30;
}  // namespace

TEST(Timeline, StateAnimationEndRunsOnceAtTheHoldOrTheLastState) {
    struct Case {
        const char* what;
        // holdAt 0 means no hold: the animation wraps from the last state to the first.
        int from, holdAt;
        int endsAtState;  // the state shown when it runs; 0: at once
        bool stillPlaying;
    } cases[] = {
        {"held", 1, 5, 5, false},
        {"wrapping: at the last state, before wrapping", 8, 0, 10, true},
        {"starting at the hold", 5, 5, 0, false},
        {"starting at the last state", 10, 0, 0, true},
    };
    for (auto& c : cases) {
        Timeline tl;
        auto n = animation(10);
        int ends = 0, shownAtEnd = -1;
        n->gotoAndPlay(c.from, c.holdAt, [&] { ++ends, shownAtEnd = n->state(); });
        // Here gotoAndPlay already starts at its end, so the callback ran before the call
        // returned.
        if (c.endsAtState == 0) {
            EXPECT_EQ(ends, 1) << c.what;
        } else {
            EXPECT_EQ(ends, 0) << c.what;
        }
        for (double t = 0; t < 3000; t += 16) tl.frame(t);  // several laps when wrapping
        EXPECT_EQ(ends, 1) << c.what;
        EXPECT_EQ(shownAtEnd, c.endsAtState ? c.endsAtState : c.from) << c.what;
        EXPECT_EQ(n->playing(), c.stillPlaying) << c.what;
    }
}

TEST(Timeline, StateAnimationEndIsDroppedByStopsAndReplacedByPlayingAgain) {
    Timeline tl;
    auto n = animation(10);
    std::vector<std::string> ran;
    n->gotoAndPlay(1, 5, [&] { ran.push_back("stopped"); });
    tl.frame(kStateMs * 2 + 1);
    // After two state times the node is at state 3, short of the hold at 5, so the first callback
    // is still waiting when stop() drops it.
    n->stop();
    n->gotoAndPlay(1, 5, [&] { ran.push_back("replaced"); });
    n->gotoAndPlay(1, 3, [&] {
        ran.push_back("first lap");
        // This sets a new end callback from inside the one now running, and the new one must
        // survive that.
        n->gotoAndPlay(1, 2, [&] { ran.push_back("second lap"); });  // chained from its own end
    });
    // Starts from the time of the last frame, so the clock does not run backwards.
    for (double t = kStateMs * 2 + 1; t < 2000; t += 16) tl.frame(t);
    EXPECT_EQ(ran, (std::vector<std::string>{"first lap", "second lap"}));
    EXPECT_EQ(n->state(), 2);

    int ends = 0;
    // The node is a temporary that dies with this statement, so the callback must run inside the
    // call.
    animation(1)->gotoAndPlay(1, 0, [&] { ++ends; });
    EXPECT_EQ(ends, 1) << "a single state cannot play: it is at its end";
    auto dying = animation(10);
    dying->gotoAndPlay(1, 5, [&] { ++ends; });
    dying.reset();
    tl.frame(5000);
    EXPECT_EQ(ends, 1) << "it dies with its node";
}

TEST(Timeline, NoSilentStandIns) {
    {
        Timeline tl;
        EXPECT_EQ(&Timeline::current(), &tl);
        Node unowned("Orphan");  // not held by a shared_ptr, as in a constructor
        try {
            // Work is tied to its node's shared ownership, which a node on the stack lacks; the
            // error names the node so it can be found.
            tl.after(unowned, 1s, [] {});
            ADD_FAILURE() << "scheduling on an unowned node must throw";
        } catch (const std::logic_error& e) {
            EXPECT_NE(std::string(e.what()).find("Orphan"), std::string::npos) << e.what();
        }
        EXPECT_THROW(tl.tweenTo(unowned, Prop::X, 1, 1s), std::logic_error);
        EXPECT_LT(tl.nextDue(), 0) << "nothing was scheduled";
    }
    EXPECT_THROW(Timeline::current(), std::logic_error) << "no timeline once the last one is gone";
    auto n = makeNode("n");
    // onFrame on a node registers with the current timeline, and none is left after the block
    // above.
    EXPECT_THROW(n->onFrame([] {}), std::logic_error);
}

namespace {
// A sequence that logs its steps: a, 500 ms, b, X to 100 over 200 ms, c, 100 ms, d.
struct Scripted {
    Timeline tl;
    NodePtr owner = makeNode("view"), mover = makeNode("mover");
    std::vector<std::string> ran;
    Sequence& start(const std::string& key = {}) {
        // The steps hold this and a pointer to a string literal, so a Scripted must stay where it
        // is while its sequence is pending.
        auto log = [this](const char* s) { return [this, s] { ran.push_back(s); }; };
        // Made at 0, the steps fall due at 0 for a, 500 for b, 700 for c once the tween ends, and
        // 800 for d.
        return tl.sequence(*owner, key)
            .then(log("a"))
            .wait(500ms)
            .then(log("b"))
            .tween(*mover, Prop::X, 100, 200ms)
            .then(log("c"))
            .wait(100ms)
            .then(log("d"));
    }
    using Log = std::vector<std::string>;
};
}  // namespace

TEST(Sequence, StepsRunInOrderWithWaitsCountedFromItsMaking) {
    Scripted f;
    f.start("intro");
    EXPECT_TRUE(f.ran.empty()) << "nothing runs while it is built";
    EXPECT_TRUE(f.tl.pending(*f.owner, "intro"));
    f.tl.frame(10);
    EXPECT_EQ(f.ran, Scripted::Log{"a"});
    f.tl.frame(499);
    EXPECT_EQ(f.ran, Scripted::Log{"a"});
    f.tl.frame(500);
    EXPECT_EQ(f.ran, (Scripted::Log{"a", "b"})) << "the wait counts from the making, not from the first frame";
    f.tl.frame(600);
    EXPECT_FLOAT_EQ(f.mover->x(), 50);
    EXPECT_EQ(f.ran.size(), 2u) << "the step after a tween waits for its end";
    f.tl.frame(717);  // the tween ends at 700 and is seen on this frame
    f.tl.frame(734);
    EXPECT_FLOAT_EQ(f.mover->x(), 100);
    EXPECT_EQ(f.ran, (Scripted::Log{"a", "b", "c"}));
    f.tl.frame(799);
    EXPECT_EQ(f.ran.size(), 3u);
    // Counted from the frame that saw the tween end, 717, the wait would last until 817.
    f.tl.frame(800);
    EXPECT_EQ(f.ran, (Scripted::Log{"a", "b", "c", "d"})) << "100 ms after the tween's own end";
    EXPECT_FALSE(f.tl.pending(*f.owner, "intro"));
    EXPECT_LT(f.tl.nextDue(), 0) << "a finished sequence leaves nothing behind";
}

TEST(Sequence, StoppedAsOneRunsNothingMoreAndLeavesItsTweenWhereItIs) {
    struct Case {
        const char* how;
        std::function<void(Scripted&)> stop;
    } cases[] = {
        {"cancel by key", [](Scripted& f) { f.tl.cancel(*f.owner, "k"); }},
        {"cancelAll", [](Scripted& f) { f.tl.cancelAll(*f.owner); }},
        {"owner dies", [](Scripted& f) { f.owner.reset(); }},
        {"its tween stopped by others", [](Scripted& f) { f.tl.stopTweens(*f.mover); }},
    };
    for (auto& c : cases) {
        Scripted f;
        f.start("k");
        f.tl.frame(0);
        f.tl.frame(500);
        f.tl.frame(600);
        // The tween is half done here, X at 50. Stopping it from outside ends the sequence too, as
        // the end its next step waits for will never come.
        c.stop(f);
        for (double t = 600; t <= 2000; t += 50) f.tl.frame(t);
        EXPECT_EQ(f.ran, (Scripted::Log{"a", "b"})) << c.how;
        EXPECT_FLOAT_EQ(f.mover->x(), 50) << c.how;
        if (f.owner) {
            EXPECT_FALSE(f.tl.pending(*f.owner, "k")) << c.how;
        }
    }
}

TEST(Sequence, KeysOfSameNamedOwnersAreTheirOwnAndOtherWorkIsUntouched) {
    Timeline tl;
    auto a = makeNode("view"), b = makeNode("view");
    std::vector<std::string> ran;
    tl.sequence(*a, "k").wait(100ms).then([&] { ran.push_back("a"); });
    tl.sequence(*b, "k").wait(100ms).then([&] { ran.push_back("b"); });
    // A key covers plain calls as well as sequences, so one cancel on a takes both, while the same
    // key on b is left alone.
    tl.after(*a, 100ms, [&] { ran.push_back("a's call"); }, "k");
    tl.sequence(*a, "other").wait(100ms).then([&] { ran.push_back("a's other"); });
    tl.cancel(*a, "k");
    tl.frame(200);
    EXPECT_EQ(ran, (std::vector<std::string>{"b", "a's other"}));
}

TEST(Sequence, AStepThatEndsItsSequenceOrLetsTheOwnerGoIsTheLast) {
    for (bool dropOwner : {false, true}) {
        Timeline tl;
        auto parent = makeNode("parent");
        auto owner = makeNode("view");
        parent->addChild(owner);
        Node* raw = owner.get();
        owner.reset();  // the tree holds it alone now
        std::vector<std::string> ran;
        tl.sequence(*raw, "k")
            .then([&] {
                ran.push_back("first");
                // Removing the children drops the owner's last lasting reference in the middle of
                // its own step; raw must not be used after this.
                if (dropOwner) parent->removeAllChildren();
                else tl.cancel(*raw, "k");
            })
            .then([&] { ran.push_back("second"); });
        tl.frame(0);
        tl.frame(100);
        EXPECT_EQ(ran, std::vector<std::string>{"first"}) << (dropOwner ? "owner let go" : "cancelled itself");
    }
}

TEST(Sequence, FinishTweensLetsItGoOnAtOnce) {
    Scripted f;
    f.start();
    f.tl.frame(500);
    f.tl.frame(550);
    // Finishing at 550 instead of 700 brings the last wait forward too, so it is over by 660
    // rather than at 800.
    f.tl.finishTweens(*f.mover);
    EXPECT_FLOAT_EQ(f.mover->x(), 100);
    f.tl.frame(560);
    EXPECT_EQ(f.ran, (Scripted::Log{"a", "b", "c"}));
    f.tl.frame(660);
    EXPECT_EQ(f.ran.size(), 4u) << "the last wait counts from the finish";
}

namespace {
// Schedules in its set-up, which its constructor could not.
class Greeter : public Node {
public:
    Greeter(std::string name, std::vector<std::string>& log) : Node(std::move(name)), log_(log) {}
    // make() calls this once a shared pointer owns the node; inside the constructor after() would
    // throw, as it does for the unowned node above.
    void setup() override {
        log_.push_back("setup " + name());
        Timeline::current().after(*this, 100ms, [this] { log_.push_back("hello from " + name()); });
    }
private:
    std::vector<std::string>& log_;
};
}  // namespace

TEST(Node, MakeRunsSetupOnceTheNodeIsOwned) {
    Timeline tl;
    std::vector<std::string> log;
    std::shared_ptr<Greeter> g = make<Greeter>("door", log);
    EXPECT_EQ(log, std::vector<std::string>{"setup door"});
    tl.frame(100);
    EXPECT_EQ(log, (std::vector<std::string>{"setup door", "hello from door"}));
    EXPECT_EQ(g->name(), "door");
}
