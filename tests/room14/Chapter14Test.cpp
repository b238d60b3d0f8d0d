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

std::string sq(int n) { return "door_closeup/sqr_" + std::to_string(n); }

class Chapter14 : public testing_support::ChapterFixture<14> {
protected:
    std::shared_ptr<Room> kept;

    void enter() {
        enterAndLook();
        kept = Game::room;
    }
    Room& room() { return *kept; }
    Room14& room14() { return dynamic_cast<Room14&>(*kept); }
    void run(const std::string& steps) { play(steps, "chapter 14 steps"); }
    Colorsock* puzzle() { return dynamic_cast<Colorsock*>(cu(2).findDescendant("Colorsock")); }
    // The squares of the door panel that are shown, and those lit.
    std::vector<int> squaresShown() {
        std::vector<int> out;
        for (int n = 1; n <= 16; ++n)
            if (cu(1).shown(sq(n))) out.push_back(n);
        return out;
    }
    int lit() {
        int count = 0;
        for (int n = 1; n <= 5; ++n) count += cu(1).state(sq(n)) == 1 && cu(1).shown(sq(n) + "/num");
        return count;
    }
    std::vector<eng::Point> places() {
        std::vector<eng::Point> out;
        for (int n = 1; n <= 16; ++n) out.push_back(cu(1).node(sq(n)).position());
        return out;
    }
    void openDoorView() { run("tap closeup_btn_1\nwait 0.3\ntap CloseupRoom14_1/btn_door_closeup\n"); }
    void readPanel() {
        run("wait 5.2\n");
        for (int n = 1; n <= 5; ++n) run("tap CloseupRoom14_1/door_closeup/sqr_" + std::to_string(n) + "\n");
    }
    void openPuzzle() {
        run("tap closeup_btn_2\nwait 0.3\ntap CloseupRoom14_2/btn_box_open\nwait 0.2\ntap CloseupRoom14_2/Colorsock/puzzleCover\n");
    }
    void solvePuzzle() {
        auto moves = SockBoard::shortestSolution();
        ASSERT_TRUE(moves);
        for (auto m : *moves) {
            const char* b = m == SockBoard::kUp ? "btn_up" : m == SockBoard::kDown ? "btn_down" : m == SockBoard::kLeft ? "btn_left" : "btn_right";
            run(std::string("tap CloseupRoom14_2/Colorsock/") + b + "\n");
        }
    }
};

}  // namespace

TEST_F(Chapter14, WalkthroughPlaysFromTheStartTextToTheStatuesHand) {
    enterChapter();
    kept = Game::room;
    for (const char* n : {"board", "elBoxDoor", "box_lever", "electricity", "wire", "rope", "stair"}) EXPECT_TRUE(room().shown(n)) << n;
    EXPECT_FALSE(room().shown("elBoxLight"));
    EXPECT_FALSE(room14().wireAvailable);

    const std::string all = walkthroughText();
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

    play(all.substr(panel, plugs - panel));
    EXPECT_EQ(puzzle(), nullptr) << "dropped once solved";
    EXPECT_FALSE(room().shown("elBoxDoor"));
    EXPECT_TRUE(cu(2).shown("box_game"));
    EXPECT_FALSE(room14().wireAvailable) << "the lever is still up";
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
    run("tap CloseupRoom14_5/jesus_closeup/btn_interaction\n");
    EXPECT_EQ(room().roomState, "over");
    EXPECT_TRUE(room().closeupOpen(5)) << "the statue view stays on screen for the zoom";
    run("wait 1.2\nexpect record curChapter 14\n");
    EXPECT_EQ(audio().count("Success"), 1);
    int held = 0;
    for (auto& i : Inventory::items) held += i != nullptr;
    EXPECT_EQ(held, 0) << "every item of the chapter is used up";
    auto disk = recordOnDisk();
    ASSERT_TRUE(disk.is_object()) << "chapter 14 was the frontier: the record is written";
    EXPECT_EQ(disk["curChapter"], 14);
    bool chapter15 = Game::_instance->currentRoom == 15;
    EXPECT_TRUE(chapter15 || (screenInFront() == "ChapterMenu" && logged("Chapter 15 is not built yet"))) << screenInFront();
}
