// Chapter 2, Empire State Building, played through real hit-testing on the baked art: the
// walkthrough to the stairway door, the other ways out, and the rules a walkthrough does not
// reach (wrong items, steps out of order, back presses, a full inventory bar).
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "app/GameReplay.h"
#include "play/Game.h"
#include "play/Inventory.h"
#include "play/Room.h"
#include "support/ChapterFixture.h"

using namespace travelume;

namespace {

// The two string literals are joined at compile time, so TRAVELUME_SOURCE_DIR has to expand to a
// quoted string.
const char* const kWalkthrough = TRAVELUME_SOURCE_DIR "/rooms/room2/walkthrough.txt";

// Tests here tap the real nodes through h and then compare the scene, the close-up and the sound
// counts. Sound counts add up over a whole test, so a check of "still 1" also shows that a
// repeated tap did nothing.
class Chapter2 : public testing_support::ChapterFixture<2> {
protected:

    // Fills the free slots, the last one with `last` so that using it frees exactly one slot.
    void fillBar(const std::string& last = "ItemStickRoom2") {
        // Stops when the first free slot is the last one, which is kept for `last`. The test for
        // >= 0 ends the loop on a full bar as well, where findFirstFreeSlot() gives -1.
        while (Inventory::findFirstFreeSlot() >= 0 && Inventory::findFirstFreeSlot() < Inventory::kSlots - 1)
            Inventory::addItem("ItemKnifeRoom2", 425, 270);
        Inventory::addItem(last, 425, 270);
        h->wait(0.7);
        // A failed ASSERT leaves only this helper and not the test that called it, so the calling
        // test carries on and may report further failures.
        ASSERT_EQ(Inventory::findFirstFreeSlot(), -1);
    }
    bool held(const std::string& type) { return Inventory::_instance->hasItem(type); }
    int heard(const std::string& sound) { return audio().count(sound); }
};

}  // namespace

TEST_F(Chapter2, WalkthroughLeavesByTheStairwayDoor) {
    enterChapter();
    auto r = eng::Replay::load(kWalkthrough);
    // The game's own checks have to be added before the run, because the script's "expect" lines
    // depend on them.
    addGameChecks(r);
    r.runHeadless(h->engine());
    // Failures are collected during the run rather than thrown, so this check is what makes a
    // failed step fail the test.
    EXPECT_TRUE(r.failures().empty()) << r.summary();
    EXPECT_EQ(heard("Success"), 1) << "the exit sequence runs once";
    EXPECT_EQ(main->gameInfo["curChapter"], 2);
    auto disk = recordOnDisk();
    ASSERT_TRUE(disk.is_object()) << "the record must be on disk after the frontier chapter";
    EXPECT_EQ(disk["curChapter"], 2);
    // Chapter 3 is handed over: its scene, or (until it is built) the carousel.
    bool nextScene = Game::_instance && Game::_instance->currentRoom == 3;
    // Landing on the carousel counts only together with the log line, so that a handover that
    // fails for some other reason does not pass.
    bool carousel = screenInFront() == "ChapterMenu" && logged("Chapter 3 is not built yet");
    EXPECT_TRUE(nextScene || carousel) << screenInFront();
}

// Once the door is open, the scene's open door and the panel's opener lead out too.
struct WayOut {
    // Becomes the ending of the test's name, so it may hold only letters, digits and underscores
    // and must differ between entries.
    const char* name;
    // One script line, without its line break, which the test adds.
    const char* step;
};

// GoogleTest finds this by argument lookup, so it must stay in WayOut's namespace. Without it, a
// failing case would print the struct's raw bytes instead of its name.
void PrintTo(const WayOut& w, std::ostream* os) { *os << w.name; }

class Chapter2WaysOut : public Chapter2, public testing::WithParamInterface<WayOut> {};

TEST_P(Chapter2WaysOut, LeadsOutOnceTheDoorIsOpen) {
    enterChapter();
    // Plays up to the line containing this text, which leaves the door open and the player still
    // inside the chapter.
    play(walkthroughUntil("walk through it"));
    ASSERT_TRUE(scene().shown("doorOpen"));
    play("tap BackButton\n");
    // The reference is taken before the step that ends the chapter and read only before the 1.2
    // second wait below. After the handover, scene() may no longer mean this room.
    Room& room = scene();
    play(std::string(GetParam().step) + "\n");
    EXPECT_EQ(room.roomState, "over");
    EXPECT_FALSE(room.closeupOpen(4)) << "the exit closes the close-up the press opened";
    EXPECT_FALSE(Main::backBtn);
    EXPECT_EQ(heard("Success"), 1);
    play("wait 1.2\nexpect record curChapter 2\n");
    EXPECT_EQ(recordOnDisk()["curChapter"], 2);
}

// The second entry taps at a given point because the press has to land on the panel's opener,
// which at this stage leads out instead of just opening close-up 4.
INSTANTIATE_TEST_SUITE_P(Exits, Chapter2WaysOut,
                         testing::Values(WayOut{"SceneDoor", "tap doorOpen"},
                                         WayOut{"PanelOpener", "tap closeup_btn_4 at 630,274"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Chapter2, TheDoorStaysShutUntilTheDeviceRuns) {
    enterAndLook();
    h->tap("closeup_btn_4");
    EXPECT_TRUE(scene().closeupOpen(4));
    EXPECT_EQ(scene().roomState, "play") << "the panel's opener only opens the close-up while the door is shut";
}

TEST_F(Chapter2, TheBagWaitsForTheWedgeAndBackClosesTheBagViewFirst) {
    enterAndLook();
    Closeup& lift = cu(1);
    h->tap("closeup_btn_1");
    h->tap("CloseupRoom2_1/btn_bag");
    // The order is fixed: the stick must hold the doors before the bag can be reached. The same
    // tap is repeated further down, after the stick is in, and then it works.
    EXPECT_FALSE(lift.shown("bag_background")) << "the doors would slam on the arm: no bag yet";

    h->tap("CloseupRoom2_1/vertical_stick");
    EXPECT_TRUE(scene().shown("wooden_stick_hidden"));
    h->wait(0.7);
    h->tap("CloseupRoom2_1/btn_hole");
    // The stick is in the bar by now but not selected, and holding an item is not enough to use
    // it.
    EXPECT_FALSE(lift.shown("horizontal_stick")) << "nothing selected: nothing happens";
    select("ItemStickRoom2");
    h->tap("CloseupRoom2_1/btn_hole");
    EXPECT_TRUE(lift.shown("horizontal_stick"));
    EXPECT_TRUE(scene().shown("stick_in_hole"));
    EXPECT_FALSE(held("ItemStickRoom2"));
    EXPECT_EQ(heard("Woodstump"), 1);

    h->tap("CloseupRoom2_1/btn_bag");
    EXPECT_TRUE(lift.shown("bag_background"));
    EXPECT_TRUE(lift.shown("btn_bag_interaction"));
    EXPECT_FALSE(lift.shown("bag_device"));
    h->tap("BackButton");
    // All four nodes belong to the bag view, and a single back press has to hide every one of them
    // while the close-up below stays open.
    for (const char* n : {"bag_background", "bag_device", "bag_open", "btn_bag_interaction"}) EXPECT_FALSE(lift.shown(n)) << n;
    EXPECT_TRUE(scene().closeupOpen(1)) << "one back press closes only the bag view";
    // The back button must remain, because close-up 1 is still open and needs it.
    EXPECT_TRUE(Main::backBtn);

    h->tap("CloseupRoom2_1/btn_bag");
    h->tap("CloseupRoom2_1/btn_bag_interaction");
    EXPECT_TRUE(lift.shown("bag_device"));
    EXPECT_TRUE(lift.shown("hack_device"));
    EXPECT_TRUE(scene().shown("bag_open"));
    EXPECT_EQ(heard("TapingWires"), 1);
    h->tap("BackButton");
    h->tap("CloseupRoom2_1/btn_bag");
    // Closing the view hides the device but does not undo the opening, so coming back shows the
    // open bag with the device in it.
    EXPECT_TRUE(lift.shown("bag_device")) << "the bag view shows the bag as it was left";
    // Picking up the stick has already made this sound, so the device is checked against the count
    // at this point.
    int collected = heard("Collect");
    h->tap("CloseupRoom2_1/btn_bag_interaction");
    EXPECT_TRUE(held("ItemHackDevice"));
    EXPECT_EQ(heard("Collect"), collected + 1);
    EXPECT_FALSE(lift.shown("bag_device"));
    EXPECT_FALSE(lift.shown("hack_device"));
    EXPECT_TRUE(lift.shown("bag_open"));
    EXPECT_TRUE(lift.shown("open_bag"));
    EXPECT_FALSE(lift.shown("btn_bag_interaction"));

    // The device is there only once.
    h->tap("BackButton");
    h->tap("CloseupRoom2_1/btn_bag");
    EXPECT_TRUE(lift.shown("bag_open"));
    h->tap("CloseupRoom2_1/btn_bag_interaction");
    // Tapping the emptied bag must neither give a second device nor play the opening sound again.
    EXPECT_EQ(heard("Collect"), collected + 1);
    EXPECT_EQ(heard("TapingWires"), 1);
    EXPECT_FALSE(lift.shown("bag_device"));

    // One press for the bag view and one for the close-up; only after the second does the back
    // button go away.
    h->tap("BackButton");
    h->tap("BackButton");
    EXPECT_FALSE(scene().closeupOpen(1));
    EXPECT_FALSE(Main::backBtn);
}

TEST_F(Chapter2, TheCleanerNeedsItsPlugAndRattlesASecondAfterThePush) {
    enterAndLook();
    Closeup& corner = cu(3);
    h->tap("closeup_btn_3");
    h->tap("CloseupRoom2_3/btn_vc_interaction");
    EXPECT_FALSE(corner.shown("vc_moved")) << "unplugged, it does not move";
    // The cleaner's sound is the sign that it reacted: none while unplugged, one when the plug
    // goes in, and a second when it is pushed.
    EXPECT_EQ(heard("VCOn"), 0);

    h->tap("CloseupRoom2_3/btn_plug_in");
    EXPECT_TRUE(corner.shown("plug_in"));
    EXPECT_TRUE(corner.shown("vc_on_btn"));
    EXPECT_TRUE(scene().shown("vc_on"));
    EXPECT_FALSE(scene().shown("vc_off"));
    EXPECT_EQ(scene().node("vc_on").position(), (eng::Point{208, 426}));
    EXPECT_EQ(heard("VCOn"), 1);

    h->tap("CloseupRoom2_3/btn_vc_interaction");
    EXPECT_TRUE(corner.shown("vc_moved"));
    EXPECT_TRUE(scene().shown("vc_moved"));
    // The push moves the scene's picture from (208, 426) to (206, 428), two units left and two
    // down, in step with the change in the close-up.
    EXPECT_EQ(scene().node("vc_on").position(), (eng::Point{206, 428}));
    EXPECT_FALSE(corner.shown("vc_off_btn"));
    EXPECT_EQ(corner.node("vc_on_btn").x(), 340);
    EXPECT_EQ(corner.node("open_vc_btn").x(), 410);
    EXPECT_TRUE(corner.shown("spike_in_vc"));
    EXPECT_EQ(heard("VCOn"), 2);
    // The two waits sit on either side of the one second delay: silence at 0.9 s, and the drop
    // heard by 1.1 s. Changing the delay means changing both.
    h->wait(0.9);
    EXPECT_EQ(heard("MetalDrop"), 0);
    h->wait(0.2);
    EXPECT_EQ(heard("MetalDrop"), 1) << "the spike drops into the filter a second after the push";

    h->tap("CloseupRoom2_3/btn_vc_interaction");
    EXPECT_TRUE(corner.shown("filter_open"));
    EXPECT_TRUE(corner.shown("spike_in_filter"));
    EXPECT_EQ(heard("DoorCreak"), 1);

    // A full bar refuses the spike; it stays in the filter for later.
    fillBar();
    h->tap("CloseupRoom2_3/btn_vc_interaction");
    EXPECT_TRUE(corner.shown("spike_in_filter"));
    EXPECT_FALSE(held("ItemScrewSpike"));
    // fillBar() put just one stick in the bar, so removing it frees exactly one slot, enough for
    // the spike.
    Inventory::_instance->removeItemOfType("ItemStickRoom2");
    h->tap("CloseupRoom2_3/btn_vc_interaction");
    EXPECT_FALSE(corner.shown("spike_in_filter"));
    EXPECT_TRUE(held("ItemScrewSpike"));
    int collected = heard("Collect");
    h->tap("CloseupRoom2_3/btn_vc_interaction");
    EXPECT_EQ(heard("Collect"), collected) << "the spike is there only once";
}

TEST_F(Chapter2, TheTowelHidesTheFindsButGivesNothing) {
    enterAndLook();
    Closeup& table = cu(2);
    h->tap("closeup_btn_2");
    // The towel lies over the knife: a touch there takes the towel.
    h->tapAt(table.node("knife").visibleBounds().centre());
    EXPECT_FALSE(table.shown("towel"));
    EXPECT_FALSE(scene().shown("towel"));
    EXPECT_TRUE(table.shown("knife"));
    EXPECT_EQ(heard("Collect"), 1);
    // Slot 0 is still free, so the bar is empty: the towel plays the pick-up sound without handing
    // over anything.
    EXPECT_EQ(Inventory::findFirstFreeSlot(), 0) << "clearing the towel adds no item";

    h->tap("CloseupRoom2_2/knife");
    EXPECT_TRUE(held("ItemKnifeRoom2"));
    EXPECT_FALSE(scene().shown("knife"));
    fillBar();
    h->tap("CloseupRoom2_2/screw_handle");
    // A refused item must stay both in the close-up and in the scene, or the player would lose it
    // for good.
    EXPECT_TRUE(table.shown("screw_handle")) << "a full bar leaves the handle on the table";
    EXPECT_TRUE(scene().shown("screw_handle"));
    EXPECT_FALSE(held("ItemScrewHandle"));
}

TEST_F(Chapter2, ThePanelOpensOnlyInItsOrder) {
    enterAndLook();
    // The three tools are handed over directly, so this test does not depend on the puzzles that
    // normally yield them.
    give("ItemScrewDriverRoom2");
    give("ItemKnifeRoom2");
    give("ItemHackDevice");
    Closeup& door = cu(4);
    h->tap("closeup_btn_4");

    select("ItemKnifeRoom2");
    h->tap("CloseupRoom2_4/btn_screw_1");
    EXPECT_TRUE(door.shown("screw_1")) << "a knife does not turn a screw";
    EXPECT_EQ(heard("MetalRotate"), 0);

    select("ItemScrewDriverRoom2");
    h->tap("CloseupRoom2_4/btn_screw_1");
    EXPECT_FALSE(door.shown("screw_1"));
    EXPECT_FALSE(door.shown("btn_screw_1"));
    EXPECT_EQ(heard("MetalRotate"), 1);
    EXPECT_FALSE(door.shown("lid_open"));
    // The screwdriver is used up by the last screw, not by the first; losing it earlier would
    // leave the panel shut with no way on.
    EXPECT_TRUE(held("ItemScrewDriverRoom2")) << "the screwdriver stays until the second screw is out";
    h->tap("CloseupRoom2_4/btn_screw_2");
    EXPECT_TRUE(door.shown("lid_open"));
    EXPECT_TRUE(door.shown("btn_panel_interaction"));
    EXPECT_TRUE(scene().shown("panel_open"));
    EXPECT_FALSE(held("ItemScrewDriverRoom2"));
    EXPECT_EQ(heard("MetalDrop"), 1);

    // Tries the device one step too early. It must be refused without being used up, since it is
    // needed again after the wires are cut.
    select("ItemHackDevice");
    h->tap("CloseupRoom2_4/btn_panel_interaction");
    EXPECT_FALSE(door.shown("hack_closed")) << "the wires still cover the port";
    EXPECT_TRUE(held("ItemHackDevice"));

    select("ItemKnifeRoom2");
    h->tap("CloseupRoom2_4/btn_panel_interaction");
    EXPECT_TRUE(door.shown("wires_cut"));
    EXPECT_FALSE(held("ItemKnifeRoom2"));
    EXPECT_EQ(heard("Rope"), 1);
    // The first knife went when it cut the wires, so another is given to show that a second cut
    // does nothing and does not take the item.
    give("ItemKnifeRoom2");
    select("ItemKnifeRoom2");
    h->tap("CloseupRoom2_4/btn_panel_interaction");
    EXPECT_TRUE(held("ItemKnifeRoom2")) << "the wires are cut already";
    EXPECT_EQ(heard("Rope"), 1);

    select("ItemHackDevice");
    h->tap("CloseupRoom2_4/btn_panel_interaction");
    EXPECT_TRUE(door.shown("hack_closed"));
    EXPECT_TRUE(scene().shown("hack_device"));
    EXPECT_FALSE(door.shown("btn_panel_interaction"));
    EXPECT_FALSE(held("ItemHackDevice"));
    // The sound is shared between two actions: 1 + 1 for the screws and 1 for fitting the device
    // makes 3.
    EXPECT_EQ(heard("MetalRotate"), 3) << "two screws, then the device";

    EXPECT_FALSE(scene().shown("doorOpen"));
    h->tap("CloseupRoom2_4/hack_closed");
    EXPECT_FALSE(door.shown("hack_closed"));
    EXPECT_TRUE(door.shown("hack_open"));
    EXPECT_TRUE(door.shown("door_open"));
    EXPECT_TRUE(scene().shown("doorOpen"));
    EXPECT_EQ(heard("CompressedAir"), 1);
    // Opening the door and leaving are separate steps, so the player can still look round the room
    // with the door open.
    EXPECT_EQ(scene().roomState, "play") << "the chapter ends only when the player walks through";
}
