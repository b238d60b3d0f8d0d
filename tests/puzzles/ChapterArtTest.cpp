// The pieces on real chapter art: chapter 3's number tiles and key puzzle, built from the baked
// library and driven by taps through the stage, configured as a chapter would configure them.
#include <gtest/gtest.h>

#include <array>

#include "engine/Library.h"
#include "play/Closeup.h"
#include "play/puzzles/StateLock.h"
#include "Trees.h"

using namespace travelume;
using namespace std::chrono_literals;

namespace {

// Runs StateLock on baked chapter art, with taps going through the stage. closeup() builds a
// library entry and hands it to the view, which keeps it alive behind the returned reference. Two
// tests build the lock as a local beside such a node; the other puts it inside WallCloseup, where
// it lives and dies with the close-up. A lock calls its callback when every piece is in an
// accepted state, and the opened counters show that this happens once.
class ChapterArt : public testing_support::PuzzleFixture {
protected:
    int opened = 0;
    eng::Node& closeup(const std::string& entry) {
        auto n = eng::makeNode(entry);
        eng::Library::current().buildInto(*n, entry);
        view->addChild(n);
        return *n;
    }
};

// One accepted state per tile, in tile order; each tile starts at 1 and a tap moves it on by one.
constexpr std::array<Accepts, 4> kNumberCode{1, 2, 4, 3};
// Each key accepts either of two states, so a key two steps further on still fits.
constexpr std::array<Accepts, 3> kKeyTargets{{{2, 4}, {1, 3}, {2, 4}}};

// The wall close-up as a chapter writes it: the lock is a member built with the close-up, from
// the table above, before the close-up is owned by anything.
class WallCloseup : public Closeup {
public:
    WallCloseup() : Closeup("CloseupRoom3_6") {
        // Runs after numbers_ has been built by its member initializer, which in turn needs the
        // Closeup base to be complete.
        numbers_.mirrorTo(*this);
        onTap("btn_puzzle_open", [this] { show("puzzle"); });
    }
    int opened = 0;

private:
    // The mirror prefix pairs each tile with the piece of the same number outside the puzzle, so
    // puzzle/num4 in state 3 puts puz_num4 in state 3.
    StateLock numbers_{*this, StateLock::row("puzzle/num", kNumberCode, {.mirror = "puz_num"}), {.tapSound = "Click"},
                       [this] {
                           ++opened;
                           show("wall_opened");
                           // Leaves the solved tiles in view for a second; the delay belongs to
                           // this close-up.
                           after(1s, [this] { hide("puzzle"); });
                       }};
};

}  // namespace

TEST_F(ChapterArt, ALockAsAMemberOfACloseUp) {
    auto wall = eng::make<WallCloseup>();
    view->addChild(wall);
    h->tap(wall->child("btn_puzzle_open"));
    ASSERT_TRUE(wall->shown("puzzle"));
    // Traced from 1, 1, 1, 1: one tap brings tile 2 to 2, three bring tile 3 to 4, two bring tile
    // 4 to 3. Only the last tap completes 1, 2, 4, 3.
    for (auto [n, taps] : {std::pair{2, 1}, {3, 3}, {4, 2}})
        for (int i = 0; i < taps; ++i) h->tap(wall->child("puzzle/num" + std::to_string(n)));
    EXPECT_EQ(wall->opened, 1);
    EXPECT_TRUE(wall->shown("wall_opened"));
    h->wait(1);
    EXPECT_FALSE(wall->shown("puzzle")) << "the close-up's own delay after the lock opened";
    EXPECT_EQ(wall->state("puz_num4"), 3);
}

TEST_F(ChapterArt, TheWallsNumeralsOpenWithTheHymnBoardsNumbers) {
    eng::Node& wall = closeup("CloseupRoom3_6");
    wall.child("puzzle").show();
    StateLock numbers(wall, StateLock::row("puzzle/num", kNumberCode, {.mirror = "puz_num"}),
                      {.tapSound = "Click", .solvedSound = "HeavySlide"}, [&] { ++opened; });
    numbers.mirrorTo(wall);
    for (auto [n, taps] : {std::pair{2, 1}, {3, 3}, {4, 2}})
        for (int i = 0; i < taps; ++i) h->tap(wall.child("puzzle/num" + std::to_string(n)));
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(wall.child("puz_num3").state(), 4);
    // One click per tap: 1 + 3 + 2.
    EXPECT_EQ(sounds("Click"), 6);
}

TEST_F(ChapterArt, TheChestsKeysTurnInPairsAndOpenAtTheBooksPicture) {
    eng::Node& chest = closeup("CloseupRoom3_3");
    chest.child("puzzle").show();
    auto glow = [&](int d) { return chest.child("puzzle/glow" + std::to_string(d)).visible(); };
    StateLock keys(chest, StateLock::row("puzzle/key", kKeyTargets),
                   {.tapSound = "Unlock",
                    .links = [&](int d) -> std::vector<int> {
                        // A key without glow turns nothing. Otherwise the tapped key turns with a
                        // partner: an outer key with key 2, key 2 with the outer key that glows.
                        if (!glow(d)) return {};
                        return {d, d != 2 ? 2 : (glow(1) ? 1 : 3)};
                    }},
                   [&] { ++opened; });
    // Has to be set before the tap, because the links read the glows when a key is pressed.
    auto mode = [&](bool left) {
        chest.child("puzzle/glow1").setVisible(left);
        chest.child("puzzle/glow2").show();
        chest.child("puzzle/glow3").setVisible(!left);
    };
    mode(true);
    h->tap(chest.child("puzzle/key1"));
    mode(false);
    EXPECT_EQ(opened, 0);
    h->tap(chest.child("puzzle/key3"));
    EXPECT_EQ(opened, 1) << "the solution from the start: left key 1, right key 3";
    // Key 2 turned with both outer keys, so it moved twice and stands at 3, one of its accepted
    // states.
    EXPECT_EQ(keys.state(2), 3);
}
