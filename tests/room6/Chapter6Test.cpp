// Chapter 6, Space Needle, played through real hit-testing on the baked art: the walkthrough from
// the start text to the elevator, the apple puzzle inside the press (left half-way, left in the
// second after the solve), and the rules a walkthrough does not reach.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "engine/Library.h"
#include "play/Game.h"
#include "play/Inventory.h"
#include "play/Room.h"
#include "rooms/room6/ApplePuzzle.h"
#include "support/ChapterFixture.h"

using namespace travelume;

namespace {

// Drives chapter 6 with script text, cut from the walkthrough by between() or written in the test,
// and then reads what the scene, its close-ups, the inventory and the sound log hold. A test first
// calls enter() or enterLooking(), which set `kept`; room(), closeup() and puzzle() all go through
// it. Sounds are counted as running totals, so a test that cares about a few presses takes the
// count before them and compares the difference. The last test plays nothing and checks names
// against the baked library instead.
class Chapter6 : public testing_support::ChapterFixture<6> {
protected:
    // The scene, kept so that it can be checked after the game has moved on.
    std::shared_ptr<Room> kept;

    // For tests that play the walkthrough from its top, which brings its own way through the start
    // text; the tests with hand-written steps use enterLooking(). The pointer is copied now
    // because Game::room moves on when the chapter ends.
    void enter() {
        enterChapter();
        kept = Game::room;
    }
    void enterLooking() {
        enterAndLook();
        kept = Game::room;
    }
    Room& room() { return *kept; }
    Closeup& closeup(int n) { return room().closeup(n); }
    int heard(const std::string& sound) { return audio().count(sound); }
    bool holds(const std::string& item) { return Inventory::_instance->hasItem(item); }

    // The walkthrough's lines from the first holding `from` (the start when empty) up to, not
    // including, the first after it holding `to` (the end when empty).
    static std::string between(const std::string& from, const std::string& to = {}) {
        // The walkthrough is read line by line, and each line can switch `started` on and then
        // `ended`. A line holding both markers therefore starts and ends the part at once and
        // gives an empty text.
        std::istringstream in(walkthroughText());
        std::ostringstream part;
        bool started = from.empty(), ended = false;
        for (std::string line; std::getline(in, line) && !ended;) {
            started = started || line.find(from) != std::string::npos;
            ended = started && !to.empty() && line.find(to) != std::string::npos;
            if (started && !ended) part << line << "\n";
        }
        // A marker that is missing from the walkthrough fails here with both names, instead of as
        // a puzzling state later. EXPECT is used because gtest's ASSERT macros need a function
        // returning void.
        EXPECT_TRUE(started && (to.empty() || ended)) << "no '" << from << "' .. '" << to << "' in the walkthrough";
        return part.str();
    }
    // Finds the live puzzle node under the press's close-up, so the press must have been looked at
    // before this is called.
    ApplePuzzle& puzzle() {
        auto* p = dynamic_cast<ApplePuzzle*>(closeup(2).findDescendant("ApplePuzzle"));
        EXPECT_NE(p, nullptr) << "the puzzle is made when the press is first looked at";
        return *p;
    }
    // Presses on the scene or a close-up, as the player would.
    void tapping(const std::string& steps) { play(steps, "steps"); }
};

// These lines of the walkthrough are cut points for several tests, so a change to their wording
// there has to be made here too.
const char* const kPuzzleStart = "# say: Every apple must end up on the right";
const char* const kJuice = "# say: The press has made juice.";

// Each part starts at the marker where the one before it stopped, so with markers that occur once
// the whole walkthrough is played through without a gap or a repeat. The checks between the parts
// look at the state that the next part builds on.
TEST_F(Chapter6, WalkthroughPlaysFromTheStartTextToTheElevator) {
    enter();
    play(between("", "# say: Tap the fruit press"));
    EXPECT_TRUE(holds("ItemApple6"));
    // The pick shows in two places that must agree: the close-up loses its apples and the scene
    // shows the bare version.
    EXPECT_FALSE(closeup(5).shown("apples"));
    EXPECT_TRUE(room().shown("noApples"));

    play(between("# say: Tap the fruit press", kPuzzleStart));
    for (const char* apple : {"item3", "item4", "item5", "item6"}) EXPECT_TRUE(closeup(2).shown(apple)) << apple;
    // State 1 is the button before the apples go in, as the test with the key checks; 2 is the
    // state once they are in.
    EXPECT_EQ(closeup(2).state("resetBtn"), 2);
    EXPECT_FALSE(holds("ItemApple6")) << "the apples went into the press";
    EXPECT_EQ(heard("Woodstump"), 1);
    EXPECT_TRUE(closeup(2).shown("subcam2"));

    play(between(kPuzzleStart, kJuice));
    EXPECT_FALSE(closeup(2).shown("subcam2"));
    EXPECT_TRUE(closeup(2).shown("subcam1/juice"));
    EXPECT_TRUE(closeup(2).shown("subcam1/key"));
    EXPECT_EQ(heard("WaterBucket"), 1);
    // The press's window shows the tray as the puzzle left it: the copy follows every piece.
    for (int n = 1; n <= 12; ++n) {
        // The copy is the tray at 0.32 of its size, with tray point (0, 90) landing on (276, 341).
        // A piece at (100, 190) must have its copy at 276 + 32 = 308 and 341 + 32 = 373.
        const eng::Node& big = puzzle().piece(n);
        const eng::Node& small = closeup(2).node("item" + std::to_string(n));
        EXPECT_FLOAT_EQ(small.x(), 276 + big.x() * 0.32f) << n;
        EXPECT_FLOAT_EQ(small.y(), 341 + (big.y() - 90) * 0.32f) << n;
    }

    play(between(kJuice, "# say: Tap the halo lights cabinet"));
    EXPECT_FALSE(holds("ItemKey6")) << "used on the drawer";
    EXPECT_TRUE(closeup(1).shown("openDrawer"));
    EXPECT_TRUE(closeup(1).shown("key"));
    EXPECT_FALSE(closeup(1).shown("btn"));
    // The scene has its own open drawer besides the close-up's, and both must change together.
    EXPECT_TRUE(room().shown("openDrawer"));
    EXPECT_EQ(heard("Unlock"), 1);

    play(between("# say: Tap the halo lights cabinet", "# say: Tap the keypad"));
    for (int n = 1; n <= 14; ++n) {
        // The pattern that solves the cabinet: these five switches are up, which is state 2, and
        // the other nine stay at state 1.
        const bool up = n == 1 || n == 5 || n == 9 || n == 12 || n == 14;
        EXPECT_EQ(closeup(3).state("item" + std::to_string(n)), up ? 2 : 1) << "the cabinet's copy of switch " << n;
    }
    EXPECT_EQ(heard("MechLever"), 1);
    // Five switches go up: the first four give one Buttons each, and the fifth completes the
    // pattern and gives MechLever in its place.
    EXPECT_EQ(heard("Buttons"), 4) << "the last switch sounds the lever alone";

    play(between("# say: Tap the keypad", "# say: The lamp turns green"));
    EXPECT_TRUE(closeup(4).shown("greenLight"));
    EXPECT_TRUE(room().shown("greenLight"));
    EXPECT_TRUE(room().shown("openDoor"));
    EXPECT_EQ(heard("CompressedAir"), 1);
    EXPECT_FALSE(room().closeupOpen(4)) << "the keypad returns to the scene by itself";

    // With no end marker, between() runs to the last line of the walkthrough.
    play(between("# say: The lamp turns green"));
    // Read from the kept scene, since Game::room may already be another one by now.
    EXPECT_EQ(room().roomState, "over");
    EXPECT_EQ(heard("Success"), 1);
    auto disk = recordOnDisk();
    // ASSERT stops the test when there is no record, because the next line reads a field from it.
    ASSERT_TRUE(disk.is_object()) << "chapter 6 was the frontier: the record is written";
    EXPECT_EQ(disk["curChapter"], 6);
    // Chapter 7 is handed over: its scene, or (until it is built) the carousel.
    const bool chapter7 = Game::_instance->currentRoom == 7;
    EXPECT_TRUE(chapter7 || (screenInFront() == "ChapterMenu" && logged("Chapter 7 is not built yet"))) << screenInFront();
}

// Back peels off one layer at a time: an open subview first, and the close-up only when no subview
// is showing.
TEST_F(Chapter6, BackClosesASubviewBeforeItsCloseup) {
    enterLooking();
    give("ItemApple6");
    tapping("tap closeup_btn_2\nwait 0.3\n");
    select("ItemApple6");
    tapping("tap CloseupRoom6_2/btn\ntap CloseupRoom6_2/btn\n");
    ASSERT_TRUE(closeup(2).shown("subcam2"));
    // Taken after the set-up, so that the taps that opened the press do not count in the sum at
    // the end.
    const int clicks = heard("Click");
    tapping("tap BackButton\n");
    EXPECT_FALSE(closeup(2).shown("subcam2"));
    EXPECT_TRUE(room().closeupOpen(2));
    tapping("tap CloseupRoom6_2/btn2\n");
    ASSERT_TRUE(closeup(2).shown("subcam1"));
    // Were both showing, the puzzle would close first.
    closeup(2).show("subcam2");
    tapping("tap BackButton\n");
    EXPECT_FALSE(closeup(2).shown("subcam2"));
    EXPECT_TRUE(closeup(2).shown("subcam1"));
    tapping("tap BackButton\n");
    EXPECT_FALSE(closeup(2).shown("subcam1"));
    EXPECT_TRUE(room().closeupOpen(2));
    tapping("tap BackButton\nwait 0.3\n");
    EXPECT_FALSE(room().closeupOpen(2));
    // Showing subcam2 directly in the code makes no click, so the sum is the four BackButton taps
    // plus the one on btn2.
    EXPECT_EQ(heard("Click"), clicks + 5) << "four backs and the hatch";

    // The cabinet follows the same order with its own subview.
    tapping("tap closeup_btn_3\nwait 0.3\ntap CloseupRoom6_3/btn\n");
    EXPECT_TRUE(closeup(3).shown("subcam1"));
    tapping("tap BackButton\n");
    EXPECT_FALSE(closeup(3).shown("subcam1"));
    EXPECT_TRUE(room().closeupOpen(3));
    tapping("tap BackButton\nwait 0.3\n");
    EXPECT_FALSE(room().closeupOpen(3));
}

// The press is tried twice, first with nothing selected and then with the key. Neither may change
// it, and the key must still be in the inventory afterwards.
TEST_F(Chapter6, ThePressTakesOnlyTheApples) {
    enterLooking();
    give("ItemKey6");
    tapping("tap closeup_btn_2\nwait 0.3\ntap CloseupRoom6_2/btn\n");
    select("ItemKey6");
    tapping("tap CloseupRoom6_2/btn\n");
    EXPECT_FALSE(closeup(2).shown("item3"));
    EXPECT_FALSE(closeup(2).shown("subcam2"));
    EXPECT_EQ(heard("Woodstump"), 0);
    EXPECT_EQ(closeup(2).state("resetBtn"), 1);
    EXPECT_TRUE(holds("ItemKey6"));
}

TEST_F(Chapter6, OnceTheJuiceIsMadeThePressDoesNothing) {
    enter();
    play(between("", kJuice));
    const int clicks = heard("Click");
    tapping("tap CloseupRoom6_2/btn at 409,200\n");
    EXPECT_FALSE(closeup(2).shown("subcam2"));
    // An unchanged count means that the finished press does not even click.
    EXPECT_EQ(heard("Click"), clicks);
}

// Leaving the close-up must keep both the positions of the pieces and the piece that is lifted,
// since the rest of the solution is written for exactly that board.
TEST_F(Chapter6, ThePuzzleKeepsItsBoardWhenThePlayerLeavesHalfWay) {
    enter();
    play(between("", kPuzzleStart));
    // The first two steps of the solution, then out of the press and back in.
    play(between(kPuzzleStart, "# say: The pear in the fifth column of the middle row: left."));
    // The first back closes the tray, the second closes the press, and the waits give the close-up
    // time to go and come back.
    tapping("tap BackButton\ntap BackButton\nwait 0.3\ntap closeup_btn_2\nwait 0.3\n");
    EXPECT_EQ(puzzle().board().at({4, 1}), 9);
    EXPECT_EQ(puzzle().board().at({5, 1}), 11);
    EXPECT_EQ(puzzle().board().selected(), (Cell{5, 1})) << "the lifted pear is still lifted";
    // Piece 9 lies on cell {4, 1}, so its small copy item9 must stand at that cell's x on the 0.32
    // scale, even after the close-up was shut and opened again.
    EXPECT_FLOAT_EQ(closeup(2).node("item9").x(), 276 + AppleBoard::pieceX({4, 1}) * 0.32f);
    // Back at the tray, the solution goes on from there.
    tapping("tap CloseupRoom6_2/btn\n");
    // Picks up at the very marker where the first half stopped. A reset board or a dropped
    // selection would leave these steps without their starting position.
    play(between("# say: The pear in the fifth column of the middle row: left.", kJuice));
    EXPECT_TRUE(closeup(2).shown("subcam1/key"));
}

TEST_F(Chapter6, LeavingInTheSecondAfterTheSolveStillGivesTheKey) {
    enter();
    std::string upToSolve = between("", kJuice);
    // Cuts off the last wait and all that follows it, so the script ends on the solving move while
    // the second after it is still to run. Were the wait missing, rfind would give npos and the
    // text would stay whole.
    upToSolve = upToSolve.substr(0, upToSolve.rfind("wait 1.5"));
    play(upToSolve);
    // Proves that the cut fell after the solve; otherwise the rest would test an unsolved tray.
    ASSERT_TRUE(puzzle().board().solved());
    // Both backs fall inside the pending second, and the wait of 1.2 then lets it run out with the
    // close-up shut.
    tapping("tap BackButton\ntap BackButton\nwait 1.2\n");
    EXPECT_FALSE(room().closeupOpen(2));
    EXPECT_TRUE(closeup(2).shown("subcam1/key"));
    tapping("tap closeup_btn_2\nwait 0.3\ntap CloseupRoom6_2/btn2\ntap CloseupRoom6_2/subcam1/key\nwait 0.7\n");
    EXPECT_TRUE(holds("ItemKey6"));
}

// Follows the display press by press. A code is judged on its fourth digit: a wrong one stays in
// black until the next press, which starts again in white, while the right one stays in white and
// locks the keys.
TEST_F(Chapter6, TheKeypadTakesFourDigitsAndOnlyTheServiceCodeOpens) {
    enterLooking();
    tapping("tap closeup_btn_4\nwait 0.3\n");
    eng::Node& tb = closeup(4).node("tb");
    const eng::Color white{1, 1, 1}, black{0, 0, 0};
    // `shows` is the whole display after the press, not the digit added, and `wrong` says whether
    // the text has turned black.
    struct Press {
        int digit;
        const char* shows;
        bool wrong;
    } presses[] = {{1, "1", false}, {2, "12", false}, {3, "123", false}, {4, "1234", true},
                   {5, "5", false},  // the fifth press starts a new code
                   {6, "56", false}, {5, "565", false}, {8, "5658", true},
                   {5, "5", false},  {6, "56", false}, {5, "565", false}};
    for (const Press& p : presses) {
        tapping("tap CloseupRoom6_4/btn" + std::to_string(p.digit) + "\n");
        EXPECT_EQ(tb.text(), p.shows);
        EXPECT_EQ(tb.textColor(), p.wrong ? black : white) << p.shows;
    }
    // One sound for each row of the table: four, four and then three presses of the right code.
    EXPECT_EQ(heard("Buttons"), 11);
    EXPECT_FALSE(room().shown("doorOpen"));
    // 5659 differs from the refused 5658 in its last digit alone, so all four digits are seen to
    // count.
    tapping("tap CloseupRoom6_4/btn9\n");
    EXPECT_EQ(tb.text(), "5659");
    EXPECT_EQ(tb.textColor(), white);
    EXPECT_TRUE(closeup(4).shown("greenLight"));
    EXPECT_TRUE(room().shown("greenLight"));
    EXPECT_TRUE(room().shown("doorOpen"));
    EXPECT_TRUE(room().shown("openDoor"));
    // The keys are done; a second later the elevator hisses and the scene returns.
    tapping("tap CloseupRoom6_4/btn1\n");
    EXPECT_EQ(tb.text(), "5659");
    // The eleven presses of the table plus the 9. The 1 pressed after the code was accepted adds
    // neither a digit nor a sound.
    EXPECT_EQ(heard("Buttons"), 12);
    const int clicks = heard("Click");
    // Brackets the one-second delay: nothing may be heard after 0.9, and the hiss must have come
    // by 1.1.
    h->wait(0.9);
    EXPECT_EQ(heard("CompressedAir"), 0);
    h->wait(0.2);
    EXPECT_EQ(heard("CompressedAir"), 1);
    // The return to the scene clicks once, though nobody pressed back.
    EXPECT_EQ(heard("Click"), clicks + 1);
    h->wait(0.5);
    EXPECT_FALSE(room().closeupOpen(4));
    tapping("tap doorOpen\nwait 1.2\n");
    EXPECT_EQ(room().roomState, "over");
}

TEST_F(Chapter6, TheSwitchesSoundButtonsUntilThePatternStandsThenTheLever) {
    enterLooking();
    tapping("tap closeup_btn_3\nwait 0.3\ntap CloseupRoom6_3/btn\n");
    tapping("tap CloseupRoom6_3/subcam1/item2/btn\n");
    EXPECT_EQ(closeup(3).state("subcam1/item2"), 2);
    EXPECT_EQ(closeup(3).state("item2"), 2) << "the cabinet's own copy follows";
    tapping("tap CloseupRoom6_3/subcam1/item2/btn\n");
    EXPECT_EQ(closeup(3).state("item2"), 1);
    // Switch 2 was put back first, because the pattern needs it down. Its two taps and these four
    // make the six Buttons sounds counted below.
    for (int n : {1, 5, 9, 12}) tapping("tap CloseupRoom6_3/subcam1/item" + std::to_string(n) + "/btn\n");
    EXPECT_EQ(heard("Buttons"), 6);
    EXPECT_EQ(heard("MechLever"), 0);
    tapping("tap CloseupRoom6_3/subcam1/item14/btn\n");
    EXPECT_EQ(heard("Buttons"), 6);
    EXPECT_EQ(heard("MechLever"), 1);
    // Set right, the switches are done.
    tapping("tap CloseupRoom6_3/subcam1/item3/btn\n");
    EXPECT_EQ(closeup(3).state("subcam1/item3"), 1);
    EXPECT_EQ(heard("Buttons"), 6);
    // Just over a second after the last switch, the view of the switches gives way to the one with
    // the code.
    h->wait(1.1);
    EXPECT_FALSE(closeup(3).shown("subcam1"));
    EXPECT_TRUE(closeup(3).shown("subcam2"));
    tapping("tap BackButton\ntap CloseupRoom6_3/btn\n");
    EXPECT_TRUE(closeup(3).shown("subcam2")) << "from now on the cabinet opens on the code";
}

TEST_F(Chapter6, LeftInTheSecondAfterTheLightsAreSetTheCabinetOpensOnTheCodeNextTime) {
    enterLooking();
    tapping("tap closeup_btn_3\nwait 0.3\ntap CloseupRoom6_3/btn\n");
    for (int n : {1, 5, 9, 12, 14}) tapping("tap CloseupRoom6_3/subcam1/item" + std::to_string(n) + "/btn\n");
    // Leaves within the second, so the delay runs out while the cabinet is shut. The solved state
    // must survive that although neither subview comes up.
    tapping("tap BackButton\ntap BackButton\nwait 1.2\n");
    EXPECT_FALSE(room().closeupOpen(3));
    EXPECT_FALSE(closeup(3).shown("subcam1"));
    EXPECT_FALSE(closeup(3).shown("subcam2")) << "the view the player left does not change behind their back";
    tapping("tap closeup_btn_3\nwait 0.3\ntap CloseupRoom6_3/btn\n");
    EXPECT_TRUE(closeup(3).shown("subcam2"));
}

TEST_F(Chapter6, TheDrawerIgnoresPressesWithoutTheKey) {
    enterLooking();
    give("ItemApple6");
    // One press with empty hands comes here, and one with the wrong item follows below.
    tapping("tap closeup_btn_1\nwait 0.3\ntap CloseupRoom6_1/btn\n");
    select("ItemApple6");
    tapping("tap CloseupRoom6_1/btn\n");
    EXPECT_FALSE(closeup(1).shown("openDrawer"));
    EXPECT_FALSE(room().shown("openDrawer"));
    EXPECT_EQ(heard("Unlock"), 0);
    EXPECT_TRUE(holds("ItemApple6"));
}

// Catches a node that was renamed or dropped in the art and names it directly, where a played test
// would fail on a tap or a check further on.
TEST_F(Chapter6, EveryNameTheRulesUseIsInTheLibrary) {
    eng::Library lib(TRAVELUME_DATA_DIR "/library", nullptr);
    std::vector<std::string> press{"btn", "btn2", "resetBtn", "subcam1", "subcam1/juice", "subcam1/key", "subcam2",
                                   "subcam2/resetBtn"};
    std::vector<std::string> cabinet{"btn", "subcam1", "subcam2"};
    std::vector<std::string> keypad{"tb", "greenLight"};
    for (int n = 1; n <= 12; ++n) {
        press.push_back("item" + std::to_string(n));
        // Each piece exists twice, in the press's window and on the tray, and the puzzle's test
        // compares the two.
        press.push_back("subcam2/item" + std::to_string(n));
    }
    for (int n = 1; n <= 14; ++n) {
        cabinet.push_back("item" + std::to_string(n));
        // The switches are checked down to their button, since that is the node the taps are aimed
        // at.
        cabinet.push_back("subcam1/item" + std::to_string(n) + "/btn");
    }
    for (int d = 0; d <= 9; ++d) keypad.push_back("btn" + std::to_string(d));
    const std::pair<const char*, std::vector<std::string>> uses[] = {
        {"Room6", {"closeup_btn_1", "closeup_btn_2", "closeup_btn_3", "closeup_btn_4", "closeup_btn_5", "doorOpen",
                   "openDoor", "greenLight", "noApples", "openDrawer"}},
        {"CloseupRoom6_1", {"btn", "openDrawer", "key"}},
        {"CloseupRoom6_2", press},
        {"CloseupRoom6_3", cabinet},
        {"CloseupRoom6_4", keypad},
        {"CloseupRoom6_5", {"apples"}},
    };
    for (auto& [entry, names] : uses) {
        // A fresh copy of each entry is built from the library, so no game needs to be running.
        auto n = lib.create(entry);
        for (const auto& name : names) EXPECT_NE(n->findChild(name), nullptr) << entry << " lacks " << name;
    }
    for (const char* entry : {"ItemApple6", "ItemKey6"}) EXPECT_TRUE(lib.has(entry)) << entry;
}

}  // namespace
