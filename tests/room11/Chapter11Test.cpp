// Chapter 11, Big Ben, played through real hit-testing on the baked art: the walkthrough from the
// start text to the exit, the scene's own way out, the going train's rules, the padlock, the lift's
// dials and the back button's order, and what happens when the bar is full.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/Main.h"
#include "engine/Library.h"
#include "play/Game.h"
#include "play/Inventory.h"
#include "play/Room.h"
#include "support/ChapterFixture.h"

using namespace travelume;

namespace {

// The two states of a wheel in the clock view: a tap takes a mounted wheel from 1 to 2, and a
// second tap, or setting it on a peg, brings it back to 1.
constexpr int kNormal = 1, kSelected = 2;
// The lift opens when every dial stands at state 1. A press moves a dial one state on, and state 4
// is followed by 1.
constexpr int kUp = 1;

// Relative to close-up 1, for lookups through cu(1). peg() instead begins with the close-up's own
// name, because its result goes into script lines that are resolved from outside the close-up.
std::string wheel(int n) { return "clock_closeup/wheel_" + std::to_string(n); }
std::string peg(int n) { return "CloseupRoom11_1/clock_closeup/btn_" + std::to_string(n); }
// The newline ends the command, so several results can be joined with + into one script for
// play().
std::string tapLine(const std::string& target) { return "tap " + target + "\n"; }

// The pegs the plate's rings mark: two large, two medium, one small; the other three are spare.
constexpr int kLargePegs[] = {2, 8}, kMediumPegs[] = {4, 6}, kSmallPeg = 5, kSparePeg = 1;

// Shared steps for the tests below. Most actions go through play() as script lines and reach the
// game as taps; results are read back from scene(), from the numbered close-ups through cu(n), and
// from the bar and the sound counts. The helpers only act and look things up, so each test sets up
// its own items and must open the view it works in first.
class Chapter11 : public testing_support::ChapterFixture<11> {
protected:
    // Dereferences the static instance unchecked, so it may be used only once the chapter has been
    // entered and the bar exists.
    Inventory& bar() { return *Inventory::_instance; }
    bool holds(const std::string& type) { return bar().hasItem(type); }
    // The count keeps growing through a test. To check one step alone, take the count before it
    // and compare afterwards, as the tests do with Click and MetalDrop.
    int heard(const std::string& sound) { return audio().count(sound); }

    // Close-up 1's hatch: the rag taken, the clock view open.
    void openClockView() {
        // The same node is tapped twice on purpose: the first tap takes the rag that covers the
        // hatch, and after 0.7 s the second opens the clock view behind it. The towel from this
        // step stays in the bar and uses a slot.
        play("tap closeup_btn_1\nwait 0.3\ntap CloseupRoom11_1/btn_rag\nwait 0.2\n"
             "tap CloseupRoom11_1/rag_closeup/btn_interaction\nwait 0.7\n"
             "tap CloseupRoom11_1/rag_closeup/btn_interaction\nwait 0.2\n");
        // A failed ASSERT leaves only this helper, not the test that called it, so the checks that
        // follow in the test still run and may fail as well.
        ASSERT_TRUE(cu(1).shown("clock_closeup"));
    }
    // Selects `item` in the bar and taps peg `p`.
    void mount(const std::string& item, int p) { play(tapLine("item:" + item) + tapLine(peg(p))); }
    // Taps the node itself rather than a script path, so the tap follows the wheel to whichever
    // peg it stands on now.
    void tapWheel(int n) { h->tap(cu(1).node(wheel(n))); }
    eng::Point at(int n) { return cu(1).node(wheel(n)).position(); }
    // The walkthrough's lines from the first holding `from` (its start when empty) up to, not
    // including, the first after it holding `to` (its end when empty).
    static std::string section(const std::string& from, const std::string& to) {
        // With an empty `from` the section is open before the first line is read, which is how the
        // first section takes in the start of the walkthrough.
        bool started = from.empty(), ended = false;
        // The filter is called line by line and carries its state in the two captured flags.
        // Returning an empty string drops the line from the script.
        std::string text = walkthroughText([&](const std::string& line) {
            started = started || line.find(from) != std::string::npos;
            // Tested after `started` is updated, so a `to` found earlier than `from` is ignored.
            // Once set it stays set, and a later line holding `from` cannot reopen the section.
            ended = ended || (started && !to.empty() && line.find(to) != std::string::npos);
            return started && !ended ? line : std::string();
        });
        // A marker that no longer matches the walkthrough's wording would otherwise give an empty
        // script or one running on to the end, and the checks after it would fail for no visible
        // reason.
        EXPECT_TRUE(started && (to.empty() || ended)) << "no section '" << from << "' .. '" << to << "'";
        return text;
    }
};

}  // namespace

// Plays the walkthrough in consecutive sections. The marker that ends one section starts the next,
// so no line is skipped or played twice, and the state is checked at each seam. The sections
// depend on one another and must stay in order; changing the wording of a marker line means
// changing it in both calls.
TEST_F(Chapter11, WalkthroughPlaysFromTheStartTextToTheExit) {
    enterChapter();
    play(section("", "# say: Press the back button, then tap the padlocked window"));
    EXPECT_TRUE(scene().interactionAvailable);
    EXPECT_TRUE(cu(2).shown("clean_place"));
    EXPECT_TRUE(scene().shown("clean_bell")) << "the scene's bell is washed too";
    EXPECT_FALSE(holds("ItemWetTowel"));
    EXPECT_EQ(heard("WaterBucket"), 1);
    EXPECT_EQ(heard("Rope"), 1);

    play(section("# say: Press the back button, then tap the padlocked window", "# say: Press the back button, then tap the iron gear wall"));
    EXPECT_TRUE(cu(3).shown("hidden_lockpad"));
    EXPECT_FALSE(cu(3).shown("lock_puzzle")) << "hidden 800 ms after the code";
    EXPECT_TRUE(cu(3).shown("open_window"));
    EXPECT_TRUE(scene().shown("open_window"));
    EXPECT_FALSE(cu(3).shown("wrench"));
    EXPECT_EQ(heard("Unlock"), 1);
    // One sound for each step of a digit. The wheels start at 0 and the code is 4 5 2 9, so the
    // shortest way takes 4 + 5 + 2 + 9 = 20 taps.
    EXPECT_EQ(heard("Buttons"), 4 + 5 + 2 + 9);
    EXPECT_TRUE(holds("ItemWrench"));

    play(section("# say: Press the back button, then tap the iron gear wall", "# say: Press the back button, open the clockwork again"));
    for (int n = 1; n <= 5; ++n) EXPECT_FALSE(cu(4).shown("gear_" + std::to_string(n)));
    EXPECT_TRUE(scene().shown("gears_hidden"));
    EXPECT_TRUE(cu(4).shown("btn_box"));
    EXPECT_FALSE(holds("ItemWrench")) << "removed with the last gear";
    // The gears are looked up by item name, since the number of a gear on the wall is not the
    // number of the item it gives: gear_1 gives ItemGear11_5.
    for (const char* g : {"ItemGear11_1", "ItemGear11_2", "ItemGear11_3", "ItemGear11_4", "ItemGear11_5"}) EXPECT_TRUE(holds(g)) << g;

    play(section("# say: Press the back button, open the clockwork again", "# say: Press the back button three times"));
    EXPECT_TRUE(cu(1).shown("clock_closeup/g"));
    EXPECT_FALSE(cu(1).shown("clock_closeup/screw_driver")) << "taken";
    EXPECT_TRUE(holds("ItemScrewDriverRoom11"));
    // The sound marks the moment the train starts. A count of one also shows that none of the
    // earlier pegs set it off.
    EXPECT_EQ(heard("MechLever"), 1);
    for (int n = 1; n <= 5; ++n) EXPECT_TRUE(cu(1).shown("rag_closeup/gear_" + std::to_string(n))) << "the rag view mirrors wheel " << n;

    play(section("# say: Press the back button three times", "# say: Tap the lift cabinet."));
    EXPECT_TRUE(scene().shown("open_box"));
    EXPECT_FALSE(scene().shown("mechanism_part")) << "taken";
    EXPECT_FALSE(cu(4).shown("mechanism_part"));
    EXPECT_TRUE(holds("ItemScrewDriverRoom11")) << "kept after the box's bolts";
    EXPECT_FALSE(holds("ItemMachinePart")) << "fitted";
    // Fitting the part swaps the nodes: the part appears in the close-up, its tap area goes, and
    // inside the puzzle the working buttons replace the red ones.
    EXPECT_TRUE(cu(1).shown("machine_part"));
    EXPECT_FALSE(cu(1).shown("btn_machine_part"));
    EXPECT_TRUE(cu(1).shown("machine_puzzle/left_btn"));
    EXPECT_FALSE(cu(1).shown("machine_puzzle/red_buttons"));

    play(section("# say: Tap the lift cabinet.", "# say: The lift has raised"));
    // Three presses are the fewest that solve it: one left press takes the odd dials from 4 to 1,
    // and two right presses take the even ones from 3 through 4 to 1.
    EXPECT_EQ(heard("CompressedAir"), 3);
    EXPECT_EQ(heard("Lift"), 1);
    EXPECT_FALSE(scene().closeupOpen(1)) << "the lift closes the cabinet and the close-up";
    EXPECT_FALSE(Main::backBtn);
    EXPECT_FALSE(scene().shown("closeup_btn_4"));

    std::shared_ptr<Room> room = Game::room;  // kept: the game moves on past it
    play(section("# say: The lift has raised", ""));
    EXPECT_EQ(room->roomState, "over");
    EXPECT_EQ(heard("HeavyIronMove"), 1);
    EXPECT_EQ(heard("Success"), 1);
    EXPECT_FALSE(holds("ItemScrewDriverRoom11")) << "removed with the fourth bolt";
    // Checked in memory here and in the saved record below, because progress has to reach both.
    EXPECT_EQ(main->gameInfo["curChapter"], 11);
    auto disk = recordOnDisk();
    // An ASSERT, since reading a key makes sense only if the record was found and parsed as an
    // object.
    ASSERT_TRUE(disk.is_object());
    EXPECT_EQ(disk["curChapter"], 11);
    // Either ending is accepted, so the test holds whether or not chapter 12 exists: the game is
    // in room 12, or it has returned to the chapter menu and logged why.
    bool chapter12 = Game::_instance->currentRoom == 12;
    EXPECT_TRUE(chapter12 || (screenInFront() == "ChapterMenu" && logged("Chapter 12 is not built yet"))) << screenInFront();
}

// Stops the walkthrough short of the close-up's open door and leaves through the scene's door
// instead. The room must still be in play at that point, or the second way out would prove
// nothing.
TEST_F(Chapter11, TheSceneDoorwayIsTheOtherWayOut) {
    enterChapter();
    play(walkthroughUntil("tap CloseupRoom11_5/doorOpen"));
    EXPECT_TRUE(scene().shown("doorOpen"));
    EXPECT_FALSE(scene().shown("closeup_btn_5"));
    EXPECT_TRUE(cu(5).shown("doorOpen"));
    EXPECT_EQ(scene().roomState, "play");
    // Held before leaving, because Game::room may point to another room by the time roomState is
    // read.
    std::shared_ptr<Room> room = Game::room;
    play("tap BackButton\nwait 0.2\npress doorOpen\nwait 1.2\nexpect record curChapter 11\n");
    EXPECT_EQ(room->roomState, "over");
}

// The gears are handed over and mounted in crossed order, 2 before 1 and 4 before 3, so a rule
// that matched gear numbers to wheel numbers would fail at the first mount. Gear 5 is never given,
// which keeps wheel 5 hidden as the contrast for the rag view.
TEST_F(Chapter11, GearsGoToTheWheelOfTheirSizeWhateverTheirNumber) {
    enterAndLook();
    for (const char* g : {"ItemGear11_2", "ItemGear11_1", "ItemGear11_4", "ItemGear11_3"}) give(g);
    openClockView();
    // The first large gear is wheel 1 even when it is gear 2; the second is wheel 2.
    mount("ItemGear11_2", kSparePeg);
    EXPECT_TRUE(cu(1).shown(wheel(1)));
    EXPECT_FALSE(cu(1).shown(wheel(2)));
    // Peg 3 is a spare as well, as is peg 7 below: a gear may be mounted on pegs that have no
    // ring.
    mount("ItemGear11_1", 3);
    EXPECT_TRUE(cu(1).shown(wheel(2)));
    // Medium gears fill wheel 4 first, then wheel 3.
    mount("ItemGear11_4", 7);
    EXPECT_TRUE(cu(1).shown(wheel(4)));
    EXPECT_FALSE(cu(1).shown(wheel(3)));
    mount("ItemGear11_3", kMediumPegs[0]);
    EXPECT_TRUE(cu(1).shown(wheel(3)));
    for (const char* g : {"ItemGear11_2", "ItemGear11_1", "ItemGear11_4", "ItemGear11_3"}) EXPECT_FALSE(holds(g)) << g;
    // A wheel sits offset so that it is centred on its peg.
    const eng::Node& spare = cu(1).node("clock_closeup/btn_1");
    // Wheel 1 was mounted on peg 1, and large wheels are offset by 110 on both axes. The medium
    // wheel 3 below stands on peg 4, kMediumPegs[0], and uses 50.
    EXPECT_EQ(at(1).x, spare.x() - 110);
    EXPECT_EQ(at(1).y, spare.y() - 110);
    const eng::Node& medium = cu(1).node("clock_closeup/btn_4");
    EXPECT_EQ(at(3).x, medium.x() - 50);
    EXPECT_EQ(at(3).y, medium.y() - 50);
    // The rag view shows exactly the mounted wheels.
    for (int n = 1; n <= 5; ++n) EXPECT_EQ(cu(1).shown("rag_closeup/gear_" + std::to_string(n)), n != 5) << n;
    // One turn for each of the four gears mounted.
    EXPECT_EQ(heard("MetalRotate"), 4);
}

// A peg tap can mean two things: move the wheel in hand, or mount the gear selected in the bar.
// This test sets up both at once and fixes the priority: the wheel goes first and the gear waits
// for the next tap.
TEST_F(Chapter11, AWheelPickedUpMovesToTheNextPegTappedAndTheBarGearStays) {
    enterAndLook();
    give("ItemGear11_1");
    give("ItemGear11_5");
    openClockView();
    mount("ItemGear11_1", kSparePeg);
    tapWheel(1);
    EXPECT_EQ(cu(1).state(wheel(1)), kSelected);
    tapWheel(1);
    EXPECT_EQ(cu(1).state(wheel(1)), kNormal) << "a second tap puts it down";
    tapWheel(1);
    // With the wheel in hand and a bar gear selected too, the peg takes the wheel.
    play("tap item:ItemGear11_5\n" + tapLine(peg(kLargePegs[0])));
    // The place of a large wheel on peg 2, written out as numbers, so a change to that peg or to
    // the offset of the large wheels shows up here.
    EXPECT_EQ(at(1).x, 110);
    EXPECT_EQ(at(1).y, 182);
    EXPECT_EQ(cu(1).state(wheel(1)), kNormal);
    // The same tap must not also mount the selected gear, or one touch would fill two pegs.
    EXPECT_FALSE(cu(1).shown(wheel(5)));
    EXPECT_TRUE(holds("ItemGear11_5")) << "the gear in the bar stays there";
    EXPECT_EQ(heard("MetalDrop"), 3);
    // The next peg tap, the gear still selected, mounts it.
    play(tapLine(peg(kSmallPeg)));
    EXPECT_TRUE(cu(1).shown(wheel(5)));
    EXPECT_FALSE(holds("ItemGear11_5"));
}

// Approaches the solved state one condition at a time: four wheels right, then the fifth on the
// wrong peg, then all five right. The lever sound stays at 0 until the last step and then reads 1.
TEST_F(Chapter11, TheTrainRunsOnlyOnceEveryWheelStandsInItsRing) {
    enterAndLook();
    openClockView();
    // Opening the clock view left the towel in the bar. The bar holds six items, and the five
    // gears and the wrench given next need all six slots.
    Inventory::_instance->removeItemOfType("ItemTowelRoom11");
    for (const char* g : {"ItemGear11_1", "ItemGear11_2", "ItemGear11_3", "ItemGear11_4", "ItemGear11_5"}) give(g);
    give("ItemWrench");
    // Four wheels on their rings: the fifth, hidden, waits away from its place and the test fails.
    mount("ItemGear11_1", kLargePegs[0]);
    mount("ItemGear11_2", kLargePegs[1]);
    mount("ItemGear11_3", kMediumPegs[0]);
    mount("ItemGear11_4", kMediumPegs[1]);
    EXPECT_EQ(heard("MechLever"), 0);
    // A peg tapped with another item, or with nothing, changes nothing and still tests.
    play("tap item:ItemWrench\n" + tapLine(peg(kSmallPeg)) + "tap item:ItemWrench\n" + tapLine(peg(kSmallPeg)));
    // The script's second tap on the wrench puts it back out of hand, so its second peg tap is
    // made with nothing selected.
    EXPECT_FALSE(cu(1).shown(wheel(5)));
    EXPECT_TRUE(holds("ItemWrench"));
    EXPECT_EQ(heard("MechLever"), 0);
    // The small wheel on a spare peg: still not running.
    mount("ItemGear11_5", kSparePeg);
    EXPECT_EQ(heard("MechLever"), 0);
    // All five wheels are mounted by now, so being complete is not enough; each must also stand on
    // a peg of its own size.
    EXPECT_FALSE(cu(1).shown("clock_closeup/g"));
    // The screwdriver's shutter does not open before the train runs.
    play(tapLine("CloseupRoom11_1/clock_closeup/screw_driver"));
    EXPECT_FALSE(holds("ItemScrewDriverRoom11"));
    // Moved to its ring, the train runs.
    tapWheel(5);
    // The half second lets the shutter run through its opening before its state is read.
    play(tapLine(peg(kSmallPeg)) + "wait 0.5\n");
    EXPECT_EQ(heard("MechLever"), 1);
    EXPECT_TRUE(cu(1).shown("clock_closeup/g"));
    eng::Node& shutter = cu(1).node("clock_closeup/screw_driver");
    // States count from 1, so the last one equals stateCount(). Standing there shows that the
    // opening does not loop back to the start.
    EXPECT_EQ(shutter.state(), shutter.stateCount()) << "the shutter has opened and stays open";
    // The wheels and pegs are done (the running train's marks lie over them now).
    int drops = heard("MetalDrop");
    // Taps a point on the screen instead of a node, because the marks now cover the wheels. A
    // touch that still got through would show as another drop sound or as a wheel left in state 2.
    h->tapAt({448, 176});
    EXPECT_EQ(heard("MetalDrop"), drops);
    EXPECT_EQ(cu(1).state(wheel(5)), kNormal);
    play(tapLine("CloseupRoom11_1/clock_closeup/screw_driver") + "wait 0.7\n");
    EXPECT_TRUE(holds("ItemScrewDriverRoom11"));
    EXPECT_FALSE(cu(1).shown("clock_closeup/screw_driver"));
}

// The padlock has no confirming button: the code is tested after each tap. Overshooting is
// therefore impossible once the first three wheels are right, and the test checks this by bringing
// the last wheel up one digit at a time.
TEST_F(Chapter11, ThePadlockOpensTheMomentTheWheelsPassTheCode) {
    enterAndLook();
    // Held only so that its removal by the opening padlock can be checked further down.
    give("ItemWetTowel");
    play("tap closeup_btn_3\nwait 0.3\ntap CloseupRoom11_3/btn_window\nwait 0.2\n");
    ASSERT_TRUE(cu(3).shown("lock_puzzle"));
    // Each tap moves the wheel up one digit, and after 9 it returns to 0.
    auto tapDigit = [&](int n, int times) {
        for (int i = 0; i < times; ++i) play(tapLine("CloseupRoom11_3/lock_puzzle/num_" + std::to_string(n)));
    };
    // 4 5 2 then the last wheel cycling up from 0: it opens as it reaches 9, not after a full turn.
    tapDigit(1, 4);
    tapDigit(2, 5);
    tapDigit(3, 12);  // once round and on to 2
    // Twelve taps from 0 are one full turn of ten and two more, so the wheel reads 2.
    EXPECT_EQ(cu(3).node("lock_puzzle/num_3").text(), "2");
    // Eight taps leave the last wheel at 8, one short of the code; the single tap further down
    // completes it.
    tapDigit(4, 8);
    EXPECT_FALSE(cu(3).shown("hidden_lockpad"));
    tapDigit(4, 1);
    EXPECT_TRUE(cu(3).shown("hidden_lockpad"));
    EXPECT_EQ(heard("Unlock"), 1);
    EXPECT_FALSE(holds("ItemWetTowel")) << "removed when the padlock opens";
    EXPECT_TRUE(cu(1).shown("rag_closeup/rag")) << "the rag, never taken, is still there";
    // The wheels are done; the padlock view goes 800 ms later.
    tapDigit(4, 1);
    // A tenth tap would have turned the wheel to 0 if it still responded.
    EXPECT_EQ(cu(3).node("lock_puzzle/num_4").text(), "9");
    // The ignored tap on the solved wheel adds no sound: 4 + 5 + 12 + 9 = 30, not 31.
    EXPECT_EQ(heard("Buttons"), 4 + 5 + 12 + 9);
    // The two waits stand on either side of the 800 ms delay: at 0.75 s the view is still there,
    // at 0.85 s it has gone.
    h->wait(0.75);
    EXPECT_TRUE(cu(3).shown("lock_puzzle"));
    h->wait(0.1);
    EXPECT_FALSE(cu(3).shown("lock_puzzle"));
    // Only the padlock view goes; the close-up stays open so that the window can be tapped next.
    EXPECT_TRUE(scene().closeupOpen(3));
    // The window now opens instead of showing the padlock.
    play("tap CloseupRoom11_3/btn_window\n");
    EXPECT_TRUE(cu(3).shown("open_window"));
    EXPECT_TRUE(cu(3).shown("wrench"));
    EXPECT_EQ(heard("DoorCreak"), 1);
}

// Follows the dial states press by press. The left button turns the odd dials and the right button
// the even ones, and the lift starts only when all twelve reach state 1.
TEST_F(Chapter11, TheLiftsDialsTurnOnlyFromItsButtonsOnceThePartIsIn) {
    enterAndLook();
    give("ItemMachinePart");
    play("tap closeup_btn_1\nwait 0.3\ntap CloseupRoom11_1/btn_machine_puzzle\nwait 0.2\n");
    // The starting state: odd dials at 4, one step from up, and even dials at 3, two steps from
    // up.
    for (int n = 1; n <= 12; ++n) EXPECT_EQ(cu(1).state("machine_puzzle/arrow_" + std::to_string(n)), n % 2 ? 4 : 3) << n;
    EXPECT_FALSE(cu(1).shown("machine_puzzle/left_btn")) << "no power yet";
    // A dial does not turn when touched itself.
    play("tap CloseupRoom11_1/machine_puzzle/arrow_1\n");
    EXPECT_EQ(cu(1).state("machine_puzzle/arrow_1"), 4);
    EXPECT_EQ(heard("CompressedAir"), 0);
    // Back leaves only the puzzle view, so the part can be fitted in the close-up before the
    // puzzle is opened again.
    play("tap BackButton\ntap item:ItemMachinePart\ntap CloseupRoom11_1/btn_machine_part\nwait 0.2\n"
         "tap CloseupRoom11_1/btn_machine_puzzle\nwait 0.2\n");
    EXPECT_FALSE(cu(1).shown("red"));
    // Each press turns only its own dials; the round ones go on round through all four directions.
    auto press = [&](const char* button, int times) {
        for (int i = 0; i < times; ++i) play(std::string("tap CloseupRoom11_1/machine_puzzle/") + button + "\n");
    };
    // Two left presses take the odd dials 4, 1, 2, passing up without stopping there. One right
    // press takes the even dials from 3 to 4.
    press("left_btn", 2);
    press("right_btn", 1);
    for (int n = 1; n <= 12; ++n) EXPECT_EQ(cu(1).state("machine_puzzle/arrow_" + std::to_string(n)), n % 2 ? 2 : 4) << "arrow_" << n;
    // Three more take the odd dials 2, 3, 4, 1. They are up now, but the even dials still stand at
    // 4, so the lift must wait.
    press("left_btn", 3);
    EXPECT_EQ(heard("Lift"), 0);
    for (int n = 1; n <= 12; ++n) EXPECT_EQ(cu(1).state("machine_puzzle/arrow_" + std::to_string(n)), n % 2 ? kUp : 4) << "arrow_" << n;
    // The even dials go from 4 to 1 and all twelve are up.
    press("right_btn", 1);
    // Three left presses would not do for this path: 2 + 1 + 3 + 1 = 7 presses, one sound each.
    EXPECT_EQ(heard("CompressedAir"), 7);
    EXPECT_EQ(heard("Lift"), 1);
    // The scene changes as soon as the puzzle is solved and does not wait for the delayed closing,
    // so leaving early loses nothing.
    EXPECT_TRUE(scene().shown("all_gears_hidden"));
    EXPECT_TRUE(scene().shown("closeup_btn_5"));
    EXPECT_FALSE(scene().shown("closeup_btn_4"));
    // Solved for good.
    play("tap CloseupRoom11_1/machine_puzzle/left_btn\n");
    EXPECT_EQ(heard("CompressedAir"), 7);
    // Back during the lift's 0.7 s closes the close-up at once; the delayed back then finds
    // nothing open and only clicks.
    int clicks = heard("Click");
    play("tap BackButton\n");
    EXPECT_FALSE(scene().closeupOpen(1));
    EXPECT_FALSE(Main::backBtn);
    h->wait(0.8);
    // One click comes from the tap and one from the delayed back, which still runs although the
    // close-up has already gone.
    EXPECT_EQ(heard("Click"), clicks + 2);
    EXPECT_FALSE(cu(1).shown("machine_puzzle"));
}

// Each press of the back button must close exactly one layer: clock, rag, close-up. Skipping a
// layer would drop the player into the scene, and closing none would trap them.
TEST_F(Chapter11, BackClosesTheInnermostViewFirstAndTheClockReturnsToTheRag) {
    enterAndLook();
    openClockView();
    ASSERT_TRUE(cu(1).shown("rag_closeup"));
    // The click count is taken here because setting up the view may already have made some clicks.
    int clicks = heard("Click");
    h->tap("BackButton");
    EXPECT_FALSE(cu(1).shown("clock_closeup"));
    EXPECT_TRUE(cu(1).shown("rag_closeup"));
    h->tap("BackButton");
    EXPECT_FALSE(cu(1).shown("rag_closeup"));
    EXPECT_TRUE(scene().closeupOpen(1));
    h->tap("BackButton");
    EXPECT_FALSE(scene().closeupOpen(1));
    EXPECT_EQ(heard("Click"), clicks + 3);
    // The other views close the same way, each before its close-up.
    struct Case { int closeup; const char* opener; const char* view; };
    // Each of these views opens with one tap and needs no item, so a row is only the close-up, the
    // opener and the view.
    const Case cases[] = {
        {1, "CloseupRoom11_1/btn_bucket", "bucket_closeup"},
        {1, "CloseupRoom11_1/btn_machine_puzzle", "machine_puzzle"},
        {3, "CloseupRoom11_3/btn_window", "lock_puzzle"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.view);
        play("tap closeup_btn_" + std::to_string(c.closeup) + "\nwait 0.3\n" + tapLine(c.opener) + "wait 0.2\n");
        ASSERT_TRUE(cu(c.closeup).shown(c.view));
        h->tap("BackButton");
        EXPECT_FALSE(cu(c.closeup).shown(c.view));
        EXPECT_TRUE(scene().closeupOpen(c.closeup));
        // The second press leaves the close-up, so the next row starts from the scene again.
        h->tap("BackButton");
        EXPECT_FALSE(scene().closeupOpen(c.closeup));
    }
}

// With the bar full, taking a gear must fail without side effects. Otherwise the gear would leave
// the wall without reaching the bar, and the clock could never be finished.
TEST_F(Chapter11, AFullBarLeavesTheGearOnTheWall) {
    enterAndLook();
    give("ItemWrench");
    // One wrench and four towels make five items, and the bar holds six.
    for (int i = 0; i < 4; ++i) give("ItemTowelRoom11");  // one slot left
    play("tap closeup_btn_4\nwait 0.3\ntap item:ItemWrench\ntap CloseupRoom11_4/gear_1\nwait 0.7\n");
    EXPECT_FALSE(cu(4).shown("gear_1"));
    EXPECT_TRUE(holds("ItemGear11_5"));
    // Taken after the first gear, so that a refused one can be shown to make no turning sound
    // either.
    int turns = heard("MetalRotate");
    play("tap CloseupRoom11_4/gear_2\nwait 0.7\n");
    EXPECT_TRUE(cu(4).shown("gear_2")) << "no free slot: the gear stays where it is";
    EXPECT_FALSE(holds("ItemGear11_1"));
    EXPECT_EQ(heard("MetalRotate"), turns);
    bar().removeItemOfType("ItemTowelRoom11");
    // The wrench is still in hand from the first gear, so it is not tapped again; another tap
    // would put it away.
    play("tap CloseupRoom11_4/gear_2\nwait 0.7\n");
    EXPECT_FALSE(cu(4).shown("gear_2"));
    EXPECT_TRUE(holds("ItemGear11_1"));
}

// Runs each row in turn and checks the whole state once at the end, since none of the rows may
// leave a trace. The three items are given once and must all still be there afterwards.
TEST_F(Chapter11, WrongItemOrNoneChangesNothing) {
    enterAndLook();
    for (const char* i : {"ItemTowelRoom11", "ItemWrench", "ItemScrewDriverRoom11"}) give(i);
    struct Case { int closeup; const char* open; const char* target; const char* item; const char* leave; };
    const char* bucket = "tap CloseupRoom11_1/btn_bucket\nwait 0.2\n";
    const char* box = "";
    const char* back = "tap BackButton\nwait 0.2\n";
    const char* backTwice = "tap BackButton\ntap BackButton\nwait 0.2\n";
    // The item "na" means a tap with empty hands. The last field matches the depth: one back for a
    // close-up, two when a view inside it was opened first.
    const Case cases[] = {
        {2, "", "CloseupRoom11_2/btn_bell", "na", back},
        {2, "", "CloseupRoom11_2/btn_bell", "ItemTowelRoom11", back},  // dry, it does not clean
        {1, "", "CloseupRoom11_1/btn_machine_part", "ItemWrench", back},
        {1, bucket, "CloseupRoom11_1/bucket_closeup/bucket_interaction", "ItemWrench", backTwice},
        {4, box, "CloseupRoom11_4/gear_3", "na", back},
        {4, box, "CloseupRoom11_4/gear_3", "ItemScrewDriverRoom11", back},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.target) + " with " + c.item);
        play("tap closeup_btn_" + std::to_string(c.closeup) + "\nwait 0.3\n" + c.open);
        if (std::string(c.item) != "na") play(std::string("tap item:") + c.item + "\n");
        play(tapLine(c.target) + "wait 0.8\n");
        // A second tap on the item takes it out of hand, so the next row does not start with it
        // selected.
        if (std::string(c.item) != "na") play(std::string("tap item:") + c.item + "\n");
        play(c.leave);
        // If a row failed to get back to the scene, the following rows would tap in the wrong
        // place, so the test stops here.
        ASSERT_FALSE(scene().closeupOpen(c.closeup));
    }
    EXPECT_FALSE(cu(2).shown("clean_place"));
    EXPECT_FALSE(scene().shown("clean_bell"));
    EXPECT_TRUE(cu(1).shown("btn_machine_part"));
    EXPECT_FALSE(cu(1).shown("bucket_closeup/wet_rag"));
    EXPECT_TRUE(cu(4).shown("gear_3"));
    for (const char* i : {"ItemTowelRoom11", "ItemWrench", "ItemScrewDriverRoom11"}) EXPECT_TRUE(holds(i)) << i;
    EXPECT_EQ(heard("MetalRotate"), 0);
    EXPECT_EQ(heard("Rope"), 0);
    EXPECT_EQ(heard("WaterBucket"), 0);
}

// Both doors follow one rule, tested at its edge: with three of four bolts out the door stays
// shut, and with the fourth out it opens. They differ in what happens to the screwdriver, which
// survives the box and is used up by the glass door.
TEST_F(Chapter11, TheBoxAndTheGlassDoorOpenOnlyWithEveryBoltOut) {
    enterAndLook();
    give("ItemScrewDriverRoom11");
    // Puts the close-up directly into the state it has after the gears are taken, without playing
    // that part.
    for (int n = 1; n <= 5; ++n) cu(4).hide("gear_" + std::to_string(n));
    cu(4).show("btn_box");
    play("tap closeup_btn_4\nwait 0.3\ntap CloseupRoom11_4/btn_box\nwait 0.2\ntap item:ItemScrewDriverRoom11\n");
    for (int n = 1; n <= 3; ++n) play("tap CloseupRoom11_4/box_closeup/bolt_" + std::to_string(n) + "\n");
    EXPECT_FALSE(cu(4).shown("box_closeup/bolt_3"));
    // One turning sound per bolt; the screwdriver stays in hand from one to the next.
    EXPECT_EQ(heard("MetalRotate"), 3);
    play("tap CloseupRoom11_4/box_closeup/btn_box_door\n");
    EXPECT_FALSE(cu(4).shown("box_closeup/open_box")) << "one bolt left";
    play("tap CloseupRoom11_4/box_closeup/bolt_4\ntap CloseupRoom11_4/box_closeup/btn_box_door\n");
    EXPECT_TRUE(cu(4).shown("box_closeup/open_box"));
    // Opening the door in the inner view also opens it in the close-up around it and in the scene,
    // so all three pictures agree.
    EXPECT_TRUE(cu(4).shown("open_box"));
    EXPECT_TRUE(scene().shown("open_box"));
    EXPECT_TRUE(scene().shown("mechanism_part"));
    EXPECT_TRUE(holds("ItemScrewDriverRoom11"));
    play("tap BackButton\ntap BackButton\nwait 0.2\n");
    // The glass door, reached here directly.
    scene().show("closeup_btn_5");
    ASSERT_EQ(Inventory::getSelectedType(), "ItemScrewDriverRoom11") << "still in hand";
    play("tap closeup_btn_5\nwait 0.3\n");
    for (int n = 1; n <= 3; ++n) play("tap CloseupRoom11_5/bolt_" + std::to_string(n) + "\n");
    EXPECT_FALSE(cu(5).shown("bolt_3"));
    play("tap CloseupRoom11_5/btn_glass\n");
    EXPECT_FALSE(cu(5).shown("doorOpen"));
    EXPECT_TRUE(holds("ItemScrewDriverRoom11"));
    play("tap CloseupRoom11_5/bolt_4\n");
    EXPECT_FALSE(holds("ItemScrewDriverRoom11")) << "the fourth bolt out";
    // The glass is tapped with the screwdriver already gone: once the bolts are out, the door
    // needs no item.
    play("tap CloseupRoom11_5/btn_glass\n");
    EXPECT_TRUE(cu(5).shown("doorOpen"));
    EXPECT_TRUE(scene().shown("doorOpen"));
}

// Compares the names with the library alone, without starting the game. A renamed or missing node
// is then reported by name here and not only as a tap that does nothing in some longer test.
TEST_F(Chapter11, EveryNameTheRulesUseIsInTheLibrary) {
    eng::Library lib(TRAVELUME_DATA_DIR "/library", nullptr);
    std::vector<std::string> clockwork = {"btn_rag", "btn_bucket", "btn_machine_puzzle", "btn_machine_part", "machine_part", "red",
                                          "rag_closeup/rag", "rag_closeup/btn_interaction", "bucket_closeup/bucket_interaction",
                                          "bucket_closeup/wet_rag", "clock_closeup/g", "clock_closeup/screw_driver",
                                          "machine_puzzle/red_buttons", "machine_puzzle/left_btn", "machine_puzzle/right_btn"};
    // Numbered nodes are added by loops over their full range: wheels 1 to 5, pegs 1 to 8 and
    // dials 1 to 12.
    for (int n = 1; n <= 5; ++n) {
        clockwork.push_back("rag_closeup/gear_" + std::to_string(n));
        clockwork.push_back(wheel(n));
    }
    for (int n = 1; n <= 8; ++n) clockwork.push_back("clock_closeup/btn_" + std::to_string(n));
    for (int n = 1; n <= 12; ++n) clockwork.push_back("machine_puzzle/arrow_" + std::to_string(n));
    const std::pair<const char*, std::vector<std::string>> uses[] = {
        {"Room11", {"closeup_btn_1", "closeup_btn_2", "closeup_btn_3", "closeup_btn_4", "closeup_btn_5", "doorOpen", "clean_bell",
                    "open_window", "gears_hidden", "open_box", "mechanism_part", "all_gears_hidden"}},
        {"CloseupRoom11_1", clockwork},
        {"CloseupRoom11_2", {"btn_bell", "clean_place"}},
        {"CloseupRoom11_3", {"btn_window", "lock_puzzle/num_1", "lock_puzzle/num_4", "hidden_lockpad", "open_window", "wrench"}},
        {"CloseupRoom11_4", {"gear_1", "gear_5", "btn_box", "open_box", "mechanism_part", "box_closeup/bolt_1", "box_closeup/bolt_4",
                             "box_closeup/btn_box_door", "box_closeup/open_box", "box_closeup/mechanical_part"}},
        {"CloseupRoom11_5", {"bolt_1", "bolt_4", "btn_glass", "doorOpen"}},
    };
    for (auto& [entry, names] : uses) {
        auto n = lib.create(entry);
        // EXPECT rather than ASSERT, so one run lists all the names that are absent.
        for (const std::string& name : names) EXPECT_NE(n->findChild(name), nullptr) << entry << " lacks " << name;
    }
    auto clock = lib.create("CloseupRoom11_1");
    // The rules switch a wheel between two states, normal and selected, so the art must have both.
    for (int n = 1; n <= 5; ++n) EXPECT_EQ(clock->child(wheel(n)).stateCount(), 2) << wheel(n);
    // One state for each direction; with another number the dials would come round to up after a
    // different number of presses.
    for (int n = 1; n <= 12; ++n) EXPECT_EQ(clock->child("machine_puzzle/arrow_" + std::to_string(n)).stateCount(), 4);
    // The shutter opens by moving through its states, which takes at least two.
    EXPECT_GT(clock->child("clock_closeup/screw_driver").stateCount(), 1);
    for (const char* entry : {"ItemTowelRoom11", "ItemWetTowel", "ItemWrench", "ItemGear11_1", "ItemGear11_2", "ItemGear11_3",
                              "ItemGear11_4", "ItemGear11_5", "ItemScrewDriverRoom11", "ItemMachinePart"})
        EXPECT_TRUE(lib.has(entry)) << entry;
}
