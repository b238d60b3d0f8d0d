// Chapter 9, The Gherkin, played through real hit-testing on the baked geometry: the walkthrough
// from the start text to the exit, the chapter's rules, the roll lock with its shortest opening
// found by search, and the rune game watched and repeated on the machine's display as a player
// would play it.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <queue>
#include <sstream>

#include "engine/Random.h"
#include "rooms/room9/RuneMemory.h"
#include "support/ChapterFixture.h"

using namespace travelume;

namespace {

// Plays chapter 9 through taps and waits, reading the results from the scene, its close-ups, the
// inventory and the sound counts. For the rune game, watch turns the blinking display into a list
// of rune numbers and repeat taps that list back; the two depend on exact timing, so openGame,
// watch and repeat are called with no stray waits between them. For the case's lock, turn and
// unturn model the rolls outside the game, and the search built on them yields tap sequences that
// are then played on the real lock. Several tests leave a view early, to show which delayed
// effects still happen and which stop.
class Chapter9 : public testing_support::ChapterFixture<9> {
protected:
    // A failed assertion in a helper ends only the helper; the test that called it goes on.
    void open(int closeup) {
        h->tap("closeup_btn_" + std::to_string(closeup));
        h->wait(0.3);
        ASSERT_TRUE(scene().closeupOpen(closeup));
    }
    void back() {
        h->tap("BackButton");
        h->wait(0.2);
    }
    void giveAndSelect(const std::string& item) {
        give(item);
        select(item);
        ASSERT_EQ(Inventory::getSelectedType(), item);
    }
    int sounds(const std::string& name) { return audio().count(name); }
    // Answers false when there is no inventory at all, so it can be called at any stage of play.
    static bool holding(const std::string& item) { return Inventory::_instance && Inventory::_instance->hasItem(item); }
    // A tap on the middle of an object that no longer answers: the touch is not checked to reach it.
    void tapDead(const std::string& path) { h->tapAt(h->find(path).visibleBounds().centre()); }

    // --- the vending machine ---
    eng::Node& rune(int n) { return cu(3).node("vend_puzzle/b" + std::to_string(n)); }
    void tapRune(int n) { h->tap("CloseupRoom9_3/vend_puzzle/b" + std::to_string(n)); }
    // Opens the machine and switches it on with a token.
    void switchOn() {
        open(3);
        giveAndSelect("ItemCoin");
        h->tap("CloseupRoom9_3/btn_coin");
        // The display lights 0.4 s after the token, so half a second is enough.
        h->wait(0.5);
        ASSERT_TRUE(cu(3).shown("lights"));
    }
    // Taps the lit display: the game's view opens, and its first level begins a second later.
    void openGame() {
        h->tap("CloseupRoom9_3/lights");
        ASSERT_TRUE(cu(3).shown("vend_puzzle"));
        // On return the first presentation is just beginning, which is the moment watch has to
        // start.
        h->wait(1.0);
    }
    // Watches a presentation of `length` runes that begins now, as the player sees it: the rune
    // that dims in each second of it. A frame later taps are taken.
    std::vector<int> watch(int length) {
        // 0 stands for a second in which no rune dimmed; the runes are numbered from 1.
        std::vector<int> seen(static_cast<size_t>(length), 0);
        // Twenty samples of 0.05 s make a second, so step / 20 is the rune's place: steps 0 to 19
        // fill the first slot, 20 to 39 the second. A sequence of two takes 40 samples.
        for (int step = 0; step < length * 20; ++step) {
            auto& slot = seen[static_cast<size_t>(step / 20)];
            for (int n = 1; n <= 4; ++n)
                if (rune(n).alpha() < 1) {
                    EXPECT_TRUE(slot == 0 || slot == n) << "two runes blink at once";
                    slot = n;
                }
            // Time moves on after each sample, so the first one is taken at the very start of the
            // presentation.
            h->wait(0.05);
        }
        h->wait(0.05);
        return seen;
    }
    // Repeats a watched sequence, waiting each time for taps to be taken again.
    void repeat(const std::vector<int>& seq) {
        for (size_t k = 0; k < seq.size(); ++k) {
            tapRune(seq[k]);
            // Taps are refused for a second after an accepted one. There is no wait after the last
            // tap, so the caller can time what follows from that tap.
            if (k + 1 < seq.size()) h->wait(1.05);
        }
    }
    // Watches and repeats the three levels from the start of the first; the game is won.
    void winGame() {
        // The levels have two, three and four runes.
        for (int length = 2; length <= 4; ++length) {
            auto seq = watch(length);
            repeat(seq);
            // The constant is in milliseconds and wait takes seconds. After the last level there
            // is no wait, so the caller can still see what happens before the can drops.
            if (length < 4) h->wait(RuneMemory::kNextLevelAfter.count() / 1000);
        }
    }
    // The comparison is exact, which suits the two resting values asked for here: 1 for lit and 0
    // for dark.
    bool allRunesAt(float alpha) {
        for (int n = 1; n <= 4; ++n)
            if (rune(n).alpha() != alpha) return false;
        return true;
    }

    // --- the case ---
    void tapRoll(int k) { h->tap("CloseupRoom9_4/lock_puzzle/roll_" + std::to_string(k)); }
    std::array<int, 4> rolls() {
        std::array<int, 4> s{};
        for (int k = 1; k <= 4; ++k) s[static_cast<size_t>(k - 1)] = cu(4).state("lock_puzzle/roll_" + std::to_string(k));
        return s;
    }
};

using Rolls = std::array<int, 4>;
const Rolls kStart{10, 6, 8, 8};
// From the start the four rolls must move on 3, 5, 4 and 2 states: 10 to 3, 6 to 1, 8 to 2 and 8
// to 10.
const Rolls kOpen{3, 1, 2, 10};

// The roll lock as the case's rules state it: a tap on roll k turns it and its neighbours one
// state on (10 is followed by 1).
Rolls turn(Rolls r, int k) {
    // The range is cut at both ends, so rolls 1 and 4 have a single neighbour. For the wrap, 10 %
    // 10 + 1 is 1, while 9 % 10 + 1 is 10.
    for (int n = k - 1; n <= k + 1; ++n)
        if (n >= 1 && n <= 4) r[static_cast<size_t>(n - 1)] = r[static_cast<size_t>(n - 1)] % 10 + 1;
    return r;
}

// A tap on roll k undone: it and its neighbours one state back.
Rolls unturn(Rolls r, int k) {
    // Adding 8 before the remainder steps back without going below 1: 1 becomes 9 % 10 + 1 = 10,
    // and 2 becomes 10 % 10 + 1 = 1.
    for (int n = k - 1; n <= k + 1; ++n)
        if (n >= 1 && n <= 4) r[static_cast<size_t>(n - 1)] = (r[static_cast<size_t>(n - 1)] + 8) % 10 + 1;
    return r;
}

// Breadth-first search from the start; then every shortest way to the opening, walked back from
// it one tap at a time through the states one step nearer the start.
std::vector<std::vector<int>> shortestOpenings() {
    // Number of taps from the start for each state reached. It doubles as the list of states
    // already seen.
    std::map<Rolls, int> depth{{kStart, 0}};
    std::queue<Rolls> q;
    q.push(kStart);
    // Stops once the opening has a depth. By then every state one tap nearer the start is in the
    // map too, since breadth-first order records a whole level before going on to the next, and
    // the walk back needs no others.
    while (!q.empty() && !depth.count(kOpen)) {
        Rolls r = q.front();
        q.pop();
        // try_emplace adds a state only the first time it is met, which is by a shortest way, and
        // only new states are queued.
        for (int k = 1; k <= 4; ++k)
            if (depth.try_emplace(turn(r, k), depth[r] + 1).second) q.push(turn(r, k));
    }
    std::vector<std::vector<int>> ways;
    // tail holds the taps that lead from r to the opening. The lambda calls itself, which is why
    // it is stored in a std::function.
    std::function<void(Rolls, std::vector<int>)> back = [&](Rolls r, std::vector<int> tail) {
        if (r == kStart) {
            ways.push_back(tail);
            return;
        }
        for (int k = 1; k <= 4; ++k) {
            Rolls p = unturn(r, k);
            auto it = depth.find(p);
            // Going only to states exactly one tap nearer keeps each way shortest, and makes the
            // recursion end, as the depth falls to 0 at the start.
            if (it == depth.end() || it->second != depth[r] - 1) continue;
            // The tap goes in front, so a finished way reads in the order it is to be played.
            std::vector<int> w{k};
            w.insert(w.end(), tail.begin(), tail.end());
            back(p, w);
        }
    };
    // If the opening could not be reached, the result is empty, and the test that uses it asserts
    // against that first.
    if (depth.count(kOpen)) back(kOpen, {});
    return ways;
}

}  // namespace

TEST_F(Chapter9, WalkthroughPlaysFromTheStartTextToTheExit) {
    enterChapter();
    playUntil("# say: Open the green vending machine");
    EXPECT_TRUE(scene().shown("magazin_open"));
    EXPECT_TRUE(scene().shown("page_2"));
    EXPECT_FALSE(scene().shown("coin")) << "taken, here and in the scene";
    EXPECT_FALSE(cu(1).shown("coin"));

    playUntil("# say: Tap the lit display");
    EXPECT_FALSE(holding("ItemCoin")) << "fed to the machine";
    EXPECT_TRUE(scene().shown("machine_on"));

    playUntil("# say: Look at the folding chair");
    // The chair makes this sound as well, but it has not been placed yet at this point.
    EXPECT_EQ(sounds("Woodstump"), 1) << "the rune game won";
    EXPECT_FALSE(scene().shown("can")) << "taken";
    EXPECT_TRUE(holding("ItemCanRoom9"));

    playUntil("# say: Tap the case's lock");
    EXPECT_FALSE(scene().shown("chair_unfolded"));
    EXPECT_FALSE(scene().shown("chair_part"));
    EXPECT_FALSE(holding("ItemChairUnfolded")) << "combined";
    EXPECT_FALSE(holding("ItemChairBack"));

    playUntil("# say: Look at the pane framed");
    EXPECT_TRUE(scene().shown("case_opened"));
    EXPECT_FALSE(scene().shown("cloth")) << "taken";
    EXPECT_FALSE(cu(4).shown("lock_puzzle")) << "closed 0.8 s after the lock opened";
    EXPECT_TRUE(holding("ItemTowel"));

    playUntil("# say: Tap the window once more");
    EXPECT_TRUE(scene().shown("window_broken"));
    EXPECT_TRUE(scene().shown("towel_placed"));
    EXPECT_TRUE(scene().shown("chair"));
    EXPECT_FALSE(holding("ItemChair"));

    auto kept = Game::room;   // the game moves on: keep the scene to look at it
    // With no line to stop at, the rest of the walkthrough is played to its end.
    playUntil();
    EXPECT_EQ(kept->roomState, "over");
    EXPECT_EQ(sounds("Success"), 1);
    EXPECT_EQ(recordOnDisk()["curChapter"], 9) << "chapter 9 was the frontier: the record is written";
    // Chapter 10 is handed over: its scene, or (until it is built) the carousel.
    bool chapter10 = Game::_instance->currentRoom == 10;
    EXPECT_TRUE(chapter10 || logged("Chapter 10 is not built yet"));
}

// One button does three jobs in turn: open the magazine, take the token, turn the page. Each tap
// does one of them, and the close-up and the scene change together.
TEST_F(Chapter9, TheMagazineOpensOnTheTokenThenTurnsToTheCode) {
    enterAndLook();
    open(1);
    h->tap("CloseupRoom9_1/btn_magazin");
    EXPECT_TRUE(cu(1).shown("magazin_open"));
    EXPECT_TRUE(cu(1).shown("coin"));
    EXPECT_TRUE(scene().shown("magazin_open"));
    EXPECT_TRUE(scene().shown("coin"));
    EXPECT_EQ(sounds("Paper"), 1);

    h->tap("CloseupRoom9_1/btn_magazin");
    // Gives the token time to reach the bar before it is looked for there.
    h->wait(0.7);
    EXPECT_TRUE(holding("ItemCoin"));
    EXPECT_FALSE(cu(1).shown("coin"));
    EXPECT_FALSE(scene().shown("coin"));
    EXPECT_FALSE(cu(1).shown("page_2")) << "taking the token does not turn the page";

    h->tap("CloseupRoom9_1/btn_magazin");
    EXPECT_TRUE(cu(1).shown("page_2"));
    EXPECT_TRUE(scene().shown("page_2"));
    EXPECT_EQ(sounds("Paper"), 2);

    tapDead("CloseupRoom9_1/btn_magazin");
    EXPECT_EQ(sounds("Paper"), 2) << "a fourth tap does nothing";
}

TEST_F(Chapter9, WithTheBarFullTheTokenStaysInTheMagazine) {
    enterAndLook();
    // Six items fill the bar, which leaves no place for the token.
    for (const char* item : {"ItemTowel", "ItemChair", "ItemCanRoom9", "ItemChairBack", "ItemSpear", "ItemRopeRoom5"})
        give(item);
    open(1);
    h->tap("CloseupRoom9_1/btn_magazin");
    // The second tap would take the token. As it cannot, the page must not turn either, or the
    // token would be passed over.
    h->tap("CloseupRoom9_1/btn_magazin");
    h->wait(0.7);
    EXPECT_TRUE(cu(1).shown("coin")) << "nowhere to put it";
    EXPECT_FALSE(holding("ItemCoin"));
    EXPECT_FALSE(cu(1).shown("page_2"));
}

TEST_F(Chapter9, TheMachineTakesOnlyTheTokenAndLightsEvenIfThePlayerStepsBack) {
    enterAndLook();
    open(3);
    // Tried first with nothing in hand, then with the towel, which must stay in the bar.
    h->tap("CloseupRoom9_3/btn_coin");
    giveAndSelect("ItemTowel");
    h->tap("CloseupRoom9_3/btn_coin");
    EXPECT_FALSE(scene().shown("machine_on")) << "nothing but the token";
    EXPECT_EQ(sounds("MetalDrop"), 0);
    EXPECT_TRUE(holding("ItemTowel"));

    giveAndSelect("ItemCoin");
    h->tap("CloseupRoom9_3/btn_coin");
    EXPECT_FALSE(holding("ItemCoin"));
    EXPECT_TRUE(scene().shown("machine_on"));
    EXPECT_EQ(sounds("MetalDrop"), 1);
    EXPECT_FALSE(cu(3).shown("lights"));
    back();   // left before the display lights
    EXPECT_FALSE(scene().closeupOpen(3));
    // back() has already used 0.2 s, so this makes 0.5 s since the token, past the 0.4 s at which
    // the display lights.
    h->wait(0.3);
    EXPECT_TRUE(cu(3).shown("lights")) << "0.4 s after the token, whoever is looking";
    open(3);
    tapDead("CloseupRoom9_3/btn_coin");
    EXPECT_EQ(sounds("MetalDrop"), 1) << "the slot is done";
}

TEST_F(Chapter9, RunesAreShownOneASecondAndRepeatedInOrder) {
    enterAndLook();
    switchOn();
    int clicks = sounds("Click");
    h->tap("CloseupRoom9_3/lights");
    EXPECT_EQ(sounds("Click"), clicks) << "the display opens without a click";
    // The two waits meet at exactly one second: silence up to 0.9 s, then watch begins together
    // with the level.
    h->wait(0.9);
    EXPECT_EQ(sounds("Runes"), 0) << "the first level starts a second after opening";
    h->wait(0.1);

    auto first = watch(2);
    // Each rune shown makes one sound, so these counts follow the game: 2 here, 3 with the success
    // blink, 6 after the next level and 11 at the end.
    EXPECT_EQ(sounds("Runes"), 2);
    ASSERT_NE(first[0], 0);
    ASSERT_NE(first[1], 0);
    EXPECT_TRUE(allRunesAt(1)) << "every blink is over by the time taps are taken";

    tapRune(first[0]);
    EXPECT_EQ(sounds("Buttons"), 1);
    h->wait(0.1);
    EXPECT_LT(rune(first[0]).alpha(), 1) << "the tapped rune blinks";
    // The right rune tapped too soon. It must be neither accepted nor counted as a mistake, so the
    // same tap still works further down.
    tapRune(first[1]);
    EXPECT_EQ(sounds("Buttons"), 1) << "within a second of an accepted tap, taps are ignored without a sound";
    // With the 0.1 s above, this comes to 1.05 s after the accepted tap.
    h->wait(0.95);
    tapRune(first[1]);
    EXPECT_EQ(sounds("Buttons"), 2) << "the level is won";

    h->wait(0.9);
    EXPECT_EQ(sounds("Runes"), 2);
    h->wait(0.2);
    EXPECT_EQ(sounds("Runes"), 3) << "the success blink comes a second after the last tap";
    // The waits since the last tap now add up to 2.95 s, and the next level is due at 3 s.
    h->wait(1.85);
    auto second = watch(3);
    EXPECT_EQ(sounds("Runes"), 6) << "the next level, three runes, three seconds after the last tap";
    for (int r : second) EXPECT_NE(r, 0);

    repeat(second);
    EXPECT_EQ(sounds("Buttons"), 5);
    h->wait(3.5);   // half a second into the third level's presentation
    // All four runes are tried, so whichever is being shown is among them. None may count as a
    // wrong answer, or the level would break off and the final count would not be reached.
    for (int n = 1; n <= 4; ++n) tapRune(n);
    EXPECT_EQ(sounds("Buttons"), 5) << "taps while the runes are being shown are ignored without a sound";
    // Lets the four-second presentation run out: 6 sounds so far, one success blink and four runes
    // make 11.
    h->wait(3.6);
    EXPECT_EQ(sounds("Runes"), 11) << "the success blink and four runes";
}

// A wrong rune after some levels won and some right taps in the level being played.
struct WrongRune {
    // rightFirst has to be less than the level's length, which is levelsWon + 2, so that a tap is
    // left to get wrong.
    int levelsWon, rightFirst;
};
// GoogleTest picks this up and uses it to describe the case when it fails.
void PrintTo(const WrongRune& w, std::ostream* os) { *os << w.levelsWon << " levels won, " << w.rightFirst << " right taps"; }
class Chapter9WrongRune : public Chapter9, public testing::WithParamInterface<WrongRune> {};

TEST_P(Chapter9WrongRune, DarkensTheRunesAndStartsTheFirstLevelAgain) {
    auto [levelsWon, rightFirst] = GetParam();
    enterAndLook();
    switchOn();
    openGame();
    std::vector<int> seq = watch(2);
    for (int won = 0; won < levelsWon; ++won) {
        repeat(seq);
        // The next presentation begins three seconds after the last right tap.
        h->wait(3);
        // After the first level won comes one of three runes, after the second one of four.
        seq = watch(3 + won);
    }
    for (int k = 0; k < rightFirst; ++k) {
        tapRune(seq[static_cast<size_t>(k)]);
        h->wait(1.05);
    }
    // Later counts are taken from here, because each case arrives with a different number of
    // levels behind it.
    int buttons = sounds("Buttons"), runes = sounds("Runes");
    // Gives another rune that is surely wrong and still between 1 and 4: 3 becomes 4, and 4
    // becomes 1.
    tapRune(seq[static_cast<size_t>(rightFirst)] % 4 + 1);
    EXPECT_EQ(sounds("Buttons"), buttons + 1) << "a wrong tap is still a tap";
    // The waits run from the wrong tap: 0.45 s is still lit, 0.55 s dark, 1.05 s lit again, and
    // 1.5 s is when the first level starts over.
    h->wait(0.45);
    EXPECT_TRUE(allRunesAt(1));
    h->wait(0.1);
    EXPECT_TRUE(allRunesAt(0)) << "dark half a second after the wrong tap";
    h->wait(0.5);
    EXPECT_TRUE(allRunesAt(1)) << "lit again at one second";
    EXPECT_EQ(sounds("Runes"), runes);
    h->wait(0.45);
    auto again = watch(2);
    EXPECT_EQ(sounds("Runes"), runes + 2) << "level one again, two runes, from 1.5 s";
    EXPECT_NE(again[0], 0);
    EXPECT_NE(again[1], 0);
    repeat(again);
    // The wrong tap and the two right ones that follow.
    EXPECT_EQ(sounds("Buttons"), buttons + 3);
    h->wait(1.1);
    EXPECT_EQ(sounds("Runes"), runes + 3) << "and won";
}

// A mistake on the very first tap, then on the last rune of the second level and on the last rune
// of the third.
INSTANTIATE_TEST_SUITE_P(Levels, Chapter9WrongRune,
                         testing::Values(WrongRune{0, 0}, WrongRune{1, 2}, WrongRune{2, 3}));

TEST_F(Chapter9, TheSameRuneTwiceRunningIsTappedTwice) {
    // A seed whose first two draws give rune 3 twice.
    uint64_t seed = 1;
    // Each seed gets a fresh generator and a fresh game, so the pair found depends on the seed
    // alone. The lambda scales a draw to a whole number from min to max.
    for (;; ++seed) {
        eng::Random r(seed);
        RuneMemory m([&r](int min, int max) { return static_cast<int>(r.next() * (max - min + 1)) + min; });
        m.startGame();
        if (m.tarChain() == std::vector<int>{3, 3}) break;
    }
    enterAndLook();
    switchOn();
    h->tap("CloseupRoom9_3/lights");
    // The seed is set after the display opens and before the first level is drawn a second later,
    // so that the level gets the seed's first two draws. openGame would wait past that moment.
    h->engine().random().seed(seed);
    h->wait(1.0);
    ASSERT_EQ(watch(2), (std::vector<int>{3, 3}));
    tapRune(3);
    // Half a second after the first tap the lock still holds, so this tap is dropped. The next one
    // comes at 1.05 s and counts.
    h->wait(0.5);
    tapRune(3);
    EXPECT_EQ(sounds("Buttons"), 1) << "the second 3 waits for taps to be taken again";
    h->wait(0.55);
    tapRune(3);
    EXPECT_EQ(sounds("Buttons"), 2);
    h->wait(1.1);
    EXPECT_EQ(sounds("Runes"), 3) << "won: the success blink";
}

TEST_F(Chapter9, LeavingTheGameHalfWayStopsItAtOnce) {
    enterAndLook();
    switchOn();
    openGame();
    // At 1.3 s both runes of the first level have sounded, but the presentation is not over, so
    // there is something left to stop.
    h->wait(1.3);   // the second rune is fading
    int runes = sounds("Runes");
    ASSERT_EQ(runes, 2);
    back();
    EXPECT_FALSE(cu(3).shown("vend_puzzle"));
    EXPECT_TRUE(scene().closeupOpen(3)) << "the back button closes only the game's view";
    EXPECT_TRUE(allRunesAt(1));
    // Longer than the rest of the presentation, so a timer left running would be heard or seen
    // here.
    h->wait(6);
    EXPECT_EQ(sounds("Runes"), runes) << "nothing more is shown";
    EXPECT_TRUE(allRunesAt(1));

    // opened again, it starts from the first level
    openGame();
    auto seq = watch(2);
    EXPECT_EQ(sounds("Runes"), runes + 2);
    repeat(seq);
    h->wait(1.1);
    EXPECT_EQ(sounds("Runes"), runes + 3) << "a two-rune level won";
    // The first back closes the game's view and the second the close-up, even though the next
    // level is waiting to begin.
    back();
    back();
    EXPECT_FALSE(scene().closeupOpen(3));
}

// Unlike a presentation, which stops when the player leaves, the can's fall is already earned and
// has to happen with nobody looking.
TEST_F(Chapter9, WinningDropsTheCanHalfASecondLaterEvenIfThePlayerHasLeft) {
    enterAndLook();
    switchOn();
    int runesBefore = sounds("Runes");
    openGame();
    winGame();
    EXPECT_EQ(sounds("Woodstump"), 1);
    // Two runes and a success blink, three and a blink, then four: 11 in all.
    EXPECT_EQ(sounds("Runes"), runesBefore + 2 + 1 + 3 + 1 + 4) << "no success blink after the last level";
    EXPECT_TRUE(cu(3).shown("vend_puzzle"));
    EXPECT_TRUE(allRunesAt(1));
    // The two backs take 0.4 s, so the can has not fallen yet. The wait below passes the half
    // second.
    back();
    back();
    EXPECT_FALSE(scene().closeupOpen(3));
    EXPECT_FALSE(scene().shown("can"));
    h->wait(0.4);
    EXPECT_TRUE(scene().shown("can"));
    EXPECT_TRUE(cu(3).shown("can"));
    // The token made the first of these sounds, the can the second.
    EXPECT_EQ(sounds("MetalDrop"), 2);
    h->wait(2);
    EXPECT_EQ(sounds("Runes"), runesBefore + 11);

    open(3);
    tapDead("CloseupRoom9_3/lights");
    EXPECT_FALSE(cu(3).shown("vend_puzzle")) << "a won game does not open again";
    h->tap("CloseupRoom9_3/can");
    h->wait(0.7);
    EXPECT_TRUE(holding("ItemCanRoom9"));
    EXPECT_FALSE(scene().shown("can"));
}

// Taps on the rolls in order, the states they must leave, and whether the lock is then open.
struct RollTaps {
    std::vector<int> taps;
    Rolls after;
    bool open;
};
void PrintTo(const RollTaps& c, std::ostream* os) { *os << "taps " << testing::PrintToString(c.taps); }
class Chapter9Rolls : public Chapter9, public testing::WithParamInterface<RollTaps> {};

TEST_P(Chapter9Rolls, TurnNeighboursAndOpenOnlyAt2019) {
    const RollTaps& c = GetParam();
    enterAndLook();
    open(4);
    h->tap("CloseupRoom9_4/btn_lock");
    EXPECT_TRUE(cu(4).shown("lock_puzzle"));
    // Checked before any tap, so the expected results below rest on a known start.
    EXPECT_EQ(rolls(), kStart);
    for (int k : c.taps) tapRoll(k);
    EXPECT_EQ(rolls(), c.after);
    EXPECT_EQ(sounds("MetalRotate"), static_cast<int>(c.taps.size()));
    EXPECT_EQ(cu(4).shown("case_open"), c.open);
    EXPECT_EQ(scene().shown("case_opened"), c.open);
    // The case opens in the same tap that completes the code, and makes no unlocking sound
    // otherwise.
    EXPECT_EQ(sounds("Unlock"), c.open ? 1 : 0);
}

// For 1, 2, 2, 3 the rolls move 3, 4, 3 and 1 states: 10 to 3, 6 to 10, 8 to 1 and 8 to 9. Another
// tap on 3 moves the last three once more and gives the opening. Ten taps on 4 bring rolls 3 and 4
// full circle.
INSTANTIATE_TEST_SUITE_P(Taps, Chapter9Rolls,
                         testing::Values(RollTaps{{}, {10, 6, 8, 8}, false},
                                         RollTaps{{1}, {1, 7, 8, 8}, false},             // the first roll has one neighbour
                                         RollTaps{{4}, {10, 6, 9, 9}, false},            // so has the last
                                         RollTaps{{2}, {1, 7, 9, 8}, false},
                                         RollTaps{{1, 2, 2, 3}, {3, 10, 1, 9}, false},    // one tap short
                                         RollTaps{{1, 2, 2, 3, 3}, {3, 1, 2, 10}, true},
                                         RollTaps{{3, 2, 3, 1, 2}, {3, 1, 2, 10}, true}, // in any order
                                         RollTaps{{4, 4, 4, 4, 4, 4, 4, 4, 4, 4}, {10, 6, 8, 8}, false}));

TEST_F(Chapter9, TheShortestOpeningFoundBySearchOpensTheCase) {
    auto ways = shortestOpenings();
    ASSERT_FALSE(ways.empty());
    EXPECT_EQ(ways.front().size(), 5u) << "five taps at the least";
    // The order of taps does not matter to where the rolls end, so the shortest ways are the 30
    // orders of one set of five taps. Sorting each makes them comparable.
    for (auto w : ways) {
        std::sort(w.begin(), w.end());
        EXPECT_EQ(w, (std::vector<int>{1, 2, 2, 3, 3})) << "roll 1 once, rolls 2 and 3 twice, in some order";
    }

    enterAndLook();
    open(4);
    int clicks = sounds("Click");
    h->tap("CloseupRoom9_4/btn_lock");
    EXPECT_EQ(sounds("Click"), clicks + 1);
    // Any of the ways would do; this one is played on the real lock to show that the model and the
    // game agree.
    for (int k : ways.back()) tapRoll(k);
    EXPECT_TRUE(cu(4).shown("case_open"));
    EXPECT_TRUE(cu(4).shown("cloth"));
    EXPECT_TRUE(scene().shown("case_opened"));
    EXPECT_TRUE(scene().shown("cloth"));
    EXPECT_FALSE(cu(4).shown("btn_lock"));
    EXPECT_EQ(sounds("Unlock"), 1);
    EXPECT_EQ(sounds("MetalRotate"), 5);
    tapDead("CloseupRoom9_4/lock_puzzle/roll_4");
    EXPECT_EQ(sounds("MetalRotate"), 5) << "an open lock takes no more turns";
    EXPECT_EQ(rolls(), kOpen);
    // The lock view is still there at 0.7 s and gone at 0.85 s, while the close-up itself stays
    // open.
    h->wait(0.7);
    EXPECT_TRUE(cu(4).shown("lock_puzzle"));
    h->wait(0.15);
    EXPECT_FALSE(cu(4).shown("lock_puzzle")) << "the lock view closes 0.8 s after opening";
    EXPECT_TRUE(scene().closeupOpen(4));

    h->tap("CloseupRoom9_4/cloth");
    h->wait(0.7);
    EXPECT_TRUE(holding("ItemTowel"));
    EXPECT_FALSE(scene().shown("cloth"));
}

TEST_F(Chapter9, BackClosesTheLockViewBeforeTheCloseup) {
    enterAndLook();
    open(4);
    int clicks = sounds("Click");
    h->tap("CloseupRoom9_4/btn_lock");
    tapRoll(2);
    // The same button closes one layer at a time, the lock view first, so a second press is needed
    // to leave the close-up.
    back();
    EXPECT_FALSE(cu(4).shown("lock_puzzle"));
    EXPECT_TRUE(scene().closeupOpen(4));
    back();
    EXPECT_FALSE(scene().closeupOpen(4));
    EXPECT_EQ(sounds("Click"), clicks + 3) << "the lock view's opening and both backs";
    open(4);
    h->tap("CloseupRoom9_4/btn_lock");
    // From the start, one tap on roll 2 moves 10 to 1, 6 to 7 and 8 to 9, and leaves the last roll
    // at 8. Reopening must not set them back.
    EXPECT_EQ(rolls(), (Rolls{1, 7, 9, 8})) << "the rolls stay where they were left";
}

// The window itself keeps an order, can before towel, while the chair is free of it. Each item is
// also tried at a wrong moment where it has one, and must then stay in the bar.
TEST_F(Chapter9, TheWindowTakesTheCanThenTheTowelAndTheChairAtAnyTime) {
    enterAndLook();
    open(5);
    giveAndSelect("ItemTowel");
    h->tap("CloseupRoom9_5/btn_window");
    EXPECT_FALSE(cu(5).shown("towel")) << "nothing to cover before the glass is broken";
    EXPECT_TRUE(holding("ItemTowel"));

    giveAndSelect("ItemChair");
    h->tap("CloseupRoom9_5/btn_chair");
    EXPECT_TRUE(cu(5).shown("chair")) << "the chair may stand there before the window is broken";
    EXPECT_TRUE(scene().shown("chair"));
    EXPECT_FALSE(holding("ItemChair"));
    EXPECT_EQ(sounds("Woodstump"), 1);
    // The chair is there but the glass is whole, so this tap must not lead out.
    h->tap("CloseupRoom9_5/btn_window");
    EXPECT_NE(scene().roomState, "over");

    giveAndSelect("ItemCanRoom9");
    h->tap("CloseupRoom9_5/btn_window");
    EXPECT_TRUE(cu(5).shown("window"));
    EXPECT_TRUE(scene().shown("window_broken"));
    EXPECT_FALSE(holding("ItemCanRoom9"));
    EXPECT_EQ(sounds("VaseBreak"), 1);

    // A second can is handed out, since the first was used on the glass.
    giveAndSelect("ItemCanRoom9");
    h->tap("CloseupRoom9_5/btn_window");
    EXPECT_TRUE(holding("ItemCanRoom9")) << "a broken window takes no can";
    EXPECT_EQ(sounds("VaseBreak"), 1);

    // The towel refused at the beginning is still in the bar, so it only has to be selected.
    select("ItemTowel");
    h->tap("CloseupRoom9_5/btn_window");
    EXPECT_TRUE(cu(5).shown("towel"));
    EXPECT_TRUE(scene().shown("towel_placed"));
    EXPECT_FALSE(holding("ItemTowel"));
    EXPECT_EQ(sounds("Whoosh"), 1);
    EXPECT_NE(scene().roomState, "over") << "the tap that lays the towel does not leave";

    // Leaving takes a tap of its own, once the glass is broken and both towel and chair are in
    // place.
    h->tap("CloseupRoom9_5/btn_window");
    EXPECT_EQ(scene().roomState, "over");
}

TEST_F(Chapter9, WithoutTheChairTheLastTapDoesNothing) {
    enterAndLook();
    open(5);
    giveAndSelect("ItemCanRoom9");
    h->tap("CloseupRoom9_5/btn_window");
    giveAndSelect("ItemTowel");
    h->tap("CloseupRoom9_5/btn_window");
    ASSERT_TRUE(cu(5).shown("towel"));
    // Repeated with nothing in hand, so that no number of taps makes up for the missing chair.
    for (int k = 0; k < 3; ++k) h->tap("CloseupRoom9_5/btn_window");
    EXPECT_NE(scene().roomState, "over");
    // With the chair placed last, the next tap on the window leaves, just as when it was placed
    // first.
    giveAndSelect("ItemChair");
    h->tap("CloseupRoom9_5/btn_chair");
    h->tap("CloseupRoom9_5/btn_window");
    EXPECT_EQ(scene().roomState, "over");
}
