// Chapter 15, Taj Mahal, played through real hit-testing on the baked geometry: the walkthrough
// from the start text to the exit, and the chapter's rules where they can go wrong (the paper's
// landing place, the light order, the colour bar's levels, the numeral panel, the piston lock).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "play/Game.h"
#include "play/Inventory.h"
#include "play/Room.h"
#include "support/ChapterFixture.h"

using namespace travelume;

namespace {

class Chapter15 : public testing_support::ChapterFixture<15> {
protected:
    std::shared_ptr<Room> kept;   // the scene, checked after the game has moved on

    void enter() {
        enterAndLook();
        kept = Game::room;
    }
    Room& room() { return *kept; }
    // A fresh game for the next case of a table.
    void again() {
        // The room is let go before the fixture is torn down, so the old scene does not live on
        // into the next game. SetUp runs last and leaves a set-up fixture, which the framework's
        // own final TearDown needs.
        kept.reset();
        TearDown();
        SetUp();
    }
    void run(const std::string& steps) { play(steps, "chapter 15 steps"); }
    // Taps the room's button for close-up n and allows 0.3 s before anything inside it is pressed.
    // The close-up opened before has to be closed first.
    void open(int n) { run("tap closeup_btn_" + std::to_string(n) + "\nwait 0.3\n"); }
    void back() { run("tap BackButton\nwait 0.2\n"); }
    void tapIn(int n, const std::string& path) { run("tap CloseupRoom15_" + std::to_string(n) + "/" + path + "\n"); }
    // Taps the numbered parts in the order given: stem "col" with {5, 2} presses col5 and then
    // col2.
    void presses(int n, const std::string& stem, const std::vector<int>& which) {
        for (int k : which) tapIn(n, stem + std::to_string(k));
    }
    // The mask's state number is the level itself: 1 for an empty bar, and 100 is the highest the
    // cases reach.
    int level() { return cu(10).state("progress_bar/bar_mask"); }
    // The cases tell three colours apart: 1 while filling, 2 when solved and 3 while an overflow
    // spills.
    int barColor() { return cu(10).state("progress_bar/bar_color"); }
    // The wall mechanism with its numeral panel uncovered.
    void numeralPanel() {
        open(8);
        // 1, 7, 4 is the order that opens the mechanism, and the panel appears within the 0.6 s
        // that follow.
        presses(8, "b", {1, 7, 4});
        run("wait 0.6\n");
        // The assertion leaves only this helper, so a panel that fails to appear shows up in the
        // calling test as further failures.
        ASSERT_TRUE(cu(8).shown("rome_puzzle"));
    }
    // Selects the numeral and then places it. Placing uses up the selection, so it has to be made
    // again for each square, even for the same numeral twice.
    void put(int value, int square) {
        tapIn(8, "rome_puzzle/n" + std::to_string(value));
        tapIn(8, "rome_puzzle/sqr" + std::to_string(square));
    }
};

}  // namespace

TEST_F(Chapter15, WalkthroughPlaysFromTheStartTextToTheExit) {
    enterChapter();
    kept = Game::room;
    for (const char* hidden : {"doorOpen", "paper", "paper_unfolded", "scroll_hint", "chest_open", "secret_revealed",
                               "secret_open", "cage_cut", "cage_paper"})
        EXPECT_FALSE(room().shown(hidden)) << hidden;
    for (const char* shown : {"pin", "saw", "arrow", "bow", "cyllinder", "rope_intact", "scroll_new"})
        EXPECT_TRUE(room().shown(shown)) << shown;

    const std::string all = walkthroughText();
    // The script is cut before the player leaves, so the solved room can be checked while the
    // chapter is still being played.
    const size_t leaving = all.find("# say: The screen gate swings open");
    ASSERT_NE(leaving, std::string::npos);
    play(all.substr(0, leaving));
    for (const char* gone : {"pin", "saw", "arrow", "bow", "rope_intact"}) EXPECT_FALSE(room().shown(gone)) << gone;
    for (const char* now : {"paper", "paper_unfolded", "scroll_hint", "chest_open", "secret_revealed", "secret_open", "doorOpen"})
        EXPECT_TRUE(room().shown(now)) << now;
    EXPECT_FALSE(room().closeupOpen(8)) << "pulling the lever closes the mechanism";
    int held = 0;
    for (auto& i : Inventory::items) held += i != nullptr;
    EXPECT_EQ(held, 0) << "every item of the chapter is used up";
    // These sounds belong to events that happen once in the walkthrough, so a second count would
    // mean that a step ran twice.
    for (const char* s : {"Whoosh", "CuttingCardboard", "Unlock", "DoorCreak", "LeverPulled"}) EXPECT_EQ(audio().count(s), 1) << s;

    play(all.substr(leaving));
    EXPECT_EQ(room().roomState, "over");
    EXPECT_EQ(audio().count("Success"), 1);
    auto disk = recordOnDisk();
    ASSERT_TRUE(disk.is_object()) << "chapter 15 was the frontier: the record is written";
    EXPECT_EQ(disk["curChapter"], 15);
    // Accepts going on to room 16 as well as the return to the menu with its log line, so the test
    // does not depend on the next chapter being built.
    bool chapter16 = Game::_instance->currentRoom == 16;
    EXPECT_TRUE(chapter16 || (screenInFront() == "ChapterMenu" && logged("Chapter 16 is not built yet"))) << screenInFront();
}

TEST_F(Chapter15, ThePaperLiesUnderTheRopeOnlyOnceTheRollIsShotDown) {
    enter();
    open(4);
    EXPECT_FALSE(cu(4).shown("paper"));
    EXPECT_FALSE(cu(4).shown("btn_roll"));
    back();

    open(6);
    give("ItemSawRoom15");
    // A wrong item is tried first, while the right one is not yet held.
    run("tap item:ItemSawRoom15\n");
    tapIn(6, "roll");
    EXPECT_TRUE(cu(6).shown("roll")) << "only the bow and arrow bring it down";
    give("ItemBowAndArrow");
    run("tap item:ItemBowAndArrow\n");
    tapIn(6, "roll");
    // The room changes with the shot itself. Only the closing of the close-up is delayed, so the
    // paper does not depend on the player staying to watch.
    EXPECT_FALSE(room().shown("rope_intact"));
    EXPECT_TRUE(room().shown("paper"));
    EXPECT_FALSE(PlayView::holding("ItemBowAndArrow"));
    // The two waits lie on either side of the 0.8 s: at 0.5 s the close-up must still be open, and
    // at 0.9 s it must be closed.
    run("wait 0.5\n");
    EXPECT_TRUE(room().closeupOpen(6)) << "the close-up closes 0.8 s after the shot";
    run("wait 0.4\n");
    EXPECT_FALSE(room().closeupOpen(6));

    open(4);
    EXPECT_TRUE(cu(4).shown("paper"));
    tapIn(4, "btn_roll");
    EXPECT_TRUE(cu(4).shown("hint"));
    EXPECT_TRUE(room().shown("paper_unfolded"));
    back();
    // Opened a second time to see that the unrolled paper is remembered by the room and not only
    // by the open view.
    open(4);
    EXPECT_FALSE(cu(4).shown("btn_roll")) << "unrolled for good";
    EXPECT_TRUE(cu(4).shown("paper_unfolded"));
}

TEST_F(Chapter15, AWrongLightSendsTheCountBackWithoutStartingAgain) {
    struct Case {
        // The order wanted is 1, 7, 4. In {1, 1, 7, 4} the second 1 is wrong and sends the count
        // to zero without itself counting as a new first light, so 7 and 4 are wrong as well. In
        // {1, 2, 1, 7, 4} the 2 clears the count and the full order follows. {7, 4, 1} ends with
        // only its first light right.
        std::vector<int> presses;
        bool opens;
    };
    for (const Case& c : {Case{{1, 1, 7, 4}, false}, Case{{1, 2, 1, 7, 4}, true}, Case{{7, 4, 1}, false},
                          Case{{4, 1, 7, 4}, true}}) {
        enter();
        open(8);
        // Right and wrong lights sound alike, so the count must grow by the number of presses in
        // either case.
        int runes = audio().count("Runes");
        presses(8, "b", c.presses);
        EXPECT_EQ(audio().count("Runes"), runes + static_cast<int>(c.presses.size()));
        EXPECT_GT(cu(8).node("l" + std::to_string(c.presses.back())).alpha(), 0.f) << "the last light fades in";
        run("wait 0.6\n");
        std::string seq;
        for (int k : c.presses) seq += std::to_string(k) + " ";
        EXPECT_EQ(cu(8).shown("rome_puzzle"), c.opens) << seq;
        EXPECT_EQ(room().shown("secret_revealed"), c.opens) << seq;
        EXPECT_EQ(cu(8).shown("b1"), !c.opens) << seq;
        // Together with the 0.6 s before, this leaves time for the fade-out, after which the alpha
        // must be exactly 0.
        run("wait 1.2\n");
        EXPECT_EQ(cu(8).node("l1").alpha(), 0.f) << "the lights go out again";
        // Deals out a new game at the end of each round, because an opened panel stays open and
        // would spoil the next case.
        again();
    }
}

TEST_F(Chapter15, TheColourBarSolvesOnlyAtSeventyThreeAndEmptiesAfterAnOverflow) {
    struct Case {
        std::vector<int> pots;
        // The bar starts at 1 and the pours add up: col1 and col4 give 48, col2 24, col3 36, col5
        // 60 and col6 86. So {1, 2} makes 1 + 48 + 24 = 73 and {3, 3} makes 1 + 36 + 36 = 73,
        // while {5, 5} would make 121 and stops at 100.
        int level;
        int color;
    };
    // col5 alone stops just short of the range; anything more, and col6 at once, overflows.
    for (const Case& c : {Case{{5}, 61, 1}, Case{{5, 2}, 85, 3}, Case{{6}, 87, 3}, Case{{5, 5}, 100, 3},
                          Case{{1, 2}, 73, 2}, Case{{3, 3}, 73, 2}, Case{{2, 2, 2}, 73, 2}, Case{{4, 2}, 73, 2}}) {
        enter();
        open(10);
        EXPECT_EQ(level(), 1);
        presses(10, "col", c.pots);
        std::string seq;
        for (int k : c.pots) seq += std::to_string(k) + " ";
        EXPECT_EQ(level(), c.level) << seq;
        EXPECT_EQ(barColor(), c.color) << seq;
        EXPECT_EQ(audio().count("Water"), static_cast<int>(c.pots.size())) << seq;
        if (c.color == 3) {
            tapIn(10, "col1");
            // The press on col1 must be ignored without a sound while the bar spills; poured in,
            // it would disturb the emptying.
            EXPECT_EQ(audio().count("Water"), static_cast<int>(c.pots.size())) << "no pouring while it spills";
            run("wait 0.9\n");
            EXPECT_EQ(level(), 1) << seq;
            EXPECT_EQ(barColor(), 1) << seq;
            tapIn(10, "col2");
            // From the emptied bar at 1, col2 adds its 24.
            EXPECT_EQ(level(), 25) << "it takes colour again";
        }
        // The paper comes out a moment after the bar is full to the mark, so the wait comes before
        // the checks for both outcomes.
        run("wait 0.6\n");
        EXPECT_EQ(cu(10).shown("paper"), c.color == 2) << seq;
        EXPECT_EQ(room().shown("scroll_hint"), c.color == 2) << seq;
        // The pots go away once the bar is solved, so no later pour can move it off its level.
        EXPECT_EQ(cu(10).shown("col1"), c.color != 2) << seq;
        again();
    }
}

TEST_F(Chapter15, AnOverflowEmptiesTheBarEvenIfThePlayerLeaves) {
    enter();
    open(10);
    // One press of col6 takes the bar to 87, an overflow, and the view is left before the bar has
    // emptied.
    tapIn(10, "col6");
    back();
    run("wait 1.0\n");
    open(10);
    EXPECT_EQ(level(), 1);
    // Reaches 73 again as 1 + 24 + 48, this time with the smaller pour first. It works only if the
    // spill ended while the view was closed.
    presses(10, "col", {2, 4});
    run("wait 0.6\n");
    EXPECT_TRUE(cu(10).shown("paper"));
}

TEST_F(Chapter15, TheNumeralPanelTakesOneSelectedNumeralPerSquareAndOpensAtTwentySix) {
    enter();
    numeralPanel();
    // A square's state is the value it shows, so 9 stands for IX; 11 is the blank state.
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(cu(8).state("rome_puzzle/sqr" + std::to_string(k)), 11) << "empty";
    tapIn(8, "rome_puzzle/sqr1");
    EXPECT_EQ(cu(8).state("rome_puzzle/sqr1"), 11) << "nothing selected, nothing placed";
    tapIn(8, "rome_puzzle/n4");
    tapIn(8, "rome_puzzle/n9");
    // For the numerals, state 1 means selected and 2 means free.
    EXPECT_EQ(cu(8).state("rome_puzzle/n9"), 1);
    EXPECT_EQ(cu(8).state("rome_puzzle/n4"), 2) << "selecting another lets the first go";
    tapIn(8, "rome_puzzle/n9");
    EXPECT_EQ(cu(8).state("rome_puzzle/n9"), 1) << "pressed again, it stays selected";
    tapIn(8, "rome_puzzle/sqr1");
    EXPECT_EQ(cu(8).state("rome_puzzle/sqr1"), 9);
    EXPECT_EQ(cu(8).state("rome_puzzle/n9"), 2);
    tapIn(8, "rome_puzzle/sqr2");
    EXPECT_EQ(cu(8).state("rome_puzzle/sqr2"), 11) << "the selection was used up";

    // Three numerals never make 26: X, X, V is 25 and the panel stays.
    put(10, 1);
    put(10, 2);
    put(5, 3);
    // Waits longer than the 0.8 s opening delay, so a panel that had wrongly accepted 25 would be
    // gone by now.
    run("wait 1.0\n");
    EXPECT_TRUE(cu(8).shown("rome_puzzle"));
    // Overwriting a square counts its new value only: IX, IX, IV, IV.
    put(9, 1);
    put(9, 2);
    // The sums on the way are 9 + 10 + 5 = 24, 9 + 9 + 5 = 23 and 9 + 9 + 4 = 22. The last IV
    // brings 26; if replaced values still counted, the total would be higher.
    put(4, 3);
    EXPECT_TRUE(cu(8).shown("rome_puzzle"));
    put(4, 4);
    run("wait 0.5\n");
    EXPECT_TRUE(cu(8).shown("rome_puzzle")) << "it opens 0.8 s later";
    run("wait 0.4\n");
    EXPECT_FALSE(cu(8).shown("rome_puzzle"));
    EXPECT_TRUE(cu(8).shown("opened"));
    EXPECT_TRUE(cu(8).shown("btn_box"));
    EXPECT_TRUE(room().shown("secret_open"));

    // The box takes only the lever, and the lever is pulled with a second press.
    tapIn(8, "btn_box");
    // The empty box refuses a bare press, since no lever is held yet.
    EXPECT_FALSE(cu(8).shown("lever_placed"));
    give("ItemLeverRoom15");
    run("tap item:ItemLeverRoom15\n");
    tapIn(8, "btn_box");
    EXPECT_TRUE(cu(8).shown("lever_placed"));
    // Placing the lever does not open the door; that needs the press that follows.
    EXPECT_FALSE(room().shown("doorOpen"));
    tapIn(8, "btn_box");
    EXPECT_TRUE(cu(8).shown("lever_pulled"));
    EXPECT_TRUE(room().shown("doorOpen"));
    // The door opens with the pull, while the mechanism closes itself within this wait.
    run("wait 0.8\n");
    EXPECT_FALSE(room().closeupOpen(8));
}

TEST_F(Chapter15, ThePistonLockKeepsThePinUntilItOpensAndBackClosesItFirst) {
    enter();
    give("ItemPinRoom15");
    open(9);
    tapIn(9, "btn_keyhole");
    EXPECT_FALSE(cu(9).shown("chest_puzzle")) << "the pin must be selected";
    run("tap item:ItemPinRoom15\n");
    tapIn(9, "btn_keyhole");
    EXPECT_TRUE(cu(9).shown("chest_puzzle"));
    // Opening the lock does not use up the pin, so the player can leave and come back to it.
    EXPECT_TRUE(PlayView::holding("ItemPinRoom15"));
    back();
    EXPECT_TRUE(room().closeupOpen(9)) << "back closes the lock before the close-up";
    EXPECT_FALSE(cu(9).shown("chest_puzzle"));
    // Tapping an item that is already selected would let it go, so the pin is tapped only if the
    // back button has left it unselected.
    if (PlayView::selected() != "ItemPinRoom15") run("tap item:ItemPinRoom15\n");
    tapIn(9, "btn_keyhole");
    ASSERT_TRUE(cu(9).shown("chest_puzzle"));

    // Three presses bring a piston round; the lock is tested after each press.
    presses(9, "chest_puzzle/p", {2, 2, 2});
    // Three presses return the piston to state 1, so p2 is where it was before them and does not
    // stand in the way of the solution.
    EXPECT_EQ(cu(9).state("chest_puzzle/p2"), 1);
    // p1 twice, p3 once and p5 once is one press short of the solution. The 1 s wait is longer
    // than the opening delay, so an early opening would show.
    presses(9, "chest_puzzle/p", {1, 1, 3, 5});
    run("wait 1.0\n");
    EXPECT_TRUE(cu(9).shown("chest_puzzle"));
    EXPECT_TRUE(PlayView::holding("ItemPinRoom15"));
    tapIn(9, "chest_puzzle/p5");
    run("wait 0.7\n");
    EXPECT_TRUE(cu(9).shown("chest_puzzle")) << "the chest opens 0.9 s after the last piston";
    // 0.7 s and 0.3 s together pass the 0.9 s delay; the pin is used up only when the chest is
    // open.
    run("wait 0.3\n");
    EXPECT_FALSE(cu(9).shown("chest_puzzle"));
    EXPECT_TRUE(cu(9).shown("chest_open"));
    EXPECT_TRUE(room().shown("chest_open"));
    EXPECT_FALSE(PlayView::holding("ItemPinRoom15"));
    EXPECT_EQ(audio().count("Unlock"), 1);
    EXPECT_EQ(audio().count("DoorCreak"), 1);
    // The lever needs its own tap, and the wait lets it reach the inventory.
    tapIn(9, "lever");
    run("wait 0.7\n");
    EXPECT_TRUE(PlayView::holding("ItemLeverRoom15"));
}

TEST_F(Chapter15, TheCageGivesItsNoteOnlyToTheSaw) {
    enter();
    open(5);
    tapIn(5, "btn_cage");
    EXPECT_FALSE(cu(5).shown("cage_cut"));
    EXPECT_FALSE(cu(5).shown("paper_flip"));
    give("ItemSawRoom15");
    run("tap item:ItemSawRoom15\n");
    tapIn(5, "btn_cage");
    EXPECT_TRUE(cu(5).shown("cage_cut"));
    EXPECT_TRUE(cu(5).shown("paper"));
    EXPECT_FALSE(PlayView::holding("ItemSawRoom15"));
    // The saw is used up by the first press, so this second one is made with an empty hand. It
    // turns the note over and removes the cage's button.
    tapIn(5, "btn_cage");
    EXPECT_FALSE(cu(5).shown("paper"));
    EXPECT_TRUE(cu(5).shown("paper_flip"));
    EXPECT_FALSE(cu(5).shown("btn_cage"));
}

TEST_F(Chapter15, WhatASolvedPuzzleOpensHappensEvenIfThePlayerLeavesAtOnce) {
    enter();
    open(8);
    // Solves the lights and leaves before the panel has appeared; the colour bar gets the same
    // treatment below.
    presses(8, "b", {1, 7, 4});
    back();
    open(10);
    presses(10, "col", {3, 3});
    back();
    // No close-up is open during this wait, so the delayed openings must be carried out without
    // their views on screen.
    run("wait 0.8\n");
    EXPECT_TRUE(room().shown("secret_revealed"));
    EXPECT_TRUE(room().shown("scroll_hint"));
    open(8);
    EXPECT_TRUE(cu(8).shown("rome_puzzle"));
    // The three light buttons gave way to the panel while nobody was looking, so the order cannot
    // be pressed a second time.
    EXPECT_FALSE(cu(8).shown("b1"));
    // 4 was the last light pressed, so it was still fading when the view was left.
    EXPECT_EQ(cu(8).node("l4").alpha(), 0.f) << "a light left mid-fade goes dark";
    back();
    open(10);
    EXPECT_TRUE(cu(10).shown("paper"));
    EXPECT_FALSE(cu(10).shown("col3"));
}
