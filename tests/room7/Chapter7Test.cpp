// Chapter 7, The Colosseum, played through real hit-testing on the baked art: the walkthrough from
// the start text to the exit, the other way out, the gate's back steps and symbol lock (on its
// own, left half-way, reset, and opened by the shortest way a search finds), and the rules of the
// altar, the cup, the stone, the pike and the rope that a walkthrough does not reach.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "play/Game.h"
#include "play/Inventory.h"
#include "play/Room.h"
#include "rooms/room7/SymbolLock.h"
#include "support/ChapterFixture.h"

using namespace travelume;

namespace {

// Plays chapter 7 by script and checks that the scene and its close-ups stay in step, since many
// objects exist in both. The fixture's helpers build on each other: atTheLock() hands over the key
// and opens the lock view, atThePuzzle() uses the key there, and openTheLock() then plays the
// walkthrough's solution from the starting frames. Tests of a single rule skip the chapter's
// earlier steps by putting the items they need straight into the inventory. Most of those rules
// are tried with empty hands or a wrong item before the right one.
const char* const kTop[] = {"puzzle/frame_1", "puzzle/frame_3", "puzzle/frame_5"};
const char* const kBottom[] = {"puzzle/frame_9", "puzzle/frame_11", "puzzle/frame_13"};

// Where each move of the lock is made on screen (a swap by its column's top frame).
std::string target(SymbolLock::Move m) {
    // Tapping either frame of a column makes the same swap, so one target for each column is
    // enough.
    switch (m) {
    case SymbolLock::Move::KeyLeft: return "CloseupRoom7_3/puzzle/key_left";
    case SymbolLock::Move::KeyRight: return "CloseupRoom7_3/puzzle/key_right";
    case SymbolLock::Move::SwapLeft: return "CloseupRoom7_3/puzzle/frame_1";
    case SymbolLock::Move::SwapMiddle: return "CloseupRoom7_3/puzzle/frame_3";
    case SymbolLock::Move::SwapRight: return "CloseupRoom7_3/puzzle/frame_5";
    }
    // Reached only by a value outside the five moves; the switch has no default, so a compiler can
    // warn when a new move lacks its case.
    return {};
}

class Chapter7 : public testing_support::ChapterFixture<7> {
protected:
    // The walkthrough from the first line holding `from` up to (not including) the first line
    // after it holding `to` (to its end when `to` is empty).
    static std::string between(const std::string& from, const std::string& to) {
        // Both flags latch, so the part stays closed after its end marker even if `from` turns up
        // again. An empty `from` is found in any line and starts the part at the first one.
        bool started = false, ended = false;
        // The filter sees the walkthrough's lines and gives back an empty string for those outside
        // the part.
        std::string text = walkthroughText([&](const std::string& line) {
            started = started || line.find(from) != std::string::npos;
            ended = ended || (started && !to.empty() && line.find(to) != std::string::npos);
            return started && !ended ? line : std::string();
        });
        EXPECT_TRUE(started && (to.empty() || ended)) << "'" << from << "' .. '" << to << "'";
        return text;
    }
    bool holds(const std::string& item) { return Inventory::_instance->hasItem(item); }
    // Counts copies, which holds() cannot do, and skips empty slots in the list.
    int count(const std::string& type) {
        int n = 0;
        for (auto& i : Inventory::items) n += i && i->type == type ? 1 : 0;
        return n;
    }
    // Gives the top row from left to right and then the bottom row, so entries i and i + 3 form a
    // column. The starting value {1, 6, 1, 3, 6, 3} has 1 over 3, 6 over 6 and 1 over 3.
    std::vector<int> frames() {
        std::vector<int> s;
        for (auto* f : kTop) s.push_back(cu(3).state(f));
        for (auto* f : kBottom) s.push_back(cu(3).state(f));
        return s;
    }
    // At the gate with the key in hand and its lock view open.
    void atTheLock() {
        enterAndLook();
        // Putting the key straight into the inventory spares the gems and the altar.
        give("ItemKeyRoom7");
        play("tap closeup_btn_3\nwait 0.3\ntap CloseupRoom7_3/btn_lock\n");
    }
    // The key in the keyhole and the symbol puzzle showing.
    void atThePuzzle() {
        atTheLock();
        // The key has to be selected before the keyhole is tapped; the expect line stops a broken
        // set-up from passing for a puzzle fault.
        play("tap item:ItemKeyRoom7\ntap CloseupRoom7_3/lock_closeup/btn_keylock\nexpect visible CloseupRoom7_3/puzzle\n");
    }
    // These moves are the walkthrough's own and start from the frames as first shown, so call it
    // right after atThePuzzle(), before any other move.
    void openTheLock() {
        play(between("# say: The bronze plate on the gate's left door", "# say: Tap the open lock"));
    }
};

}  // namespace

// Plays the chapter in parts that each begin at the marker where the last one ended, checking
// after each what was used up, what was taken and what now shows.
TEST_F(Chapter7, WalkthroughPlaysFromTheStartTextToTheExit) {
    enterChapter(6);
    play(walkthroughUntil("# say: Look at the red shield"));
    EXPECT_TRUE(scene().interactionAvailable);

    play(between("# say: Look at the red shield", "# say: A pike is stuck"));
    EXPECT_FALSE(scene().shown("sword"));
    EXPECT_FALSE(scene().shown("blue_gem"));
    EXPECT_TRUE(scene().shown("rope_cut"));
    EXPECT_FALSE(scene().shown("rope"));
    EXPECT_FALSE(holds("ItemSwordRoom7")) << "used up on the rope";

    play(between("# say: A pike is stuck", "# say: Tap the glowing stone"));
    EXPECT_FALSE(scene().shown("pike"));
    EXPECT_FALSE(scene().shown("rope_on_pike"));
    EXPECT_FALSE(holds("ItemRopeRoom7"));
    EXPECT_FALSE(scene().shown("hammer"));
    EXPECT_TRUE(scene().shown("lantern_open"));
    EXPECT_FALSE(scene().shown("red_dirty")) << "taken";
    EXPECT_EQ(audio().count("DoorCreak"), 1);

    play(between("# say: Tap the glowing stone", "# say: Tap the bronze cup"));
    EXPECT_TRUE(scene().shown("rubble"));
    EXPECT_FALSE(scene().shown("pike_placed"));
    EXPECT_FALSE(scene().shown("yellow_gem")) << "taken";
    EXPECT_FALSE(cu(7).shown("stone"));
    EXPECT_FALSE(cu(7).shown("glow"));
    EXPECT_FALSE(holds("ItemPike"));
    EXPECT_FALSE(holds("ItemHammerRoom7"));

    play(between("# say: Tap the bronze cup", "# say: Tap the altar"));
    EXPECT_FALSE(scene().shown("green_gem"));
    EXPECT_FALSE(scene().shown("redgem_clean")) << "taken from the cup";
    EXPECT_EQ(audio().count("WaterBucket"), 1);
    // All four gems must be in hand here, since the shrine in the next part opens on the fourth.
    for (auto* gem : {"ItemGemred", "ItemGemblue", "ItemGemgreen", "ItemGemyellow"}) EXPECT_TRUE(holds(gem)) << gem;

    play(between("# say: Tap the altar", "# say: Tap the gate"));
    for (auto* placed : {"red_placed", "blue_placed", "green_placed", "yellow_placed"})
        EXPECT_FALSE(scene().shown(placed)) << placed << ": hidden again when the shrine opens";
    EXPECT_TRUE(scene().shown("artifact_open"));
    EXPECT_FALSE(scene().shown("key")) << "taken";
    EXPECT_FALSE(cu(1).shown("btn_altar"));
    // One sound for each gem. Swaps in the symbol puzzle use Insert too, so this total holds only
    // before the gate's part is played.
    EXPECT_EQ(audio().count("Insert"), 4);

    play(between("# say: Tap the gate", "# say: Tap the open lock"));
    // The open lock is drawn separately in the scene and in the gate's close-up, and both must
    // follow the puzzle.
    EXPECT_TRUE(scene().shown("lock_open"));
    EXPECT_TRUE(cu(3).shown("lock_open"));
    EXPECT_TRUE(cu(3).shown("small_key_in_lock"));
    EXPECT_TRUE(cu(3).shown("btn_lift_bar"));
    EXPECT_FALSE(cu(3).shown("puzzle")) << "hidden for good once solved";
    EXPECT_FALSE(cu(3).shown("puzzle/reset_btn"));
    EXPECT_FALSE(scene().shown("doorOpen")) << "the bar still holds the doors";

    play(between("# say: Tap the open lock", "# say: Press the back button twice"));
    EXPECT_TRUE(scene().shown("bar_lifted"));
    EXPECT_TRUE(scene().shown("doorOpen"));
    EXPECT_TRUE(cu(3).shown("bar_lifted"));
    EXPECT_EQ(audio().count("Woodstump"), 1);

    std::shared_ptr<Room> kept = Game::room;   // the game moves on from it
    play(between("# say: Press the back button twice", ""));
    EXPECT_EQ(kept->roomState, "over");
    EXPECT_EQ(audio().count("Success"), 1);
    auto disk = recordOnDisk();
    ASSERT_TRUE(disk.is_object()) << "chapter 7 was the frontier: the record is written";
    EXPECT_EQ(disk["curChapter"], 7);
    // Either outcome is accepted: the next chapter's scene, or the menu with a log line saying
    // that it is not built.
    bool chapter8 = Game::_instance->currentRoom == 8;
    EXPECT_TRUE(chapter8 || (screenInFront() == "ChapterMenu" && logged("Chapter 8 is not built yet"))) << screenInFront();
}

// Plays the whole chapter and notes where each item stands at the moment it is added, then
// compares those points with the rules' table.
TEST_F(Chapter7, EveryItemFliesFromWhereTheRulesSay) {
    const std::map<std::string, eng::Point> rules = {
        {"ItemSwordRoom7", {450, 250}}, {"ItemRopeRoom7", {400, 200}}, {"ItemPike", {420, 60}},
        {"ItemHammerRoom7", {530, 200}}, {"ItemGemyellow", {420, 220}}, {"ItemGemblue", {220, 100}},
        {"ItemGemgreen", {560, 160}}, {"ItemRedDirty", {140, 360}}, {"ItemGemred", {210, 260}},
        {"ItemKeyRoom7", {460, 200}},
    };
    enterChapter();
    std::map<std::string, eng::Point> starts;
    Inventory& bar = *Inventory::_instance;
    bar.listen(scene(), [&](const InventoryEvent& e) {   // heard while the chapter lives
        if (e.type != InventoryEvent::ITEM_ADDED) return;
        // The position is read inside the event, before the flight can move the item on. Item
        // coordinates are relative to the bar, so the bar's own position is added: an item at (10,
        // -150) in a bar at (400, 400) would start from (410, 250).
        for (auto& i : Inventory::items)
            if (i && i->type == e.data.itemId) starts[i->type] = {i->x() + bar.x(), i->y() + bar.y()};
    });
    play(walkthroughText());
    // Equal sizes, together with every rule's item being found below, mean that no item outside
    // the table was added.
    ASSERT_EQ(starts.size(), rules.size());
    for (const auto& [type, at] : rules) {
        // Checked before the lookup, because operator[] on a map would quietly insert a missing
        // item with a default point.
        ASSERT_TRUE(starts.count(type)) << type << " never went into the bar";
        EXPECT_NEAR(starts[type].x, at.x, 0.5) << type;
        EXPECT_NEAR(starts[type].y, at.y, 0.5) << type;
    }
}

// The gate's own button does two jobs in turn: the first tap lifts the bar and opens the doors,
// the second leaves the chapter.
TEST_F(Chapter7, TheBarButtonLiftsTheBarAndTheNextTapLeaves) {
    atThePuzzle();
    openTheLock();
    play("tap BackButton\nwait 0.2\n"
         "expect visible CloseupRoom7_3/btn_lift_bar\n"
         "tap CloseupRoom7_3/btn_lift_bar\n");
    EXPECT_TRUE(scene().shown("doorOpen"));
    EXPECT_TRUE(cu(3).shown("lock_closeup/bar_lifted"));
    EXPECT_EQ(scene().roomState, "play") << "the first tap only lifts the bar";
    // The next tap ends the chapter, so the scene is held here to read its state afterwards.
    std::shared_ptr<Room> kept = Game::room;
    play("tap CloseupRoom7_3/btn_lift_bar\nwait 1.2\nexpect record curChapter 7\n");
    EXPECT_EQ(kept->roomState, "over");
    // Still one, so the second tap did not lift the bar again.
    EXPECT_EQ(audio().count("Woodstump"), 1);
}

// Three layers lie on top of each other, and each back removes the topmost and clicks once.
TEST_F(Chapter7, BackLeavesThePuzzleThenTheLockViewThenTheGate) {
    atThePuzzle();
    int clicks = audio().count("Click");
    h->tap("BackButton");
    EXPECT_FALSE(cu(3).shown("puzzle"));
    EXPECT_TRUE(cu(3).shown("lock_closeup"));
    EXPECT_TRUE(cu(3).shown("lock_closeup/btn_keylock"));
    h->tap("BackButton");
    EXPECT_FALSE(cu(3).shown("lock_closeup"));
    EXPECT_FALSE(cu(3).shown("lock_closeup/btn_keylock"));
    EXPECT_TRUE(cu(3).shown("btn_lock"));
    EXPECT_TRUE(scene().closeupOpen(3));
    h->tap("BackButton");
    EXPECT_FALSE(scene().closeupOpen(3));
    EXPECT_EQ(audio().count("Click"), clicks + 3);
    // Back in: the key stays in the lock, so the keyhole brings the puzzle back with a click.
    play("tap closeup_btn_3\nwait 0.3\ntap CloseupRoom7_3/btn_lock\ntap CloseupRoom7_3/lock_closeup/btn_keylock\n"
         "expect visible CloseupRoom7_3/puzzle\n");
    EXPECT_EQ(audio().count("Unlock"), 1) << "only the first time, with the key";
}

// Owning the key is not enough, it has to be the selected item. The loop taps first with nothing
// selected and then with a gem, and after both the key must still be held.
TEST_F(Chapter7, TheKeyholeWantsTheKey) {
    atTheLock();
    give("ItemGemred");
    for (const char* script : {"tap CloseupRoom7_3/lock_closeup/btn_keylock\n",
                               "tap item:ItemGemred\ntap CloseupRoom7_3/lock_closeup/btn_keylock\n"}) {
        play(script);
        EXPECT_FALSE(cu(3).shown("puzzle")) << script;
        EXPECT_FALSE(cu(3).shown("lock_closeup/lock_key")) << script;
        EXPECT_TRUE(holds("ItemKeyRoom7")) << script;
    }
    play("tap item:ItemKeyRoom7\ntap CloseupRoom7_3/lock_closeup/btn_keylock\n");
    EXPECT_TRUE(cu(3).shown("puzzle"));
    EXPECT_TRUE(cu(3).shown("lock_closeup/lock_key"));
    EXPECT_TRUE(cu(3).shown("small_key_in_lock"));
    EXPECT_FALSE(holds("ItemKeyRoom7"));
    EXPECT_EQ(audio().count("Unlock"), 1);
}

// Follows three kinds of move on the six frames. Swaps exchange the two frames of a column, while
// the key turns the top row alone and leaves the bottom row as it is.
TEST_F(Chapter7, ThePuzzleStartsAsTheRulesSayAndEachTapMovesItsFrames) {
    atThePuzzle();
    EXPECT_EQ(frames(), (std::vector<int>{1, 6, 1, 3, 6, 3}));
    EXPECT_EQ(cu(3).state("puzzle/key"), 1);
    play("tap CloseupRoom7_3/puzzle/frame_9\n");   // a bottom frame swaps with the one above it
    EXPECT_EQ(frames(), (std::vector<int>{3, 6, 1, 1, 6, 3}));
    EXPECT_EQ(audio().count("Insert"), 1);
    play("tap CloseupRoom7_3/puzzle/key_right\n");
    // The top row goes one place to the right and its last frame wraps round to the front: {3, 6,
    // 1} becomes {1, 3, 6}.
    EXPECT_EQ(frames(), (std::vector<int>{1, 3, 6, 1, 6, 3}));
    EXPECT_EQ(cu(3).state("puzzle/key"), 4);
    play("tap CloseupRoom7_3/puzzle/key_left\ntap CloseupRoom7_3/puzzle/key_left\n");
    // Two turns to the left: {1, 3, 6} to {3, 6, 1} to {6, 1, 3}. After one turn right this is one
    // step left overall, and the key stands at 6, as it does after a single left turn in the next
    // test.
    EXPECT_EQ(frames(), (std::vector<int>{6, 1, 3, 1, 6, 3}));
    EXPECT_EQ(cu(3).state("puzzle/key"), 6);
    // One slide for each of the three turns; the swap made Insert instead.
    EXPECT_EQ(audio().count("HeavySlide"), 3);
    EXPECT_TRUE(cu(3).shown("puzzle")) << "not solved yet";
}

TEST_F(Chapter7, LeftHalfWayThePuzzleKeepsItsFramesAndResetRestoresTheStart) {
    atThePuzzle();
    // Left turn: the top row {1, 6, 1} becomes {6, 1, 1}. Swapping the right column then gives {6,
    // 1, 3} over {3, 6, 1}. One turn to the right would now match all three columns, so the board
    // is left a single move short of open.
    play("tap CloseupRoom7_3/puzzle/key_left\ntap CloseupRoom7_3/puzzle/frame_13\n");
    const std::vector<int> halfWay = frames();
    // Without a real change, the comparison after coming back would prove nothing.
    ASSERT_NE(halfWay, (std::vector<int>{1, 6, 1, 3, 6, 3}));
    play("tap BackButton\ntap BackButton\ntap BackButton\nwait 0.3\n"
         "tap closeup_btn_3\nwait 0.3\ntap CloseupRoom7_3/btn_lock\ntap CloseupRoom7_3/lock_closeup/btn_keylock\n");
    EXPECT_EQ(frames(), halfWay);
    EXPECT_EQ(cu(3).state("puzzle/key"), 6);
    // Counts playbacks of every kind, so a sound under any name would break the check.
    const int sounds = static_cast<int>(audio().playbacks.size());
    play("tap CloseupRoom7_3/puzzle/reset_btn\n");
    EXPECT_EQ(frames(), (std::vector<int>{1, 6, 1, 3, 6, 3}));
    EXPECT_EQ(cu(3).state("puzzle/key"), 1);
    EXPECT_EQ(static_cast<int>(audio().playbacks.size()), sounds) << "the reset is silent";
}

TEST_F(Chapter7, TheShortestWayASearchFindsOpensTheLockThroughRealTaps) {
    const std::vector<SymbolLock::Move> path = SymbolLock::shortestSolution();
    // One such way is left turn, right swap, right turn: the top goes {1, 6, 1}, {6, 1, 1}, {6, 1,
    // 3}, {3, 6, 1}, and the swap has made the bottom {3, 6, 1} as well.
    ASSERT_EQ(path.size(), 3u);
    atThePuzzle();
    // A few wrong moves and a reset first: the lock starts over from the rules' start.
    play("tap CloseupRoom7_3/puzzle/frame_11\ntap CloseupRoom7_3/puzzle/key_right\ntap CloseupRoom7_3/puzzle/reset_btn\n");
    for (size_t i = 0; i < path.size(); ++i) {
        // Checked before each move, so the lock cannot open early and let the rest of the path go
        // unnoticed.
        EXPECT_TRUE(cu(3).shown("puzzle")) << "still shut before move " << i + 1;
        play("tap " + target(path[i]) + "\n");
    }
    EXPECT_FALSE(cu(3).shown("puzzle"));
    EXPECT_TRUE(cu(3).shown("lock_closeup/lock_open"));
    EXPECT_TRUE(cu(3).shown("lock_open"));
    EXPECT_TRUE(scene().shown("lock_open"));
    EXPECT_TRUE(cu(3).shown("btn_lift_bar"));
    EXPECT_FALSE(cu(3).shown("puzzle/reset_btn"));
    // Each top symbol now stands over its twin: shield, trident, eagle, as the plate shows.
    EXPECT_EQ(frames(), (std::vector<int>{3, 6, 1, 3, 6, 1}));
}

// The parameter is the order in which the gem colours are used. Each colour name also builds the
// item's name, the gem's node in the close-up and, with _placed, its node in the scene.
class Chapter7Altar : public Chapter7, public testing::WithParamInterface<std::vector<std::string>> {};

TEST_P(Chapter7Altar, GemsGoInInAnyOrderAndTheShrineOpensOnTheFourth) {
    const std::vector<std::string>& order = GetParam();
    enterAndLook();
    for (const auto& c : order) give("ItemGem" + c);
    play("tap closeup_btn_1\nwait 0.3\n");
    for (size_t i = 0; i < order.size(); ++i) {
        EXPECT_FALSE(cu(1).shown("artifact_open")) << "before gem " << i + 1;
        play("tap item:ItemGem" + order[i] + "\ntap CloseupRoom7_1/btn_altar\n");
        EXPECT_TRUE(cu(1).shown(order[i]));
        EXPECT_FALSE(holds("ItemGem" + order[i]));
        // The first three gems stay visible in the scene when placed. The fourth opens the shrine,
        // which hides it again, so for i = 3 the expected value is false.
        EXPECT_EQ(scene().shown(order[i] + "_placed"), i + 1 < order.size()) << order[i];
    }
    EXPECT_TRUE(cu(1).shown("artifact_open"));
    EXPECT_TRUE(cu(1).shown("key"));
    EXPECT_TRUE(scene().shown("key"));
    // With the button gone, the tap that follows can go to the key.
    EXPECT_FALSE(cu(1).shown("btn_altar"));
    play("tap CloseupRoom7_1/key\nwait 0.7\n");
    EXPECT_TRUE(holds("ItemKeyRoom7"));
    EXPECT_FALSE(scene().shown("key"));
}

// Two orders with different gems first and last, so that neither the start nor the opening can
// depend on one colour.
INSTANTIATE_TEST_SUITE_P(Orders, Chapter7Altar,
                         testing::Values(std::vector<std::string>{"yellow", "green", "blue", "red"},
                                         std::vector<std::string>{"blue", "red", "yellow", "green"}));

TEST_F(Chapter7, TheAltarIgnoresWhatIsNotAGem) {
    enterAndLook();
    give("ItemHammerRoom7");
    // Taps the altar with nothing selected and then with the hammer selected; both must leave it
    // silent and empty.
    play("tap closeup_btn_1\nwait 0.3\ntap CloseupRoom7_1/btn_altar\ntap item:ItemHammerRoom7\ntap CloseupRoom7_1/btn_altar\n");
    EXPECT_TRUE(holds("ItemHammerRoom7"));
    for (auto* c : {"red", "blue", "green", "yellow"}) EXPECT_FALSE(cu(1).shown(c)) << c;
    EXPECT_EQ(audio().count("Insert"), 0);
}

// The cup goes through three stages: it waits for the dirty gem, then holds the clean one until
// any tap takes it, and after that gives nothing more.
TEST_F(Chapter7, TheCupWaitsForTheDirtyGemThenGivesTheRedOneWhateverIsSelected) {
    enterAndLook();
    give("ItemRedDirty");
    give("ItemHammerRoom7");
    // The dirty gem is held but not selected in either of these taps, so it must stay in the
    // inventory.
    play("tap closeup_btn_2\nwait 0.3\ntap CloseupRoom7_2/btn_cup\ntap item:ItemHammerRoom7\ntap CloseupRoom7_2/btn_cup\n");
    EXPECT_FALSE(cu(2).shown("gem_clean"));
    EXPECT_TRUE(holds("ItemRedDirty"));
    play("tap item:ItemRedDirty\ntap CloseupRoom7_2/btn_cup\n");
    EXPECT_TRUE(cu(2).shown("gem_clean"));
    EXPECT_TRUE(scene().shown("redgem_clean"));
    EXPECT_FALSE(holds("ItemRedDirty"));
    // The hammer is selected on purpose: taking the clean gem must not depend on the selection,
    // nor use up what is selected.
    play("tap item:ItemHammerRoom7\ntap CloseupRoom7_2/btn_cup\nwait 0.7\n");
    EXPECT_TRUE(holds("ItemGemred"));
    EXPECT_TRUE(holds("ItemHammerRoom7")) << "the hammer is not used on the cup";
    EXPECT_FALSE(cu(2).shown("gem_clean"));
    EXPECT_FALSE(scene().shown("redgem_clean"));
    play("tap CloseupRoom7_2/btn_cup\nwait 0.7\n");
    // A count is needed here, since holds() would be just as true with a second gem.
    EXPECT_EQ(count("ItemGemred"), 1) << "the cup has done its job";
}

// The order is enforced: the hammer does nothing until the pike stands in the stone, and it is not
// used up by the attempt.
TEST_F(Chapter7, TheStoneNeedsThePikeBeforeTheHammer) {
    enterAndLook();
    give("ItemHammerRoom7");
    give("ItemPike");
    play("tap closeup_btn_7\nwait 0.3\ntap item:ItemHammerRoom7\ntap CloseupRoom7_7/btn_interaction\n");
    EXPECT_TRUE(cu(7).shown("stone"));
    EXPECT_FALSE(cu(7).shown("pike"));
    EXPECT_TRUE(holds("ItemHammerRoom7"));
    EXPECT_EQ(audio().count("MetalBreak"), 0);
    play("tap item:ItemPike\ntap CloseupRoom7_7/btn_interaction\n");
    EXPECT_TRUE(cu(7).shown("pike"));
    EXPECT_TRUE(scene().shown("pike_placed"));
    EXPECT_FALSE(holds("ItemPike"));
    play("tap CloseupRoom7_7/btn_interaction\n");   // nothing selected: the pike just stands there
    EXPECT_TRUE(cu(7).shown("stone"));
    play("tap item:ItemHammerRoom7\ntap CloseupRoom7_7/btn_interaction\n");
    EXPECT_FALSE(cu(7).shown("stone"));
    EXPECT_TRUE(cu(7).shown("yellow"));
    EXPECT_TRUE(scene().shown("yellow_gem"));
    // The count was 0 after the hammer's first try, so both sounds come from the steps after the
    // pike was selected.
    EXPECT_EQ(audio().count("MetalBreak"), 2);
}

// Covers two links of one chain, with the hammer as the wrong item in both places. The rope must
// stay whole and ungathered, and the pike must stay where it is with no rope on it.
TEST_F(Chapter7, TheRopeNeedsTheSwordAndThePikeNeedsTheRope) {
    enterAndLook();
    give("ItemHammerRoom7");
    play("tap closeup_btn_6\nwait 0.3\ntap CloseupRoom7_6/rope\ntap item:ItemHammerRoom7\ntap CloseupRoom7_6/rope\n");
    EXPECT_TRUE(cu(6).shown("rope"));
    EXPECT_FALSE(holds("ItemRopeRoom7"));
    // The rope's close-up is closed first, so that the next close-up can be opened from the scene.
    play("tap BackButton\nwait 0.3\ntap closeup_btn_5\nwait 0.3\ntap CloseupRoom7_5/pike\n"
         "tap item:ItemHammerRoom7\ntap CloseupRoom7_5/pike\n");
    EXPECT_FALSE(cu(5).shown("rope"));
    EXPECT_TRUE(cu(5).shown("pike"));
    EXPECT_FALSE(scene().shown("rope_on_pike"));
    EXPECT_EQ(audio().count("Rope"), 0);
}
