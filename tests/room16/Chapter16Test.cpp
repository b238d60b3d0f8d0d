// Chapter 16, Shanghai Tower, played through real hit-testing on the baked geometry: the
// walkthrough from the start text to the exit, and the chapter's own rules — the hubs and their
// back steps, the four-button lock, the power handle's bands, the phone's wiring and colour lines,
// the console's code, and the delayed steps that must survive the player stepping back.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "engine/Timeline.h"
#include "play/Game.h"
#include "play/Inventory.h"
#include "play/Room.h"
#include "support/ChapterFixture.h"

using namespace travelume;

namespace {

std::string n(const std::string& stem, int i) { return stem + std::to_string(i); }

class Chapter16 : public testing_support::ChapterFixture<16> {
protected:
    std::shared_ptr<Room> kept;

    void enter() {
        enterAndLook();
        kept = Game::room;
    }
    Room& room() { return *kept; }
    void run(const std::string& steps) { play(steps, "chapter 16 steps"); }
    // Plays the walkthrough up to (not including) the `# say:` line that holds `marker`.
    void upTo(const std::string& marker) {
        enterChapter();
        kept = Game::room;
        play(walkthroughUntil(marker));
    }
    bool open(int c) { return room().closeupOpen(c); }
    bool current(int c) { return room().currentCloseup == c - 1 && open(c); }

    eng::Node& handle() { return cu(2).node("electrical_puzzle/handle"); }
    int bar() { return cu(2).state("electrical_puzzle/progress_bar"); }
    // Sets the handle at rest at `angle` and taps it.
    void tapHandleAt(float angle) {
        eng::Timeline::current().stopTweens(handle());
        handle().setRotation(angle);
        run("tap CloseupRoom16_2/electrical_puzzle/handle\n");
    }
    std::string display(int t) { return cu(9).node(n("t", t)).text(); }
    void key(int k) { run("tap CloseupRoom16_9/n" + std::to_string(k) + "\n"); }
    void wirePhone(bool cableFirst);
};

}  // namespace

TEST_F(Chapter16, WalkthroughPlaysFromTheStartTextToTheExit) {
    enterChapter();
    kept = Game::room;
    for (const char* hidden : {"closeup_btn_2", "closeup_btn_4", "closeup_btn_1", "closeup_btn_5", "closeup_btn_7",
                               "closeup_btn_9", "doorOpen", "elevator_open", "suitcase_open", "sprayed", "smalldoor_open",
                               "card", "green_light"})
        EXPECT_FALSE(room().shown(hidden)) << hidden;
    for (const char* shown : {"closeup_btn_3", "closeup_btn_8", "closeup_btn_10", "closeup_btn_6", "can", "key", "sign_spray",
                              "ladder_retracted", "cable", "sign_left", "panel"})
        EXPECT_TRUE(room().shown(shown)) << shown;
    const std::array<int, 6> starts{2, 4, 5, 1, 6, 3};
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(cu(7).state(n("phone_puzzle/col_", i)), starts[i - 1]) << i;

    const std::string all = walkthroughText();
    const size_t leaving = all.find("# say: The door slides open.");
    ASSERT_NE(leaving, std::string::npos);
    play(all.substr(0, leaving));
    EXPECT_TRUE(room().shown("sprayed"));
    EXPECT_TRUE(room().shown("smalldoor_open"));
    EXPECT_TRUE(room().shown("suitcase_open"));
    EXPECT_TRUE(room().shown("card"));
    EXPECT_EQ(bar(), 100);
    EXPECT_FALSE(cu(2).shown("electrical_puzzle/progress_bar/glass"));
    int held = 0;
    for (auto& i : Inventory::items) held += i != nullptr;
    EXPECT_EQ(held, 0) << "every item of the chapter is used up";
    for (const char* s : {"BreakWood", "CompressedAir", "Unlock", "LeverPulled", "Rope", "Victory", "TappingOnTheGold",
                          "MetalRotate", "Buttons"})
        EXPECT_GT(audio().count(s), 0) << s;
    EXPECT_EQ(audio().count("PowerOff"), 0) << "the walkthrough's rhythm never overloads the handle";

    play(all.substr(leaving));
    EXPECT_EQ(room().roomState, "over");
    EXPECT_EQ(audio().count("Success"), 1);
    auto disk = recordOnDisk();
    ASSERT_TRUE(disk.is_object()) << "chapter 16 was the frontier: the record is written";
    EXPECT_EQ(disk["curChapter"], 16);
    bool chapter17 = Game::_instance->currentRoom == 17;
    EXPECT_TRUE(chapter17 || (screenInFront() == "ChapterMenu" && logged("Chapter 17 is not built yet"))) << screenInFront();
}

TEST_F(Chapter16, HubsLeadOnAndBackReturnsToThem) {
    enter();
    run("tap closeup_btn_8\nwait 0.3\ntap CloseupRoom16_8/btn_magazin_closeup\nwait 0.3\n");
    EXPECT_TRUE(current(1));
    EXPECT_FALSE(open(8)) << "a hub button closes the hub before it opens its target";
    run("tap CloseupRoom16_1/spray\nwait 0.7\ntap BackButton\nwait 0.2\n");
    EXPECT_TRUE(current(8));
    EXPECT_FALSE(cu(8).shown("can")) << "the hub's can follows the scene's";
    run("tap CloseupRoom16_8/btn_phone_closeup\nwait 0.3\ntap BackButton\nwait 0.2\n");
    EXPECT_TRUE(current(8));
    EXPECT_TRUE(open(7)) << "the hub opens over the view it was reached from";
    run("tap BackButton\nwait 0.2\n");
    EXPECT_FALSE(open(8));
    EXPECT_FALSE(open(7)) << "a plain back from the hub closes every close-up";

    // Back from the console goes to the hub while the door is shut.
    run("tap closeup_btn_8\nwait 0.3\ntap CloseupRoom16_8/btn_door_closeup\nwait 0.3\ntap BackButton\nwait 0.2\n");
    EXPECT_TRUE(current(8));
    run("tap BackButton\nwait 0.2\n");

    // The bin and the lift core.
    run("tap closeup_btn_10\nwait 0.3\ntap CloseupRoom16_10/btn_trash_can_closeup\nwait 0.3\ntap BackButton\nwait 0.2\n");
    EXPECT_TRUE(current(10));
    run("tap CloseupRoom16_10/btn_elevator_closeup\nwait 0.3\n");
    EXPECT_TRUE(current(10)) << "the lift without power does nothing";
}

TEST_F(Chapter16, TheLiftButtonOfTheCoreWorksOnlyWhenOpenedFromTheSceneAfterThePower) {
    upTo("The power is on and the lift stands open.");
    EXPECT_TRUE(room().shown("elevator_open"));
    EXPECT_TRUE(room().shown("closeup_btn_4"));
    EXPECT_FALSE(open(2)) << "the power handle's view closes by itself";
    EXPECT_EQ(audio().count("LeverPulled"), 2);
    run("tap closeup_btn_10 at 704,420\nwait 0.3\n");   // beside the lift, which now opens by itself
    EXPECT_TRUE(cu(10).shown("elevator_open"));
    EXPECT_FALSE(cu(10).shown("ladder_closed"));
    run("tap CloseupRoom16_10/btn_elevator_closeup\nwait 0.3\n");
    EXPECT_TRUE(current(4));
    // From the lift, back goes to the core, and the core's suitcase follows the scene's.
    run("tap item:ItemKeyRoom16\ntap CloseupRoom16_4/btn_suitcase\nwait 0.6\ntap BackButton\nwait 0.2\n");
    EXPECT_TRUE(current(10));
    EXPECT_TRUE(cu(10).shown("suitcase_open"));
    // With the ladder up, back from the ladder goes to the core.
    run("tap CloseupRoom16_10/btn_ladder_closeup\nwait 0.3\ntap BackButton\nwait 0.2\n");
    EXPECT_TRUE(current(10));
}

TEST_F(Chapter16, AWrongButtonFlashesItsRedMarkAndStartsTheLockAgain) {
    upTo("Tap the hatch at the top of the ladder.");
    run("tap closeup_btn_2\nwait 0.3\n");
    const std::array<int, 4> order{4, 2, 3, 3};
    const std::array<int, 4> wrong{1, 3, 4, 1};   // a wrong button at each step
    for (int step = 1; step <= 4; ++step) {
        for (int s = 0; s < step - 1; ++s) run("tap CloseupRoom16_2/lock_puzzle/btn_" + std::to_string(order[s]) + "\n");
        EXPECT_TRUE(cu(2).shown(n("lock_puzzle/green_circle_", step))) << step;
        int b = wrong[step - 1];
        run("tap CloseupRoom16_2/lock_puzzle/btn_" + std::to_string(b) + "\n");
        std::string mark = "lock_puzzle/red_" + std::to_string(step) + "_" + std::to_string(b);
        EXPECT_TRUE(cu(2).shown(mark)) << mark;
        // While the mark shows, the buttons take nothing.
        run("tap CloseupRoom16_2/lock_puzzle/btn_4\n");
        EXPECT_TRUE(cu(2).shown(mark));
        h->wait(0.3);
        EXPECT_FALSE(cu(2).shown(mark)) << mark;
        EXPECT_TRUE(cu(2).shown("lock_puzzle/green_circle_1")) << step;
        for (int s = 2; s <= 4; ++s) EXPECT_FALSE(cu(2).shown(n("lock_puzzle/green_circle_", s))) << step << " " << s;
    }
    EXPECT_FALSE(cu(2).shown("electrical_puzzle"));
    // The right order opens the lock 0.7 s later, even if the player steps back at once.
    run("tap CloseupRoom16_2/lock_puzzle/btn_4\ntap CloseupRoom16_2/lock_puzzle/btn_2\n"
        "tap CloseupRoom16_2/lock_puzzle/btn_3\ntap CloseupRoom16_2/lock_puzzle/btn_3\n");
    for (int s = 1; s <= 4; ++s) EXPECT_TRUE(cu(2).shown(n("lock_puzzle/green_circle_", s))) << s;
    run("tap BackButton\n");
    h->wait(0.8);
    EXPECT_TRUE(room().shown("smalldoor_open"));
    EXPECT_TRUE(cu(2).shown("electrical_puzzle"));
    EXPECT_FALSE(cu(2).shown("lock_puzzle"));
    EXPECT_EQ(audio().count("Unlock"), 1);
}

TEST_F(Chapter16, ThePowerHandleCountsOnlyTheGreenBandAndOverloadsInTheRed) {
    upTo("Behind the hatch is the power handle.");
    ASSERT_TRUE(cu(2).shown("electrical_puzzle"));
    struct Case {
        float before;
        int bar;
        const char* what;
    };
    // Where a tap leaves the handle (the angle before + 90°) decides; a good pull adds 20 states.
    for (const Case& c : {Case{-150, 21, "lands at -60: in the green band"},
                          Case{-180, 21, "lands at -90: no effect"},
                          Case{-125, 21, "lands at exactly -35: no effect"},
                          Case{0, 21, "lands at 90: no effect"},
                          Case{80, 21, "lands at 170: no effect"},
                          Case{-170, 41, "lands at -80: green again"}}) {
        tapHandleAt(c.before);
        EXPECT_EQ(bar(), c.bar) << c.what;
        EXPECT_TRUE(eng::Timeline::current().hasTweens(handle())) << c.what << ": the handle swings back";
    }
    EXPECT_EQ(audio().count("PowerOff"), 0);

    // Lands at -10: an overload. The handle stops, ignores taps for 0.6 s, then rests at 90° and
    // swings back with the bar empty — even if the player has stepped back meanwhile.
    tapHandleAt(-100);
    EXPECT_EQ(audio().count("PowerOff"), 1);
    EXPECT_FALSE(eng::Timeline::current().hasTweens(handle()));
    EXPECT_NEAR(handle().rotation(), -10, 0.01);
    run("tap CloseupRoom16_2/electrical_puzzle/handle\n");
    EXPECT_NEAR(handle().rotation(), -10, 0.01) << "taps during the rest are ignored";
    run("tap BackButton\n");
    h->wait(0.6);
    EXPECT_EQ(bar(), 1);
    EXPECT_TRUE(eng::Timeline::current().hasTweens(handle()));
    h->wait(1.7);
    EXPECT_NEAR(handle().rotation(), 0, 0.5) << "back to rest over 90/55 s";

    // Five good pulls: the power comes on, the glass lifts, the handle stops for good.
    run("tap closeup_btn_2\nwait 0.3\n");
    for (int i = 0; i < 5; ++i) tapHandleAt(-150);
    EXPECT_EQ(bar(), 100);
    EXPECT_FALSE(cu(2).shown("electrical_puzzle/progress_bar/glass"));
    EXPECT_TRUE(room().shown("elevator_open"));
    EXPECT_TRUE(room().shown("closeup_btn_4"));
    tapHandleAt(-150);
    EXPECT_EQ(bar(), 100);
    h->wait(1.0);
    EXPECT_FALSE(open(2));
}

// The handset and the taped cable, in the order given; the phone's screen opens only with both.
void Chapter16::wirePhone(bool cableFirst) {
    enter();
    give("ItemPhoneRoom16");
    give("ItemTapePieces");
    run("tap closeup_btn_8\nwait 0.3\ntap CloseupRoom16_8/btn_phone_closeup\nwait 0.3\n");
    run("tap CloseupRoom16_7/btn_phone\n");
    EXPECT_FALSE(cu(7).shown("phone_puzzle")) << "nothing plugged in yet";
    const std::string handset = "tap item:ItemPhoneRoom16\ntap CloseupRoom16_7/btn_phone\n";
    const std::string cable = "tap item:ItemTapePieces\ntap CloseupRoom16_7/btn_cable\n";
    run(cableFirst ? cable : handset);
    EXPECT_FALSE(cu(7).shown("phone_unfinished"));
    run("tap CloseupRoom16_7/btn_phone\n");
    EXPECT_FALSE(cu(7).shown("phone_puzzle")) << "only one of the two done";
    run(cableFirst ? handset : cable);
    EXPECT_TRUE(cu(7).shown("phone_unfinished"));
    EXPECT_TRUE(cu(7).shown("patched"));
    EXPECT_TRUE(cu(7).shown("phone_off"));
    run("tap CloseupRoom16_7/btn_phone\n");
    EXPECT_TRUE(cu(7).shown("phone_puzzle"));
    // The back button closes the puzzle first, then goes to the hub.
    run("tap BackButton\n");
    EXPECT_FALSE(cu(7).shown("phone_puzzle"));
    EXPECT_TRUE(current(7));
    run("tap BackButton\n");
    EXPECT_TRUE(current(8));
}

TEST_F(Chapter16, ThePhonePuzzleOpensWithTheHandsetThenTheCable) { wirePhone(false); }
TEST_F(Chapter16, ThePhonePuzzleOpensWithTheCableThenTheHandset) { wirePhone(true); }

TEST_F(Chapter16, TheColourLinesSwapTwoAtATimeAndShowTheCode) {
    enter();
    run("tap closeup_btn_8\nwait 0.3\ntap CloseupRoom16_8/btn_phone_closeup\nwait 0.3\n");
    cu(7).show("phone_puzzle");   // the wiring has its own test
    auto col = [&](int i) { return cu(7).state(n("phone_puzzle/col_", i)); };
    run("tap CloseupRoom16_7/phone_puzzle/col_1\n");
    EXPECT_TRUE(cu(7).shown("phone_puzzle/highlight"));
    EXPECT_EQ(cu(7).node("phone_puzzle/highlight").x(), cu(7).node("phone_puzzle/col_1").x());
    run("tap CloseupRoom16_7/phone_puzzle/col_1\n");
    EXPECT_TRUE(cu(7).shown("phone_puzzle/highlight")) << "tapping the selected colour again changes nothing";
    EXPECT_EQ(col(1), 2);
    run("tap CloseupRoom16_7/phone_puzzle/col_4\n");
    EXPECT_FALSE(cu(7).shown("phone_puzzle/highlight"));
    EXPECT_EQ(col(1), 1);
    EXPECT_EQ(col(4), 2);
    EXPECT_EQ(audio().count("TappingOnTheGold"), 3);
    run("tap CloseupRoom16_7/phone_puzzle/col_2\ntap CloseupRoom16_7/phone_puzzle/col_4\n"
        "tap CloseupRoom16_7/phone_puzzle/col_3\ntap CloseupRoom16_7/phone_puzzle/col_6\n");
    EXPECT_FALSE(cu(7).shown("phone_finished"));
    run("tap CloseupRoom16_7/phone_puzzle/col_5\ntap CloseupRoom16_7/phone_puzzle/col_6\n");
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(col(i), i);
    EXPECT_TRUE(cu(7).shown("phone_finished"));
    EXPECT_TRUE(cu(7).shown("phone_puzzle/phone_on"));
    EXPECT_EQ(audio().count("Victory"), 1);
    run("tap CloseupRoom16_7/phone_puzzle/col_1\n");
    EXPECT_EQ(audio().count("TappingOnTheGold"), 9) << "the solved colours take no more taps";
}

TEST_F(Chapter16, TheConsoleWantsTheCardThenTakesAnyNumberOfAttempts) {
    enter();
    run("tap closeup_btn_8\nwait 0.3\ntap CloseupRoom16_8/btn_door_closeup\nwait 0.3\n");
    key(8);
    EXPECT_EQ(audio().count("Buttons"), 0) << "no card, no keys";
    give("ItemCardRoom16");
    run("tap item:ItemCardRoom16\ntap CloseupRoom16_9/btn_card\n");
    EXPECT_TRUE(room().shown("card"));
    for (int t = 1; t <= 4; ++t) EXPECT_TRUE(cu(9).shown(n("t", t)));
    for (int attempt = 0; attempt < 2; ++attempt) {
        for (int k : {8, 3, 7, 10}) key(k);
        EXPECT_EQ(display(4), "10");
        key(1);
        EXPECT_EQ(display(1), "8") << "a full console takes no more keys";
        h->wait(0.3);
        for (int t = 1; t <= 4; ++t) EXPECT_EQ(display(t), "0") << attempt;
        EXPECT_FALSE(room().shown("doorOpen"));
    }
    // A wrong code clears even if the player steps back before it does.
    for (int k : {1, 2, 3, 4}) key(k);
    run("tap BackButton\nwait 0.4\ntap CloseupRoom16_8/btn_door_closeup\nwait 0.3\n");
    EXPECT_EQ(display(1), "0");
    for (int k : {8, 3, 7, 2}) key(k);
    EXPECT_TRUE(room().shown("doorOpen"));
    h->wait(0.6);
    EXPECT_FALSE(open(9)) << "with the door open, the console's view closes to the scene";
    EXPECT_FALSE(open(8));
    EXPECT_EQ(audio().count("CompressedAir"), 1);
    // The scene's wall is the other way out once the door is open.
    run("tap closeup_btn_8 at 300,200\nwait 1.2\n");
    EXPECT_EQ(room().roomState, "over");
}

TEST_F(Chapter16, TheSuitcaseOpensEvenIfThePlayerStepsBackAtOnce) {
    upTo("The power is on and the lift stands open.");
    run("tap closeup_btn_4\nwait 0.3\ntap item:ItemKeyRoom16\ntap CloseupRoom16_4/btn_suitcase\ntap BackButton\n");
    h->wait(0.5);
    EXPECT_TRUE(cu(4).shown("suitcase_open"));
    EXPECT_TRUE(cu(4).shown("scissors"));
    EXPECT_TRUE(cu(4).shown("card"));
}
