// Chapter 8, Machu Pikcchu, played through real hit-testing on the baked geometry: the walkthrough
// from the start text to the exit, and the chapter's rules where they can go wrong: the shaft's
// four taps, the mortar's order, the picture of cubes, the turning circles and the gate.
#include <gtest/gtest.h>

#include "engine/Random.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Library.h"
#include "play/Game.h"
#include "play/Inventory.h"
#include "support/ChapterFixture.h"

using namespace travelume;

namespace {

// Plays chapter 8 with scripted taps, waits and handed-out items, then checks what the player
// sees, hears and holds. scene() is the court and cu(n) its close-up n; many checks read the same
// object in both, because a change made in a close-up has to show in the court as well. Tests that
// give items skip the puzzles that would earn them, so each rule is tried by itself. Timed rules
// are checked from just before to just after the moment they are due. The helpers read the
// picture's 24 cubes and the circles' rotations, and solve the picture from whatever deal the load
// produced.
std::string piece(int i) { return "p_" + std::to_string(i); }

class Chapter8 : public testing_support::ChapterFixture<8> {
protected:
    int pieceState(int i) { return cu(5).state(piece(i)); }
    // Index i - 1 holds the state of cube p_i, so p_4 is at [3] and p_20 at [19].
    std::array<int, 24> pieceStates() {
        std::array<int, 24> s{};
        for (int i = 1; i <= 24; ++i) s[static_cast<size_t>(i - 1)] = pieceState(i);
        return s;
    }
    // Swaps cubes by taps until the picture is whole: at each place, the cube that belongs there.
    void assemblePicture() {
        // Places 1 to i are right after round i and are not touched again, since each swap
        // involves place i and a later one. No cube may be selected when this starts, or the first
        // tap would complete a swap instead of beginning one.
        for (int i = 1; i <= 24; ++i) {
            if (pieceState(i) == i) continue;
            // Fragment i can only be further on, as the places before i hold their own. The search
            // has no upper bound: it relies on the states being 1 to 24 with each present once.
            int j = i + 1;
            while (pieceState(j) != i) ++j;
            // The first tap selects the cube at place i, the second exchanges the two states. That
            // puts fragment i in place and moves the old one to j.
            play("tap CloseupRoom8_5/" + piece(i) + "\ntap CloseupRoom8_5/" + piece(j) + "\n");
        }
    }
    // Reads the court's copy, which jumps to its new angle at the tap. circle() reads the
    // close-up's, which takes the length of the turn to get there.
    float angle(const std::string& path) { return scene().node(path).rotation(); }
    float circle(const std::string& name) { return cu(6).node(name).rotation(); }

};

}  // namespace

// The walkthrough is played in stretches, each ending at the quoted line, so the checks after it
// see the room as that part of play left it. Sound counts add up from one stretch to the next.
TEST_F(Chapter8, WalkthroughPlaysFromTheStartTextToTheExit) {
    enterChapter();
    auto kept = Game::room;  // checked after the game has moved on
    playUntil("# say: Tap the grated shaft");
    EXPECT_TRUE(scene().interactionAvailable);

    playUntil("# say: Tap the stone mortar");
    EXPECT_FALSE(scene().shown("shaft"));
    EXPECT_FALSE(scene().shown("shaft_floor")) << "the floor is lifted";
    EXPECT_FALSE(scene().shown("shaft_potion"));
    EXPECT_FALSE(scene().shown("knife"));
    EXPECT_FALSE(scene().shown("byrkalka"));
    EXPECT_EQ(audio().count("BreakWood"), 1);
    EXPECT_EQ(audio().count("DoorCreak"), 1);

    playUntil("# say: Tap the two niches");
    EXPECT_FALSE(scene().shown("plant"));
    EXPECT_FALSE(scene().shown("cup_chops"));
    EXPECT_FALSE(scene().shown("cup_powder")) << "taken";
    EXPECT_FALSE(held("ItemKnifeRoom8"));
    EXPECT_FALSE(held("ItemByrkalka"));
    EXPECT_FALSE(held("ItemPlant"));
    EXPECT_EQ(audio().count("Rope"), 2);
    EXPECT_EQ(audio().count("Whoosh"), 1);

    playUntil("# say: The serpent has left the basin");
    // The picture is whole when place i shows fragment i for all 24 places.
    for (int i = 1; i <= 24; ++i) EXPECT_EQ(pieceState(i), i) << piece(i);
    EXPECT_EQ(audio().count("RattleToy"), 1);
    EXPECT_TRUE(cu(5).shown("btn_interaction"));

    playUntil("# say: Tap the carved tablet");
    EXPECT_FALSE(scene().shown("fence_3"));
    EXPECT_TRUE(scene().shown("crystal"));
    EXPECT_TRUE(held("ItemCog1"));
    EXPECT_FALSE(held("ItemCrystal"));

    playUntil("# say: Open the gate again");
    // One press of 90 gives 90. Five presses of 45 on the middle circle give 225, which reads as
    // -135, and three of 90 on the third give 270, which reads as -90.
    EXPECT_EQ(angle("miniPuzzle/c1"), 90);
    EXPECT_EQ(angle("miniPuzzle/c2"), -135);
    EXPECT_EQ(angle("miniPuzzle/c3"), -90);
    EXPECT_FALSE(cu(4).shown("fence_1"));
    EXPECT_FALSE(scene().closeupOpen(6)) << "the room went back by itself";

    playUntil("# say: The gate's fence has sunk");
    EXPECT_FALSE(scene().shown("fence_2"));
    EXPECT_FALSE(scene().shown("grid"));
    EXPECT_FALSE(scene().shown("closeup_btn_4"));
    EXPECT_FALSE(scene().closeupOpen(1)) << "800 ms after the second cog";
    // One for the circles' fence, one for the gate.
    EXPECT_EQ(audio().count("StoneMoving"), 2);

    playUntil();
    EXPECT_EQ(kept->roomState, "over");
    EXPECT_EQ(audio().count("Success"), 1);
    auto disk = recordOnDisk();
    ASSERT_TRUE(disk.is_object()) << "chapter 8 was the frontier: the record is written";
    EXPECT_EQ(disk["curChapter"], 8);
    // Either outcome counts as handing over, so the test holds with or without a chapter 9 to
    // load.
    bool chapter9 = Game::_instance->currentRoom == 9;
    EXPECT_TRUE(chapter9 || logged("Chapter 9 is not built yet")) << "the next chapter is handed over";
}

// One button serves the whole shaft, and what a tap does depends on how far the shaft has got:
// break the grate, take the flask, lift the floor, then accept cogs. The first cog stays selected
// through the three earlier steps, to show that they come first.
TEST_F(Chapter8, TheShaftTakesGrateTonicAndFloorBeforeOneCogATap) {
    enterAndLook();
    give("ItemCog1");
    give("ItemCog2");
    play("tap closeup_btn_1\nwait 0.3\ntap item:ItemCog1\n");
    // What a tap removes and what can be seen after it; shows is null for the last step, which
    // reveals nothing new.
    struct Step { const char* hides; const char* shows; };
    // With a cog in hand, each of the first three taps still does the shaft's own next thing.
    for (Step s : {Step{"shaft_grid", "floor"}, Step{"potion", "floor"}, Step{"floor", nullptr}}) {
        play("tap CloseupRoom8_1/btn_interaction\nwait 0.7\n");
        EXPECT_FALSE(cu(1).shown(s.hides)) << s.hides;
        if (s.shows) {
            EXPECT_TRUE(cu(1).shown(s.shows)) << s.shows;
        }
        EXPECT_FALSE(cu(1).shown("cog1"));
        EXPECT_TRUE(held("ItemCog1"));
    }
    EXPECT_TRUE(held("ItemPotion"));
    // Two more taps have gone by since the grate broke, and neither brought it back.
    EXPECT_FALSE(cu(1).shown("shaft_grid")) << "the grate stays broken";

    // Nothing is selected again here: the cog chosen before the loop must still be in hand after
    // three taps that did not use it.
    play("tap CloseupRoom8_1/btn_interaction\n");
    EXPECT_TRUE(cu(1).shown("cog1"));
    EXPECT_FALSE(cu(1).shown("cog2")) << "one cog a tap";
    EXPECT_FALSE(held("ItemCog1"));
    EXPECT_TRUE(scene().shown("fence_2"));
    EXPECT_EQ(audio().count("MetalRotate"), 1);

    // The second cog is in the bar but not in hand. Placing the first cleared the selection, and
    // the shaft does not reach for the other by itself.
    play("tap CloseupRoom8_1/btn_interaction\n");  // nothing selected: nothing happens
    EXPECT_FALSE(cu(1).shown("cog2"));

    play("tap item:ItemCog2\ntap CloseupRoom8_1/btn_interaction\n");
    // The second cog changes the court and the gate's close-up in the same tap, before any time
    // passes. Only the return to the court and the grinding sound are delayed.
    for (const char* name : {"fence_2", "grid", "closeup_btn_4"}) EXPECT_FALSE(scene().shown(name)) << name;
    EXPECT_TRUE(scene().shown("doorOpen"));
    EXPECT_FALSE(cu(4).shown("fence_2"));
    EXPECT_FALSE(cu(4).shown("grid"));
    EXPECT_TRUE(cu(4).shown("doorOpen"));
    // The two waits stand on either side of the 800 ms: the close-up is still open at 0.75 s and
    // closed at 0.85 s.
    h->wait(0.75);
    EXPECT_TRUE(scene().closeupOpen(1));
    EXPECT_EQ(audio().count("StoneMoving"), 0);
    h->wait(0.1);
    EXPECT_FALSE(scene().closeupOpen(1)) << "back to the court 800 ms later";
    EXPECT_EQ(audio().count("StoneMoving"), 1);
    // Long enough for a repeated timer to show itself as a second sound.
    h->wait(2);
    EXPECT_EQ(audio().count("StoneMoving"), 1) << "once";
}

// Both ingredients are in the bar from the start, so the wrong order can be tried first. An
// ingredient that is refused must stay in the bar, or the player could lose it and be stuck.
TEST_F(Chapter8, TheMortarTakesThePlantThenTheByrkalka) {
    enterAndLook();
    give("ItemByrkalka");
    give("ItemPlant");
    play("tap closeup_btn_2\nwait 0.3\n"
         "tap item:ItemByrkalka\ntap CloseupRoom8_2/btn_pot\n");
    EXPECT_FALSE(cu(2).shown("chops")) << "the byrkalka waits for the chopped plant";
    EXPECT_FALSE(cu(2).shown("powder"));
    EXPECT_TRUE(held("ItemByrkalka"));

    play("tap item:ItemPlant\ntap CloseupRoom8_2/btn_pot\n");
    EXPECT_TRUE(cu(2).shown("chops"));
    EXPECT_TRUE(scene().shown("cup_chops"));
    EXPECT_FALSE(held("ItemPlant"));

    // A fresh plant is needed because the first was used up. It also serves for the last check,
    // after the powder has been taken.
    give("ItemPlant");
    play("tap item:ItemPlant\ntap CloseupRoom8_2/btn_pot\n");
    EXPECT_TRUE(held("ItemPlant")) << "a second plant is ignored once the pot holds the chopped one";
    EXPECT_EQ(audio().count("Rope"), 1);

    // The chopped plant is replaced, not added to: chops gives way to powder here, and cup_chops
    // to cup_powder in the court.
    play("tap item:ItemByrkalka\ntap CloseupRoom8_2/btn_pot\n");
    EXPECT_FALSE(cu(2).shown("chops"));
    EXPECT_TRUE(cu(2).shown("powder"));
    EXPECT_TRUE(scene().shown("cup_powder"));
    EXPECT_FALSE(scene().shown("cup_chops"));

    play("tap CloseupRoom8_2/btn_pot\nwait 0.7\n");
    EXPECT_TRUE(held("ItemPowder"));
    EXPECT_FALSE(cu(2).shown("powder"));
    EXPECT_FALSE(scene().shown("cup_powder"));
    // The pot is empty again and looks as it did at the start, so this shows that it remembers
    // being finished and does not go by its contents.
    play("tap item:ItemPlant\ntap CloseupRoom8_2/btn_pot\n");
    EXPECT_TRUE(held("ItemPlant")) << "the pot has done its job";
    EXPECT_FALSE(cu(2).shown("chops"));
}

// Walks the picture through its stages and tries the next stage's item too early at each.
// btn_interaction lies over the picture while it wants an item, goes away while cubes are swapped,
// and returns when the picture is whole.
TEST_F(Chapter8, ThePictureWantsItsCubesThenSwapsUntilWholeThenMakesTheCrystal) {
    enterAndLook();
    for (const char* type : {"ItemCubes", "ItemPowder", "ItemPotion"}) give(type);
    play("tap closeup_btn_5\nwait 0.3\n");
    for (int i : {1, 2, 7}) EXPECT_FALSE(cu(5).shown(piece(i))) << "missing";

    // Kept for comparison: neither setting the cubes nor selecting one and letting it go may
    // change a state.
    auto before = pieceStates();
    play("tap CloseupRoom8_5/btn_interaction\n");
    EXPECT_FALSE(cu(5).shown("yellow_highlight")) << "cubes missing: a tap on the picture does nothing";
    EXPECT_TRUE(cu(5).shown("btn_interaction"));

    play("tap item:ItemPowder\ntap CloseupRoom8_5/btn_interaction\n");
    EXPECT_FALSE(cu(5).shown("powder")) << "the powder does nothing before the picture is whole";
    EXPECT_TRUE(held("ItemPowder"));

    play("tap item:ItemCubes\ntap CloseupRoom8_5/btn_interaction\n");
    for (int i : {1, 2, 7}) EXPECT_TRUE(cu(5).shown(piece(i)));
    // With the button gone, taps reach the cubes themselves.
    EXPECT_FALSE(cu(5).shown("btn_interaction"));
    EXPECT_FALSE(held("ItemCubes"));
    EXPECT_EQ(pieceStates(), before) << "setting the cubes moves nothing";

    // Selecting, then tapping the same cube, leaves the picture as it was.
    play("tap CloseupRoom8_5/p_9\n");
    // Asserted, because the position compared next means something only while the highlight is
    // shown.
    ASSERT_TRUE(cu(5).shown("yellow_highlight"));
    EXPECT_EQ(cu(5).node("yellow_highlight").position(), cu(5).node("p_9").position());
    play("tap CloseupRoom8_5/p_9\n");
    EXPECT_FALSE(cu(5).shown("yellow_highlight"));
    EXPECT_EQ(pieceStates(), before);
    // Two different cubes exchange their pictures.
    play("tap CloseupRoom8_5/p_4\ntap CloseupRoom8_5/p_20\n");
    // The array counts from 0, so before[19] is what p_20 showed and before[3] what p_4 showed.
    EXPECT_EQ(pieceState(4), before[19]);
    EXPECT_EQ(pieceState(20), before[3]);

    // The swap above left no cube selected, as the helper needs.
    assemblePicture();
    // The rattle marks the finished picture; the many swaps before it made none.
    EXPECT_EQ(audio().count("RattleToy"), 1);
    EXPECT_FALSE(cu(5).shown("snake"));
    EXPECT_TRUE(cu(5).shown("glow"));
    EXPECT_TRUE(cu(5).shown("btn_interaction"));
    auto whole = pieceStates();

    play("tap item:ItemPotion\ntap CloseupRoom8_5/btn_interaction\n");
    EXPECT_FALSE(cu(5).shown("potion")) << "the potion goes in only after the powder";
    EXPECT_TRUE(held("ItemPotion"));
    play("tap item:ItemPowder\ntap CloseupRoom8_5/btn_interaction\n");
    EXPECT_TRUE(cu(5).shown("powder"));
    // The potion on top of the powder makes the crystal in the same tap, so both are checked
    // without a wait.
    play("tap item:ItemPotion\ntap CloseupRoom8_5/btn_interaction\n");
    EXPECT_TRUE(cu(5).shown("potion"));
    EXPECT_TRUE(cu(5).shown("crystal"));
    EXPECT_EQ(audio().count("Flames"), 1);
    // Taking the crystal also clears the powder and potion left in the picture.
    play("tap CloseupRoom8_5/btn_interaction\nwait 0.7\n");
    EXPECT_TRUE(held("ItemCrystal"));
    for (const char* name : {"crystal", "potion", "powder"}) EXPECT_FALSE(cu(5).shown(name)) << name;

    // Whole, the picture ignores taps again (the button over it is its last job done).
    cu(5).hide("btn_interaction");
    // The same two taps would have exchanged these cubes before the picture was whole.
    play("tap CloseupRoom8_5/p_5\ntap CloseupRoom8_5/p_6\n");
    EXPECT_EQ(pieceStates(), whole);
    EXPECT_FALSE(cu(5).shown("yellow_highlight"));
}

TEST_F(Chapter8, EachLoadDealsTheCubesAnew) {
    eng::Random::current().seed(20261225, false);  // as in play: a deal of its own each time
    enterChapter();
    auto first = pieceStates();
    // A set drops repeats, so 24 different values in 24 places means that no fragment was dealt
    // twice.
    std::set<int> dealt(first.begin(), first.end());
    EXPECT_EQ(dealt.size(), 24u) << "every fragment once";
    // Loads the room a second time and runs one frame before the cubes are read from the new room.
    main->gotoGame();
    main->game->gotoRoom(8);
    h->frames(1);
    auto second = pieceStates();
    EXPECT_NE(first, second);
    std::set<int> again(second.begin(), second.end());
    EXPECT_EQ(again.size(), 24u);
}

// A single lock covers all three buttons while any circle turns. Each round presses one button,
// tries all of them during the turn, tries once more just before its end, and then checks where
// the circle came to rest.
TEST_F(Chapter8, CirclesTurnOneAtATimeAndResetAtOnce) {
    enterAndLook();
    play("tap closeup_btn_6\nwait 0.3\n");
    struct Turn { const char* button; const char* circle; float by; double seconds; };
    for (Turn t : {Turn{"btn1", "c1", 90, 0.5}, Turn{"btn2", "c2", 45, 0.3}, Turn{"btn3", "c3", 90, 0.5}}) {
        // Sounds add up over the rounds, so each round counts from its own start.
        int slides = audio().count("HeavySlide");
        // Each circle is turned once in this loop from 0, so from + by is 90, 45 and 90, and none
        // wraps past 180.
        float from = circle(t.circle);
        play(std::string("tap CloseupRoom8_6/") + t.button + "\n");
        EXPECT_EQ(angle(std::string("miniPuzzle/") + t.circle), from + t.by) << "the scene's copy is set at once";
        // Every button is ignored, silently, until the turn's time has passed.
        play("tap CloseupRoom8_6/btn1\ntap CloseupRoom8_6/btn2\ntap CloseupRoom8_6/btn3\n");
        EXPECT_EQ(audio().count("HeavySlide"), slides + 1) << t.button;
        // For a turn of 0.5 s this waits 0.38 s, which together with the frames used by the taps
        // ends just short of the turn. The 0.1 s further down carries it past the end.
        h->wait(t.seconds - 0.12);  // each tap above took a frame
        play(std::string("tap CloseupRoom8_6/") + t.button + "\n");
        EXPECT_EQ(audio().count("HeavySlide"), slides + 1) << t.button << " still turning";
        h->wait(0.1);
        EXPECT_EQ(circle(t.circle), from + t.by) << t.button;
    }

    // The wait after this is longer than the 0.5 s turn. A turn that carried on after the reset
    // would leave c3 away from 0.
    play("tap CloseupRoom8_6/btn3\ntap CloseupRoom8_6/btn_reset\n");  // reset in the middle of a turn
    h->wait(0.6);
    for (const char* c : {"c1", "c2", "c3"}) {
        EXPECT_EQ(circle(c), 0) << c;
        EXPECT_EQ(angle(std::string("miniPuzzle/") + c), 0) << c;
    }
    // The reset cut a turn short, and this shows that it also released the lock that turn had set.
    play("tap CloseupRoom8_6/btn2\nwait 0.35\n");
    EXPECT_EQ(circle("c2"), 45) << "buttons respond after a reset";
}

TEST_F(Chapter8, CirclesOpenTheFirstFenceAtTheTabletsAnglesWholeTurnsIncluded) {
    enterAndLook();
    play("tap closeup_btn_6\nwait 0.3\n");
    // Three, one and five presses, plus a whole turn of the third and first circles; the middle
    // circle's last eighth comes last.
    auto press = [&](const char* button, int times, double seconds) {
        // The pauses used are 0.05 s longer than each turn, because a press during a turn is
        // ignored and would spoil the count.
        for (int i = 0; i < times; ++i) play(std::string("tap CloseupRoom8_6/") + button + "\nwait " + std::to_string(seconds) + "\n");
    };
    // Seven presses are 630 degrees, the same as 270, which reads as -90. Five on the first circle
    // are 450, the same as 90.
    press("btn3", 7, 0.55);
    press("btn1", 5, 0.55);
    // Four presses bring the middle circle to 180, one eighth short, so the fence must hold
    // although the other two are already right.
    press("btn2", 4, 0.35);
    EXPECT_TRUE(cu(4).shown("fence_1"));
    press("btn2", 1, 0.35);
    EXPECT_EQ(circle("c1"), 90);
    EXPECT_EQ(circle("c2"), -135);
    EXPECT_EQ(circle("c3"), -90);
    EXPECT_FALSE(scene().shown("fence_1"));
    EXPECT_FALSE(cu(4).shown("fence_1"));
    EXPECT_TRUE(cu(4).shown("cog2"));
    // This is 0.35 s after the last press, and the turn itself took 0.3 s, so the 0.5 s before the
    // return has barely begun.
    EXPECT_TRUE(scene().closeupOpen(6)) << "the room goes back 0.5 s after the last turn";
    h->wait(0.5);
    EXPECT_FALSE(scene().closeupOpen(6));
    EXPECT_GE(audio().count("StoneMoving"), 1);
}

TEST_F(Chapter8, TheSlotTakesOnlyTheCrystalAndFreesTheFirstCog) {
    enterAndLook();
    give("ItemPotion");
    give("ItemCrystal");
    // The potion is tried first, to show that a wrong item neither opens the slot nor appears in
    // it.
    play("tap closeup_btn_4\nwait 0.3\ntap item:ItemPotion\ntap CloseupRoom8_4/btn_puzzle\n");
    EXPECT_TRUE(cu(4).shown("fence_3"));
    EXPECT_FALSE(cu(4).shown("crystal"));
    play("tap item:ItemCrystal\ntap CloseupRoom8_4/btn_puzzle\n");
    EXPECT_TRUE(cu(4).shown("crystal"));
    EXPECT_TRUE(scene().shown("crystal"));
    EXPECT_FALSE(cu(4).shown("fence_3"));
    EXPECT_FALSE(scene().shown("fence_3"));
    EXPECT_TRUE(cu(4).shown("fence_1")) << "the second cog stays behind the first fence";
    EXPECT_FALSE(held("ItemCrystal"));
    // The cog can be taken now that the third fence is gone.
    play("tap CloseupRoom8_4/cog1\nwait 0.7\n");
    EXPECT_TRUE(held("ItemCog1"));
    EXPECT_FALSE(cu(4).shown("cog1"));
}

TEST_F(Chapter8, AFullBarLeavesTheTonicOnItsShelf) {
    enterAndLook();
    // These six items fill the bar.
    for (const char* type : {"ItemCubes", "ItemPowder", "ItemCrystal", "ItemCog1", "ItemCog2", "ItemPlant"}) give(type);
    // The first tap breaks the grate and the second tries to take the flask. With no free place
    // the flask must stay in both views, where it can be taken later.
    play("tap closeup_btn_1\nwait 0.3\ntap CloseupRoom8_1/btn_interaction\ntap CloseupRoom8_1/btn_interaction\nwait 0.7\n");
    EXPECT_TRUE(cu(1).shown("potion")) << "no room in the bar: the flask stays";
    EXPECT_TRUE(scene().shown("shaft_potion"));
    EXPECT_FALSE(held("ItemPotion"));
}

TEST_F(Chapter8, ATurnStartedRunsToItsEndWhenThePlayerLeaves) {
    enterAndLook();
    // The player leaves right after the press, and 0.8 s is ample for the 0.5 s turn to end with
    // the close-up shut.
    play("tap closeup_btn_6\nwait 0.3\ntap CloseupRoom8_6/btn1\ntap BackButton\nwait 0.8\n");
    EXPECT_EQ(circle("c1"), 90) << "not left half-way";
    EXPECT_EQ(angle("miniPuzzle/c1"), 90);
    // Starts from 90, so one more press gives 180. If leaving had kept the buttons locked, this
    // press would be lost.
    play("tap closeup_btn_6\nwait 0.3\ntap CloseupRoom8_6/btn1\nwait 0.6\n");
    EXPECT_EQ(circle("c1"), 180) << "the buttons answer again";
}

// Checks the baked library by itself, with no room running. A missing name and a name with the
// wrong starting visibility both fail, and the message tells which name it was.
TEST_F(Chapter8, EveryNameTheRulesUseIsInTheLibraryAsTheRulesStartIt) {
    eng::Library lib(TRAVELUME_DATA_DIR "/library", nullptr);
    struct Entry { const char* name; std::vector<const char*> shown, hidden; };
    const Entry entries[] = {
        {"Room8",
         {"closeup_btn_1", "closeup_btn_2", "closeup_btn_3", "closeup_btn_4", "closeup_btn_5", "closeup_btn_6", "closeup_btn_7", "grid",
          "fence_1", "fence_2", "fence_3", "shaft", "shaft_potion", "knife", "byrkalka", "plant", "miniPuzzle", "miniPuzzle/c1",
          "miniPuzzle/c2", "miniPuzzle/c3"},
         {"doorOpen", "shaft_floor", "cup_chops", "cup_powder", "crystal"}},
        {"CloseupRoom8_1", {"btn_interaction", "shaft_grid", "potion", "knife", "byrkalka"}, {"floor", "cog1", "cog2"}},
        {"CloseupRoom8_2", {"btn_pot", "pot", "plant"}, {"chops", "powder"}},
        {"CloseupRoom8_3", {"puzzle_parts"}, {}},
        {"CloseupRoom8_4", {"btn_puzzle", "fence_1", "fence_2", "fence_3", "grid"}, {"crystal", "cog1", "cog2", "doorOpen"}},
        {"CloseupRoom8_5", {"p_1", "p_24", "btn_interaction", "snake"}, {"yellow_highlight", "glow", "powder", "potion", "crystal"}},
        {"CloseupRoom8_6", {"btn1", "btn2", "btn3", "c1", "c2", "c3", "btn_reset"}, {}},
        {"CloseupRoom8_7", {}, {}},
    };
    for (const Entry& e : entries) {
        auto n = lib.create(e.name);
        for (const char* name : e.shown) {
            // The pointer is tested before visible() is asked, so a missing child is reported as a
            // failure and does not crash the test.
            auto* c = n->findChild(name);
            EXPECT_TRUE(c && c->visible()) << e.name << " lacks a shown " << name;
        }
        for (const char* name : e.hidden) {
            auto* c = n->findChild(name);
            EXPECT_TRUE(c && !c->visible()) << e.name << " lacks a hidden " << name;
        }
    }
    auto picture = lib.create("CloseupRoom8_5");
    for (int i = 1; i <= 24; ++i) {
        auto* p = picture->findChild(piece(i));
        ASSERT_NE(p, nullptr) << piece(i);
        // Swapping exchanges states, so any place may have to show any of the 24 fragments.
        EXPECT_EQ(p->stateCount(), 24) << piece(i) << ": one state per fragment";
    }
    // The opening angles are reached by counting presses from 0; another starting angle would put
    // the solution out of step.
    for (const char* c : {"c1", "c2", "c3"}) EXPECT_EQ(lib.create("CloseupRoom8_6")->findChild(c)->rotation(), 0) << c;
    for (const char* item : {"ItemKnifeRoom8", "ItemByrkalka", "ItemPlant", "ItemPowder", "ItemPotion", "ItemCubes", "ItemCrystal",
                             "ItemCog1", "ItemCog2"})
        EXPECT_TRUE(lib.has(item)) << item;
}

TEST_F(Chapter8, TheGateGrindsOpenEvenIfThePlayerHasLeftButTheNextViewStaysOpen) {
    enterAndLook();
    // Three taps clear the shaft of grate, flask and floor, so that the cogs given next go
    // straight in.
    play("tap closeup_btn_1\nwait 0.3\n"
         "tap CloseupRoom8_1/btn_interaction\ntap CloseupRoom8_1/btn_interaction\nwait 0.7\ntap CloseupRoom8_1/btn_interaction\n");
    give("ItemCog1");
    give("ItemCog2");
    // The 800 ms run out while close-up 5 is open. The pending return belongs to the shaft's view
    // and must not close the one opened since, while the sound still has to come.
    play("tap item:ItemCog1\ntap CloseupRoom8_1/btn_interaction\n"
         "tap item:ItemCog2\ntap CloseupRoom8_1/btn_interaction\n"
         "tap BackButton\nwait 0.2\ntap closeup_btn_5\nwait 1.0\n");
    EXPECT_TRUE(scene().closeupOpen(5)) << "the shaft's return to the court ended with the shaft";
    EXPECT_EQ(audio().count("StoneMoving"), 1);
    EXPECT_TRUE(scene().shown("doorOpen"));
}

TEST_F(Chapter8, TheGatesOwnDoorwayIsAnExitTooOnceTheCogsAreIn) {
    enterChapter();
    auto kept = Game::room;
    playUntil("# say: The gate's fence has sunk");
    ASSERT_FALSE(scene().shown("closeup_btn_4")) << "the player cannot reopen the gate";
    // The index counts from 0, so 3 is close-up 4. The call stands in for the button, which is
    // hidden by now.
    scene().openCloseup(3);  // as the rules allow: close-up 4 by its index
    h->wait(0.3);
    play("tap CloseupRoom8_4/doorOpen\nwait 1.2\n");
    EXPECT_EQ(kept->roomState, "over");
    EXPECT_EQ(audio().count("Success"), 1);
}

