// Chapter 12, Petra, played through real hit-testing on the baked geometry: the walkthrough from
// the start text to the exit, then the chapter's locks and puzzles one by one (the symbol box, the
// chest's discs, the pairs wall, the gate, the picture-swap game inside its close-up).
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/Random.h"
#include "play/Game.h"
#include "play/Inventory.h"
#include "rooms/room12/SwitchGame.h"
#include "support/ChapterFixture.h"

using namespace travelume;

namespace {

// Steps and readings shared by the tests of this chapter. open(), back() and tapIn() act through
// real taps with the short waits the views need, while state(), angle() and holds() read the
// result from the nodes and the bar. The wall helpers build on these: activateWall() sets the
// tiles in, turnPair() opens two of them and records what they show, and solveWall() uses those
// faces to finish the wall. Because the wall is shuffled, the helpers rely on the faces they see
// and not on fixed positions.
class Chapter12 : public testing_support::ChapterFixture<12> {
protected:
    // The walkthrough from the line holding `from` up to (not including) the one holding `to`
    // ("" : to the end).
    static std::string walkthroughBetween(const std::string& from, const std::string& to) {
        // 0 before the section, 1 inside it, 2 after it. Nothing leads out of 2, so a later line
        // holding `from` does not start the section again.
        int part = 0;
        return walkthroughText([&](const std::string& line) {
            if (part == 0 && line.find(from) != std::string::npos) part = 1;
            if (part == 1 && !to.empty() && line.find(to) != std::string::npos) part = 2;
            return part == 1 ? line : std::string();
        });
    }
    void open(int n) {
        h->tap("closeup_btn_" + std::to_string(n));
        h->wait(0.3);
        // Stops early if the close-up did not open, though only this helper returns; the calling
        // test goes on.
        ASSERT_TRUE(scene().closeupOpen(n));
    }
    void back() {
        h->tap("BackButton");
        h->wait(0.1);
    }
    void tapIn(int closeup, const std::string& path) { h->tap(cu(closeup).child(path)); }
    int state(int closeup, const std::string& path) { return cu(closeup).child(path).state(); }
    float angle(const std::string& disc) { return cu(2).child("lock_puzzle/" + disc).rotation(); }
    bool holds(const std::string& type) { return item(type) != nullptr; }
    // Gives null when the node is absent as well as when it has another type, so the same call can
    // show that the game has been dropped.
    SwitchGame* picturePuzzle() { return dynamic_cast<SwitchGame*>(cu(3).findDescendant("SwitchGame")); }

    // The pairs wall with its tiles set in.
    void activateWall() {
        // Opens the close-up itself and leaves it open, so it must be called from the scene.
        open(7);
        give("ItemTiles");
        select("ItemTiles");
        tapIn(7, "btn_activate_puzzle");
        ASSERT_FALSE(cu(7).shown("btn_activate_puzzle"));
    }
    std::string tile(int n) { return "p" + std::to_string(n); }
    // Turns two tiles as a player would, notes their faces and waits until the wall takes
    // touches again.
    std::pair<int, int> faces;
    bool turnPair(int a, int b) {
        tapIn(7, tile(a));
        tapIn(7, tile(b));
        // Read straight after the second tap, while both faces are still up; a pair that does not
        // match turns back 0.8 s later.
        faces = {state(7, tile(a)), state(7, tile(b))};
        // A match needs only a short pause, but after a mismatch the wall ignores touches for 0.8
        // s, so the next tap must come later than that.
        h->wait(faces.first == faces.second ? 0.4 : 0.9);
        return faces.first == faces.second;
    }
    // Learns the faces two by two, then matches them: every pair found from memory.
    void solveWall() {
        std::map<int, std::vector<int>> byFace;
        std::set<int> matched;
        // Looks at tiles 1 and 2, 3 and 4, up to 11 and 12: six turns show all twelve faces.
        for (int n = 1; n <= 12; n += 2) {
            bool same = turnPair(n, n + 1);
            byFace[faces.first].push_back(n);
            byFace[faces.second].push_back(n + 1);
            // Neighbours that happen to match stay face up and are finished, so they must not be
            // turned again below.
            if (same) matched.insert({n, n + 1});
        }
        for (auto& [face, tiles] : byFace) {
            ASSERT_EQ(tiles.size(), 2u) << "face " << face << " is on two tiles";
            // Checking one tile of the two is enough, because matched tiles are entered in pairs.
            // The last turn made is a match whatever the shuffle, so the helper returns 0.4 s
            // after the wall was solved.
            if (!matched.count(tiles[0])) EXPECT_TRUE(turnPair(tiles[0], tiles[1]));
        }
    }
};

TEST_F(Chapter12, WalkthroughPlaysFromTheStartTextToTheExit) {
    enterChapter();
    // Keeps the room alive past the exit, when Game::room may already be another one.
    std::shared_ptr<Room> kept = Game::room;
    play(walkthroughUntil("# say: Tap the painting on the left"));
    EXPECT_TRUE(kept->shown("wallpuzzle_open"));
    EXPECT_FALSE(kept->shown("wallpuzzle_tablets"));
    EXPECT_FALSE(kept->shown("symbols"));
    EXPECT_TRUE(kept->shown("symbol_open"));
    EXPECT_FALSE(kept->shown("key")) << "taken from the box";
    EXPECT_TRUE(holds("ItemGateKeyRoom12"));
    EXPECT_FALSE(holds("ItemTiles")) << "set into the wall";
    EXPECT_FALSE(kept->shown("hint_2")) << "the scene's tiles went with the close-up's";

    play(walkthroughBetween("# say: Tap the painting on the left", "# say: The gate stands open"));
    EXPECT_TRUE(kept->shown("painting_open"));
    EXPECT_TRUE(kept->shown("chest_open"));
    EXPECT_TRUE(kept->shown("snake_asleep"));
    EXPECT_FALSE(kept->shown("snake_standing"));
    EXPECT_FALSE(kept->shown("closeup_btn_4"));
    EXPECT_FALSE(kept->shown("wand")) << "the seal is gone";
    EXPECT_TRUE(kept->shown("hint_1")) << "the carving above the painting never changes";
    EXPECT_EQ(kept->roomState, "play");

    play(walkthroughBetween("# say: The gate stands open", ""));
    EXPECT_EQ(kept->roomState, "over");
    EXPECT_EQ(audio().count("Success"), 1);
    auto disk = recordOnDisk();
    ASSERT_TRUE(disk.is_object()) << "chapter 12 was the frontier: the record is written";
    EXPECT_EQ(disk["curChapter"], 12);
    // Passes with or without a chapter 13: either the game is in that room, or the menu is in
    // front and the log says why.
    bool chapter13 = Game::_instance->currentRoom == 13;
    EXPECT_TRUE(chapter13 || (screenInFront() == "ChapterMenu" && logged("Chapter 13 is not built yet")))
        << screenInFront();
}

// The pairs wall and the painting are shuffled: the walkthrough must open them whatever the draw.
class Chapter12Shuffles : public Chapter12, public ::testing::WithParamInterface<uint64_t> {};

TEST_P(Chapter12Shuffles, TheWalkthroughOpensEveryShuffle) {
    // Seeded before the chapter is entered, so draws made while it is being set up come from this
    // seed too.
    eng::Random::current().seed(GetParam());
    enterChapter();
    std::shared_ptr<Room> kept = Game::room;
    play(walkthroughText());
    EXPECT_EQ(kept->roomState, "over");
}

// Each seed runs as a test of its own, so a failure names the shuffle that caused it.
INSTANTIATE_TEST_SUITE_P(Seeds, Chapter12Shuffles, ::testing::Values(1u, 2u, 3u, 77u, 1234u, 98765u));

// A wrong symbol must give no sign until four have been pressed, or the order could be found one
// symbol at a time. The attempts tried are 1 3 4 2, 3 1 2 4 and finally the right order, 3 1 4 2.
TEST_F(Chapter12, SymbolsAreJudgedOnlyAfterFourDifferentPresses) {
    enterAndLook();
    open(6);
    // Wrong from the first press: the other three are still taken, then all four rise again.
    for (int s : {1, 3, 4}) tapIn(6, "s" + std::to_string(s));
    EXPECT_EQ(audio().count("Runes"), 3);
    tapIn(6, "s3");
    EXPECT_EQ(audio().count("Runes"), 3) << "a pressed symbol cannot be pressed again in the same attempt";
    // State 2 is pressed and state 1 is raised.
    EXPECT_EQ(state(6, "s3"), 2);
    tapIn(6, "s2");
    for (int s = 1; s <= 4; ++s) EXPECT_EQ(state(6, "s" + std::to_string(s)), 1) << "all back up after the fourth";
    EXPECT_TRUE(scene().shown("symbols"));

    // Right for three, wrong at the last.
    for (int s : {3, 1, 2, 4}) tapIn(6, "s" + std::to_string(s));
    EXPECT_EQ(state(6, "s1"), 1);
    EXPECT_FALSE(scene().shown("symbol_open"));

    // The inscription's order opens the box; leaving at once does not lose it.
    for (int s : {3, 1, 4, 2}) tapIn(6, "s" + std::to_string(s));
    // The scene changes at once while the close-up follows later, so the result is kept even if
    // the player leaves in between.
    EXPECT_FALSE(scene().shown("symbols"));
    EXPECT_TRUE(scene().shown("symbol_open"));
    EXPECT_TRUE(scene().shown("key"));
    EXPECT_FALSE(cu(6).shown("box_open")) << "the box opens 0.8 s later";
    back();
    // back() has already waited 0.1 s, which puts this check at 0.9 s, past the delay of 0.8 s.
    h->wait(0.8);
    EXPECT_TRUE(cu(6).shown("box_open"));
    EXPECT_TRUE(cu(6).shown("key"));
    EXPECT_FALSE(cu(6).shown("s1"));
    EXPECT_EQ(audio().count("LeverPulled"), 1);
    open(6);
    tapIn(6, "key");
    h->wait(0.7);
    EXPECT_TRUE(holds("ItemKeyRoom12"));
    EXPECT_FALSE(scene().shown("key"));
}

// Turns the discs through a fixed path and compares each angle after each tap, then opens the
// lock. A disc turns 90 degrees at a time and takes those on its left with it, so b4 moves three
// discs, b3 two and b2 one.
TEST_F(Chapter12, TheDiscLockTurnsItsDiscsTogetherAndOpensAtTheCluesAngles) {
    enterAndLook();
    open(2);
    tapIn(2, "btn_lock");
    EXPECT_FALSE(cu(2).shown("lock_puzzle")) << "without the key nothing happens";
    give("ItemKeyRoom12");
    select("ItemKeyRoom12");
    tapIn(2, "btn_lock");
    ASSERT_TRUE(cu(2).shown("lock_puzzle"));
    EXPECT_TRUE(holds("ItemKeyRoom12")) << "the key stays until the chest opens";
    struct Turn {
        const char* disc;
        float b2, b3, b4;
    };
    // From 180, −90, 0: each disc turns itself and those left of it, b1 excepted.
    const Turn turns[] = {{"b1", 180, -90, 0},  {"b2", -90, -90, 0}, {"b3", 0, 0, 0},    {"b4", 90, 90, 90},
                          {"b4", 180, 180, 180}, {"b3", -90, -90, 180}, {"b3", 0, 0, 180}, {"b2", 90, 0, 180}};
    // For example b3 in the third row: b2 and b3 both stand at -90 and go to 0, while b4 keeps its
    // 0. In the next row b4 takes all three from 0 to 90.
    for (const Turn& t : turns) {
        tapIn(2, std::string("lock_puzzle/") + t.disc);
        EXPECT_FLOAT_EQ(angle("b1"), 90) << "b1 never moves";
        // -180 and 180 are the same position of the disc, so both are compared as 180.
        EXPECT_FLOAT_EQ(std::abs(angle("b2")) == 180 ? 180 : angle("b2"), t.b2) << "after " << t.disc;
        EXPECT_FLOAT_EQ(angle("b3"), t.b3) << "after " << t.disc;
        EXPECT_FLOAT_EQ(std::abs(angle("b4")) == 180 ? 180 : angle("b4"), t.b4) << "after " << t.disc;
    }
    // Eight taps, of which the one on b1 is silent.
    EXPECT_EQ(audio().count("HeavySlide"), 7) << "b1 does not respond";
    tapIn(2, "lock_puzzle/b2");  // 180, 0, 180: open
    int slides = audio().count("HeavySlide");
    tapIn(2, "lock_puzzle/b4");
    EXPECT_EQ(audio().count("HeavySlide"), slides) << "open discs stop responding";
    // Opening runs in steps: nothing at 0.4 s, the unlock sound by 0.6 s, and the open chest by
    // 1.1 s.
    h->wait(0.4);
    EXPECT_EQ(audio().count("Unlock"), 0);
    h->wait(0.2);
    EXPECT_EQ(audio().count("Unlock"), 1);
    EXPECT_FALSE(scene().shown("chest_open"));
    h->wait(0.5);
    EXPECT_TRUE(scene().shown("chest_open"));
    EXPECT_TRUE(cu(2).shown("chest_open"));
    EXPECT_FALSE(cu(2).shown("lock_puzzle"));
    EXPECT_FALSE(holds("ItemKeyRoom12"));
    tapIn(2, "flute");
    h->wait(0.7);
    EXPECT_TRUE(holds("ItemFlute"));
    EXPECT_FALSE(cu(2).shown("flute"));
}

TEST_F(Chapter12, BackClosesTheDiscLockBeforeTheChest) {
    enterAndLook();
    open(2);
    give("ItemKeyRoom12");
    select("ItemKeyRoom12");
    tapIn(2, "btn_lock");
    // back() is called with the lock view open, so it may close only that view; the next call
    // leaves the chest.
    back();
    EXPECT_FALSE(cu(2).shown("lock_puzzle"));
    EXPECT_TRUE(scene().closeupOpen(2));
    back();
    EXPECT_FALSE(scene().closeupOpen(2));
}

TEST_F(Chapter12, ThePairsWallWaitsForItsTilesAndIgnoresTouchesWhileTilesTurn) {
    enterAndLook();
    open(7);
    EXPECT_FALSE(cu(7).shown("p1"));
    EXPECT_FALSE(cu(7).shown("p4"));
    // State 7 is the back of a tile; the other states are the faces.
    for (int n : {3, 5, 12}) EXPECT_EQ(state(7, tile(n)), 7) << "face down";
    h->tap(cu(7).child("btn_activate_puzzle"));
    EXPECT_EQ(audio().count("Insert"), 0) << "nothing without the tiles";
    // activateWall() opens the close-up itself, so this one has to be closed first.
    back();
    activateWall();
    for (int n : {1, 2, 4}) {
        EXPECT_TRUE(cu(7).shown(tile(n)));
        EXPECT_TRUE(scene().shown("wallpuzzle_tablets/" + tile(n))) << "set into the scene's wall too";
    }

    // Find two different faces: the second tap turns both back 0.8 s later, and meanwhile every
    // touch is ignored.
    int inserted = audio().count("Insert");
    tapIn(7, tile(1));
    tapIn(7, tile(1));
    EXPECT_EQ(audio().count("Insert"), inserted + 1) << "the open tile again does nothing";
    // Longer than the 0.8 s after which a mismatch turns back, so a timer started by the single
    // tile would show here.
    h->wait(0.9);
    EXPECT_NE(state(7, tile(1)), 7) << "a lone open tile waits for its partner";
    int a = 1, b = 2;
    for (; a < 12; a += 2, b += 2) {
        // Tile 1 is still open from the check above, so the first round taps only its partner.
        if (a > 1) tapIn(7, tile(a));
        tapIn(7, tile(b));
        if (state(7, tile(a)) != state(7, tile(b))) break;
        h->wait(0.4);  // a pair: it stays face up; try the next two
    }
    // Twelve tiles in pairs could all lie beside their partners, and then there would be no
    // mismatch to test.
    ASSERT_LT(a, 12) << "some two neighbours differ";
    int other = 0;
    // Looks for a tile that is still face down. One exists whenever a mismatch was found, since
    // the partners of the two open tiles are not yet matched.
    for (int n = 12; n >= 1 && !other; --n)
        if (state(7, tile(n)) == 7) other = n;
    ASSERT_NE(other, 0);
    int inserts = audio().count("Insert");
    tapIn(7, tile(other));
    EXPECT_EQ(audio().count("Insert"), inserts) << "ignored while a second tile is open";
    // 0.7 s and then 0.2 s more, to check just before and just after the tiles turn back.
    h->wait(0.7);
    EXPECT_NE(state(7, tile(a)), 7) << "still open before 0.8 s";
    h->wait(0.2);
    EXPECT_EQ(state(7, tile(a)), 7);
    EXPECT_EQ(state(7, tile(b)), 7);

    // Leaving while two tiles are open does not leave the wall stuck.
    tapIn(7, tile(a));
    tapIn(7, tile(b));
    back();
    // Together with the wait in back() this is 1.0 s, so the timer runs out while the close-up is
    // shut.
    h->wait(0.9);
    open(7);
    EXPECT_EQ(state(7, tile(a)), 7) << "turned back while the player was away";
    inserts = audio().count("Insert");
    tapIn(7, tile(other));
    EXPECT_EQ(audio().count("Insert"), inserts + 1) << "the wall takes touches again";
}

TEST_F(Chapter12, TheSolvedWallOpensOnTheGateKey) {
    enterAndLook();
    activateWall();
    // A tap on the door before the wall is solved must not open it.
    h->tap(cu(7).child("door"));
    solveWall();
    EXPECT_TRUE(cu(7).shown("door")) << "the wall opens 0.7 s after the last pair";
    // solveWall() ends 0.4 s after the last pair; another 0.4 s makes 0.8 s, past the 0.7 s delay.
    h->wait(0.4);
    EXPECT_FALSE(cu(7).shown("door"));
    for (int n = 1; n <= 12; ++n) EXPECT_FALSE(cu(7).shown(tile(n)));
    EXPECT_EQ(audio().count("StoneMoving"), 1);
    EXPECT_TRUE(scene().shown("wallpuzzle_open"));
    EXPECT_FALSE(scene().shown("wallpuzzle_tablets"));
    tapIn(7, "key");
    h->wait(0.7);
    EXPECT_TRUE(holds("ItemGateKeyRoom12"));
    EXPECT_FALSE(cu(7).shown("key"));
}

// The gate takes two presses: the first puts the key in and uses it up, and the second opens the
// lock whatever is in hand. The snake comes first and gives way only to the flute.
TEST_F(Chapter12, TheGateLockNeedsTheKeyInItThenAnyPressOpensTheExit) {
    enterAndLook();
    h->tap("closeup_btn_4");
    EXPECT_EQ(audio().count("Rattle"), 1) << "the snake stands";
    h->wait(0.3);
    tapIn(4, "snake_awake");
    EXPECT_TRUE(cu(4).shown("snake_awake")) << "only the flute";
    give("ItemFlute");
    select("ItemFlute");
    tapIn(4, "snake_awake");
    EXPECT_FALSE(cu(4).shown("snake_awake"));
    EXPECT_TRUE(cu(4).shown("snake_asleep"));
    EXPECT_TRUE(scene().shown("snake_asleep"));
    EXPECT_FALSE(scene().shown("snake_standing"));
    EXPECT_FALSE(holds("ItemFlute"));
    tapIn(4, "btn_gate_closeup");
    ASSERT_TRUE(cu(4).shown("gate_closeup"));
    tapIn(4, "gate_closeup/btn_lock");
    EXPECT_FALSE(scene().shown("doorOpen")) << "no key, none inserted: nothing";
    give("ItemGateKeyRoom12");
    give("ItemTiles");
    select("ItemGateKeyRoom12");
    tapIn(4, "gate_closeup/btn_lock");
    EXPECT_TRUE(cu(4).shown("gate_closeup/gate_key"));
    EXPECT_TRUE(cu(4).shown("key"));
    EXPECT_FALSE(holds("ItemGateKeyRoom12"));
    // Putting the key in must not open the gate by itself.
    EXPECT_FALSE(scene().shown("doorOpen"));
    select("ItemTiles");  // whatever is in hand now
    tapIn(4, "gate_closeup/btn_lock");
    EXPECT_TRUE(scene().shown("doorOpen"));
    EXPECT_FALSE(scene().shown("closeup_btn_4"));
    EXPECT_EQ(audio().count("Unlock"), 1);
    EXPECT_FALSE(scene().closeupOpen(4)) << "the gate view and the close-up are closed";
    h->wait(0.2);
    std::shared_ptr<Room> kept = Game::room;
    h->tap("doorOpen");
    h->wait(1.2);
    EXPECT_EQ(kept->roomState, "over");
}

TEST_F(Chapter12, RattleOnlyWhileTheSnakeStands) {
    enterAndLook();
    // Hides the snake directly, to reach the state without playing the flute.
    scene().hide("snake_standing");
    h->tap("closeup_btn_4");
    h->wait(0.3);
    EXPECT_TRUE(scene().closeupOpen(4)) << "the close-up opens either way";
    EXPECT_EQ(audio().count("Rattle"), 0);
}

TEST_F(Chapter12, ThePictureSwapGameInsideThePainting) {
    enterAndLook();
    open(3);
    SwitchGame* game = picturePuzzle();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->position(), eng::Point(61, 23));
    // Half-way, then away and back: the board is as it was left.
    for (int at = 0; at < 6; ++at) {
        // tileAt() gives the tile now in this place and PartN is the tile that belongs there;
        // tapping one after the other swaps them. Once place `at` is done, places 0 to `at` are
        // right and later swaps do not disturb them.
        h->tap(game->tileAt(at));
        h->tap(game->child("Part" + std::to_string(at + 1)));
    }
    back();
    open(3);
    // The same object after reopening, so the close-up keeps its game and does not deal a new one.
    ASSERT_EQ(picturePuzzle(), game);
    for (int at = 0; at < 6; ++at) EXPECT_EQ(game->tileAt(at).name(), "Part" + std::to_string(at + 1));
    for (int at = 6; at < 13; ++at) {
        h->tap(game->tileAt(at));
        h->tap(game->child("Part" + std::to_string(at + 1)));
    }
    // With thirteen tiles placed, the last two are either right already or exchanged, so at most
    // one swap is left. If they were right, the game is complete and takes no more moves.
    if (!game->complete) {
        h->tap(game->child("Part14"));
        h->tap(game->child("Part15"));
    }
    ASSERT_TRUE(game->complete);
    back();  // leaving in the 0.7 s before the report loses nothing
    // 0.1 s from back() and 0.8 s here pass the 0.7 s delay with the close-up shut.
    h->wait(0.8);
    // From here on `game` must not be used, since the node it points to has been dropped.
    EXPECT_EQ(picturePuzzle(), nullptr) << "dropped once it has reported";
    EXPECT_TRUE(scene().shown("painting_open"));
    EXPECT_TRUE(cu(3).shown("painting_open"));
    EXPECT_TRUE(cu(3).shown("wand"));
    EXPECT_EQ(audio().count("StoneMoving"), 1);
    open(3);
    tapIn(3, "wand");
    h->wait(0.7);
    EXPECT_TRUE(holds("ItemStickRoom12"));

    // The stick breaks the niche's seal and uncovers the discs' clue.
    back();
    open(1);
    // The stick is in the bar but not selected, and merely owning it is not enough.
    tapIn(1, "btn_magic");
    EXPECT_TRUE(cu(1).shown("wand")) << "not without the stick";
    select("ItemStickRoom12");
    tapIn(1, "btn_magic");
    EXPECT_FALSE(cu(1).shown("wand"));
    EXPECT_FALSE(scene().shown("wand"));
    EXPECT_TRUE(cu(1).shown("hint_1"));
    EXPECT_FALSE(holds("ItemStickRoom12"));
    EXPECT_EQ(audio().count("Magic"), 1);
}

}  // namespace
