// The chapter toolkit on a probe chapter drawn with chapter 1's pictures: close-up life cycle,
// work that belongs to a view, the back step, and the verbs rules are written with.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "play/Game.h"
#include "play/Inventory.h"
#include "play/Room.h"
#include "play/RoomTable.h"
#include "support/ChapterFixture.h"
#include "ui/IntroScreen.h"

using namespace travelume;

namespace {

// Registers a probe scene and four probe close-ups in the shared RoomTable as chapter 19, enters
// that chapter and exercises the toolkit on it. The close-ups report opening and closing through
// the global events list, which the life cycle test compares in order. SetUp must swap the
// factories before the game enters the room, and TearDown puts the earlier ones back, because the
// table is shared with other tests. Scene calls that open a close-up take an index from 0, while
// closeup and closeupOpen count from 1.
constexpr int kProbeChapter = 19;
// Global because the factories build the close-ups without any link to the fixture.
std::vector<std::string> events;

class ProbeRoom : public Room {
public:
    // Four close-ups and an empty list of clickables: the openers have to follow from the number
    // alone.
    ProbeRoom() : Room(kProbeChapter, 4, {}, "Room1") {}
};

// Close-up n shows chapter 1's close-up n and writes its life cycle into `events`.
template <int N>
class ProbeCloseup : public CloseupOf<ProbeRoom> {
public:
    // Names chapter 1's art, whereas the table entry that builds it is named after chapter 19.
    ProbeCloseup() : CloseupOf("CloseupRoom1_" + std::to_string(N)) {}
    void opened() override { events.push_back("opened " + std::to_string(N)); }
    void closed() override { events.push_back("closed " + std::to_string(N)); }
};

// A close-up that belongs to another scene class.
struct OtherRoom : Room {
    // Derives from Room but not from ProbeRoom, so a probe close-up placed in it has the wrong
    // scene class.
    OtherRoom() : Room(kProbeChapter, 0, {}, "Room1") {}
};

class Toolkit : public testing_support::ChapterFixture<1> {
protected:
    // The record is set to 18, one below the probe chapter, before the game starts. Hiding the
    // narrator and setting interactionAvailable then makes the openers usable without playing the
    // introduction.
    void SetUp() override {
        ChapterFixture::SetUp();
        previousRoom_ = RoomTable::replaceRoom(kProbeChapter, [] { return std::shared_ptr<Room>(eng::make<ProbeRoom>()); });
        swap(1, &RoomTable::make<ProbeCloseup<1>>);
        swap(2, &RoomTable::make<ProbeCloseup<2>>);
        swap(3, &RoomTable::make<ProbeCloseup<3>>);
        swap(4, &RoomTable::make<ProbeCloseup<4>>);
        storeRecord({{"curChapter", kProbeChapter - 1}});
        startGame();
        main->gotoGame();
        main->game->gotoRoom(kProbeChapter);
        h->wait(1.2);
        Game::_instance->intro->view().hide();
        scene().interactionAvailable = true;
        events.clear();  // the scene an earlier test left behind may just have been closed
    }
    void TearDown() override {
        RoomTable::replaceRoom(kProbeChapter, previousRoom_);
        // Goes by the saved names, so each close-up gets back the factory that swap() took out.
        for (auto& [name, f] : previousCloseups_) RoomTable::replaceCloseup(name, f);
        ChapterFixture::TearDown();
    }
    // For n = 1 the entry is CloseupRoom19_1. Storing the returned factory with its name is what
    // lets TearDown undo the swap.
    void swap(int n, RoomTable::CloseupFactory f) {
        std::string name = "CloseupRoom" + std::to_string(kProbeChapter) + "_" + std::to_string(n);
        previousCloseups_.emplace_back(name, RoomTable::replaceCloseup(name, std::move(f)));
    }
    // Throws std::bad_cast if the current scene is not the probe, for example after the game has
    // moved on.
    ProbeRoom& probe() { return dynamic_cast<ProbeRoom&>(scene()); }

    RoomTable::RoomFactory previousRoom_;
    std::vector<std::pair<std::string, RoomTable::CloseupFactory>> previousCloseups_;
};

}  // namespace

TEST_F(Toolkit, OpenersComeFromTheNumberOfCloseups) {
    h->press("closeup_btn_3");
    EXPECT_TRUE(scene().closeupOpen(3)) << "no clickables listed, yet the opener opens";
}

// Traced: the opener opens 1, switching to index 2 closes 1 and opens 3, and switching to index 3
// with false opens 4 on top of it. Back then closes 4 before 3.
TEST_F(Toolkit, CloseupsHearWhenTheyOpenAndClose) {
    h->press("closeup_btn_1");
    scene().switchToCloseup(2);
    scene().switchToCloseup(3, false);
    h->tap("BackButton");
    EXPECT_EQ(events, (std::vector<std::string>{"opened 1", "closed 1", "opened 3", "opened 4", "closed 4", "closed 3"}))
        << "switching closes first; one back closes the stack, top first";

    events.clear();
    scene().openCloseup(0);
    scene().openCloseup(0);
    EXPECT_EQ(events, (std::vector<std::string>{"opened 1"})) << "opening what is open is no new opening";

    events.clear();
    scene().roomReady(false);
    EXPECT_TRUE(events.empty()) << "the exit may keep the close-up in its picture";
    // The closed call comes only once the exit is through; coming earlier, it could change the
    // picture that shows the close-up.
    h->wait(1.0);
    EXPECT_EQ(events, (std::vector<std::string>{"closed 1"})) << "leaving the chapter closes it";
}

// Back is pressed before any of the delays is due, and the wait of one second outlasts the longest
// of 500 ms, so whatever survived has run by then. The order follows from the times: 400 ms for
// afterAnyway, 500 ms for the scene.
TEST_F(Toolkit, WorkOfALeftCloseupNeverRunsUnlessItIsMeantToRunAnyway) {
    h->press("closeup_btn_1");
    auto& cu = probe().closeup(1);
    std::vector<std::string> ran;
    cu.after(500ms, [&] { ran.push_back("after"); });
    cu.script().wait(300ms).then([&] { ran.push_back("script"); });
    cu.every(100ms, 0, [&](int) { ran.push_back("tick"); });
    cu.afterAnyway(400ms, [&] { ran.push_back("anyway"); });
    // Belongs to the scene, which stays, so closing the close-up doesn't cancel it.
    scene().after(500ms, [&] { ran.push_back("scene"); });
    h->tap("BackButton");
    h->wait(1.0);
    EXPECT_EQ(ran, (std::vector<std::string>{"anyway", "scene"}));
}

// Both views use the key "blink"; cancelling it in one must leave the other's work pending.
// Neither close-up is open here, so work can be scheduled on a closed one too.
TEST_F(Toolkit, KeysBelongToTheirView) {
    int first = 0, second = 0;
    probe().closeup(1).after(200ms, [&] { ++first; }, "blink");
    probe().closeup(2).after(200ms, [&] { ++second; }, "blink");
    probe().closeup(1).cancel("blink");
    EXPECT_FALSE(probe().closeup(1).pending("blink"));
    EXPECT_TRUE(probe().closeup(2).pending("blink"));
    h->wait(0.5);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(Toolkit, AScriptRunsInOrderAtItsTimes) {
    h->press("closeup_btn_1");
    auto& cu = probe().closeup(1);
    std::vector<std::string> ran;
    // Steps after wait(500ms) hold back until it is over: at 0.1 seconds only "a" has run, at 0.6
    // the sound and "b" have followed.
    cu.script().then([&] { ran.push_back("a"); }).wait(500ms).sound("Unlock").then([&] { ran.push_back("b"); });
    h->wait(0.1);
    EXPECT_EQ(ran, (std::vector<std::string>{"a"}));
    EXPECT_EQ(audio().count("Unlock"), 0);
    h->wait(0.5);
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(audio().count("Unlock"), 1);
}

TEST_F(Toolkit, BackClosesTheViewOpenedLast) {
    auto& door = probe().closeup(4);
    // Registered in the reverse of the order they are opened in below, so the test can tell
    // closing by time of opening from closing by order of registration.
    door.nested("keyhole_closeup");
    door.nested("door_opened");
    door.hide({"keyhole_closeup", "door_opened"});
    scene().openCloseup(3);
    door.open("door_opened");
    door.open("keyhole_closeup");
    h->tap("BackButton");
    EXPECT_FALSE(door.shown("keyhole_closeup"));
    EXPECT_TRUE(door.shown("door_opened")) << "opened first, closed second";
    h->tap("BackButton");
    EXPECT_FALSE(door.shown("door_opened"));
    EXPECT_TRUE(scene().closeupOpen(4));
    h->tap("BackButton");
    EXPECT_FALSE(scene().closeupOpen(4));

    // A close-up opened over the door view: back belongs to the one on top.
    scene().openCloseup(3);
    door.open("keyhole_closeup");
    // Puts close-up 1 over the door without closing it; the back step asks only the top close-up
    // for a nested view.
    scene().switchToCloseup(0, false);
    h->tap("BackButton");
    EXPECT_FALSE(scene().closeupOpen(1));
    EXPECT_FALSE(scene().closeupOpen(4)) << "the top has no nested view: the close-ups close";
    EXPECT_TRUE(door.shown("keyhole_closeup")) << "the door's own view was not on top";
}

TEST_F(Toolkit, ItemRulesCountOnlyWithTheirItemSelected) {
    constexpr Item kHammer{"ItemHammerRoom1", {320, 260}};
    constexpr Item kKey{"ItemKeyRoom1", {320, 260}};
    auto& brick = probe().closeup(3);
    int used = 0, tried = 0;
    // Both rules sit on the same node, and the selected item decides which one runs. onUse also
    // takes the item out of the bar, while onTapWith leaves it there.
    brick.onUse("btn", kHammer, [&] { ++used; });
    brick.onTapWith("btn", kKey, [&] { ++tried; });
    scene().openCloseup(2);
    give(kHammer.type);
    give(kKey.type);
    h->tap("CloseupRoom1_3/btn");
    EXPECT_EQ(used + tried, 0) << "nothing selected";
    select(kKey.type);
    h->tap("CloseupRoom1_3/btn");
    EXPECT_EQ(tried, 1);
    EXPECT_TRUE(PlayView::holding(kKey)) << "a guard alone keeps the item";
    // Pressing the key again deselects it; with the key still selected, pressing the hammer would
    // be an attempt to combine the two.
    select(kKey.type);
    select(kHammer.type);
    h->tap("CloseupRoom1_3/btn");
    EXPECT_EQ(used, 1);
    EXPECT_FALSE(PlayView::holding(kHammer)) << "used up";
}

TEST_F(Toolkit, MirroredChangesReachTheScene) {
    auto& hammer = probe().closeup(1);
    // The mirrored tag applies the change to the scene's child of the same name as well, so the
    // item disappears from both views together.
    hammer.hide("hammer", mirrored);
    EXPECT_FALSE(hammer.shown("hammer"));
    EXPECT_FALSE(scene().shown("hammer"));
    hammer.show({"hammer"}, mirrored);
    EXPECT_TRUE(scene().shown("hammer"));
}

TEST_F(Toolkit, ACloseupReachesOnlyItsOwnSceneClass) {
    EXPECT_EQ(&probe().closeup(1).room(), &scene());
    auto other = eng::make<OtherRoom>();
    // Building the close-up in a foreign scene works; only asking for its typed scene throws.
    auto stray = RoomTable::make<ProbeCloseup<1>>(*other);
    EXPECT_THROW(static_cast<ProbeCloseup<1>&>(*stray).scene(), eng::LookupError);
}
