// Chapter 19, Eiffel Tower, played through real hit-testing on the baked art: the walkthrough from
// the start text down the lift, the strongbox's wheels, the screwdriver's two jobs, the shifting
// panel, the key slots in either order, the memory game's rules, and the lift's three conditions.
#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <vector>
#include <string>

#include "app/Main.h"
#include "play/Game.h"
#include "play/Inventory.h"
#include "play/Room.h"
#include "support/ChapterFixture.h"

using namespace travelume;

namespace {

// Both constants name the same node from different starting points. kGuess is relative to close-up
// 6 and goes into cu(6) queries, while kGuessTap begins at the close-up's own name and goes into
// "tap" lines. Swapping them makes the lookup start from the wrong node.
const std::string kGuess = "box_closeup/guess_puzzle/";
const std::string kGuessTap = "CloseupRoom19_6/box_closeup/guess_puzzle/";

// The helpers read the live deal rather than assume one: showing() gives the symbol asked for,
// buttonOf() finds the button that hides it, and guess() presses that button. Tests chain the
// three, so they hold for whatever deal the game makes.
class Chapter19 : public testing_support::ChapterFixture<19> {
protected:
    bool holds(const std::string& type) { return Inventory::_instance->hasItem(type); }
    int heard(const std::string& sound) { return audio().count(sound); }
    // Builds the path of the symbol over button k, with k from 1 to 6, relative to close-up 6. It
    // serves both for reading the symbol's state and for asking whether it is uncovered.
    std::string sym(int k) { return kGuess + "sym" + std::to_string(k); }
    // State 1 is the blank screen, and 2 to 7 are the six symbols, the same numbers the sym nodes
    // carry. That shared numbering is what lets buttonOf(showing()) work.
    int showing() { return cu(6).state(kGuess + "symbol_display/show_sym"); }
    // The button whose hidden symbol is `s`.
    int buttonOf(int s) {
        // The symbol's state can be read while it is covered, so this works during play as well as
        // before START. The six states differ, so at most one button matches.
        for (int k = 1; k <= 6; ++k)
            if (cu(6).state(sym(k)) == s) return k;
        // The failure is recorded without stopping the test, and button 1 is returned so that the
        // caller still taps an existing node. A blank screen, state 1, ends up here too.
        ADD_FAILURE() << "no symbol " << s;
        return 1;
    }
    void guess(int k) { play("tap " + kGuessTap + "btn" + std::to_string(k) + "\nwait 0.5\n"); }
    void start() { play("tap " + kGuessTap + "start_button_on\nwait 0.2\n"); }
    // The memory game open, before START.
    void atMemoryGame() { enterChapter(); play(walkthroughUntil("tap CloseupRoom19_6/box_closeup/guess_puzzle/start_button_on")); }
    // Cuts the walkthrough from the line containing `from` up to, but not including, the line
    // containing `to`. An empty `from` starts at the first line and an empty `to` runs to the
    // last. Since the end line is left out, using one marker as the end of one section and the
    // start of the next plays that line exactly once.
    static std::string section(const std::string& from, const std::string& to) {
        bool started = from.empty(), ended = false;
        std::string text = walkthroughText([&](const std::string& line) {
            // Both flags latch: they stay true once set, so a marker text that turns up again
            // later neither restarts nor shortens the section.
            started = started || line.find(from) != std::string::npos;
            ended = ended || (started && !to.empty() && line.find(to) != std::string::npos);
            return started && !ended ? line : std::string();
        });
        // A marker that no longer matches the walkthrough would otherwise give an empty or
        // overlong script, and the checks after it would fail for a misleading reason.
        EXPECT_TRUE(started && (to.empty() || ended)) << "no section '" << from << "' .. '" << to << "'";
        return text;
    }
};

}  // namespace

TEST_F(Chapter19, WalkthroughPlaysFromTheStartTextDownTheLift) {
    enterChapter();
    // The sections in this test join end to end, each starting at the marker where the one before
    // stopped. Together they play the full walkthrough once, with pauses for checks in between.
    // When a "# say:" line is reworded, both uses of its text here must change.
    play(section("", "# say: Press the back button twice, then tap the green strongbox"));
    EXPECT_TRUE(scene().shown("lens")) << "the fitted lens shows in the scene";
    EXPECT_TRUE(scene().shown("lens_open"));
    EXPECT_FALSE(scene().shown("hammer"));
    EXPECT_FALSE(holds("ItemLensRoom19"));

    play(section("# say: Press the back button twice, then tap the green strongbox", "# say: Press the back button and tap the vent"));
    EXPECT_FALSE(cu(1).shown("lid"));
    EXPECT_FALSE(cu(1).shown("num1"));
    EXPECT_EQ(heard("DoorCreak"), 1);

    play(section("# say: Press the back button and tap the vent", "# say: Select the screwdriver and take out the four bolts of the DANGER"));
    EXPECT_TRUE(scene().shown("vent_open"));
    EXPECT_FALSE(scene().shown("key2")) << "taken";
    // The screwdriver serves two sets of four bolts, the vent's and the DANGER panel's. It must
    // survive whichever set comes out first and go with the last bolt of the second.
    EXPECT_TRUE(holds("ItemScrewDriverRoom19")) << "the box's bolts are still in";
    EXPECT_TRUE(scene().shown("glass_broken"));
    EXPECT_FALSE(holds("ItemHammerRoom19"));

    play(section("# say: Select the screwdriver and take out the four bolts of the DANGER", "# say: Press the back button. Put the brass key"));
    EXPECT_FALSE(holds("ItemScrewDriverRoom19")) << "both sets of bolts are out";
    EXPECT_TRUE(scene().shown("lights"));
    EXPECT_EQ(heard("MetalDrop"), 1);

    play(section("# say: Press the back button. Put the brass key", "# say: The power is on"));
    EXPECT_TRUE(scene().shown("key1_inserted") && scene().shown("key2_inserted") && scene().shown("box_open"));
    EXPECT_FALSE(scene().shown("lights_off")) << "the memory game put the power on";
    EXPECT_FALSE(cu(7).shown("lights_off"));
    EXPECT_EQ(heard("PowerOn"), 1);
    EXPECT_FALSE(scene().closeupOpen(6)) << "the solved game takes the close-up with it";

    // The copy of the shared pointer keeps this chapter's room alive after Game::room is given to
    // something else, so that its roomState can still be read below.
    std::shared_ptr<Room> kept = Game::room;  // the game moves on past it
    play(section("# say: The power is on", ""));
    EXPECT_EQ(heard("Lift"), 1);
    EXPECT_EQ(heard("CompressedAir"), 1);
    EXPECT_EQ(kept->roomState, "over");
    EXPECT_EQ(main->gameInfo["curChapter"], 19);
    auto disk = recordOnDisk();
    // Stops the test here if no record was written, because the next line indexes into it by key.
    ASSERT_TRUE(disk.is_object());
    EXPECT_EQ(disk["curChapter"], 19);
    bool chapter20 = Game::_instance->currentRoom == 20;
    // Two endings pass: chapter 20 is running, or the player is back at the chapter menu with the
    // log line saying it is not built yet. The menu without that line is a failure.
    EXPECT_TRUE(chapter20 || (screenInFront() == "ChapterMenu" && logged("Chapter 20 is not built yet"))) << screenInFront();
}

TEST_F(Chapter19, TheStrongboxOpensAtTheRooftopCodeAndOnlyThere) {
    enterChapter();
    play(walkthroughUntil("# say: Tap the wooden tool crate"));
    play("tap closeup_btn_1\nwait 0.3\n");
    // 7, 2, 9 and 6 taps from the start: one short on the last wheel leaves it shut.
    for (int n = 1; n <= 3; ++n)
        for (int t = 0; t < (n == 1 ? 7 : n == 2 ? 2 : 9); ++t) play("tap CloseupRoom19_1/num" + std::to_string(n) + "\n");
    // The wheel starts in state 1 and moves on one state a tap, so five taps leave it at 1 + 5 =
    // 6, one short of the sixth tap that the code needs.
    for (int t = 0; t < 5; ++t) play("tap CloseupRoom19_1/num4\n");
    // Gives the lid time to open before it is checked, so that a lid still shut means the code was
    // refused and not that the check came too early.
    play("wait 0.6\n");
    EXPECT_TRUE(cu(1).shown("lid"));
    EXPECT_EQ(cu(1).state("num4"), 6);
    // Leaving at once after the last turn still opens the box.
    play("tap CloseupRoom19_1/num4\ntap BackButton\nwait 0.6\n");
    // The back press came right after the sixth tap, so the opening must finish although the
    // close-up it belongs to has been left.
    EXPECT_FALSE(cu(1).shown("lid"));
    EXPECT_FALSE(cu(1).shown("panel"));
    play("tap closeup_btn_1\nwait 0.3\ntap CloseupRoom19_1/keys\nwait 0.7\nexpect holding ItemKey1Room19\n");
}

TEST_F(Chapter19, MemoryGameIgnoresEarlyTapsAndAWrongTapDealsAgain) {
    atMemoryGame();
    ASSERT_TRUE(cu(6).shown(kGuess + "start_button_on"));
    guess(1);  // before START: nothing
    // The sound count runs from the start of the test, so the seven panel presses are the
    // baseline. The first right guess makes it 8, and the ignored taps before and after must add
    // nothing.
    EXPECT_EQ(heard("Buttons"), 7) << "only the panel's seven presses";
    EXPECT_TRUE(cu(6).shown(sym(1)));

    start();
    for (int k = 1; k <= 6; ++k) EXPECT_FALSE(cu(6).shown(sym(k)));
    // The screen shows which symbol is wanted next, so the button hiding that symbol is the right
    // one.
    int right = buttonOf(showing());
    guess(right);
    EXPECT_TRUE(cu(6).shown(sym(right)));
    guess(right);  // an uncovered symbol: nothing
    EXPECT_EQ(heard("Buttons"), 8);

    // Leaving keeps the count: back in, START asks for the second symbol again.
    int second = showing();
    // The first back press leaves the box view and the second leaves close-up 6. Both are then
    // opened again, which brings the player back to a game waiting for START.
    play("tap BackButton\nwait 0.2\ntap BackButton\nwait 0.2\ntap closeup_btn_6\nwait 0.3\ntap CloseupRoom19_6/btn_electrobox\nwait 0.3\n");
    EXPECT_TRUE(cu(6).shown(kGuess + "start_button_on"));
    start();
    EXPECT_EQ(showing(), second);

    // Picks the next button round, staying within 1 to 6: button 3 gives 4, and button 6 gives 6 %
    // 6 + 1 = 1. The result differs from the right button in every case.
    int wrong = buttonOf(second) % 6 + 1;
    guess(wrong);
    // Added to the half second inside guess(), this leaves a full second for the red light to go
    // out and the new deal to appear.
    play("wait 0.5\n");
    EXPECT_TRUE(cu(6).shown(kGuess + "start_button_on")) << "a new attempt waits";
    EXPECT_FALSE(cu(6).shown(kGuess + "start_button_off/red"));
    // State 1 again: the screen is blank until the next START.
    EXPECT_EQ(showing(), 1);
    for (int k = 1; k <= 6; ++k) EXPECT_TRUE(cu(6).shown(sym(k))) << "shown again to learn";

    // A whole new attempt from the new deal solves it.
    start();
    // showing() is read anew on each turn, because a right guess moves the screen on to the next
    // symbol. Working out all six buttons beforehand would not be possible from the screen alone.
    for (int n = 0; n < 6; ++n) guess(buttonOf(showing()));
    play("wait 0.6\n");
    EXPECT_EQ(heard("PowerOn"), 1);
    EXPECT_FALSE(scene().closeupOpen(6));
    EXPECT_FALSE(scene().shown("lights_off"));
}

TEST_F(Chapter19, BeforeThePowerTheLeverStartsNothingAndTheLiftShowsNothing) {
    enterChapter();
    play(walkthroughUntil("# say: Tap the wooden tool crate"));
    // Before the power: the lever goes down and up and nothing starts; the lift shows nothing.
    play("tap closeup_btn_7\nwait 0.3\ntap CloseupRoom19_7/btn_power\ntap CloseupRoom19_7/btn_power\ntap CloseupRoom19_7/btn_power\nwait 0.5\n");
    // Three presses go down, up and down again, so an odd number leaves the lever down. Each press
    // makes its sound even without power.
    EXPECT_TRUE(scene().shown("lever_down"));
    EXPECT_EQ(heard("LeverPulled"), 3);
    EXPECT_EQ(heard("Lift"), 0);
    play("tap BackButton\nwait 0.2\ntap closeup_btn_8\nwait 0.3\n");
    EXPECT_FALSE(cu(8).shown("elevator_on"));
    play("tap BackButton\nwait 0.2\n");
}

TEST_F(Chapter19, WithLeverAndCellReadyTheSolvedGameStartsTheLift) {
    enterChapter();
    // The cell goes in and the lever down before the memory game: leaving the solved game starts the lift.
    std::string w = walkthroughUntil("# say: Memorise where the six symbols are");
    // The two back presses leave the memory game unsolved. The cell is fitted and the lever pulled
    // in close-up 7, and then the box is opened again, so that power is the one condition still
    // missing.
    play(w + "tap BackButton\nwait 0.2\ntap BackButton\nwait 0.2\n"
             "tap closeup_btn_7\nwait 0.3\ntap item:ItemCellRoom19\ntap CloseupRoom19_7/btn_cell\ntap CloseupRoom19_7/btn_power\nwait 0.5\n"
             "tap BackButton\nwait 0.2\ntap closeup_btn_6\nwait 0.3\ntap CloseupRoom19_6/btn_electrobox\nwait 0.3\n");
    // Cell and lever are both in place, yet the lift must not start before the game is solved.
    EXPECT_EQ(heard("Lift"), 0);
    start();
    for (int n = 0; n < 6; ++n) guess(buttonOf(showing()));
    play("wait 0.6\n");
    EXPECT_EQ(heard("Lift"), 1);
    // Once the lift runs, the lever's button is gone and it cannot be stopped again.
    EXPECT_FALSE(cu(7).shown("btn_power"));
    play("tap closeup_btn_8\nwait 0.3\ntap CloseupRoom19_8/elevator_on\nwait 0.3\nexpect visible doorOpen\n");
}

TEST_F(Chapter19, BoxBeforeVentKeysBeforePanelBothOrdersWork) {
    enterChapter();
    // Stops after the brass key is taken and before the vent is touched, so the steps below can do
    // the box first, the reverse of the walkthrough.
    play(walkthroughUntil("# say: Press the back button and tap the vent"));  // tools, lens, code, brass key
    const std::string box = "CloseupRoom19_6/box_closeup/";
    play("tap BackButton\nwait 0.2\ntap closeup_btn_6\nwait 0.3\ntap item:ItemHammerRoom19\n"
         "tap CloseupRoom19_6/btn_electrobox\nwait 0.3\ntap CloseupRoom19_6/btn_electrobox\nwait 0.3\n"
         "tap item:ItemScrewDriverRoom19\n");
    for (int b = 1; b <= 4; ++b) play("tap " + box + "bolt" + std::to_string(b) + "\nwait 0.1\n");
    EXPECT_TRUE(holds("ItemScrewDriverRoom19")) << "the vent still has its bolts";
    EXPECT_TRUE(cu(6).shown("panel_open"));
    play("tap item:ItemKey1Room19\ntap " + box + "btn_key1\nwait 0.2\n");
    EXPECT_TRUE(scene().shown("key1_inserted"));

    // The brass key was the last item selected, so the screwdriver has to be selected again before
    // it can turn the vent's bolts.
    play("tap BackButton\nwait 0.2\ntap BackButton\nwait 0.2\ntap closeup_btn_5\nwait 0.3\ntap item:ItemScrewDriverRoom19\n");
    for (int b = 1; b <= 4; ++b) play("tap CloseupRoom19_5/bolt" + std::to_string(b) + "\nwait 0.1\n");
    play("wait 0.4\ntap CloseupRoom19_5/keys\nwait 0.7\n");
    EXPECT_FALSE(holds("ItemScrewDriverRoom19")) << "gone with the vent's last bolt";
    EXPECT_EQ(heard("HeavyIronMove"), 1);

    play("tap BackButton\nwait 0.2\ntap closeup_btn_6\nwait 0.3\ntap CloseupRoom19_6/btn_electrobox\nwait 0.3\n"
         "tap item:ItemKey2Room19\ntap " + box + "btn_key2\nwait 0.2\n");
    // The box opens on two conditions, both keys in and the panel solved. Here the keys come
    // first, so the last panel press has to make the check as well as the key slots.
    EXPECT_FALSE(cu(6).shown("box_closeup/btn_box_open")) << "the panel is not solved yet";
    play("tap " + box + "panel_revealed\nwait 0.3\n");
    for (int b : {1, 4, 7, 7, 3, 6, 6}) play("tap " + box + "panel_puzzle/btn" + std::to_string(b) + "\nwait 0.1\n");
    EXPECT_TRUE(cu(6).shown("box_closeup/btn_box_open")) << "keys in, panel solved";
    EXPECT_TRUE(cu(6).shown("box_closeup/light1"));
    // Two different nodes share the name light1: the one in the enlarged box view lights when the
    // panel is solved, and the one on close-up 6 itself only when the cell is taken.
    EXPECT_FALSE(cu(6).shown("light1")) << "the box's own lamps wait for the cell to be taken";
    play("tap " + box + "panel_puzzle/cell2\nwait 0.7\nexpect holding ItemCellRoom19\n");
    EXPECT_TRUE(cu(6).shown("light1"));
    EXPECT_FALSE(cu(6).shown("box_closeup/cell"));
}

// The panel's rules as a model: rows turn right, columns turn up. A breadth-first search from the
// start finds the fewest presses; that solution, pressed on the real buttons, frees the cell.
TEST_F(Chapter19, ShortestPanelSolutionFoundBySearchFreesTheCell) {
    using Board = std::array<int, 16>;
    // The sixteen cells run row by row, so cell (r, c) is at r * 4 + c. Start and goal each hold
    // eight 1s and eight 2s, as they must, since a press only moves cells about.
    const Board start{1, 1, 2, 2, 2, 1, 1, 2, 2, 1, 2, 1, 2, 2, 1, 1};
    const Board goal{2, 2, 2, 2, 2, 2, 2, 2, 1, 1, 1, 1, 1, 1, 1, 1};
    // Buttons 1 to 4 turn the rows and 5 to 8 the columns. The new board is filled by reading from
    // the untouched b; reading from n would pick up cells already overwritten.
    auto press = [](Board b, int btn) {
        Board n = b;
        if (btn <= 4) {
            int r = btn - 1;
            // Each cell takes its left neighbour's value, and (c + 3) % 4 wraps the first to the
            // last: row 1 of the start, 1 1 2 2, becomes 2 1 1 2.
            for (int c = 0; c < 4; ++c) n[r * 4 + c] = b[r * 4 + (c + 3) % 4];
        } else {
            int c = btn - 5;
            // Each cell takes the value below it and the bottom one takes the top: column 1 of the
            // start, 1 2 2 2 from the top, becomes 2 2 2 1.
            for (int r = 0; r < 4; ++r) n[r * 4 + c] = b[((r + 1) % 4) * 4 + c];
        }
        return n;
    };
    // Maps each board reached to the presses that led there, and doubles as the visited set that
    // keeps the search from going round in circles.
    std::map<Board, std::vector<int>> seen{{start, {}}};
    std::deque<Board> queue{start};
    // The queue hands out boards in order of press count, so the first path stored for the goal is
    // a shortest one and the search can stop there. It must end, since eight 1s fit sixteen cells
    // in only 12,870 ways.
    while (!queue.empty() && !seen.count(goal)) {
        Board b = queue.front();
        queue.pop_front();
        for (int btn = 1; btn <= 8; ++btn) {
            Board n = press(b, btn);
            if (seen.count(n)) continue;
            seen[n] = seen[b];
            seen[n].push_back(btn);
            queue.push_back(n);
        }
    }
    // Has to come before seen[goal], which would insert an empty list for a goal not found and
    // leave presses.back() with nothing to return.
    ASSERT_TRUE(seen.count(goal));
    const std::vector<int>& presses = seen[goal];
    EXPECT_EQ(presses.size(), 7u) << "as short as the known solution 1 4 7 7 3 6 6";

    enterChapter();
    play(walkthroughUntil("# say: Shift the rows right"));
    const std::string panel = "CloseupRoom19_6/box_closeup/panel_puzzle/";
    // Presses all but the last button, checking after each that the cell is still locked in.
    // Writing i + 1 < size() avoids subtracting from an unsigned size.
    for (size_t i = 0; i + 1 < presses.size(); ++i) {
        play("tap " + panel + "btn" + std::to_string(presses[i]) + "\nwait 0.1\n");
        EXPECT_FALSE(cu(6).shown("box_closeup/panel_puzzle/cell2")) << "solved early, after " << i + 1;
    }
    play("tap " + panel + "btn" + std::to_string(presses.back()) + "\nwait 0.1\n");
    EXPECT_TRUE(cu(6).shown("box_closeup/panel_puzzle/cell2"));
    EXPECT_TRUE(scene().shown("lights"));
    EXPECT_EQ(heard("Buttons"), 7);
    EXPECT_EQ(heard("MetalDrop"), 1);
    // Solved, the buttons no longer turn anything.
    int top = cu(6).state("box_closeup/panel_puzzle/elec1");
    play("tap " + panel + "btn5\nwait 0.1\n");
    EXPECT_EQ(cu(6).state("box_closeup/panel_puzzle/elec1"), top);
    EXPECT_EQ(heard("Buttons"), 7);
}

TEST_F(Chapter19, TheLensTakesTwoTapsAndTheTelescopeViewClosesBeforeItsCloseup) {
    enterChapter();
    play(walkthroughUntil("# say: Tap the wooden tool crate"));
    // The locker takes two taps on the same button: the first opens it and shows the lens, the
    // second picks the lens up.
    play("tap closeup_btn_3\nwait 0.3\ntap CloseupRoom19_3/btn_lens_interaction\nwait 0.3\n");
    EXPECT_TRUE(cu(3).shown("open") && cu(3).shown("lens"));
    EXPECT_TRUE(scene().shown("lens_open"));
    EXPECT_FALSE(holds("ItemLensRoom19")) << "the first tap only opens the locker";
    play("tap CloseupRoom19_3/btn_lens_interaction\nwait 0.7\nexpect holding ItemLensRoom19\n");
    EXPECT_FALSE(cu(3).shown("btn_lens_interaction"));

    // Without the lens fitted, the telescope shows nothing; with it, its view, which back closes first.
    play("tap BackButton\nwait 0.2\ntap closeup_btn_4\nwait 0.3\ntap CloseupRoom19_4/btn_telescope\nwait 0.2\n");
    EXPECT_FALSE(cu(4).shown("telescope_view"));
    // With the lens selected, the first tap fits it to the telescope, and the second looks through
    // and opens the view.
    play("tap item:ItemLensRoom19\ntap CloseupRoom19_4/btn_telescope\nwait 0.2\ntap CloseupRoom19_4/btn_telescope\nwait 0.2\n");
    EXPECT_TRUE(scene().shown("lens"));
    ASSERT_TRUE(cu(4).shown("telescope_view"));
    EXPECT_TRUE(cu(4).shown("telescope_view/code_blurred"));
    EXPECT_FALSE(cu(4).shown("telescope_view/code"));
    // Earlier taps may have clicked too, so the count is taken here and only the difference is
    // checked.
    int clicks = heard("Click");
    play("tap CloseupRoom19_4/telescope_view/adjuster\nwait 0.6\n");
    EXPECT_TRUE(cu(4).shown("telescope_view/code"));
    EXPECT_EQ(heard("Click"), clicks + 2) << "the knob, then the sharp sign";
    play("tap BackButton\nwait 0.2\n");
    EXPECT_FALSE(cu(4).shown("telescope_view"));
    EXPECT_TRUE(scene().closeupOpen(4));
    play("tap BackButton\nwait 0.2\n");
    EXPECT_FALSE(scene().closeupOpen(4));
}

TEST_F(Chapter19, TheSceneAndTheBoxStartAsTheRulesSay) {
    enterChapter();
    for (const char* shown : {"hammer", "screwdriver", "lights_off", "key1", "boxlid", "closeup_btn_1", "closeup_btn_8"})
        EXPECT_TRUE(scene().shown(shown)) << shown;
    for (const char* hidden : {"doorOpen", "elevator_open", "lens_open", "lens", "vent_open", "key2", "glass_broken", "lights",
                               "key1_inserted", "key2_inserted", "box_open", "cell", "lever_down", "panel_open"})
        EXPECT_FALSE(scene().shown(hidden)) << hidden;
    // The panel's start, row by row, and a dealt memory game: six different symbols, screen blank.
    const int start[16] = {1, 1, 2, 2, 2, 1, 1, 2, 2, 1, 2, 1, 2, 2, 1, 1};
    // The elec nodes are numbered from 1 and the array from 0, hence n - 1. These values must stay
    // the same as the start board of the search test, or its solution no longer fits the real
    // panel.
    for (int n = 1; n <= 16; ++n) EXPECT_EQ(cu(6).state("box_closeup/panel_puzzle/elec" + std::to_string(n)), start[n - 1]) << n;
    std::set<int> symbols;
    for (int k = 1; k <= 6; ++k) symbols.insert(cu(6).state(sym(k)));
    // Six symbols went into the set, so finding six values in it also proves that no symbol was
    // dealt twice.
    EXPECT_EQ(symbols, (std::set<int>{2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(showing(), 1);
    for (int n = 1; n <= 4; ++n) EXPECT_EQ(cu(1).state("num" + std::to_string(n)), 1);
}
