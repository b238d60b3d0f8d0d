// Chapter 10, Versailles, played through real hit-testing on the baked geometry: the walkthrough
// from the start text to the exit, the scene's door as the other way out, and the chapter's rules
// (the dials, the picture, the rings, the statue's timed close and the wrong items).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/Library.h"
#include "play/Game.h"
#include "play/Inventory.h"
#include "play/Room.h"
#include "support/ChapterFixture.h"

using namespace travelume;

namespace {

// The dials' start states and the presses that set each one (the letter's order).
constexpr std::array<int, 8> kDialStart{3, 7, 8, 4, 6, 1, 5, 2};
// The tables are indexed by dial number minus one and agree through (start - 1 + presses) % 8 + 1
// = target. Dial 2 starts at 7 and takes 3 presses: (6 + 3) % 8 + 1 = 2. Dial 4 already stands at
// its target.
constexpr std::array<int, 8> kDialPresses{5, 3, 3, 0, 7, 5, 2, 7};
constexpr std::array<int, 8> kDialTarget{8, 2, 3, 4, 5, 6, 7, 1};

std::string n(const char* stem, int i) { return stem + std::to_string(i); }

class Chapter10 : public testing_support::ChapterFixture<10> {
protected:
    // The scene, kept so that it can be checked after the game has moved on.
    std::shared_ptr<Room> kept;

    // The scene is copied from Game::room after entering, since that is when it is the chapter's
    // room. The shared pointer keeps it alive once the game moves on, and room() can't be used
    // before it is set.
    void enter() {
        enterAndLook();
        kept = Game::room;
    }
    Room& room() { return *kept; }
    void run(const std::string& steps) { play(steps, "chapter 10 steps"); }
    void tapPiece(int i) { run("tap CloseupRoom10_2/puz_" + std::to_string(i) + "\n"); }
    // Index 0 holds a filler so that s[i] belongs to puz_i. A hidden piece is read like the rest,
    // which the checks on the missing piece and on the solved picture rely on.
    std::vector<int> pieceStates() {
        std::vector<int> s{0};
        for (int i = 1; i <= 16; ++i) s.push_back(cu(2).state(n("puz_", i)));
        return s;
    }
    // Opens the picture box with the piece in hand and puts it in.
    void insertPiece() {
        // The item is handed over directly, without playing the part of the chapter that yields
        // it. It has to be taken in hand before the tap that uses it. Close-up 2 is left open for
        // the caller.
        give("ItemPartRoom10");
        run("tap closeup_btn_2\nwait 0.3\ntap item:ItemPartRoom10\ntap CloseupRoom10_2/interaction_btn\nwait 0.2\n");
    }
    // Puts the picture right from whatever the shuffle gave, through real taps.
    void solvePicture() {
        // Piece p is right when its state is p. Places before p are settled by the time p is
        // reached, and the states are 1 to 16 once each, so state p is found further on and the
        // search for q ends in range. If s[1] is 5 and s[4] is 1, tapping 1 and 4 leaves place 1
        // right and puts 5 in place 4.
        auto s = pieceStates();
        for (int p = 1; p <= 16; ++p) {
            if (s[p] == p) continue;
            int q = p + 1;
            while (s[q] != p) ++q;
            tapPiece(p);
            tapPiece(q);
            std::swap(s[p], s[q]);
            // This also runs after the last swap, when the solved pieces are hidden but keep their
            // states.
            ASSERT_EQ(pieceStates(), s) << "after swapping " << p << " and " << q;
        }
    }
    // Close-up 3's statue view opened with the tear in hand.
    void faceWithTear() {
        give("ItemTear");
        run("tap closeup_btn_3\nwait 0.3\ntap CloseupRoom10_3/btn_statue\nwait 0.2\ntap item:ItemTear\n");
    }
};

}  // namespace

TEST_F(Chapter10, WalkthroughPlaysFromTheStartTextToTheExit) {
    enterChapter();
    // Set by hand because this test doesn't go through enter(); room() needs it below, even after
    // the game has left the scene.
    kept = Game::room;
    for (int i = 1; i <= 8; ++i) EXPECT_EQ(cu(1).state(n("sym_", i)), kDialStart[static_cast<size_t>(i - 1)]) << i;
    EXPECT_FALSE(room().shown("closeup_btn_5"));
    EXPECT_FALSE(room().shown("sun_down"));
    EXPECT_FALSE(room().shown("statue_moved"));
    EXPECT_FALSE(room().shown("doorOpen"));

    // The script is cut at two of its own lines into three parts, played in order without overlap,
    // so that the state can be checked at the casket and again at the door.
    const std::string all = walkthroughText();
    const size_t opened = all.find("# say: The casket opens.");
    // Without this stop a missing marker would give npos, and substr(0, npos) would play the whole
    // script at once.
    ASSERT_NE(opened, std::string::npos);
    play(all.substr(0, opened));
    EXPECT_TRUE(cu(1).shown("open_box"));
    EXPECT_TRUE(cu(1).shown("diamond_hole"));
    for (int i = 1; i <= 8; ++i) {
        EXPECT_FALSE(cu(1).shown(n("sym_", i)));
        EXPECT_FALSE(cu(1).shown(n("puz_", i)));
        EXPECT_FALSE(cu(1).shown(n("puzzle_btn_", i)));
    }
    EXPECT_EQ(audio().count("Woodstump"), 1);

    const size_t leaving = all.find("# say: Tap the open door to leave");
    ASSERT_NE(leaving, std::string::npos);
    play(all.substr(opened, leaving - opened));
    EXPECT_TRUE(room().shown("sun_down"));
    EXPECT_TRUE(room().shown("statue_moved"));
    EXPECT_TRUE(room().shown("doorOpen"));
    int held = 0;
    // Empty slots are null pointers, so the slots in use are counted rather than the size taken.
    for (auto& i : Inventory::items) held += i != nullptr;
    EXPECT_EQ(held, 0) << "every item of the chapter is used up";

    play(all.substr(leaving));
    EXPECT_EQ(room().roomState, "over");
    EXPECT_EQ(audio().count("Success"), 1);
    EXPECT_EQ(audio().count("CuttingCardboard"), 1);
    EXPECT_EQ(audio().count("DoorCreak"), 1);
    auto disk = recordOnDisk();
    ASSERT_TRUE(disk.is_object()) << "chapter 10 was the frontier: the record is written";
    EXPECT_EQ(disk["curChapter"], 10);
    bool chapter11 = Game::_instance->currentRoom == 11;
    EXPECT_TRUE(chapter11 || (screenInFront() == "ChapterMenu" && logged("Chapter 11 is not built yet"))) << screenInFront();
}

TEST_F(Chapter10, TheOtherWayOutIsTheOpenDoorInTheScene) {
    enter();
    faceWithTear();
    // The 0.8 s wait outlasts the statue view's own close at 0.5 s, so Back acts on close-up 3
    // itself and returns to the scene.
    run("tap CloseupRoom10_3/statue_closeup/btn_tear\nwait 0.8\ntap BackButton\nwait 0.2\n");
    EXPECT_FALSE(room().closeupOpen(3));
    EXPECT_TRUE(room().shown("doorOpen"));
    EXPECT_TRUE(room().shown("statue_moved"));
    run("tap doorOpen\nwait 1.2\nexpect record curChapter 10\n");
    EXPECT_EQ(room().roomState, "over");
    EXPECT_EQ(audio().count("Success"), 1);
}

TEST_F(Chapter10, EachDialTurnsByItsOwnButtonAndTheCasketOpensOnTheLastRightOne) {
    enter();
    run("tap closeup_btn_1\nwait 0.3\n");
    int clicks = audio().count("Click");
    // A full turn of eight presses brings a dial back to where it was.
    for (int k = 0; k < 8; ++k) run("tap CloseupRoom10_1/puz_1\n");
    EXPECT_EQ(cu(1).state("sym_1"), kDialStart[0]);
    EXPECT_EQ(audio().count("Click"), clicks + 8) << "one per press";
    EXPECT_TRUE(cu(1).node("puzzle_btn_1").playing()) << "the button goes down and up";
    h->wait(0.4);
    EXPECT_FALSE(cu(1).node("puzzle_btn_1").playing());
    EXPECT_EQ(cu(1).state("puzzle_btn_1"), 5) << "resting on its last state";
    EXPECT_EQ(cu(1).state("puzzle_btn_2"), 1) << "untouched buttons stay still";

    // Set dials 8 down to 1; the fourth already stands right. Only the very last press opens.
    for (int i = 8; i >= 1; --i) {
        // The full turn left dial 1 at its start, so the table still holds for it. Dial 4 skips
        // this loop with 0 presses. As the check stands before each press, it also covers the
        // moment when just dial 1's fifth press is outstanding.
        for (int k = 0; k < kDialPresses[static_cast<size_t>(i - 1)]; ++k) {
            EXPECT_FALSE(cu(1).shown("open_box")) << "dial " << i << " press " << k;
            run("tap CloseupRoom10_1/puz_" + std::to_string(i) + "\n");
        }
        EXPECT_EQ(cu(1).state(n("sym_", i)), kDialTarget[static_cast<size_t>(i - 1)]) << "dial " << i;
    }
    EXPECT_TRUE(cu(1).shown("open_box"));
    EXPECT_TRUE(cu(1).shown("piece"));
    EXPECT_EQ(audio().count("Woodstump"), 1);
    EXPECT_FALSE(cu(1).shown("diamond")) << "the heart comes later";
    EXPECT_FALSE(cu(1).shown("tear"));
}

TEST_F(Chapter10, ThePictureWaitsForItsMissingPiece) {
    enter();
    run("tap closeup_btn_2\nwait 0.3\n");
    EXPECT_FALSE(cu(2).shown("puz_16")) << "the piece is missing";
    std::vector<int> states = pieceStates();
    // Drops the filler at index 0. Finding 1 to 16 once each is what makes the picture solvable by
    // exchanges and what solvePicture() needs for its search.
    std::vector<int> sorted(states.begin() + 1, states.end());
    std::sort(sorted.begin(), sorted.end());
    for (int i = 1; i <= 16; ++i) EXPECT_EQ(sorted[static_cast<size_t>(i - 1)], i) << "each picture piece once";
    int slides = audio().count("HeavySlide");
    // Pieces lie under the empty place's tap area: a touch on one changes nothing yet.
    run("tap 300,150\ntap 380,230\n");
    // Had both taps reached pieces, the second could have swapped them and hidden the highlight
    // again, so the states and the slide count are compared too.
    EXPECT_EQ(pieceStates(), states);
    EXPECT_EQ(audio().count("HeavySlide"), slides);
    EXPECT_FALSE(cu(2).shown("yellow_highlight"));
    // A wrong item does nothing either.
    give("ItemTear");
    run("tap item:ItemTear\ntap CloseupRoom10_2/interaction_btn\n");
    EXPECT_TRUE(cu(2).shown("interaction_btn"));
    EXPECT_TRUE(item("ItemTear"));
}

TEST_F(Chapter10, PiecesAreSelectedAndSwappedTwoTapsAtATime) {
    enter();
    insertPiece();
    EXPECT_FALSE(cu(2).shown("interaction_btn"));
    EXPECT_TRUE(cu(2).shown("puz_16")) << "put in, showing its shuffled state";
    EXPECT_FALSE(item("ItemPartRoom10")) << "used up";
    EXPECT_EQ(audio().count("Insert"), 1);
    auto before = pieceStates();
    int slides = audio().count("HeavySlide");

    tapPiece(6);
    EXPECT_TRUE(cu(2).shown("yellow_highlight"));
    EXPECT_FLOAT_EQ(cu(2).node("yellow_highlight").x(), cu(2).node("puz_6").x() + 13);
    EXPECT_FLOAT_EQ(cu(2).node("yellow_highlight").y(), cu(2).node("puz_6").y() - 11);
    EXPECT_EQ(audio().count("HeavySlide"), slides + 1) << "selecting slides too";
    tapPiece(6);
    EXPECT_FALSE(cu(2).shown("yellow_highlight")) << "the selected piece let go";
    EXPECT_EQ(pieceStates(), before) << "nothing exchanged";
    EXPECT_EQ(audio().count("HeavySlide"), slides + 2);

    // puz_16 is tapped first, so the piece just put in is the selected one. An exchange moves
    // states between places, and as all the states differ, a missed swap would show.
    tapPiece(16);
    tapPiece(1);
    auto after = before;
    std::swap(after[16], after[1]);
    EXPECT_EQ(pieceStates(), after) << "the inserted piece takes part with the state it was dealt";
    EXPECT_FALSE(cu(2).shown("yellow_highlight"));
}

TEST_F(Chapter10, TheWholePictureOpensOnTheKnife) {
    enter();
    // The missing piece goes in first, since its tap area lies over the picture and takes the
    // touches until then.
    insertPiece();
    solvePicture();
    for (int i = 1; i <= 16; ++i) EXPECT_FALSE(cu(2).shown(n("puz_", i))) << i;
    EXPECT_FALSE(cu(2).shown("wood_background"));
    EXPECT_TRUE(cu(2).shown("open_box"));
    EXPECT_TRUE(cu(2).shown("knife"));
    EXPECT_TRUE(cu(2).shown("frame"));
    EXPECT_TRUE(cu(2).shown("interaction_btn")) << "back over the box, to take the knife";
    EXPECT_EQ(audio().count("Woodstump"), 1);
    run("tap CloseupRoom10_2/interaction_btn\nwait 0.7\nexpect holding ItemKnifeRoom10\n");
    EXPECT_FALSE(cu(2).shown("knife"));
    // Tapped again on the emptied box: a second knife would show in the count below.
    run("tap CloseupRoom10_2/interaction_btn\nwait 0.7\n");
    int knives = 0;
    for (auto& i : Inventory::items) knives += i && i->type == "ItemKnifeRoom10";
    EXPECT_EQ(knives, 1) << "taken once";
}

TEST_F(Chapter10, TheRingsBringTheSunsetAndCloseTheClock) {
    enter();
    // The portrait cannot be opened while the sun is up.
    run("press 745,192\nrelease 745,192\nwait 0.3\n");
    EXPECT_FALSE(room().closeupOpen(5));
    run("tap closeup_btn_4\nwait 0.3\ntap CloseupRoom10_4/background\nwait 0.2\n");
    EXPECT_FALSE(cu(4).shown("background"));
    EXPECT_TRUE(cu(4).shown("open_box"));
    // A ring ends one state past its number of taps: 2, 4 and 6 taps give 3, 5 and 7. The sky is
    // checked before each tap, so the sunset has to come with the twelfth. Each tap makes one
    // Woodstump, hence 2 + 4 + 6 = 12.
    const int taps[] = {2, 4, 6};
    for (int r = 1; r <= 3; ++r)
        for (int k = 0; k < taps[r - 1]; ++k) {
            EXPECT_FALSE(room().shown("sun_down")) << "ring " << r << " tap " << k;
            run("tap CloseupRoom10_4/ring_" + std::to_string(r) + "\n");
        }
    EXPECT_EQ(cu(4).state("ring_1"), 3);
    EXPECT_EQ(cu(4).state("ring_2"), 5);
    EXPECT_EQ(cu(4).state("ring_3"), 7);
    EXPECT_TRUE(room().shown("sun_down"));
    EXPECT_TRUE(room().shown("closeup_btn_5"));
    EXPECT_EQ(audio().count("Woodstump"), 12);
    EXPECT_EQ(audio().count("HeavySlide"), 2) << "the cover, then the solved rings";
    // The two waits bracket the 0.8 s delay: still open at 0.7 s, closed at 0.9 s.
    h->wait(0.7);
    EXPECT_TRUE(room().closeupOpen(4));
    h->wait(0.2);
    EXPECT_FALSE(room().closeupOpen(4)) << "closed by itself 0.8 s after";
    run("tap closeup_btn_5\nwait 0.3\n");
    EXPECT_TRUE(room().closeupOpen(5));
}

TEST_F(Chapter10, LeavingTheClockEarlyKeepsItsCloseFromTouchingTheNextView) {
    enter();
    run("tap closeup_btn_4\nwait 0.3\ntap CloseupRoom10_4/background\n");
    run("tap CloseupRoom10_4/ring_1\ntap CloseupRoom10_4/ring_1\n"
        "tap CloseupRoom10_4/ring_2\ntap CloseupRoom10_4/ring_2\ntap CloseupRoom10_4/ring_2\ntap CloseupRoom10_4/ring_2\n"
        "tap CloseupRoom10_4/ring_3\ntap CloseupRoom10_4/ring_3\ntap CloseupRoom10_4/ring_3\n"
        "tap CloseupRoom10_4/ring_3\ntap CloseupRoom10_4/ring_3\ntap CloseupRoom10_4/ring_3\n");
    // A hard stop, because the portrait's button appears with the sunset and the next steps tap
    // it.
    ASSERT_TRUE(room().shown("sun_down"));
    // Back comes at once, inside the delay. The waits of 0.1 s and 1.0 s then run past 0.8 s with
    // close-up 5 open, so a close left over from the clock would shut it.
    run("tap BackButton\nwait 0.1\ntap closeup_btn_5\nwait 1.0\n");
    EXPECT_TRUE(room().closeupOpen(5)) << "the clock's delayed close went with the clock";
}

TEST_F(Chapter10, TheStatueViewClosesItselfHalfASecondAfterTheTear) {
    enter();
    faceWithTear();
    int clicks = audio().count("Click");
    run("tap CloseupRoom10_3/statue_closeup/btn_tear\n");
    EXPECT_TRUE(cu(3).shown("statue_closeup/tear"));
    EXPECT_TRUE(cu(3).shown("statue_moved"));
    EXPECT_TRUE(cu(3).shown("doorOpen"));
    // The statue and the door change at once with the tear, in the close-up and in the scene; the
    // view's close and the creak are what wait.
    EXPECT_TRUE(room().shown("statue_moved"));
    EXPECT_TRUE(room().shown("doorOpen"));
    EXPECT_EQ(audio().count("Insert"), 1);
    EXPECT_FALSE(item("ItemTear"));
    h->wait(0.45);
    EXPECT_TRUE(cu(3).shown("statue_closeup"));
    EXPECT_EQ(audio().count("DoorCreak"), 0);
    h->wait(0.1);
    EXPECT_FALSE(cu(3).shown("statue_closeup"));
    EXPECT_TRUE(cu(3).shown("btn_statue"));
    EXPECT_TRUE(room().closeupOpen(3)) << "only the face view closes";
    EXPECT_EQ(audio().count("Click"), clicks + 1);
    EXPECT_EQ(audio().count("DoorCreak"), 1);
}

TEST_F(Chapter10, BackWithinThatHalfSecondClosesTheViewAndThenTheCloseup) {
    enter();
    faceWithTear();
    // Back at 0.2 s closes the statue view by hand but doesn't cancel the delayed step. At 0.5 s
    // that step acts as a second Back, finds no statue view and so closes close-up 3. Waiting 0.4
    // s more reaches 0.6 s.
    run("tap CloseupRoom10_3/statue_closeup/btn_tear\nwait 0.2\ntap BackButton\n");
    EXPECT_FALSE(cu(3).shown("statue_closeup"));
    EXPECT_TRUE(room().closeupOpen(3));
    h->wait(0.4);
    EXPECT_FALSE(room().closeupOpen(3)) << "the delayed back closes the close-up itself";
    EXPECT_EQ(audio().count("DoorCreak"), 1);
    EXPECT_EQ(room().roomState, "play");
}

TEST_F(Chapter10, TheCutPortraitGivesTheHeartAndTheHeartGivesTheTear) {
    enter();
    // The sun is down (rings solved elsewhere), so the portrait opens.
    room().show({"sun_down", "closeup_btn_5"});
    // The tear serves as the wrong item twice here: refused by the portrait, it is still held when
    // the casket is tried.
    give("ItemTear");
    run("tap closeup_btn_5\nwait 0.3\ntap item:ItemTear\ntap CloseupRoom10_5/btn_interaction\n");
    EXPECT_FALSE(cu(5).shown("hole")) << "only the knife cuts";
    give("ItemKnifeRoom10");
    run("tap item:ItemKnifeRoom10\ntap CloseupRoom10_5/btn_interaction\nwait 0.2\n");
    EXPECT_TRUE(cu(5).shown("hole"));
    EXPECT_TRUE(cu(5).shown("diamond"));
    EXPECT_FALSE(item("ItemKnifeRoom10"));
    // The same button has two uses in order: it takes the knife first and, once the hole is cut,
    // gives the heart. Back is needed before the casket's button in the scene can be tapped.
    run("tap CloseupRoom10_5/btn_interaction\nwait 0.7\nexpect holding ItemHeart\ntap BackButton\nwait 0.2\n");
    EXPECT_FALSE(cu(5).shown("diamond"));

    // In the casket, only the heart fits its setting.
    cu(1).show({"open_box", "diamond_hole"});
    run("tap closeup_btn_1\nwait 0.3\ntap item:ItemTear\ntap CloseupRoom10_1/diamond_hole\n");
    EXPECT_FALSE(cu(1).shown("tear"));
    run("tap item:ItemHeart\ntap CloseupRoom10_1/diamond_hole\nwait 0.2\n");
    EXPECT_TRUE(cu(1).shown("diamond"));
    EXPECT_TRUE(cu(1).shown("tear_hole"));
    EXPECT_TRUE(cu(1).shown("tear"));
    EXPECT_FALSE(item("ItemHeart"));
    EXPECT_EQ(audio().count("Insert"), 1);
}

TEST_F(Chapter10, TheStatueWantsTheTearAndNothingElse) {
    enter();
    give("ItemHeart");
    // The first tap comes with nothing in hand, the second with the heart. The 0.6 s wait outlasts
    // the 0.5 s close that the right item would start, so a view still open shows that none was
    // started.
    run("tap closeup_btn_3\nwait 0.3\ntap CloseupRoom10_3/btn_statue\nwait 0.2\n"
        "tap CloseupRoom10_3/statue_closeup/btn_tear\ntap item:ItemHeart\ntap CloseupRoom10_3/statue_closeup/btn_tear\nwait 0.6\n");
    EXPECT_FALSE(cu(3).shown("statue_closeup/tear"));
    EXPECT_FALSE(room().shown("doorOpen"));
    EXPECT_TRUE(cu(3).shown("statue_closeup"));
    int clicks = audio().count("Click");
    run("tap BackButton\n");
    EXPECT_FALSE(cu(3).shown("statue_closeup"));
    EXPECT_TRUE(cu(3).shown("btn_statue"));
    EXPECT_EQ(audio().count("Click"), clicks + 1);
}

// Every child the rules name, with its starting visibility and its number of states.
TEST(Chapter10Library, EveryNameTheRulesUseIsThereAsTheRulesExpect) {
    eng::Library lib(TRAVELUME_DATA_DIR "/library", nullptr);
    struct Use {
        std::string path;
        bool shown;
        // 0 stands for a child whose number of states isn't checked.
        int states = 0;
    };
    // Builds the entries of a numbered family: row("sym_", 8, true, 8) gives sym_1 to sym_8,
    // visible, with 8 states each.
    auto row = [](const char* stem, int count, bool shown, int states = 0) {
        std::vector<Use> out;
        for (int i = 1; i <= count; ++i) out.push_back({n(stem, i), shown, states});
        return out;
    };
    std::vector<std::pair<const char*, std::vector<Use>>> uses = {
        {"Room10", {{"closeup_btn_1", true}, {"closeup_btn_2", true}, {"closeup_btn_3", true}, {"closeup_btn_4", true},
                    {"closeup_btn_5", false}, {"closeup_btn_6", true}, {"sun_down", false}, {"statue_moved", false},
                    {"doorOpen", false}}},
        {"CloseupRoom10_1", {{"open_box", false}, {"piece", false}, {"diamond_hole", false}, {"diamond", false},
                             {"tear_hole", false}, {"tear", false}}},
        {"CloseupRoom10_2", {{"yellow_highlight", false}, {"interaction_btn", true}, {"frame", true}, {"wood_background", true},
                             {"knife", false}, {"open_box", false}, {"missing_piece", false}}},
        {"CloseupRoom10_3", {{"background", true}, {"btn_statue", true}, {"statue_moved", false}, {"doorOpen", false},
                             {"statue_closeup", false}, {"statue_closeup/tear", false}, {"statue_closeup/btn_tear", true}}},
        {"CloseupRoom10_4", {{"background", true}, {"open_box", false}}},
        {"CloseupRoom10_5", {{"btn_interaction", true}, {"diamond", false}, {"hole", false}}},
    };
    // A name that matches no entry adds nothing and raises no failure, so it has to be spelled as
    // in the table above.
    auto add = [&](const char* entry, std::vector<Use> more) {
        for (auto& u : uses)
            if (std::string(u.first) == entry) u.second.insert(u.second.end(), more.begin(), more.end());
    };
    add("CloseupRoom10_1", row("puz_", 8, true));
    add("CloseupRoom10_1", row("puzzle_btn_", 8, true, 5));
    add("CloseupRoom10_1", row("sym_", 8, true, 8));
    // puz_16 counts as visible here although the played chapter starts without it: the library
    // holds it shown, and it is hidden once the chapter runs.
    add("CloseupRoom10_2", row("puz_", 16, true, 16));
    add("CloseupRoom10_4", row("ring_", 3, false, 8));
    for (auto& [entry, list] : uses) {
        // root stays in scope for the whole inner loop because node is a plain pointer into its
        // tree.
        auto root = lib.create(entry);
        for (auto& u : list) {
            auto* node = root->findChild(u.path);
            ASSERT_NE(node, nullptr) << entry << " lacks " << u.path;
            EXPECT_EQ(node->visible(), u.shown) << entry << "/" << u.path;
            if (u.states) EXPECT_EQ(node->stateCount(), u.states) << entry << "/" << u.path;
        }
    }
    for (const char* entry : {"CloseupRoom10_6", "ItemPartRoom10", "ItemKnifeRoom10", "ItemHeart", "ItemTear"})
        EXPECT_TRUE(lib.has(entry)) << entry;
}

TEST_F(Chapter10, LeavingThePictureHalfWayKeepsItAsItWas) {
    enter();
    insertPiece();
    auto before = pieceStates();
    // One piece is selected and the exchange is left half done. The tap on 11 after reopening
    // swaps it with 3 rather than starting a new selection, so both the selection and the dealt
    // states have to outlive the closing of the close-up.
    tapPiece(3);
    run("tap BackButton\nwait 0.2\ntap closeup_btn_2\nwait 0.3\n");
    EXPECT_TRUE(cu(2).shown("yellow_highlight")) << "still selected";
    EXPECT_TRUE(cu(2).shown("puz_16"));
    tapPiece(11);
    std::swap(before[3], before[11]);
    EXPECT_EQ(pieceStates(), before);
}

