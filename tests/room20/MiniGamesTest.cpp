// The four locks of chapter 20 on their own: each built from its library entry over an owner that
// counts what it hears, every touch through real hit-testing on the baked pieces.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/FXSounds.h"
#include "engine/Harness.h"
#include "engine/Library.h"
#include "play/puzzles/MiniGame.h"
#include "rooms/room20/BoxLettersPuzzle.h"
#include "rooms/room20/ColorfulLockPuzzle.h"
#include "rooms/room20/EnterCodePuzzle.h"
#include "rooms/room20/SewerMinigame.h"

using namespace travelume;

namespace {

// Plays four lock puzzles with harness taps and drags, then compares the pieces' state, the sounds
// counted and the calls that reached the owner. GameView builds a fresh harness, owner and game
// for each test, and the owner is passed to the slot twice because one object fills both roles. A
// win shows in two steps: the game reports itself solved at once, and the owner hears of it after
// a delay, so the tests wait in two parts around that moment. Expected values follow from each
// puzzle's starting layout, which makes the order of taps within a test matter.
class Owner : public eng::Node, public PuzzleReadyOwner, public LockPuzzleReadyOwner {
public:
    Owner() : eng::Node("Owner") {}
    // Counters rather than flags, so a second announcement of the same win would show. The two are
    // separate because the colourful lock reports through lockPuzzleReady and the other three
    // through puzzleReady.
    int ready = 0, lockReady = 0;
    void puzzleReady() override { ++ready; }
    void lockPuzzleReady() override { ++lockReady; }
};

// A game of type G made in its slot over an owner on the stage.
template <class G>
class GameView : public ::testing::Test {
protected:
    std::unique_ptr<eng::Harness> h;
    std::shared_ptr<Owner> owner;
    GameSlot<G> slot;
    // Borrowed from the slot: usable from open() in SetUp until drop() in TearDown.
    G* game = nullptr;

    void SetUp() override {
        // The sound state is static and outlives a fixture, so it is reset at both ends to keep
        // one test's sounds out of the next.
        FXSounds::reset();
        eng::HarnessOptions o;
        o.dataFolder = TRAVELUME_DATA_DIR;
        h = std::make_unique<eng::Harness>(o);
        owner = std::make_shared<Owner>();
        // The owner joins the stage before the slot opens, so the game is made over a node that is
        // already in the tree.
        h->stage().root().addChild(owner);
        game = slot.open(*owner, *owner);
        h->frames(1);
    }
    // Lets go in the reverse order of SetUp: the game, the fixture's hold on the owner, then the
    // harness with its stage.
    void TearDown() override {
        slot.drop();
        owner.reset();
        h.reset();
        FXSounds::reset();
    }
    int heard(const std::string& name) { return h->audio().count(name); }
    void tap(const std::string& path) {
        h->tap(game->child(path));
        h->frames(1);
    }
    // Takes a point in the game's own units. It first asserts that a touch there would reach
    // `expected`, so a covered button fails as such and not as a turn that did not happen.
    void tapAt(eng::Point p, eng::Node& expected) {
        const eng::Point at = game->localToGlobal(p);
        eng::Harness::expectReaches(h->stage(), expected, at);
        h->tapAt(at);
        h->frames(1);
    }
};

// ---- the code lock ---------------------------------------------------------------------------

using EnterCode = GameView<EnterCodePuzzle>;

std::vector<int> digits(const EnterCodePuzzle& g) {
    std::vector<int> d;
    for (int n = 1; n <= 6; ++n) d.push_back(g.digit(n));
    return d;
}

TEST_F(EnterCode, OpensAfterOneThreeEightFiveTwoFourTapsFromTheStart) {
    EXPECT_EQ(digits(*game), (std::vector<int>{0, 9, 1, 2, 1, 0}));
    // Each tap adds one and 9 is followed by 0. Wheel 2 goes 9, 0, 1, 2 in three taps, and wheel 3
    // goes from 1 to 9 in eight.
    const int taps[6] = {1, 3, 8, 5, 2, 4};
    for (int n = 1; n <= 6; ++n)
        for (int t = 0; t < taps[n - 1]; ++t) tap("num" + std::to_string(n));
    EXPECT_EQ(digits(*game), (std::vector<int>{1, 2, 9, 7, 3, 4})) << "the second wheel went round from 9 through 0";
    EXPECT_TRUE(game->opened());
    // One sound per tap: 1 + 3 + 8 + 5 + 2 + 4 = 23.
    EXPECT_EQ(heard("Buttons"), 23);
    EXPECT_EQ(heard("Unlock"), 1);
    // The lock is open already; the owner must hear of it after this half second but before 0.2 s
    // more have passed.
    h->wait(0.5);
    EXPECT_EQ(owner->ready, 0);
    h->wait(0.2);
    EXPECT_EQ(owner->ready, 1);
    tap("num1");
    EXPECT_EQ(heard("Buttons"), 23) << "an open lock's wheels no longer turn";
    EXPECT_EQ(game->digit(1), 1);
}

TEST_F(EnterCode, ResetButtonAndTheOwnersResetPutTheWheelsBackToTheirStart) {
    tap("num1");
    tap("num2");
    tap("num6");
    EXPECT_EQ(digits(*game), (std::vector<int>{1, 0, 1, 2, 1, 1}));
    tap("reset");
    EXPECT_EQ(digits(*game), (std::vector<int>{0, 9, 1, 2, 1, 0}));
    EXPECT_EQ(heard("Click"), 1);
    tap("num3");
    // The owner's way in to the same reset as the button. It clicks as well, which brings the
    // count to 2.
    game->onResetClick();
    EXPECT_EQ(digits(*game), (std::vector<int>{0, 9, 1, 2, 1, 0}));
    EXPECT_EQ(heard("Click"), 2);
    EXPECT_EQ(owner->ready, 0);
}

// ---- the letter dial -------------------------------------------------------------------------

using BoxLetters = GameView<BoxLettersPuzzle>;

int lit(const BoxLettersPuzzle& g) {
    int n = 0;
    for (int k = 1; k <= 12; ++k) n += g.child("l" + std::to_string(k)).state() == BoxLettersPuzzle::kLit;
    return n;
}
// Brings equal directions to one number: button 9 stands at 30 * 9 = 270 degrees, which compares
// as -90.
float pointer(const BoxLettersPuzzle& g) { return eng::normaliseDegrees(g.child("arrow").rotation()); }

TEST_F(BoxLetters, TheClocksOrderLightsEveryLetterAndOpensTheBox) {
    EXPECT_EQ(lit(*game), 0);
    EXPECT_FLOAT_EQ(pointer(*game), -90) << "the pointer starts at 9";
    int count = 0;
    for (int k : BoxLettersPuzzle::correctSequence) {
        tap("b" + std::to_string(k));
        EXPECT_EQ(game->correctCnt(), ++count);
        EXPECT_EQ(game->child("l" + std::to_string(k)).state(), BoxLettersPuzzle::kLit);
        EXPECT_FLOAT_EQ(pointer(*game), eng::normaliseDegrees(30.f * static_cast<float>(k)));
    }
    EXPECT_EQ(lit(*game), 12);
    EXPECT_EQ(heard("DoorCreak"), 1);
    EXPECT_EQ(heard("Click"), 12);
    h->wait(0.7);
    EXPECT_EQ(owner->ready, 1);
    // Until the owner takes it away, the dial only clicks.
    tap("b9");
    EXPECT_EQ(heard("Click"), 13);
    // 30 * 2 = 60; had the press on b9 turned the pointer, it would read -90.
    EXPECT_FLOAT_EQ(pointer(*game), 60) << "still at the last button, 2";
    EXPECT_EQ(owner->ready, 1);
}

TEST_F(BoxLetters, AWrongPressPutsEveryLetterOutAndALitOneOnlyClicks) {
    // The first five presses include 6 and end on 8, so b6 is lit and the pointer stands at 30 * 8
    // = 240, that is -120.
    for (int i = 0; i < 5; ++i) tap("b" + std::to_string(BoxLettersPuzzle::correctSequence[static_cast<size_t>(i)]));
    EXPECT_EQ(lit(*game), 5);
    tap("b6");   // lit already: a click, nothing else
    EXPECT_EQ(game->correctCnt(), 5);
    EXPECT_FLOAT_EQ(pointer(*game), -120) << "the pointer stays at 8";
    tap("b3");   // 9 is next
    EXPECT_EQ(lit(*game), 0);
    EXPECT_EQ(game->correctCnt(), 0);
    EXPECT_FLOAT_EQ(pointer(*game), 90) << "the pointer turns to the wrong button";
    // Five right presses, one on a lit letter and one wrong: each clicks once, whatever else it
    // does.
    EXPECT_EQ(heard("Click"), 7);
    // The order starts again from its beginning.
    tap("b12");
    EXPECT_EQ(game->correctCnt(), 1);
    // Unlike a wrong press, which leaves the pointer at the pressed button, a reset also turns it
    // back to 9.
    game->ResetPuzzle();
    EXPECT_EQ(lit(*game), 0);
    EXPECT_EQ(game->correctCnt(), 0);
    EXPECT_FLOAT_EQ(pointer(*game), -90);
}

// ---- the colourful lock ----------------------------------------------------------------------

using ColorfulLock = GameView<ColorfulLockPuzzle>;

// Tile positions are top-left corners, while a drag ends where the finger is, so targets are given
// as centres.
eng::Point centreOf(eng::Point corner) {
    return {corner.x + ColorfulLockPuzzle::kBlock / 2, corner.y + ColorfulLockPuzzle::kBlock / 2};
}

TEST_F(ColorfulLock, NineTilesDraggedIntoTheirOrderOnTheLeftBoardOpenIt) {
    EXPECT_FALSE(game->arranged());
    for (int n = 1; n <= 9; ++n) {
        h->drag(game->block(n), game->localToGlobal(centreOf(ColorfulLockPuzzle::solutionCell(n))));
        h->frames(1);
        // Exact equality holds because the drop snaps the tile to its cell.
        EXPECT_EQ(game->block(n).position(), ColorfulLockPuzzle::solutionCell(n)) << "b" << n;
    }
    EXPECT_TRUE(game->opened());
    EXPECT_EQ(heard("Buttons"), 9);
    EXPECT_EQ(heard("Woodstump"), 9);
    EXPECT_EQ(heard("Unlock"), 1);
    h->wait(0.5);
    EXPECT_EQ(owner->lockReady, 0);
    h->wait(0.2);
    EXPECT_EQ(owner->lockReady, 1);
    // An open lock's tiles stay where they are.
    h->drag(game->block(1), game->localToGlobal({600, 300}));
    EXPECT_EQ(game->block(1).position(), ColorfulLockPuzzle::solutionCell(1));
    EXPECT_EQ(heard("Buttons"), 9);
}

TEST_F(ColorfulLock, DropsOffTheBoardsOrBesideATileGoBackAndTheMarginSnapsToTheEdge) {
    eng::Node& b1 = game->block(1);
    const eng::Point start = b1.position();
    struct Case {
        const char* what;
        eng::Point centre;   // where the finger lets go, in the game's units
        eng::Point expect;   // where b1 ends up
    };
    const eng::Point b5 = game->block(5).position();   // b5 starts in the right board's top-left cell
    constexpr float k = ColorfulLockPuzzle::kBlock;
    constexpr eng::Point left = ColorfulLockPuzzle::kLeftCell0, right = ColorfulLockPuzzle::kRightCell0;
    // The cases share one tile and run in order. The first three leave it at its start; the last
    // two move it, and the check on b2 below needs b1 where the final case puts it.
    const Case cases[] = {
        {"between the boards", {(left.x + 3 * k + right.x) / 2, left.y + 1.5f * k}, start},
        {"below both boards", {200, 500}, start},
        {"onto another tile", centreOf(b5), start},
        // The frames stand 12 beyond the cells.
        {"into the margin left of the left board", {left.x - 6, left.y + k / 2}, left},
        {"into the margin below the left board", {left.x + 1.5f * k, left.y + 3 * k + 6}, {left.x + k, left.y + 2 * k}},
    };
    for (const Case& c : cases) {
        h->drag(b1, game->localToGlobal(c.centre));
        h->frames(1);
        EXPECT_NEAR(b1.x(), c.expect.x, 0.01) << c.what;
        EXPECT_NEAR(b1.y(), c.expect.y, 0.01) << c.what;
    }
    // Beside a tile: within 20 of b1 (now in the left board's bottom middle cell) b2 goes back,
    // though the cell its centre lies in is free.
    eng::Node& b2 = game->block(2);
    const eng::Point b2Start = b2.position();
    // The point is 12 to the right of b1's cell, inside the free bottom right cell but closer than
    // 20 to b1.
    h->drag(b2, game->localToGlobal({left.x + 2 * k + 12, left.y + 2.5f * k}));
    h->frames(1);
    EXPECT_EQ(b2.position(), b2Start);
    // Five drops of b1 and one of b2: a drop that is sent back sounds too.
    EXPECT_EQ(heard("Woodstump"), 6);
    EXPECT_FALSE(game->opened());
}

TEST_F(ColorfulLock, TwoSwappedTilesKeepItShutAndATileSentBackStillWins) {
    for (int n = 1; n <= 9; ++n) {
        // Swaps the cells of 8 and 9 and leaves the other seven tiles right.
        const eng::Point cell = ColorfulLockPuzzle::solutionCell(n == 8 ? 9 : n == 9 ? 8 : n);
        game->block(n).setPosition(cell.x, cell.y);
    }
    h->drag(game->block(1), game->localToGlobal({430, 500}));   // off the boards: back, and tested
    h->frames(1);
    EXPECT_FALSE(game->opened()) << "b8 and b9 stand swapped";
    // Setting positions directly runs no test of the arrangement; the lock notices at the next
    // drop.
    for (int n = 1; n <= 9; ++n) game->block(n).setPosition(ColorfulLockPuzzle::solutionCell(n).x, ColorfulLockPuzzle::solutionCell(n).y);
    h->drag(game->block(5), game->localToGlobal({430, 500}));
    h->frames(1);
    EXPECT_TRUE(game->opened()) << "the drop that sent b5 back found the lock arranged";
    EXPECT_EQ(heard("Unlock"), 1);
}

// ---- the sewer lock --------------------------------------------------------------------------

using Sewer = GameView<SewerMinigame>;

// Matches positions exactly, and throws when no button stands there so that the test stops at the
// wrong cell.
eng::Node& buttonAt(SewerMinigame& g, eng::Point cell) {
    for (eng::Node* b : g.clips)
        if (b->position() == cell) return *b;
    throw std::runtime_error("no button at that cell");
}

TEST_F(Sewer, SevenButtonsOverTheInnerCellsAndTheCentreTapTurnsItsRing) {
    EXPECT_EQ(game->bitmaps.size(), 19u);
    EXPECT_EQ(game->blues.size(), 5u);
    ASSERT_EQ(game->clips.size(), 7u);
    // Copied before the tap, because the pieces themselves move.
    std::vector<eng::Point> before;
    for (eng::Node* p : game->bitmaps) before.push_back(p->position());
    tapAt(SewerBoard::kCentre, buttonAt(*game, SewerBoard::kCentre));
    EXPECT_EQ(heard("MetalRotate"), 1);
    h->wait(0.35);
    // The board's pure geometry gives the expected places; it keeps the order of the pieces, so
    // index i is the same piece in both lists.
    const auto want = SewerBoard::turned(before, SewerBoard::kCentre);
    for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(game->bitmaps[i]->position(), want[i]) << game->bitmaps[i]->name();
    EXPECT_FALSE(game->canClick) << "the ring is still settling";
    tapAt(SewerBoard::kCentre, buttonAt(*game, SewerBoard::kCentre));
    EXPECT_EQ(heard("MetalRotate"), 1) << "taps within 0.4 s of a turn are ignored";
    h->wait(0.1);
    EXPECT_TRUE(game->canClick);
}

TEST_F(Sewer, OuterCellsHaveNoButton) {
    std::vector<eng::Point> before;
    for (eng::Node* p : game->bitmaps) before.push_back(p->position());
    for (eng::Point outer : {eng::Point{230, 271}, eng::Point{330, 91}, eng::Point{530, 451}}) {
        h->tapAt(game->localToGlobal(outer));
        h->frames(1);
    }
    // Long enough for a turn started by mistake to be heard and to move its pieces.
    h->wait(0.5);
    EXPECT_EQ(heard("MetalRotate"), 0);
    for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(game->bitmaps[i]->position(), before[i]);
}

TEST_F(Sewer, TheShortestSolutionTappedThroughTheButtonsWinsOnceAndThenNothingTurns) {
    const auto taps = SewerBoard::shortestSolution(game->bluePositions());
    ASSERT_EQ(taps.size(), 5u);
    for (eng::Point t : taps) {
        tapAt(t, buttonAt(*game, t));
        // Longer than the 0.4 s in which taps are ignored; with a shorter wait the next tap of the
        // solution would be lost.
        h->wait(0.45);
    }
    EXPECT_TRUE(game->won());
    EXPECT_EQ(heard("Unlock"), 1);
    EXPECT_EQ(owner->ready, 0);
    h->wait(0.6);
    EXPECT_EQ(owner->ready, 1);
    tapAt(SewerBoard::kCentre, buttonAt(*game, SewerBoard::kCentre));
    h->wait(0.5);
    // One sound for each of the five solving taps, none for the sixth.
    EXPECT_EQ(heard("MetalRotate"), 5) << "after the win no turn starts";
}

}  // namespace
