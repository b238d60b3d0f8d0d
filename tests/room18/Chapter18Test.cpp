// Chapter 18, The Forbidden City, played through real hit-testing on the baked geometry: the
// walkthrough from the start text to the exit, and the rules where they can go wrong: the rune
// tablet's counts, the chick screen's life, the rope, and the back button over the chest's views.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "play/Game.h"
#include "play/Inventory.h"
#include "rooms/room18/PieceByPiecePuzzle.h"
#include "support/ChapterFixture.h"

using namespace travelume;

namespace {

class Chapter18 : public testing_support::ChapterFixture<18> {
protected:
    void open(int n) {
        h->tap("closeup_btn_" + std::to_string(n));
        h->wait(0.3);
    }
    void back() {
        h->tap("BackButton");
        h->wait(0.3);
    }
    void tapIn(int n, const std::string& path) {
        h->tap(cu(n).child(path));
        h->frames(1);
    }
    void runes(const std::vector<int>& ks) {
        for (int k : ks) tapIn(6, "secret_puzzle/b" + std::to_string(k));
    }
    int lit() {
        int n = 0;
        for (int k = 1; k <= 12; ++k) n += cu(6).shown("secret_puzzle/sym" + std::to_string(k));
        return n;
    }
    int chicks() {
        int n = 0;
        for (int k = 1; k <= 25; ++k) n += cu(5).shown("chick" + std::to_string(k));
        return n;
    }
    void chickTaps(const std::vector<int>& ks) {
        for (int k : ks) tapIn(5, "b" + std::to_string(k));
    }

};

// Seven runes are needed, and their order does not matter: one test below taps them backwards. The
// tablet judges the set when the seventh is lit, so a list with one wrong number also gets a
// verdict, just the other one.
const std::vector<int> kRightRunes{1, 3, 4, 5, 8, 10, 11};
// Worked out for the full screen of 25 chicks, so reset must come first if anything was tapped.
// The numbers fit a grid five wide where a tap flips a chick and its direct neighbours: chick 1 is
// flipped once, by 2, and chick 8 five times, by 3, 7, 8, 9 and 13. An odd count for each chick
// leaves none showing.
const std::vector<int> kClearingTaps{2, 3, 5, 7, 8, 9, 13, 14, 15, 16, 17, 19, 20, 21, 22};

}  // namespace

TEST_F(Chapter18, WalkthroughPlaysFromTheStartTextToTheExit) {
    enterChapter();
    // Taken before the walkthrough starts, because roomState is read at the end, when Game::room
    // may already belong to the next chapter.
    auto kept = Game::room;
    playUntil("# say: The rabbit is whole");
    EXPECT_FALSE(scene().shown("rabbit_puzzle")) << "a second after the sixth piece";
    EXPECT_TRUE(scene().shown("vaze_open"));
    EXPECT_TRUE(cu(3).shown("matches"));
    EXPECT_TRUE(cu(3).shown("open_vase"));
    EXPECT_EQ(cu(3).findChild("PieceByPiecePuzzle"), nullptr) << "the puzzle is gone for good";

    playUntil("# say: The chicks in the carved screen");
    EXPECT_FALSE(held("ItemMatchesRoom18")) << "burnt with the rope";
    EXPECT_EQ(audio().count("Fire"), 1);
    EXPECT_FALSE(cu(4).shown("fire"));
    EXPECT_EQ(chicks(), 25);

    playUntil("# say: Tap the red chest");
    // The eight chicks are the pattern that appears after the screen has been cleared, not a
    // remainder of the 25.
    EXPECT_EQ(chicks(), 8);
    EXPECT_EQ(audio().count("Magic"), 1);

    playUntil("# say: Tap the cabinet");
    EXPECT_TRUE(scene().shown("open_box"));
    EXPECT_EQ(audio().count("HeavySlide"), 1);
    EXPECT_EQ(audio().count("DoorCreak"), 1) << "the plank fell";
    EXPECT_FALSE(scene().closeupOpen(2));

    playUntil();
    EXPECT_EQ(kept->roomState, "over");
    EXPECT_EQ(audio().count("Success"), 1);
    EXPECT_EQ(audio().count("StoneMoving"), 2) << "the vase and the cabinet";
    auto disk = recordOnDisk();
    ASSERT_TRUE(disk.is_object()) << "chapter 18 was the frontier: the record is written";
    EXPECT_EQ(disk["curChapter"], 18);
    // Both endings count as a handover: either the game has moved to room 19, or it has logged
    // that there is no such chapter yet. The test thus holds before and after that chapter is
    // added.
    bool chapter19 = Game::_instance->currentRoom == 19;
    EXPECT_TRUE(chapter19 || logged("Chapter 19 is not built yet")) << "the next chapter is handed over";
}

TEST_F(Chapter18, TheTabletOpensFirstThingInAnyOrderAndTheCabinetInTheHallIsTheWayOutToo) {
    enterAndLook();
    auto kept = Game::room;
    open(6);
    tapIn(6, "secret_tablet");
    // The right set in reverse. The checks below follow without a wait, so the door and the
    // cabinet in the hall must change with the seventh tap itself, not after a delay.
    runes({11, 10, 8, 5, 4, 3, 1});
    EXPECT_FALSE(cu(6).shown("secret_puzzle"));
    EXPECT_TRUE(cu(6).shown("door_open"));
    EXPECT_FALSE(cu(6).shown("secret_tablet"));
    EXPECT_TRUE(scene().shown("open_cabinet"));
    h->wait(0.6);
    // One here against two in the walkthrough, since the vase has not been opened on this path.
    EXPECT_EQ(audio().count("StoneMoving"), 1);
    // A single back is enough to leave the close-up, because the solved tablet has already hidden
    // itself and no longer takes the first one.
    back();
    EXPECT_FALSE(scene().closeupOpen(6));
    h->press("closeup_btn_6");
    h->wait(0.2);
    EXPECT_EQ(kept->roomState, "over") << "the open cabinet in the hall ends the chapter at once";
}

TEST_F(Chapter18, SevenRunesWithAWrongOneGoDarkAfterHalfASecondAndUnlightingGivesBack) {
    enterAndLook();
    open(6);
    tapIn(6, "secret_tablet");
    auto& cabinet = cu(6);
    runes({2, 2});   // lit and put out again
    EXPECT_EQ(lit(), 0);
    // Differs from the right set only in 12 for 11, so it shows that seven lit runes alone do not
    // open the door.
    runes({1, 3, 4, 5, 8, 10, 12});
    EXPECT_EQ(lit(), 7);
    // Read after the seventh rune has sounded. The tap on 6 comes a few frames later, well inside
    // the half second, so an unchanged count proves that the tap was ignored and not merely
    // undone.
    const int sounds = audio().count("Runes");
    runes({6});
    EXPECT_EQ(audio().count("Runes"), sounds) << "the tablet is deaf in that half second";
    EXPECT_EQ(lit(), 7);
    h->wait(0.6);
    EXPECT_EQ(lit(), 0);
    EXPECT_FALSE(cabinet.shown("door_open"));
    runes(kRightRunes);
    EXPECT_TRUE(cabinet.shown("door_open")) << "the counts started afresh";
}

TEST_F(Chapter18, LeavingTheTabletInItsDarkSecondStillWakesIt) {
    enterAndLook();
    open(6);
    tapIn(6, "secret_tablet");
    runes({1, 3, 4, 5, 8, 10, 12});
    // The first back closes the tablet and the second the close-up. Each waits 0.3 seconds, so the
    // half second runs out after the tablet has left the view. If the delay stopped with the view,
    // the seven runes would stay lit and the tablet would stay deaf, with no way to solve it.
    back();
    back();
    h->wait(0.6);
    open(6);
    tapIn(6, "secret_tablet");
    EXPECT_EQ(lit(), 0);
    runes(kRightRunes);
    EXPECT_TRUE(cu(6).shown("door_open"));
}

TEST_F(Chapter18, TheChicksSleepUntilTheRopeBurnsAndRestOnceSolved) {
    enterAndLook();
    open(5);
    const int clicks = audio().count("Click");
    chickTaps({1, 13});
    tapIn(5, "reset");
    EXPECT_EQ(chicks(), 0);
    EXPECT_EQ(audio().count("Click"), clicks) << "the screen is asleep: not even a click";
    back();
    open(4);
    tapIn(4, "btn_rope");
    EXPECT_FALSE(cu(4).shown("fire")) << "without the matches the rope does nothing";
    // Handing over the matches skips the rabbit puzzle. They must also be selected before the rope
    // is tapped; the burning then uses them up.
    give("ItemMatchesRoom18");
    select("ItemMatchesRoom18");
    tapIn(4, "btn_rope");
    EXPECT_TRUE(cu(4).shown("fire"));
    EXPECT_FALSE(held("ItemMatchesRoom18"));
    back();   // the rope burns out unwatched
    // With the 0.3 seconds inside back, 1.4 seconds have passed since the fire started, and the
    // rope must have burnt through although its close-up was closed.
    h->wait(1.1);
    EXPECT_TRUE(cu(4).shown("burned_rope"));
    EXPECT_FALSE(cu(4).shown("fire"));
    open(5);
    EXPECT_EQ(chicks(), 25);
    // The middle chick goes out together with its four neighbours, 25 - 5 = 20. The reset that
    // follows restores the full screen that kClearingTaps relies on.
    chickTaps({13});
    EXPECT_EQ(chicks(), 20);
    tapIn(5, "reset");
    EXPECT_EQ(chicks(), 25);
    chickTaps(kClearingTaps);
    EXPECT_EQ(chicks(), 0);
    EXPECT_TRUE(scene().shown("lamps_hint"));
    back();   // the pattern still comes
    h->wait(0.6);
    EXPECT_EQ(chicks(), 8);
    open(5);
    chickTaps({1});
    tapIn(5, "reset");
    EXPECT_EQ(chicks(), 8) << "solved: the screen keeps its pattern";
}

TEST_F(Chapter18, BackDuringTheLocksDelayClosesItAtOnceAndTheDelayLeavesTheChestOpen) {
    enterAndLook();
    open(2);
    tapIn(2, "btn_stick_puzzle");
    // Each pair is a stick and its number of taps. The chest opens on the last tap, with no wait
    // before the check, and 3 + 2 + 1 + 2 gives the eight turning sounds counted below.
    for (auto [n, taps] : {std::pair{1, 3}, {2, 2}, {3, 1}, {4, 2}})
        for (int i = 0; i < taps; ++i) tapIn(2, "stick_puzzle/stick" + std::to_string(n));
    EXPECT_TRUE(scene().shown("open_box"));
    EXPECT_EQ(audio().count("MetalRotate"), 8);
    // Tapped directly, because the helper back would let another 0.3 seconds of the lock's delay
    // go by before the overlay is checked.
    h->tap("BackButton");
    h->frames(1);
    EXPECT_FALSE(cu(2).shown("stick_puzzle"));
    EXPECT_TRUE(scene().closeupOpen(2));
    // Lets the lock's delayed back come due. It must find the overlay closed and do nothing more;
    // applied to the next view down, it would close the chest too.
    h->wait(0.8);
    EXPECT_TRUE(scene().closeupOpen(2)) << "the lock's own back was for the overlay, already closed";
    EXPECT_EQ(audio().count("HeavySlide"), 1);
}

TEST_F(Chapter18, TheBoardClosesFirstThenTheChestAndOpensAgainAsLeft) {
    enterAndLook();
    open(2);
    tapIn(2, "btn_stick_puzzle");
    // Four more taps on each stick than the 3, 2, 1, 2 of the test above, which is another
    // half-turn.
    for (auto [n, taps] : {std::pair{1, 7}, {2, 6}, {3, 5}, {4, 6}})   // the other half-turns fit too
        for (int i = 0; i < taps; ++i) tapIn(2, "stick_puzzle/stick" + std::to_string(n));
    // Nobody presses back here, so the lock's own delayed back has to close the overlay and leave
    // close-up 2 open.
    h->wait(0.9);
    ASSERT_TRUE(scene().closeupOpen(2));
    EXPECT_FALSE(cu(2).shown("btn_stick_puzzle"));
    tapIn(2, "btn_majong_puzzle");
    h->tap("MajongPuzzle/m1");
    h->tap("MajongPuzzle/m4");
    h->frames(1);
    back();
    EXPECT_TRUE(scene().closeupOpen(2));
    EXPECT_EQ(h->findOnScreen("MajongPuzzle"), nullptr);
    back();
    EXPECT_FALSE(scene().closeupOpen(2));
    open(2);
    tapIn(2, "btn_majong_puzzle");
    EXPECT_FALSE(h->find("MajongPuzzle").child("m1").visible()) << "the same board, as it was left";
}

TEST_F(Chapter18, TheRabbitKeepsItsPiecesWhenLeftAndTheVaseOpensEvenIfThePlayerTurnsAway) {
    enterAndLook();
    open(3);
    // b1 to the haunch and b5 to the head, as the walkthrough does it
    play("tap PieceByPiecePuzzle/b1 at 540,470\ntap PieceByPiecePuzzle/rotate\ndrag 540,470 to 251,441\n"
         "tap PieceByPiecePuzzle/b5 at 500,262\ntap PieceByPiecePuzzle/rotate\ntap PieceByPiecePuzzle/rotate\n"
         "drag 500,262 to 365,202\n",
         "two pieces");
    auto* rabbit = dynamic_cast<PieceByPiecePuzzle*>(cu(3).findChild("PieceByPiecePuzzle"));
    ASSERT_NE(rabbit, nullptr);
    EXPECT_EQ(rabbit->partsComplete(), 2);
    back();
    open(3);
    // The pointer from before back is used again on purpose: leaving only hides the puzzle, so the
    // object and its locked pieces survive.
    EXPECT_EQ(rabbit->partsComplete(), 2) << "the same puzzle, as it was left";
    EXPECT_TRUE(rabbit->locked(1));
    play("tap PieceByPiecePuzzle/b2 at 720,462\n"
         "tap PieceByPiecePuzzle/rotate\ntap PieceByPiecePuzzle/rotate\ntap PieceByPiecePuzzle/rotate\n"
         "tap PieceByPiecePuzzle/rotate\ntap PieceByPiecePuzzle/rotate\ntap PieceByPiecePuzzle/rotate\n"
         "tap PieceByPiecePuzzle/rotate\ndrag 720,462 to 268,321\n"
         "tap PieceByPiecePuzzle/b3 at 488,118\ntap PieceByPiecePuzzle/rotate\ntap PieceByPiecePuzzle/rotate\n"
         "drag 488,118 to 356,358\n"
         "tap PieceByPiecePuzzle/b4 at 530,350\ntap PieceByPiecePuzzle/rotate\ntap PieceByPiecePuzzle/rotate\n"
         "drag 530,350 to 353,299\n"
         "tap PieceByPiecePuzzle/b6 at 585,215\ntap PieceByPiecePuzzle/rotate\ntap PieceByPiecePuzzle/rotate\n"
         "tap PieceByPiecePuzzle/rotate\ndrag 585,215 to 241,127\n",
         "the other four");
    EXPECT_EQ(rabbit->partsComplete(), 6);
    // Leaves during the second between the sixth lock and the report. Once the report has come the
    // puzzle is removed, so rabbit must not be read after the wait below.
    h->tap("BackButton");   // at once: the report must still come
    h->wait(1.2);
    EXPECT_FALSE(scene().shown("rabbit_puzzle"));
    EXPECT_TRUE(scene().shown("vaze_open"));
    open(3);
    EXPECT_EQ(cu(3).findChild("PieceByPiecePuzzle"), nullptr);
    EXPECT_TRUE(cu(3).shown("matches"));
    tapIn(3, "matches");
    h->wait(0.7);
    EXPECT_TRUE(held("ItemMatchesRoom18"));
}
