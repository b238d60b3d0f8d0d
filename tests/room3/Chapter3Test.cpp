// Chapter 3, Notre Dame, played through real hit-testing on the baked art: both ways out, and the
// rules that a walkthrough does not reach (wrong items, the puzzles' turning rules, back presses).
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameReplay.h"
#include "play/Game.h"
#include "play/Inventory.h"
#include "play/Room.h"
#include "play/RoomTable.h"
#include "support/ChapterFixture.h"

using namespace travelume;

namespace {


// Plays chapter 3 with scripted walkthrough lines up to a chosen point and then with single taps,
// and compares close-ups, scene, inventory, sounds and the saved record. A change made in a
// close-up has to show in the scene as well, often under another piece name, so many tests look in
// both places. Puzzle views close after timed delays, which the waits bracket from both sides.
// Room3KeyPuzzle builds on the same fixture but swaps in a new chest close-up for each case, so
// its tables of moves start from untouched keys.
class Room3Chapter : public testing_support::ChapterFixture<3> {
protected:
    // Enters the chapter and plays the walkthrough up to (not including) the first line holding `marker`.
    void playUntil(const std::string& marker) {
        enterChapter();
        play(walkthroughUntil(marker));
    }

    // The loop runs no frames, so it ends only because an added item takes its slot at once; the
    // wait lets the fillers finish their flight.
    void fillBar() {
        while (Inventory::findFirstFreeSlot() >= 0) Inventory::addItem("ItemKeyRoom1", 0, 0);
        h->wait(0.7);
    }
    // A failed assertion here leaves this helper, not the test that called it.
    void open(int closeup) {
        h->press("closeup_btn_" + std::to_string(closeup));
        h->frames(1);
        ASSERT_TRUE(scene().closeupOpen(closeup));
    }
    // Closes one level per press: an open puzzle view first, the close-up with the next press.
    void back() {
        h->press("BackButton");
        h->frames(1);
    }
    // A tap through hit-testing on a child of a close-up (fails if anything else would take it).
    void tapIn(Closeup& c, const std::string& path) { h->tap(c.child(path)); }
    void tapIn(int closeup, const std::string& path) { tapIn(cu(closeup), path); }
};

// --- the two ways out --------------------------------------------------------------------------

TEST_F(Room3Chapter, WalkthroughLeavesThroughTheFreedDoorOfTheCloseup) {
    enterChapter();
    play(walkthroughText());
    EXPECT_EQ(main->gameInfo["curChapter"], 3);
    auto disk = recordOnDisk();
    // Asserted before the record is indexed, so an unwritten file stops the test here with its
    // reason.
    ASSERT_TRUE(disk.is_object()) << "the record must be on disk after the frontier chapter";
    EXPECT_EQ(disk["curChapter"], 3);
    EXPECT_EQ(audio().count("Success"), 1) << "roomReady ran once";
    EXPECT_FALSE(Main::backBtn);
    EXPECT_FALSE(Inventory::_instance->hasItem("ItemCrowbar")) << "the third plank used the crowbar up";
    // Chapter 4 is handed over: either its scene, or (until it is built) the carousel.
    EXPECT_TRUE(Game::_instance->currentRoom == 4 || screenInFront() == "ChapterMenu") << screenInFront();
}

TEST_F(Room3Chapter, LeavingThroughTheScenesFreedDoor) {
    // Stops short of the door tap in the close-up, leaving the door freed but the chapter
    // unfinished, so the scene's own door can end it.
    playUntil("tap CloseupRoom3_4/doorOpen");
    // Everything the close-ups changed shows in the scene too.
    Room& s = scene();
    for (const char* gone : {"carpet", "saw", "gold_key_hanging", "bronze_key_on_book", "silver_key_in_niche", "bar",
                             "plank_1", "plank_2", "plank_3", "closeup_btn_4"})
        EXPECT_FALSE(s.shown(gone)) << gone;
    for (const char* there : {"carpet_moved", "wall_opened", "gold_key", "silver_key", "bronze_key", "chest_opened",
                              "doorOpen"})
        EXPECT_TRUE(s.shown(there)) << there;
    // The same script language as the walkthrough: leave the close-up, tap the scene's door, and
    // give the ending time to write the record.
    play("tap BackButton\nwait 0.2\ntap doorOpen\nwait 1.2\nexpect record curChapter 3\n", "scene door");
    EXPECT_EQ(recordOnDisk()["curChapter"], 3);
    EXPECT_EQ(audio().count("Success"), 1);
    EXPECT_TRUE(Game::_instance->currentRoom == 4 || screenInFront() == "ChapterMenu") << screenInFront();
}

// --- the chest ---------------------------------------------------------------------------------

TEST_F(Room3Chapter, BackPressWhileTheChestOpensKeepsItsButtonAwayFromTheCrowbar) {
    // The script stops before the solving tap, so the delays below are counted from a tap made
    // here.
    playUntil("tap CloseupRoom3_3/puzzle/key3");
    Closeup& chest = cu(3);
    tapIn(chest, "puzzle/key3");
    ASSERT_TRUE(chest.shown("chest_opened"));
    h->wait(0.3);  // within the 800 ms in which the puzzle view still shows
    back();
    EXPECT_FALSE(chest.shown("puzzle"));
    EXPECT_FALSE(chest.shown("btn_chest_puzzle")) << "the chest is open: its button has done its job";
    EXPECT_TRUE(scene().closeupOpen(3)) << "one back press closes one level";
    // Runs past the moment at which the view would have closed by itself. The creak must still
    // come, and come once, although the back press hid the view early.
    h->wait(1.0);
    EXPECT_EQ(audio().count("DoorCreak"), 1);
    tapIn(chest, "bar");  // fails if anything covers the crowbar
    h->wait(0.7);
    EXPECT_TRUE(Inventory::_instance->hasItem("ItemCrowbar"));
    EXPECT_FALSE(chest.shown("bar"));
    EXPECT_FALSE(scene().shown("bar"));
}

TEST_F(Room3Chapter, WithoutABackPressThePuzzleViewClosesItselfAfterTheChestOpens) {
    playUntil("tap CloseupRoom3_3/puzzle/key3");
    Closeup& chest = cu(3);
    tapIn(chest, "puzzle/key3");
    EXPECT_TRUE(scene().shown("chest_opened"));
    // The keys stop turning at once.
    tapIn(chest, "puzzle/key1");
    EXPECT_EQ(chest.state("puzzle/key1"), 2);
    // The delays in order: at 0.7 s the view still shows, by 0.9 s it is gone without a creak yet,
    // and by 1.1 s the creak has sounded.
    h->wait(0.7);
    EXPECT_TRUE(chest.shown("puzzle"));
    EXPECT_EQ(audio().count("DoorCreak"), 0);
    h->wait(0.2);
    EXPECT_FALSE(chest.shown("puzzle"));
    EXPECT_FALSE(chest.shown("btn_chest_puzzle"));
    h->wait(0.2);
    EXPECT_EQ(audio().count("DoorCreak"), 1);
}

TEST_F(Room3Chapter, UnsolvedPuzzleViewClosesOneLevelAtATimeAndKeepsItsKeys) {
    // Stops in the left mode after one turn, with key1 and key2 at 2 and key3 still at 1: a
    // half-solved state that reopening must keep.
    playUntil("tap CloseupRoom3_3/puzzle/btn_right");
    Closeup& chest = cu(3);
    ASSERT_EQ(chest.state("puzzle/key1"), 2);
    ASSERT_EQ(chest.state("puzzle/key2"), 2);
    back();
    EXPECT_FALSE(chest.shown("puzzle"));
    EXPECT_TRUE(chest.shown("btn_chest_puzzle")) << "the chest is still closed";
    EXPECT_TRUE(scene().closeupOpen(3));
    back();
    EXPECT_FALSE(scene().closeupOpen(3));
    EXPECT_FALSE(Main::backBtn);
    open(3);
    tapIn(chest, "btn_chest_puzzle");
    EXPECT_TRUE(chest.shown("puzzle"));
    EXPECT_EQ(chest.state("puzzle/key1"), 2);
    EXPECT_EQ(chest.state("puzzle/key2"), 2);
    EXPECT_EQ(chest.state("puzzle/key3"), 1);
    // The chosen mode is kept along with the keys.
    EXPECT_TRUE(chest.shown("puzzle/left_active"));
}

TEST_F(Room3Chapter, KeysGoIntoTheChestOnlyFromTheSelectionAndTheThirdDoesNotOpenThePuzzle) {
    enterAndLook();
    for (const char* k : {"ItemSaw", "ItemGoldKey", "ItemSilverKey", "ItemBronzeKey"}) give(k);
    open(3);
    Closeup& chest = cu(3);
    // The same button takes keys and opens the puzzle. With keys still to be placed, a tap without
    // a selection must do neither.
    tapIn(chest, "btn_chest_puzzle");  // nothing selected
    select("ItemSaw");
    tapIn(chest, "btn_chest_puzzle");  // the wrong item
    // A refused item must leave no trace in the close-up or in the scene.
    for (const char* k : {"gold_key", "silver_key", "bronze_key"}) {
        EXPECT_FALSE(chest.shown(k));
        EXPECT_FALSE(scene().shown(k));
    }
    EXPECT_TRUE(Inventory::_instance->hasItem("ItemSaw"));
    EXPECT_EQ(audio().count("Unlock"), 0);

    const std::vector<std::pair<std::string, std::string>> keys{
        {"ItemSilverKey", "silver_key"}, {"ItemGoldKey", "gold_key"}, {"ItemBronzeKey", "bronze_key"}};
    for (auto& [type, placed] : keys) {
        select(type);
        tapIn(chest, "btn_chest_puzzle");
        EXPECT_TRUE(chest.shown(placed)) << placed;
        EXPECT_TRUE(scene().shown(placed)) << placed;
        EXPECT_FALSE(Inventory::_instance->hasItem(type));
        // Placing a key uses it up and clears the selection, which is why the loop selects anew
        // for each key.
        EXPECT_EQ(Inventory::getSelectedType(), "na");
    }
    EXPECT_EQ(audio().count("Unlock"), 3);
    EXPECT_FALSE(chest.shown("puzzle")) << "placing the third key does not open the puzzle by itself";
    // With all three keys in place the button changes its job: a tap with nothing selected now
    // opens the view and hides the button.
    tapIn(chest, "btn_chest_puzzle");
    EXPECT_TRUE(chest.shown("puzzle"));
    EXPECT_FALSE(chest.shown("btn_chest_puzzle"));
}

// The key puzzle, each case on a fresh chest close-up laid over the scene with its keys in place.
class Room3KeyPuzzle : public Room3Chapter {
protected:
    // Separate from the scene's own chest close-up, and shared by the helpers below; empty until
    // the first freshChest().
    std::shared_ptr<Closeup> chest;
    void SetUp() override {
        Room3Chapter::SetUp();
        enterAndLook();
    }
    void freshChest() {
        // Takes the last case's chest away first, or two of them would lie over the scene at once.
        if (chest) scene().removeChild(*chest);
        chest = RoomTable::createCloseup("CloseupRoom3_3", scene());
        scene().addChild(chest);
        // Shows the keys directly instead of giving and placing them, so the tap that follows
        // finds the chest complete and opens the puzzle.
        chest->show({"gold_key", "silver_key", "bronze_key"});
        tapIn(*chest, "btn_chest_puzzle");
        ASSERT_TRUE(chest->shown("puzzle"));
    }
    // One step: "L"/"R" presses a mode button, "1".."3" taps that key.
    void step(char s) {
        if (s == 'L') tapIn(*chest, "puzzle/btn_left");
        else if (s == 'R') tapIn(*chest, "puzzle/btn_right");
        else tapIn(*chest, std::string("puzzle/key") + s);
    }
    // The keys in order as digits: "221" means key1 and key2 at 2 and key3 at 1.
    std::string states() {
        std::string s;
        for (int d = 1; d <= 3; ++d) s += std::to_string(chest->state("puzzle/key" + std::to_string(d)));
        return s;
    }
};

TEST_F(Room3KeyPuzzle, OnlyGlowingKeysTurnAndEachTurnsItsPartner) {
    struct Case {
        const char* steps;
        const char* states;  // key1, key2, key3 afterwards
        const char* why;
    };
    // A turn adds one to the tapped key and its partner. For L1R3, 111 becomes 221 with key1, then
    // key3 and key2 turn to give 232. For L1111, key1 and key2 step four times and are back at 1.
    const Case cases[] = {
        {"1", "111", "before a mode button no key glows"},
        {"L", "111", "a mode button turns nothing"},
        {"L1", "221", "key1 turns with key2"},
        {"L2", "221", "key2 in the left mode turns key1"},
        {"R2", "122", "key2 in the right mode turns key3"},
        {"R3", "122", "key3 turns with key2"},
        {"L3", "111", "key3 does not glow in the left mode"},
        {"R1", "111", "key1 does not glow in the right mode"},
        {"L1111", "111", "four turns bring a key round"},
        {"L1R3", "232", "the solution from the start"},
    };
    for (const Case& c : cases) {
        freshChest();
        // Sounds add up over all the cases, so each one measures from its own baseline.
        int unlocks = audio().count("Unlock");
        int turning = 0;
        for (const char* s = c.steps; *s; ++s) {
            step(*s);
            // Counts the taps on glowing keys. Mode letters are left out, and the glow tells
            // whether this key belongs to the current mode.
            if (*s >= '1' && *s <= '3' && chest->shown(std::string("puzzle/glow") + *s)) ++turning;
        }
        EXPECT_EQ(states(), c.states) << c.steps << ": " << c.why;
        // One sound per turning tap, although two keys move.
        EXPECT_EQ(audio().count("Unlock") - unlocks, turning) << c.steps << ": a key that does not turn is silent";
        EXPECT_EQ(chest->shown("chest_opened"), std::string(c.states) == "232") << c.steps;
    }
}

TEST_F(Room3KeyPuzzle, ModeButtonsShowWhichKeysGlow) {
    freshChest();
    // A new puzzle has no mode, so no key can turn until a mode button is pressed.
    for (int d = 1; d <= 3; ++d) EXPECT_FALSE(chest->shown("puzzle/glow" + std::to_string(d)));
    step('L');
    EXPECT_TRUE(chest->shown("puzzle/glow1"));
    EXPECT_TRUE(chest->shown("puzzle/glow2"));
    EXPECT_FALSE(chest->shown("puzzle/glow3"));
    EXPECT_TRUE(chest->shown("puzzle/left_active"));
    EXPECT_FALSE(chest->shown("puzzle/right_active"));
    step('R');
    EXPECT_FALSE(chest->shown("puzzle/glow1"));
    // key2 belongs to both modes; key1 and key3 belong to one each.
    EXPECT_TRUE(chest->shown("puzzle/glow2"));
    EXPECT_TRUE(chest->shown("puzzle/glow3"));
    EXPECT_FALSE(chest->shown("puzzle/left_active"));
    EXPECT_TRUE(chest->shown("puzzle/right_active"));
    EXPECT_EQ(audio().count("RattleToy"), 2);
}

// With four states per key the chest opens at the first moment at which the turning taps made in
// the left mode and those made in the right mode are both odd: every order of up to six turns.
TEST_F(Room3KeyPuzzle, TheChestOpensWhenBothModesHaveTurnedAnOddNumberOfTimes) {
    // Lengths 1 to 6 give 2 + 4 + 8 + 16 + 32 + 64 = 126 orders, each on its own chest.
    for (int length = 1; length <= 6; ++length) {
        // Bit i picks the mode of turn i, lowest bit first: length 2 with bits 2 plays R, then L.
        for (int bits = 0; bits < (1 << length); ++bits) {
            freshChest();
            int left = 0, right = 0;
            std::string order;
            // Ends at the opening, so what is tested is the first moment at which both counts are
            // odd. Longer orders with the same beginning stop there too.
            for (int i = 0; i < length && !chest->shown("chest_opened"); ++i) {
                bool l = bits >> i & 1;
                // Pressed before every turn, even when that mode is on already: a repeated press
                // must keep the mode, not switch it off.
                step(l ? 'L' : 'R');
                // any glowing key will do: alternate between them
                step(l ? (i % 2 ? '1' : '2') : (i % 2 ? '3' : '2'));
                (l ? left : right) += 1;
                order += l ? 'L' : 'R';
                bool bothOdd = left % 2 == 1 && right % 2 == 1;
                // This asks for more than 232. LLLR makes three left turns and one right, which
                // brings the keys to 4, 1, 2, and the chest must be open there as well.
                ASSERT_EQ(chest->shown("chest_opened"), bothOdd) << order << " gives " << states();
            }
        }
    }
}

// --- the door ----------------------------------------------------------------------------------

TEST_F(Room3Chapter, PlanksComeOffOnlyWithTheCrowbarWhichGoesWithTheThird) {
    enterAndLook();
    give("ItemSaw");
    give("ItemCrowbar");
    open(4);
    Closeup& door = cu(4);
    // plank2 takes both refused taps and later comes off last, which shows that they did it no
    // harm.
    tapIn(door, "plank2");  // nothing selected
    select("ItemSaw");
    tapIn(door, "plank2");
    EXPECT_TRUE(door.shown("plank2"));
    EXPECT_TRUE(scene().shown("plank_2"));
    EXPECT_EQ(audio().count("Woodstump"), 0);

    select("ItemCrowbar");
    // Close-up name and scene name of each plank. Starting with 3 and 1 leaves plank2 for last, so
    // the crowbar has to go by the number of planks removed and not by the plank's name.
    const std::vector<std::pair<std::string, std::string>> planks{{"plank3", "plank_3"}, {"plank1", "plank_1"}};
    for (auto& [plank, inScene] : planks) {
        tapIn(door, plank);
        EXPECT_FALSE(door.shown(plank));
        EXPECT_FALSE(scene().shown(inScene));
        EXPECT_TRUE(Inventory::_instance->hasItem("ItemCrowbar")) << "the crowbar stays until the third plank";
        EXPECT_FALSE(door.shown("doorOpen"));
    }
    tapIn(door, "plank2");
    // Three planks, three sounds: the two refused taps made none.
    EXPECT_EQ(audio().count("Woodstump"), 3);
    EXPECT_FALSE(Inventory::_instance->hasItem("ItemCrowbar"));
    EXPECT_TRUE(door.shown("doorOpen"));
    EXPECT_TRUE(scene().shown("doorOpen"));
    // The scene's way into the close-up goes once the door is free; the scene's open door takes
    // its place.
    EXPECT_FALSE(scene().shown("closeup_btn_4"));
    EXPECT_EQ(scene().roomState, "play") << "the door is free, not yet walked through";
}

// --- the wall ----------------------------------------------------------------------------------

TEST_F(Room3Chapter, NumberPuzzleSolvesOnlyWhenTheFirstTileHasCycledBack) {
    enterAndLook();
    open(6);
    Closeup& wall = cu(6);
    tapIn(wall, "btn_puzzle_open");
    ASSERT_TRUE(wall.shown("puzzle"));
    // Moves the first tile off its starting state, which is its right one, so that setting the
    // other three cannot solve the puzzle.
    tapIn(wall, "puzzle/num1");
    for (const char* tap : {"puzzle/num2", "puzzle/num3", "puzzle/num3", "puzzle/num3", "puzzle/num4", "puzzle/num4"})
        tapIn(wall, tap);
    EXPECT_FALSE(wall.shown("wall_opened")) << "num1 was moved away from I";
    const int states = wall.node("puzzle/num1").stateCount();
    ASSERT_GE(states, 4);
    // From state 2 this makes states - 2 taps and stops at the last state: with four states, two
    // taps lead to 4. The tap after the next checks wraps it to 1.
    for (int i = 2; i < states; ++i) tapIn(wall, "puzzle/num1");
    EXPECT_FALSE(wall.shown("wall_opened"));
    // The small numbers on the wall follow the tiles of the puzzle view, also while it is
    // unsolved.
    for (int j = 1; j <= 4; ++j)
        EXPECT_EQ(wall.state("puz_num" + std::to_string(j)), wall.state("puzzle/num" + std::to_string(j)));
    tapIn(wall, "puzzle/num1");  // back to I
    EXPECT_EQ(wall.state("puz_num1"), 1);
    EXPECT_TRUE(wall.shown("wall_opened"));
    EXPECT_TRUE(wall.shown("silver_key"));
    EXPECT_TRUE(scene().shown("wall_opened"));
    EXPECT_TRUE(scene().shown("silver_key_in_niche"));
    EXPECT_EQ(audio().count("HeavySlide"), 1);
    // The numbers are done: they stop turning.
    tapIn(wall, "puzzle/num2");
    // One tap brought num2 to 2; a tap after the solution must not take it further.
    EXPECT_EQ(wall.state("puzzle/num2"), 2);
}

TEST_F(Room3Chapter, SolvedWallClosesItsViewAndOpensItNoMore) {
    playUntil("tap CloseupRoom3_6/puzzle/num4");
    Closeup& wall = cu(6);
    tapIn(wall, "puzzle/num4");
    tapIn(wall, "puzzle/num4");
    ASSERT_TRUE(wall.shown("wall_opened"));
    // The solved view stays for about a second: still there at 0.9 s, gone by 1.1 s.
    h->wait(0.9);
    EXPECT_TRUE(wall.shown("puzzle"));
    h->wait(0.2);
    EXPECT_FALSE(wall.shown("puzzle"));
    tapIn(wall, "btn_puzzle_open");
    EXPECT_FALSE(wall.shown("puzzle")) << "the opener has done its job";
    // The key can be reached once the view has closed, and taking it must empty the niche in the
    // scene too.
    tapIn(wall, "silver_key");
    h->wait(0.7);
    EXPECT_TRUE(Inventory::_instance->hasItem("ItemSilverKey"));
    EXPECT_FALSE(scene().shown("silver_key_in_niche"));
}

TEST_F(Room3Chapter, BackPressClosesTheNumberPuzzleBeforeTheCloseup) {
    enterAndLook();
    open(6);
    tapIn(6, "btn_puzzle_open");
    tapIn(6, "puzzle/num3");
    // Taken after the view is opened and a tile turned, so that the difference counts the back
    // presses alone.
    int clicks = audio().count("Click");
    back();
    EXPECT_FALSE(cu(6).shown("puzzle"));
    EXPECT_TRUE(scene().closeupOpen(6));
    back();
    EXPECT_FALSE(scene().closeupOpen(6));
    EXPECT_EQ(audio().count("Click") - clicks, 2) << "each back press clicks";
    open(6);
    tapIn(6, "btn_puzzle_open");
    EXPECT_EQ(cu(6).state("puzzle/num3"), 2) << "the view keeps its state";
}

// --- finds and a full bar ----------------------------------------------------------------------

TEST_F(Room3Chapter, TheSawOnlyCutsTheChainAndMakesRoomForTheKey) {
    enterAndLook();
    give("ItemBronzeKey");
    open(1);
    Closeup& pillar = cu(1);
    select("ItemBronzeKey");
    tapIn(pillar, "btn_gold_key");
    EXPECT_TRUE(pillar.shown("gold_key")) << "only the saw cuts the chain";
    fillBar();
    // The bar has six slots. Bronze key and five fillers fill it; emptying slot 5 makes room for
    // the saw and leaves the bar full again.
    Inventory::_instance->removeItem(5);
    give("ItemSaw");
    // With no slot free, the gold key can be collected only if the saw is used up first.
    ASSERT_EQ(Inventory::findFirstFreeSlot(), -1);
    select("ItemSaw");
    tapIn(pillar, "btn_gold_key");
    h->wait(0.7);
    EXPECT_FALSE(pillar.shown("gold_key"));
    EXPECT_FALSE(scene().shown("gold_key_hanging"));
    EXPECT_FALSE(Inventory::_instance->hasItem("ItemSaw"));
    EXPECT_TRUE(Inventory::_instance->hasItem("ItemGoldKey")) << "the saw's slot takes the key";
    EXPECT_EQ(audio().count("CuttingCardboard"), 1);
}

TEST_F(Room3Chapter, AFullBarLeavesEachFindWhereItLies) {
    enterAndLook();
    fillBar();
    open(5);
    Closeup& carpet = cu(5);
    // One button, two jobs: the first tap moves the carpet, later ones try to take the saw.
    tapIn(carpet, "btn_saw_interaction");
    EXPECT_TRUE(carpet.shown("carpet_moved"));
    EXPECT_TRUE(scene().shown("carpet_moved"));
    EXPECT_FALSE(scene().shown("carpet"));
    tapIn(carpet, "btn_saw_interaction");
    EXPECT_TRUE(carpet.shown("saw"));
    EXPECT_TRUE(scene().shown("saw"));
    back();
    open(2);
    tapIn(2, "btn_bronze_key");
    EXPECT_TRUE(cu(2).shown("bronze_key"));
    EXPECT_TRUE(scene().shown("bronze_key_on_book"));
    EXPECT_EQ(audio().count("Collect"), 6) << "only the six fillers were collected";

    // Two slots are freed because two finds are still to be collected, the bronze key here and the
    // saw afterwards.
    Inventory::_instance->removeItem(2);
    Inventory::_instance->removeItem(3);
    tapIn(2, "btn_bronze_key");
    EXPECT_FALSE(cu(2).shown("bronze_key"));
    EXPECT_FALSE(scene().shown("bronze_key_on_book"));
    h->wait(0.7);  // let it fly into its slot
    back();
    open(5);
    tapIn(carpet, "btn_saw_interaction");
    h->wait(0.7);
    EXPECT_FALSE(carpet.shown("saw"));
    EXPECT_FALSE(scene().shown("saw"));
    EXPECT_TRUE(Inventory::_instance->hasItem("ItemSaw"));
    EXPECT_TRUE(Inventory::_instance->hasItem("ItemBronzeKey"));
    // Three taps on the button and one sound: the refused and the successful try for the saw leave
    // the carpet alone.
    EXPECT_EQ(audio().count("Rope"), 1) << "the carpet moves once";
}

}  // namespace
