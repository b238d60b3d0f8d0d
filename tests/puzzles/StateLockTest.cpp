// The state lock on hand-built views, touched through the stage's real hit-testing.
#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "play/puzzles/StateLock.h"
#include "Trees.h"

using namespace travelume;
using testing_support::stated;

namespace {

// Builds rows of pieces with numbered names, touches them through the stage and checks how a
// StateLock steps them, copies them to a mirror and decides that it is open. The pieces must be in
// the view before the lock is made, because the constructor looks them up and throws when one is
// missing. StateLock::row turns a name stem and a list of accepted states into the lock's table.
// Pieces and states both count from 1, and opened tallies the reports from count().
class StateLockTest : public testing_support::PuzzleFixture {
protected:
    int opened = 0;
    std::function<void()> count() {
        return [this] { ++opened; };
    }
    // Pieces stem1 … stemN in a row, `states` states each.
    void rowOf(const std::string& stem, int n, int states, eng::Node* parent = nullptr, float y = 10) {
        for (int i = 1; i <= n; ++i) add(stated(stem + std::to_string(i), 50.f * static_cast<float>(i), y, states), parent);
    }
};

// Four numeral tiles with a small copy of themselves beside the puzzle, as on a wall.
constexpr std::array<Accepts, 4> kNumbers{1, 2, 4, 3};

}  // namespace

TEST_F(StateLockTest, TilesAdvanceWithWrapTheCopyFollowsAndTheLockOpensOnce) {
    auto& puzzle = add(eng::makeNode("puzzle"));
    rowOf("num", 4, 4, &puzzle);
    rowOf("puz_num", 4, 4, nullptr, 300);
    // The length of kNumbers sets how many pieces are looked up: puzzle/num1 to puzzle/num4. The
    // mirror names are resolved later, against the node given to mirrorTo, so the copies may sit
    // in another branch of the tree.
    StateLock lock(*view, StateLock::row("puzzle/num", kNumbers, {.mirror = "puz_num"}),
                   {.tapSound = "Click", .solvedSound = "HeavySlide"}, count());
    lock.mirrorTo(*view);

    tap("puzzle/num1");  // away from its target: 2
    EXPECT_EQ(lock.state(1), 2);
    EXPECT_EQ(at("puz_num1").state(), 2) << "the copy follows";
    for (int i = 0; i < 3; ++i) tap("puzzle/num1");
    EXPECT_EQ(lock.state(1), 1) << "wrapped from 4 back to 1";
    tap("puzzle/num2");
    // num3 goes from 1 to its target 4 in three taps. num4 then needs two to reach 3, so the
    // second of those opens the lock.
    for (int i = 0; i < 3; ++i) tap("puzzle/num3");
    tap("puzzle/num4");
    EXPECT_EQ(opened, 0);
    tap("puzzle/num4");
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(lock.solved());
    EXPECT_EQ(sounds("Click"), 10) << "every tap clicks, the opening one too";
    EXPECT_EQ(sounds("HeavySlide"), 1);
    EXPECT_EQ(at("puz_num3").state(), 4);

    tap("puzzle/num4");
    EXPECT_EQ(lock.state(4), 3) << "an open lock takes no more taps";
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(sounds("Click"), 10);
}

TEST_F(StateLockTest, LinkedKeysTurnInPairsAndAGlowlessKeyTurnsNothingButIsStillTested) {
    // The chest's key puzzle: a key turns only while its glow shows, with its partner.
    auto& puzzle = add(eng::makeNode("puzzle"));
    rowOf("key", 3, 4, &puzzle);
    for (int d = 1; d <= 3; ++d) add(stated("glow" + std::to_string(d), 50.f * d, 100, 0), &puzzle).hide();
    auto glow = [&](int d) { return puzzle.child("glow" + std::to_string(d)).visible(); };
    constexpr std::array<Accepts, 3> kKeys{{{2, 4}, {1, 3}, {2, 4}}};
    StateLock lock(*view, StateLock::row("puzzle/key", kKeys),
                   {.tapSound = "Unlock",
                    .links = [&](int d) -> std::vector<int> {
                        // The list returned is the full set of pieces to turn, so an empty one
                        // makes the tap do nothing. The glows are read afresh at each tap, which
                        // lets the test change mode between taps.
                        if (!glow(d)) return {};
                        // Keys 1 and 3 always pair with key 2; key 2 pairs with key 1 while glow 1
                        // shows and otherwise with key 3.
                        return {d, d != 2 ? 2 : (glow(1) ? 1 : 3)};
                    }},
                   count());
    // Key 2 starts at 1, a right state; keys 1 and 3 at 1 are not. Nothing glows yet.
    tap("puzzle/key1");
    EXPECT_EQ(lock.state(1), 1);
    EXPECT_EQ(sounds("Unlock"), 0) << "nothing turned, nothing sounds";

    puzzle.child("glow1").show();  // left mode: keys 1 and 2
    puzzle.child("glow2").show();
    tap("puzzle/key2");
    EXPECT_EQ(lock.state(1), 2);
    EXPECT_EQ(lock.state(2), 2);
    EXPECT_EQ(lock.state(3), 1);
    tap("puzzle/key1");  // back to 3, 3, 1
    puzzle.child("glow1").hide();  // right mode: keys 2 and 3
    puzzle.child("glow3").show();
    tap("puzzle/key3");  // 3, 4, 2: key 2 is wrong
    EXPECT_EQ(opened, 0);
    tap("puzzle/key2");  // 3, 1, 3: key 1 wrong
    EXPECT_EQ(opened, 0);
    puzzle.child("glow1").show();
    puzzle.child("glow3").hide();
    tap("puzzle/key1");  // 4, 2, 3: key 2 wrong
    EXPECT_EQ(opened, 0);
    puzzle.child("glow1").hide();
    puzzle.child("glow3").show();
    // Key 1 does not glow and is not turned here, yet its state 4 still counts towards the
    // opening.
    tap("puzzle/key3");  // 4, 3, 4: every key right, and 4 is the second accepted state
    EXPECT_EQ(opened, 1);
    // Six taps turned something. Each sounds once, though it turns two keys.
    EXPECT_EQ(sounds("Unlock"), 6);
}

TEST_F(StateLockTest, PressedSwitchesToggleWithTheirButtonsAndTheOpeningPressSoundsOnlyTheLever) {
    // Fourteen switches inside a sub-view, each touched through its own child button, and the
    // close-up's small copy of all fourteen.
    auto& sub = add(eng::makeNode("subcam1"));
    for (int i = 1; i <= 14; ++i) {
        auto sw = stated("item" + std::to_string(i), 40.f * i, 10, 2);
        sw->addChild(stated("btn", 0, 0, 0, 30));
        // The piece and its copy share a name, so the path tells them apart: subcam1/item1 is the
        // piece and item1, directly in the view, its copy.
        add(sw, &sub);
        add(stated("item" + std::to_string(i), 40.f * i, 300, 2));
    }
    // Switches 1, 5, 9, 12 and 14 must be at 2 and the rest at their starting 1, so five switches
    // have to change.
    constexpr std::array<Accepts, 14> kPattern{2, 1, 1, 1, 2, 1, 1, 1, 2, 1, 1, 2, 1, 2};
    // The # in the button path stands for the piece's number, needed here because the number is
    // not at the end: subcam1/item3/btn.
    StateLock lock(*view, StateLock::row("subcam1/item", kPattern, {.button = "subcam1/item#/btn", .mirror = "item"}),
                   {.step = StateLock::Step::Toggle, .trigger = Trigger::Press, .tapSound = "Buttons",
                    .solvedSound = "MechLever", .tapSoundOnSolve = false},
                   count());
    lock.mirrorTo(*view);

    press("subcam1/item1/btn");
    press("subcam1/item1/btn");  // toggled back
    EXPECT_EQ(lock.state(1), 1);
    for (int i : {1, 5, 9, 12}) press("subcam1/item" + std::to_string(i) + "/btn");
    EXPECT_EQ(at("item9").state(), 2) << "the copy shows the same state";
    EXPECT_EQ(opened, 0);
    press("subcam1/item14/btn");
    EXPECT_EQ(opened, 1);
    // Two presses on item1 that cancel out, then four right ones. tapSoundOnSolve is off, so the
    // fifth right press plays MechLever alone.
    EXPECT_EQ(sounds("Buttons"), 6) << "every press but the opening one";
    EXPECT_EQ(sounds("MechLever"), 1);
    press("subcam1/item14/btn");
    EXPECT_EQ(lock.state(14), 2) << "the switches stop responding";
}

TEST_F(StateLockTest, ShownAndHiddenPiecesButtonsControlsResetAndDisabling) {
    // Sticks that stand when shown, each raised by its own button, plus a button that flips the
    // first two together and one that rearranges freely.
    for (int i = 1; i <= 3; ++i) {
        add(stated("stick_" + std::to_string(i), 50.f * i, 10, 0)).hide();
        add(stated("btn_" + std::to_string(i), 50.f * i, 100, 0));
    }
    add(stated("both", 10, 200, 0));
    add(stated("swap", 100, 200, 0));
    constexpr std::array<Accepts, 3> kUp{StateLock::kShown, StateLock::kHidden, StateLock::kShown};
    // A button name without # gets the piece's number at its end, so btn_1 works stick_1.
    StateLock lock(*view, StateLock::row("stick_", kUp, {.button = "btn_"}),
                   {.step = StateLock::Step::Toggle, .display = StateLock::Display::Visibility, .tapSound = "Unlock"},
                   count());
    lock.control("both", std::vector<int>{1, 2});
    lock.control("swap", [&] {
        // The first state is kept aside because the next call overwrites it. Changes made through
        // set() move the pieces without a button of their own being touched.
        int first = lock.state(1);
        lock.set(1, lock.state(3));
        lock.set(3, first);
    });

    tap("btn_3");
    EXPECT_TRUE(at("stick_3").visible());
    // All three sticks now stand, but the second must be hidden, so the lock stays shut.
    tap("both");
    EXPECT_TRUE(at("stick_1").visible());
    EXPECT_TRUE(at("stick_2").visible());
    EXPECT_EQ(opened, 0);
    lock.reset();
    EXPECT_FALSE(at("stick_1").visible()) << "reset brings back the starting look";
    EXPECT_FALSE(at("stick_3").visible());

    lock.setEnabled(false);
    tap("btn_1");
    EXPECT_FALSE(at("stick_1").visible()) << "a disabled lock ignores touches";
    EXPECT_EQ(sounds("Unlock"), 2) << "and plays nothing";
    lock.setEnabled(true);

    tap("btn_1");    // 2, 1, 1
    tap("swap");     // 1, 1, 2
    EXPECT_EQ(opened, 0);
    // In the counts beside these taps 2 is shown and 1 hidden, so 2, 1, 2 matches kUp.
    tap("btn_1");    // 2, 1, 2
    EXPECT_EQ(opened, 1);
    lock.reset();
    EXPECT_TRUE(at("stick_1").visible()) << "an open lock is not reset";
}

TEST_F(StateLockTest, TableMistakesFailLoudly) {
    rowOf("num", 2, 4);
    add(stated("flat", 10, 200, 0));
    EXPECT_THROW(StateLock(*view, StateLock::row("num", {1, 1, 1}), {}, {}), eng::LookupError) << "num3 is missing";
    // A piece made with 0 states has nothing to step through, so the table is refused when the
    // lock is built and not at the first tap.
    EXPECT_THROW(StateLock(*view, {{"flat", 1}}, {}, {}), eng::LookupError) << "no states to step";
    EXPECT_THROW(StateLock(*view, {{"num1", 1}}, {.step = StateLock::Step::Toggle, .toggleA = 1, .toggleB = 6}, {}),
                 eng::LookupError)
        << "a toggle to state 6 of a four-state piece";
    StateLock lock(*view, StateLock::row("num", {2, 2}), {}, {});
    // The lock has two pieces, so a control naming piece 3 is refused when it is added.
    EXPECT_THROW(lock.control("flat", std::vector<int>{3}), std::out_of_range);
    EXPECT_THROW(lock.mirrorTo(add(eng::makeNode("empty"))), eng::LookupError);
}

TEST_F(StateLockTest, TheOwnerMayDropTheLockWhenItOpensAndADroppedLockLeavesNoHandlers) {
    rowOf("num", 2, 3);
    std::unique_ptr<StateLock> lock;
    // The callback destroys the lock while the lock is still handling the tap that opened it, so
    // after making its report the lock must not touch its own members.
    lock = std::make_unique<StateLock>(*view, StateLock::row("num", {2, 1}), StateLock::Options{}, [&] { lock.reset(); });
    // One tap is enough: num1 goes from 1 to 2, and num2 already stands at its accepted 1.
    tap("num1");
    EXPECT_EQ(lock, nullptr) << "dropped from its own report without harm";
    EXPECT_FALSE(at("num1").hasHandlers()) << "the open lock took its handlers along";

    lock = std::make_unique<StateLock>(*view, StateLock::row("num", {3, 3}), StateLock::Options{}, count());
    EXPECT_TRUE(at("num2").hasHandlers());
    lock.reset();
    EXPECT_FALSE(at("num2").hasHandlers());
    tap("num2");
    EXPECT_EQ(at("num2").state(), 1) << "nothing answers for a lock that is gone";
}

TEST_F(StateLockTest, ALockJudgedAsAWholeRowsAndColumnsSwitchTogetherFromTheTablesStart) {
    // Nine tiles of a 3 × 3 lock: a press switches the tile's row and column; it opens when all
    // nine are alike, either way. It starts inactive, until its missing tile is in.
    for (int k = 1; k <= 9; ++k) add(stated("p" + std::to_string(k), 50.f * ((k - 1) % 3), 50.f * ((k - 1) / 3), 2));
    // Each tile accepts any state, so the opening rests entirely on the solvedWhen test.
    std::vector<Accepts> any(9, Accepts::any());
    auto rowAndColumn = [](int k) {
        int r = (k - 1) / 3, c = (k - 1) % 3;
        std::vector<int> out;
        for (int i = 0; i < 3; ++i) out.push_back(r * 3 + i + 1);
        // The pressed tile is already in the list through its row. Adding it again would toggle it
        // twice and leave it unchanged. For k = 6 the result is 4, 5, 6, 3, 9.
        for (int i = 0; i < 3; ++i)
            if (i != r) out.push_back(i * 3 + c + 1);
        return out;
    };
    auto alike = [](const StateLock& l) {
        for (int k = 2; k <= l.size(); ++k)
            if (l.state(k) != l.state(1)) return false;
        return true;
    };
    StateLock lock(*view, StateLock::row("p", any, {.starts = {1, 1, 2, 2, 1, 1, 1, 2, 1}}),
                   {.step = StateLock::Step::Toggle, .trigger = Trigger::Press, .tapSound = "Click",
                    .links = rowAndColumn, .solvedWhen = alike},
                   count());
    // The tiles are created at state 1, so p4 shows 2 only because the lock applied the table's
    // starts to the pieces.
    EXPECT_EQ(at("p4").state(), 2) << "the table's start states";
    lock.setEnabled(false);
    press("p1");
    EXPECT_EQ(lock.state(1), 1) << "inactive until the missing tile is in";
    lock.setEnabled(true);
    // The start reads 112 / 211 / 121 by rows. p1 switches tiles 1, 2, 3, 4 and 7, giving 221 /
    // 111 / 221; p6 then switches 3, 4, 5, 6 and 9, the five tiles still at 1.
    press("p1");
    EXPECT_EQ(lock.state(7), 2) << "p1 switches its column too";
    EXPECT_EQ(lock.state(5), 1) << "but nothing else";
    EXPECT_EQ(opened, 0);
    press("p6");
    EXPECT_EQ(opened, 1) << "p1 then p6 makes all nine alike";
    EXPECT_EQ(lock.state(9), 2);
    // Two starts for nine pieces are refused by row() itself, before any lock exists.
    EXPECT_THROW(StateLock::row("p", any, {.starts = {1, 2}}), std::invalid_argument);
}
