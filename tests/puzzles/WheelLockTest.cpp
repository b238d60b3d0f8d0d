// The padlock of wheels: text wheels and state wheels, touched through the real stage.
#include <gtest/gtest.h>

#include "play/puzzles/WheelLock.h"
#include "Trees.h"

using namespace travelume;
using testing_support::field;
using testing_support::stated;

namespace {

// Turns the wheels of a padlock by touch and checks the symbols shown, the sounds and the moment
// it opens. The fields or state pieces go into the view first, then the padlock is built over
// their paths with a code, and later taps step one wheel at a time. The callback's counter shows
// whether the code was reached. Wheels are either text fields that run through a ring of symbols
// or pieces whose state number is the symbol.
class WheelLockTest : public testing_support::PuzzleFixture {
protected:
    int opened = 0;
    std::function<void()> count() {
        return [this] { ++opened; };
    }
    void tapTimes(const std::string& path, int n) {
        for (int i = 0; i < n; ++i) tap(path);
    }
};

}  // namespace

TEST_F(WheelLockTest, DigitFieldsWrapFromNineToZeroAndOpenTheMomentTheyReadTheCode) {
    auto& lock = add(eng::makeNode("lock_puzzle"));
    for (int i = 1; i <= 4; ++i) add(field("num_" + std::to_string(i), 60.f * i, 10, "0"), &lock);
    WheelLock padlock(*view, WheelLock::row("lock_puzzle/num_", 4), "4529",
                      {.tapSound = "Buttons", .solvedSound = "Unlock"}, count());

    tapTimes("lock_puzzle/num_1", 4);
    tapTimes("lock_puzzle/num_2", 5);
    tapTimes("lock_puzzle/num_4", 9);
    // The wheels now read 4 5 1 9, so the third is one step short of the code.
    tapTimes("lock_puzzle/num_3", 1);
    EXPECT_EQ(padlock.symbol(3), "1");
    EXPECT_EQ(opened, 0);
    tap("lock_puzzle/num_4");
    EXPECT_EQ(at("lock_puzzle/num_4").text(), "0") << "9 wraps to 0";
    // Nine more steps take the fourth wheel from 0 back to 9, and the next touch turns the third
    // from 1 to 2, which completes 4 5 2 9.
    tapTimes("lock_puzzle/num_4", 9);
    tap("lock_puzzle/num_3");
    EXPECT_EQ(opened, 1) << "passing through 4 5 2 9 while cycling opens it at once";
    // The touches add up as 4 + 5 + 9 + 1 + 1 + 9 + 1 = 30, the opening one included.
    EXPECT_EQ(sounds("Buttons"), 30);
    EXPECT_EQ(sounds("Unlock"), 1);
    tap("lock_puzzle/num_3");
    EXPECT_EQ(padlock.symbol(3), "2") << "an open padlock ignores the wheels";
    EXPECT_EQ(sounds("Buttons"), 30);
}

TEST_F(WheelLockTest, StateWheelsWithUpAndDownButtonsStartWhereTheTableSaysAndReset) {
    for (int i = 1; i <= 3; ++i) {
        // The squares are 40 high and start at y 40, 100 and 160, so a button and its wheel do not
        // overlap and a tap meets just the one it names.
        add(stated("let" + std::to_string(i), 80.f * i, 100, 6));
        add(stated("up" + std::to_string(i), 80.f * i, 40, 0));
        add(stated("down" + std::to_string(i), 80.f * i, 160, 0));
    }
    std::vector<WheelLock::Wheel> wheels;
    for (int i = 1; i <= 3; ++i) {
        auto n = std::to_string(i);
        wheels.push_back({"let" + n, "up" + n, "down" + n});
    }
    WheelLock padlock(*view, wheels, {6, 1, 3},
                      {.start = WheelLock::Combination{1, 2, 3}, .tapSound = "Click", .tapSoundOnSolve = false},
                      count());
    EXPECT_EQ(at("let2").state(), 2) << "set to the table's start";

    tap("down1");
    EXPECT_EQ(padlock.symbol(1), "6") << "back from 1 wraps to the last state";
    tap("let2");
    EXPECT_EQ(padlock.symbol(2), "2") << "with an up button, touching the wheel does nothing";
    tap("up2");
    tap("up2");
    EXPECT_EQ(padlock.symbol(2), "4");
    // Reset goes back to the start given in the options, 1 2 3, not to state 1 on every wheel.
    padlock.reset();
    EXPECT_EQ(padlock.symbol(1), "1");
    EXPECT_EQ(padlock.symbol(2), "2");

    tap("down1");
    tap("down2");
    EXPECT_EQ(opened, 1);
    // The first down1, up2 twice and down1 again make four. The touch on let2, the reset and the
    // opening down2 add nothing.
    EXPECT_EQ(sounds("Click"), 4) << "the opening touch is silent here";
    padlock.reset();
    EXPECT_EQ(padlock.symbol(1), "6") << "an open padlock stays as it opened";
}

TEST_F(WheelLockTest, LetterRingsBlankFieldsAndTableMistakes) {
    add(field("w1", 10, 10, ""));
    add(field("w2", 60, 10, "C"));
    WheelLock word(*view, WheelLock::row("w", 2), "AA", {.symbols = "ABC"}, count());
    EXPECT_EQ(word.symbol(1), "A") << "a blank field shows the ring's first symbol";
    tap("w2");
    EXPECT_EQ(opened, 1) << "C wraps to A";

    add(field("x1", 10, 100, "7"));
    add(stated("flat", 100, 100, 0));
    add(stated("s1", 200, 100, 4));
    // The padlock is checked while it is built: a code of the wrong length is a bad argument,
    // while a symbol, state or piece that cannot be found is a lookup error.
    EXPECT_THROW(WheelLock(*view, WheelLock::row("x", 1), "12", {}, {}), std::invalid_argument) << "two symbols, one wheel";
    EXPECT_THROW(WheelLock(*view, WheelLock::row("x", 1), "Q", {}, {}), eng::LookupError) << "Q is not a digit";
    EXPECT_THROW(WheelLock(*view, WheelLock::row("x", 1), "A", {.symbols = "AB"}, {}), eng::LookupError)
        << "the drawn 7 is not on an A-B ring";
    EXPECT_THROW(WheelLock(*view, {{"flat"}}, {1}, {}, {}), eng::LookupError);
    EXPECT_THROW(WheelLock(*view, {{"s1"}}, {5}, {}, {}), eng::LookupError) << "a four-state wheel has no state 5";
    EXPECT_THROW(WheelLock(*view, {{"missing"}}, "1", {}, {}), eng::LookupError);
}
