// Chapter 20, White House, played through real hit-testing on the baked geometry: the walkthrough
// from the start text to the end screen, and the chapter's rules where they can go wrong.
#include <gtest/gtest.h>

#include "app/GameReplay.h"
#include "rooms/room20/BoxLettersPuzzle.h"
#include "rooms/room20/ColorfulLockPuzzle.h"
#include "rooms/room20/EnterCodePuzzle.h"
#include "rooms/room20/SewerBoard.h"
#include "rooms/room20/SewerMinigame.h"
#include "support/ChapterFixture.h"

using namespace travelume;

namespace {

// Most steps go through play() as script lines, while the locks are read directly through game(),
// because their digits, tiles and boards are easier to check on the objects than by what is shown.
class Chapter20 : public testing_support::ChapterFixture<20> {
protected:
    void press(const std::string& path) { play("tap " + path + "\n"); }
    bool holds(const std::string& type) { return Inventory::_instance->hasItem(type); }
    void open(int n) { play("tap closeup_btn_" + std::to_string(n) + "\nwait 0.3\n"); }
    void back() { play("tap BackButton\nwait 0.2\n"); }
    // Finds a mini-game by node name inside a close-up. The result is null when there is no such
    // child, either because it was not opened yet or because it was removed after a win, and also
    // when the node is of another type.
    template <class G>
    G* game(int closeup, const std::string& name) {
        auto* n = cu(closeup).findChild(name);
        return n ? dynamic_cast<G*>(n) : nullptr;
    }
    eng::Node& clockKey() { return cu(3).child("key"); }
};

}  // namespace

TEST_F(Chapter20, WalkthroughPlaysFromTheStartTextToTheEndScreen) {
    enterChapter();
    // Holds on to this chapter's room, so that it can still be checked after the end screen has
    // taken over.
    auto kept = Game::room;
    play(walkthroughUntil("# say: Tap the open garden door"));
    EXPECT_TRUE(kept->shown("exit"));
    EXPECT_TRUE(kept->shown("hint_table"));
    EXPECT_TRUE(kept->shown("open_doors"));
    EXPECT_TRUE(kept->shown("small_table_open"));
    EXPECT_FALSE(kept->shown("scotch"));
    EXPECT_FALSE(kept->closeupOpen(1)) << "with the print on the hand, back leaves the taped box view";
    EXPECT_TRUE(cu(1).shown("closeup_box")) << "the box view itself stays";
    EXPECT_EQ(audio().count("StoneMoving"), 1);
    for (const char* item : {"ItemPieceRoom20", "ItemDarkPieceRoom20", "ItemPartRoom20", "ItemKeyRoom20", "ItemBottleRoom20"})
        EXPECT_FALSE(holds(item)) << item << " is used up";

    play("tap exit\nwait 2\n");
    EXPECT_EQ(kept->roomState, "over");
    EXPECT_EQ(audio().count("Success"), 1);
    EXPECT_EQ(main->gameInfo["curChapter"], 20);
    EXPECT_EQ(recordOnDisk()["curChapter"], 20) << "the last chapter was the newest open one: the record is written";
    EXPECT_EQ(screenInFront(), "EndScreen") << "finishing chapter 20 ends the journey";
}

TEST_F(Chapter20, BackResetsTheCodeLockAndTheLetterDialButTheOtherLocksKeepTheirState) {
    enterAndLook();
    // The code lock, reached with the box key.
    open(1);
    press("CloseupRoom20_1/btn_box");
    give("ItemKeyRoom20");
    select("ItemKeyRoom20");
    press("CloseupRoom20_1/closeup_box/key_btn");
    // The two presses follow the key at once, without a wait, so that the lifting of the flap is
    // still under way when the close-up closes.
    back();   // leaving before the flap lifts: it lifts all the same
    back();
    EXPECT_FALSE(scene().closeupOpen(1));
    h->wait(0.3);
    open(1);
    press("CloseupRoom20_1/btn_box");
    EXPECT_TRUE(cu(1).shown("closeup_box/code_open"));
    press("CloseupRoom20_1/closeup_box/code_open");
    press("EnterCodePuzzle/num1");
    press("EnterCodePuzzle/num3");
    auto* code = game<EnterCodePuzzle>(1, "EnterCodePuzzle");
    ASSERT_NE(code, nullptr);
    // The digit starts at 0, so one tap gives 1. That makes the 0 found after going back proof of
    // a reset.
    EXPECT_EQ(code->digit(1), 1);
    back();
    EXPECT_FALSE(code->visible());
    EXPECT_TRUE(cu(1).shown("closeup_box")) << "one layer a press";
    press("CloseupRoom20_1/closeup_box/code_open");
    // Comparing the pointers shows that back only hides the lock; opening it again does not build
    // a new one.
    EXPECT_EQ(code, game<EnterCodePuzzle>(1, "EnterCodePuzzle")) << "the same lock, shown again";
    EXPECT_EQ(code->digit(1), 0);
    EXPECT_EQ(code->digit(3), 1);
    // Three layers are open, so it takes three presses: the lock, the box view, then the close-up.
    back();
    back();
    back();
    EXPECT_FALSE(scene().closeupOpen(1));

    // The letter dial puts its letters out; the colourful lock keeps its tiles.
    open(4);
    press("CloseupRoom20_4/btn_chair");
    press("CloseupRoom20_4/chair_closeup/btn_puzzle");
    press("BoxLettersPuzzle/b12");
    press("BoxLettersPuzzle/b6");
    auto* dial = game<BoxLettersPuzzle>(4, "BoxLettersPuzzle");
    ASSERT_NE(dial, nullptr);
    EXPECT_EQ(dial->correctCnt(), 2);
    back();
    EXPECT_TRUE(cu(4).shown("chair_closeup"));
    press("CloseupRoom20_4/chair_closeup/btn_puzzle");
    // The dial pointer is still valid, as the node was hidden and not removed. The count of 2 from
    // above has to be back at 0 by the time the dial is shown again.
    EXPECT_EQ(dial->correctCnt(), 0);
    EXPECT_EQ(dial->child("l12").state(), BoxLettersPuzzle::kDark);
    back();
    back();
    press("CloseupRoom20_4/btn_lock");
    // Drags tile 1 onto its solution cell. The check further down compares it with solutionCell(1)
    // after the whole close-up has been closed and opened again.
    play("drag ColorfulLockPuzzle/b1 to 101,178 steps 8\n");
    back();
    back();
    open(4);
    press("CloseupRoom20_4/btn_lock");
    auto* lock = game<ColorfulLockPuzzle>(4, "ColorfulLockPuzzle");
    ASSERT_NE(lock, nullptr);
    EXPECT_EQ(lock->block(1).position(), ColorfulLockPuzzle::solutionCell(1));
    back();

    // The sewer game keeps its board too.
    back();
    open(2);
    press("CloseupRoom20_2/btn_drawer");
    auto* sewer = game<SewerMinigame>(2, "SewerMinigame");
    ASSERT_NE(sewer, nullptr);
    play("tap 430,271\nwait 0.5\n");
    // This is a copy and not a view of the live board, so it can be compared with the board after
    // the game is closed and reopened.
    const auto after = sewer->bluePositions();
    back();
    back();
    EXPECT_FALSE(scene().closeupOpen(2));
    open(2);
    press("CloseupRoom20_2/btn_drawer");
    EXPECT_EQ(sewer->bluePositions(), after);
    EXPECT_TRUE(sewer->visible());
}

TEST_F(Chapter20, TheSewerGamesShortestSolutionByTheSearchOpensTheDrawer) {
    enterAndLook();
    open(2);
    press("CloseupRoom20_2/btn_drawer");
    auto* sewer = game<SewerMinigame>(2, "SewerMinigame");
    ASSERT_NE(sewer, nullptr);
    // The search starts from the board as it stands on screen, so the taps it returns fit the
    // actual layout and not a separate copy of it.
    const auto taps = SewerBoard::shortestSolution(sewer->bluePositions());
    ASSERT_EQ(taps.size(), 5u);
    // The coordinates are cast to int because std::to_string would write a float with six
    // decimals. The half second lets one move finish before the next tap.
    for (eng::Point t : taps) play("tap " + std::to_string(int(t.x)) + "," + std::to_string(int(t.y)) + "\nwait 0.5\n");
    h->wait(0.7);
    EXPECT_TRUE(cu(2).shown("drawer_closeup"));
    EXPECT_TRUE(cu(2).shown("hint"));
    EXPECT_TRUE(scene().shown("small_table_open"));
    // The game is gone from the close-up, so it is looked up again by name; the sewer pointer from
    // above must not be used after this.
    EXPECT_EQ(game<SewerMinigame>(2, "SewerMinigame"), nullptr) << "the game is removed for good";
    back();
    press("CloseupRoom20_2/btn_drawer");
    EXPECT_TRUE(cu(2).shown("drawer_closeup")) << "once won, the drawer opens straight away";
}

TEST_F(Chapter20, TheClockRunsItsHandOnceWoundAndLeavingItSpringsTheKeyBack) {
    enterAndLook();
    open(3);
    press("CloseupRoom20_3/btn_key");
    EXPECT_FALSE(cu(3).shown("key")) << "no key, nothing to wind";
    give("ItemPartRoom20");
    select("ItemPartRoom20");
    press("CloseupRoom20_3/btn_key");
    EXPECT_TRUE(cu(3).shown("key"));
    EXPECT_FALSE(holds("ItemPartRoom20"));
    EXPECT_EQ(audio().count("Unlock"), 1);

    press("CloseupRoom20_3/btn_key");
    EXPECT_NEAR(clockKey().rotation(), 135, 0.01);
    const int tapsBefore = audio().count("TappingOnTheGold");
    std::vector<int> hours;
    // Ticks come 1.2 s, 2.2 s and so on after the winding. Waiting 0.25 s first puts each reading
    // in the loop 0.05 s after a tick, so none falls right on a change.
    h->wait(0.25);   // the timers start 0.2 s after the winding
    for (int s = 0; s < 5; ++s) {
        h->wait(1.0);
        hours.push_back(cu(3).child("arrow").state());
    }
    EXPECT_EQ(hours, (std::vector<int>{12, 6, 10, 11, 8}));
    EXPECT_EQ(audio().count("TappingOnTheGold") - tapsBefore, 5);
    // The key runs back one degree every 84 ms. About 5.05 s of running gives 60 steps, so it
    // stands near 75 degrees, well under the limit of 85.
    EXPECT_LT(clockKey().rotation(), 135 - 50) << "the key runs back as the hand goes";
    press("CloseupRoom20_3/btn_key");
    EXPECT_EQ(cu(3).child("arrow").state(), 8) << "a running key cannot be wound";

    // Leaving stops the hand and springs the key back, ready to wind again.
    back();
    EXPECT_EQ(cu(3).child("arrow").state(), 1);
    EXPECT_NEAR(clockKey().rotation(), 0, 0.01);
    const int stopped = audio().count("TappingOnTheGold");
    // Two seconds would be long enough for further ticks if the timer had survived the closing.
    h->wait(2);
    EXPECT_EQ(audio().count("TappingOnTheGold"), stopped) << "nothing runs behind the closed clock";
    open(3);
    press("CloseupRoom20_3/btn_key");
    EXPECT_NEAR(clockKey().rotation(), 135, 0.01);

    // The key is back at 0° after 135 steps of 84 ms, before the hand's twelfth hour; winding then
    // starts the hand again from the first hour.
    h->wait(0.2 + 135 * 0.084 + 0.1);
    EXPECT_NEAR(clockKey().rotation(), 0, 0.01);
    // 135 steps of 84 ms take 11.34 s, so this is 11.64 s after the winding. The eleventh tick
    // came at 11.2 s and the twelfth would come at 12.2 s.
    EXPECT_EQ(cu(3).child("arrow").state(), 3) << "the eleventh hour";
    press("CloseupRoom20_3/btn_key");
    h->wait(0.2 + 1.0 + 0.05);
    EXPECT_EQ(cu(3).child("arrow").state(), 12) << "the new sequence begins at its first hour";
    // This makes 12.95 s since the second winding: the twelfth tick falls at 12.2 s, and the rest
    // leaves time for the hand to return to 1.
    h->wait(11.0 + 0.7);
    EXPECT_EQ(cu(3).child("arrow").state(), 1) << "after the twelfth hour the hand rests again";
}

TEST_F(Chapter20, TheGlassAndTheFlaskEachTakeTwoSteps) {
    enterAndLook();
    open(4);
    auto& c = cu(4);
    // Shows the opened doors directly, which skips the colourful lock so that this test depends
    // only on the glass and the flask.
    c.show("open_doors");   // as the opened colourful lock leaves it
    press("CloseupRoom20_4/open_doors");
    press("CloseupRoom20_4/cabinet_closeup/btn_glass");
    press("CloseupRoom20_4/glass_closeup/btn_glass");
    EXPECT_TRUE(c.shown("glass_closeup/fingerprint")) << "no tape: nothing";
    give("ItemPieceRoom20");
    select("ItemPieceRoom20");
    press("CloseupRoom20_4/glass_closeup/btn_glass");
    EXPECT_TRUE(c.shown("glass_closeup/scotch"));
    EXPECT_FALSE(holds("ItemPieceRoom20"));
    // After the first tap the tape is on the glass and in neither form in the bar. Only the second
    // tap lifts it off with the print and gives the dark piece.
    EXPECT_FALSE(holds("ItemDarkPieceRoom20"));
    press("CloseupRoom20_4/glass_closeup/btn_glass");
    h->wait(0.7);
    EXPECT_TRUE(holds("ItemDarkPieceRoom20"));
    EXPECT_FALSE(c.shown("glass_closeup/fingerprint"));
    // Sticking the tape on and pulling it off make the same sound, hence two in all.
    EXPECT_EQ(audio().count("TapingWires"), 2);
    back();

    press("CloseupRoom20_4/cabinet_closeup/btn_closet");
    press("CloseupRoom20_4/closet_closeup/btn_fullbottle");
    h->wait(0.7);
    EXPECT_TRUE(c.shown("cabinet_closeup/grab_bottle"));
    select("ItemBottleRoom20");
    press("CloseupRoom20_4/closet_closeup/btn_emptybottle");
    EXPECT_TRUE(c.shown("closet_closeup/grab_plug")) << "the first tap only pulls the plug";
    EXPECT_FALSE(c.shown("closet_closeup/fill_bottle"));
    // Pulling the plug must not use up the bottle, because the second tap needs it for filling.
    EXPECT_TRUE(holds("ItemBottleRoom20"));
    press("CloseupRoom20_4/closet_closeup/btn_emptybottle");
    EXPECT_TRUE(c.shown("closet_closeup/fill_bottle"));
    EXPECT_TRUE(c.shown("closet_closeup/numbers_large"));
    // The large numbers have to appear in both views, since the cabinet shows the same flask from
    // further away.
    EXPECT_TRUE(c.shown("cabinet_closeup/numbers_large"));
    EXPECT_FALSE(holds("ItemBottleRoom20"));
    EXPECT_EQ(audio().count("Water"), 1);
    // Back closes the closet, then the cabinet, then the close-up.
    back();
    EXPECT_TRUE(c.shown("cabinet_closeup"));
    back();
    EXPECT_FALSE(c.shown("cabinet_closeup"));
    back();
    EXPECT_FALSE(scene().closeupOpen(4));
}
