// The rules of scenes, close-ups, the inventory and the narrator, on chapter 1's real scene.
#include <gtest/gtest.h>


#include "app/GameReplay.h"
#include "play/Game.h"
#include "play/Inventory.h"
#include "play/Room.h"
#include "play/RoomTable.h"
#include "support/ChapterFixture.h"
#include "ui/IntroScreen.h"
#include "ui/Menus.h"

using namespace travelume;

namespace {

// Puts a running game into a chapter, then checks how presses, pickups and exits change the scene,
// the bar, the narrator and the stored record. Tests go through enter(), and many then wait for
// the entry, hide the narrator and set interactionAvailable by hand so that openers react at once.
// Tests of tutorial stages replay the walkthrough up to a marker line instead, which leaves the
// game just before the step under test. Much of the state is reached through statics such as
// Game::_instance, Inventory::items and Main::backBtn, so enter() has to come before any use of
// them.
class Framework : public testing_support::ChapterFixture<1> {
protected:
    // Enters chapter n with whatever record is stored.
    void enter(int n) {
        // A test that needs earlier progress calls storeRecord before enter(), because the game is
        // started here.
        startGame();
        main->gotoGame();
        main->game->gotoRoom(n);
        h->frames(1);
    }
    // Needs a started game; the reference cast throws std::bad_cast if the intro is of another
    // type.
    IntroScreen& narrator() { return dynamic_cast<IntroScreen&>(*Game::_instance->intro); }
    // Runs chapter 1's walkthrough up to (not including) the first line holding `marker`.
    void playChapter1Until(const std::string& marker) { play(walkthroughUntil(marker), "chapter1"); }
    // The loop ends because addItem takes its slot at once, with no frame run in between; a slot
    // filled only on landing would keep it going forever.
    void fillInventory(const std::string& with = "ItemKeyRoom1") {
        while (Inventory::findFirstFreeSlot() >= 0) Inventory::addItem(with, 0, 0);
        // Lets the flights end, since an item gets its press handler only on landing.
        h->wait(0.7);
    }
};

}  // namespace

// Openers and scene calls count differently: closeup_btn_2 belongs to closeups[1], which
// closeupOpen(2) reports on.
TEST_F(Framework, OpenersWaitUntilTheSceneIsInteractive) {
    enter(1);
    h->wait(0.9);
    h->tapAt(scene().child("closeup_btn_2").visibleBounds().centre());
    EXPECT_EQ(scene().closeups[1]->parent(), nullptr) << "not interactive yet: nothing opens";
    EXPECT_FALSE(Main::backBtn);
    // Sets the flag by hand so that the same opener, dead a moment ago, now works.
    scene().interactionAvailable = true;
    narrator().hide();
    h->press("closeup_btn_2");
    EXPECT_TRUE(scene().closeupOpen(2));
    ASSERT_TRUE(Main::backBtn);
    EXPECT_EQ(Main::backBtn->position(), (eng::Point{48, 507}));
    EXPECT_EQ(main->children().back(), Main::backBtn) << "above every screen";
}

// openCloseup and switchToCloseup take an index from 0, while closeup and closeupOpen count from
// 1. Index 0 and then index 2 therefore stack close-up 3 over close-up 1.
TEST_F(Framework, OneBackPressClosesStackedCloseupsAndTheyKeepTheirState) {
    enter(1);
    h->wait(0.9);
    narrator().hide();
    scene().interactionAvailable = true;
    scene().openCloseup(0);
    scene().closeup(1).hide("hammer");
    scene().switchToCloseup(2, false);
    EXPECT_TRUE(scene().closeupOpen(1)) << "back=false leaves the first underneath";
    EXPECT_TRUE(scene().closeupOpen(3));
    h->tap("BackButton");
    EXPECT_FALSE(scene().closeupOpen(1));
    EXPECT_FALSE(scene().closeupOpen(3));
    EXPECT_FALSE(Main::backBtn);
    scene().openCloseup(0);
    EXPECT_FALSE(scene().closeup(1).shown("hammer")) << "reopened as it was left";
}

// A refused pickup must change nothing: the hammer stays visible in the close-up and in the scene,
// and no sound is played. Otherwise the player could lose an item that never reached the bar.
TEST_F(Framework, PickupRefusedWhileTheBarIsFullAndTakenOnceASlotIsFree) {
    enter(1);
    h->wait(0.9);
    narrator().hide();
    scene().interactionAvailable = true;
    fillInventory();
    scene().openCloseup(0);
    // Taken as a baseline after the bar was filled, so sounds from filling it don't count.
    int collects = audio().count("Collect");
    h->tap("CloseupRoom1_1/hammer");
    EXPECT_TRUE(scene().closeup(1).shown("hammer")) << "the hammer stays where it lies";
    EXPECT_TRUE(scene().shown("hammer"));
    EXPECT_EQ(audio().count("Collect"), collects);
    // Frees index 2 in the middle of the bar; the hammer must land in exactly that gap.
    Inventory::_instance->removeItem(2);
    h->tap("CloseupRoom1_1/hammer");
    EXPECT_FALSE(scene().closeup(1).shown("hammer"));
    EXPECT_FALSE(scene().shown("hammer"));
    h->wait(0.7);
    ASSERT_TRUE(Inventory::items[2]);
    EXPECT_EQ(Inventory::items[2]->type, "ItemHammerRoom1");
    // addItem keeps its own rule for callers that made room: with six held it only sounds.
    fillInventory();
    // The hammer already closed the gap, so the bar is full and this call must not free or add a
    // slot.
    Inventory::addItem("ItemHammerRoom1", 0, 0);
    EXPECT_EQ(Inventory::findFirstFreeSlot(), -1);
}

TEST_F(Framework, CombiningWorksInEitherOrderAndTheResultFliesToTheFirstFreeSlot) {
    for (bool segment1First : {true, false}) {
        // Both orders share one fixture object, so the game is rebuilt by hand to keep the first
        // round's items out of the second.
        TearDown();
        SetUp();
        enter(1);
        h->wait(0.9);
        narrator().hide();
        // The hammer holds slot 0 only to push the segments into slots 1 and 2. Once it is
        // removed, the first free slot differs from both segments' slots, which shows where the
        // result really goes.
        Inventory::addItem("ItemHammerRoom1", 320, 260);
        Inventory::addItem("ItemKeySegment1", 320, 260);
        Inventory::addItem("ItemKeySegment2", 320, 260);
        h->wait(0.7);
        Inventory::_instance->removeItem(0);
        const char* first = segment1First ? "ItemKeySegment1" : "ItemKeySegment2";
        const char* second = segment1First ? "ItemKeySegment2" : "ItemKeySegment1";
        // Looks the item up by type because its slot depends on what was added before; FAIL leaves
        // only this lambda.
        auto tapItem = [&](const std::string& type) {
            for (auto& i : Inventory::items)
                if (i && i->type == type) return h->tap(*i);
            FAIL() << type << " is not held";
        };
        tapItem(first);
        EXPECT_EQ(Inventory::getSelectedType(), first);
        tapItem(second);
        EXPECT_EQ(Inventory::getSelectedType(), "na") << "the result is not selected";
        EXPECT_FALSE(Inventory::_instance->hasItem("ItemKeySegment1"));
        EXPECT_FALSE(Inventory::_instance->hasItem("ItemKeySegment2"));
        ASSERT_TRUE(Inventory::items[0]);
        EXPECT_EQ(Inventory::items[0]->type, "ItemKeyRoom1");
        // It starts at the slot of the item pressed last, and has no press handler in flight.
        EXPECT_FALSE(Inventory::items[0]->hasHandler(eng::EventType::Press));
        // The result owns slot 0 from the moment of combining, but can be pressed only after its
        // flight.
        h->wait(0.7);
        EXPECT_TRUE(Inventory::items[0]->hasHandler(eng::EventType::Press));
    }
}

TEST_F(Framework, PressingTheSelectedItemDeselectsIt) {
    enter(1);
    h->wait(0.9);
    narrator().hide();
    Inventory::addItem("ItemHammerRoom1", 0, 0);
    h->wait(0.7);
    std::vector<std::string> notices;
    // Registered after the hammer has landed, so the list holds no notice of its being added.
    Inventory::_instance->listeners.push_back([&](const InventoryEvent& e) { notices.push_back(e.type + ":" + e.data.itemId); });
    h->tap(*Inventory::items[0]);
    // bg1 marks the slot of items[0]: slot pictures count from 1, items from 0.
    EXPECT_TRUE(Inventory::_instance->child("bg1").visible());
    h->tap(*Inventory::items[0]);
    EXPECT_FALSE(Inventory::_instance->child("bg1").visible());
    EXPECT_EQ(notices, (std::vector<std::string>{"itemSelected:ItemHammerRoom1", "itemDeselected:ItemHammerRoom1"}));
    EXPECT_EQ(Inventory::getSelectedType(), "na");
}

// Taking segment 2 normally leads from stage 7 to 8, which asks for segment 1. With that one
// already held, stage 8 would ask for something done, so the narrator goes straight to 9.
TEST_F(Framework, TakingSegmentTwoWhileHoldingSegmentOneSkipsToTheCombinationPrompt) {
    enter(1);
    playChapter1Until("tap CloseupRoom1_3/btn at 370,280");
    EXPECT_EQ(narrator().tutorialStage, 7);
    Inventory::addItem("ItemKeySegment1", 0, 0);
    h->wait(0.7);
    // Performs the marker line's own tap, which the replay stopped short of.
    h->tapAt({370, 280});
    EXPECT_EQ(narrator().tutorialStage, 9);
    EXPECT_NE(narrator().child("introText/text1").text().find("combine two items"), std::string::npos);
}

// The replay stops with segment 2 selected and segment 1 about to be pressed. Pressing segment 2
// again undoes the selection, so both counters step back, from stage 10 to 9 and to 8 actions
// done.
TEST_F(Framework, DeselectingAKeySegmentInStageNineOrTenReturnsToTheCombinationPrompt) {
    enter(1);
    playChapter1Until("tap item:ItemKeySegment1");
    EXPECT_EQ(narrator().tutorialStage, 10);
    for (auto& i : Inventory::items)
        if (i && i->type == "ItemKeySegment2") h->tap(*i);
    EXPECT_EQ(Inventory::getSelectedType(), "na");
    EXPECT_EQ(narrator().tutorialStage, 9);
    EXPECT_EQ(narrator().actionsDone, 8);
}

TEST_F(Framework, HelpAndOptionsAreIgnoredWhileTheNarratorShows) {
    enter(1);
    h->wait(1.2);
    ASSERT_TRUE(narrator().visible());
    auto& bar = *Inventory::_instance;
    eng::Event tap{eng::EventType::Tap, {}, nullptr, nullptr};
    // Dispatched straight to the buttons instead of through hit-testing, so it is their handlers
    // that must ignore the tap, not a screen lying above them.
    bar.child("help").dispatch(tap);
    bar.child("options").dispatch(tap);
    EXPECT_FALSE(main->options->visible()) << "in chapter 1 options wait for the narrator to fade";
    EXPECT_EQ(narrator().child("introText/text1").text().find("Stuck?"), std::string::npos);
}

TEST_F(Framework, RoomReadyRemovesTheBackButtonEvenWhenGoBackClosedOnlyANestedView) {
    enter(1);
    h->wait(0.9);
    narrator().hide();
    scene().interactionAvailable = true;
    scene().openCloseup(3);
    // Opens a view inside close-up 4, so that a single back step would close only that view and
    // leave the close-up open.
    scene().closeup(4).show({"keyhole_closeup", "btn_key_hole"});
    scene().roomReady(true);
    EXPECT_FALSE(Main::backBtn) << "no back button may outlive the chapter";
    EXPECT_EQ(scene().roomState, "over");
}

TEST_F(Framework, RoomReadyWithoutLeavingKeepsTheCloseupInTheExitPicture) {
    enter(1);
    h->wait(0.9);
    narrator().hide();
    scene().openCloseup(3);
    Room* r = &scene();
    // With false the close-up stays open while the picture is taken, yet the back button must
    // already be gone.
    r->roomReady(false);
    EXPECT_TRUE(r->closeupOpen(4)) << "the close-up was not closed before the picture was taken";
    EXPECT_FALSE(Main::backBtn);
    ASSERT_TRUE(r->transitionPicture);
    EXPECT_EQ(r->children().back(), r->transitionPicture);
    EXPECT_EQ(audio().count("Success"), 1);
    EXPECT_EQ(main->gameInfo["curChapter"], 1) << "chapter 1 was the frontier";
    // During the exit transition nothing in the scene reacts to presses.
    EXPECT_FALSE(r->child("door_open").hasHandler(eng::EventType::Press));
}

TEST_F(Framework, ReplayingAnEarlierChapterLeavesTheRecordAlone) {
    // With chapter 3 recorded, finishing chapter 1 must neither lower the value nor write the
    // record; the log check catches a write that stores the same number.
    storeRecord({{"curChapter", 3}});
    enter(1);
    h->wait(0.9);
    scene().roomReady();
    h->wait(1.0);
    EXPECT_EQ(main->gameInfo["curChapter"], 3);
    EXPECT_FALSE(logged("Saving data!"));
}

TEST_F(Framework, LeavingThroughTheScenesOpenDoor) {
    enter(1);
    // One walkthrough line becomes three commands: leave the door close-up, wait, then press the
    // open door in the scene itself. All other lines pass through unchanged.
    play(walkthroughText([](const std::string& line) {
             return line == "tap CloseupRoom1_4/door_opened" ? "tap BackButton\nwait 0.2\ntap door_open" : line;
         }),
         "door_open");
    EXPECT_EQ(recordOnDisk()["curChapter"], 1);
}

namespace {
// A bare chapter 5 for the narrator's rate prompt, standing in for the real one in this test.
class StubRoom5 : public Room {
public:
    // Chapter number 5 with no close-ups, drawn with chapter 1's art.
    StubRoom5() : Room(5, 0, {}, "Room1") {}
    void init() override {
        Room::init();
        showMe();
    }
};
}  // namespace

TEST_F(Framework, TheRatePromptFollowsChapterFivesStartTextOncePerEntry) {
    // The table outlives this test, so the factory it returns is kept and put back at the end.
    auto previous = RoomTable::replaceRoom(5, [] { return std::shared_ptr<Room>(eng::make<StubRoom5>()); });
    storeRecord({{"curChapter", 4}});
    for (int entry = 0; entry < 2; ++entry) {
        // The second entry runs in the same game, which shows that the prompt comes again per
        // entry and not once per start.
        if (entry == 0) startGame();
        main->gotoGame();
        main->game->gotoRoom(5);
        h->wait(1.2);
        ASSERT_TRUE(narrator().visible());
        h->tap("IntroScreen");
        h->wait(1.1);
        EXPECT_TRUE(narrator().child("rateBtn").visible()) << "entry " << entry;
        EXPECT_EQ(narrator().child("introText/text1").text(), narrator().likeText);
        h->tap("IntroScreen/closeBtn");
        // Waits longer than the 1.1 seconds the prompt took to appear, so a second showing would
        // be caught.
        h->wait(2.5);
        EXPECT_FALSE(narrator().visible()) << "closing the prompt does not bring it back";
    }
    RoomTable::replaceRoom(5, previous);
}
