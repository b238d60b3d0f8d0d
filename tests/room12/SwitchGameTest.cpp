// The picture-swap puzzle: its rules on their own, then the game on the baked painting, driven by
// taps through real hit-testing, with an owner that counts `gameComplete`.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "app/FXSounds.h"
#include "engine/Harness.h"
#include "engine/Random.h"
#include "rooms/room12/SwitchGame.h"

using namespace travelume;
using Tap = SwitchBoard::Tap;

namespace {

// The solved arrangement: position p, counted from 0, holds tile p + 1, so position 4 holds tile 5
// and position 14 holds tile 15.
std::array<int, SwitchBoard::kTiles> inOrder() {
    std::array<int, SwitchBoard::kTiles> a{};
    std::iota(a.begin(), a.end(), 1);
    return a;
}

// ---- the rules -----------------------------------------------------------------------------

TEST(SwitchBoardRules, SelectSwapAndLetGo) {
    // One row of the table: results pairs with taps by index, tilesAt names only the positions
    // worth checking, and selected is the position left selected at the end, -1 for none.
    struct Case {
        const char* what;
        std::vector<int> taps;
        std::vector<Tap> results;
        std::vector<std::pair<int, int>> tilesAt;  // position, tile
        int selected;
    };
    const Case cases[] = {
        {"one tap selects", {4}, {Tap::Selected}, {{4, 5}}, 4},
        {"a second tap swaps", {4, 9}, {Tap::Selected, Tap::Swapped}, {{4, 10}, {9, 5}}, -1},
        {"any two tiles, not only neighbours", {0, 14}, {Tap::Selected, Tap::Swapped}, {{0, 15}, {14, 1}}, -1},
        {"the selected tile again lets it go", {7, 7}, {Tap::Selected, Tap::LetGo}, {{7, 8}}, -1},
        {"then a new pair", {7, 7, 2, 3}, {Tap::Selected, Tap::LetGo, Tap::Selected, Tap::Swapped}, {{2, 4}, {3, 3}, {7, 8}}, -1},
    };
    for (const Case& c : cases) {
        SwitchBoard b;
        auto start = inOrder();
        // No case taps position 10 or 11, so this pair stays wrong to the end. On a whole board
        // the {7, 7, 2, 3} case would be won at the let-go, and its last two taps would come back
        // Ignored.
        std::swap(start[10], start[11]);  // not whole, so nothing completes
        b.arrange(start);
        std::vector<Tap> got;
        for (int t : c.taps) got.push_back(b.tap(t));
        EXPECT_EQ(got, c.results) << c.what;
        for (auto [at, tile] : c.tilesAt) EXPECT_EQ(b.tileAt(at), tile) << c.what << ", position " << at;
        EXPECT_EQ(b.selected(), c.selected) << c.what;
        EXPECT_FALSE(b.complete()) << c.what;
    }
}

// Being whole and being complete are separate: whole() looks at the tiles as they lie, while
// complete() waits for a second tap to run the win test.
TEST(SwitchBoardRules, TheWinTestFollowsOnlyASecondTap) {
    SwitchBoard whole;  // a shuffle that came out solved
    EXPECT_TRUE(whole.whole());
    EXPECT_EQ(whole.tap(6), Tap::Selected);
    EXPECT_FALSE(whole.complete()) << "a first tap is not followed by the test";
    EXPECT_EQ(whole.tap(6), Tap::LetGo);
    EXPECT_TRUE(whole.complete()) << "letting go runs the test too";

    SwitchBoard b;
    auto start = inOrder();
    std::swap(start[0], start[14]);
    b.arrange(start);
    b.tap(14);
    EXPECT_EQ(b.tap(0), Tap::Swapped);
    EXPECT_TRUE(b.complete());
    EXPECT_EQ(b.tap(3), Tap::Ignored) << "a won board takes no more taps";
    EXPECT_EQ(b.tap(3), Tap::Ignored);
    EXPECT_EQ(b.selected(), -1);
}

TEST(SwitchBoardRules, ShuffleExchangesEachPositionWithADrawnOne) {
    SwitchBoard b;
    // Step i swaps position i with the drawn one. Step 0 puts 15 first and 1 last, step 1 takes
    // that 1 to position 1 and leaves 2 last, and so on, until step 14 swaps the last tile with
    // itself. A draw range that shrank with i would give another order, so the full range is
    // checked as well.
    b.shuffle([](int lo, int hi) { return hi - lo; });  // always the last position
    // 1 goes to 15's place, then every later position passes its tile down one.
    std::array<int, SwitchBoard::kTiles> expected{15, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
    for (int i = 0; i < SwitchBoard::kTiles; ++i) EXPECT_EQ(b.tileAt(i), expected[static_cast<size_t>(i)]) << i;

    // The fixed seed keeps the run repeatable, which the last check, that the board is not whole,
    // relies on.
    eng::Random r(99);
    eng::Random::setCurrent(&r);
    SwitchBoard random;
    random.shuffle([](int lo, int hi) { return eng::randRange(lo, hi); });
    // r is local to this test, so the global pointer to it must be cleared before r goes out of
    // scope.
    eng::Random::setCurrent(nullptr);
    std::array<int, SwitchBoard::kTiles> seen{};
    for (int i = 0; i < SwitchBoard::kTiles; ++i) seen[static_cast<size_t>(i)] = random.tileAt(i);
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(seen, inOrder()) << "every tile once";
    EXPECT_FALSE(random.whole());
}

TEST(SwitchBoardRules, BadInput) {
    SwitchBoard b;
    auto twice = inOrder();
    // Tile 2 now lies at positions 1 and 3 and tile 4 is missing: the length is right but the set
    // is not.
    twice[3] = 2;
    EXPECT_THROW(b.arrange(twice), std::invalid_argument);
    EXPECT_THROW(b.tap(15), std::out_of_range);
    EXPECT_THROW(b.tap(-1), std::out_of_range);
    EXPECT_TRUE(b.whole()) << "a refused arrangement changes nothing";
}

// ---- the game on screen --------------------------------------------------------------------

class Owner : public eng::Node, public GameCompleteOwner {
public:
    Owner() : eng::Node("owner") {}
    // Counted rather than flagged, so that a second call would show.
    int completed = 0;
    void gameComplete() override { ++completed; }
};

class SwitchGameTest : public ::testing::Test {
protected:
    std::unique_ptr<eng::Harness> h;
    std::shared_ptr<Owner> owner;
    std::shared_ptr<SwitchGame> game;

    // Builds the tree from the top down: harness, owner under the stage root, game under the
    // owner. The game gets its owner by reference and calls it some time after the win, so the
    // owner must exist first and stay alive until then.
    void SetUp() override {
        FXSounds::reset();
        eng::HarnessOptions o;
        o.dataFolder = TRAVELUME_DATA_DIR;
        h = std::make_unique<eng::Harness>(o);
        owner = std::make_shared<Owner>();
        h->stage().root().addChild(owner);
        game = eng::make<SwitchGame>(*owner);
        game->setPosition(61, 23);  // as the painting's close-up places it
        owner->addChild(game);
        h->frames(1);
    }
    void TearDown() override {
        game.reset();
        owner.reset();
        h.reset();
        FXSounds::reset();
    }
    int clicks() { return h->audio().count("Click"); }
    void tapPosition(int at) { h->tap(game->tileAt(at)); }
    // Finds a tile wherever it lies, because the PartN name moves with the picture; tapPosition
    // goes to a fixed place instead.
    void tapTile(int tile) { h->tap(game->child("Part" + std::to_string(tile))); }
    // Puts each position right in turn: tap what lies there, then the tile that belongs there.
    void solveUpTo(int last) {
        // A tile already in place is tapped twice, which selects it and lets it go. Otherwise the
        // wanted tile lies further on, since the earlier positions are settled, so no round undoes
        // another.
        for (int at = 0; at <= last; ++at) {
            tapPosition(at);
            tapTile(at + 1);
        }
    }
};

TEST_F(SwitchGameTest, ThePaintingIsCutIntoFifteenTilesColumnByColumn) {
    EXPECT_FALSE(game->child("paint_zone").children().front()->visible()) << "the vector picture is hidden once cut";
    EXPECT_EQ(game->tileWidth(), 146);
    EXPECT_EQ(game->tileHeight(), 146);
    std::vector<std::string> names;
    for (int at = 0; at < SwitchBoard::kTiles; ++at) {
        eng::Node& t = game->tileAt(at);
        // Three tiles to a column: position 7 is column 7 / 3 = 2 and row 7 % 3 = 1, so x = 1 + 2
        // * 146 = 293 and y = 146.
        EXPECT_EQ(t.x(), 1 + (at / 3) * 146) << at;
        EXPECT_EQ(t.y(), (at % 3) * 146) << at;
        EXPECT_EQ(t.name(), "Part" + std::to_string(game->board().tileAt(at))) << "the name is the tile it shows";
        names.push_back(t.name());
    }
    std::sort(names.begin(), names.end());
    EXPECT_EQ(std::unique(names.begin(), names.end()), names.end()) << "fifteen different tiles";
    EXPECT_FALSE(game->board().whole()) << "shuffled";
    EXPECT_FALSE(game->child("yellowframe").visible());
}

TEST_F(SwitchGameTest, TapsSelectWithTheFrameAndSwapNamesWithPictures) {
    int first = game->board().tileAt(2), second = game->board().tileAt(12);
    // Kept only to compare addresses after the swap: the same picture node must turn up in the
    // other container.
    eng::Node* firstPicture = game->tileAt(2).children().front().get();
    tapPosition(2);
    EXPECT_EQ(clicks(), 1);
    eng::Node& frame = game->child("yellowframe");
    EXPECT_TRUE(frame.visible());
    EXPECT_EQ(frame.position(), game->tileAt(2).position());
    EXPECT_EQ(game->children().back().get(), &frame) << "the frame above the selected tile";

    tapPosition(12);
    EXPECT_EQ(clicks(), 2);
    EXPECT_FALSE(frame.visible());
    EXPECT_EQ(game->tileAt(2).name(), "Part" + std::to_string(second));
    EXPECT_EQ(game->tileAt(12).name(), "Part" + std::to_string(first));
    EXPECT_EQ(game->tileAt(12).children().front().get(), firstPicture) << "the picture travels with its name";
    EXPECT_EQ(game->tileAt(12).x(), 1 + 4 * 146) << "containers stay where they are";

    tapPosition(5);
    tapPosition(5);
    EXPECT_EQ(clicks(), 4);
    EXPECT_FALSE(frame.visible()) << "the selected tile again lets it go";
    EXPECT_EQ(game->tileAt(5).name(), "Part" + std::to_string(game->board().tileAt(5)));
}

TEST_F(SwitchGameTest, TheWinningSwapTellsTheOwnerOnceAfterADelay) {
    solveUpTo(12);
    // Positions 13 and 14 are right or swapped: one more pair by name finishes either way.
    if (!game->board().complete()) {
        // Reached only with tiles 14 and 15 in each other's places; had they been right, the last
        // round's second tap would already have won.
        tapTile(14);
        tapTile(15);
    }
    ASSERT_TRUE(game->complete);
    EXPECT_TRUE(game->board().whole());
    int before = clicks();
    tapPosition(0);
    tapPosition(7);
    EXPECT_EQ(clicks(), before) << "taps after the win do nothing and make no sound";
    // 0.6 s falls short of the 0.7 s delay and 0.8 s in all passes it; the further 2 s would
    // expose a repeated call.
    h->wait(0.6);
    EXPECT_EQ(owner->completed, 0) << "0.7 s after the winning swap";
    h->wait(0.2);
    EXPECT_EQ(owner->completed, 1);
    h->wait(2);
    EXPECT_EQ(owner->completed, 1);
}

}  // namespace
