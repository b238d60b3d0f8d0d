// Chapter 5, The Pyramids, played through real hit-testing on the baked geometry: the walkthrough
// from the zoom-in and the start text to the exit, the other way out, and the chapter's rules.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/GameReplay.h"
#include "engine/Library.h"
#include "play/Game.h"
#include "play/Inventory.h"
#include "play/Room.h"
#include "rooms/room5/UnblockGame.h"
#include "support/GameFixture.h"
#include "ui/IntroScreen.h"

using namespace travelume;

namespace {

const char* kWalkthrough = TRAVELUME_SOURCE_DIR "/rooms/room5/walkthrough.txt";

// Holds the walkthrough as lines and plays it in slices, so a test can stop at a marker, check the
// state there, then go on or branch off with steps of its own through run(). Nearly every helper
// needs enterChapter5() first: until then `kept` is null and `lines_` is empty.
class Chapter5 : public testing_support::GameFixture {
protected:
    // The scene, kept so that it can be checked after the game has moved on.
    std::shared_ptr<Room> kept;
    // Index of the first walkthrough line not yet played. Only playUntil() moves it; steps given
    // straight to run() leave it alone, so a test that branches off does not advance the script.
    size_t nextLine_ = 0;
    std::vector<std::string> lines_;

    // The record is stored before the game starts. With the default of 4 completed chapters,
    // chapter 5 is the frontier, so finishing it has to raise the record from 4 to 5. The
    // walkthrough is only read here; none of its steps run until playUntil().
    void enterChapter5(int completed = 4) {
        storeRecord({{"saved", true}, {"curChapter", completed}, {"music", 1}, {"effects", 1}});
        startGame();
        main->gotoGame();
        main->game->gotoRoom(5);
        // Taken straight after gotoRoom(), because Game::room changes once the game moves on, and
        // the exit tests still read roomState from this room afterwards.
        kept = Game::room;
        h->frames(1);
        std::ifstream in(kWalkthrough);
        for (std::string line; std::getline(in, line);) lines_.push_back(line);
    }
    Room& scene() { return *kept; }
    Closeup& closeup(int n) { return scene().closeup(n); }
    // The cast is to a reference, so an intro of another type throws std::bad_cast here, whereas
    // puzzle() answers null.
    IntroScreen& narrator() { return dynamic_cast<IntroScreen&>(*Game::_instance->intro); }

    // Plays the walkthrough on from where it stopped up to (not including) the first line that
    // holds `marker`; to its end when the marker is empty.
    void playUntil(const std::string& marker = {}) {
        // The search starts at the cursor itself, and the marker line stays unplayed. Asking for
        // the same marker twice therefore plays nothing the second time, and a marker that lies
        // behind the cursor is not found.
        std::ostringstream part;
        size_t i = nextLine_;
        for (; i < lines_.size(); ++i) {
            if (!marker.empty() && lines_[i].find(marker) != std::string::npos) break;
            part << lines_[i] << "\n";
        }
        // Checked before the cursor moves and before anything is played, so a mistyped marker
        // leaves the game where it was. ASSERT in a helper returns from the helper only; the
        // calling test carries on after the recorded failure.
        ASSERT_TRUE(marker.empty() || i < lines_.size()) << "no line holds '" << marker << "'";
        nextLine_ = i;
        run(part.str());
    }
    // Runs steps written in the walkthrough's format.
    void run(const std::string& steps) {
        std::istringstream script(steps);
        // The label is the same for steps written inside a test, so the walkthrough's name in a
        // parse call does not mean the step comes from that file.
        auto r = eng::Replay::parse(script, "room5/walkthrough.txt");
        addGameChecks(r);
        r.runHeadless(h->engine());
        ASSERT_TRUE(r.failures().empty()) << r.summary();
    }
    // Null both when close-up 1 holds no such node and when the node is of another type. The tests
    // read it as a state: null before the lockpick is used on the chest, set while the lock is
    // being solved, null again once it is solved.
    UnblockGame* puzzle() { return dynamic_cast<UnblockGame*>(closeup(1).findDescendant("UnblockGame")); }
    // Puts an item in the bar without playing the steps that earn it, then lets 0.7 s of game time
    // pass before the test goes on.
    void give(const std::string& item) {
        Inventory::addItem(item, 320, 260);
        h->wait(0.7);
    }
    // With nothing selected the type is the string "na", so that value can be asked for like an
    // item name.
    bool selectedIs(const std::string& item) { return Inventory::getSelectedType() == item; }
};

}  // namespace

// Each marker names the step about to come, so the checks after a playUntil() see the state just
// before that step. The slices must stay in script order, since the cursor only moves forward.
TEST_F(Chapter5, WalkthroughPlaysFromTheStartTextToTheExit) {
    enterChapter5();
    playUntil("# say: Tap the spear and the painted vase");
    EXPECT_TRUE(scene().interactionAvailable);

    playUntil("# say: Press the back button twice");
    // The broken vase shows in the vase view, in close-up 3 and in the scene.
    EXPECT_TRUE(closeup(3).shown("vase_closeup/vase_broken"));
    EXPECT_TRUE(closeup(3).shown("vase_broken"));
    EXPECT_FALSE(closeup(3).shown("vase"));
    EXPECT_FALSE(closeup(3).shown("spear_handle")) << "taken";
    EXPECT_FALSE(closeup(3).shown("lockpick")) << "taken";
    EXPECT_TRUE(scene().shown("vase_broken"));
    EXPECT_FALSE(scene().shown("vase"));
    EXPECT_FALSE(scene().shown("spear"));
    EXPECT_FALSE(scene().shown("spear_handle"));
    EXPECT_FALSE(scene().shown("lockpick"));
    EXPECT_FALSE(Inventory::_instance->hasItem("ItemSpear")) << "used up on the vase";

    playUntil("# say: Select the spear handle, then tap the pick blade");
    EXPECT_TRUE(scene().shown("puzzle1_complete"));
    EXPECT_TRUE(scene().shown("tile_hole"));
    EXPECT_FALSE(scene().shown("tile_elevated")) << "the slab is set aside over the hole";
    EXPECT_FALSE(scene().shown("pick_blade")) << "taken";
    EXPECT_TRUE(Inventory::_instance->hasItem("ItemMineblade"));

    playUntil("# say: Slide the blocks with your finger");
    ASSERT_NE(puzzle(), nullptr);
    EXPECT_TRUE(Inventory::_instance->hasItem("ItemLockpick")) << "kept while the puzzle is open";

    playUntil("# say: Take the rope from the open chest.");
    EXPECT_EQ(puzzle(), nullptr) << "removed once solved";
    // Only a lower bound, because the slots of the stick panel play the same sound on each
    // accepted tap.
    EXPECT_EQ(audio().count("Unlock") > 0, true);
    EXPECT_TRUE(closeup(1).shown("chest_open"));
    EXPECT_FALSE(closeup(1).shown("chest_btn"));
    EXPECT_TRUE(scene().shown("chest_open"));
    EXPECT_FALSE(Inventory::_instance->hasItem("ItemLockpick")) << "used up when the chest opens";
    EXPECT_EQ(audio().count("DoorCreak"), 1);

    // No marker: plays everything that is left, the exit included.
    playUntil();
    EXPECT_EQ(scene().roomState, "over");
    EXPECT_EQ(audio().count("Success"), 1);
    EXPECT_EQ(main->gameInfo["curChapter"], 5);
    auto disk = recordOnDisk();
    ASSERT_TRUE(disk.is_object()) << "chapter 5 was the frontier: the record is written";
    EXPECT_EQ(disk["curChapter"], 5);
    // Chapter 6 is handed over: its scene, or (until it is built) the carousel.
    bool chapter6 = Game::_instance->currentRoom == 6;
    // Landing on the carousel counts only together with the log line, so ending up there for
    // another reason still fails.
    EXPECT_TRUE(chapter6 || (screenInFront() == "ChapterMenu" && logged("Chapter 6 is not built yet"))) << screenInFront();
}

// The prompt's delay is bracketed from both sides: counted from the tap that closes the start
// text, it is still hidden at 0.9 s and must be up at 1.1 s. The 3 s wait at the end is well past
// that delay, so a prompt that came back would be caught.
TEST_F(Chapter5, RatePromptFollowsTheStartTextOnce) {
    enterChapter5();
    h->wait(1.2);
    ASSERT_TRUE(narrator().visible());
    EXPECT_FALSE(narrator().child("rateBtn").visible()) << "the start text comes first";
    h->tap("IntroScreen");
    EXPECT_TRUE(scene().interactionAvailable);
    h->wait(0.9);
    EXPECT_FALSE(narrator().child("rateBtn").visible());
    h->wait(0.2);
    ASSERT_TRUE(narrator().child("rateBtn").shownOnStage()) << "1 s after the start text is closed";
    EXPECT_TRUE(narrator().child("closeBtn").shownOnStage());
    EXPECT_EQ(narrator().alpha(), 1);
    h->tap("IntroScreen/closeBtn");
    h->wait(3);
    EXPECT_FALSE(narrator().visible()) << "closing the prompt does not bring it back";
}

TEST_F(Chapter5, TheOtherWayOutIsTheOpenDoorwayInTheScene) {
    enterChapter5();
    // Stops after the third stone and before the walkthrough's own exit step, which leaves the
    // exit itself to the steps below.
    playUntil("# say: The way out is clear");
    EXPECT_EQ(scene().roomState, "play") << "the third stone only opens the way";
    EXPECT_TRUE(scene().shown("doorOpen"));
    EXPECT_FALSE(scene().shown("closeup_btn_2"));
    EXPECT_FALSE(Inventory::_instance->hasItem("ItemMinepick"));
    // Close-up 2 has to be closed first to reach the scene. Its button must be gone as well, and
    // the 1.2 s gives the exit time to finish before the record is checked.
    run("tap BackButton\n"
        "wait 0.2\n"
        "expect hidden closeup_btn_2\n"
        "tap doorOpen\n"
        "wait 1.2\n"
        "expect record curChapter 5\n");
    EXPECT_EQ(scene().roomState, "over");
    EXPECT_EQ(audio().count("Success"), 1);
}

TEST_F(Chapter5, StonesGiveWayOneTapAtATimeAndTheFourthTapLeaves) {
    enterChapter5();
    playUntil("# say: Select the pickaxe and tap the stones");
    // Selected once for all three taps: the loop never selects again, so the pickaxe has to stay
    // in hand between stones.
    run("tap item:ItemMinepick\n");
    const char* stones[] = {"stone_1", "stone_2", "stone_3"};
    for (int tapNo = 0; tapNo < 3; ++tapNo) {
        run("tap CloseupRoom5_2/interaction_btn\n");
        for (int s = 0; s < 3; ++s) {
            // The stones go in order, one per tap. After the first tap (tapNo 0) stone_1 is gone
            // while stone_2 and stone_3 stand; after the third (tapNo 2) none is left. The scene
            // must match the close-up each time.
            EXPECT_EQ(closeup(2).shown(stones[s]), s > tapNo) << "tap " << tapNo + 1 << ", " << stones[s];
            EXPECT_EQ(scene().shown(stones[s]), s > tapNo) << "tap " << tapNo + 1 << ", " << stones[s];
        }
        // The pickaxe survives the first two taps and is used up by the third, the same tap that
        // opens the doorway.
        EXPECT_EQ(Inventory::_instance->hasItem("ItemMinepick"), tapNo < 2);
        EXPECT_EQ(scene().shown("doorOpen"), tapNo == 2);
        EXPECT_EQ(scene().roomState, "play");
    }
    EXPECT_EQ(audio().count("Woodstump") >= 3, true);
    // This tap is made without the pickaxe, which went with the last stone: the open way needs no
    // item.
    run("tap CloseupRoom5_2/interaction_btn\nwait 0.1\n");
    EXPECT_EQ(scene().roomState, "over");
}

TEST_F(Chapter5, BackClosesTheVaseViewBeforeTheCloseup) {
    enterChapter5();
    playUntil("# say: Select the spear in your inventory");
    ASSERT_TRUE(closeup(3).shown("vase_closeup"));
    // Counted from here because the walkthrough may have clicked already; each of the two presses
    // below adds one.
    int clicks = audio().count("Click");
    h->tap("BackButton");
    EXPECT_FALSE(closeup(3).shown("vase_closeup"));
    EXPECT_TRUE(scene().closeupOpen(3)) << "the first back only closes the vase view";
    EXPECT_TRUE(Main::backBtn);
    h->tap("BackButton");
    EXPECT_FALSE(scene().closeupOpen(3));
    EXPECT_FALSE(Main::backBtn);
    EXPECT_EQ(audio().count("Click"), clicks + 2);
}

TEST_F(Chapter5, WrongItemOrNoneDoesNothing) {
    enterChapter5();
    // Stops before the spear is taken and the vase broken, so all three targets are still
    // untouched and the items can be handed out directly.
    playUntil("# say: Tap the spear and the painted vase");
    give("ItemSpear");
    give("ItemLockpick");
    give("ItemCombined");
    // One attempt: the close-up to enter, extra steps to reach the target, the target, the item in
    // hand ("na" for none) and the steps that lead back to the scene.
    struct Case { int closeup; const char* open; const char* target; const char* item; const char* leave; };
    const char* vaseView = "tap CloseupRoom5_3/vase_closeup_btn\n";
    // The vase view takes the first back press for itself, so leaving close-up 3 from there needs
    // two.
    const char* backTwice = "tap BackButton\ntap BackButton\nwait 0.2\n";
    const char* back = "tap BackButton\nwait 0.2\n";
    const Case cases[] = {
        {3, vaseView, "CloseupRoom5_3/vase_closeup/vase_btn", "na", backTwice},
        {3, vaseView, "CloseupRoom5_3/vase_closeup/vase_btn", "ItemLockpick", backTwice},
        {1, "", "CloseupRoom5_1/chest_btn", "na", back},
        {1, "", "CloseupRoom5_1/chest_btn", "ItemSpear", back},
        {2, "", "CloseupRoom5_2/interaction_btn", "na", back},
        {2, "", "CloseupRoom5_2/interaction_btn", "ItemCombined", back},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.target) + " with " + c.item);
        run("tap closeup_btn_" + std::to_string(c.closeup) + "\nwait 0.2\n" + c.open);
        if (std::string(c.item) != "na") run(std::string("tap item:") + c.item + "\n");
        // Guards the attempt itself: a case proves nothing if the wrong item is in hand. For "na"
        // it also shows that the case before it deselected its item.
        ASSERT_TRUE(selectedIs(c.item));
        // The 1.5 s wait gives a delayed reaction time to show before the checks, which look at
        // all three targets and not just the tapped one.
        run(std::string("tap ") + c.target + "\nwait 1.5\n");
        EXPECT_TRUE(closeup(3).shown("vase_closeup/vase_btn"));
        EXPECT_FALSE(closeup(3).shown("vase_closeup/vase_broken"));
        EXPECT_TRUE(scene().shown("vase"));
        EXPECT_EQ(puzzle(), nullptr);
        for (const char* s : {"stone_1", "stone_2", "stone_3"}) EXPECT_TRUE(closeup(2).shown(s));
        EXPECT_EQ(scene().roomState, "play");
        for (const char* item : {"ItemSpear", "ItemLockpick", "ItemCombined"}) EXPECT_TRUE(Inventory::_instance->hasItem(item));
        // A second tap on the selected item drops the selection. Without it the chest's "na" case
        // would start with the lockpick still in hand, which opens the puzzle.
        if (std::string(c.item) != "na") run(std::string("tap item:") + c.item + "\n");  // deselect
        run(c.leave);
        // The next case taps a button in the scene, so a close-up left open would spoil it; hence
        // ASSERT.
        ASSERT_FALSE(scene().closeupOpen(c.closeup));
    }
    EXPECT_EQ(audio().count("VaseBreak"), 0);
    EXPECT_EQ(audio().count("MetalDrop"), 0);
    EXPECT_EQ(audio().count("Woodstump"), 0);
}

TEST_F(Chapter5, SticksToggleAndThePanelOpensTheMomentThePatternStands) {
    enterChapter5();
    playUntil("# say: Tap the slots to set sticks");
    Closeup& panel = closeup(5);
    run("tap CloseupRoom5_5/btn_1\n");
    EXPECT_TRUE(panel.shown("stick_1"));
    run("tap CloseupRoom5_5/btn_1\n");
    EXPECT_FALSE(panel.shown("stick_1")) << "a second tap takes the stick out again";
    EXPECT_EQ(audio().count("Unlock"), 2);
    // Out of order, with a detour through stick 6; judged after every tap.
    for (int b : {8, 6, 2, 6, 7, 3}) {
        // Stick 6 goes in and comes out again, so after the loop 2, 3, 7 and 8 are set. That is
        // one short of the pattern, and the panel must stay shut at each step on the way.
        run("tap CloseupRoom5_5/btn_" + std::to_string(b) + "\n");
        EXPECT_FALSE(panel.shown("hint")) << "after btn_" << b;
    }
    // Completes 2, 3, 5, 7 and 8. The order of the taps does not matter, only which sticks stand.
    run("tap CloseupRoom5_5/btn_5\n");
    EXPECT_TRUE(panel.shown("hint"));
    EXPECT_TRUE(panel.shown("puzzle_open"));
    EXPECT_EQ(audio().count("HeavySlide"), 1);
    // Solved for good: the slots stop responding.
    int unlocks = audio().count("Unlock");
    run("tap CloseupRoom5_5/btn_1\n");
    EXPECT_FALSE(panel.shown("stick_1"));
    EXPECT_EQ(audio().count("Unlock"), unlocks);
    EXPECT_FALSE(scene().shown("tile_elevated")) << "the slab rises 800 ms later";
    // Just over the 800 ms delay, so the raised slab, the scene's solved state and the closed
    // panel can all be checked at once.
    h->wait(0.85);
    EXPECT_TRUE(scene().shown("tile_elevated"));
    EXPECT_TRUE(scene().shown("puzzle1_complete"));
    EXPECT_TRUE(closeup(4).shown("elevated_tile"));
    EXPECT_FALSE(scene().closeupOpen(5)) << "back to the scene";
    EXPECT_FALSE(Main::backBtn);
}

TEST_F(Chapter5, TheSceneReturnsAfterTheStickPanelEvenIfThePlayerHasLeft) {
    enterChapter5();
    playUntil("# say: Tap the slots to set sticks");
    // Solves the panel, then leaves it and opens close-up 1 while the 800 ms return is still
    // pending.
    run("tap CloseupRoom5_5/btn_2\ntap CloseupRoom5_5/btn_3\ntap CloseupRoom5_5/btn_5\n"
        "tap CloseupRoom5_5/btn_7\ntap CloseupRoom5_5/btn_8\n"
        "tap BackButton\ntap closeup_btn_1\nwait 0.2\n");
    ASSERT_TRUE(scene().closeupOpen(1));
    int clicks = audio().count("Click");
    // Together with the 0.2 s at the end of the steps above this makes 0.9 s, past the 800 ms
    // delay.
    h->wait(0.7);
    EXPECT_FALSE(scene().closeupOpen(1)) << "the delayed return closes whatever is open";
    EXPECT_FALSE(Main::backBtn);
    // The delayed return makes the same single click as a back press.
    EXPECT_EQ(audio().count("Click"), clicks + 1);
    // It happens once.
    run("tap closeup_btn_1\nwait 2\n");
    EXPECT_TRUE(scene().closeupOpen(1));
}

TEST_F(Chapter5, TheLockKeepsItsPositionUntilSolvedAndTheLockpickStaysInHand) {
    enterChapter5();
    playUntil("# say: Slide the blocks with your finger");
    UnblockGame* game = puzzle();
    ASSERT_NE(game, nullptr);
    // The block is moved but the lock is not solved, and leaving now must neither use up the
    // lockpick nor reset the board.
    run("drag block_4 to 640,100 steps 8\nwait 0.4\ntap BackButton\nwait 0.2\n");
    EXPECT_FALSE(scene().closeupOpen(1));
    EXPECT_TRUE(Inventory::_instance->hasItem("ItemLockpick"));
    run("tap closeup_btn_1\nwait 0.2\n");
    // Comparing pointers shows that the puzzle was kept and not rebuilt with its blocks back at
    // the start.
    EXPECT_EQ(puzzle(), game) << "the same puzzle, shown again";
    EXPECT_EQ(game->block("block_4").dataObj.x, 5);
    EXPECT_TRUE(game->shownOnStage());
    // Once in total: opening the close-up again does not start the puzzle, or its sound, a second
    // time.
    EXPECT_EQ(audio().count("MetalDrop"), 1);
}

TEST_F(Chapter5, AFullBarLeavesTheShardsWhereTheyLie) {
    enterChapter5();
    // The vase view is still open at this point, so the handle can be tapped there directly. The
    // bar is then filled with ropes until no free slot is reported.
    playUntil("# say: Take the spear handle and the lockpick");
    while (Inventory::findFirstFreeSlot() >= 0) Inventory::addItem("ItemRopeRoom5", 0, 0);
    h->wait(0.7);
    run("tap CloseupRoom5_3/vase_closeup/handle\n");
    EXPECT_TRUE(closeup(3).shown("vase_closeup/handle"));
    EXPECT_TRUE(scene().shown("spear_handle"));
    // Makes room again, so the tap that was refused above now takes the handle, and it disappears
    // from the vase view and the scene together.
    Inventory::_instance->removeItem(5);
    run("tap CloseupRoom5_3/vase_closeup/handle\nwait 0.7\n");
    EXPECT_FALSE(closeup(3).shown("vase_closeup/handle"));
    EXPECT_FALSE(scene().shown("spear_handle"));
    EXPECT_TRUE(Inventory::_instance->hasItem("ItemSpearHandle"));
}

// Looks straight into the baked library without entering the chapter, so a renamed or lost node is
// reported by entry and name instead of surfacing as a failed step in some playthrough. A slash in
// a name reaches into a nested node.
TEST_F(Chapter5, EveryNameTheRulesUseIsInTheLibrary) {
    eng::Library lib(TRAVELUME_DATA_DIR "/library", nullptr);
    const std::pair<const char*, std::vector<const char*>> uses[] = {
        {"Room5", {"closeup_btn_1", "closeup_btn_2", "closeup_btn_3", "closeup_btn_4", "closeup_btn_5", "doorOpen", "stone_1",
                   "stone_2", "stone_3", "vase", "vase_broken", "spear", "spear_handle", "lockpick", "tile_hint",
                   "puzzle1_complete", "tile_elevated", "tile_hole", "pick_blade", "chest_open"}},
        {"CloseupRoom5_1", {"chest_btn", "chest_open", "rope"}},
        {"CloseupRoom5_2", {"interaction_btn", "stone_1", "stone_2", "stone_3"}},
        {"CloseupRoom5_3", {"spear", "vase", "vase_broken", "lockpick", "spear_handle", "vase_closeup_btn", "vase_closeup",
                            "vase_closeup/vase_btn", "vase_closeup/vase_broken", "vase_closeup/lockpick", "vase_closeup/handle"}},
        {"CloseupRoom5_4", {"elevated_tile", "hole", "mine_blade"}},
        {"CloseupRoom5_5", {"btn_1", "btn_8", "stick_1", "stick_8", "hint", "puzzle_open"}},
    };
    for (auto& [entry, names] : uses) {
        auto n = lib.create(entry);
        for (const char* name : names) EXPECT_NE(n->findChild(name), nullptr) << entry << " lacks " << name;
    }
    // Entries that are not scenes or close-ups: the puzzle with its pieces, and the inventory
    // items. Only their presence is checked.
    for (const char* entry : {"UnblockGame", "block_h_2", "block_h_3", "block_v_2", "DynamiteBlock_v", "Dot", "ItemSpear",
                              "ItemSpearHandle", "ItemLockpick", "ItemMineblade", "ItemCombined", "ItemRopeRoom5", "ItemMinepick"})
        EXPECT_TRUE(lib.has(entry)) << entry;
}
