// Chapter 17, Kremlin, played through real hit-testing on the baked geometry: the walkthrough from
// the start text to the exit, and the rules where they can go wrong: the floor and the cupboard,
// the symbol game, the letter wheels and the grid, the chest's ring lock and the gate.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "play/Game.h"
#include "play/Inventory.h"
#include "play/puzzles/Piece.h"
#include "support/ChapterFixture.h"

using namespace travelume;

namespace {

// Fixture for the chapter's tests. Its helpers build tap scripts, put the game into a state that a
// test needs (sceptre placed, lock view open) and read back what the player would see on the
// symbols and rings. placeSceptre and openLockView both start by tapping a hall button, so the
// player must be in the hall when they are called.
class Chapter17 : public testing_support::ChapterFixture<17> {
protected:
    // Repeats one tap as script text for play(), with a wait after each so that the taps stay
    // separate. A count of zero gives an empty string, so a wheel that needs no tap adds no steps.
    static std::string taps(const std::string& target, int times, const char* pause = "0.1") {
        std::string s;
        for (int i = 0; i < times; ++i) s += "tap " + target + "\nwait " + pause + "\n";
        return s;
    }
    // Strength of the colour laid over a symbol: 0 when it is unlit, 0.8 once it has been tapped.
    // The colour in tint() then tells right (green) from wrong (red).
    float overlay(int symbol) { return cu(5).node("sym" + std::to_string(symbol)).overlay().amount; }
    eng::Color tint(int symbol) { return cu(5).node("sym" + std::to_string(symbol)).overlay().color; }
    float ring(int k) { return cu(7).node("lock_puzzle/spin" + std::to_string(k)).rotation(); }
    // The sceptre set in its holder, the symbols awake.
    void placeSceptre() {
        // Only the complete sceptre fits the holder. The item has to be selected in the bar before
        // the holder is tapped.
        give("ItemScepterComplete");
        play("tap closeup_btn_5\nwait 0.3\ntap item:ItemScepterComplete\ntap CloseupRoom17_5/btn_skepeter\nwait 0.3\n");
    }
    // The joined key in the chest's lock, the lock's face open.
    void openLockView() {
        // The 0.6 s wait lets the lock's face open before the check. A failed ASSERT leaves only
        // this helper, so the calling test would still run on.
        give("ItemKeyRoom17");
        play("tap closeup_btn_7\nwait 0.3\ntap item:ItemKeyRoom17\ntap CloseupRoom17_7/btn_lock\nwait 0.6\n");
        ASSERT_TRUE(cu(7).shown("lock_puzzle"));
    }

};

}  // namespace

TEST_F(Chapter17, WalkthroughPlaysFromTheStartTextToTheExit) {
    enterChapter();
    auto kept = Game::room;  // checked after the game has moved on
    // The walkthrough is played in stages, so that states which later steps change can be checked
    // between them.
    playUntil("# say: Tap the white stone pedestal");
    EXPECT_TRUE(scene().interactionAvailable);
    EXPECT_TRUE(scene().shown("cableft_open"));
    EXPECT_FALSE(scene().shown("duster_opened"));
    EXPECT_FALSE(scene().shown("dust"));
    EXPECT_TRUE(scene().shown("button_pressed"));
    EXPECT_TRUE(scene().shown("cabright_open"));
    EXPECT_FALSE(scene().shown("ornament"));
    EXPECT_FALSE(scene().shown("scepter"));
    EXPECT_FALSE(held("ItemDuster"));
    EXPECT_EQ(audio().count("LeverPulled"), 1);
    EXPECT_EQ(audio().count("Rope"), 1);


    playUntil("# say: Tap the gold panel of letter wheels");
    EXPECT_TRUE(scene().shown("scepter_placed"));
    EXPECT_FALSE(cu(5).shown("plate"));
    EXPECT_EQ(audio().count("StoneMoving"), 1);
    // One sound for each of the three right symbols; a wrong tap on the way would add another.
    EXPECT_EQ(audio().count("Runes"), 3);

    playUntil("# say: In the bar, select one key half");
    EXPECT_FALSE(scene().shown("red_highlight"));
    EXPECT_FALSE(scene().closeupOpen(8)) << "the hall came back by itself";
    EXPECT_EQ(audio().count("PowerOff"), 1);
    EXPECT_TRUE(held("ItemKeyPiece1Room17"));

    playUntil("# say: Take the great bronze gate key");
    EXPECT_TRUE(scene().shown("key_chest"));
    EXPECT_TRUE(scene().shown("chest_open"));
    EXPECT_TRUE(scene().closeupOpen(7)) << "the lock view closed, the chest stays in view";
    for (int k = 1; k <= 4; ++k) EXPECT_FLOAT_EQ(ring(k), 0) << "spin" << k;
    // Four buttons pressed seven times each, with one sound per press.
    EXPECT_EQ(audio().count("MetalRotate"), 28);

    playUntil();
    EXPECT_EQ(kept->roomState, "over");
    EXPECT_EQ(audio().count("Success"), 1);
    EXPECT_FALSE(kept->shown("key_gate")) << "never shown";
    auto disk = recordOnDisk();
    ASSERT_TRUE(disk.is_object()) << "chapter 17 was the frontier: the record is written";
    EXPECT_EQ(disk["curChapter"], 17);
    // Either outcome passes: the game has moved to chapter 18, or it has logged that the chapter
    // is not built. The test therefore holds in both cases.
    bool chapter18 = Game::_instance->currentRoom == 18;
    EXPECT_TRUE(chapter18 || logged("Chapter 18 is not built yet")) << "the next chapter is handed over";
}

TEST_F(Chapter17, TheFloorButtonWaitsForTheSweepAndTheSweepOpensTheCupboard) {
    enterAndLook();
    play("tap closeup_btn_2\nwait 0.3\ntap CloseupRoom17_2/btn_floor\nwait 0.3\n");
    EXPECT_FALSE(cu(2).shown("button_pressed")) << "the button lies under the dust";
    EXPECT_EQ(audio().count("LeverPulled"), 0);

    give("ItemDuster");
    play("tap item:ItemDuster\ntap CloseupRoom17_2/btn_floor\nwait 0.3\n");
    // One sweep changes the hall and the close-ups together: the dust goes from both, and the open
    // cupboard with its ornament appears in both.
    for (const char* name : {"cabright_open", "ornament"}) EXPECT_TRUE(scene().shown(name)) << name;
    EXPECT_TRUE(cu(4).shown("cupboard_open"));
    EXPECT_TRUE(cu(4).shown("ornament"));
    EXPECT_FALSE(scene().shown("dust"));
    EXPECT_FALSE(cu(2).shown("dust"));
    EXPECT_FALSE(cu(2).shown("button_pressed")) << "sweeping does not press the button";
    EXPECT_FALSE(held("ItemDuster"));
    EXPECT_EQ(audio().count("Rope"), 1);

    // The checks at 0.5 s and 0.65 s after the press bracket the 0.6 s delay: first the close-up
    // is still open with no creak, then it has closed and the creak has played.
    play("tap CloseupRoom17_2/btn_floor\nwait 0.5\n");
    EXPECT_TRUE(cu(2).shown("button_pressed"));
    EXPECT_TRUE(scene().shown("button_pressed"));
    EXPECT_TRUE(scene().closeupOpen(2));
    EXPECT_EQ(audio().count("DoorCreak"), 0);
    h->wait(0.15);
    EXPECT_FALSE(scene().closeupOpen(2)) << "the hall comes back 0.6 s after the press";
    EXPECT_EQ(audio().count("DoorCreak"), 1);
    EXPECT_TRUE(scene().shown("red_button")) << "never changed";

    play("tap closeup_btn_4\nwait 0.3\ntap CloseupRoom17_4/btn_cupboard\nwait 0.7\n");
    EXPECT_TRUE(held("ItemOrnament"));
    EXPECT_FALSE(scene().shown("ornament"));
    EXPECT_FALSE(cu(4).shown("btn_cupboard"));
}

TEST_F(Chapter17, RightSymbolsCountInAnyOrderAndAWrongOneClearsThemAfterHalfASecond) {
    enterAndLook();
    give("ItemScepter");
    play("tap closeup_btn_5\nwait 0.3\ntap item:ItemScepter\ntap CloseupRoom17_5/btn_skepeter\nwait 0.3\n");
    EXPECT_FALSE(cu(5).shown("skepeter")) << "the rod without its ornament does not fit";
    EXPECT_TRUE(held("ItemScepter"));
    for (int k = 1; k <= 8; ++k) EXPECT_FALSE(cu(5).shown("sym" + std::to_string(k))) << "asleep before the sceptre";
    // placeSceptre opens close-up 5 from the hall, so the player has to step back first.
    play("tap BackButton\nwait 0.3\n");
    placeSceptre();
    EXPECT_TRUE(cu(5).shown("skepeter"));
    EXPECT_TRUE(scene().shown("scepter_placed"));
    EXPECT_EQ(audio().count("Magic"), 1);

    play("tap CloseupRoom17_5/sym8\n");
    EXPECT_FLOAT_EQ(overlay(8), 0.8f);
    // Green marks a right symbol. The right ones are 2, 4 and 8, and their order does not matter.
    EXPECT_EQ(tint(8), (eng::Color{0, 1, 0}));
    play("tap CloseupRoom17_5/sym8\n");
    EXPECT_EQ(audio().count("Runes"), 1) << "a green symbol no longer responds";

    play("tap CloseupRoom17_5/sym3\n");
    EXPECT_FLOAT_EQ(overlay(3), 0.8f);
    EXPECT_EQ(tint(3), (eng::Color{1, 0, 0}));
    EXPECT_FLOAT_EQ(overlay(8), 0.8f) << "the green stays while the red shows";
    // This tap falls inside the half second in which the red shows, so it neither lights symbol 2
    // nor plays a sound. The count stays at 2, from symbols 8 and 3.
    play("tap CloseupRoom17_5/sym2\nwait 0.3\n");
    EXPECT_FLOAT_EQ(overlay(2), 0) << "taps while the red shows are ignored";
    EXPECT_EQ(audio().count("Runes"), 2);
    h->wait(0.25);
    // About 0.55 s after the wrong tap everything is cleared, including the green on symbol 8, so
    // all three right symbols must be tapped again.
    for (int k : {2, 3, 8}) EXPECT_FLOAT_EQ(overlay(k), 0) << "sym" << k;

    // Eagle, crown, orb in another order; the plate moves even when the player turns away at once.
    play("tap CloseupRoom17_5/sym4\ntap CloseupRoom17_5/sym2\ntap CloseupRoom17_5/sym8\ntap BackButton\nwait 0.3\n");
    // The plate is still there 0.3 s after stepping back and gone 0.15 s later, so its delayed
    // move runs on while the close-up is shut.
    EXPECT_TRUE(cu(5).shown("plate"));
    h->wait(0.15);
    EXPECT_FALSE(cu(5).shown("plate"));
    EXPECT_EQ(audio().count("StoneMoving"), 1);
    play("tap closeup_btn_5\nwait 0.3\ntap CloseupRoom17_5/sym1\n");
    EXPECT_FLOAT_EQ(overlay(1), 0) << "the game is over for good";
    play("tap CloseupRoom17_5/key\nwait 0.7\n");
    EXPECT_TRUE(held("ItemKeyPiece2Room17"));
    EXPECT_FALSE(cu(5).shown("key"));
}

TEST_F(Chapter17, TheLetterWheelsSpellPalaceAndTheGridGoesOffAtTheNextLook) {
    enterAndLook();
    play("tap closeup_btn_6\nwait 0.3\ntap 420,300\nwait 0.7\n");
    EXPECT_TRUE(cu(6).shown("defence_grid"));
    EXPECT_FALSE(held("ItemKeyPiece1Room17")) << "the grid keeps the key half out of reach";
    play("tap BackButton\nwait 0.3\ntap closeup_btn_8\nwait 0.3\n");
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(cu(8).state("let" + std::to_string(i)), i);

    // Taps each wheel needs, counted from its starting state, which equals its number. Wheel 1
    // goes from 1 to 6 in five taps, and wheel 3 already shows its letter. Wheels 2 and 4 both
    // need the A: five steps from 2 and three from 4 reach the same place.
    const int need[] = {5, 5, 0, 3, 5, 5};
    std::string steps;
    // Wheel 6 gets one tap fewer, so 22 of the 23 taps are made here and the last one below
    // completes the word.
    for (int i = 1; i <= 6; ++i) steps += taps("CloseupRoom17_8/let" + std::to_string(i), need[i - 1] - (i == 6 ? 1 : 0));
    play(steps);
    EXPECT_TRUE(scene().shown("red_highlight")) << "one tap short";
    play("tap CloseupRoom17_8/let6\nwait 0.5\n");
    EXPECT_EQ(audio().count("PowerOff"), 1);
    EXPECT_FALSE(scene().shown("red_highlight"));
    EXPECT_TRUE(cu(6).shown("defence_grid")) << "off only when the altar is looked at again";
    EXPECT_TRUE(scene().closeupOpen(8));
    // This must come before the view closes by itself, while the wheels can still be tapped. Wheel
    // 1 staying at 6 shows that they are locked.
    play("tap CloseupRoom17_8/let1\n");
    EXPECT_EQ(cu(8).state("let1"), 6) << "the wheels stop responding";
    h->wait(0.15);
    EXPECT_FALSE(scene().closeupOpen(8));

    play("tap closeup_btn_6\nwait 0.3\n");
    EXPECT_FALSE(cu(6).shown("defence_grid"));
    play("tap CloseupRoom17_6/key_part\nwait 0.7\n");
    EXPECT_TRUE(held("ItemKeyPiece1Room17"));
}

TEST_F(Chapter17, TheRingLockOpensOnSevenPressesOfEachButtonInAnyOrder) {
    enterAndLook();
    openLockView();
    EXPECT_TRUE(scene().shown("key_chest"));
    // Ring k starts at 45 degrees times k, and each press turns the rings it moves by 45. Seven
    // presses of every button bring ring 1 to 45 + 7 x 45 = 360 and ring 4, which all four buttons
    // turn, to 180 + 28 x 45 = 1440, both whole turns.
    const float start[] = {45, 90, 135, 180};
    for (int k = 1; k <= 4; ++k) EXPECT_TRUE(Angles::same(ring(k), start[k - 1])) << "spin" << k << " " << ring(k);

    play("tap CloseupRoom17_7/lock_puzzle/key\nwait 0.3\n");
    EXPECT_FALSE(cu(7).shown("chest_open")) << "the key does not turn while the rings block it";
    // Back closes the lock's face first; the lock opens it again without a key.
    play("tap BackButton\nwait 0.3\n");
    EXPECT_TRUE(scene().closeupOpen(7));
    EXPECT_FALSE(cu(7).shown("lock_puzzle"));
    play("tap CloseupRoom17_7/btn_lock\nwait 0.3\n");
    EXPECT_TRUE(cu(7).shown("lock_puzzle"));

    play("tap CloseupRoom17_7/lock_puzzle/btn1\nwait 0.3\n");
    for (int k = 1; k <= 4; ++k) EXPECT_TRUE(Angles::same(ring(k), start[k - 1] + 45)) << "button 1 turns all four";
    play("tap CloseupRoom17_7/lock_puzzle/btn4\nwait 0.3\n");
    EXPECT_TRUE(Angles::same(ring(3), 180)) << "button 4 turns only ring 4";
    EXPECT_TRUE(Angles::same(ring(4), 270));
    // 27 presses in a mixed order leave it shut; the 28th opens it.
    std::string steps;
    for (int r = 0; r < 7; ++r)
        for (int b : {3, 2, 4, 1}) {
            // Buttons 1 and 4 were already pressed once above, and one press of button 3 is kept
            // for the end. The loop makes 28 - 3 = 25 presses, which with those two gives 27.
            if ((r == 0 && (b == 1 || b == 4)) || (r == 6 && b == 3)) continue;
            steps += "tap CloseupRoom17_7/lock_puzzle/btn" + std::to_string(b) + "\nwait 0.3\n";
        }
    play(steps + "tap CloseupRoom17_7/lock_puzzle/key\nwait 0.3\n");
    EXPECT_FALSE(cu(7).shown("chest_open")) << "27 presses are not enough";
    // Ring 3 is one press short: 135 + 20 x 45 = 1035, which is 315 degrees.
    EXPECT_FALSE(Angles::same(ring(3), 0));

    // Earlier taps may have played this sound too, so only the increase is checked.
    int clicks = audio().count("Click");
    play("tap CloseupRoom17_7/lock_puzzle/btn3\nwait 0.25\n");
    for (int k = 1; k <= 4; ++k) EXPECT_TRUE(Angles::same(ring(k), 0)) << "spin" << k;
    h->wait(0.2);
    EXPECT_EQ(audio().count("Click"), clicks);
    h->wait(0.1);
    EXPECT_EQ(audio().count("Click"), clicks + 1) << "0.3 s after the last turn ends with the rings right";
    play("tap CloseupRoom17_7/lock_puzzle/btn1\nwait 0.3\n");
    EXPECT_TRUE(Angles::same(ring(1), 0)) << "the buttons stop responding";

    // The waits below add up from the key's tap: no new unlock sound at 0.45 s but one by 0.55 s,
    // the lock view still open at 0.95 s and closed by 1.05 s.
    int unlocks = audio().count("Unlock");
    play("tap CloseupRoom17_7/lock_puzzle/key\nwait 0.45\n");
    EXPECT_TRUE(cu(7).shown("chest_open"));
    EXPECT_TRUE(scene().shown("chest_open"));
    EXPECT_FALSE(cu(7).shown("btn_lock"));
    EXPECT_EQ(cu(7).state("lock_puzzle/key"), 4) << "the key has turned";
    EXPECT_EQ(audio().count("Unlock"), unlocks);
    h->wait(0.1);
    EXPECT_EQ(audio().count("Unlock"), unlocks + 1);
    h->wait(0.4);
    EXPECT_EQ(audio().count("DoorCreak"), 1);
    EXPECT_TRUE(cu(7).shown("lock_puzzle"));
    h->wait(0.1);
    EXPECT_FALSE(cu(7).shown("lock_puzzle")) << "1 s after the turn the lock view closes";
    EXPECT_TRUE(scene().closeupOpen(7));
    play("tap CloseupRoom17_7/gate_key\nwait 0.7\n");
    EXPECT_TRUE(held("ItemGateKeyRoom17"));
}

TEST_F(Chapter17, ABackPressedBeforeTheLockViewClosesItselfLeavesThePlayerInTheChest) {
    enterAndLook();
    openLockView();
    std::string steps;
    for (int r = 0; r < 7; ++r)
        for (int b : {3, 2, 4, 1}) steps += "tap CloseupRoom17_7/lock_puzzle/btn" + std::to_string(b) + "\nwait 0.3\n";
    // The extra 0.4 s covers the pause after the last turn before the rings are accepted. Back is
    // then pressed 0.3 s after the key turns, and the final 1.0 s runs past the moment when the
    // lock view would close itself.
    play(steps + "wait 0.4\ntap CloseupRoom17_7/lock_puzzle/key\nwait 0.3\ntap BackButton\nwait 1.0\n");
    ASSERT_TRUE(cu(7).shown("chest_open"));
    EXPECT_FALSE(cu(7).shown("lock_puzzle"));
    EXPECT_TRUE(scene().closeupOpen(7)) << "the delayed back does not close the chest as well";
}

TEST_F(Chapter17, TheOpenGateInTheHallEndsTheChapterToo) {
    enterAndLook();
    give("ItemGateKeyRoom17");
    play("tap closeup_btn_9\nwait 0.3\ntap CloseupRoom17_9/btn_gate\nwait 0.3\n");
    // Holding the key is not enough; it must be selected in the bar.
    EXPECT_FALSE(scene().shown("doorOpen")) << "nothing selected: the gate stays shut";
    play("tap item:ItemGateKeyRoom17\ntap CloseupRoom17_9/btn_gate\nwait 0.3\n");
    EXPECT_TRUE(cu(9).shown("doorOpen"));
    EXPECT_TRUE(scene().shown("doorOpen"));
    EXPECT_FALSE(held("ItemGateKeyRoom17"));
    // Taken before the exit, because Game::room may point to another room once the chapter ends.
    auto kept = Game::room;
    // With the gate open, the hall's own gate button ends the chapter, with no further tap inside
    // the close-up.
    play("tap BackButton\nwait 0.3\ntap closeup_btn_9\nwait 0.2\n");
    EXPECT_EQ(kept->roomState, "over");
    EXPECT_EQ(audio().count("Success"), 1);
}
