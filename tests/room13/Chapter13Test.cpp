// Chapter 13, The Pantheon, played through real hit-testing on the baked geometry: the walkthrough
// from the start text to the exit, and the chapter's rules where they can go wrong.
#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <set>

#include "engine/Library.h"
#include "rooms/room13/DiscTower.h"
#include "support/ChapterFixture.h"

using namespace travelume;

namespace {

// The helpers write short scripts for play(), so their taps take the same path as the
// walkthrough's. The waits in open and back give the close-up time to change before the next step.
class Chapter13 : public testing_support::ChapterFixture<13> {
protected:
    void press(const std::string& path) { play("tap " + path + "\n"); }
    bool holds(const std::string& type) { return Inventory::_instance->hasItem(type); }
    // Opens close-up n from the scene.
    void open(int n) { play("tap closeup_btn_" + std::to_string(n) + "\nwait 0.3\n"); }
    void back() { play("tap BackButton\nwait 0.2\n"); }
    void tapPost(int p) { press("CloseupRoom13_4/puzzle/c" + std::to_string(p)); }
    // Reads the picture in the close-up, not the rules behind it: for a disc 1 is lying and 2 is
    // lifted, for a lock tile 1 is a sun and 2 a moon.
    int state(int closeup, const std::string& path) { return cu(closeup).child(path).state(); }
};

// The shortest way to move the whole tower from one post to another, found by search over every
// position the tower can take (each a stack per post).
std::vector<std::pair<int, int>> shortestMoves(int from, int to) {
    using Stacks = DiscTower::Stacks;
    // A breadth-first search: positions leave the queue in order of distance, so the first one
    // with the whole tower on the target post is reached by the fewest moves. Four discs on three
    // posts make at most 3^4 = 81 positions, and moving the tower takes 2^4 - 1 = 15 moves.
    DiscTower start(from);
    // Maps each position found to the one it was reached from and the move, as a from and a to
    // post, that led there. The start points to itself with a dummy move, which the walk back
    // never reads.
    std::map<Stacks, std::pair<Stacks, std::pair<int, int>>> seen;
    std::deque<Stacks> queue{start.stacks()};
    seen[start.stacks()] = {start.stacks(), {0, 0}};
    while (!queue.empty()) {
        Stacks s = queue.front();
        queue.pop_front();
        if (s[static_cast<size_t>(to - 1)].size() == DiscTower::kDiscs) {
            std::vector<std::pair<int, int>> moves;
            // Walks back from the goal to the start; inserting at the front puts the moves in
            // playing order.
            for (Stacks at = s; at != start.stacks(); at = seen[at].first) moves.insert(moves.begin(), seen[at].second);
            return moves;
        }
        for (int a = 1; a <= 3; ++a)
            for (int b = 1; b <= 3; ++b) {
                auto& sa = s[static_cast<size_t>(a - 1)];
                auto& sb = s[static_cast<size_t>(b - 1)];
                // back() is the top disc and a lower number is a smaller disc, so disc 2 may not
                // go on disc 1: 1 < 2 skips the pair.
                if (a == b || sa.empty() || (!sb.empty() && sb.back() < sa.back())) continue;
                // Works on a copy, since sa and sb refer into s and s is needed unchanged for the
                // remaining pairs.
                Stacks next = s;
                next[static_cast<size_t>(b - 1)].push_back(next[static_cast<size_t>(a - 1)].back());
                next[static_cast<size_t>(a - 1)].pop_back();
                // emplace adds nothing when the position is known, so each one keeps its first and
                // shortest way in and is queued once.
                if (seen.emplace(next, std::pair{s, std::pair{a, b}}).second) queue.push_back(next);
            }
    }
    return {};
}

}  // namespace

TEST_F(Chapter13, WalkthroughPlaysFromTheStartTextToTheExit) {
    enterChapter();
    // Held from here so that the room's last state can still be read after the exit has moved on
    // to the menu or the next chapter.
    auto kept = Game::room;
    play(walkthroughUntil("# say: Tap the marble chest"));
    EXPECT_TRUE(kept->shown("jar_full"));
    EXPECT_TRUE(kept->shown("papper_hidden"));
    EXPECT_FALSE(kept->shown("ladder_up"));
    EXPECT_TRUE(kept->shown("open_box"));
    EXPECT_EQ(audio().count("Whoosh"), 1);
    EXPECT_EQ(audio().count("WaterBucket"), 2);
    EXPECT_FALSE(holds("ItemVaseRoom13")) << "the vase is poured out for good the second time";
    EXPECT_FALSE(kept->closeupOpen(1)) << "the full jar closes its close-up";

    bool reached = false;
    // Resumes the script where the first play stopped: lines before the marker become empty, and
    // once reached is set it stays set, so the marker line and what follows it are played.
    play(walkthroughText([&](const std::string& line) {
        reached = reached || line.find("# say: Tap the marble chest") != std::string::npos;
        return reached ? line : std::string();
    }));
    EXPECT_EQ(kept->roomState, "over");
    EXPECT_EQ(audio().count("Success"), 1);
    EXPECT_EQ(main->gameInfo["curChapter"], 13);
    auto disk = recordOnDisk();
    ASSERT_TRUE(disk.is_object());
    EXPECT_EQ(disk["curChapter"], 13) << "chapter 13 was the newest open one: the record is written";
    // Either outcome passes: the game stands in chapter 14, or, where that is not built, it is
    // back at the menu and has logged why.
    bool next = Game::_instance->currentRoom == 14;
    EXPECT_TRUE(next || (screenInFront() == "ChapterMenu" && logged("Chapter 14 is not built yet"))) << screenInFront();
}

TEST_F(Chapter13, FirstPouringGivesTheVaseBackOnlyTheSecondTurnsTheColumn) {
    enterAndLook();
    open(1);
    press("CloseupRoom13_1/papper");
    h->wait(0.7);
    give("ItemVaseFull");
    select("ItemVaseFull");
    press("CloseupRoom13_1/btn_jar");
    h->wait(0.7);
    EXPECT_TRUE(cu(1).shown("water"));
    EXPECT_FALSE(cu(1).shown("water_full"));
    EXPECT_TRUE(holds("ItemVaseRoom13"));
    EXPECT_FALSE(holds("ItemVaseFull"));
    h->wait(2);
    EXPECT_TRUE(scene().closeupOpen(1)) << "nothing turns yet";
    EXPECT_FALSE(scene().shown("closeup_btn_3"));

    // The second pouring; the player leaves before the close-up would close: the column turns anyway.
    give("ItemVaseFull");
    select("ItemVaseFull");
    press("CloseupRoom13_1/btn_jar");
    EXPECT_TRUE(cu(1).shown("water_full"));
    EXPECT_FALSE(cu(1).shown("btn_jar"));
    back();
    open(6);
    // The scripted waits since the pouring now add up to 0.2 + 0.3 + 0.5 = 1.0 s. The column must
    // not have turned by then, and must have by 2.0 s.
    h->wait(0.5);
    EXPECT_TRUE(scene().closeupOpen(6)) << "the jar's delayed close belonged to the jar's close-up";
    EXPECT_FALSE(scene().shown("rotate_column"));
    h->wait(1.0);
    EXPECT_TRUE(scene().shown("rotate_column"));
    EXPECT_TRUE(scene().shown("closeup_btn_3"));
    EXPECT_TRUE(scene().shown("closeup_btn_7"));
    EXPECT_FALSE(scene().shown("ladder_up"));
    EXPECT_EQ(audio().count("Whoosh"), 1);
}

TEST_F(Chapter13, TheJarIgnoresEverythingButTheFullVase) {
    enterAndLook();
    open(1);
    EXPECT_FALSE(cu(1).shown("btn_jar")) << "the paper covers the jar's mouth";
    press("CloseupRoom13_1/papper");
    h->wait(0.7);
    give("ItemVaseRoom13");
    select("ItemVaseRoom13");
    press("CloseupRoom13_1/btn_jar");
    EXPECT_FALSE(cu(1).shown("water"));
    EXPECT_TRUE(holds("ItemVaseRoom13"));
    EXPECT_EQ(audio().count("WaterBucket"), 0);
}

TEST_F(Chapter13, TheTowerMustStandOnTheLeftPostBeforeTheRight) {
    enterAndLook();
    open(4);
    auto straight = shortestMoves(2, 3);
    ASSERT_EQ(straight.size(), 15u);
    for (auto [a, b] : straight) {
        tapPost(a);
        tapPost(b);
    }
    EXPECT_EQ(cu(4).child("puzzle/b4").x(), cu(4).child("puzzle/c3").x() + 101);
    // A disc at the bottom of a post has y = 386 and each one above it sits 82 higher on the
    // screen, so b1 on top of four is at 386 - 3 * 82 = 140.
    EXPECT_EQ(cu(4).child("puzzle/b1").y(), 140);
    EXPECT_FALSE(cu(4).shown("puzzle/green_1")) << "a tower on the right post first counts for nothing";
    EXPECT_FALSE(cu(4).shown("puzzle/green_2"));

    // The right post counts once the left one has held the whole tower: 3 to 1 lights green_1 and
    // moves the hint to 626, the x of a disc on the right post, and 1 to 3 then lights green_2.
    for (auto [from, to] : {std::pair{3, 1}, std::pair{1, 3}}) {
        auto moves = shortestMoves(from, to);
        ASSERT_EQ(moves.size(), 15u);
        for (auto [a, b] : moves) {
            tapPost(a);
            tapPost(b);
        }
        if (to == 1) {
            EXPECT_TRUE(cu(4).shown("puzzle/green_1"));
            EXPECT_EQ(cu(4).child("puzzle/hint_1").x(), 626);
            EXPECT_EQ(audio().count("LeverPulled"), 1);
        }
    }
    EXPECT_TRUE(cu(4).shown("puzzle/green_2"));
    EXPECT_EQ(audio().count("HeavySlide"), 1);
    back();  // the box opens even if the player looks away
    h->wait(0.6);
    EXPECT_TRUE(scene().shown("open_box"));
    open(4);
    for (const char* n : {"puzzle/c1", "puzzle/c2", "puzzle/c3", "puzzle/b1", "puzzle/b4"}) EXPECT_FALSE(cu(4).shown(n)) << n;
    EXPECT_TRUE(cu(4).shown("open_box"));
    press("CloseupRoom13_4/coup");
    h->wait(0.7);
    EXPECT_TRUE(holds("ItemLiquid"));
    EXPECT_FALSE(cu(4).shown("coup"));
    EXPECT_FALSE(scene().shown("coup"));
}

TEST_F(Chapter13, ADiscNeverGoesOnASmallerOneNorBackOnItsPost) {
    enterAndLook();
    open(4);
    int clicks = audio().count("Click");
    tapPost(1);  // an empty post lifts nothing
    EXPECT_EQ(state(4, "puzzle/b1"), 1);
    tapPost(2);
    EXPECT_EQ(state(4, "puzzle/b1"), 2) << "the top disc is lifted";
    tapPost(2);
    EXPECT_EQ(state(4, "puzzle/b1"), 1) << "its own post just drops the lift";
    EXPECT_EQ(cu(4).child("puzzle/b1").x(), 425);
    tapPost(2);
    tapPost(1);  // b1 to the left
    tapPost(2);
    EXPECT_EQ(state(4, "puzzle/b2"), 2);
    tapPost(1);  // b2 may not go on b1
    EXPECT_EQ(state(4, "puzzle/b2"), 1);
    EXPECT_EQ(cu(4).child("puzzle/b2").x(), 425);
    // b2 is back as the third disc up, above b4 and b3: 386 - 2 * 82 = 222, the same as 304 - 82.
    EXPECT_EQ(cu(4).child("puzzle/b2").y(), 304 - 82);
    EXPECT_EQ(cu(4).child("puzzle/b1").x(), 224);
    EXPECT_EQ(cu(4).child("puzzle/b1").y(), 386);
    EXPECT_EQ(audio().count("Click") - clicks, 7) << "every tap on a post clicks";
}

TEST_F(Chapter13, TheTowerKeepsItsDiscsAndItsLiftWhenThePlayerLeaves) {
    enterAndLook();
    open(4);
    tapPost(2);
    tapPost(3);  // b1 to the right
    tapPost(2);  // b2 lifted
    back();
    open(4);
    EXPECT_EQ(state(4, "puzzle/b2"), 2) << "still lifted";
    EXPECT_EQ(cu(4).child("puzzle/b1").x(), 626);
    // One tap is enough to set b2 down, so the lift itself survived and not just its picture.
    tapPost(1);
    EXPECT_EQ(state(4, "puzzle/b2"), 1);
    EXPECT_EQ(cu(4).child("puzzle/b2").x(), 224);
    EXPECT_EQ(cu(4).child("puzzle/b2").y(), 386);
}

TEST_F(Chapter13, TheChestSwitchesOneTileAndResetRestoresTheAlternation) {
    enterAndLook();
    open(5);
    for (int n = 1; n <= 16; ++n) EXPECT_EQ(state(5, "sq" + std::to_string(n)), n % 2 == 0 ? 1 : 2) << n;
    press("CloseupRoom13_5/sq1");
    EXPECT_EQ(state(5, "sq1"), 1);
    EXPECT_EQ(state(5, "sq2"), 1) << "only the pressed tile turns";
    press("CloseupRoom13_5/btn_reset");
    EXPECT_EQ(state(5, "sq1"), 2);
    // These presses are worked out from the alternation, so they need the reset above. With sq14
    // as the last one, tiles 3, 6, 11 and 16 end in state 1 and the other twelve in state 2: sq3
    // starts at 2 and is pressed once, sq6 starts at 1 and is left alone.
    for (int n : {2, 3, 4, 8, 10, 11, 12}) press("CloseupRoom13_5/sq" + std::to_string(n));
    EXPECT_FALSE(cu(5).shown("open_box"));
    press("CloseupRoom13_5/sq14");
    EXPECT_TRUE(cu(5).shown("open_box"));
    EXPECT_TRUE(scene().shown("open_box_2"));
    EXPECT_FALSE(cu(5).shown("sq1"));
    EXPECT_EQ(audio().count("HeavySlide"), 1);
    press("CloseupRoom13_5/knife");
    h->wait(0.7);
    EXPECT_TRUE(holds("ItemKnifeRoom13"));
    EXPECT_FALSE(scene().shown("knife"));
}

TEST_F(Chapter13, TheUrnTakesMaterialsInAnyOrderAndTheKnifeOnlyLast) {
    enterAndLook();
    for (const char* i : {"ItemKnifeRoom13", "ItemStoneRoom13", "ItemWoodRoom13", "ItemSticksRoom13", "ItemPapperRoom13"}) give(i);
    open(2);
    select("ItemKnifeRoom13");
    press("CloseupRoom13_2/btn_white_jar");
    EXPECT_FALSE(cu(2).shown("fire_2")) << "nothing to burn yet";
    EXPECT_TRUE(holds("ItemKnifeRoom13"));
    select("ItemKnifeRoom13");  // deselect
    // Three of the four materials; the paper is held back so that the next try with the knife
    // shows that a single gap is enough to refuse it.
    for (const char* i : {"ItemStoneRoom13", "ItemWoodRoom13", "ItemSticksRoom13"}) {
        select(i);
        press("CloseupRoom13_2/btn_white_jar");
    }
    EXPECT_TRUE(cu(2).shown("rock"));
    EXPECT_TRUE(scene().shown("woods"));
    EXPECT_TRUE(scene().shown("jar_sticks"));
    select("ItemKnifeRoom13");
    press("CloseupRoom13_2/btn_white_jar");
    EXPECT_FALSE(cu(2).shown("fire_2")) << "the paper is still missing";
    select("ItemKnifeRoom13");
    select("ItemPapperRoom13");
    press("CloseupRoom13_2/btn_white_jar");
    select("ItemKnifeRoom13");
    press("CloseupRoom13_2/btn_white_jar");
    EXPECT_TRUE(cu(2).shown("fire_2"));
    EXPECT_TRUE(cu(2).shown("broken_jar"));
    EXPECT_TRUE(scene().shown("fire"));
    EXPECT_TRUE(scene().shown("broken_jar"));
    EXPECT_FALSE(cu(2).shown("btn_white_jar"));
    EXPECT_EQ(audio().count("Rope"), 4);
    EXPECT_EQ(audio().count("Fire"), 1);
    // The broken jar shows at once but its sound comes later, within the next 1.1 s.
    EXPECT_EQ(audio().count("VaseBreak"), 0);
    h->wait(1.1);
    EXPECT_EQ(audio().count("VaseBreak"), 1);
    press("CloseupRoom13_2/missing_pieze");
    h->wait(0.7);
    EXPECT_TRUE(holds("ItemPuzzleRoom13"));
}

TEST_F(Chapter13, BlueWaterWithoutTheVaseShowsTheHintWhichBackClosesFirst) {
    enterAndLook();
    give("ItemLiquid");
    open(6);
    // The liquid is held but not selected, and holding it is not enough.
    press("CloseupRoom13_6/btn_bath");
    EXPECT_FALSE(cu(6).shown("blue_water")) << "only the liquid does it";
    select("ItemLiquid");
    press("CloseupRoom13_6/btn_bath");
    EXPECT_TRUE(cu(6).shown("blue_water"));
    EXPECT_TRUE(scene().shown("blue_water"));
    EXPECT_EQ(audio().count("Flames"), 1);
    press("CloseupRoom13_6/blue_water");
    EXPECT_TRUE(cu(6).shown("hint"));
    back();
    EXPECT_FALSE(cu(6).shown("hint"));
    EXPECT_TRUE(scene().closeupOpen(6)) << "the first back only closes the hint";
    back();
    EXPECT_FALSE(scene().closeupOpen(6));
}

class ExitLock : public Chapter13 {
protected:
    // Opens the lock's close-up as if the column had turned, checks it is dead until the tile is
    // in, then presses the given tiles; the door must open on the last press and not before.
    int solveWith(const std::vector<int>& presses) {
        enterAndLook();
        scene().show("closeup_btn_7");
        open(7);
        give("ItemPuzzleRoom13");
        int clicks = audio().count("Click");
        press("CloseupRoom13_7/p1");
        EXPECT_EQ(state(7, "p1"), 1) << "the lock is inactive before the tile is in";
        EXPECT_EQ(audio().count("Click"), clicks);
        select("ItemPuzzleRoom13");
        press("CloseupRoom13_7/btn_activate_puzzle");
        EXPECT_TRUE(cu(7).shown("p9"));
        EXPECT_FALSE(cu(7).shown("btn_activate_puzzle"));
        EXPECT_FALSE(holds("ItemPuzzleRoom13"));
        EXPECT_EQ(audio().count("Insert"), 1);
        // The check comes before each press, so it covers the board after all presses but the
        // last, and only the final one may open the door.
        for (size_t i = 0; i < presses.size(); ++i) {
            EXPECT_FALSE(scene().shown("doorOpen")) << "after " << i << " presses";
            press("CloseupRoom13_7/p" + std::to_string(presses[i]));
        }
        // All nine must match p1, whichever state that is; returning it lets the caller tell moons
        // (2) from suns (1).
        int s = state(7, "p1");
        for (int n = 2; n <= 9; ++n) EXPECT_EQ(state(7, "p" + std::to_string(n)), s) << "p" << n;
        EXPECT_TRUE(scene().shown("doorOpen"));
        EXPECT_EQ(audio().count("HeavySlide"), 1);
        EXPECT_TRUE(scene().closeupOpen(7));
        h->wait(0.6);
        EXPECT_FALSE(scene().closeupOpen(7)) << "the lock closes 500 ms after it opens";
        return s;
    }
};

// From 1 1 2 / 2 1 1 / 1 2 1, p2 turns its row and column to give 2 2 1 / 2 2 1 / 1 1 1, and p9
// then turns exactly the five tiles still at 1.
TEST_F(ExitLock, TwoPressesMakeEveryTileAMoon) {
    EXPECT_EQ(solveWith({2, 9}), 2);
}

// The first four presses cancel out and bring back the starting board; 5, 8 and 9 then turn it
// into nine 1s.
TEST_F(ExitLock, AllSunsOpensItToo) {
    // Nine moons are p1 and p6; nine suns are their opposite, every tile pressed but those two
    // (each tile then turns an odd number of times), in an order that passes no uniform board.
    EXPECT_EQ(solveWith({2, 3, 4, 7, 5, 8, 9}), 1);
}

TEST_F(ExitLock, ATilePressSwitchesItsRowAndColumn) {
    enterAndLook();
    scene().show("closeup_btn_7");
    open(7);
    give("ItemPuzzleRoom13");
    select("ItemPuzzleRoom13");
    press("CloseupRoom13_7/btn_activate_puzzle");
    // The lock's states right after the tile goes in, row by row. 3 - start trades 1 and 2, so p5,
    // in the centre, should leave 1 2 2 / 1 2 2 / 1 1 1.
    const int start[9] = {1, 1, 2, 2, 1, 1, 1, 2, 1};
    press("CloseupRoom13_7/p5");
    for (int n = 1; n <= 9; ++n) {
        bool switched = n == 2 || n == 4 || n == 5 || n == 6 || n == 8;
        EXPECT_EQ(state(7, "p" + std::to_string(n)), switched ? 3 - start[n - 1] : start[n - 1]) << "p" << n;
    }
}

// The tower's rules without a screen, starting on the middle post. The refused move leaves disc 2
// where it was, so post 2 still has three of its four discs.
TEST(DiscTowerModel, ARowAndColumnLockAndTheTowerRules) {
    DiscTower t;
    EXPECT_EQ(t.tap(1), DiscTower::Tap::Nothing);
    EXPECT_EQ(t.tap(2), DiscTower::Tap::Lifted);
    EXPECT_EQ(t.liftedDisc(), 1);
    EXPECT_EQ(t.tap(3), DiscTower::Tap::Moved);
    EXPECT_EQ(t.tap(2), DiscTower::Tap::Lifted);
    EXPECT_EQ(t.tap(3), DiscTower::Tap::Dropped) << "2 on 1";
    EXPECT_EQ(t.on(2).size(), 3u);
    EXPECT_FALSE(t.lifted());
    EXPECT_EQ(shortestMoves(2, 1).size(), 15u);
}

// The tests and rules reach pieces by plain strings, so a renamed piece would still compile and
// fail only in play; this looks the names up in the library data directly.
TEST_F(Chapter13, EveryNameTheRulesUseIsInTheLibrary) {
    eng::Library lib(TRAVELUME_DATA_DIR "/library", nullptr);
    const std::pair<const char*, std::vector<const char*>> uses[] = {
        {"Room13", {"closeup_btn_1", "closeup_btn_2", "closeup_btn_3", "closeup_btn_4", "closeup_btn_5", "closeup_btn_6",
                    "closeup_btn_7", "doorOpen", "ladder_up", "rotate_column", "exit_puzzle", "papper_hidden", "jar_full",
                    "hidden_woods", "hidden_sticks", "woods", "jar_sticks", "jar_paper", "fire", "broken_jar", "open_box",
                    "open_box_2", "coup", "vase", "rock", "knife", "blue_water"}},
        {"CloseupRoom13_1", {"papper", "btn_jar", "water", "water_full"}},
        {"CloseupRoom13_2", {"btn_white_jar", "papper", "wood_sticks", "wood", "rock", "fire_2", "broken_jar", "fire", "missing_pieze"}},
        {"CloseupRoom13_3", {"wood", "sticks"}},
        {"CloseupRoom13_4", {"puzzle", "puzzle/c1", "puzzle/c3", "puzzle/b1", "puzzle/b4", "puzzle/green_1", "puzzle/green_2",
                             "puzzle/hint_1", "open_box", "vase", "coup"}},
        {"CloseupRoom13_5", {"sq1", "sq16", "btn_reset", "open_box", "rock", "knife"}},
        {"CloseupRoom13_6", {"btn_bath", "blue_water", "hint"}},
        {"CloseupRoom13_7", {"p1", "p9", "btn_activate_puzzle"}},
    };
    for (auto& [entry, names] : uses) {
        auto n = lib.create(entry);
        for (const char* name : names) EXPECT_NE(n->findChild(name), nullptr) << entry << " lacks " << name;
    }
    auto scene = lib.create("Room13");
    for (const char* hidden : {"closeup_btn_3", "closeup_btn_7", "doorOpen", "rotate_column", "fire", "open_box"})
        EXPECT_FALSE(scene->child(hidden).visible()) << hidden;
    auto c4 = lib.create("CloseupRoom13_4");
    EXPECT_EQ(c4->child("puzzle/b1").stateCount(), 2);
    // Ties the post's place to the disc coordinates used in the tower tests: c2 at 324 plus 101 is
    // the 425 of a disc on the middle post.
    EXPECT_EQ(c4->child("puzzle/c2").x() + 101, 425);
    for (const char* item : {"ItemPapperRoom13", "ItemLiquid", "ItemVaseRoom13", "ItemVaseFull", "ItemKnifeRoom13",
                             "ItemStoneRoom13", "ItemWoodRoom13", "ItemSticksRoom13", "ItemPuzzleRoom13"})
        EXPECT_TRUE(lib.has(item)) << item;
}
