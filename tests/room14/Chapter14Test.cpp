// Chapter 14, Christ The Redeemer, played through real hit-testing on the baked geometry: the
// walkthrough from the start text to the statue's hand, and the chapter's rules (the door panel's
// squares, the box's lever and puzzle in either order, the wall's three steps, the back button).
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/Library.h"
#include "play/Game.h"
#include "play/Inventory.h"
#include "play/Room.h"
#include "rooms/room14/Colorsock.h"
#include "rooms/room14/Room14.h"
#include "support/ChapterFixture.h"

using namespace travelume;

namespace {

// Gives a square's path relative to the first close-up, so sq(3) is "door_closeup/sqr_3". It suits
// cu(1) and lookups on a created CloseupRoom14_1; a tap step needs "CloseupRoom14_1/" in front of
// it.
std::string sq(int n) { return "door_closeup/sqr_" + std::to_string(n); }

class Chapter14 : public testing_support::ChapterFixture<14> {
protected:
    // Shares ownership of the room, so its state can still be read after Game::room has moved on
    // at the end of the chapter. It must be set before room() or room14() is called, as both
    // dereference it without a check.
    std::shared_ptr<Room> kept;

    void enter() {
        enterAndLook();
        kept = Game::room;
    }
    Room& room() { return *kept; }
    // The cast to a reference throws std::bad_cast if the kept room is of another type, so a wrong
    // room ends the test instead of yielding a null to trip over later.
    Room14& room14() { return dynamic_cast<Room14&>(*kept); }
    void run(const std::string& steps) { play(steps, "chapter 14 steps"); }
    // Searches the close-up anew on each call and yields null when no such node is found. The
    // tests use that null as the sign that the solved puzzle has been let go, so the result should
    // not be kept across a solving press.
    Colorsock* puzzle() { return dynamic_cast<Colorsock*>(cu(2).findDescendant("Colorsock")); }
    // The squares of the door panel that are shown, and those lit.
    std::vector<int> squaresShown() {
        // Filled in ascending order of n, so the result can be compared directly with {1, 2, 3, 4,
        // 5}.
        std::vector<int> out;
        for (int n = 1; n <= 16; ++n)
            if (cu(1).shown(sq(n))) out.push_back(n);
        return out;
    }
    int lit() {
        int count = 0;
        // Adds 1 only for a square that is in state 1 and also shows its number. The state alone
        // would not do: after the door view is left, the squares are back in state 1 with their
        // numbers hidden, and the count must then be 0. Squares 6 to 16 are not looked at because
        // they stay hidden.
        for (int n = 1; n <= 5; ++n) count += cu(1).state(sq(n)) == 1 && cu(1).shown(sq(n) + "/num");
        return count;
    }
    // The place of square n is at index n - 1, hidden squares included, since all sixteen trade
    // places. Comparing two such lists tells whether the squares have been dealt anew.
    std::vector<eng::Point> places() {
        std::vector<eng::Point> out;
        for (int n = 1; n <= 16; ++n) out.push_back(cu(1).node(sq(n)).position());
        return out;
    }
    // Starts from the room with no close-up open, and gives the close-up 0.3 s before tapping
    // inside it. The showing begins as the door view opens, so the waits in the tests count from
    // the end of this helper.
    void openDoorView() { run("tap closeup_btn_1\nwait 0.3\ntap CloseupRoom14_1/btn_door_closeup\n"); }
    // Needs a showing that has just begun. Five squares at one second each take 5 s, and the extra
    // 0.2 s gets past the last hiding; taps made earlier would be ignored. Then the squares are
    // tapped in number order, wherever they lie.
    void readPanel() {
        run("wait 5.2\n");
        for (int n = 1; n <= 5; ++n) run("tap CloseupRoom14_1/door_closeup/sqr_" + std::to_string(n) + "\n");
    }
    // Opens the box and then its puzzle cover, so afterwards the arrow buttons can be reached. The
    // first tap is on the room itself, so another open close-up has to be closed first.
    void openPuzzle() {
        run("tap closeup_btn_2\nwait 0.3\ntap CloseupRoom14_2/btn_box_open\nwait 0.2\ntap CloseupRoom14_2/Colorsock/puzzleCover\n");
    }
    // Presses the solution computed from the start layout, so the cover must be open and the board
    // unmoved. The ASSERT leaves only this helper and not the calling test, which is why the
    // callers go on to check the outcome themselves.
    void solvePuzzle() {
        auto moves = SockBoard::shortestSolution();
        ASSERT_TRUE(moves);
        for (auto m : *moves) {
            // Three moves are named and whatever is left counts as right, so a further kind of
            // move would be pressed as btn_right.
            const char* b = m == SockBoard::kUp ? "btn_up" : m == SockBoard::kDown ? "btn_down" : m == SockBoard::kLeft ? "btn_left" : "btn_right";
            run(std::string("tap CloseupRoom14_2/Colorsock/") + b + "\n");
        }
    }
};

}  // namespace

TEST_F(Chapter14, WalkthroughPlaysFromTheStartTextToTheStatuesHand) {
    enterChapter();
    // Entered with enterChapter() and not enter(), because the walkthrough script is to play from
    // the start text itself; kept is therefore set by hand here.
    kept = Game::room;
    for (const char* n : {"board", "elBoxDoor", "box_lever", "electricity", "wire", "rope", "stair"}) EXPECT_TRUE(room().shown(n)) << n;
    EXPECT_FALSE(room().shown("elBoxLight"));
    EXPECT_FALSE(room14().wireAvailable);

    const std::string all = walkthroughText();
    // Returns the offset of a marker line in the script, so the script can be played in pieces
    // with the room's state checked between them. The length of a middle piece is the difference
    // of two offsets, so the markers must stand in the script in the order they are used below.
    auto upTo = [&](const std::string& marker) {
        size_t at = all.find(marker);
        EXPECT_NE(at, std::string::npos) << marker;
        return at;
    };
    size_t panel = upTo("# say: The panel lets go"), plugs = upTo("# say: Both plugs are in"), cut = upTo("# say: Back at the hut door");
    size_t statue = upTo("# say: Tap the rolling stair"), climb = upTo("# say: Tap the hand once more");
    play(all.substr(0, panel));
    EXPECT_FALSE(cu(1).shown("closed"));
    EXPECT_FALSE(room().shown("board"));
    for (int n = 1; n <= 16; ++n) EXPECT_FALSE(cu(1).shown(sq(n))) << n;
    EXPECT_EQ(audio().count("Unlock"), 2) << "the padlock, then the door panel";

    // This piece stops with the plugs in but the lever untouched, so neither of the two conditions
    // for cutting the power is tested together with the other yet.
    play(all.substr(panel, plugs - panel));
    EXPECT_EQ(puzzle(), nullptr) << "dropped once solved";
    EXPECT_FALSE(room().shown("elBoxDoor"));
    EXPECT_TRUE(cu(2).shown("box_game"));
    EXPECT_FALSE(room14().wireAvailable) << "the lever is still up";
    // The rope is gone from the room and from the first close-up alike; the two pictures are
    // separate nodes and have to agree.
    EXPECT_FALSE(room().shown("rope"));
    EXPECT_FALSE(cu(1).shown("rope"));

    play(all.substr(plugs, cut - plugs));
    EXPECT_TRUE(room14().wireAvailable);
    EXPECT_TRUE(room().shown("elBoxLight"));
    EXPECT_FALSE(room().shown("box_lever"));
    EXPECT_FALSE(cu(1).shown("electricity"));
    EXPECT_EQ(audio().count("PowerOff"), 1) << "0.3 s after the lever";

    play(all.substr(cut, statue - cut));
    EXPECT_FALSE(room().shown("wire"));
    EXPECT_FALSE(cu(1).shown("wire"));

    play(all.substr(statue, climb - statue));
    EXPECT_EQ(room().roomState, "play");
    // The last tap is given here by hand in place of the rest of the script, so the change from
    // "play" to "over" can be seen right after the tap and before time passes.
    run("tap CloseupRoom14_5/jesus_closeup/btn_interaction\n");
    EXPECT_EQ(room().roomState, "over");
    EXPECT_TRUE(room().closeupOpen(5)) << "the statue view stays on screen for the zoom";
    run("wait 1.2\nexpect record curChapter 14\n");
    EXPECT_EQ(audio().count("Success"), 1);
    int held = 0;
    // A used-up item leaves a null slot, so the non-null entries are counted instead of the size
    // of the list.
    for (auto& i : Inventory::items) held += i != nullptr;
    EXPECT_EQ(held, 0) << "every item of the chapter is used up";
    auto disk = recordOnDisk();
    ASSERT_TRUE(disk.is_object()) << "chapter 14 was the frontier: the record is written";
    EXPECT_EQ(disk["curChapter"], 14);
    // Both endings are accepted: either the game has gone on to room 15, or it has returned to the
    // menu and logged that the chapter is not built. The test thus holds whether or not the next
    // chapter exists.
    bool chapter15 = Game::_instance->currentRoom == 15;
    EXPECT_TRUE(chapter15 || (screenInFront() == "ChapterMenu" && logged("Chapter 15 is not built yet"))) << screenInFront();
}

TEST_F(Chapter14, ThePanelLightsFiveSquaresOneASecondAndIgnoresTapsMeanwhile) {
    enter();
    openDoorView();
    std::vector<int> five{1, 2, 3, 4, 5};
    EXPECT_EQ(squaresShown(), five) << "squares 6 to 16 stay hidden";
    // Pairs of coordinates give the set an ordering to work with. Two squares in one place would
    // collapse into a single entry and make the size less than 16.
    std::set<std::pair<float, float>> at;
    for (auto p : places()) at.insert({p.x, p.y});
    EXPECT_EQ(at.size(), 16u) << "the squares swap places, never share one";
    // One frame lets the opening's first showing take effect before sounds and lit squares are
    // counted.
    h->frames(1);
    int buttons = audio().count("Buttons");
    EXPECT_EQ(lit(), 1) << "the first square shows at once";
    // A tap during the showing does nothing and plays nothing.
    for (int n = 1; n <= 5; ++n) {
        // Names the tapped square in a failure message, since the loop runs the same check five
        // times.
        SCOPED_TRACE(n);
        run("tap CloseupRoom14_1/door_closeup/sqr_" + std::to_string(n) + "\n");
        EXPECT_EQ(lit(), 1);
    }
    EXPECT_EQ(audio().count("Buttons"), buttons);
    // Square 1 lights at 0 s, square 2 at 1 s, and so on to square 5 at 4 s. On each boundary one
    // square goes dark as the next one lights, so a count of 2 or 0 would mean the two steps ran
    // in the wrong order or apart.
    for (int second = 1; second <= 4; ++second) {
        h->wait(1.0);
        EXPECT_EQ(lit(), 1) << "after " << second << " s: the hiding runs before the next showing";
    }
    // After the fifth second the squares are in state 2 with their numbers hidden, which is how
    // they look while waiting to be read back.
    h->wait(1.0);
    for (int n = 1; n <= 5; ++n) {
        EXPECT_EQ(cu(1).state(sq(n)), 2) << n;
        EXPECT_FALSE(cu(1).shown(sq(n) + "/num")) << n;
    }
    EXPECT_EQ(audio().count("Buttons"), 5) << "one per square shown";
    // Read back in order; a revealed square tapped again is ignored without a sound.
    run("tap CloseupRoom14_1/door_closeup/sqr_1\ntap CloseupRoom14_1/door_closeup/sqr_2\n");
    EXPECT_TRUE(cu(1).shown(sq(2) + "/num"));
    run("tap CloseupRoom14_1/door_closeup/sqr_2\n");
    // Five sounds from the showing plus one each for squares 1 and 2 make 7; the repeated tap on
    // square 2 adds nothing and, unlike a wrong square, does not start the showing again.
    EXPECT_EQ(audio().count("Buttons"), 7);
    EXPECT_EQ(dynamic_cast<Closeup&>(cu(1)).shown("closed"), true);
}

TEST_F(Chapter14, AWrongSquareDealsNewPlacesAndANewShowingAtOnce) {
    enter();
    openDoorView();
    run("wait 5.2\ntap CloseupRoom14_1/door_closeup/sqr_1\n");
    // Taken after one correct square, so the wrong tap that follows has both progress and places
    // to throw away.
    auto before = places();
    int buttons = audio().count("Buttons");
    run("tap CloseupRoom14_1/door_closeup/sqr_4\n");
    EXPECT_EQ(audio().count("Buttons"), buttons + 2) << "the tap, and the new showing's first square";
    EXPECT_NE(places(), before) << "new places";
    EXPECT_EQ(lit(), 1) << "the showing starts over at once";
    EXPECT_FALSE(cu(1).shown(sq(1) + "/num")) << "square 1 must be found again";
    EXPECT_EQ(squaresShown(), (std::vector<int>{1, 2, 3, 4, 5}));
    // The wrong tap has already begun a new showing, so the helper's wait and its taps from square
    // 1 onwards fit without reopening the view.
    readPanel();
    EXPECT_FALSE(cu(1).shown("closed"));
    EXPECT_FALSE(cu(1).shown("door_closeup/screen"));
    EXPECT_FALSE(room().shown("board"));
    EXPECT_EQ(audio().count("Unlock"), 1);
}

TEST_F(Chapter14, LeavingTheDoorViewStopsTheShowingAndOpeningItAgainStartsAfresh) {
    enter();
    openDoorView();
    // Stops inside the third square's second, so squares 4 and 5 are still to come when the view
    // is left.
    run("wait 2.5\n");
    auto before = places();
    run("tap BackButton\n");
    EXPECT_FALSE(cu(1).shown("door_closeup"));
    EXPECT_TRUE(room().closeupOpen(1)) << "the first back closes only the door view";
    // Leaving puts the squares in state 1 with no number, which is neither the lit look nor the
    // state 2 that a finished showing leaves behind.
    for (int n = 1; n <= 16; ++n) {
        EXPECT_EQ(cu(1).state(sq(n)), 1) << n;
        EXPECT_FALSE(cu(1).shown(sq(n) + "/num")) << n;
    }
    int buttons = audio().count("Buttons");
    // The squares left over would have sounded within the next two seconds, so a showing that had
    // survived the back button would be heard during these four.
    run("wait 4\n");
    EXPECT_EQ(audio().count("Buttons"), buttons) << "nothing more is shown";
    run("tap CloseupRoom14_1/btn_door_closeup\n");
    EXPECT_NE(places(), before);
    EXPECT_EQ(lit(), 1);
    // Leaving the whole close-up half-way is the same.
    run("wait 1.5\ntap BackButton\ntap BackButton\nwait 3\n");
    // At 1.5 s the second square is lit. The first back shuts the door view and the second the
    // close-up, and the 3 s wait would bring out a showing still running behind it.
    EXPECT_FALSE(room().closeupOpen(1));
    EXPECT_EQ(lit(), 0);
}

TEST_F(Chapter14, TheReadPanelStartsNothingWhenTheDoorViewOpensAgain) {
    enter();
    openDoorView();
    readPanel();
    run("tap BackButton\ntap CloseupRoom14_1/btn_door_closeup\nwait 2\n");
    // Counted 2 s after the view opens again. A showing begun by that opening would still sound at
    // 3 s and 4 s, which falls inside the next wait.
    int buttons = audio().count("Buttons");
    run("wait 3\n");
    EXPECT_EQ(audio().count("Buttons"), buttons);
    EXPECT_TRUE(squaresShown().empty());
    // Neither thing has been picked up, and closing the view does not hide them again.
    EXPECT_TRUE(cu(1).shown("door_closeup/c4ex"));
    EXPECT_TRUE(cu(1).shown("door_closeup/invisible_rope"));
}

TEST_F(Chapter14, TheRopeAndTheExplosiveLieBehindThePanelUntilItIsRead) {
    enter();
    openDoorView();
    for (const char* n : {"c4ex", "invisible_rope"}) {
        // Both things count as shown from the start, so visibility cannot tell whether they can be
        // reached. Instead a point 10 units inside the thing's corner is turned into stage
        // coordinates and picked as a finger would; the hit may be a child, hence contains(), and
        // hitting nothing also counts as covered.
        eng::Node& thing = cu(1).node(std::string("door_closeup/") + n);
        eng::Node* hit = h->stage().pick(thing.localToGlobal({thing.ownBounds().x + 10, thing.ownBounds().y + 10}));
        EXPECT_FALSE(hit && thing.contains(hit)) << n << " is covered by the screen";
    }
    // The chest's key and lighter likewise lie under its closed lid.
    run("tap BackButton\ntap BackButton\ntap closeup_btn_3\nwait 0.3\ntap CloseupRoom14_3/btn_chest\n");
    for (const char* n : {"key", "lighter"}) {
        eng::Node& thing = cu(3).node(std::string("lock_closeup/") + n);
        // Probes each thing's own origin this time, with no step inwards from its bounds.
        eng::Node* hit = h->stage().pick(thing.localToGlobal({0, 0}));
        EXPECT_FALSE(hit && thing.contains(hit)) << n << " is covered by the lid";
    }
}

TEST_F(Chapter14, ThePadlockWheelsStepAndWrapAndOpenOnSevenOneThreeSix) {
    enter();
    run("tap closeup_btn_3\nwait 0.3\ntap CloseupRoom14_3/btn_chest\n");
    // The wheel starts at 0: nine taps bring 9, the tenth wraps to 0 and the eleventh gives 1.
    for (int i = 0; i < 11; ++i) run("tap CloseupRoom14_3/lock_closeup/num_1\n");
    EXPECT_EQ(cu(3).node("lock_closeup/num_1").text(), "1") << "eleven taps: round past 9 to 0, then 1";
    EXPECT_EQ(audio().count("Buttons"), 11);
    // Six more taps take the first wheel from 1 to 7. The other wheels start at 0, so their number
    // of taps is their digit: 1, 3 and 5, one short of the code.
    for (int i = 0; i < 6; ++i) run("tap CloseupRoom14_3/lock_closeup/num_1\n");
    for (int i = 0; i < 1; ++i) run("tap CloseupRoom14_3/lock_closeup/num_2\n");
    for (int i = 0; i < 3; ++i) run("tap CloseupRoom14_3/lock_closeup/num_3\n");
    for (int i = 0; i < 5; ++i) run("tap CloseupRoom14_3/lock_closeup/num_4\n");
    EXPECT_TRUE(cu(3).shown("lock_closeup/lock_closed")) << "7 1 3 5 is not the code";
    // The fourth wheel goes from 5 to 6 and the lock opens on that same tap, with no separate
    // press to confirm the code.
    run("tap CloseupRoom14_3/lock_closeup/num_4\n");
    EXPECT_FALSE(cu(3).shown("lock_closeup/lock_closed"));
    EXPECT_TRUE(cu(3).shown("chest_open"));
    for (int n = 1; n <= 4; ++n) EXPECT_FALSE(cu(3).shown("lock_closeup/num_" + std::to_string(n)));
    EXPECT_EQ(audio().count("Unlock"), 1);
    run("tap BackButton\n");
    EXPECT_FALSE(cu(3).shown("lock_closeup"));
    EXPECT_TRUE(room().closeupOpen(3)) << "back closes the padlock view first";
}

TEST_F(Chapter14, TheLeverTogglesFreelyUntilThePlugsAreInThenGoesDownForGood) {
    enter();
    run("tap closeup_btn_2\nwait 0.3\n");
    // The lever starts up, so odd presses leave it down and even ones up. Neither position has an
    // effect on the power while the plugs are out.
    for (int press = 1; press <= 3; ++press) {
        run("tap CloseupRoom14_2/btn_handle\n");
        bool up = press % 2 == 0;
        EXPECT_EQ(cu(2).shown("handle_up"), up) << press;
        EXPECT_EQ(room().shown("box_lever"), up) << press;
        EXPECT_FALSE(room().shown("elBoxLight"));
        EXPECT_FALSE(room14().wireAvailable);
    }
    EXPECT_EQ(audio().count("LeverPulled"), 3);
    run("tap CloseupRoom14_2/btn_handle\n");  // up again
    run("tap CloseupRoom14_2/btn_box_open\nwait 0.2\ntap CloseupRoom14_2/Colorsock/puzzleCover\n");
    // The box was opened by the steps above and not by openPuzzle(), because the second close-up
    // is already open here.
    solvePuzzle();
    EXPECT_EQ(puzzle(), nullptr);
    EXPECT_EQ(audio().count("PowerOff"), 0) << "the lever is up: the power stays on";
    EXPECT_FALSE(room14().wireAvailable);
    // This fifth press is the one that counts: the pictures and wireAvailable change with it,
    // while the PowerOff sound follows later.
    run("tap CloseupRoom14_2/btn_handle\n");
    EXPECT_FALSE(cu(2).shown("handle_up"));
    EXPECT_TRUE(cu(2).shown("red_light"));
    EXPECT_TRUE(room14().wireAvailable);
    EXPECT_FALSE(room().shown("electricity"));
    EXPECT_FALSE(cu(1).shown("electricity"));
    EXPECT_EQ(audio().count("PowerOff"), 0) << "0.3 s later";
    run("wait 0.35\n");
    EXPECT_EQ(audio().count("PowerOff"), 1);
    run("tap CloseupRoom14_2/btn_handle\n");
    EXPECT_FALSE(cu(2).shown("handle_up")) << "down for good";
    // Three presses in the loop, one to raise the lever and one to cut the power make 5. The sixth
    // is ignored and silent.
    EXPECT_EQ(audio().count("LeverPulled"), 5);
}

TEST_F(Chapter14, PlugsInWithTheLeverDownCutThePowerAtOnce) {
    enter();
    run("tap closeup_btn_2\nwait 0.3\ntap CloseupRoom14_2/btn_handle\n");
    // Asserted because the rest of the test depends on the lever being down before the plugs go
    // in, the reverse of the order in the test above.
    ASSERT_FALSE(cu(2).shown("handle_up"));
    // The knife does nothing while the power is on, lever or not.
    give("ItemKnifeRoom14");
    run("tap BackButton\ntap closeup_btn_1\nwait 0.3\ntap item:ItemKnifeRoom14\ntap CloseupRoom14_1/wire\nwait 0.7\n");
    EXPECT_TRUE(cu(1).shown("wire"));
    EXPECT_TRUE(item("ItemKnifeRoom14"));
    EXPECT_EQ(audio().count("Whoosh"), 0);
    // The refused knife is still selected, so tapping it once more lets it go before the puzzle is
    // played.
    run("tap item:ItemKnifeRoom14\ntap BackButton\nwait 0.2\n");
    openPuzzle();
    solvePuzzle();
    EXPECT_EQ(audio().count("PowerOff"), 1) << "at once, not delayed";
    EXPECT_TRUE(cu(2).shown("red_light"));
    EXPECT_TRUE(room().shown("elBoxLight"));
    EXPECT_TRUE(room14().wireAvailable);
    int pulls = audio().count("LeverPulled");
    // Presses both the lever and the box after the power is cut, when neither may start anything
    // again.
    run("tap CloseupRoom14_2/btn_handle\ntap CloseupRoom14_2/btn_box_open\n");
    EXPECT_EQ(audio().count("LeverPulled"), pulls) << "the lever has done its job";
    EXPECT_EQ(puzzle(), nullptr) << "the solved puzzle is never made again";
    // The same steps as before the power was cut, now with the opposite result: the wire leaves
    // both views and the knife is exchanged for the wire item.
    run("tap BackButton\ntap closeup_btn_1\nwait 0.3\ntap item:ItemKnifeRoom14\ntap CloseupRoom14_1/wire\nwait 0.7\n");
    EXPECT_FALSE(cu(1).shown("wire"));
    EXPECT_FALSE(room().shown("wire"));
    EXPECT_TRUE(item("ItemWireRoom14"));
    EXPECT_FALSE(item("ItemKnifeRoom14"));
    EXPECT_EQ(audio().count("Whoosh"), 1);
}

TEST_F(Chapter14, BackHidesThePuzzleWhichKeepsItsLayout) {
    enter();
    openPuzzle();
    ASSERT_NE(puzzle(), nullptr);
    // The address is kept to show later that the same object comes back, and not a second puzzle
    // made on reopening the box.
    Colorsock* game = puzzle();
    run("tap CloseupRoom14_2/Colorsock/btn_left\ntap CloseupRoom14_2/Colorsock/btn_up\n");
    // Copied after the two presses, so later changes to the board cannot alter what it is compared
    // with.
    SockBoard::Map layout = game->board().map();
    run("tap BackButton\n");
    EXPECT_TRUE(room().closeupOpen(2)) << "back hides the puzzle first";
    EXPECT_FALSE(game->visible());
    EXPECT_TRUE(cu(2).shown("box_game"));
    EXPECT_FALSE(cu(2).shown("box_closed"));
    // The puzzle cover is not tapped this time: it stays open, and opening the box is enough to
    // bring the puzzle back.
    run("tap BackButton\ntap closeup_btn_2\nwait 0.3\ntap CloseupRoom14_2/btn_box_open\n");
    EXPECT_EQ(puzzle(), game);
    EXPECT_TRUE(game->shownOnStage());
    EXPECT_EQ(game->board().map(), layout);
    EXPECT_EQ(audio().count("DoorCreak"), 1) << "the cover opened once";
}

TEST_F(Chapter14, TheWallTakesExplosiveGreenWireAndLighterOnlyInThatOrder) {
    enter();
    for (const char* i : {"ItemC4", "ItemGreenWire", "ItemLighter"}) give(i);
    run("tap closeup_btn_4\nwait 0.3\n");
    // Selects the item and then taps the wall. It expects the item to be unselected beforehand,
    // since tapping a selected item lets it go.
    auto tapWith = [&](const char* itemType) { run(std::string("tap item:") + itemType + "\ntap CloseupRoom14_4/btn_wall_interaction\nwait 0.2\n"); };
    auto deselect = [&](const char* itemType) { run(std::string("tap item:") + itemType + "\n"); };
    // Holds one try at the wall: the item used, whether the wall takes it, and the picture that
    // then appears, null for a refused try.
    struct Step { const char* item; bool takes; const char* shows; };
    // The lighter and the green wire are refused on the bare wall. The explosive goes in first,
    // the lighter is refused again while the wire is missing, and only then do wire and lighter
    // work. This gives two Squish sounds, for explosive and wire, and one Explosion.
    const Step steps[] = {
        {"ItemLighter", false, nullptr}, {"ItemGreenWire", false, nullptr}, {"ItemC4", true, "c4"},
        {"ItemLighter", false, nullptr}, {"ItemGreenWire", true, "wire"},  {"ItemLighter", true, "whole_in_wall"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.item);
        tapWith(s.item);
        EXPECT_EQ(item(s.item) == nullptr, s.takes);
        if (s.shows) EXPECT_TRUE(cu(4).shown(s.shows));
        // A refused item stays in the inventory and selected; letting it go makes each step begin
        // with nothing selected.
        if (!s.takes) deselect(s.item);
    }
    EXPECT_FALSE(cu(4).shown("btn_wall_interaction"));
    EXPECT_TRUE(cu(4).shown("knife"));
    EXPECT_EQ(audio().count("Squish"), 2);
    EXPECT_EQ(audio().count("Explosion"), 1);
    run("tap CloseupRoom14_4/knife\nwait 0.7\n");
    EXPECT_TRUE(item("ItemKnifeRoom14"));
    EXPECT_FALSE(cu(4).shown("knife"));
}

TEST_F(Chapter14, BackLeavesTheStatueViewOpenForTheNextVisit) {
    enter();
    give("ItemKeyRoom14");
    // The key is held but not selected, so the stair must not move: owning the right item is not
    // enough.
    run("tap closeup_btn_5\nwait 0.3\ntap CloseupRoom14_5/btn_stair\n");
    EXPECT_TRUE(cu(5).shown("stair")) << "the stair needs its key";
    EXPECT_FALSE(cu(5).shown("jesus_closeup"));
    run("tap item:ItemKeyRoom14\ntap CloseupRoom14_5/btn_stair\ntap CloseupRoom14_5/btn_stair\n");
    ASSERT_TRUE(cu(5).shown("jesus_closeup"));
    EXPECT_EQ(audio().count("HeavyIronMove"), 1);
    run("tap CloseupRoom14_5/jesus_closeup/btn_interaction\n");
    EXPECT_EQ(room().roomState, "play") << "nothing on the hand yet";
    // Unlike the door and padlock views, the statue view is no step of its own for the back
    // button, and it is still showing when the close-up opens again.
    run("tap BackButton\nwait 0.2\n");
    EXPECT_FALSE(room().closeupOpen(5)) << "one back closes the whole close-up";
    run("tap closeup_btn_5\nwait 0.3\n");
    EXPECT_TRUE(cu(5).node("jesus_closeup").shownOnStage());
    // The rope with the wire needs the ring on the hand first.
    give("ItemRopeWire");
    // The refused rope must also stay in the inventory, or the chapter could not be finished.
    run("tap item:ItemRopeWire\ntap CloseupRoom14_5/jesus_closeup/btn_interaction\n");
    EXPECT_FALSE(cu(5).shown("jesus_closeup/rope"));
    EXPECT_TRUE(item("ItemRopeWire"));
}

TEST_F(Chapter14, EveryNameTheRulesUseIsInTheLibraryAsTheRulesStartIt) {
    // Opens the baked library directly, so names and starting visibility are checked before the
    // chapter's rules have touched a node.
    eng::Library lib(TRAVELUME_DATA_DIR "/library", nullptr);
    // A name under shown has its own visible flag set, whatever its parents do. That is why
    // "door_closeup/screen" can stand under shown while "door_closeup" itself stands under hidden.
    struct Entry { const char* name; std::vector<const char*> shown, hidden; };
    const Entry entries[] = {
        {"Room14", {"closeup_btn_1", "closeup_btn_2", "closeup_btn_3", "closeup_btn_4", "closeup_btn_5", "board", "elBoxDoor", "box_lever",
                    "electricity", "wire", "rope", "stair"}, {"elBoxLight"}},
        {"CloseupRoom14_1", {"wire", "wire_green", "rope", "electricity", "closed", "btn_door_closeup", "door_closeup/screen",
                             "door_closeup/c4ex", "door_closeup/invisible_rope"}, {"door_closeup", "door_closeup/no_rope"}},
        {"CloseupRoom14_2", {"btn_box_open", "box_closed", "btn_handle", "handle_up"}, {"box_game", "red_light", "wire_cut"}},
        {"CloseupRoom14_3", {"btn_chest", "ring", "lock_closeup/num_1", "lock_closeup/num_4", "lock_closeup/lock_closed", "lock_closeup/key",
                             "lock_closeup/lighter"}, {"chest_open", "lock_closeup"}},
        {"CloseupRoom14_4", {"btn_wall_interaction"}, {"c4", "wire", "whole_in_wall", "knife"}},
        {"CloseupRoom14_5", {"stair", "btn_stair", "jesus_closeup/btn_interaction"}, {"jesus_closeup", "jesus_closeup/ring", "jesus_closeup/rope"}},
        {"Colorsock", {"btn_up", "btn_down", "btn_left", "btn_right", "btn_reset", "puzzleCover"}, {}},
    };
    for (const Entry& e : entries) {
        auto n = lib.create(e.name);
        for (const char* name : e.shown) {
            auto* c = n->findChild(name);
            // The null test comes first, so a missing name fails with its message instead of
            // crashing the run.
            EXPECT_TRUE(c && c->visible()) << e.name << " lacks a shown " << name;
        }
        for (const char* name : e.hidden) {
            auto* c = n->findChild(name);
            EXPECT_TRUE(c && !c->visible()) << e.name << " lacks a hidden " << name;
        }
    }
    auto door = lib.create("CloseupRoom14_1");
    for (int i = 1; i <= 16; ++i) {
        auto* s = door->findChild(sq(i));
        // Asserted, because the two checks after it dereference the square.
        ASSERT_NE(s, nullptr) << i;
        EXPECT_EQ(s->stateCount(), 2) << i << ": lit and dark";
        EXPECT_NE(s->findChild("num"), nullptr) << i;
    }
    // These are looked up as library entries in their own right and not as children of a view.
    for (const char* entry : {"Block_1", "Block_2", "Player", "BoxCover", "ItemRing", "ItemKeyRoom14", "ItemLighter", "ItemC4", "ItemGreenWire",
                              "ItemRopeRoom14", "ItemKnifeRoom14", "ItemWireRoom14", "ItemRopeWire"})
        EXPECT_TRUE(lib.has(entry)) << entry;
}
